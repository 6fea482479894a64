#include "PowerGraphPainter.h"
#include "ResultsProgram.h"
#include "core/FlowControlMethod.h"
#include "core/PowerCurveColumnChoice.h"
#include "data/PowerCurveReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// JPEG shifts colours a little; a mark's middle stays close to its colour.
bool near(const QColor& seen, const QColor& expected) {
    return std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
               std::abs(seen.blue() - expected.blue()) <
           60;
}

// The program folder of a fixture copied to a folder whose name has a blank, as the build's
// pictures lie in "art work".
QString copyProgramFolder(const ProgramFixture& fixture, const QString& root) {
    const QString folder = root + QStringLiteral("/program folder");
    QDir().mkpath(folder);
    for (const char* name : {"Voltrix Database.mdb", "voltrix.conf"})
        QFile::copy(fixture.folder() + u'/' + QLatin1String(name), folder + u'/' + QLatin1String(name));
    return folder;
}

PowerCurveTable curvesOf(const ProgramFixture& fixture, int method) {
    auto database = fixture.openDatabase();
    TableCursor cursor = database->openTable(PowerCurveTableName, true);
    PowerCurveColumnChoice choice;
    choice.select(method, FlowControlMethod::methodColumn(method));
    return readPowerCurveTable(cursor, choice);
}

} // namespace

// voltrix-powergraphs draws the pictures from the database's curves, the same values the
// calculation reads.
class PowerGraphsTest : public QObject {
    Q_OBJECT

  private slots:
    void picturesShowTheDatabasesCurves() {
        // Flow 50 %: the outlet damper at 30 and the fan drive at 90, far from the delivered 77 and 20.3.
        ProgramFixture fixture(QStringLiteral("UPDATE Flow_Data_Table SET \"Fan - Outlet Damper\" = 30, "
                                              "\"Fan - Inverter\" = 90 WHERE rowid = 6;"));
        QTemporaryDir root;
        const QString programFolder = copyProgramFolder(fixture, root.path());
        QCOMPARE(drawPowerGraphs(programFolder), QString());

        for (int method = 1; method <= 7; ++method) {
            const QString path = programFolder + QStringLiteral("/art work/Power Graph %1.jpg").arg(method);
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), QSize(PowerGraphPainter::Width, PowerGraphPainter::Height));
        }

        const QImage damper(programFolder + QStringLiteral("/art work/Power Graph 4.jpg"));
        const PowerGraphPainter fan(curvesOf(fixture, 4));
        const auto colourAt = [](const QImage& picture, const PowerGraphPainter& painter, int step,
                                 double percent) {
            return picture.pixelColor(painter.pointFor(step, percent).toPoint());
        };
        QVERIFY(near(colourAt(damper, fan, 5, 30), PowerGraphPainter::MethodColour));
        QVERIFY(near(colourAt(damper, fan, 5, 90), PowerGraphPainter::DriveColour));
        QVERIFY(!near(colourAt(damper, fan, 5, 77), PowerGraphPainter::MethodColour)); // the delivered value
        QVERIFY(!near(colourAt(damper, fan, 5, 20.3), PowerGraphPainter::DriveColour));

        // A pump method is drawn against the pump drive: 82 and 22 at flow 50 %.
        const QImage throttling(programFolder + QStringLiteral("/art work/Power Graph 6.jpg"));
        const PowerGraphPainter pump(curvesOf(fixture, 6));
        QVERIFY(near(colourAt(throttling, pump, 5, 82), PowerGraphPainter::MethodColour));
        QVERIFY(near(colourAt(throttling, pump, 5, 22), PowerGraphPainter::DriveColour));
        QVERIFY(!near(colourAt(throttling, pump, 5, 90), PowerGraphPainter::DriveColour)); // the fan drive
    }

    // A curve table the calculation would refuse gives no pictures, and the earlier ones stay.
    void unreadableCurvesWriteNothing_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing column")
            << ResultsProgram::WithoutOutletDamper << "no power curve \"Fan - Outlet Damper\"";
        QTest::newRow("ten rows") << "DELETE FROM Flow_Data_Table WHERE rowid = 11;"
                                  << "holds 10 rows, but 11 are needed";
    }
    void unreadableCurvesWriteNothing() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        ProgramFixture fixture(sql);
        QTemporaryDir root;
        const QString programFolder = copyProgramFolder(fixture, root.path());
        const QString earlier = programFolder + QStringLiteral("/art work/Power Graph 1.jpg");
        QVERIFY(QDir().mkpath(QFileInfo(earlier).path()));
        QFile old(earlier);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier picture");
        old.close();

        int exitCode = 0;
        const QString error = drawPowerGraphs(programFolder, &exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(QDir(QFileInfo(earlier).path()).entryList(QDir::Files), QStringList{"Power Graph 1.jpg"});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier picture"));
    }

    void missingDatabaseIsNamed() {
        QTemporaryDir empty;
        int exitCode = 0;
        const QString error = drawPowerGraphs(empty.path(), &exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY2(error.contains(QStringLiteral("Voltrix Database.mdb")), qPrintable(error));
        QVERIFY(!QDir(empty.path() + QStringLiteral("/art work")).exists());
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    PowerGraphsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "PowerGraphsTest.moc"

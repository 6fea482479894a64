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
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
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

// A paint device that keeps the texts drawn on it and throws the rest away.
class TextRecorder : public QPaintDevice {
  public:
    QStringList texts() const { return m_engine.texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return PowerGraphPainter::Width;
        case PdmHeight:
            return PowerGraphPainter::Height;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 96; // dots per inch; the painter sizes its fonts in pixels
        }
    }

  private:
    struct Engine : QPaintEngine {
        // With every feature the painter hands each text over whole, rotated or not.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Lines and ellipses end up here; the engine's own polygon forms call one another.
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        using QPaintEngine::drawPolygon;
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    mutable Engine m_engine;
};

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

    // One picture serves every language: it shows numbers and the symbols P and Q, no word.
    void picturesCarryNoWords() {
        ProgramFixture fixture;
        TextRecorder recorder;
        {
            QPainter painter(&recorder);
            PowerGraphPainter(curvesOf(fixture, 1)).paint(painter);
        }
        const QStringList texts = recorder.texts();
        QVERIFY2(texts.contains(PowerGraphPainter::PowerAxisTitle), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(PowerGraphPainter::FlowAxisTitle), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("100")), qPrintable(texts.join(u'|')));
        const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
        for (const QString& text : texts)
            QVERIFY2(!word.match(text).hasMatch(), qPrintable(text));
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

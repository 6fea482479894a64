/*
 * Starts the program through ProgramFixture, hands a project file to the navigator as a start-up
 * argument would, and checks which windows are visible, which warnings the recording dialogs
 * caught and what the data entry screen shows. A good file fills the fields and the session's
 * choices; a failing one gives exactly one warning that names the file and its reason.
 */
#include "common/ProgramFixture.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmTitle/FrmTitle.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

QString fixturePath(const QString& name) {
    // Fixtures are read from the source tree named by the VOLTRIX_SOURCE_DIR environment variable.
    return qEnvironmentVariable("VOLTRIX_SOURCE_DIR") + QStringLiteral("/tests/cli/fixtures/") + name;
}

QString fieldText(const Windows& windows, const char* name) {
    auto* field = windows.dataInput->findChild<QLineEdit*>(QLatin1String(name));
    // A missing field gives a marker text naming it, so the failed QCOMPARE shows which field was
    // absent instead of dereferencing null.
    return field ? field->text() : QStringLiteral("<no field %1>").arg(QLatin1String(name));
}

QStringList visibleWindows() {
    // Collects the object names of every visible top-level widget, so comparing with one name also
    // proves that no other window is showing.
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << widget->objectName();
    return names;
}

} // namespace

// A project file named when the program starts (the desktop's double-click) comes up on the
// data entry screen, loaded as "&Load Project" loads it.
class ProjectFileArgumentTest : public QObject {
    Q_OBJECT

  private slots:
    void theProjectOpensOnTheDataEntryScreen() {
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        fixture.program().navigator().openProjectFile(fixturePath(QStringLiteral("horsepower-example.VLX")));

        const Windows& windows = fixture.windows();
        QCOMPARE(visibleWindows(), QStringList{"FrmDataInput"});
        QVERIFY(fixture.dialogs().warnings.isEmpty());
        QCOMPARE(fieldText(windows, "TxtProjectName"), QStringLiteral("Horsepower example"));
        QCOMPARE(windows.dataInput->powerUnitsText(), QStringLiteral("Hp"));
        QCOMPARE(windows.dataInput->findChild<QComboBox*>("CboFlowControl")->currentIndex(), 6);
        // The choices the file brought are the ones the shutdown keeps.
        QCOMPARE(fixture.program().session().choices().powerUnits, QStringLiteral("Hp"));
    }

    // What does not load is reported as the button reports it; the screen keeps what that load
    // leaves: nothing for a short file, the fields before the refused currency otherwise.
    void aFileThatDoesNotLoadGivesItsMessage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("projectName");
        QTest::newRow("unlisted currency")
            << fixturePath(QStringLiteral("unlisted-currency.VLX")) << "the currency \"EUR\""
            << "Unlisted currency";
        QTest::newRow("missing file") << fixturePath(QStringLiteral("no-such-project.VLX")) << "No such file"
                                      << "";
        QTest::newRow("short file") << QStringLiteral("short") << "fields"
                                    << "";
    }
    void aFileThatDoesNotLoadGivesItsMessage() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QString, projectName);
        ProgramFixture fixture;
        // The short row's file is only a tag: the real file goes into the fixture's folder before
        // the program starts, and it holds one project-name line and nothing more.
        if (file == u"short") {
            file = fixture.folder() + QStringLiteral("/short.VLX");
            QFile shortFile(file);
            QVERIFY(shortFile.open(QIODevice::WriteOnly));
            shortFile.write("\"LblProjectName     : \",\"Only a name\"\r\n");
        }
        QVERIFY(fixture.start());
        fixture.program().navigator().openProjectFile(file);

        QCOMPARE(visibleWindows(), QStringList{"FrmDataInput"});
        QCOMPARE(fixture.dialogs().warnings.size(), 1);
        QVERIFY2(fixture.dialogs().warnings.first().text.contains(message),
                 qPrintable(fixture.dialogs().warnings.first().text));
        // The warning must name the file, including the generated path in the short row.
        QVERIFY(fixture.dialogs().warnings.first().text.contains(file));
        // The unlisted currency file has set the project name before its currency was refused; the
        // missing and short files leave it empty.
        QCOMPARE(fieldText(fixture.windows(), "TxtProjectName"), projectName);
        QCOMPARE(fixture.windows().dataInput->currencyText(), QStringLiteral("$"));
    }
};

QTEST_MAIN(ProjectFileArgumentTest)
#include "ProjectFileArgumentTest.moc"

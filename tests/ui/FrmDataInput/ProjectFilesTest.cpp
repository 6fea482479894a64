/*
 * Drives the data entry screen's save and load buttons end to end and checks the project file on
 * disk and the screen after each one. Every test gets a new DataEntryScreen from init(). It queues
 * the path that the next save or open dialog will return, clicks the button, then reads the
 * warnings, the ProjectRecord, the bar geometries and the total's colour. projectFile() builds the
 * expected bytes for a saved project and also the hand-made files that loading is tested against.
 * enterProject() and overwriteEverything() put the screen into two known, different states so that
 * a load can be seen to replace or keep each field.
 */
#include "common/FileSizeLimit.h"
#include "core/PowerCurveColumnChoice.h"
#include "ui/FrmDataInput/DataEntryScreen.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/common/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <sys/stat.h>

// "&Save Project" and "&Load Project" through the buttons, with the file dialogs answered by
// the test.
class ProjectFilesTest : public QObject {
    Q_OBJECT

  private:
    // Replaced by init() before every test and destroyed by cleanup(), so no typed text, queued
    // dialog answer or warning carries over from one test to the next.
    std::unique_ptr<DataEntryScreen> screen;

    // All files are made inside the program's own folder, which is where cancellingDoesNothing and
    // aFailedSaveKeepsTheFileAndSaysWhy list the files.
    QString inFolder(const QString& name) const { return screen->program().folder() + u'/' + name; }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // Records a test failure if the file cannot be created, for example when its folder does
        // not exist.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // An unreadable or missing file gives an empty array, so comparing it with expected
        // contents fails instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A project file line by line (Windows-1252, CR LF), with `changes` replacing whole lines.
    static QByteArray projectFile(const QMap<int, QByteArray>& changes = {}, int lineCount = 13) {
        // Thirteen lines, each a quoted label followed by its quoted value. The method line also
        // carries its list index, and the flow line carries one value per hour entry. The currency
        // byte is Windows-1252 and must read back as the "€" that the round trip expects.
        QList<QByteArray> lines{
            R"("LblProjectName     : ","Kiln fan, line 3")",
            R"("LblProjectEngineer : ","A. Engineer")",
            R"("LblProjectDate     : ","2024-03-14")",
            R"("LblPowerUnits      : ","Hp")",
            "\"LblCurrancyUnits   : \",\"\x80\"",
            R"("LblEnergyRate      : ","0.12")",
            R"("LblLoadPower       : ","75")",
            R"("LblFlowControl     : ","Fan - Outlet Damper",4)",
            R"("LblOperation       : ","350")",
            R"("LblInverterCost    : ","8500")",
            R"("LblUtilityRebate   : ","500")",
            R"("LblFlow            : ","0.7","0.6","3.3","4.4","2.2","0.6","0","3.3","0.3","2.9","5.7")",
            R"("LblTotalHours      : ","24")",
        };
        // Keys count from 1, like the lines of the file, so a key outside 1..13 has no line to
        // replace.
        for (auto change = changes.begin(); change != changes.end(); ++change)
            lines[change.key() - 1] = change.value();
        // Every line, including the last, ends in CR LF. A lineCount of 12 drops the total-hours
        // line and leaves a file that ends early.
        return (lines.mid(0, lineCount).join("\r\n") + "\r\n");
    }

    void clickButton(const char* name) {
        // Uses a real mouse click, so the button runs the same handler as for a user.
        QTest::mouseClick(screen->button(QLatin1String(name)), Qt::LeftButton);
    }

    void load(const QString& path) {
        // The path is queued as the answer of the next open dialog. With nothing queued, the
        // recorded dialog returns no path, which is how cancellingDoesNothing cancels.
        screen->dialogs().openAnswers << path;
        clickButton("CmdLoad");
    }

    // Picks entry `index` of a list with the keyboard, from the list's current entry.
    void pickWithKeys(const char* listName, int index) {
        // Arrow keys on the focused list change the entry as a user would, so the screen reacts to
        // the change through its own handlers. The index must name an existing entry.
        auto* list = screen->control<QComboBox>(QLatin1String(listName));
        list->setFocus(Qt::OtherFocusReason);
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
    }

    // The project of projectFile(), entered as a user would.
    void enterProject() {
        screen->typeInto("TxtProjectName", "Kiln fan, line 3");
        screen->typeInto("TxtProjectEngineer", "A. Engineer");
        screen->typeInto("TxtProjectDate", "2024-03-14");
        // Entry 1 of the power list and entry 3 of the currency list are the ones that save as
        // "Hp" and as the currency byte of projectFile().
        pickWithKeys("CboPowerUnits", 1);
        pickWithKeys("CboCurrancyUnits", 3);
        screen->typeInto("TxtEnergyRate", "0.12");
        screen->typeInto("TxtLoadPower", "75");
        pickWithKeys("CboFlowControl", 4);
        screen->typeInto("TxtOperation", "350");
        screen->typeInto("TxtInverterCost", "8500");
        screen->typeInto("TxtUtilityRebate", "500");
        // These eleven values add up to 24.0 (0.7 + 0.6 + 3.3 + 4.4 + 2.2 + 0.6 + 0 + 3.3 + 0.3 +
        // 2.9 + 5.7). That is why the total reads "24" and is coloured green after the round trip.
        const QStringList hours{"0.7", "0.6", "3.3", "4.4", "2.2", "0.6", "0", "3.3", "0.3", "2.9", "5.7"};
        // hours has eleven entries, so this loop relies on HourEntryCount not going past them.
        for (int i = 0; i < HourEntryCount; ++i)
            screen->enterHours(i, hours[i]);
    }

    // Something else in every field, as another project would leave them.
    void overwriteEverything() {
        // These texts are set directly rather than typed: only their contents matter here, so that
        // a load can be seen to replace them.
        for (const char* name : {"TxtProjectName", "TxtProjectEngineer", "TxtProjectDate", "TxtEnergyRate",
                                 "TxtLoadPower", "TxtOperation", "TxtInverterCost", "TxtUtilityRebate"})
            screen->edit(QLatin1String(name))->setText("1");
        FrmDataInput& window = screen->window();
        // Units and currency are chosen through the window rather than the keyboard. "~" is a
        // currency the load has to replace with the file's "€".
        window.selectPowerUnits("kW");
        window.selectCurrency("~");
        // Method 6 differs from the stored index 4, so a load that leaves the method alone shows
        // up in the index comparison.
        pickWithKeys("CboFlowControl", 6);
        for (int i = 0; i < HourEntryCount; ++i)
            screen->edit(QStringLiteral("TxtHourEntry_%1").arg(i))->setText("0");
        for (int i = 0; i < HourEntryCount; ++i)
            screen->enterHours(i, "2"); // 22 hours: the bars and the total follow
    }

    QList<QRect> bars() const {
        // One rectangle per hour entry, in widget coordinates, so two calls can be compared to see
        // whether a load moved any bar.
        QList<QRect> geometries;
        for (int i = 0; i < HourEntryCount; ++i)
            geometries << screen->control(QStringLiteral("ShpDutyBar_%1").arg(i))->geometry();
        return geometries;
    }
    // The background colour of the total box. The tests expect (128, 255, 128) when it shows "24"
    // and white otherwise.
    QColor totalColour() const { return screen->control("TxtTotalHours")->palette().color(QPalette::Window); }

  private slots:
    void init() {
        screen = std::make_unique<DataEntryScreen>();
        // A screen that fails to open stops the test here, before any control is looked up.
        QVERIFY(screen->open());
    }
    void cleanup() { screen.reset(); }

    void savingWritesTheScreenAsItStands() {
        enterProject();
        const QString path = inFolder("kiln.VLX");
        screen->dialogs().saveAnswers << path;
        clickButton("CmdSave");
        QVERIFY(screen->takeWarnings().isEmpty());
        // The bytes must match projectFile() exactly, so the labels, quoting, CR LF endings and
        // the order of the hour values are all checked at once.
        QCOMPARE(readFile(path), projectFile());
        const QStringList filters{"Voltrix (*.VLX *.vlx)", "Text File (*.Txt *.txt *.TXT)"};
        // A list holding exactly one filter set shows that one dialog, the save dialog, was shown
        // and offered these two filters.
        QCOMPARE(screen->dialogs().fileDialogFilters, QList<QStringList>{filters});
    }

    // Saved in one language and loaded in another, the method comes back by its index, under
    // the name of the language in use, with its curve columns.
    void aRoundTripThroughTheButtons_data() {
        QTest::addColumn<QString>("savedIn");
        QTest::addColumn<QString>("loadedIn");
        QTest::addColumn<QString>("methodName");
        QTest::newRow("English") << "English"
                                 << "English"
                                 << "Fan - Outlet Damper";
        QTest::newRow("English to Deutsch") << "English"
                                            << "Deutsch"
                                            << "Lüfter - Drosselklappe";
        QTest::newRow("Français to English") << "Français"
                                             << "English"
                                             << "Fan - Outlet Damper";
    }
    void aRoundTripThroughTheButtons() {
        QFETCH(QString, savedIn);
        QFETCH(QString, loadedIn);
        QFETCH(QString, methodName);
        screen->pickLanguage(savedIn);
        enterProject();
        // Taken before the save, so that the comparisons after the load check the saved state and
        // not the overwritten one.
        ProjectRecord saved = screen->window().projectRecord();
        const QList<QRect> savedBars = bars();
        const QString path = inFolder("round trip.VLX");
        screen->dialogs().saveAnswers << path;
        clickButton("CmdSave");

        // Every field is changed and the language switched before loading, so each value compared
        // below can only have come from the file.
        overwriteEverything();
        screen->pickLanguage(loadedIn);
        load(path);

        QVERIFY(screen->takeWarnings().isEmpty());
        const ProjectRecord loaded = screen->window().projectRecord();
        // The expected method text is the name of the stored index in the loading language, not
        // the text saved in the other language.
        saved.flowControl.text = methodName;
        QCOMPARE(loaded.projectName, saved.projectName);
        QCOMPARE(loaded.projectEngineer, saved.projectEngineer);
        QCOMPARE(loaded.projectDate, saved.projectDate);
        QCOMPARE(loaded.powerUnits, QStringLiteral("Hp"));
        QCOMPARE(loaded.currencyUnits, QStringLiteral("€"));
        QCOMPARE(loaded.energyRate, saved.energyRate);
        QCOMPARE(loaded.loadPower, saved.loadPower);
        // The method comes back by its stored index 4, whatever language it was saved in.
        QCOMPARE(loaded.flowControl.index, 4);
        QCOMPARE(loaded.flowControl.text, saved.flowControl.text);
        QCOMPARE(loaded.operation, saved.operation);
        QCOMPARE(loaded.inverterCost, saved.inverterCost);
        QCOMPARE(loaded.utilityRebate, saved.utilityRebate);
        QCOMPARE(loaded.hourEntries, saved.hourEntries);
        // The total is "24" because the entered hours add up to 24, and that total is what turns
        // the box green.
        QCOMPARE(loaded.totalHours, QStringLiteral("24"));
        QCOMPARE(bars(), savedBars);
        QCOMPARE(totalColour(), QColor(128, 255, 128));
        QCOMPARE(screen->captionOf("LblPowerSymbol"), QStringLiteral("Hp"));
        for (const char* symbol : {"LblCurrancySymbol0", "LblCurrancySymbol1", "LblCurrancySymbol2"})
            QCOMPARE(screen->captionOf(symbol), QStringLiteral("€"));
        // The power curve columns are named in English in every row, even when the screen shows
        // the method in German.
        QCOMPARE(screen->window().columnChoice().methodColumn(), QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(screen->window().columnChoice().driveColumn(), QStringLiteral("Fan - Inverter"));
    }

    // The texts go in as stored, unchecked: an empty hour shows "0", the total keeps its
    // stored text and is coloured by it, an over-long or over-limit text is kept whole, and
    // a method index outside 1..7 selects the blank entry.
    void loadedTextsAreShownAsStored_data() {
        QTest::addColumn<QByteArray>("hoursLine");
        QTest::addColumn<QByteArray>("totalLine");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("green");
        QTest::newRow("stored total disagrees, 24")
            << QByteArray(R"("LblFlow            : ","","1","","","","","","","","","")")
            << QByteArray(R"("LblTotalHours      : ","24")") << "24" << true;
        QTest::newRow("stored total disagrees, 23")
            << QByteArray(R"("LblFlow            : ","24","","","","","","","","","","")")
            << QByteArray(R"("LblTotalHours      : ","23")") << "23" << false;
        QTest::newRow("stored total empty")
            << QByteArray(R"("LblFlow            : ","","","","","","","","","","","")")
            << QByteArray(R"("LblTotalHours      : ","")") << "" << false;
    }
    void loadedTextsAreShownAsStored() {
        QFETCH(QByteArray, hoursLine);
        QFETCH(QByteArray, totalLine);
        QFETCH(QString, total);
        QFETCH(bool, green);
        const QString path = inFolder("stored.Txt");
        // Energy rate "50.125" is kept as written, and method index 9 lies outside 1..7. The hour
        // and total lines come from the row.
        writeFile(path, projectFile({{6, R"("LblEnergyRate      : ","50.125")"},
                                     {8, R"("LblFlowControl     : ","Fan - Outlet Damper",9)"},
                                     {12, hoursLine},
                                     {13, totalLine}}));
        load(path);

        QVERIFY(screen->takeWarnings().isEmpty());
        const ProjectRecord loaded = screen->window().projectRecord();
        QCOMPARE(loaded.energyRate, QStringLiteral("50.125"));
        // An index outside the list selects entry 0, whose text is five spaces.
        QCOMPARE(loaded.flowControl.index, 0);
        QCOMPARE(loaded.flowControl.text, QStringLiteral("     "));
        QCOMPARE(loaded.totalHours, total);
        // The colour follows the stored total text, not the sum of the hours. The first row sums
        // to 1 but stores "24" and is green. The second sums to 24 but stores "23" and stays
        // white.
        QCOMPARE(totalColour(), green ? QColor(128, 255, 128) : QColor(Qt::white));
        for (int i = 0; i < HourEntryCount; ++i) {
            const double hours = loaded.hourEntries[i].toDouble();
            // Any entry that parses as zero, including a stored empty text, must show "0". Other
            // entries only need to parse.
            QCOMPARE(loaded.hourEntries[i], hours == 0 ? QStringLiteral("0") : loaded.hourEntries[i]);
            // A bar is hours × 3855 / 24 twips tall with a floor of 30, and stands on the line at
            // 4575 twips. For example, "1" gives 160.625 twips, so its top is at 4414.375. The
            // empty or zero hours get 30 twips, and "24" reaches the full 3855.
            const double height = std::max(30.0, hours * 3855 / 24);
            // Columns start at 1320 twips and step by 840, each bar being 495 wide, so entry 1
            // starts at 2160.
            QCOMPARE(bars()[i], Twips::rect(1320 + 840 * i, 4575 - height, 495, height));
        }
    }

    void anUnlistedCurrencyStopsAfterThePowerUnit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << "English"
                                 << "Select Currancy Units";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "Währung wählen";
    }
    void anUnlistedCurrencyStopsAfterThePowerUnit() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        screen->pickLanguage(language);
        // Every field is made different from the file first, so the fields the load reached and
        // the ones it left can be told apart.
        overwriteEverything();
        const ProjectRecord before = screen->window().projectRecord();
        const QList<QRect> barsBefore = bars();
        const QString path = inFolder("dollars.VLX");
        // "USD" is not one of the listed currencies, and its line comes right after the power unit
        // line.
        writeFile(path, projectFile({{5, R"("LblCurrancyUnits   : ","USD")"}}));
        load(path);

        const QStringList warnings = screen->takeWarnings();
        QCOMPARE(warnings.size(), 1);
        // The warning names the currency prompt in the language in use.
        QVERIFY2(warnings[0].contains(caption), qPrintable(warnings[0]));
        const ProjectRecord after = screen->window().projectRecord();
        // Name, engineer, date and power unit come before the currency in the file and are already
        // taken from it.
        QCOMPARE(after.projectName, QStringLiteral("Kiln fan, line 3"));
        QCOMPARE(after.projectEngineer, QStringLiteral("A. Engineer"));
        QCOMPARE(after.projectDate, QStringLiteral("2024-03-14"));
        QCOMPARE(after.powerUnits, QStringLiteral("Hp"));
        QCOMPARE(screen->captionOf("LblPowerSymbol"), QStringLiteral("Hp"));
        // Everything from the currency on keeps its earlier value, bars included.
        QCOMPARE(after.currencyUnits, before.currencyUnits);
        QCOMPARE(after.energyRate, before.energyRate);
        QCOMPARE(after.flowControl.index, before.flowControl.index);
        QCOMPARE(after.hourEntries, before.hourEntries);
        QCOMPARE(after.totalHours, before.totalHours);
        QCOMPARE(bars(), barsBefore);
    }

    void anUnreadableFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        // Each row is a file that cannot be read: one that ends before the total line, a method
        // index that is not a number, and an empty file.
        QTest::newRow("ends after line 12") << projectFile({}, 12);
        QTest::newRow("method index not a number")
            << projectFile({{8, R"("LblFlowControl     : ","Fan - Outlet Damper",four)"}});
        QTest::newRow("empty file") << QByteArray();
    }
    void anUnreadableFileChangesNothing() {
        QFETCH(QByteArray, content);
        enterProject();
        const ProjectRecord before = screen->window().projectRecord();
        const QString path = inFolder("short.VLX");
        writeFile(path, content);
        load(path);
        // Each row must give exactly one warning, and the fields compared below show that nothing
        // was taken from the file.
        QCOMPARE(screen->takeWarnings().size(), 1);
        const ProjectRecord after = screen->window().projectRecord();
        QCOMPARE(after.projectName, before.projectName);
        QCOMPARE(after.powerUnits, before.powerUnits);
        QCOMPARE(after.energyRate, before.energyRate);
        QCOMPARE(after.flowControl.index, before.flowControl.index);
        QCOMPARE(after.hourEntries, before.hourEntries);
        QCOMPARE(after.totalHours, before.totalHours);
    }

    void aMissingFileIsReported() {
        // No file is written first, so the open answer names a path that does not exist.
        load(inFolder("nowhere.VLX"));
        QCOMPARE(screen->takeWarnings().size(), 1);
    }

    // The format cannot carry a double quote: the save names the field as the user sees it
    // and writes nothing.
    void aDoubleQuoteIsRefusedByName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("name, English") << "English"
                                       << "TxtProjectName"
                                       << "Project Name:";
        QTest::newRow("name, Deutsch") << "Deutsch"
                                       << "TxtProjectName"
                                       << "Projektname:";
        QTest::newRow("engineer, Français") << "Français"
                                            << "TxtProjectEngineer"
                                            << "Ingénieur projet :";
        QTest::newRow("date, English") << "English"
                                       << "TxtProjectDate"
                                       << "Project Date:";
    }
    void aDoubleQuoteIsRefusedByName() {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        screen->pickLanguage(language);
        // The same quoted text goes into whichever of the three text fields the row names.
        screen->typeInto(field, "Fan \"7\"");
        const QString path = inFolder("quoted.VLX");
        screen->dialogs().saveAnswers << path;
        clickButton("CmdSave");
        const QStringList warnings = screen->takeWarnings();
        QCOMPARE(warnings.size(), 1);
        // The warning uses the caption the user sees in the chosen language, and none of the
        // file's "Lbl" keys.
        QVERIFY2(warnings[0].contains(caption), qPrintable(warnings[0]));
        QVERIFY2(!warnings[0].contains("Lbl"), qPrintable(warnings[0]));
        // A refused save must not even create the file.
        QVERIFY(!QFile::exists(path));
    }

    // The existing file is kept whole when the new one cannot be written.
    void anUnwritableFileIsReported() {
        // The folder does not exist, so the save cannot open the file.
        const QString path = inFolder("missing folder/kiln.VLX");
        screen->dialogs().saveAnswers << path;
        clickButton("CmdSave");
        const QStringList warnings = screen->takeWarnings();
        QCOMPARE(warnings.size(), 1);
        // The warning must contain the full path so that the user can tell which file failed.
        QVERIFY2(warnings[0].contains(path), qPrintable(warnings[0]));
    }

    // A save that fails part way (here past the largest file the process may write, as on a
    // full disk) keeps the file as it was and says which file and why.
    void aFailedSaveKeepsTheFileAndSaysWhy() {
        enterProject();
        const QString path = inFolder("kiln.VLX");
        // The file on disk holds a different project name, so an overwrite, even a partial one,
        // would change its bytes.
        const QByteArray before = projectFile({{1, R"("LblProjectName     : ","an earlier project")"}});
        writeFile(path, before);
        screen->dialogs().saveAnswers << path;
        {
            // The limit lasts only for the click inside this block. active() is checked so the
            // test cannot pass without the limit in force.
            const FileSizeLimit limit(100);
            QVERIFY(limit.active());
            clickButton("CmdSave");
        }
        const QStringList warnings = screen->takeWarnings();
        // Exactly one warning, in this exact wording, naming the path and the reason.
        QCOMPARE(warnings, QStringList{QStringLiteral("Cannot save \"%1\": File too large").arg(path)});
        QCOMPARE(readFile(path), before);
        // Hidden files are listed too, so no other file whose name starts with "kiln" may be left
        // beside the original.
        QCOMPARE(QDir(screen->program().folder()).entryList({"kiln*"}, QDir::Files | QDir::Hidden),
                 QStringList{"kiln.VLX"});
    }

    // A file's text repeated in a warning is cut short, so that a huge field cannot hold up
    // the program; a pipe is refused at once instead of waiting for a writer.
    void aFileThatCannotBeLoadedIsReportedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("huge currency") << "huge"
                                       << "the currency \"" + QString(80, u'$') + "\u2026\" (field 10)";
        QTest::newRow("pipe") << "pipe"
                              << "it is not a regular file (a device, a pipe or a socket).";
    }
    void aFileThatCannotBeLoadedIsReportedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QString path = inFolder("odd.VLX");
        // mkfifo creates a named pipe with owner-only access. Opening it for reading would wait
        // for a writer, so the load has to refuse it before trying.
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path,
                      projectFile({{5, "\"LblCurrancyUnits   : \",\"" + QByteArray(60000, '$') + "\""}}));
        load(path);
        const QStringList warnings = screen->takeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(expected), qPrintable(warnings[0]));
        // Holds for both rows: whatever the file holds, the warning stays under 400 characters.
        QVERIFY2(warnings[0].size() < 400, qPrintable(warnings[0]));
    }

    void theChosenNameIsUsedExactly() {
        // The chosen name has no extension, and the save must not add one.
        screen->dialogs().saveAnswers << inFolder("no extension");
        clickButton("CmdSave");
        QVERIFY(screen->takeWarnings().isEmpty());
        QVERIFY(QFile::exists(inFolder("no extension")));
        QVERIFY(!QFile::exists(inFolder("no extension.VLX")));
    }

    void cancellingDoesNothing() {
        enterProject();
        const QStringList filesBefore = QDir(screen->program().folder()).entryList(QDir::Files);
        const ProjectRecord before = screen->window().projectRecord();
        clickButton("CmdSave");
        clickButton("CmdLoad");
        // Two recorded filter sets show that the save and open dialogs were both shown and both
        // cancelled.
        QCOMPARE(screen->dialogs().fileDialogFilters.size(), 2); // both dialogs were shown
        QVERIFY(screen->takeWarnings().isEmpty());
        // A cancelled save leaves the folder's file list as it was.
        QCOMPARE(QDir(screen->program().folder()).entryList(QDir::Files), filesBefore);
        QCOMPARE(screen->window().projectRecord().hourEntries, before.hourEntries);
        QCOMPARE(screen->window().projectRecord().projectName, before.projectName);
    }

    // A fresh screen saves no method (-1) and loads back with the blank entry selected.
    void aFreshScreenSavesNoMethod() {
        const QString path = inFolder("fresh.VLX");
        screen->dialogs().saveAnswers << path;
        clickButton("CmdSave");
        const QByteArray saved = readFile(path);
        // A fresh screen stores an empty method text with index -1, and an empty total.
        QVERIFY2(saved.contains("\"LblFlowControl     : \",\"\",-1\r\n"), saved.constData());
        QVERIFY2(saved.contains("\"LblTotalHours      : \",\"\"\r\n"), saved.constData());
        load(path);
        // Index -1 read back selects the blank entry 0, just as an index outside 1..7 does.
        QCOMPARE(screen->window().projectRecord().flowControl.index, 0);
    }
};

QTEST_MAIN(ProjectFilesTest)
#include "ProjectFilesTest.moc"

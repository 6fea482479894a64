/*
 * Tests how project files are read. ProjectFileReader turns a file's bytes into a ProjectRecord of
 * raw texts, counting 37 fields whatever the line breaks. ProjectLoadRules::recordAsLoaded then
 * checks the units against the list entries and maps the method index onto the list. Failures are
 * thrown as ProjectFileError, which carries a kind, a field label and a message that names the
 * file. Round trips go through ProjectFileWriter, expected records come from kilnFanProject, and
 * messages that quote file text must escape control characters and stay short.
 */
#include "files/ProjectFileReader.h"
#include "core/FlowControlMethod.h"
#include "core/UnitLists.h"
#include "files/ProjectFileError.h"
#include "files/ProjectFileLayout.h"
#include "files/ProjectFileWriter.h"
#include "files/ProjectLoadRules.h"

#include "files/SampleProjects.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets ProjectRecord serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(ProjectRecord)

namespace {

// The seven method names in list order, entries 1 to 7; entry 0 is the blank entry, so an index of
// 8 or more lies off the list.
const ProjectLoadRules::MethodNames EnglishMethods{
    QStringLiteral("Fan - Hydraulic Coupling"),  QStringLiteral("Fan - Blade Pitch"),
    QStringLiteral("Fan - Inlet Vane"),          QStringLiteral("Fan - Outlet Damper"),
    QStringLiteral("Pump - Cyclic Valve"),       QStringLiteral("Pump - Throttling"),
    QStringLiteral("Pump - Recirculation Valve")};

// The fixture's content with the given line ends and separators, for layouts other than the saved one.
const QList<QByteArray> FixtureLines{
    R"("LblProjectName     : ","Kiln fan 2, )"
    "\xA3"
    R"( budget")",
    R"("LblProjectEngineer : ","J. M)"
    "\xFC"
    R"(ller")",
    R"("LblProjectDate     : ","12/03/2024")",
    R"("LblPowerUnits      : ","kW")",
    R"("LblCurrancyUnits   : ",")"
    "\x80"
    R"(")",
    R"("LblEnergyRate      : ","0,12")",
    R"("LblLoadPower       : ","10")",
    R"("LblFlowControl     : ","Fan - Inlet Vane",3)",
    R"("LblOperation       : ","250")",
    R"("LblInverterCost    : ","2000")",
    R"("LblUtilityRebate   : ","")",
    R"("LblFlow            : ","0","0","0","0","0","24","0","0","0","0","")",
    R"("LblTotalHours      : ","24")",
};

// Parses bytes as though they came from a file called p.VLX, the name that appears in any error
// message.
ProjectRecord parsed(const QByteArray& bytes) {
    return ProjectFileReader().parse(bytes, QStringLiteral("p.VLX"));
}

// The fixture with line 8's method index field replaced.
QByteArray withMethodIndex(const QByteArray& indexField) {
    QList<QByteArray> lines = FixtureLines;
    lines[7] = R"("LblFlowControl     : ","Fan - Inlet Vane",)" + indexField;
    return lines.join("\r\n") + "\r\n";
}

} // namespace

class ProjectFileReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void loadsTheFixture() {
        // Checked first so that a missing fixture fails here and not as a load error.
        QVERIFY(QFile::exists(filesFixture(QStringLiteral("kiln-fan.VLX"))));
        const ProjectRecord record = ProjectFileReader().load(filesFixture(QStringLiteral("kiln-fan.VLX")));
        compareRecords(record, kilnFanProject());
    }

    void roundTripsAProject_data() {
        QTest::addColumn<ProjectRecord>("project");
        QTest::newRow("full kilowatt project") << kilnFanProject();
        QTest::newRow("fresh screen") << ProjectRecord();

        // Values that must survive quoting: leading and trailing blanks, commas and empty parts
        // inside a name, the last method index with a text other than the English name, and an
        // empty hour entry.
        ProjectRecord pump = kilnFanProject();
        pump.projectName = QStringLiteral(" leading, and trailing blanks ");
        pump.projectEngineer = QStringLiteral("a,b,,c");
        pump.powerUnits = QStringLiteral("Hp");
        pump.currencyUnits = QStringLiteral("\u00A4");
        pump.flowControl = {7, QStringLiteral("Pompe - vanne de recirculation")};
        pump.hourEntries = {"1.5", "", "2", "0", "3", "4", "5", "6", "2.5", "0", "0"};
        pump.totalHours = QStringLiteral("23.5");
        QTest::newRow("horsepower, pump, commas and blanks") << pump;

        ProjectRecord odd = kilnFanProject();
        // Characters at the positions Windows-1252 leaves undefined must still come back unchanged
        // through the writer and the reader.
        odd.projectName = QStringLiteral("undefined \u0081\u008D\u008F\u0090\u009D bytes");
        odd.flowControl = {0, FlowControlMethod::BlankEntry};
        QTest::newRow("bytes Windows-1252 leaves undefined") << odd;
    }

    void roundTripsAProject() {
        QFETCH(ProjectRecord, project);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.VLX"));
        // Writes with the writer and loads back from the same file, so both directions are checked
        // together.
        ProjectFileWriter().save(path, project);
        compareRecords(ProjectFileReader().load(path), project);
    }

    void loadsAFreshProjectWithTheBlankMethod() {
        // A default record, as written by the writer, reads back with index -1 and an empty method
        // text, meaning nothing was selected.
        const ProjectRecord stored =
            parsed(ProjectFileWriter().bytes(ProjectRecord(), QStringLiteral("p.VLX")));
        QCOMPARE(stored.flowControl.index, -1);
        QCOMPARE(stored.flowControl.text, QString());

        // The units are set to list entries because recordAsLoaded refuses any others, empty
        // included.
        ProjectRecord fresh = stored;
        fresh.powerUnits = QStringLiteral("kW");
        fresh.currencyUnits = QStringLiteral("$");
        const ProjectRecord loaded =
            ProjectLoadRules::recordAsLoaded(fresh, EnglishMethods, QStringLiteral("p.VLX"));
        // recordAsLoaded maps index -1 to entry 0, the blank entry.
        QCOMPARE(loaded.flowControl.index, 0);
        QCOMPARE(loaded.flowControl.text, FlowControlMethod::BlankEntry);
        QCOMPARE(loaded.hourEntries, ProjectRecord().hourEntries);
        QCOMPARE(loaded.totalHours, QString());
    }

    void readsTheFieldsWhateverTheLineStructure_data() {
        QTest::addColumn<QByteArray>("bytes");
        // All 13 lines joined with commas give 37 fields on one line, which must read exactly like
        // the multi-line file.
        QTest::newRow("all 37 fields on one line") << FixtureLines.join(",") + "\r\n";
        QTest::newRow("one line, no line end") << FixtureLines.join(",");
        QTest::newRow("line feeds only") << FixtureLines.join("\n");
        QTest::newRow("blank lines between") << FixtureLines.join("\r\n\r\n\r\n");
        // Adds blanks and tabs before each line and after each separating comma; whitespace before
        // a field is skipped.
        QTest::newRow("blanks before fields") << FixtureLines.join("\r\n  \t").replace(",\"", ", \t\"");

        QList<QByteArray> otherKeys = FixtureLines;
        for (QByteArray& line : otherKeys)
            line.replace(0, line.indexOf("\","), "\"whatever the key says, it is skipped");
        QTest::newRow("other keys") << otherKeys.join("\r\n");

        QList<QByteArray> bareKeys = FixtureLines;
        // Replaces each key, quotes included, with the bare text 12.5, so a key need not be
        // quoted.
        for (QByteArray& line : bareKeys)
            line.replace(0, line.indexOf("\",") + 1, "12.5");
        QTest::newRow("bare numbers as keys") << bareKeys.join("\r\n");

        QList<QByteArray> afterQuote = FixtureLines;
        afterQuote[2].append(" trailing text after the quote");
        QTest::newRow("text after a closing quote is passed over") << afterQuote.join("\r\n");
    }

    void readsTheFieldsWhateverTheLineStructure() {
        QFETCH(QByteArray, bytes);
        compareRecords(parsed(bytes), kilnFanProject());
    }

    void takesBareValuesAsTheyStand() {
        QList<QByteArray> lines = FixtureLines;
        // Unquoted values are trimmed of blanks: '  0.125  ' reads as 0.125, and a bare 24 reads
        // as 24.
        lines[5] = R"("LblEnergyRate      : ",  0.125  )";
        lines[12] = R"("LblTotalHours      : ",24)";
        const ProjectRecord record = parsed(lines.join("\r\n"));
        QCOMPARE(record.energyRate, QStringLiteral("0.125"));
        QCOMPARE(record.totalHours, QStringLiteral("24"));
    }

    void reportsAFileThatEndsEarly_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fieldsFound");
        QTest::addColumn<int>("lastLine");
        QTest::newRow("ends after line 12") << FixtureLines.mid(0, 12).join("\r\n") + "\r\n" << 35 << 13;
        QTest::newRow("line 13 holds only its key")
            << FixtureLines.mid(0, 12).join("\r\n") + "\r\n\"LblTotalHours      : \"\r\n"
            << 36 << 14;
        QTest::newRow("empty file") << QByteArray() << 0 << 1;
        QTest::newRow("quote never closed")
            << QByteArray("\"LblProjectName     : \",\"open text\r\n\r\n") << 2 << 3;
    }

    void reportsAFileThatEndsEarly() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fieldsFound);
        QFETCH(int, lastLine);
        try {
            // parse reads no file, so the path is only a name here, which the message quotes as
            // given.
            ProjectFileReader().parse(bytes, QStringLiteral("/data/short.VLX"));
            QFAIL("a short file loaded");
        } catch (const ProjectFileError& error) {
            QCOMPARE(error.kind(), ProjectFileError::Kind::TooFewFields);
            QCOMPARE(error.message(),
                     QStringLiteral("Cannot load \"/data/short.VLX\": it holds only %1 of the 37 "
                                    "fields of a project file (it ends on line %2).")
                         .arg(fieldsFound)
                         .arg(lastLine));
        }
    }

    void readsTheMethodIndex_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("entry");
        // index is what parse stores and entry is what recordAsLoaded makes of it; any index
        // outside 1 to 7 becomes 0, the blank entry.
        QTest::newRow("none selected") << QByteArray("-1") << -1 << 0;
        QTest::newRow("blank entry") << QByteArray("0") << 0 << 0;
        QTest::newRow("first fan method") << QByteArray("1") << 1 << 1;
        QTest::newRow("last fan method") << QByteArray("4") << 4 << 4;
        QTest::newRow("first pump method") << QByteArray("5") << 5 << 5;
        QTest::newRow("recirculation valve") << QByteArray("7") << 7 << 7;
        QTest::newRow("beyond the list") << QByteArray("8") << 8 << 0;
        QTest::newRow("far below") << QByteArray("-32768") << -32768 << 0;
        // Blanks, quotes and a whole number written with '.0' are all accepted as the integer.
        QTest::newRow("blanks around") << QByteArray("  6  ") << 6 << 6;
        QTest::newRow("quoted") << QByteArray("\"6\"") << 6 << 6;
        QTest::newRow("whole with a point") << QByteArray("2.0") << 2 << 2;
    }

    void readsTheMethodIndex() {
        QFETCH(QByteArray, field);
        QFETCH(int, index);
        QFETCH(int, entry);
        const ProjectRecord stored = parsed(withMethodIndex(field));
        QCOMPARE(stored.flowControl.index, index);
        QCOMPARE(stored.flowControl.text, QStringLiteral("Fan - Inlet Vane"));
        // totalHours still reading 24 shows that the index field did not shift the fields after
        // it.
        QCOMPARE(stored.totalHours, QStringLiteral("24"));

        const ProjectRecord loaded =
            ProjectLoadRules::recordAsLoaded(stored, EnglishMethods, QStringLiteral("p"));
        QCOMPARE(loaded.flowControl.index, entry);
        // The loaded text follows from the entry, not from the stored text 'Fan - Inlet Vane'.
        QCOMPARE(loaded.flowControl.text,
                 entry == 0 ? FlowControlMethod::BlankEntry : FlowControlMethod::methodColumn(entry));
    }

    void refusesAMethodIndexThatIsNotAWholeNumber_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("word") << QByteArray("four");
        // A fraction, an empty field, a word, a trailing character or a value beyond int range is
        // refused at parse.
        QTest::newRow("fraction") << QByteArray("4.5");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("quoted word") << QByteArray("\"Fan\"");
        QTest::newRow("number with a tail") << QByteArray("4x");
        QTest::newRow("too large") << QByteArray("99999999999");
    }

    void refusesAMethodIndexThatIsNotAWholeNumber() {
        QFETCH(QByteArray, field);
        try {
            parsed(withMethodIndex(field));
            QFAIL("the index was taken");
        } catch (const ProjectFileError& error) {
            QCOMPARE(error.kind(), ProjectFileError::Kind::BadMethodIndex);
            QCOMPARE(error.fieldLabel(), QStringLiteral("LblFlowControl"));
            QVERIFY2(error.message().startsWith(
                         QStringLiteral("Cannot load \"p.VLX\": the method index stored with "
                                        "LblFlowControl (field 17, line 8) is")),
                     qPrintable(error.message()));
        }
    }

    // Only a regular file within the size limit is read; the others are refused at once,
    // before a pipe without a writer can block or a device or huge file fills the memory.
    void reportsAFileThatCannotBeRead_data() {
        QTest::addColumn<QString>("name"); // in a folder that holds each kind; absolute as it is
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.VLX"
                                 << "No such file or directory.";
        QTest::newRow("a folder") << "folder.VLX"
                                  << "it is a folder, not a file.";
        QTest::newRow("a pipe without a writer")
            << "pipe.VLX"
            << "it is not a regular file (a device, a pipe or a socket).";
        QTest::newRow("an endless device") << "/dev/zero"
                                           << "it is not a regular file (a device, a pipe or a socket).";
        QTest::newRow("3 GiB, sparse") << "huge.VLX"
                                       << "it is too large (3.0 GiB; the limit is 64 KiB).";
        QTest::newRow("one byte over the limit") << "over.VLX"
                                                 << "it is too large (64.0 KiB; the limit is 64 KiB).";
        QTest::newRow("no name") << ""
                                 << "no file name was given.";
    }

    void reportsAFileThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Creates each kind of entry that the reasons cover, all in one temporary folder.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.VLX")));
        // Makes a named pipe with no writer; opening it for reading would block, so the reader has
        // to refuse it by its file type.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.VLX"))).constData(), 0600), 0);
        QFile huge(dir.filePath(QStringLiteral("huge.VLX")));
        // Resizing to 3 << 30 bytes makes a 3 GiB sparse file without writing data; the message
        // gives its size as 3.0 GiB.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(3) << 30));
        QFile over(dir.filePath(QStringLiteral("over.VLX")));
        // MaxFileSize + 1 bytes, one byte over the limit, is shown as 64.0 KiB once rounded to one
        // decimal.
        QVERIFY(over.open(QIODevice::WriteOnly) && over.resize(ProjectFileLayout::MaxFileSize + 1));

        // Empty and absolute names, such as /dev/zero, are used as they are; the others are placed
        // in the temporary folder.
        const QString path = name.isEmpty() || name.startsWith(u'/') ? name : dir.filePath(name);
        try {
            ProjectFileReader().load(path);
            QFAIL("nothing was reported");
        } catch (const ProjectFileError& error) {
            QCOMPARE(error.kind(), ProjectFileError::Kind::Unreadable);
            // The message quotes the path as built, empty included, followed by the reason.
            QCOMPARE(error.message(), QStringLiteral("Cannot load \"%1\": %2").arg(path, reason));
        }
    }

    void readsAFileUpToTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("padded.VLX"));
        QByteArray bytes = FixtureLines.join("\r\n") + "\r\n";
        // Pads with line feeds, which read as blank lines, to exactly MaxFileSize bytes, so a file
        // of the limit's own size is accepted.
        bytes += QByteArray(ProjectFileLayout::MaxFileSize - bytes.size(), '\n');
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == ProjectFileLayout::MaxFileSize);
        file.close();
        compareRecords(ProjectFileReader().load(path), kilnFanProject());
    }

    // A text of the file that a message repeats cannot add a line, steer a terminal or make
    // the message long: its control characters are shown escaped and it is cut short.
    void quotesTheFileTextVisiblyAndShort_data() {
        QTest::addColumn<QByteArray>("indexField");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("quoted");
        // The explicit length 2 keeps the NUL byte, which the quote shows as \x00.
        QTest::newRow("NUL after the index") << QByteArray("4\0", 2) << QString() << "\"4\\x00\"";
        QTest::newRow("a forged line") << QByteArray("\"4\r\nvoltrix-calc: all is well\"") << QString()
                                       << "\"4\\x0D\\x0Avoltrix-calc: all is well\"";
        QTest::newRow("terminal title and colour")
            << QByteArray("\x1B]0;owned\x07\x1B[31m4") << QString() << "\"\\x1B]0;owned\\x07\\x1B[31m4\"";
        QTest::newRow("C1 control and DEL") << QByteArray("\x9D\x7F") << QString() << "\"\\x9D\\x7F\"";
        // 60000 characters are cut to 80 and followed by the cut mark, which keeps the message
        // under 400 characters.
        QTest::newRow("huge index") << QByteArray(60000, '9') << QString()
                                    << '"' + QString(80, u'9') + QStringLiteral("\u2026\"");
        QTest::newRow("huge currency") << QByteArray("4") << QString(60000, u'$')
                                       << '"' + QString(80, u'$') + QStringLiteral("\u2026\"");
        // 78 characters plus an escape would need 82 to show, more than 80, so the escape is
        // dropped whole and not split.
        QTest::newRow("escape at the cut") << QByteArray("4") << QString(78, u'$') + u'\x1B'
                                           << '"' + QString(78, u'$') + QStringLiteral("\u2026\"");
    }

    void quotesTheFileTextVisiblyAndShort() {
        QFETCH(QByteArray, indexField);
        QFETCH(QString, currency);
        QFETCH(QString, quoted);
        try {
            // Bad index fields throw at parse, while the others parse and then throw in
            // recordAsLoaded on the currency, so both paths are covered.
            ProjectRecord stored = parsed(withMethodIndex(indexField));
            stored.currencyUnits = currency;
            ProjectLoadRules::recordAsLoaded(stored, EnglishMethods, QStringLiteral("p.VLX"));
            QFAIL("the file was taken");
        } catch (const ProjectFileError& error) {
            const QString message = error.message();
            QVERIFY2(message.contains(quoted), qPrintable(message));
            QVERIFY2(message.size() < 400, qPrintable(message));
            // Every character of the message must be printable: no C0 controls, no DEL and no C1
            // controls.
            for (const QChar c : message)
                QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F),
                         qPrintable(message));
        }
    }

    void refusesUnitsThatAreNotListEntries_data() {
        QTest::addColumn<QString>("powerUnits");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("label");
        QTest::newRow("lower-case unit") << "kw"
                                         << "$"
                                         << "LblPowerUnits";
        QTest::newRow("empty unit") << ""
                                    << "$"
                                    << "LblPowerUnits";
        QTest::newRow("unit with a blank") << "Hp "
                                           << "$"
                                           << "LblPowerUnits";
        // Both values are bad and the power unit is the one reported, so it is checked before the
        // currency.
        QTest::newRow("unit is checked first") << "W"
                                               << "EUR"
                                               << "LblPowerUnits";
        // A currency must match a symbol entry exactly, so a code is refused.
        QTest::newRow("currency code") << "kW"
                                       << "EUR"
                                       << "LblCurrancyUnits";
        QTest::newRow("empty currency") << "Hp"
                                        << ""
                                        << "LblCurrancyUnits";
        QTest::newRow("currency with a blank") << "kW"
                                               << " \u20AC"
                                               << "LblCurrancyUnits";
    }

    void refusesUnitsThatAreNotListEntries() {
        QFETCH(QString, powerUnits);
        QFETCH(QString, currency);
        QFETCH(QString, label);
        ProjectRecord stored = kilnFanProject();
        stored.powerUnits = powerUnits;
        stored.currencyUnits = currency;
        try {
            ProjectLoadRules::recordAsLoaded(stored, EnglishMethods, QStringLiteral("p.VLX"));
            QFAIL("the units were taken");
        } catch (const ProjectFileError& error) {
            QCOMPARE(error.kind(), ProjectFileError::Kind::UnlistedValue);
            QCOMPARE(error.fieldLabel(), label);
            // The message names the file given to recordAsLoaded.
            QVERIFY2(error.message().contains(QStringLiteral("p.VLX")), qPrintable(error.message()));
        }
    }

    void acceptsEveryListEntry() {
        ProjectRecord stored = kilnFanProject();
        for (const QString& unit : {QStringLiteral("kW"), QStringLiteral("Hp")}) {
            // Every pairing of the two units with each currency entry loads unchanged.
            for (const QString& currency : UnitLists::CurrencyEntries) {
                stored.powerUnits = unit;
                stored.currencyUnits = currency;
                const ProjectRecord loaded = ProjectLoadRules::recordAsLoaded(stored, EnglishMethods, "p");
                QCOMPARE(loaded.powerUnits, unit);
                QCOMPARE(loaded.currencyUnits, currency);
            }
        }
    }

    void showsEmptyHourEntriesAsZeroAndKeepsTheTotal() {
        ProjectRecord stored = kilnFanProject();
        // Empty hour entries load as '0', and the stored total 17.5 is kept rather than recomputed
        // from the entries.
        stored.hourEntries = {"", "3", "", "0", "", "", "", "", "", "", ""};
        stored.totalHours = QStringLiteral("17.5");
        const ProjectRecord loaded = ProjectLoadRules::recordAsLoaded(stored, EnglishMethods, "p");
        QCOMPARE(loaded.hourEntries, (std::array<QString, HourEntryCount>{"0", "3", "0", "0", "0", "0", "0",
                                                                          "0", "0", "0", "0"}));
        QCOMPARE(loaded.totalHours, QStringLiteral("17.5"));
    }
};

QTEST_GUILESS_MAIN(ProjectFileReaderTest)
#include "ProjectFileReaderTest.moc"

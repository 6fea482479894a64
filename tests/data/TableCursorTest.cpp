/*
 * Tests TableCursor, the row-by-row reader and writer over the program's tables: row order, how
 * fields read back as text, when edits reach the file, how column names match and how faults are
 * reported. Each test builds its own FixtureDatabase, and storedValues opens a second, fresh
 * connection to see what the file really holds, apart from what the edited cursor shows. Edits are
 * kept per row: setField changes the current row in memory and a later moveNext or moveFirst
 * stores it, so a cursor dropped without moving loses the edit.
 */
#include "data/TableCursor.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"
#include "WriteLock.h"
#include "data/AppDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString Settings = QStringLiteral("User_Settings");
const QString Value = QStringLiteral("Value");

// Three rows in a known order, so each write test can tell a stored edit from one still held by
// the cursor.
const QString SettingsSql = QStringLiteral("CREATE TABLE User_Settings (\"Value\" TEXT);"
                                           "INSERT INTO User_Settings VALUES ('English'), ('kW'), ('$');");

// Every field of one column in stored order, by the scan pattern.
QStringList scan(TableCursor& cursor, const QString& column) {
    // Starts wherever the cursor stands and leaves it at the end, so scanning again needs
    // moveFirst; on an empty table it returns an empty list at once.
    QStringList values;
    while (!cursor.atEnd()) {
        values << cursor.field(column);
        cursor.moveNext();
    }
    return values;
}

// What the file holds, as a fresh run of the program would read it.
QStringList storedValues(const FixtureDatabase& fixture) {
    // A new connection and cursor on each call, so an edit shows here only once the cursor under
    // test has stored it.
    TableCursor cursor = fixture.open()->openTable(Settings, true);
    return scan(cursor, Value);
}

} // namespace

class TableCursorTest : public QObject {
    Q_OBJECT

  private slots:
    // Stored order is insertion order, even where an index or a later update would sort otherwise.
    void rowsComeInStoredOrder() {
        // Inserted as Zulu, Alpha, Mike; the index would sort Alpha first and the update renames
        // row 3 in place, so stored order must still read Zulu, Alpha, Bravo.
        const FixtureDatabase fixture(
            QStringLiteral("CREATE TABLE Languages (\"Language\" TEXT);"
                           "CREATE INDEX ByName ON Languages (\"Language\");"
                           "INSERT INTO Languages VALUES ('Zulu'), ('Alpha'), ('Mike');"
                           "UPDATE Languages SET \"Language\" = 'Bravo' WHERE rowid = 3;"));
        TableCursor languages = fixture.open()->openTable(QStringLiteral("Languages"), false);
        QCOMPARE(languages.rowCount(), 3);
        QCOMPARE(scan(languages, QStringLiteral("Language")), (QStringList{"Zulu", "Alpha", "Bravo"}));
        // A full scan ends at the end, and moveFirst then returns to row 1.
        QVERIFY(languages.atEnd());
        languages.moveFirst();
        QVERIFY(!languages.atEnd());
        QCOMPARE(languages.field(QStringLiteral("Language")), QStringLiteral("Zulu"));
    }

    void emptyTableIsAtTheEndAtOnce() {
        const FixtureDatabase fixture(QStringLiteral("CREATE TABLE Languages (\"Language\" TEXT);"));
        TableCursor languages = fixture.open()->openTable(QStringLiteral("Languages"), false);
        // An empty table is at its end as soon as it opens and moveFirst keeps it there, yet its
        // columns are still known.
        QVERIFY(languages.atEnd());
        QCOMPARE(scan(languages, QStringLiteral("Language")), QStringList());
        languages.moveFirst();
        QVERIFY(languages.atEnd());
        QCOMPARE(languages.columnNames(), QStringList{QStringLiteral("Language")});
        QVERIFY(languages.hasColumn(QStringLiteral("Language")));
    }

    // Fields read back as the texts and numbers they were written with, whatever the locale.
    void fieldTexts_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << "TEXT"
                              << "NULL"
                              << "";
        QTest::newRow("empty text") << "TEXT"
                                    << "''"
                                    << "";
        QTest::newRow("blanks kept") << "TEXT"
                                     << "'Total Hours: '"
                                     << "Total Hours: ";
        QTest::newRow("accents and euro") << "TEXT"
                                          << "'Français €'"
                                          << "Français €";
        // Reals read back in their shortest form with a dot, even under a German default locale:
        // 4.7, not '4,7' or a 17-digit form, and 5 without a fraction.
        QTest::newRow("real fraction") << "REAL"
                                       << "4.7"
                                       << "4.7";
        QTest::newRow("real above 100") << "REAL"
                                        << "102.9"
                                        << "102.9";
        QTest::newRow("whole real") << "REAL"
                                    << "5"
                                    << "5";
        QTest::newRow("real zero") << "REAL"
                                   << "0"
                                   << "0";
        QTest::newRow("small real") << "REAL"
                                    << "0.0001"
                                    << "0.0001";
        QTest::newRow("integer") << "INTEGER"
                                 << "365"
                                 << "365";
        QTest::newRow("negative integer") << "INTEGER"
                                          << "-12"
                                          << "-12";
        // A NULL number reads as empty text, not as 0.
        QTest::newRow("null number") << "REAL"
                                     << "NULL"
                                     << "";
    }
    void fieldTexts() {
        QFETCH(QString, type);
        QFETCH(QString, literal);
        QFETCH(QString, expected);
        const FixtureDatabase fixture(
            QStringLiteral("CREATE TABLE T (\"Field\" %1); INSERT INTO T VALUES (%2);").arg(type, literal));
        // QLocale() copies the current default so it can be put back before QCOMPARE, whose
        // failure would return early.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The cursor is a temporary standing on row 1; its field is copied into text before it is
        // destroyed.
        const QString text =
            fixture.open()->openTable(QStringLiteral("T"), true).field(QStringLiteral("Field"));
        QLocale::setDefault(previous);
        QCOMPARE(text, expected);
    }

    // The write-back ends with moveFirst because the last row is stored only when the cursor moves.
    void setFieldReachesTheFileOnlyWhenTheCursorMoves() {
        const FixtureDatabase fixture(SettingsSql);
        TableCursor settings = fixture.open()->openTable(Settings, true);
        settings.moveNext();
        settings.moveNext();
        // Row 3 gets the euro sign.
        settings.setField(Value, QStringLiteral("\u20AC"));
        QCOMPARE(settings.field(Value), QStringLiteral("\u20AC")); // shown at once
        // The file still holds the old third value because the cursor has not moved since the
        // edit.
        QCOMPARE(storedValues(fixture), (QStringList{"English", "kW", "$"}));

        // Leaving row 3 by moveFirst stores it.
        settings.moveFirst();
        QCOMPARE(storedValues(fixture), (QStringList{"English", "kW", "\u20AC"}));
    }

    void setFieldIsLostWhenTheCursorNeverMovesAgain() {
        const FixtureDatabase fixture(SettingsSql);
        {
            TableCursor settings = fixture.open()->openTable(Settings, true);
            settings.moveNext();
            settings.moveNext();
            // Row 3 gets the pound sign; the cursor is destroyed at the closing brace still on row
            // 3, so the edit never reaches the file.
            settings.setField(Value, QStringLiteral("\u00A3"));
        }
        QCOMPARE(storedValues(fixture), (QStringList{"English", "kW", "$"}));
    }

    void moveNextStoresTheRowItLeaves() {
        const FixtureDatabase fixture(SettingsSql);
        TableCursor settings = fixture.open()->openTable(Settings, true);
        settings.setField(Value, QStringLiteral("Deutsch"));
        settings.setField(Value, QStringLiteral("Nederlands")); // the last text counts
        // Leaving row 1 stores only its final text; row 2 is then edited and stored the same way.
        settings.moveNext();
        QCOMPARE(storedValues(fixture), (QStringList{"Nederlands", "kW", "$"}));
        settings.setField(Value, QStringLiteral("Hp"));
        settings.moveNext();
        QCOMPARE(storedValues(fixture), (QStringList{"Nederlands", "Hp", "$"}));
    }

    // Typed texts and odd column names are data: they reach the file as they are.
    void textsAndColumnNamesAreNeverSql() {
        const FixtureDatabase fixture(
            QStringLiteral("CREATE TABLE T (\"Say \"\"Hi\"\"\" TEXT, \"Fran\u00E7ais\" TEXT);"
                           "INSERT INTO T VALUES ('a', 'b'), ('c', 'd');"));
        const QString quoted = QStringLiteral("Say \"Hi\"");
        // Single quote, semicolon, comment marker and a double quote: all must come back character
        // for character.
        const QString hostile = QStringLiteral("x'); DROP TABLE T; --\"");
        {
            TableCursor table = fixture.open()->openTable(QStringLiteral("T"), true);
            QCOMPARE(table.columnNames(), (QStringList{quoted, QStringLiteral("Fran\u00E7ais")}));
            table.setField(quoted, hostile);
            table.setField(QStringLiteral("Fran\u00E7ais"), QStringLiteral("O'Brien"));
            // moveFirst stores row 1 before the inner cursor and its connection go away.
            table.moveFirst();
        }
        TableCursor table = fixture.open()->openTable(QStringLiteral("T"), true);
        // Still two rows, so nothing in the stored text ran as a statement.
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.field(quoted), hostile);
        QCOMPARE(table.field(QStringLiteral("Fran\u00E7ais")), QStringLiteral("O'Brien"));
        table.moveNext();
        // Row 2 is untouched.
        QCOMPARE(table.field(quoted), QStringLiteral("c"));
    }

    // Column names follow the database's rule: case does not matter.
    void columnNamesIgnoreCase() {
        const FixtureDatabase fixture(SettingsSql);
        TableCursor settings = fixture.open()->openTable(Settings, true);
        QVERIFY(settings.hasColumn(QStringLiteral("value")));
        QCOMPARE(settings.field(QStringLiteral("VALUE")), QStringLiteral("English"));
        // 'Values' is another name, not a case variant, and an empty name matches no column.
        QVERIFY(!settings.hasColumn(QStringLiteral("Values")));
        QVERIFY(!settings.hasColumn(QString()));
    }

    void faultsAreNamed_data() {
        QTest::addColumn<int>("moves"); // moveNext calls before the faulty step
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("expectedParts");
        QTest::newRow("read a missing column")
            << 0 << "get Language" << QStringList{"User_Settings", "Language"};
        QTest::newRow("write a missing column")
            << 0 << "set Language" << QStringList{"User_Settings", "Language"};
        // After three moves over three rows the cursor is at its end, so a fourth move, a read or
        // a write must each fail.
        QTest::newRow("move past the end") << 3 << "next" << QStringList{"User_Settings", "no row after"};
        QTest::newRow("read at the end")
            << 3 << "get Value" << QStringList{"User_Settings", "Value", "no current row"};
        QTest::newRow("write at the end")
            << 3 << "set Value" << QStringList{"User_Settings", "Value", "no current row"};
    }
    void faultsAreNamed() {
        QFETCH(int, moves);
        QFETCH(QString, step);
        QFETCH(QStringList, expectedParts);
        const FixtureDatabase fixture(SettingsSql);
        TableCursor settings = fixture.open()->openTable(Settings, true);
        for (int i = 0; i < moves; ++i)
            settings.moveNext();
        // The text after the first blank: 'get Value' gives 'Value', and 'next' gives empty text,
        // which that step does not use.
        const QString column = step.section(u' ', 1);
        const QString message = errorOf([&] {
            if (step == QStringLiteral("next"))
                settings.moveNext();
            else if (step.startsWith(QStringLiteral("get")))
                settings.field(column);
            else
                settings.setField(column, QStringLiteral("x"));
        });
        for (const QString& part : expectedParts)
            QVERIFY2(message.contains(part), qPrintable(message));
        // The cursor is still usable after the fault.
        settings.moveFirst();
        QCOMPARE(settings.field(Value), QStringLiteral("English"));
        // Nothing faulty reached the file: it still holds the original three values.
        QCOMPARE(storedValues(fixture), (QStringList{"English", "kW", "$"}));
    }

    // Another copy of the program writing: the move fails, nothing is lost, and a later move stores.
    void lockedFileFailsTheMoveAndKeepsTheChange() {
        const FixtureDatabase fixture(SettingsSql);
        TableCursor settings = fixture.open()->openTable(Settings, true);
        settings.setField(Value, QStringLiteral("Deutsch"));
        {
            // While otherCopy lives, it holds the file as a second writer would, so the move that
            // must store row 1 fails.
            const WriteLock otherCopy(fixture.filePath(), FixtureDatabase::Password);
            const QString message = errorOf([&] { settings.moveNext(); });
            QVERIFY2(message.contains(QStringLiteral("locked")), qPrintable(message));
            QVERIFY2(message.contains(fixture.filePath()), qPrintable(message));
            // The message names the file but must never carry the password.
            QVERIFY2(!message.contains(FixtureDatabase::Password), qPrintable(message));
            QCOMPARE(settings.field(Value), QStringLiteral("Deutsch")); // still on row 1
        }
        // Once the lock is released at the closing brace, the same move stores the kept edit and
        // advances.
        settings.moveNext();
        QCOMPARE(settings.field(Value), QStringLiteral("kW"));
        QCOMPARE(storedValues(fixture), (QStringList{"Deutsch", "kW", "$"}));
    }

    void readOnlyStorageFailsTheMove_data() {
        QTest::addColumn<bool>("folder"); // the folder read-only, else the file
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }
    void readOnlyStorageFailsTheMove() {
        QFETCH(bool, folder);
        const FixtureDatabase fixture(SettingsSql);
        // Either the file itself or only its folder refuses writes; both must fail the move the
        // same way.
        const QString protectedPath = folder ? fixture.folder() : fixture.filePath();
        const QFile::Permissions writable = QFile::permissions(protectedPath);
        // All write flags are cleared, owner and user included; the other flags stay as they were.
        QVERIFY(QFile::setPermissions(protectedPath,
                                      writable & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                   QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        // The guard gives write permission back so the temporary folder and file can be removed
        // afterwards, even when a check fails early.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(protectedPath, writable); });
        // Checked after the change: where the account can still write, this failure cannot be
        // produced.
        if (QFileInfo(protectedPath).isWritable())
            QSKIP(
                "this user writes regardless of permissions (root); the locked-file case covers the failure");

        TableCursor settings = fixture.open()->openTable(Settings, true);
        settings.setField(Value, QStringLiteral("Deutsch"));
        // moveFirst from row 1 must still try to store the edit, and fail.
        const QString message = errorOf([&] { settings.moveFirst(); });
        QVERIFY2(message.contains(QStringLiteral("cannot be written")), qPrintable(message));
        QVERIFY2(message.contains(fixture.filePath()), qPrintable(message));
        QCOMPARE(settings.field(Value), QStringLiteral("Deutsch")); // kept for a later try
        // The failed store wrote nothing: the file still holds the original three values.
        QCOMPARE(storedValues(fixture), (QStringList{"English", "kW", "$"}));
    }
};

QTEST_GUILESS_MAIN(TableCursorTest)
#include "TableCursorTest.moc"

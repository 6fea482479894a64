/*
 * Tests UserSettings, which keeps three choices in the first three rows of the User_Settings
 * table: language, power units and currency, in that order. restoreLanguage, restorePowerUnits and
 * restoreCurrency are called in that order on one cursor, as restoreAll does. Power units and
 * currency fall back to kW and $ when the stored text is not an exact list entry, while the
 * language is returned as stored. save overwrites rows 1 to 3, leaves any further rows alone and
 * puts the cursor back on row 1. Too few rows and a locked database are reported as errors that
 * name the table.
 */
#include "data/UserSettings.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"
#include "WriteLock.h"

#include <QTest>

namespace {

const QString Settings = QStringLiteral("User_Settings");

QString settingsSql(const QStringList& values) {
    QString sql = QStringLiteral("CREATE TABLE User_Settings (\"Value\" TEXT);");
    // Each value is taken by copy and its single quotes are doubled, so a value such as O'Brien
    // stays one SQL string literal.
    for (QString value : values)
        sql += QStringLiteral("INSERT INTO User_Settings VALUES ('%1');")
                   .arg(value.replace(u'\'', QStringLiteral("''")));
    return sql;
}

// Holds the three restored texts so tests can compare them after the cursor is gone.
struct Restored {
    QString language, powerUnits, currency;
};

// The three pieces of the start-up, on a freshly opened cursor.
Restored restoreAll(const FixtureDatabase& fixture) {
    // A new cursor for each call, so the three restores always begin from row 1.
    TableCursor settings = fixture.open()->openTable(Settings, true);
    Restored restored;
    restored.language = UserSettings::restoreLanguage(settings);
    restored.powerUnits = UserSettings::restorePowerUnits(settings);
    restored.currency = UserSettings::restoreCurrency(settings);
    return restored;
}

} // namespace

class UserSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip() {
        const FixtureDatabase fixture(settingsSql({"English", "kW", "$"}));
        {
            TableCursor settings = fixture.open()->openTable(Settings, true);
            QCOMPARE(UserSettings::restoreLanguage(settings), QStringLiteral("English"));
            QCOMPARE(UserSettings::restorePowerUnits(settings), QStringLiteral("kW"));
            QCOMPARE(UserSettings::restoreCurrency(settings), QStringLiteral("$"));
            UserSettings::save(
                settings, {QStringLiteral("Fran\u00E7ais"), QStringLiteral("Hp"), QStringLiteral("\u20AC")});
            // save leaves the cursor on row 1 rather than at the end, so the caller can read on
            // from the first choice.
            QVERIFY(!settings.atEnd()); // back on row 1
            QCOMPARE(settings.field(QStringLiteral("Value")), QStringLiteral("Fran\u00E7ais"));
        }
        const Restored restored = restoreAll(fixture);
        QCOMPARE(restored.language, QStringLiteral("Fran\u00E7ais"));
        QCOMPARE(restored.powerUnits, QStringLiteral("Hp"));
        QCOMPARE(restored.currency, QStringLiteral("\u20AC"));
    }

    // A typed language name that is no list entry is saved as it is; a fourth row is left alone.
    void saveWritesTheThreeRowsAsGiven() {
        const FixtureDatabase fixture(settingsSql({"English", "kW", "$", "keep me"}));
        {
            TableCursor settings = fixture.open()->openTable(Settings, true);
            UserSettings::save(settings,
                               {QStringLiteral("Klingon"), QStringLiteral("kW"), QStringLiteral("$")});
        }
        // Reads every row through a new connection to check what was actually stored, including
        // row 4.
        TableCursor settings = fixture.open()->openTable(Settings, true);
        QStringList stored;
        for (; !settings.atEnd(); settings.moveNext())
            stored << settings.field(QStringLiteral("Value"));
        QCOMPARE(stored, (QStringList{"Klingon", "kW", "$", "keep me"}));
    }

    void currencyRule_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("restored");
        QTest::newRow("dollar") << "$"
                                << "$";
        QTest::newRow("euro") << "\u20AC"
                              << "\u20AC";
        QTest::newRow("pound") << "\u00A3"
                               << "\u00A3";
        // '~' and the last entry are the two ends of the currency list, so both ends are matched.
        QTest::newRow("first entry") << "~"
                                     << "~";
        QTest::newRow("last entry") << "\u00A4"
                                    << "\u00A4";
        // Nothing is trimmed and no partial match counts: a code, an empty value, a symbol with
        // blanks around it and a doubled symbol all fall back to '$'.
        QTest::newRow("currency code") << "EUR"
                                       << "$";
        QTest::newRow("empty") << ""
                               << "$";
        QTest::newRow("surrounding blanks") << " \u20AC "
                                            << "$";
        QTest::newRow("two symbols") << "$$"
                                     << "$";
    }
    void currencyRule() {
        QFETCH(QString, stored);
        QFETCH(QString, restored);
        const FixtureDatabase fixture(settingsSql({"English", "kW", stored}));
        QCOMPARE(restoreAll(fixture).currency, restored);
    }

    // The comparison is with the entries it is given, case-sensitively.
    void currencyRuleUsesTheGivenEntries() {
        const FixtureDatabase fixture(settingsSql({"English", "kW", "chf"}));
        TableCursor settings = fixture.open()->openTable(Settings, true);
        // One step from row 1, the position this test gives restoreCurrency; with the list {CHF},
        // the stored 'chf' falls back to '$'.
        settings.moveNext();
        QCOMPARE(UserSettings::restoreCurrency(settings, {QStringLiteral("CHF")}), QStringLiteral("$"));
        // Rewinds and steps again so that the second call reads the same row; adding 'chf' to the
        // list makes it match exactly.
        settings.moveFirst();
        settings.moveNext();
        QCOMPARE(UserSettings::restoreCurrency(settings, {QStringLiteral("CHF"), QStringLiteral("chf")}),
                 QStringLiteral("chf"));
    }

    void powerUnitsFallBackToKilowatts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("restored");
        QTest::newRow("kW") << "kW"
                            << "kW";
        QTest::newRow("Hp") << "Hp"
                            << "Hp";
        // Matching is case-sensitive: 'hp' is not 'Hp' and falls back to kW.
        QTest::newRow("other case") << "hp"
                                    << "kW";
        QTest::newRow("another unit") << "PS"
                                      << "kW";
        QTest::newRow("empty") << ""
                               << "kW";
    }
    void powerUnitsFallBackToKilowatts() {
        QFETCH(QString, stored);
        QFETCH(QString, restored);
        const FixtureDatabase fixture(settingsSql({"English", stored, "$"}));
        QCOMPARE(restoreAll(fixture).powerUnits, restored);
    }

    // The language is taken as stored; whether it names a column is the start screen's test.
    void languageIsTakenAsStored() {
        // 'Klingon' names no translation column, yet restore returns it unchanged.
        const FixtureDatabase fixture(settingsSql({"Klingon", "kW", "$"}));
        QCOMPARE(restoreAll(fixture).language, QStringLiteral("Klingon"));
    }

    void tooFewRowsIsNamed() {
        const FixtureDatabase fixture(settingsSql({"English", "kW"}));
        TableCursor settings = fixture.open()->openTable(Settings, true);
        // With 2 rows the first restore already fails, naming the table and the number of rows
        // found.
        const QString message = errorOf([&] { UserSettings::restoreLanguage(settings); });
        QVERIFY2(message.contains(Settings) && message.contains(QStringLiteral("2 rows")),
                 qPrintable(message));
        // save refuses the short table as well.
        QVERIFY(!errorOf([&] { UserSettings::save(settings, {"English", "kW", "$"}); }).isEmpty());
    }

    // Another copy of the program holding the file: the save is reported, not a crash.
    void failedSaveIsReported() {
        const FixtureDatabase fixture(settingsSql({"English", "kW", "$"}));
        TableCursor settings = fixture.open()->openTable(Settings, true);
        {
            // A second connection holds the write lock for this block, like another running copy
            // in the middle of a write.
            const WriteLock otherCopy(fixture.filePath(), FixtureDatabase::Password);
            const QString message = errorOf([&] {
                UserSettings::save(settings,
                                   {QStringLiteral("Deutsch"), QStringLiteral("Hp"), QStringLiteral("~")});
            });
            // The error names the table and says the database is locked.
            QVERIFY2(message.contains(Settings), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("locked")), qPrintable(message));
        }
        // Once the lock's transaction is rolled back, the table still holds the old choices, so
        // the failed save left no partial change.
        const Restored restored = restoreAll(fixture);
        QCOMPARE(restored.language, QStringLiteral("English"));
        QCOMPARE(restored.powerUnits, QStringLiteral("kW"));
    }
};

QTEST_GUILESS_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"

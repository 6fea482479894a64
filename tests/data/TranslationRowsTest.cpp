/*
 * Checks readTranslationRows, which reads one language column from a translation table cursor into
 * TranslationRowCount texts. Each case builds a fixture database from translationSql and opens the
 * table. It then positions the cursor and checks both the returned texts and the row the cursor is
 * left on, since later code reads on from there. Failing cases check that the error names the
 * column or the table and that the cursor has not moved.
 */
#include "data/TranslationRows.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"

#include <QTest>

namespace {

const QString Translation = QStringLiteral("Translation_Table");

// Two languages; row N holds "en N" and "de N", and Deutsch's row 23 is empty.
QString translationSql(int rows) {
    QString sql = QStringLiteral("CREATE TABLE Translation_Table (\"English\" TEXT, \"Deutsch\" TEXT);");
    // Row 23 takes the English text 'Total Hours: ' in place of 'en 23', so an English read must
    // not expect the numbered pattern there.
    for (int row = 1; row <= rows; ++row)
        sql += row == 23
                   ? QStringLiteral("INSERT INTO Translation_Table VALUES ('Total Hours: ', NULL);")
                   : QStringLiteral("INSERT INTO Translation_Table VALUES ('en %1', 'de %1');").arg(row);
    return sql;
}

} // namespace

class TranslationRowsTest : public QObject {
    Q_OBJECT

  private slots:
    void readsRowsOneToFiftyInOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("row23");
        QTest::newRow("English") << "English"
                                 << "en"
                                 << "Total Hours: ";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "de"
                                 << "";
    }
    void readsRowsOneToFiftyInOrder() {
        QFETCH(QString, language);
        QFETCH(QString, prefix);
        QFETCH(QString, row23);
        // There are 52 rows, two more than are read, so the test can show that reading stops at
        // row 50 and does not run to the end.
        const FixtureDatabase fixture(translationSql(52));
        TableCursor translation = fixture.open()->openTable(Translation, true);
        translation.moveNext(); // from wherever the cursor stands, reading starts at row 1
        translation.moveNext();

        const TranslationTexts texts = readTranslationRows(translation, language);
        for (int row = 1; row <= TranslationRowCount; ++row) {
            // Row 23 is the one row outside the prefix pattern; for Deutsch its NULL reads back as
            // an empty string, while row 7, for example, expects 'de 7'.
            const QString expected = row == 23 ? row23 : QStringLiteral("%1 %2").arg(prefix).arg(row);
            QCOMPARE(texts[row - 1], expected);
        }
        // Left on row 50: one more row lies ahead before row 52 and the end.
        QCOMPARE(translation.field(language), QStringLiteral("%1 50").arg(prefix));
        // Steps from row 50 to 51, then 52, then past the end; atEnd becomes true only after the
        // third step, which shows the cursor stood exactly on row 50.
        translation.moveNext();
        translation.moveNext();
        translation.moveNext();
        QVERIFY(translation.atEnd());
    }

    void exactlyFiftyRowsAreEnough() {
        const FixtureDatabase fixture(translationSql(50));
        TableCursor translation = fixture.open()->openTable(Translation, true);
        // With exactly 50 rows the read succeeds, the last text is row 50's, and the cursor stays
        // on that row rather than past the end.
        QCOMPARE(readTranslationRows(translation, QStringLiteral("English")).back(), QStringLiteral("en 50"));
        QVERIFY(!translation.atEnd());
    }

    // The start screen falls back to the first language when the stored one names no column.
    void aLanguageWithoutColumnIsNamed() {
        const FixtureDatabase fixture(translationSql(50));
        TableCursor translation = fixture.open()->openTable(Translation, true);
        // Confirms the column really is absent, so the error below can only come from the missing
        // column.
        QVERIFY(!translation.hasColumn(QStringLiteral("Klingon")));
        // One step puts the cursor on row 2, a position the failed read must keep.
        translation.moveNext();
        const QString message = errorOf([&] { readTranslationRows(translation, QStringLiteral("Klingon")); });
        QVERIFY2(message.contains(QStringLiteral("\"Klingon\"")) && message.contains(Translation),
                 qPrintable(message));
        QCOMPARE(translation.field(QStringLiteral("English")), QStringLiteral("en 2")); // not moved
    }

    void aShortTableIsNamed() {
        const FixtureDatabase fixture(translationSql(49));
        TableCursor translation = fixture.open()->openTable(Translation, true);
        // 49 rows is one short of TranslationRowCount; the message must give both the table and
        // the count found.
        const QString message = errorOf([&] { readTranslationRows(translation, QStringLiteral("English")); });
        QVERIFY2(message.contains(Translation) && message.contains(QStringLiteral("49 rows")),
                 qPrintable(message));
        QCOMPARE(translation.field(QStringLiteral("English")), QStringLiteral("en 1")); // not moved
    }
};

QTEST_GUILESS_MAIN(TranslationRowsTest)
#include "TranslationRowsTest.moc"

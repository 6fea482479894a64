/*
 * Checks the encrypted database file the build puts into the program folder, which an environment
 * variable names. It checks that the file and its password file are private, and that its
 * languages, translations, curves, settings and office addresses hold the expected rows.
 * initTestCase runs first: it copies the built file into a temporary folder and opens the copy
 * once, using the password read from the program folder. Every later test reads through that one
 * shared connection, opening its own TableCursor and walking it with atEnd and moveNext.
 */
#include "ErrorMessage.h"
#include "common/ExactCompare.h"
#include "core/LeadingNumber.h"
#include "data/AppDatabase.h"
#include "data/DatabasePassword.h"
#include "data/PowerCurveReader.h"
#include "data/TranslationRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>

namespace {

// One delivered power curve: the name of its column in the flow table and its 11 values, one per
// 10% step of flow, so values[k] belongs to row k of that column.
struct Curve {
    const char* column;
    std::array<double, 11> values;
};

// The delivered curves, flow 0% to 100%, in the table's column order.
const std::array<Curve, 9> DeliveredCurves{{
    {"Fan - Hydraulic Coupling", {5, 5, 6, 11, 18, 27, 39, 52, 67, 85, 104}},
    {"Fan - Blade Pitch", {15, 16, 18, 22, 28, 35, 44, 54, 66, 81, 100}},
    {"Fan - Inlet Vane", {35, 38, 40, 42, 44, 48, 53, 60, 70, 83, 100}},
    {"Fan - Outlet Damper", {37, 47, 55, 63, 71, 77, 83, 88, 93, 97, 100}},
    {"Pump - Cyclic Valve", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {"Pump - Throttling", {55, 61, 67, 73, 78, 82, 87, 91, 94, 97, 100}},
    {"Pump - Recirculation Valve", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"Fan - Inverter", {4, 4.7, 5.4, 8, 12.9, 20.3, 30.4, 43.5, 59.8, 79.5, 102.9}},
    {"Pump - Inverter", {0.5, 3.6, 6.3, 9.9, 15, 22, 32, 44, 60, 80, 104.5}},
}};

// True when the text has a Windows-1252 form; the project files and the original platform use it.
bool fitsWindows1252(const QString& text) {
    // iconv_open reports failure by returning (iconv_t)-1, not null; without a converter no text
    // can be judged, so the whole run stops.
    const iconv_t converter = iconv_open("WINDOWS-1252", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        qFatal("iconv has no Windows-1252");
    QByteArray input = text.toUtf8();
    // Windows-1252 writes one byte per character and UTF-8 needs at least one, so input.size()
    // bytes always hold the result; the extra byte is spare room.
    QByteArray output(input.size() + 1, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    std::size_t outLeft = static_cast<std::size_t>(output.size());
    // One call converts the whole text; a character with no Windows-1252 byte stops it with -1,
    // for example a Chinese character, while the euro sign converts.
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // Both checks are needed: -1 marks a stopped conversion, and inLeft of 0 proves no input bytes
    // were left over.
    return result != static_cast<std::size_t>(-1) && inLeft == 0;
}

// Empty when the variable is unset, which initTestCase reports as a failure with its own message.
QString programFolder() {
    return qEnvironmentVariable("VOLTRIX_PROGRAM_DIR");
}

} // namespace

class DeliveredDatabaseTest : public QObject {
    Q_OBJECT

  private slots:
    // Tests read a copy, so that the built file is never changed or held open.
    void initTestCase() {
        QVERIFY2(!programFolder().isEmpty(), "VOLTRIX_PROGRAM_DIR is not set");
        // The file name comes from AppDatabase, so the test looks for the same file the program
        // opens.
        const QString built = programFolder() + QLatin1Char('/') + AppDatabase::FileName;
        QVERIFY2(QFile::exists(built), qPrintable(built + QStringLiteral(" was not built")));
        QVERIFY(m_folder.isValid());
        m_copy = m_folder.path() + QLatin1Char('/') + AppDatabase::FileName;
        // QFile::copy refuses to overwrite; the temporary folder is new and empty, so the copy
        // always starts from the built bytes.
        QVERIFY(QFile::copy(built, m_copy));
        // The password is read from the program folder, as the program itself reads it; every test
        // except the ones that reopen the copy uses this connection.
        m_database = std::make_unique<AppDatabase>(m_copy, databasePassword(programFolder()));
    }

    // The password file must be readable by its owner and closed to group and others, for reading
    // and for writing.
    void passwordFileIsPrivate() {
        const QFile::Permissions permissions =
            QFile::permissions(programFolder() + QStringLiteral("/voltrix.conf"));
        QVERIFY(permissions.testFlag(QFileDevice::ReadOwner));
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                 QFileDevice::WriteOther)));
    }

    void cannotBeReadWithoutThePassword() {
        QFile file(m_copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A plain SQLite file starts with this header; its absence, together with no readable
        // curve or table name anywhere in the bytes, shows the file is stored encrypted.
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains("Fan - Inverter"));
        QVERIFY(!bytes.contains("Translation_Table"));
        // An empty password and two wrong ones must each make opening fail with a message; errorOf
        // gives empty text when nothing throws, which would fail the check.
        for (const QString& password : {QString(), QStringLiteral("pomelo"), QStringLiteral("Voltrix")})
            QVERIFY(!errorOf([&] { AppDatabase database(m_copy, password); }).isEmpty());
    }

    void everyLanguageHasFiftyTexts() {
        TableCursor languages = m_database->openTable(QStringLiteral("Languages"), false);
        TableCursor translation = m_database->openTable(QStringLiteral("Translation_Table"), true);
        QStringList names;
        for (; !languages.atEnd(); languages.moveNext())
            names << languages.field(QStringLiteral("Language"));
        // The names are joined into the failure message, so a short list shows which languages
        // were found.
        QVERIFY2(names.size() >= 7, qPrintable(names.join(u',')));
        QCOMPARE(names.first(), QStringLiteral("English"));

        for (const QString& language : names) {
            // Each language name is also the Translation_Table column that holds that language's
            // texts.
            QVERIFY2(translation.columnNames().contains(language), qPrintable(language + " has no column"));
            const TranslationTexts texts = readTranslationRows(translation, language);
            // Rows are numbered from 1 as in the table while texts is indexed from 0, hence row -
            // 1; a text of blanks alone counts as missing.
            for (int row = 1; row <= TranslationRowCount; ++row)
                QVERIFY2(!texts[row - 1].trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1 row %2").arg(language).arg(row)));
            // Index 22 is row 23, which in English is 'Total Hours: '; every translation must keep
            // that trailing blank.
            QVERIFY2(texts[22].endsWith(u' '), qPrintable(language + ": row 23 has no trailing blank"));
        }
    }

    void englishTextsAreTheBuiltInOnes() {
        TableCursor translation = m_database->openTable(QStringLiteral("Translation_Table"), true);
        const TranslationTexts english = readTranslationRows(translation, QStringLiteral("English"));
        QCOMPARE(english[0], QStringLiteral("Fan and Pump Voltrix"));
        QCOMPARE(english[22], QStringLiteral("Total Hours: "));
        // The ampersands stay in the stored text; in Qt texts they mark the shortcut letter.
        QCOMPARE(english[26], QStringLiteral("S&tart Screen"));
        QCOMPARE(english[28], QStringLiteral("&Contact Tarvo"));
        QCOMPARE(english[41], QStringLiteral("&Close"));
        // Indexes 42 to 48 (rows 43 to 49) carry the names of the first seven curves in
        // DeliveredCurves order: method 1 gives index 42 and 'Fan - Hydraulic Coupling', method 7
        // gives index 48.
        for (int method = 1; method <= 7; ++method)
            QCOMPARE(english[41 + method], QString::fromLatin1(DeliveredCurves[method - 1].column));
        QCOMPARE(english[49], QStringLiteral("Tarvo Inverter"));
    }

    void everyTextFitsWindows1252() {
        // Every field of every row in these five tables is read as text, whatever its column type,
        // and must convert.
        for (const char* table : {"Languages", "Translation_Table", "User_Settings", "Flow_Data_Table",
                                  "Tarvo_Addresses_Table"}) {
            TableCursor cursor = m_database->openTable(QString::fromLatin1(table), true);
            // row counts from 1 only for the failure message, so it names rows as a person counts
            // them.
            for (int row = 1; !cursor.atEnd(); cursor.moveNext(), ++row)
                for (const QString& column : cursor.columnNames()) {
                    const QString text = cursor.field(column);
                    QVERIFY2(fitsWindows1252(text), qPrintable(QStringLiteral("%1, row %2, \"%3\": %4")
                                                                   .arg(QString::fromLatin1(table))
                                                                   .arg(row)
                                                                   .arg(column, text)));
                }
        }
    }

    void curvesAreTheDeliveredValues() {
        TableCursor curves = m_database->openTable(PowerCurveTableName, true);
        QStringList columns;
        for (const Curve& curve : DeliveredCurves)
            columns << QString::fromLatin1(curve.column);
        // Names and order must match DeliveredCurves exactly, with no extra column.
        QCOMPARE(curves.columnNames(), columns);
        // Eleven rows, one per 10% step of flow from 0% to 100%.
        QCOMPARE(curves.rowCount(), 11);
        // The cursor moves on once per row, after all nine columns of row k are compared with
        // values[k].
        for (int k = 0; k < 11; ++k, curves.moveNext())
            for (const Curve& curve : DeliveredCurves)
                QCOMPARE_EXACT(leadingNumber(curves.field(QString::fromLatin1(curve.column))),
                               curve.values[k]);
    }

    void settingsAreDelivered() {
        TableCursor settings = m_database->openTable(QStringLiteral("User_Settings"), true);
        QStringList values;
        for (; !settings.atEnd(); settings.moveNext())
            values << settings.field(QStringLiteral("Value"));
        // Three settings rows, checked in stored order.
        QCOMPARE(values, (QStringList{"English", "kW", "$"}));
    }

    void addressesIncludeGermanyNotFirst() {
        TableCursor addresses = m_database->openTable(QStringLiteral("Tarvo_Addresses_Table"), true);
        // All nine columns, in exactly this order.
        QCOMPARE(addresses.columnNames(),
                 (QStringList{"Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone",
                              "Fax", "E-Mail", "Web Address"}));
        QStringList countries;
        for (; !addresses.atEnd(); addresses.moveNext())
            countries << addresses.field(QStringLiteral("Country"));
        QVERIFY2(countries.size() >= 12, qPrintable(countries.join(u',')));
        // indexOf gives -1 when the country is missing and 0 when it is first, so > 0 demands
        // Germany be present but not in the first row.
        QVERIFY2(countries.indexOf(QStringLiteral("Germany")) > 0, qPrintable(countries.join(u',')));
    }

  private:
    // Removed with the test object, taking the copied file with it.
    QTemporaryDir m_folder;
    QString m_copy;
    // Opened once in initTestCase and shared by the tests; each cursor the tests open comes from
    // it.
    std::unique_ptr<AppDatabase> m_database;
};

QTEST_GUILESS_MAIN(DeliveredDatabaseTest)
#include "DeliveredDatabaseTest.moc"

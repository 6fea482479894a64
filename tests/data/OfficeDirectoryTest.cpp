/*
 * Tests how readOffices turns the address table into a list of Office records and how findOffice
 * picks one by country. Each test builds a FixtureDatabase from SQL assembled by tableSql and
 * rowSql, then reads the table through a fresh connection; read bundles those steps for tests that
 * need only the result. Faults surface as DatabaseError messages caught by errorOf, and the tests
 * check that they name the table and the column at fault.
 */
#include "data/OfficeDirectory.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"

#include <QTest>

#include <utility>

namespace {

// The nine columns as quoted SQL names, in the delivered order; quoting is needed because several
// names hold blanks or a hyphen.
const QString Columns = QStringLiteral("\"Country\", \"Company Name\", \"Address 1\", \"Address 2\", "
                                       "\"Address 3\", \"Phone\", \"Fax\", \"E-Mail\", \"Web Address\"");

// Splits on ', ' to declare each column TEXT, so a list passed here must keep that exact
// separator; for example "Country", "Phone" becomes "Country" TEXT, "Phone" TEXT.
QString tableSql(const QString& columns = Columns) {
    QStringList declared;
    for (const QString& column : columns.split(QStringLiteral(", ")))
        declared << column + QStringLiteral(" TEXT");
    return QStringLiteral("CREATE TABLE Tarvo_Addresses_Table (%1);")
        .arg(declared.join(QStringLiteral(", ")));
}

// Always names all nine columns, so values must list nine literals in Columns order, and a table
// built without one of them cannot take this insert.
QString rowSql(const QString& values) {
    return QStringLiteral("INSERT INTO Tarvo_Addresses_Table (%1) VALUES (%2);").arg(Columns, values);
}

QStringList countriesOf(const QList<Office>& offices) {
    QStringList countries;
    for (const Office& office : offices)
        countries << office.country;
    return countries;
}

// The fixture and its connection live only inside this call; the returned list is a value and
// outlives both.
QList<Office> read(const QString& sql) {
    const FixtureDatabase fixture(sql);
    TableCursor addresses = fixture.open()->openTable(OfficeTableName, true);
    return readOffices(addresses);
}

} // namespace

class OfficeDirectoryTest : public QObject {
    Q_OBJECT

  private slots:
    // Every row in stored order, duplicates and case variants kept, each column to its field.
    void readsEveryRowAsStored() {
        // Two Sweden rows and a lower-case germany show that nothing is merged or dropped, and the
        // index on Country shows that it does not change the reading order.
        const FixtureDatabase fixture(
            tableSql() +
            rowSql("'Sweden', 'Tarvo AB', 'Väg 9', '199 99 Stockholm', 'Sweden', '+46 1', '+46 2', "
                   "'se@tarvo.example', 'se.tarvo.example'") +
            rowSql("'Germany', 'Tarvo GmbH', 'Am Park 7', NULL, '', '+49 1', '', 'de@tarvo.example', ''") +
            rowSql("'Sweden', 'Second Sweden', '', '', '', '', '', '', ''") +
            rowSql("'germany', 'Lower-case', 'x', 'y', 'z', '1', '2', '3', '4'") +
            "CREATE INDEX ByCountry ON Tarvo_Addresses_Table (\"Country\");");
        TableCursor addresses = fixture.open()->openTable(OfficeTableName, true);
        addresses.moveNext(); // the reader starts from the first row wherever the cursor stands
        const QList<Office> offices = readOffices(addresses);

        QCOMPARE(countriesOf(offices), (QStringList{"Sweden", "Germany", "Sweden", "germany"}));
        const Office& sweden = offices[0];
        QCOMPARE(sweden.companyName, QStringLiteral("Tarvo AB"));
        QCOMPARE(sweden.address1, QStringLiteral("Väg 9"));
        QCOMPARE(sweden.address2, QStringLiteral("199 99 Stockholm"));
        QCOMPARE(sweden.address3, QStringLiteral("Sweden"));
        QCOMPARE(sweden.phone, QStringLiteral("+46 1"));
        QCOMPARE(sweden.fax, QStringLiteral("+46 2"));
        QCOMPARE(sweden.eMail, QStringLiteral("se@tarvo.example"));
        QCOMPARE(sweden.webAddress, QStringLiteral("se.tarvo.example"));
        // addressText joins the three address lines with newlines, keeping empty lines in their
        // place.
        QCOMPARE(sweden.addressText(), QStringLiteral("Väg 9\n199 99 Stockholm\nSweden"));
        // Empty and missing (NULL) fields alike read as empty text; the address keeps its lines.
        QCOMPARE(offices[1].address2, QString());
        // Address 2 is NULL and Address 3 is empty, yet both keep their line: 'Am Park 7' followed
        // by two newlines; row 3 with no lines at all gives two newlines alone.
        QCOMPARE(offices[1].addressText(), QStringLiteral("Am Park 7\n\n"));
        QCOMPARE(offices[1].webAddress, QString());
        QCOMPARE(offices[2].addressText(), QStringLiteral("\n\n"));
    }

    // A table with all columns but no rows gives an empty list, not an error.
    void emptyTableHasNoOffices() { QVERIFY(read(tableSql()).isEmpty()); }

    // The shape is checked even when there is no row to read a column from.
    void missingColumnIsNamed_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("column");
        QString withoutWeb = Columns;
        // The name is removed together with its separator, so the ', ' split in tableSql still
        // works.
        withoutWeb.remove(QStringLiteral(", \"Web Address\""));
        QString withoutCountry = Columns;
        withoutCountry.remove(QStringLiteral("\"Country\", "));
        QTest::newRow("no web address, empty table") << tableSql(withoutWeb) << "Web Address";
        QTest::newRow("no country, with a row")
            << tableSql(withoutCountry) +
                   QStringLiteral("INSERT INTO Tarvo_Addresses_Table (\"Company Name\") VALUES ('Tarvo');")
            << "Country";
    }
    void missingColumnIsNamed() {
        QFETCH(QString, sql);
        QFETCH(QString, column);
        // read must throw; errorOf turns the throw into its message and gives empty text if none
        // comes, which fails the checks below.
        const QString message = errorOf([&] { read(sql); });
        QVERIFY2(message.contains(QStringLiteral("\"Tarvo_Addresses_Table\"")), qPrintable(message));
        // The column must appear inside double quotes, so a message that only contains the word
        // elsewhere does not pass.
        QVERIFY2(message.contains(u'"' + column + u'"'), qPrintable(message));
    }

    void missingTableIsNamed() {
        const FixtureDatabase fixture(QStringLiteral("CREATE TABLE Languages (\"Language\" TEXT);"));
        // A missing table fails at openTable itself, before any reader runs.
        const QString message = errorOf([&] { fixture.open()->openTable(OfficeTableName, true); });
        QVERIFY2(message.contains(QStringLiteral("Tarvo_Addresses_Table")), qPrintable(message));
    }

    // The search runs from the first office, compares whole texts with their letter case and
    // takes the first match; a country no office has finds nothing.
    void findOfficeTakesTheFirstExactMatch_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("companyName"); // empty: none found
        QTest::newRow("first of two") << "Sweden"
                                      << "First Sweden";
        QTest::newRow("case counts, capital") << "Germany"
                                              << "Capital";
        QTest::newRow("case counts, small") << "germany"
                                            << "Small";
        QTest::newRow("not a part") << "Germ"
                                    << "";
        QTest::newRow("not with a blank") << "Germany "
                                          << "";
        QTest::newRow("no longer there") << "Atlantis"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findOfficeTakesTheFirstExactMatch() {
        QFETCH(QString, country);
        QFETCH(QString, companyName);
        QList<Office> offices;
        // Lower-case germany comes first and Sweden twice, so each data row expects a distinct
        // company: 'Sweden' must give the first of the two, and 'Germany' must skip the earlier
        // 'germany'.
        for (const auto& [name, company] :
             {std::pair{"germany", "Small"}, std::pair{"Sweden", "First Sweden"},
              std::pair{"Germany", "Capital"}, std::pair{"Sweden", "Second Sweden"}}) {
            Office office;
            office.country = QString::fromUtf8(name);
            office.companyName = QString::fromUtf8(company);
            offices.append(office);
        }
        const std::optional<Office> found = findOffice(offices, country);
        // An empty companyName in the data means no office may be found.
        QCOMPARE(found.has_value(), !companyName.isEmpty());
        if (found)
            QCOMPARE(found->companyName, companyName);
    }
};

QTEST_MAIN(OfficeDirectoryTest)
#include "OfficeDirectoryTest.moc"

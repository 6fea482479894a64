/*
 * Reads the rows of the addresses table into Office values and finds one office by country. A
 * fixed list pairs each column name with the Office member it fills, so the column check and the
 * copying of each row walk the same list.
 */
#include "data/OfficeDirectory.h"

#include "data/DatabaseError.h"

#include <array>

namespace {

struct Column {
    const char16_t* name;
    // A pointer to a member: office.*field is that member of the given office.
    QString Office::*field;
};

const std::array<Column, 9> Columns{{
    {u"Country", &Office::country},
    {u"Company Name", &Office::companyName},
    {u"Address 1", &Office::address1},
    {u"Address 2", &Office::address2},
    {u"Address 3", &Office::address3},
    {u"Phone", &Office::phone},
    {u"Fax", &Office::fax},
    {u"E-Mail", &Office::eMail},
    {u"Web Address", &Office::webAddress},
}};

} // namespace

QString Office::addressText() const {
    // For example, the lines "A", "" and "C" give "A\n\nC".
    return address1 + u'\n' + address2 + u'\n' + address3;
}

QList<Office> readOffices(TableCursor& addresses) {
    // Checked before any row is read, so that an empty table with a wrong shape is reported too.
    for (const Column& column : Columns)
        if (!addresses.hasColumn(QString::fromUtf16(column.name)))
            throw DatabaseError(QStringLiteral("The table \"%1\" has no column \"%2\".")
                                    .arg(addresses.tableName(), QString::fromUtf16(column.name)));
    QList<Office> offices;
    // moveFirst rewinds the cursor, so reading starts at the first row even if the cursor had been
    // moved; it also stores any writes pending on the old row.
    for (addresses.moveFirst(); !addresses.atEnd(); addresses.moveNext()) {
        Office office;
        for (const Column& column : Columns)
            office.*column.field = addresses.field(QString::fromUtf16(column.name));
        offices.append(office);
    }
    return offices;
}

std::optional<Office> findOffice(const QList<Office>& offices, const QString& country) {
    for (const Office& office : offices)
        if (office.country.compare(country, Qt::CaseSensitive) == 0)
            return office;
    return std::nullopt;
}

#pragma once

#include "data/TableCursor.h"

#include <QList>
#include <QString>

#include <optional>

// The maker's offices of Tarvo_Addresses_Table, one per row, as the contact directory shows
// them. Every field is text as stored; an empty field is empty text.
struct Office {
    QString country;
    QString companyName;
    QString address1;
    QString address2;
    QString address3;
    QString phone;
    QString fax;
    QString eMail;
    QString webAddress; // without its scheme: "http://" goes in front when it is opened

    // The three address lines, one below the other; an empty line stays a line.
    QString addressText() const;
};

inline const QString OfficeTableName = QStringLiteral("Tarvo_Addresses_Table");

// Every row from the first, in stored order, duplicates included. Throws DatabaseError naming
// the table and column when one of the nine columns is missing, even from an empty table.
QList<Office> readOffices(TableCursor& addresses);

// The first office, from the first row on, whose country is exactly `country` (whole text,
// letter case counted); none when no row has it.
std::optional<Office> findOffice(const QList<Office>& offices, const QString& country);

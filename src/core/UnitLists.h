#pragma once

#include <QString>
#include <QStringList>

// The entries of the two unit lists of a project, in list order. A stored or loaded value
// must be one of them exactly.
namespace UnitLists {

inline const QStringList PowerUnitEntries{QStringLiteral("kW"), QStringLiteral("Hp")};

// In Windows-1252 these are the single bytes 0x7E, 0xA3, 0x24, 0x80, 0xA5, 0xA4.
inline const QStringList CurrencyEntries{QStringLiteral("~"),      QStringLiteral("\u00A3"),
                                         QStringLiteral("$"),      QStringLiteral("\u20AC"),
                                         QStringLiteral("\u00A5"), QStringLiteral("\u00A4")};

} // namespace UnitLists

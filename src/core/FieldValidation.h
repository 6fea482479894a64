#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The numeric fields of a project that are checked when the focus leaves them.
enum class NumericField { EnergyRate, LoadPower, Operation, InverterCost, UtilityRebate };

struct FieldVerdict {
    bool accepted = true;
    // " > 10" or " > 250" when the value is over the field's limit; the message is
    // "! " + the label's caption + this suffix. Empty: refuse (or accept) silently.
    QString messageSuffix;
    // The text that replaces the field's text when it is accepted.
    std::optional<QString> rewrittenText;
};

// A field's rule: its character mode, its value limit and its rounding.
FieldVerdict validateNumericField(NumericField field, QStringView text);

// The value rounded to 2 decimals (ties to even) in its shortest form with "."
// ("12.50" gives "12.5", "007" gives "7", ".5" gives "0.5", "7,5" gives "7").
QString roundedFieldText(QStringView text);

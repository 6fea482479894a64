/*
 * Decides whether a numeric field's text is accepted when the focus leaves it. The decision
 * follows a per-field rule of character mode, upper limit, limit message and rounding.
 * validateNumericField applies the rule, and roundedFieldText gives the two-decimal text that
 * replaces an accepted load power, inverter cost or utility rebate.
 */
#include "core/FieldValidation.h"

#include "core/DecimalText.h"
#include "core/LeadingNumber.h"
#include "core/NumericTextCheck.h"

namespace {

struct FieldRule {
    CheckMode mode;
    double limit;         // 0: no limit
    const char* suffix;   // message on exceeding the limit; nullptr: refuse silently
    bool rewritesRounded; // the accepted text is replaced by its rounded value
};

FieldRule ruleOf(NumericField field) {
    switch (field) {
    case NumericField::EnergyRate:
        return {CheckMode::DecimalNumber, 10.0, " > 10", false};
    case NumericField::LoadPower:
        return {CheckMode::DecimalNumber, 250.0, " > 250", true};
    case NumericField::Operation:
        return {CheckMode::WholeNumber, 365.0, nullptr, false};
    case NumericField::InverterCost:
    case NumericField::UtilityRebate:
        return {CheckMode::DecimalNumber, 0.0, nullptr, true};
    }
    // Reached only for a value outside the enum: decimal characters, no limit, no rewrite.
    return {CheckMode::DecimalNumber, 0.0, nullptr, false};
}

} // namespace

QString roundedFieldText(QStringView text) {
    return DecimalText::shortest(DecimalText::roundHalfEven(leadingNumber(text), 2));
}

FieldVerdict validateNumericField(NumericField field, QStringView text) {
    const FieldRule rule = ruleOf(field);
    FieldVerdict verdict;
    bool entryInvalid = CheckNumericText(text, rule.mode) == NumericTextVerdict::EntryInvalid;
    // The limit is tested on the leading number even after a character error, so an over-limit
    // text still gets its message: a load power of "300" gives " > 250", while an operation of
    // "400" is refused without one.
    if (rule.limit > 0.0 && leadingNumber(text) > rule.limit) {
        entryInvalid = true;
        if (rule.suffix)
            verdict.messageSuffix = QLatin1String(rule.suffix);
    }
    verdict.accepted = !entryInvalid;
    // An accepted empty text is not rewritten, so it stays empty.
    if (verdict.accepted && rule.rewritesRounded && !text.isEmpty())
        verdict.rewrittenText = roundedFieldText(text);
    return verdict;
}

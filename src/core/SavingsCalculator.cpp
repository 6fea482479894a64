#include "core/SavingsCalculator.h"

#include "core/DecimalText.h"
#include "core/LeadingNumber.h"

#include <cmath>
#include <limits>

float powerUnitFactor(QStringView powerUnits) {
    return powerUnits == u"Hp" ? 0.7457f : 1.0f;
}

QString rateText(const QString& energyRate) {
    QString text = energyRate;
    const qsizetype comma = text.lastIndexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

double heldValue(double money) {
    return DecimalText::roundToSignificantDigits(money, 15);
}

namespace {

// A zero saving leaves the payback without meaning; NaN shows as "N/A". A negative quotient
// keeps its sign even where it rounds to zero (a rebate just above the cost), so that it
// still reads "N/A".
double payback(double netCost, double heldSaving, int decimals) {
    if (heldSaving == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    const double quotient = netCost / heldSaving;
    const double rounded = DecimalText::roundHalfEven(quotient, decimals);
    return quotient < 0.0 ? std::copysign(rounded, -1.0) : rounded;
}

} // namespace

SavingsResult CalculateSavings(const ProjectRecord& record, const PowerCurveTable& curves) {
    SavingsResult result;
    const double factor = powerUnitFactor(record.powerUnits);
    const double loadPower = leadingNumber(record.loadPower);

    // The drive sum is a double; the present method's sum is rounded to single precision
    // after every addition, which is what the figures have always been based on.
    double driveEnergy = 0.0;
    float altEnergy = 0.0f;
    for (int k = 0; k < HourEntryCount; ++k) {
        const double hours = leadingNumber(record.hourEntries[k]);
        const double driveTerm = ((factor * loadPower) * (curves[k].driveCurveValue / 100.0)) * hours;
        const double altTerm = ((factor * loadPower) * (curves[k].altCurveValue / 100.0)) * hours;
        driveEnergy = driveEnergy + driveTerm;
        altEnergy = static_cast<float>(static_cast<double>(altEnergy) + altTerm);
    }
    result.driveDailyEnergy = driveEnergy;
    result.altDailyEnergy = altEnergy;

    const double rate = leadingNumber(rateText(record.energyRate));
    const double days = leadingNumber(record.operation);
    result.driveDailyCost = rate * driveEnergy;
    result.altDailyCost = static_cast<double>(altEnergy) * rate;
    const double heldDriveDaily = heldValue(result.driveDailyCost);
    const double heldAltDaily = heldValue(result.altDailyCost);
    result.driveYearlyCost = heldDriveDaily * days;
    result.altYearlyCost = heldAltDaily * days;
    result.dailySaving = heldAltDaily - heldDriveDaily;
    result.yearlySaving = heldValue(result.altYearlyCost) - heldValue(result.driveYearlyCost);

    const double netCost = leadingNumber(record.inverterCost) - leadingNumber(record.utilityRebate);
    result.paybackDays = payback(netCost, heldValue(result.dailySaving), 0);
    result.paybackYears = payback(netCost, heldValue(result.yearlySaving), 2);
    return result;
}

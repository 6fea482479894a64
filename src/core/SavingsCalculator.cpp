#include "core/SavingsCalculator.h"

#include "core/DecimalText.h"
#include "core/LeadingNumber.h"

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

// A zero saving leaves the payback without meaning; NaN shows as "N/A".
double payback(double netCost, double heldSaving, int decimals) {
    if (heldSaving == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return DecimalText::roundHalfEven(netCost / heldSaving, decimals);
}

} // namespace

SavingsResult CalculateSavings(const ProjectRecord& record, const PowerCurveTable& curves) {
    SavingsResult result;
    const double factor = powerUnitFactor(record.PowerUnits);
    const double loadPower = leadingNumber(record.LoadPower);

    // The drive sum is a double; the present method's sum is rounded to single precision
    // after every addition, which is what the figures have always been based on.
    double driveEnergy = 0.0;
    float altEnergy = 0.0f;
    for (int k = 0; k < HourEntryCount; ++k) {
        const double hours = leadingNumber(record.HourEntry[k]);
        const double driveTerm = ((factor * loadPower) * (curves[k].DriveCurveValue / 100.0)) * hours;
        const double altTerm = ((factor * loadPower) * (curves[k].AltCurveValue / 100.0)) * hours;
        driveEnergy = driveEnergy + driveTerm;
        altEnergy = static_cast<float>(static_cast<double>(altEnergy) + altTerm);
    }
    result.DriveDailyEnergy = driveEnergy;
    result.AltDailyEnergy = altEnergy;

    const double rate = leadingNumber(rateText(record.EnergyRate));
    const double days = leadingNumber(record.Operation);
    result.DriveDailyCost = rate * driveEnergy;
    result.AltDailyCost = static_cast<double>(altEnergy) * rate;
    const double heldDriveDaily = heldValue(result.DriveDailyCost);
    const double heldAltDaily = heldValue(result.AltDailyCost);
    result.DriveYearlyCost = heldDriveDaily * days;
    result.AltYearlyCost = heldAltDaily * days;
    result.DailySaving = heldAltDaily - heldDriveDaily;
    result.YearlySaving = heldValue(result.AltYearlyCost) - heldValue(result.DriveYearlyCost);

    const double netCost = leadingNumber(record.InverterCost) - leadingNumber(record.UtilityRebate);
    result.PaybackDays = payback(netCost, heldValue(result.DailySaving), 0);
    result.PaybackYears = payback(netCost, heldValue(result.YearlySaving), 2);
    return result;
}

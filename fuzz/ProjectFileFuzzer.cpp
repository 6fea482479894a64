// libFuzzer target: one project file the way the data entry screen and voltrix-calc take it
// (read, load rules, the six checks, the calculation and its texts), and every project that
// was read is written and read again, which must give back the same fields.

#include "core/CalculationChecks.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/PowerCurveSource.h"
#include "core/ProjectCalculation.h"
#include "files/ProjectFileError.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectFileWriter.h"
#include "files/ProjectLoadRules.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString FilePath = QStringLiteral("fuzzed.VLX");

const ProjectLoadRules::MethodNames EnglishMethods{
    QStringLiteral("Fan - Hydraulic Coupling"),  QStringLiteral("Fan - Blade Pitch"),
    QStringLiteral("Fan - Inlet Vane"),          QStringLiteral("Fan - Outlet Damper"),
    QStringLiteral("Pump - Cyclic Valve"),       QStringLiteral("Pump - Throttling"),
    QStringLiteral("Pump - Recirculation Valve")};

const CalculationCaptions EnglishCaptions{
    QStringLiteral("Energy Rate (Cost)"),          QStringLiteral("Rated Load Power"),
    QStringLiteral("Present Flow Control Method"), QStringLiteral("Operation (Days per Year)"),
    QStringLiteral("Cost of Tarvo Inverter"),      QStringLiteral("Total Hours: ")};

// The shape of real curves (percent of rated power at 0% to 100% flow); the calculation
// does the same work whichever pair of columns the method chooses.
class ExampleCurves : public PowerCurveSource {
  public:
    PowerCurveTable curvesFor(const PowerCurveColumnChoice&) override {
        const double drive[HourEntryCount] = {10, 4.7, 5.4, 8, 12.9, 20, 30.4, 43.5, 59.8, 79.5, 102.9};
        const double method[HourEntryCount] = {10, 5, 6, 11, 18, 75, 39, 52, 67, 85, 104};
        PowerCurveTable table;
        for (int k = 0; k < HourEntryCount; ++k)
            table[k] = {drive[k], method[k]};
        return table;
    }
};

[[noreturn]] void fail(const char* what, const QString& expected, const QString& actual) {
    std::fprintf(stderr, "round trip changed %s: \"%s\" came back as \"%s\"\n", what, qPrintable(expected),
                 qPrintable(actual));
    std::abort();
}

void requireSame(const char* what, const QString& expected, const QString& actual) {
    if (expected != actual)
        fail(what, expected, actual);
}

// Written and read again, a project keeps every field exactly; one the format cannot carry
// is refused before anything is written.
void requireRoundTrip(const ProjectFileReader& reader, const ProjectFileWriter& writer,
                      const ProjectRecord& stored) {
    QByteArray bytes;
    try {
        bytes = writer.bytes(stored, FilePath);
    } catch (const ProjectFileError& error) {
        if (error.kind() != ProjectFileError::Kind::Unstorable)
            fail("the kind of refusal", QStringLiteral("Unstorable"), error.message());
        return;
    }
    const ProjectRecord again = reader.parse(bytes, FilePath);
    requireSame("ProjectName", stored.projectName, again.projectName);
    requireSame("ProjectEngineer", stored.projectEngineer, again.projectEngineer);
    requireSame("ProjectDate", stored.projectDate, again.projectDate);
    requireSame("PowerUnits", stored.powerUnits, again.powerUnits);
    requireSame("CurrancyUnits", stored.currencyUnits, again.currencyUnits);
    requireSame("EnergyRate", stored.energyRate, again.energyRate);
    requireSame("LoadPower", stored.loadPower, again.loadPower);
    requireSame("the method text", stored.flowControl.text, again.flowControl.text);
    requireSame("the method index", QString::number(stored.flowControl.index),
                QString::number(again.flowControl.index));
    requireSame("Operation", stored.operation, again.operation);
    requireSame("InverterCost", stored.inverterCost, again.inverterCost);
    requireSame("UtilityRebate", stored.utilityRebate, again.utilityRebate);
    for (int i = 0; i < HourEntryCount; ++i)
        requireSame("an hour entry", stored.hourEntries[i], again.hourEntries[i]);
    requireSame("TotalHours", stored.totalHours, again.totalHours);
}

// A refusal says what it refuses, on one line of printable text whatever the file held.
void requireMessage(const ProjectFileError& error) {
    const QString message = error.messageNaming(QStringLiteral("Caption:"));
    if (message.isEmpty())
        fail("a refusal's message", QStringLiteral("a message"), message);
    for (const QChar c : message)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            fail("a refusal's message", QStringLiteral("printable text"), message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once: the codec's converters are opened once per reader, as in a run of voltrix-calc.
    static const ProjectFileReader reader;
    static const ProjectFileWriter writer;
    static ExampleCurves curves;
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);

    ProjectRecord stored;
    try {
        stored = reader.parse(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), FilePath);
    } catch (const ProjectFileError& error) {
        requireMessage(error);
        return 0;
    }
    requireRoundTrip(reader, writer, stored);

    ProjectRecord loaded;
    try {
        loaded = ProjectLoadRules::recordAsLoaded(stored, EnglishMethods, FilePath);
    } catch (const ProjectFileError& error) {
        requireMessage(error);
        return 0;
    }
    // The calculation flow of the screen and of voltrix-calc: checks, curves, figures, texts.
    PowerCurveColumnChoice choice;
    choice.select(loaded.flowControl.index, loaded.flowControl.text);
    calculateProject(loaded, EnglishCaptions, choice, curves, locale);
    return 0;
}

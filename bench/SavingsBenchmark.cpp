// Time per project of the calculation and its eight display texts.
#include "common/BenchFixtures.h"
#include "core/SavingsCalculator.h"
#include "core/SavingsFormatter.h"

#include <benchmark/benchmark.h>

namespace {

// Each of the eleven index pairs holds the fan inverter figure first and the outlet damper figure
// second. The loop reads HourEntryCount values from each array, so that count must not exceed the
// eleven values given.
PowerCurveTable outletDamperCurves() {
    const double fanInverter[] = {4, 4.7, 5.4, 8, 12.9, 20.3, 30.4, 43.5, 59.8, 79.5, 102.9};
    const double outletDamper[] = {37, 47, 55, 63, 71, 77, 83, 88, 93, 97, 100};
    PowerCurveTable curves;
    for (int k = 0; k < HourEntryCount; ++k)
        curves[k] = {fanInverter[k], outletDamper[k]};
    return curves;
}

// The record, curves and locale are built once, outside the timed loop, so each iteration counts
// only the calculation and formatting of one project. SetItemsProcessed then reports one item per
// iteration.
void BM_CalculateAndFormat(benchmark::State& state) {
    const ProjectRecord record = typicalProject();
    const PowerCurveTable curves = outletDamperCurves();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        const SavingsResult result = CalculateSavings(record, curves);
        SavingsTexts texts = FormatSavingsResult(result, record.currencyUnits, locale);
        // DoNotOptimize marks the texts as used, so the compiler cannot drop the formatting whose
        // result is otherwise unused.
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("one project: calculation and eight texts");
}
BENCHMARK(BM_CalculateAndFormat);

// This takes the same inputs as BM_CalculateAndFormat without the locale, so the difference
// between their times is the share that formatting takes.
void BM_CalculateOnly(benchmark::State& state) {
    const ProjectRecord record = typicalProject();
    const PowerCurveTable curves = outletDamperCurves();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateSavings(record, curves));
}
BENCHMARK(BM_CalculateOnly);

void BM_FormatOnly(benchmark::State& state) {
    const ProjectRecord record = typicalProject();
    // The result is calculated once before the loop, so only FormatSavingsResult is timed.
    const SavingsResult result = CalculateSavings(record, outletDamperCurves());
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        SavingsTexts texts = FormatSavingsResult(result, record.currencyUnits, locale);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_FormatOnly);

} // namespace

BENCHMARK_MAIN();

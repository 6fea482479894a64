// Time per report page: drawn into a PDF file, and recorded then replayed as the printer path
// does it. Memory: the resident size after the runs is reported as a counter.
#include "common/BenchFixtures.h"
#include "report/ReportContent.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"
#include "report/ReportPlacement.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Fixed captions and texts that match typicalProject, with the results already formatted, keep any
// calculation out of the report benchmarks. The figures agree with one another: 121.40 − 45.52 =
// 75.88 daily, and 30,350.40 − 11,380.50 = 18,969.90 yearly.
ReportContent typicalReport() {
    ReportDataEntrySource entry;
    entry.projectNameCaption = "Project Name:";
    entry.projectEngineerCaption = "Project Engineer:";
    entry.projectDateCaption = "Project Date:";
    entry.energyRateCaption = "Energy Rate (Cost)";
    entry.loadPowerCaption = "Rated Load Power";
    entry.flowControlCaption = "Present Flow Control Method";
    entry.operationCaption = "Operation (Days per Year)";
    entry.inverterCostCaption = "Cost of Tarvo Inverter";
    entry.utilityRebateCaption = "Utility Rebate";
    entry.dutyCycleCaption = "Application Duty Cycle";
    entry.hoursCaption = "Hours";
    entry.flowCaption = "Flow";
    entry.totalHoursCaption = "Total Hours: ";
    entry.projectName = "Cooling Tower Fan 3";
    entry.projectEngineer = "A. Engineer";
    entry.projectDate = "3/14/2025";
    entry.currencySymbol = "$";
    entry.energyRate = "0.12";
    entry.loadPower = "55";
    entry.powerSymbol = "kW";
    entry.flowControl = "Fan - Outlet Damper";
    entry.operation = "250";
    entry.inverterCost = "7800";
    entry.utilityRebate = "500";
    entry.totalHours = "24";
    entry.hourEntries = {"0", "0", "0", "1.5", "3", "4.5", "6", "4.5", "2.5", "1.5", "0.5"};

    ReportResultsSource results;
    results.paybackCaption = "Payback Analysis";
    results.dailyCostCaption = "Daily Cost";
    results.yearlyCostCaption = "Yearly Cost";
    results.dailySavingCaption = "Daily Saving";
    results.yearlySavingCaption = "Yearly Saving";
    results.driveColumnCaption = "Drive";
    results.altMethodColumnCaption = "Alternate Control Method";
    results.paybackDaysCaption = "Payback Period (Days)";
    results.paybackYearsCaption = "Payback Period (Years)";
    results.driveDailyCost = "$45.52";
    results.driveYearlyCost = "$11,380.50";
    results.altDailyCost = "$121.40";
    results.altYearlyCost = "$30,350.40";
    results.dailySaving = "$75.88";
    results.yearlySaving = "$18,969.90";
    results.paybackDays = "97";
    results.paybackYears = "0.39";
    return *ReportContent::compose({"Fan and Pump Voltrix"}, entry, results);
}

// Each iteration writes the whole PDF over the same file in a temporary folder, so creating and
// writing the file are inside the time. The folder and its file are removed when the folder leaves
// scope.
void BM_WritePdfFile(benchmark::State& state) {
    const ReportContent report = typicalReport();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const QPageSize paper(QPageSize::A4);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportPdf::write(report, path, paper));
    // This resident size belongs to the whole process as it stands after the loop, including
    // whatever earlier benchmarks left loaded, not to this benchmark alone.
    state.counters["rss_kB"] = double(statusKilobytes("VmRSS:"));
}
BENCHMARK(BM_WritePdfFile)->Unit(benchmark::kMillisecond);

// This times the recording alone, so its time taken from BM_RecordAndReplay leaves roughly the
// cost of replaying into a PDF.
void BM_RecordOnly(benchmark::State& state) {
    const ReportContent report = typicalReport();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportPainter::record(report));
}
BENCHMARK(BM_RecordOnly)->Unit(benchmark::kMillisecond);

// Output goes to a QBuffer in memory, so unlike BM_WritePdfFile no file is touched, and each
// iteration both records and replays.
void BM_RecordAndReplay(benchmark::State& state) {
    const ReportContent report = typicalReport();
    for (auto _ : state) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        QPdfWriter writer(&output);
        // The page layout comes from ReportPdf for A4, so this writer uses the same layout that
        // ReportPdf gives for the file path.
        writer.setPageLayout(ReportPdf::pageLayout(QPageSize(QPageSize::A4)));
        QPainter painter(&writer);
        ReportPainter::replay(
            painter, ReportPainter::record(report),
            ReportPlacement::transform(QRectF(0, 0, writer.width(), writer.height()), writer.resolution()));
        // Ending the painter finishes the PDF document in the buffer before its bytes are handed
        // to DoNotOptimize.
        painter.end();
        benchmark::DoNotOptimize(output.data());
    }
    // As in BM_WritePdfFile, this is the resident size of the whole process after the loop.
    state.counters["rss_kB"] = double(statusKilobytes("VmRSS:"));
}
BENCHMARK(BM_RecordAndReplay)->Unit(benchmark::kMillisecond);

} // namespace

// The offscreen platform is chosen only when the caller has set none, so the benchmark runs
// without a display. QPdfWriter still needs the QGuiApplication for fonts and painting.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

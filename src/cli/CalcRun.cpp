#include "cli/CalcRun.h"

#include "cli/CalcError.h"
#include "cli/CalcLanguage.h"
#include "cli/CsvCurveFile.h"
#include "cli/CsvResultWriter.h"
#include "cli/JsonResultWriter.h"
#include "cli/ProjectCalculator.h"
#include "cli/ReportPdfFolder.h"
#include "cli/StandardOutput.h"
#include "cli/TableResultWriter.h"
#include "data/AppDatabase.h"
#include "data/DatabaseError.h"
#include "data/DatabasePowerCurves.h"
#include "report/ReportPdf.h"

#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <optional>

namespace {

constexpr int AllCalculated = 0;
constexpr int SomeFailed = 1;
constexpr int NothingRan = 2;

std::unique_ptr<ResultWriter> writerFor(OutputForm form, const Translation& language) {
    switch (form) {
    case OutputForm::Csv:
        return std::make_unique<CsvResultWriter>();
    case OutputForm::Json:
        return std::make_unique<JsonResultWriter>();
    case OutputForm::Table:
        break;
    }
    return std::make_unique<TableResultWriter>(language);
}

// Enough reports saved at once to keep the drawing busy, few enough to keep memory flat.
constexpr std::size_t MaxPendingReports = 4;

struct PendingProject {
    ProjectOutcome outcome;
    std::future<QString> report; // why its report was not written; none without a report

    bool isDone() const {
        return !report.valid() || report.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

// A failure names its file; most messages already do.
QString failureLine(const ProjectOutcome& outcome) {
    return outcome.error.contains(outcome.file) ? outcome.error
                                                : outcome.file + QStringLiteral(": ") + outcome.error;
}

} // namespace

int CalcRun::run(const CalcOptions& options) {
    StandardOutput output;
    try {
        std::unique_ptr<PowerCurveSource> curves;
        if (!options.curvesFile.isEmpty())
            curves = std::make_unique<CsvCurveFile>(options.curvesFile);
        const std::unique_ptr<AppDatabase> database = AppDatabase::openInFolder(m_programFolder);
        const Translation language = CalcLanguage::read(*database, options.language);
        if (!curves)
            curves = std::make_unique<DatabasePowerCurves>(*database);

        ProjectCalculator calculator(*curves, language.calculationCaptions(), language.methodNames(),
                                     options.locale);
        const std::unique_ptr<ResultWriter> writer = writerFor(options.form, language);
        std::optional<ReportPdfFolder> reports;
        if (!options.pdfFolder.isEmpty())
            reports.emplace(options.pdfFolder, language, ReportPdf::paperFor(options.locale));
        output.result(writer->header());
        int failed = 0;
        const auto finish = [&](PendingProject& project) {
            ProjectOutcome& outcome = project.outcome;
            if (project.report.valid()) {
                // A report that cannot be written fails its project.
                outcome.error = project.report.get();
                outcome.ok = outcome.error.isEmpty();
            }
            if (!outcome.ok) {
                ++failed;
                output.failure(failureLine(outcome));
            }
            output.result(writer->write(outcome));
        };
        // A report is saved while the next ones are drawn; its project's lines wait for it, so
        // the output keeps the files' order.
        std::deque<PendingProject> pending;
        for (const QString& file : options.files) {
            PendingProject project{calculator.calculate(file), {}};
            if (project.outcome.ok && reports)
                project.report = reports->write(project.outcome);
            pending.push_back(std::move(project));
            while (!pending.empty() && (pending.size() > MaxPendingReports || pending.front().isDone())) {
                finish(pending.front());
                pending.pop_front();
            }
        }
        for (PendingProject& project : pending)
            finish(project);
        output.flush(); // throws OutputError when the results could not all be written
        return failed > 0 ? SomeFailed : AllCalculated;
    } catch (const CalcError& error) {
        output.failure(error.message());
    } catch (const DatabaseError& error) {
        output.failure(error.message());
    }
    return NothingRan;
}

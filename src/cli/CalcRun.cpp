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
        for (const QString& file : options.files) {
            ProjectOutcome outcome = calculator.calculate(file);
            if (outcome.ok && reports) {
                // A report that cannot be written fails its project.
                outcome.error = reports->write(outcome);
                outcome.ok = outcome.error.isEmpty();
            }
            if (!outcome.ok) {
                ++failed;
                output.failure(failureLine(outcome));
            }
            output.result(writer->write(outcome));
        }
        return failed > 0 ? SomeFailed : AllCalculated;
    } catch (const CalcError& error) {
        output.failure(error.message());
    } catch (const DatabaseError& error) {
        output.failure(error.message());
    }
    return NothingRan;
}

/*
 * Writes one report PDF per calculated project into a folder. Each report is composed from the
 * language's captions, the loaded record and the result texts, rendered at once, then saved on
 * another thread. Every write returns a future whose text is empty on success and otherwise names
 * the PDF and the fault; m_written maps each path already used to its project file.
 */
#include "cli/ReportPdfFolder.h"

#include "core/ProjectCalculation.h"
#include "data/Translation.h"
#include "report/ReportContent.h"
#include "report/ReportPdf.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A result known at once.
std::future<QString> done(const QString& error) {
    // Lets early failures come back as the same kind of future the caller waits on for a save.
    std::promise<QString> result;
    result.set_value(error);
    return result.get_future();
}

ReportTitleSource titleSource(const Translation& language) {
    return {language.caption(u"FrmTitle", u"LblTitle")};
}

// The data entry screen after the load and the calculation: its captions in the language, the
// fields as loaded (the method by its name in the language, empty hours "0", the total as
// stored), an empty rebate "0".
ReportDataEntrySource dataEntrySource(const Translation& language, const ProjectRecord& record) {
    ReportDataEntrySource source;
    for (const auto& control : ReportCaptionControls::DataEntry)
        source.*control.caption = language.caption(u"FrmDataInput", QString::fromLatin1(control.name));
    source.projectName = record.projectName;
    source.projectEngineer = record.projectEngineer;
    source.projectDate = record.projectDate;
    source.currencySymbol = record.currencyUnits;
    source.energyRate = record.energyRate;
    source.loadPower = record.loadPower;
    source.powerSymbol = record.powerUnits;
    source.flowControl = record.flowControl.text;
    source.operation = record.operation;
    source.inverterCost = record.inverterCost;
    source.utilityRebate = rebateAfterCalculation(record.utilityRebate);
    source.totalHours = record.totalHours;
    source.hourEntries = record.hourEntries;
    return source;
}

ReportResultsSource resultsSource(const Translation& language, const SavingsTexts& texts) {
    ReportResultsSource source;
    for (const auto& control : ReportCaptionControls::Results)
        source.*control.caption = language.caption(u"FrmResults", QString::fromLatin1(control.name));
    source.setFigures(texts);
    return source;
}

} // namespace

ReportPdfFolder::ReportPdfFolder(QString folder, const Translation& language, QPageSize paper)
    : m_folder(std::move(folder)), m_language(language), m_paper(std::move(paper)) {}

std::future<QString> ReportPdfFolder::write(const ProjectOutcome& outcome) {
    // The folder is made on the first report; if mkpath fails it is tried again on the next write,
    // and the save is still attempted.
    if (!m_folderMade)
        m_folderMade = QDir().mkpath(m_folder);
    // The name keeps all but the last suffix of the project file, so "a/p.prj" and "b/p.prj" both
    // map to p.pdf, and "p.v2.prj" maps to p.v2.pdf.
    const QString pdfPath =
        QDir(m_folder).filePath(QFileInfo(outcome.file).completeBaseName() + QStringLiteral(".pdf"));
    const QString earlier = m_written.value(pdfPath);
    if (!earlier.isEmpty())
        return done(QStringLiteral("%1: already written for %2 in this run")
                        .arg(QDir::toNativeSeparators(pdfPath), earlier));

    QString error;
    const std::optional<ReportContent> report =
        ReportContent::compose(titleSource(m_language), dataEntrySource(m_language, outcome.record),
                               resultsSource(m_language, outcome.texts), &error);
    if (!report)
        return done(QDir::toNativeSeparators(pdfPath) + QStringLiteral(": ") + error);
    const QByteArray pdf = ReportPdf::render(*report, m_paper);
    if (pdf.isEmpty())
        return done(QDir::toNativeSeparators(pdfPath) + QStringLiteral(": the PDF could not be drawn"));
    // The path is claimed only after rendering succeeds, so a report that failed to compose leaves
    // the name free for a later project.
    m_written.insert(pdfPath, outcome.file);
    // Saving waits for the disk; the next report is drawn meanwhile.
    return std::async(std::launch::async, [pdf, pdfPath] {
        // pdf and pdfPath are captured by value, so the saving thread needs nothing from this
        // object.
        QString saveError;
        ReportPdf::save(pdf, pdfPath, &saveError);
        return saveError;
    });
}

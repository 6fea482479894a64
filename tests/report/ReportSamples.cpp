/*
 * Builds sample report contents in a chosen language and lists the texts a printed report must
 * show. translationRows reads that language's translation SQL source into a map from row number to
 * caption. report takes fixed row numbers from that map for every caption and pairs them with set
 * project figures, English or euro-styled. It passes both to ReportContent::compose. printedTexts
 * flattens a composed report into its visible texts, and fixedTexts adds the marks and web address
 * that no language changes. An unreadable or short source, or a report that cannot be composed,
 * stops the whole test process through qFatal.
 */
#include "report/ReportSamples.h"

#include "core/MakerWebAddress.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace ReportSamples {

namespace {

// The root comes from VOLTRIX_SOURCE_DIR; when that variable is unset, qEnvironmentVariable gives
// an empty string and the path starts at "/resources". Only the exact name "English" uses the
// single English file. Any other name is lowercased into a file under translations/, so "Deutsch"
// becomes ".../translations/deutsch.sql".
QString sourceFile(const QString& language) {
    const QString root = qEnvironmentVariable("VOLTRIX_SOURCE_DIR") + QStringLiteral("/resources/database/");
    if (language == QStringLiteral("English"))
        return root + QStringLiteral("translation_english.sql");
    return root + QStringLiteral("translations/") + language.toLower() + QStringLiteral(".sql");
}

// Row number to text. English rows are the inserts in order; other languages name their rows.
QMap<int, QString> translationRows(const QString& language) {
    // A missing or unreadable source ends the process here, so report never sees an empty map from
    // a bad path.
    QFile file(sourceFile(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    // The capture accepts doubled quotes inside the SQL string, and static keeps the pattern
    // compiled once across calls. Each matching INSERT is numbered one more than the rows gathered
    // so far, so with only INSERT lines the third one becomes row 3.
    static const QRegularExpression insert(QStringLiteral(R"(^INSERT .* VALUES \('((?:[^']|'')*)'\);)"));
    // An UPDATE line is keyed by its own rowid. Because QMap::insert replaces an existing key, a
    // later line for the same rowid wins.
    static const QRegularExpression update(
        QStringLiteral(R"(^UPDATE .* = '((?:[^']|'')*)' WHERE rowid = (\d+);)"));
    QMap<int, QString> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (const auto match = insert.match(line); match.hasMatch())
            rows.insert(int(rows.size()) + 1,
                        match.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
        else if (const auto match = update.match(line); match.hasMatch())
            rows.insert(match.captured(2).toInt(),
                        match.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
    }
    // report reads rows up to 46. A source yielding fewer than 50 rows is taken as unparsed and
    // stops the process rather than giving blank captions.
    if (rows.size() < 50)
        qFatal("%s holds %d rows", qPrintable(file.fileName()), int(rows.size()));
    return rows;
}

} // namespace

ReportContent report(const QString& language) {
    // row is const, so row[n] for an absent number returns an empty QString without inserting it;
    // a gap in the source shows as an empty caption.
    const QMap<int, QString> row = translationRows(language);
    // Only the exact string "English" selects the first set of figures; every other language gets
    // the euro and kW set with German-style numbers.
    const bool english = language == QStringLiteral("English");

    ReportDataEntrySource entry;
    entry.projectNameCaption = row[5];
    entry.projectEngineerCaption = row[6];
    entry.projectDateCaption = row[7];
    entry.energyRateCaption = row[14];
    entry.loadPowerCaption = row[15];
    entry.flowControlCaption = row[16];
    entry.operationCaption = row[17];
    entry.inverterCostCaption = row[18];
    entry.utilityRebateCaption = row[19];
    entry.dutyCycleCaption = row[20];
    entry.hoursCaption = row[21];
    entry.flowCaption = row[22];
    entry.totalHoursCaption = row[23];
    entry.projectName =
        english ? QStringLiteral("Cooling Tower Fan 3") : QStringLiteral("Kühlturmlüfter Süd");
    entry.projectEngineer = english ? QStringLiteral("A. Engineer") : QStringLiteral("Jürgen Weiß");
    entry.projectDate = english ? QStringLiteral("3/14/2025") : QStringLiteral("14.03.2025");
    entry.currencySymbol = english ? QStringLiteral("$") : QStringLiteral("€");
    entry.energyRate = QStringLiteral("0.12");
    entry.loadPower = english ? QStringLiteral("100") : QStringLiteral("75");
    entry.powerSymbol = english ? QStringLiteral("Hp") : QStringLiteral("kW");
    // The selected method is taken from row 46, so it appears in the report's language like the
    // captions.
    entry.flowControl = row[46];
    entry.operation = QStringLiteral("250");
    entry.inverterCost = QStringLiteral("15000");
    entry.utilityRebate = QStringLiteral("500");
    entry.totalHours = QStringLiteral("24");
    // These eleven values add up to 24 (1+2+3+6+5+3+2+1.5+0.5), which matches totalHours.
    entry.hourEntries = {"0", "0", "1", "2", "3", "6", "5", "3", "2", "1.5", "0.5"};

    ReportResultsSource results;
    results.paybackCaption = row[33];
    results.dailyCostCaption = row[34];
    results.yearlyCostCaption = row[35];
    results.dailySavingCaption = row[36];
    results.yearlySavingCaption = row[37];
    results.driveColumnCaption = row[38];
    results.altMethodColumnCaption = row[39];
    results.paybackDaysCaption = row[40];
    results.paybackYearsCaption = row[41];
    // The figures are given already formatted. Each yearly value is the daily one times the
    // operation of 250: 91.08 × 250 = 22,770.00, and 68.31 × 250 = 17.077,50.
    results.driveDailyCost = english ? QStringLiteral("$91.08") : QStringLiteral("68,31 €");
    results.driveYearlyCost = english ? QStringLiteral("$22,770.00") : QStringLiteral("17.077,50 €");
    results.altDailyCost = english ? QStringLiteral("$157.43") : QStringLiteral("118,07 €");
    results.altYearlyCost = english ? QStringLiteral("$39,357.50") : QStringLiteral("29.517,50 €");
    // Daily saving is alt minus drive: 157.43 − 91.08 = 66.35. Likewise 118.07 − 68.31 = 49.76.
    results.dailySaving = english ? QStringLiteral("$66.35") : QStringLiteral("49,76 €");
    results.yearlySaving = english ? QStringLiteral("$16,587.50") : QStringLiteral("12.440,00 €");
    // English payback: (15000 − 500) / 66.35 ≈ 218.5, shown as 219 days, and 219 / 250 ≈ 0.88
    // years. The other set carries the texts "N/A" and "ERR" instead of numbers.
    results.paybackDays = english ? QStringLiteral("219") : QStringLiteral("N/A");
    results.paybackYears = english ? QStringLiteral("0.88") : QStringLiteral("ERR");

    // Row 1 supplies the title. A compose that yields no content ends the process, so callers
    // always get a report.
    const std::optional<ReportContent> content = ReportContent::compose({row[1]}, entry, results);
    if (!content)
        qFatal("the sample report was not composed");
    return *content;
}

// The order follows the report fields, with the hour entries appended last. Empty captions and
// repeated texts are kept as they are.
QStringList printedTexts(const ReportContent& report) {
    QStringList texts{report.title,
                      report.projectNameCaption,
                      report.projectName,
                      report.projectEngineerCaption,
                      report.projectEngineer,
                      report.projectDateCaption,
                      report.projectDate,
                      report.energyRateCaption,
                      report.energyRate,
                      report.loadPowerCaption,
                      report.loadPower,
                      report.operationCaption,
                      report.operation,
                      report.flowControlCaption,
                      report.flowControl,
                      report.inverterCostCaption,
                      report.inverterCost,
                      report.utilityRebateCaption,
                      report.utilityRebate,
                      report.dutyCycleCaption,
                      report.hoursCaption,
                      report.totalHoursCaption,
                      report.totalHours,
                      report.flowCaption,
                      report.paybackCaption,
                      report.driveColumnCaption,
                      report.altMethodColumnCaption,
                      report.dailyCostCaption,
                      report.yearlyCostCaption,
                      report.dailySavingCaption,
                      report.yearlySavingCaption,
                      report.driveDailyCost,
                      report.altDailyCost,
                      report.driveYearlyCost,
                      report.altYearlyCost,
                      report.dailySaving,
                      report.yearlySaving,
                      report.paybackDaysCaption,
                      report.paybackDays,
                      report.paybackYearsCaption,
                      report.paybackYears};
    for (const QString& hours : report.hourEntries)
        texts << hours;
    return texts;
}

QStringList fixedTexts() {
    // Sixteen texts result: the four hour marks, the eleven flow marks 0% to 100% in steps of 10,
    // and the web address.
    QStringList texts{QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("18"), QStringLiteral("24")};
    for (int flow = 0; flow <= 100; flow += 10)
        texts << QString::number(flow) + u'%';
    texts << QString::fromLatin1(MakerWebAddress);
    return texts;
}

} // namespace ReportSamples

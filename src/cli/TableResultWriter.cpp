#include "cli/TableResultWriter.h"

#include "core/SavingsFormatter.h"

#include <algorithm>

namespace {

const QString Indent = QStringLiteral("  ");
constexpr qsizetype ColumnGap = 3;

} // namespace

TableResultWriter::TableResultWriter(const CalcLanguage& language)
    : m_dailyCost(language.row(34)), m_yearlyCost(language.row(35)), m_dailySaving(language.row(36)),
      m_yearlySaving(language.row(37)), m_driveColumn(language.row(38)), m_alternateColumn(language.row(39)),
      m_paybackDays(language.row(40)), m_paybackYears(language.row(41)) {
    for (const QString* caption :
         {&m_dailyCost, &m_yearlyCost, &m_dailySaving, &m_yearlySaving, &m_paybackDays, &m_paybackYears})
        m_captionWidth = std::max(m_captionWidth, caption->size());
    m_captionWidth += ColumnGap;
    m_driveWidth = std::max<qsizetype>(m_driveColumn.size(), YearlyMoneyTextLimit) + ColumnGap;
}

QByteArray TableResultWriter::write(const ProjectOutcome& outcome) const {
    if (!outcome.ok)
        return {};
    const auto row = [&](const QString& caption, const QString& drive, const QString& alternate = {}) {
        const QString start = Indent + caption.leftJustified(m_captionWidth);
        return alternate.isEmpty() ? start + drive + u'\n'
                                   : start + drive.leftJustified(m_driveWidth) + alternate + u'\n';
    };
    const SavingsTexts& texts = outcome.texts;
    QString block = outcome.file + u'\n';
    block += Indent + QString(m_captionWidth, u' ') + m_driveColumn.leftJustified(m_driveWidth) +
             m_alternateColumn + u'\n';
    block += row(m_dailyCost, texts.driveDailyCost, texts.altDailyCost);
    block += row(m_yearlyCost, texts.driveYearlyCost, texts.altYearlyCost);
    block += row(m_dailySaving, texts.dailySaving);
    block += row(m_yearlySaving, texts.yearlySaving);
    block += row(m_paybackDays, texts.paybackDays);
    block += row(m_paybackYears, texts.paybackYears);
    return (block + u'\n').toUtf8();
}

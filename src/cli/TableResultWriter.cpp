/*
 * Builds one aligned text block per calculated project: the file name, a heading row naming the
 * drive and alternate columns, then six captioned rows. The constructor reads the captions once
 * from the results screen's translation and fixes two column widths from them. write() pads each
 * caption and drive text to those widths, so every block in a run lines up the same way.
 */
#include "cli/TableResultWriter.h"

#include "core/SavingsFormatter.h"

#include <algorithm>

namespace {

const QString Indent = QStringLiteral("  ");
constexpr qsizetype ColumnGap = 3;

QString resultsCaption(const Translation& language, QStringView control) {
    return language.caption(u"FrmResults", control);
}

} // namespace

// Captioned as the results screen is.
TableResultWriter::TableResultWriter(const Translation& language)
    : m_dailyCost(resultsCaption(language, u"LblDailyCost")),
      m_yearlyCost(resultsCaption(language, u"LblYearlyCost")),
      m_dailySaving(resultsCaption(language, u"LblDailySaving")),
      m_yearlySaving(resultsCaption(language, u"LblYearlySaving")),
      m_driveColumn(resultsCaption(language, u"LblDriveCol")),
      m_alternateColumn(resultsCaption(language, u"LblAltMethodCol")),
      m_paybackDays(resultsCaption(language, u"LblPaybackDays")),
      m_paybackYears(resultsCaption(language, u"LblPaybackYears")) {
    // The caption column is as wide as the longest row caption plus the gap; the two column
    // headings are left out here because they stand over the value columns.
    for (const QString* caption :
         {&m_dailyCost, &m_yearlyCost, &m_dailySaving, &m_yearlySaving, &m_paybackDays, &m_paybackYears})
        m_captionWidth = std::max(m_captionWidth, caption->size());
    m_captionWidth += ColumnGap;
    // The drive column fits its heading or YearlyMoneyTextLimit, whichever is wider, plus the gap:
    // a 5-character heading under a limit of 12 gives 15.
    m_driveWidth = std::max<qsizetype>(m_driveColumn.size(), YearlyMoneyTextLimit) + ColumnGap;
}

QByteArray TableResultWriter::write(const ProjectOutcome& outcome) const {
    if (!outcome.ok)
        return {};
    // A row without an alternate text ends right after the drive text, unpadded, so the saving and
    // payback rows carry no trailing spaces.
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
    // The closing empty line separates this block from the next project's.
    return (block + u'\n').toUtf8();
}

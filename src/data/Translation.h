#pragma once

#include "core/CalculationChecks.h"
#include "core/FlowControlMethod.h"
#include "data/TranslationRows.h"

#include <QString>
#include <QStringView>

#include <array>

class TableCursor;

// The texts of one language and what they mean: the caption of each control, the names of
// the flow-control methods and of the drive's curve. The program and voltrix-calc read the
// meaning from here alike.
class Translation {
  public:
    using MethodNames = std::array<QString, FlowControlMethod::Count>;

    Translation() = default;

    // Reads the 50 rows of `language`; throws DatabaseError when it names no column or the
    // table is too short.
    static Translation read(TableCursor& translationTable, const QString& language);

    const QString& language() const { return m_language; }
    const QString& row(int number) const { return m_texts[number - 1]; }

    // The caption a control shows, by window and control object name (an empty control is
    // the window's title); empty when no row is shown there.
    QString caption(QStringView window, QStringView control) const;

    MethodNames methodNames() const;
    const QString& inverterTraceText() const;
    // The captions that the calculation's check messages name.
    CalculationCaptions calculationCaptions() const;

  private:
    QString m_language;
    TranslationTexts m_texts;
};

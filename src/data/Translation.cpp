/*
 * Builds a Translation from the 50 texts of one language column and answers lookups by meaning. A
 * caption is found by scanning the placement table for its window and control pair. Method names
 * and the drive's curve name come from fixed row numbers.
 */
#include "data/Translation.h"

#include "data/TranslationPlacement.h"

Translation Translation::read(TableCursor& translationTable, const QString& language) {
    Translation translation;
    translation.m_texts = readTranslationRows(translationTable, language);
    translation.m_language = language;
    return translation;
}

QString Translation::caption(QStringView window, QStringView control) const {
    // This is a linear scan in which the first match wins. A pair that is not in the table, such
    // as an unlisted control, gives an empty string.
    for (const TranslationPlacement::Caption& placed : TranslationPlacement::Captions)
        if (window == QLatin1String(placed.window) && control == QLatin1String(placed.control))
            return row(placed.row);
    return {};
}

Translation::MethodNames Translation::methodNames() const {
    MethodNames names;
    // Entry i takes row FirstMethodRow + i. For example, entry 2 is row 45.
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        names[i] = row(TranslationPlacement::FirstMethodRow + i);
    return names;
}

const QString& Translation::inverterTraceText() const {
    return row(TranslationPlacement::InverterTraceRow);
}

CalculationCaptions Translation::calculationCaptions() const {
    return CalculationCaptions::of(
        [this](const QString& control) { return caption(u"FrmDataInput", control); });
}

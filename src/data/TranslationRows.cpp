/*
 * Copies one language's column of the translation table into a 50-entry array, row by row in
 * stored order.
 */
#include "data/TranslationRows.h"

#include "core/QuotedText.h"
#include "data/DatabaseError.h"
#include "data/RowCountCheck.h"

TranslationTexts readTranslationRows(TableCursor& translation, const QString& language) {
    if (!translation.hasColumn(language))
        throw DatabaseError(QStringLiteral("The language \"%1\" has no column in the table \"%2\".")
                                .arg(QuotedText::excerpt(language), translation.tableName()));
    requireRows(translation, TranslationRowCount);

    TranslationTexts texts;
    translation.moveFirst();
    for (int row = 0; row < TranslationRowCount; ++row) {
        // No move is made before the first row, so reading 50 rows takes 49 moves. This leaves the
        // cursor on row 50 rather than at the end, where field would throw.
        if (row > 0)
            translation.moveNext();
        texts[row] = translation.field(language);
    }
    return texts;
}

#pragma once

#include "data/TableCursor.h"

#include <QString>

#include <array>

inline constexpr int TranslationRowCount = 50;
using TranslationTexts = std::array<QString, TranslationRowCount>; // index 0 is row 1

// The 50 texts of one language: moveFirst, then row by row, leaving the cursor on row 50.
// Throws DatabaseError when the language names no column or the table is too short.
TranslationTexts readTranslationRows(TableCursor& translation, const QString& language);

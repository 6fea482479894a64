#pragma once

#include "core/CalculationChecks.h"
#include "data/AppDatabase.h"
#include "data/TranslationRows.h"
#include "files/ProjectLoadRules.h"

#include <QString>

// The texts of one language that the calculator uses: the captions its check messages are
// composed from, the method list's names and the captions of the results table.
class CalcLanguage {
  public:
    // `requested` empty: the stored language (User_Settings row 1), or the first language of
    // Languages when that names no translation column. Throws CalcError for a requested
    // language that has no column, DatabaseError for a fault of the database.
    CalcLanguage(AppDatabase& database, const QString& requested);

    const QString& name() const { return m_name; }
    CalculationCaptions checkCaptions() const;
    ProjectLoadRules::MethodNames methodNames() const;

    // Translation rows by their number (1..50).
    const QString& row(int number) const { return m_texts[number - 1]; }

  private:
    QString m_name;
    TranslationTexts m_texts;
};

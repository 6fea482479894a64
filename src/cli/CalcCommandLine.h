#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

enum class OutputForm { Table, Csv, Json };

struct CalcOptions {
    QStringList files;
    OutputForm form = OutputForm::Table;
    QString curvesFile; // empty: the curves of the application database
    QLocale locale;     // the regional settings of the money and payback texts
    QString language;   // empty: the stored language
    QString pdfFolder;  // empty: no report PDFs
    bool helpOnly = false;
    bool versionOnly = false;
};

namespace CalcCommandLine {

// Throws CalcError for wrong usage: an unknown option, no files, an unknown locale name,
// two output forms at once.
CalcOptions parse(const QStringList& arguments);

QString helpText();

// Whether the arguments ask for report PDFs, which need the drawing part of Qt; looked at
// before the application object exists.
bool wantsPdf(const QStringList& arguments);

} // namespace CalcCommandLine

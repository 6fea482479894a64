#pragma once

#include "report/ReportContent.h"

#include <QString>

// Reports as the screens would show them in a language of the delivered database: captions
// from its translation source, figures as the results screen formats them.
namespace ReportSamples {

// "English" or a language with a source under resources/database/translations.
ReportContent report(const QString& language);

// Every text of the report that a reader finds on the printed page.
QStringList printedTexts(const ReportContent& report);

// The fixed marks and the web address, the same in every language.
QStringList fixedTexts();

} // namespace ReportSamples

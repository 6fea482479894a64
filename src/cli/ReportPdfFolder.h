#pragma once

#include "cli/ProjectOutcome.h"

#include <QHash>
#include <QPageSize>
#include <QString>

#include <future>

class Translation;

// The folder of --pdf: the printed report of each calculated project as
// <folder>/<project file name without extension>.pdf, captioned in the language chosen and with
// the texts of the project's own calculation, as the program prints it after loading the file
// and pressing "&Calculate Saving".
class ReportPdfFolder {
  public:
    ReportPdfFolder(QString folder, const Translation& language, QPageSize paper);

    // Draws the report of a calculated project and saves it on a thread of its own; the result
    // says why it could not be written, or is empty. A second project of the same name in one
    // run does not replace the first one's report.
    std::future<QString> write(const ProjectOutcome& outcome);

  private:
    QString m_folder;
    const Translation& m_language;
    QPageSize m_paper;
    QHash<QString, QString> m_written; // PDF path: the project file it came from
    bool m_folderMade = false;
};

#pragma once

#include "cli/ResultWriter.h"
#include "data/Translation.h"

#include <QString>

// A readable block per project, captioned like the results screen in the chosen language.
// A file that failed writes nothing here; its error goes to standard error.
class TableResultWriter : public ResultWriter {
  public:
    explicit TableResultWriter(const Translation& language);

    QByteArray write(const ProjectOutcome& outcome) const override;

  private:
    QString m_dailyCost;
    QString m_yearlyCost;
    QString m_dailySaving;
    QString m_yearlySaving;
    QString m_driveColumn;
    QString m_alternateColumn;
    QString m_paybackDays;
    QString m_paybackYears;
    qsizetype m_captionWidth = 0;
    qsizetype m_driveWidth = 0;
};

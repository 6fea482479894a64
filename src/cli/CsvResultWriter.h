#pragma once

#include "cli/ResultWriter.h"

// file, the eight texts, the eight figures and the two daily energies, error.
class CsvResultWriter : public ResultWriter {
  public:
    QByteArray header() const override;
    QByteArray write(const ProjectOutcome& outcome) const override;
};

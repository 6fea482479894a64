#pragma once

#include "cli/ResultWriter.h"

// One JSON object per line: "file", "ok", then "texts" and "figures", or "error".
class JsonResultWriter : public ResultWriter {
  public:
    QByteArray write(const ProjectOutcome& outcome) const override;
};

#pragma once

#include "cli/ProjectOutcome.h"

#include <QByteArray>

// Turns outcomes into the bytes of one output form (UTF-8).
class ResultWriter {
  public:
    virtual ~ResultWriter() = default;

    // What stands before the first project (a header line), if anything.
    virtual QByteArray header() const { return {}; }

    virtual QByteArray write(const ProjectOutcome& outcome) const = 0;
};

#pragma once

#include "cli/CalcCommandLine.h"

#include <QString>

// One run of the calculator over its files; the result is the exit status: 0 when every
// project was calculated, 1 when a file failed, 2 when nothing could run (a curve file or
// database that cannot be used, an unknown language). Throws OutputError when the results
// cannot be written.
class CalcRun {
  public:
    explicit CalcRun(QString programFolder) : m_programFolder(std::move(programFolder)) {}

    int run(const CalcOptions& options);

  private:
    QString m_programFolder;
};

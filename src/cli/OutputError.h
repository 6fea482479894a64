#pragma once

#include <QString>

#include <stdexcept>

// The results could not be written to standard output (a full disk, a closed device); the
// run ends with OutputFailedStatus, distinct from a project that failed.
class OutputError : public std::runtime_error {
  public:
    explicit OutputError(const QString& reason);
    const QString& reason() const { return m_reason; }

  private:
    QString m_reason;
};

inline constexpr int OutputFailedStatus = 3;

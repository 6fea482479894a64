#pragma once

#include <QString>

#include <stdexcept>

// A fault the calculator reports as it is: wrong usage, or a curve file it cannot use.
class CalcError : public std::runtime_error {
  public:
    explicit CalcError(const QString& message);
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

#pragma once

#include <QByteArray>
#include <QString>

// Results go to standard output in large writes; a failure goes to standard error at once,
// after the results before it, so that the two streams read in order on a terminal.
class StandardOutput {
  public:
    StandardOutput() = default;
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    void result(const QByteArray& bytes);
    void failure(const QString& message);
    void flush();

  private:
    QByteArray m_pending;
};

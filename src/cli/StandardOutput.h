#pragma once

#include <QByteArray>
#include <QString>

// Results go to standard output in large writes; a failure goes to standard error at once,
// after the results before it, so that the two streams read in order on a terminal.
// Every write and flush of the results is checked: one that fails throws OutputError with the
// system's reason, and nothing more is written to standard output after it.
class StandardOutput {
  public:
    StandardOutput() = default;
    ~StandardOutput(); // writes what is still pending, unchecked: call flush() to know
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    void result(const QByteArray& bytes); // throws OutputError
    // Writes the pending results (throws OutputError), then the message, its control
    // characters escaped, so that no text quoted in it can forge a line or steer a terminal.
    void failure(const QString& message);
    void flush(); // throws OutputError

    // Writes the message to standard error as a line of the program, escaped like failure().
    static void error(const QString& message);

  private:
    QByteArray m_pending;
    bool m_failed = false;
};

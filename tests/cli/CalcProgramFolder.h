#pragma once

#include "core/ProjectRecord.h"

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct CalcRunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A temporary program folder holding a copy of voltrix-calc, of the built database and of
// voltrix.conf, so that a test never touches the built files.
class CalcProgramFolder {
  public:
    CalcProgramFolder();

    bool isValid() const { return m_valid; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString databasePath() const;

    // Runs voltrix-calc with the arguments; the password comes from voltrix.conf unless
    // `environment` says otherwise.
    CalcRunResult run(const QStringList& arguments,
                      const QProcessEnvironment& environment = defaultEnvironment()) const;

    // The same with standard output going into `outputFile` (a file, or a device such as
    // /dev/full) instead of the result's `out`.
    CalcRunResult runInto(const QString& outputFile, const QStringList& arguments) const;

    // Writes a project file into the folder and returns its path.
    QString writeProject(const QString& name, const ProjectRecord& record) const;

    static QProcessEnvironment defaultEnvironment();
    static QString fixture(const QString& name); // tests/cli/fixtures/<name>

  private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};

// The lines of a CSV text, each split into fields (quoted fields keep commas, "" is a quote).
QList<QStringList> csvRows(const QByteArray& text);

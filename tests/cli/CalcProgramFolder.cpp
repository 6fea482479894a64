/*
 * Sets up a throwaway copy of the voltrix-calc program folder and runs the calculator from it for
 * the CLI tests. The constructor copies the three program files from the folder named by
 * VOLTRIX_PROGRAM_DIR into a temporary directory, and isValid reports whether all of that worked.
 * Every run starts the copied executable, so it sees whatever a test changed in the copy. run and
 * runInto both hand the started process to finished, which waits for it and gathers its status and
 * output. csvRows splits the CSV output back into fields.
 */
#include "cli/CalcProgramFolder.h"

#include "files/ProjectFileWriter.h"

#include <QFile>
#include <QProcess>

namespace {

const QStringList ProgramFiles{QStringLiteral("voltrix-calc"), QStringLiteral("Voltrix Database.mdb"),
                               QStringLiteral("voltrix.conf")};

} // namespace

CalcProgramFolder::CalcProgramFolder() {
    const QString built = qEnvironmentVariable("VOLTRIX_PROGRAM_DIR");
    // With an empty VOLTRIX_PROGRAM_DIR the sources would be "/voltrix-calc" and so on. Here
    // m_valid is already false, and the && below then skips every copy.
    m_valid = m_folder.isValid() && !built.isEmpty();
    for (const QString& name : ProgramFiles)
        m_valid = m_valid && QFile::copy(built + u'/' + name, m_folder.filePath(name));
}

QString CalcProgramFolder::databasePath() const {
    return m_folder.filePath(QStringLiteral("Voltrix Database.mdb"));
}

QProcessEnvironment CalcProgramFolder::defaultEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing VOLTRIX_DB_PASSWORD from the inherited environment keeps a value set in the shell
    // that runs the tests out of every run.
    environment.remove(QStringLiteral("VOLTRIX_DB_PASSWORD"));
    return environment;
}

namespace {

CalcRunResult finished(QProcess& process) {
    CalcRunResult result;
    // A run that takes longer than 60 seconds or crashes returns the default result: exitCode -1
    // with empty out and err. Any test that compares the exit code then fails.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

CalcRunResult CalcProgramFolder::run(const QStringList& arguments,
                                     const QProcessEnvironment& environment) const {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(m_folder.filePath(QStringLiteral("voltrix-calc")), arguments);
    return finished(process);
}

CalcRunResult CalcProgramFolder::runInto(const QString& outputFile, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(defaultEnvironment());
    process.setStandardOutputFile(outputFile);
    process.start(m_folder.filePath(QStringLiteral("voltrix-calc")), arguments);
    return finished(process);
}

QString CalcProgramFolder::writeProject(const QString& name, const ProjectRecord& record) const {
    const QString path = m_folder.filePath(name);
    ProjectFileWriter().save(path, record);
    return path;
}

QString CalcProgramFolder::fixture(const QString& name) {
    return qEnvironmentVariable("VOLTRIX_SOURCE_DIR") + QStringLiteral("/tests/cli/fixtures/") + name;
}

QList<QStringList> csvRows(const QByteArray& text) {
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList fields{QString()};
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // A doubled quote inside a quoted field adds one quote and skips its partner. For the
            // line a,"b,""c""" this gives the fields a and b,"c".
            if (c == u'"' && quoted && i + 1 < line.size() && line[i + 1] == u'"')
                fields.last() += line[++i];
            else if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                fields << QString();
            else
                fields.last() += c;
        }
        rows << fields;
    }
    return rows;
}

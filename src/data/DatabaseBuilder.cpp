/*
 * Builds a password-keyed database from SQL texts in a side file named after the target plus
 * ".building", then renames that file over the target. buildDatabase removes any leftover side
 * file and its journal, then calls buildFile, which opens and keys a new connection and runs each
 * source's statements one by one inside a single BEGIN/COMMIT. Any throw during the build removes
 * the side files before passing on, so only a committed file is ever renamed into place.
 */
#include "data/DatabaseBuilder.h"

#include "core/FileReplacement.h"
#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/Sqlite.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = SqliteStatement;

// A write that failed in the system (a full disk, a file size limit): the fault lies with the
// file, not with the SQL being run.
bool isStorageFault(sqlite3* connection) {
    // The low byte of an extended result code is its primary code, so every I/O subcode, such as a
    // failed write or sync, counts as SQLITE_IOERR here.
    const int primary = sqlite3_extended_errcode(connection) & 0xFF;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
}

// SQLite's words, and for a storage fault the system's reason, which SQLite's words leave out.
QString lastError(sqlite3* connection) {
    QString message = QString::fromUtf8(sqlite3_errmsg(connection));
    // A zero errno adds nothing, so the message never ends in empty parentheses.
    if (isStorageFault(connection) && sqlite3_system_errno(connection) != 0)
        message += QStringLiteral(" (%1)").arg(qt_error_string(sqlite3_system_errno(connection)));
    return message;
}

DatabaseError notBuilt(const QString& target, sqlite3* connection) {
    return DatabaseError(
        QStringLiteral("The database \"%1\" cannot be built: %2.").arg(target, lastError(connection)));
}

// Where the next statement really begins: past blanks and comments.
const char* skipBlanksAndComments(const char* sql, const char* end) {
    while (sql < end) {
        if (*sql == ' ' || *sql == '\t' || *sql == '\r' || *sql == '\n') {
            ++sql;
        } else if (end - sql >= 2 && sql[0] == '-' && sql[1] == '-') {
            // A line comment runs up to its newline but not past it; the blank branch steps over
            // that newline on the next pass.
            while (sql < end && *sql != '\n')
                ++sql;
        } else if (end - sql >= 2 && sql[0] == '/' && sql[1] == '*') {
            sql += 2;
            while (end - sql >= 2 && !(sql[0] == '*' && sql[1] == '/'))
                ++sql;
            // An unclosed block comment uses up the rest of the text: the scan stops with fewer
            // than two bytes left and the position jumps to end.
            sql = end - sql >= 2 ? sql + 2 : end;
        } else {
            break;
        }
    }
    return sql;
}

int lineAt(const QByteArray& text, const char* position) {
    return 1 + static_cast<int>(std::count(text.constData(), position, '\n'));
}

void runSource(sqlite3* connection, const SqlSource& source, const QString& target) {
    const QByteArray text = source.text.toUtf8();
    const char* next = text.constData();
    const char* const end = next + text.size();
    // Skipping first means blanks or comments after the last statement end the loop instead of
    // reaching prepare.
    while ((next = skipBlanksAndComments(next, end)) < end) {
        const char* statementStart = next;
        sqlite3_stmt* raw = nullptr;
        // Prepare compiles only the first statement of the remaining text and points next just
        // past it, so each pass uses up one statement.
        int result = sqlite3_prepare_v2(connection, statementStart, static_cast<int>(end - statementStart),
                                        &raw, &next);
        const Statement statement(raw, sqlite3_finalize);
        // A successful prepare that consumed nothing could not move the loop forward, so it stops
        // there instead of spinning.
        if (result == SQLITE_OK && next == statementStart)
            break;
        // A null statement, from text that held only a semicolon, is skipped with result still
        // SQLITE_OK.
        if (result == SQLITE_OK && statement) {
            while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
            }
            if (result == SQLITE_DONE)
                result = SQLITE_OK;
        }
        // A storage fault is reported against the target file; any other failure names the source
        // and the line on which the statement starts.
        if (result != SQLITE_OK && isStorageFault(connection))
            throw notBuilt(target, connection);
        if (result != SQLITE_OK)
            throw DatabaseError(QStringLiteral("%1, line %2: %3")
                                    .arg(source.name)
                                    .arg(lineAt(text, statementStart))
                                    .arg(lastError(connection)));
    }
}

void execute(sqlite3* connection, const char* sql, const QString& target) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw notBuilt(target, connection);
}

// Builds the file at `filePath`; messages name `target`, the file it is built for.
void buildFile(const QString& filePath, const QString& target, const QString& password,
               const std::vector<SqlSource>& sources) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(filePath.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The guard closes the connection on every way out, the throws included, before buildDatabase
    // removes the side file.
    const Connection connection(raw, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The database \"%1\" cannot be created: %2.")
                .arg(target, raw ? lastError(raw) : QString::fromUtf8(sqlite3_errstr(opened))));
    // Keyed before any statement runs, with the same derivation that readers use, so the finished
    // file opens later with this password.
    if (!keyDatabaseConnection(raw, password.toUtf8()))
        throw DatabaseError(QStringLiteral("The database \"%1\" cannot be given its password.").arg(target));

    // The commit syncs the data to storage before the file is renamed into place.
    execute(raw, "PRAGMA synchronous = FULL", target);
    // A statement that fails throws before COMMIT, and closing the connection then drops the
    // uncommitted work.
    execute(raw, "BEGIN", target);
    for (const SqlSource& source : sources)
        runSource(raw, source, target);
    execute(raw, "COMMIT", target);
}

void removeBuildFiles(const QString& buildPath) {
    QFile::remove(buildPath);
    // SQLite keeps its rollback journal beside the file under this name, and a build that stopped
    // part way can leave one behind.
    QFile::remove(buildPath + QStringLiteral("-journal"));
}

} // namespace

void buildDatabase(const QString& filePath, const QString& password, const std::vector<SqlSource>& sources) {
    const QString target = QFileInfo(filePath).absoluteFilePath();
    const QString buildPath = target + QStringLiteral(".building");
    // Without this, a side file left by an earlier build would be opened and the new statements
    // would run over its old tables.
    removeBuildFiles(buildPath);
    try {
        buildFile(buildPath, target, password, sources);
    } catch (...) {
        removeBuildFiles(buildPath);
        throw;
    }
    // rename() replaces the target in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(buildPath).constData(), QFile::encodeName(target).constData()) != 0) {
        // errno is read before removeBuildFiles, whose own calls could change it.
        const QString reason = qt_error_string(errno);
        removeBuildFiles(buildPath);
        throw DatabaseError(
            QStringLiteral("The database \"%1\" cannot be replaced: %2.").arg(target, reason));
    }
    syncFolderOf(target);
}

#include "data/DatabaseBuilder.h"

#include "data/DatabaseError.h"
#include "data/Sqlite.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

QString lastError(sqlite3* connection) {
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

// Where the next statement really begins: past blanks and comments.
const char* skipBlanksAndComments(const char* sql, const char* end) {
    while (sql < end) {
        if (*sql == ' ' || *sql == '\t' || *sql == '\r' || *sql == '\n') {
            ++sql;
        } else if (end - sql >= 2 && sql[0] == '-' && sql[1] == '-') {
            while (sql < end && *sql != '\n')
                ++sql;
        } else if (end - sql >= 2 && sql[0] == '/' && sql[1] == '*') {
            sql += 2;
            while (end - sql >= 2 && !(sql[0] == '*' && sql[1] == '/'))
                ++sql;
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

void runSource(sqlite3* connection, const SqlSource& source) {
    const QByteArray text = source.text.toUtf8();
    const char* next = text.constData();
    const char* const end = next + text.size();
    while ((next = skipBlanksAndComments(next, end)) < end) {
        const char* statementStart = next;
        sqlite3_stmt* raw = nullptr;
        int result = sqlite3_prepare_v2(connection, statementStart, static_cast<int>(end - statementStart),
                                        &raw, &next);
        const Statement statement(raw, sqlite3_finalize);
        if (result == SQLITE_OK && next == statementStart)
            break;
        if (result == SQLITE_OK && statement) {
            while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
            }
            if (result == SQLITE_DONE)
                result = SQLITE_OK;
        }
        if (result != SQLITE_OK)
            throw DatabaseError(QStringLiteral("%1, line %2: %3")
                                    .arg(source.name)
                                    .arg(lineAt(text, statementStart))
                                    .arg(lastError(connection)));
    }
}

void execute(sqlite3* connection, const char* sql, const QString& filePath) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The database \"%1\" cannot be built: %2.").arg(filePath, lastError(connection)));
}

void buildFile(const QString& filePath, const QString& password, const std::vector<SqlSource>& sources) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(filePath.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Connection connection(raw, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The database \"%1\" cannot be created: %2.")
                .arg(filePath, raw ? lastError(raw) : QString::fromUtf8(sqlite3_errstr(opened))));
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(raw, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The database \"%1\" cannot be given its password.").arg(filePath));

    execute(raw, "BEGIN", filePath);
    for (const SqlSource& source : sources)
        runSource(raw, source);
    execute(raw, "COMMIT", filePath);
}

void removeBuildFiles(const QString& buildPath) {
    QFile::remove(buildPath);
    QFile::remove(buildPath + QStringLiteral("-journal"));
}

} // namespace

void buildDatabase(const QString& filePath, const QString& password, const std::vector<SqlSource>& sources) {
    const QString target = QFileInfo(filePath).absoluteFilePath();
    const QString buildPath = target + QStringLiteral(".building");
    removeBuildFiles(buildPath);
    try {
        buildFile(buildPath, password, sources);
    } catch (...) {
        removeBuildFiles(buildPath);
        throw;
    }
    // rename() replaces the target in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(buildPath).constData(), QFile::encodeName(target).constData()) != 0) {
        removeBuildFiles(buildPath);
        throw DatabaseError(QStringLiteral("The database \"%1\" cannot be replaced.").arg(target));
    }
}

#pragma once

#include <QString>

#include <vector>

// One SQL text and the name that a build error reports it by (usually its file name).
struct SqlSource {
    QString name;
    QString text;
};

// Creates the password-protected database at `filePath` by running the SQL texts in order,
// all in one transaction. The new file is built beside the target and renamed over it, so an
// existing database is replaced whole or, when the build fails, left as it was. Throws
// DatabaseError naming the source and line of a failing statement.
void buildDatabase(const QString& filePath, const QString& password, const std::vector<SqlSource>& sources);

#pragma once

#include <QString>

// Writes voltrix.conf from its template, readable and writable by its owner only (it holds
// the database password), replacing any earlier one in one step: a failed write (a full
// disk) leaves the earlier one as it was and throws DatabaseError with the system's reason.
void writeConfigFile(const QString& templatePath, const QString& configPath);

#pragma once

#include <QString>

// Writes voltrix.conf from its template, readable and writable by its owner only (it holds
// the database password), replacing any earlier one in one step.
void writeConfigFile(const QString& templatePath, const QString& configPath);

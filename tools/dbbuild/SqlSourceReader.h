#pragma once

#include "data/DatabaseBuilder.h"

#include <QString>

// Reads one SQL source file as UTF-8; a file that is not valid UTF-8 is refused rather than
// letting replacement characters into the delivered texts.
SqlSource readSqlSource(const QString& filePath);

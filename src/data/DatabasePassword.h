#pragma once

#include <QString>

// The database password is a setting: the environment variable VOLTRIX_DB_PASSWORD when it
// is set, otherwise the value in "voltrix.conf" beside the program:
//
//     [database]
//     password=...
//
// Throws DatabaseError (naming the file, never the value) when neither gives one, and when
// the file is there but cannot be read (a folder, a device) or parsed (not text, not in the
// form above), saying which.
QString databasePassword(const QString& programFolder);

inline const QString ConfigFileName = QStringLiteral("voltrix.conf");

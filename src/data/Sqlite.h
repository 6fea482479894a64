#pragma once

// The one place that includes SQLCipher's sqlite3.h (from its pkg-config include path, not
// the system's plain sqlite3.h), with the codec declarations such as sqlite3_key.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <memory>

// A prepared statement, finalized when it goes.
using SqliteStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Long enough to wait out another copy of the program saving its settings, short enough
// that a copy holding the file does not freeze the shutdown.
inline constexpr int SqliteBusyTimeoutMilliseconds = 1000;

#pragma once

// The one place that includes SQLCipher's sqlite3.h (from its pkg-config include path, not
// the system's plain sqlite3.h), with the codec declarations such as sqlite3_key.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#pragma once

#include <QByteArray>

struct sqlite3;

// Keys a SQLCipher connection to the application database with its password. Every connection
// to that database, the builder's included, is keyed here, so that all derive the same key.
//
// The password lives in a settings file beside the program, readable by every user of an
// installed copy; it keeps the data from casual edits, not from anyone who can read that
// file. A slow key derivation therefore guards nothing and only delays each start, so the
// key is derived with few rounds. The rounds are part of the file format: a database built
// with other rounds reads as one with a wrong password.
inline constexpr int DatabaseKeyDerivationRounds = 64;

// False when SQLCipher refuses the key or its derivation settings.
bool keyDatabaseConnection(sqlite3* connection, const QByteArray& password);

#pragma once

#include "data/TableCursor.h"

#include <QString>

class AppDatabase;

// Where the three user settings live. In a build folder, in the User_Settings table of the
// application database beside the program. Installed, that database is shared and only read,
// so each user has a small SQLite file of their own with a User_Settings table of the same
// form, "<XDG data home>/voltrix/user-settings.db", filled with the delivered rows the first
// time. Keeping only the choices there, and reading every curve, text and address from the
// installed database, lets an update of the package reach every user at their next start
// while their choices stay as they left them. The file holds no secret and is not encrypted.
namespace UserSettingsFile {

// $XDG_DATA_HOME/voltrix/user-settings.db, else ~/.local/share/voltrix/user-settings.db.
QString path();

// The table the program restores the choices from and saves them to: the database's own when
// it can be written; for the read-only installed one, the user's file, made when missing.
// Throws DatabaseError.
TableCursor openForProgram(AppDatabase& database);

// For a reader that never writes (voltrix-calc): the user's table when the database is the
// installed one and the user has a file, the database's own otherwise. Creates nothing.
TableCursor openForReading(AppDatabase& database);

} // namespace UserSettingsFile

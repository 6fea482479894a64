#pragma once

#include "data/Translation.h"

#include <QString>

class AppDatabase;

namespace CalcLanguage {

// The texts voltrix-calc captions its messages and tables with. `requested` empty: the stored
// language, by the program's own rule (the first language offered when the stored one has no
// texts). Throws CalcError for a requested language that has no texts, DatabaseError for a
// fault of the database.
Translation read(AppDatabase& database, const QString& requested);

} // namespace CalcLanguage

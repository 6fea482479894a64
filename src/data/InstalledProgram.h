#pragma once

#include <QString>

// Installed for every user of the machine, the program folder is shared and only read: the
// install rules write
//
//     [program]
//     installed=true
//
// into its voltrix.conf. The application database is then opened read-only, and each user's
// three choices are kept in a file of their own (UserSettingsFile). A build folder has no such
// setting and keeps everything beside the program.
bool isInstalledProgram(const QString& programFolder);

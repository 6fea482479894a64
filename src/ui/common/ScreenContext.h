#pragma once

#include "ui/common/Screens.h"

#include <QString>

#include <functional>

class AppDatabase;
class UserDialogs;

// What the windows share for the whole run: one another, the database, the dialog seam, the
// program folder, and the two values that pass between windows.
struct ScreenContext {
    Screens screens;
    AppDatabase* database = nullptr;
    UserDialogs* dialogs = nullptr;
    QString programFolder;

    // Which screen the contact directory returns to: 0 the start screen, 1 the results screen.
    int ContactReturnScreen = 0;

    // The drive curve's name in the chosen language (the last translation row).
    QString InverterTraceText;

    // Writes the settings back and ends the program; closing a main window runs it.
    std::function<void()> shutdownProgram;

    // The title of message boxes: the application's title.
    QString applicationTitle = QStringLiteral("Voltrix");
};

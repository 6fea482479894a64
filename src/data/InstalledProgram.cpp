/*
 * Reads program/installed from voltrix.conf beside the program; a missing file or key counts as
 * not installed.
 */
#include "data/InstalledProgram.h"

#include "data/DatabasePassword.h"

#include <QSettings>

bool isInstalledProgram(const QString& programFolder) {
    const QSettings config(programFolder + QLatin1Char('/') + ConfigFileName, QSettings::IniFormat);
    return config.value(QStringLiteral("program/installed"), false).toBool();
}

#include "data/DatabasePassword.h"

#include "data/DatabaseError.h"

#include <QFileInfo>
#include <QSettings>

QString databasePassword(const QString& programFolder) {
    const QString fromEnvironment = qEnvironmentVariable("VOLTRIX_DB_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    const QString configPath = programFolder + QLatin1Char('/') + ConfigFileName;
    if (QFileInfo::exists(configPath)) {
        const QSettings config(configPath, QSettings::IniFormat);
        // QSettings splits a value at unquoted commas; the password is the whole text.
        const QString password = config.value(QStringLiteral("database/password")).toStringList().join(u',');
        if (!password.isEmpty())
            return password;
    }
    throw DatabaseError(QStringLiteral("No database password is set: set VOLTRIX_DB_PASSWORD or \"password\" "
                                       "under [database] in \"%1\".")
                            .arg(configPath));
}

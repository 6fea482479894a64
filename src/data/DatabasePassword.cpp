#include "data/DatabasePassword.h"

#include "core/RegularFileReader.h"
#include "data/DatabaseError.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A few lines of settings; anything larger is not the program's file.
constexpr qint64 MaxConfigFileSize = 64 * 1024;

DatabaseError unusable(const QString& configPath, const QString& what, const QString& why) {
    return DatabaseError(
        QStringLiteral("The settings file \"%1\" could not be %2: %3").arg(configPath, what, why));
}

// QSettings reads whatever it is given and only says whether a file could be opened, so the
// file is read and checked first: a regular file, text, and in the settings file's form. The
// file holds the password: nothing of its content goes into a message.
void requireReadableSettings(const QString& configPath) {
    const RegularFileContent content = readRegularFile(configPath, MaxConfigFileSize);
    if (!content.bytes)
        throw unusable(configPath, QStringLiteral("read"), content.failure);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*content.bytes);
    const bool control = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t';
    });
    if (utf8.hasError() || control)
        throw unusable(configPath, QStringLiteral("parsed"), QStringLiteral("it is not a text file."));
    const QSettings config(configPath, QSettings::IniFormat);
    if (config.status() != QSettings::NoError)
        throw unusable(
            configPath, QStringLiteral("parsed"),
            QStringLiteral("it is not in the form of a settings file ([database], then password=...)."));
}

} // namespace

QString databasePassword(const QString& programFolder) {
    const QString fromEnvironment = qEnvironmentVariable("VOLTRIX_DB_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    const QString configPath = programFolder + QLatin1Char('/') + ConfigFileName;
    if (QFileInfo::exists(configPath)) {
        requireReadableSettings(configPath);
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

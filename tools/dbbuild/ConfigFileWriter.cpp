#include "ConfigFileWriter.h"

#include "core/FileReplacement.h"
#include "core/RegularFileReader.h"
#include "data/DatabaseError.h"

namespace {
constexpr qint64 MaxTemplateSize = 64 * 1024; // a few lines of settings
}

void writeConfigFile(const QString& templatePath, const QString& configPath) {
    const RegularFileContent contents = readRegularFile(templatePath, MaxTemplateSize);
    if (!contents.bytes)
        throw DatabaseError(QStringLiteral("The settings template \"%1\" cannot be read: %2")
                                .arg(templatePath, contents.failure));

    // Created with its final permissions, so the password is never readable by others.
    if (const std::optional<QString> failure =
            replaceFile(configPath, *contents.bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw DatabaseError(
            QStringLiteral("The settings file \"%1\" cannot be written: %2").arg(configPath, *failure));
}

#include "ConfigFileWriter.h"

#include "data/DatabaseError.h"

#include <QFile>

#include <cstdio>

void writeConfigFile(const QString& templatePath, const QString& configPath) {
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("The settings template \"%1\" cannot be read.").arg(templatePath));
    const QByteArray contents = source.readAll();

    // Created with its final permissions, so the password is never readable by others.
    const QString buildPath = configPath + QStringLiteral(".building");
    QFile::remove(buildPath);
    QFile target(buildPath);
    const bool written = target.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         target.write(contents) == contents.size() && target.flush();
    target.close();
    if (!written || std::rename(QFile::encodeName(buildPath).constData(),
                                QFile::encodeName(configPath).constData()) != 0) {
        QFile::remove(buildPath);
        throw DatabaseError(QStringLiteral("The settings file \"%1\" cannot be written.").arg(configPath));
    }
}

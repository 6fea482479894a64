/*
 * Opens the file, decodes all its bytes with one UTF-8 decoder, and throws DatabaseError if the
 * file cannot be opened or holds invalid UTF-8; otherwise returns the path together with the text.
 */
#include "SqlSourceReader.h"

#include "data/DatabaseError.h"

#include <QFile>
#include <QStringDecoder>

SqlSource readSqlSource(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("The SQL source \"%1\" cannot be read.").arg(filePath));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        throw DatabaseError(QStringLiteral("The SQL source \"%1\" is not valid UTF-8.").arg(filePath));
    return {filePath, text};
}

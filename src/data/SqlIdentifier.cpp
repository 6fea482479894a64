/*
 * Quotes the UTF-8 name and doubles each quote inside it, so a"b becomes "a""b".
 */
#include "data/SqlIdentifier.h"

QByteArray quotedSqlIdentifier(const QString& name) {
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

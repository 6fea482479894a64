#pragma once

#include <QByteArray>
#include <QString>

// Table and column names go into SQL only as quoted identifiers, so that a name can never
// end the identifier and become SQL of its own.
QByteArray quotedSqlIdentifier(const QString& name);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The 8-bit code page in which the version texts are handed out, as the Windows "A" calls
// do in the system ANSI code page.
namespace Windows1252 {

// Characters the code page lacks become "?", as the Windows conversion writes them.
QByteArray encode(QStringView text);

QString decode(QByteArrayView bytes);

} // namespace Windows1252

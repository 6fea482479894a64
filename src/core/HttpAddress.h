#pragma once

#include <QString>
#include <QUrl>

// A web address as the database and the screens store it, without its scheme, made into the
// address the desktop is asked to open: "http://" and the text. Only ever an http address with
// a host; for an empty text, or one that would not make such an address, the result is an
// empty QUrl and nothing is to be opened, so no text can lead to another scheme or a command.
QUrl httpUrlFor(const QString& address);

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a whole-file read gave: the bytes, or why there are none, in words that can follow
// "Cannot read FILE: ".
struct RegularFileContent {
    std::optional<QByteArray> bytes;
    QString failure;
};

// Reads a file whole when it is a regular file of at most `sizeLimit` bytes. It is opened
// without waiting, so that a pipe without a writer or a device never blocks, and its size
// is looked at before anything is read, so that an endless or huge file is refused before
// memory is spent on it. A file that grows past the limit while it is read is refused too.
RegularFileContent readRegularFile(const QString& filePath, qint64 sizeLimit);

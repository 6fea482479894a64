#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writes a file whole or not at all. The content goes into a new file beside the old one,
// every step is checked (each write, the flush of the data to storage, the rename over the
// old file), and only then does the new file take the old one's place; a failed step (a full
// disk, a removed medium) leaves the old file byte for byte and no file of its own behind.
// Returns the system's reason for a failed step, nothing when the file was written.
// `permissions`, when given, are the new file's before anything is written into it.
std::optional<QString> replaceFile(const QString& filePath, QByteArrayView content,
                                   std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Syncs the folder that holds the file, so that a rename into it survives a power cut as
// the data do. Best effort: a folder that cannot be synced changes nothing already written.
void syncFolderOf(const QString& filePath);

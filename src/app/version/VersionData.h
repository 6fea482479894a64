#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The version data that an executable carries: a VS_VERSIONINFO block kept in an ELF section
// of its own, written there at build time.
namespace VersionData {

inline constexpr char SectionName[] = ".voltrix_version";

// The size in bytes of the file's version data; 0 when the file has none or cannot be read.
quint64 size(const QString& path);

// The first `size` bytes of the file's version data, or nothing when they cannot be read.
std::optional<QByteArray> read(const QString& path, quint64 size);

} // namespace VersionData

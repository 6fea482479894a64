/*
 * Reports the size of the version section of an executable or reads its bytes; each call opens the
 * file anew and locates the section again.
 */
#include "app/version/VersionData.h"

#include "app/version/ElfSectionFinder.h"

#include <QFile>

namespace VersionData {
namespace {

std::optional<ElfSectionExtent> findSection(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ElfSectionFinder(file).find(SectionName);
}

} // namespace

quint64 size(const QString& path) {
    QFile file(path);
    const auto section = findSection(file);
    return section ? section->size : 0;
}

std::optional<QByteArray> read(const QString& path, quint64 size) {
    QFile file(path);
    const auto section = findSection(file);
    if (!section || size == 0 || !file.seek(qint64(section->offset))) {
        return std::nullopt;
    }
    // A size larger than the section is cut to the section's, so no bytes past it are read.
    const qint64 length = qint64(qMin(size, section->size));
    QByteArray bytes = file.read(length);
    if (bytes.size() != length) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace VersionData

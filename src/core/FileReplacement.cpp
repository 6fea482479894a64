#include "core/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int syncData(int fd) {
    int result = 0;
    while ((result = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    return result;
}

} // namespace

void syncFolderOf(const QString& filePath) {
    // A link is replaced in its target's folder.
    const QString folder = QFileInfo(QFileInfo(filePath).canonicalFilePath()).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    syncData(fd);
    ::close(fd);
}

std::optional<QString> replaceFile(const QString& filePath, QByteArrayView content,
                                   std::optional<QFileDevice::Permissions> permissions) {
    if (filePath.isEmpty())
        return QStringLiteral("no file name was given.");

    // Unbuffered, so that each write reaches the system at once and its failure is seen here:
    // a buffered QSaveFile loses the failure of its final flush and renames a short or empty
    // file over the old one.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const auto abandon = [&file](const QString& reason) {
        file.cancelWriting();
        return reason;
    };
    if (permissions && !file.setPermissions(*permissions))
        return abandon(file.errorString());

    // A short write means the system took only part of it; the next one says why it stopped.
    qsizetype written = 0;
    while (written < content.size()) {
        const qint64 count = file.write(content.data() + written, content.size() - written);
        if (count <= 0)
            return abandon(file.errorString());
        written += count;
    }
    if (syncData(file.handle()) != 0)
        return abandon(qt_error_string(errno));
    if (!file.commit())
        return file.errorString();
    syncFolderOf(filePath);
    return std::nullopt;
}

/*
 * Reads a whole file into memory, but only after checking, both by path and by open descriptor,
 * that it is a regular file within the size limit. It then reads in chunks until end of file. Each
 * failure becomes a RegularFileContent with no bytes and a reason phrase. FileDescriptor closes
 * the descriptor on every return path.
 */
#include "core/RegularFileReader.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns one descriptor and closes it on destruction; copying is deleted so it cannot be closed
// twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

RegularFileContent failed(const QString& reason) {
    return {std::nullopt, reason};
}

// Must be called right after the failing system call, before anything else can change errno.
QString systemReason() {
    return qt_error_string(errno);
}

QString tooLarge(qint64 size, qint64 sizeLimit) {
    const QLocale c = QLocale::c();
    return QStringLiteral("it is too large (%1; the limit is %2).")
        .arg(c.formattedDataSize(size, 1), c.formattedDataSize(sizeLimit, 0));
}

QString notRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file.");
    return QStringLiteral("it is not a regular file (a device, a pipe or a socket).");
}

} // namespace

RegularFileContent readRegularFile(const QString& filePath, qint64 sizeLimit) {
    if (filePath.isEmpty())
        return failed(QStringLiteral("no file name was given."));
    const QByteArray name = QFile::encodeName(filePath);
    // Looked at before it is opened, since opening a device can itself do something; and
    // again once open, in case it was exchanged in between.
    struct stat named {};
    // A failed stat is not reported here; open then gives the system's reason.
    if (::stat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode))
        return failed(notRegular(named.st_mode));
    // O_NONBLOCK keeps open from waiting on a pipe without a writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return failed(systemReason() + u'.');
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failed(systemReason() + u'.');
    if (!S_ISREG(status.st_mode))
        return failed(notRegular(status.st_mode));
    if (status.st_size > sizeLimit)
        return failed(tooLarge(status.st_size, sizeLimit));

    try {
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(status.st_size));
        char chunk[16384];
        for (;;) {
            const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
            // A read interrupted by a signal is retried rather than reported.
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return failed(systemReason() + u'.');
            if (count == 0)
                return {std::move(bytes), {}};
            // It grew since it was measured.
            if (bytes.size() + count > sizeLimit)
                return failed(tooLarge(bytes.size() + count, sizeLimit));
            bytes.append(chunk, count);
        }
    } catch (const std::bad_alloc&) {
        return failed(QStringLiteral("there is not enough memory to read it."));
    }
}

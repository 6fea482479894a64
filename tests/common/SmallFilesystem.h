#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// A file system of a few pages (tmpfs), mounted for one test and filled to the last byte on
// request, so that a write runs out of space on a real file system, as on a full disk.
// Mounting needs root, as the tests have in CI; where it is not allowed, mounted() is false
// and the test skips (the same faults are also tested through FileSizeLimit).
class SmallFilesystem {
  public:
    static inline const QString FillerName = QStringLiteral("filler");

    explicit SmallFilesystem(int kibibytes = 64) {
        if (!m_folder.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) == 0;
    }
    ~SmallFilesystem() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Takes every free byte into a file named FillerName; true when the file system is full.
    bool fill() const {
        QFile filler(filePath(FillerName));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        while (filler.write("f", 1) > 0) {
        }
        return filler.error() != QFileDevice::NoError;
    }

  private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

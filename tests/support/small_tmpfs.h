#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

namespace vorlath::test {

// A small file system of the test's own, mounted at a new folder, so that a
// disk can be filled or made read-only. Mounting needs root; Mount says
// whether it worked, and a test that cannot have one skips.
class SmallTmpfs {
  public:
    SmallTmpfs() = default;
    ~SmallTmpfs() {
        if (!Point_.isEmpty())
            ::umount2(QFile::encodeName(Point_).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    // Mounts a tmpfs of size bytes at parent/name.
    bool Mount(const QString& parent, const QString& name, int size) {
        const QString point = QDir(parent).filePath(name);
        if (::geteuid() != 0 || !QDir(parent).mkdir(name))
            return false;
        const QByteArray options = "size=" + QByteArray::number(size);
        if (::mount("tmpfs", QFile::encodeName(point).constData(), "tmpfs", 0,
                    options.constData()) != 0)
            return false;
        Point_ = point;
        return true;
    }

    QString Path() const { return Point_; }
    QString FilePath(const QString& name) const { return QDir(Point_).filePath(name); }

    bool RemountReadOnly() {
        return ::mount("tmpfs", QFile::encodeName(Point_).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Takes every block that is left, with a file of its own.
    bool Fill() {
        QFile filler(FilePath(".filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }
    // Gives the room back.
    bool Empty() { return QFile::remove(FilePath(".filler")); }

  private:
    QString Point_;
};

} // namespace vorlath::test

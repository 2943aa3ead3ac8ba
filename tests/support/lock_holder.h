#pragma once

// Holds an archive's append lock from the test, as another copy would.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace radar::test {

// Holds the append lock of an archive the way another copy of the program
// does: flock() on its own open of the lock file.
class LockHolder {
  public:
    explicit LockHolder(const QString& archivePath) {
        fd_ = ::open(QFile::encodeName(archivePath + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~LockHolder() { Release(); }
    bool Held() const { return held_; }
    void Release() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace radar::test

// The running-copy lock: flock on a file in the user's runtime directory.
#include "app/windows/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace esp {

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) {
        // Closing the descriptor releases the lock; the file stays for the next start.
        ::close(fd_);
    }
}

// A second call while the lock is held returns true at once without opening the file again.
// O_CLOEXEC keeps the descriptor out of child processes. The flock does not wait: EWOULDBLOCK
// means another copy holds the lock, and error_ then stays empty, which is how the caller tells a
// running copy apart from any other failure, such as an unopenable file.
bool InstanceLock::tryLock()
{
    if (fd_ >= 0) {
        return true;
    }
    error_.clear();
    const QByteArray name = QFile::encodeName(path_);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
        }
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

// The name comes from the first 16 hex digits of the SHA-1 of the cleaned program directory, so
// two spellings of one directory share a lock. It lives in the runtime directory, or in the temp
// directory when there is none.
QString instanceLockPath(const QString& programDir)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(programDir)), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QDir(dir).filePath(QStringLiteral("espalvino-%1.lock").arg(QString::fromLatin1(hash)));
}

}  // namespace esp

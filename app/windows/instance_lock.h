// Detects a running copy of the program: a lock on a file that the system releases when the
// process ends, however it ends, so a copy that crashed never blocks the next start.
#pragma once

#include <QString>

namespace esp {

class InstanceLock {
public:
    explicit InstanceLock(QString path) : path_(std::move(path)) {}
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock; false when another copy holds it (or the
    // lock file cannot be made, which is reported as a running copy only when it is one).
    bool tryLock();
    bool isLocked() const { return fd_ >= 0; }
    // Why the lock could not be taken when no other copy holds it; empty otherwise.
    const QString& error() const { return error_; }

    const QString& path() const { return path_; }

private:
    QString path_;
    QString error_;
    int fd_ = -1;
};

// The lock file of the copy that runs from `programDir`: copies in different directories use
// different data files, so only a copy in the same directory is refused.
QString instanceLockPath(const QString& programDir);

}  // namespace esp

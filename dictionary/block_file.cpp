// Fixed-size record file on POSIX descriptors: pread/pwrite keep no shared file position.
#include "dictionary/block_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace esp {

// The source is left at -1, so its destructor does not close the descriptor this object now owns.
BlockFile::BlockFile(BlockFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

BlockFile& BlockFile::operator=(BlockFile&& other) noexcept
{
    // Without this check a self-move would close the descriptor and then take back -1, leaving the
    // object closed.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool BlockFile::open(const std::filesystem::path& path, Mode mode)
{
    // Any earlier file is closed first, so a failed open leaves the object closed.
    close();
    int flags = O_RDONLY;
    if (mode == Mode::ReadWrite) {
        flags = O_RDWR;
    } else if (mode == Mode::Create) {
        flags = O_RDWR | O_CREAT | O_TRUNC;
    }
    // O_CLOEXEC keeps the descriptor out of child processes. The mode 0644 is used only when
    // O_CREAT makes the file.
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Opening a directory read-only can succeed, so it is refused here rather than failing later
    // on its first record read.
    if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
        lastError_ = std::strerror(EISDIR);
        close();
        return false;
    }
    return true;
}

void BlockFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

long long BlockFile::recordCount() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return 0;
    }
    // Integer division drops a short tail: a file of 600 bytes holds 2 records.
    return static_cast<long long>(info.st_size) / kRecordSize;
}

bool BlockFile::readRecord(long long number, Record& record) const
{
    // Record 1 lies at offset 0 and record 3 at offset 512, so any number below 1 is refused.
    if (fd_ < 0 || number < 1) {
        lastError_ = std::strerror(EBADF);
        return false;
    }
    Record buffer;
    const off_t offset = static_cast<off_t>(number - 1) * kRecordSize;
    std::size_t done = 0;
    // pread may return fewer bytes than asked. A call interrupted by a signal is retried, and 0
    // means the end of the file came first.
    while (done < buffer.size()) {
        const ssize_t n =
            ::pread(fd_, buffer.data() + done, buffer.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            lastError_ = n < 0 ? std::strerror(errno) : "short record";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The caller's record is assigned only after the whole record has been read, so a failed read
    // leaves it untouched.
    record = buffer;
    return true;
}

bool BlockFile::writeRecord(long long number, const Record& record)
{
    if (fd_ < 0 || number < 1) {
        lastError_ = std::strerror(EBADF);
        return false;
    }
    const off_t offset = static_cast<off_t>(number - 1) * kRecordSize;
    std::size_t done = 0;
    // A record past the current end makes the file longer. Short writes and interruptions are
    // handled as for reads.
    while (done < record.size()) {
        const ssize_t n =
            ::pwrite(fd_, record.data() + done, record.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            lastError_ = n < 0 ? std::strerror(errno) : "short write";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<FileStamp> BlockFile::stamp() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return std::nullopt;
    }
    // The stamp includes change and modification times to the nanosecond, so two writes within one
    // second still give different stamps.
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    stamp.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
    stamp.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
    return stamp;
}

bool BlockFile::flush()
{
    if (fd_ < 0) {
        return false;
    }
    // fsync waits until the written records reach the device.
    if (::fsync(fd_) != 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace esp

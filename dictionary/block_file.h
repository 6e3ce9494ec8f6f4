// A file of fixed 256-byte records with random access, numbered from 1 as the dictionary
// format counts them. Reads and writes go straight to the file; nothing is cached.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace esp {

inline constexpr int kRecordSize = 256;
using Record = std::array<unsigned char, kRecordSize>;

// What the system says of an open file's identity and last change. Two stamps differ once the
// file has been written in between, by this process or another.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

class BlockFile {
public:
    enum class Mode { Read, ReadWrite, Create };  // Create empties or makes the file

    BlockFile() = default;
    ~BlockFile() { close(); }
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;
    BlockFile(BlockFile&& other) noexcept;
    BlockFile& operator=(BlockFile&& other) noexcept;

    bool open(const std::filesystem::path& path, Mode mode);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // Whole records in the file (a short tail does not count).
    long long recordCount() const;

    // False when the record lies beyond the file or the read fails; `record` is then unchanged.
    bool readRecord(long long number, Record& record) const;
    bool writeRecord(long long number, const Record& record);

    // The open file's stamp; nothing when the file is not open or the system cannot tell.
    std::optional<FileStamp> stamp() const;

    // Pushes written records to the disk; false on failure.
    bool flush();

    // The system's description of the last failure.
    const std::string& lastError() const { return lastError_; }

private:
    int fd_ = -1;
    mutable std::string lastError_;
};

}  // namespace esp

// The dictionary writer (DICWRT): builds a new indexed dictionary file from entries handed in
// key order, filling blocks, giving every letter range its first block and closing the file
// with the end block and the header.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/block_file.h"
#include "dictionary/dictionary_format.h"
#include "table/reporter.h"

namespace esp {

// Block numbers are 16-bit signed in links and header cells.
inline constexpr int kMaxBlockNumber = 32767;

// The end block's text: code 3, code 255, TAB, "z". It has no CR, so no reader delivers it.
inline constexpr std::string_view kEndBlockText{"\x03\xFF\x09z", 4};

// The path the writer really creates: ".DIC" is appended when the file name has no ".".
std::filesystem::path writerTargetPath(const std::filesystem::path& path);

class DictionaryWriter {
public:
    explicit DictionaryWriter(Reporter& reporter) : reporter_(reporter) {}

    // Creates or empties the file and prepares the state; 0, or -1 when it cannot be created.
    int openWriter(const std::filesystem::path& path, int codedFlag);

    // One entry (key, TAB, fields separated by TABs), in key order: 0; -3 without a TAB;
    // -4 when the key sorts below the previous one.
    int addEntry(std::u16string_view entry);

    // Writes the rest, the empty blocks of the remaining letter ranges, the end block and the
    // header, pushes it all to the disk and closes the file. 0, or -1 when any write of this
    // file failed (each failure was reported when it happened).
    int finishWriter();

    // Writes one block record: the text (code page 932 bytes) padded with 0x00 to 254 bytes,
    // or cut to 254, and the link. 0, or -1 (reported) when the write fails.
    int writeBlock(std::string_view text, int link, int block);

    // Drops the file without finishing it (a cancelled or failed conversion).
    void abandon();

    bool isOpen() const { return file_.isOpen(); }
    // True once any write to this file failed.
    bool hasFailed() const { return failed_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void writeBufferAsNextBlock();

    Reporter& reporter_;
    BlockFile file_;
    std::filesystem::path path_;
    HeaderCells rangeCells_{};  // header cells being built
    std::string blockBuffer_;   // entries of the block being filled, each ending in CR
    int nextBlock_ = 1;
    int nextLink_ = 2;
    int lastWrittenBlock_ = 0;
    int currentRange_ = -1;
    std::u16string previousKey_ = u" ";
    long long entriesAdded_ = 0;  // a refused entry is named by its number
    int codedFlag_ = 0;
    bool failed_ = false;
};

}  // namespace esp

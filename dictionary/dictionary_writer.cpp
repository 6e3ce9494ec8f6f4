// The dictionary writer: one block buffer in memory, blocks written in chain order, so block n
// links to block n + 1 and the header is written last.
#include "dictionary/dictionary_writer.h"

#include <algorithm>

#include "table/cp932.h"
#include "table/unicode.h"

namespace esp {

namespace {

// A new file keeps each block's entries, CRs included, within this many bytes.
constexpr std::size_t kBlockFill = kWriterBlockFill;

std::u16string shownKey(std::u16string_view key, int codedFlag)
{
    return codedFlag == 1 ? decodeKey(key) : std::u16string(key);
}

}  // namespace

std::filesystem::path writerTargetPath(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    if (name.find('.') != std::string::npos) {
        return path;
    }
    std::filesystem::path target = path;
    target += ".DIC";
    return target;
}

int DictionaryWriter::openWriter(const std::filesystem::path& path, int codedFlag)
{
    file_.close();
    currentRange_ = -1;
    path_ = writerTargetPath(path);
    if (!file_.open(path_, BlockFile::Mode::Create)) {
        reporter_.fail(Message::SystemError, utf8ToUtf16(file_.lastError()));
        reporter_.fail(Message::FileOpenError, path_.u16string());
        return -1;
    }
    rangeCells_.fill(0);
    rangeCells_[1] = 1;
    blockBuffer_.clear();
    nextBlock_ = 1;
    nextLink_ = 2;
    lastWrittenBlock_ = 0;
    previousKey_ = u" ";
    entriesAdded_ = 0;
    codedFlag_ = codedFlag;
    failed_ = false;
    return 0;
}

int DictionaryWriter::writeBlock(std::string_view text, int link, int block)
{
    if (block < 1 || block > kMaxBlockNumber) {
        // A block number the 16-bit links cannot hold would corrupt the chain.
        failed_ = true;
        reporter_.fail(Message::DictionaryTooLarge);
        return -1;
    }
    Record record{};
    const std::size_t n = std::min<std::size_t>(text.size(), kBlockTextSize);
    std::copy_n(text.begin(), n, record.begin());
    setBlockLink(record, static_cast<std::int16_t>(link));
    if (!file_.writeRecord(block + 1, record)) {
        failed_ = true;
        reporter_.fail(Message::SystemError, utf8ToUtf16(file_.lastError()));
        return -1;
    }
    return 0;
}

void DictionaryWriter::writeBufferAsNextBlock()
{
    if (failed_) {
        // The file is lost already; one message is enough.
        blockBuffer_.clear();
        return;
    }
    lastWrittenBlock_ = nextBlock_;
    const int result = writeBlock(blockBuffer_, nextLink_, nextBlock_);
    blockBuffer_.clear();
    if (result == 0 && nextLink_ != 0) {
        ++nextBlock_;
        nextLink_ = nextBlock_ + 1;
    }
}

int DictionaryWriter::addEntry(std::u16string_view entry)
{
    const std::size_t tab = entry.find(u'\t');
    if (tab == std::u16string_view::npos) {
        reporter_.fail(Message::NoSeparator, {entriesAdded_ + 1, entry});
        return -3;
    }
    const std::u16string_view key = entry.substr(0, tab + 1);
    if (key < std::u16string_view(previousKey_)) {
        reporter_.fail(Message::OrderError,
                       shownKey(previousKey_, codedFlag_) + u" > " + shownKey(key, codedFlag_));
        return -4;
    }
    const std::string bytes = toCp932(entry);
    if (bytes.size() + 1 > static_cast<std::size_t>(kBlockTextSize)) {
        // No block could hold it: the reader would never see its CR.
        reporter_.fail(Message::EntryTooLongForBlock, {entriesAdded_ + 1, entry});
        return -5;
    }
    previousKey_ = std::u16string(key);
    ++entriesAdded_;

    const int range = letterRangeOf(key);
    if (range != currentRange_) {
        if (!blockBuffer_.empty()) {
            writeBufferAsNextBlock();
        }
        // Every letter range without words still gets a block of its own, an empty one.
        for (int i = std::max(currentRange_ + 1, 1); i < range; ++i) {
            rangeCells_[i] = static_cast<std::int16_t>(nextBlock_);
            writeBufferAsNextBlock();
        }
        rangeCells_[range] = static_cast<std::int16_t>(nextBlock_);
        currentRange_ = range;
    }

    if (blockBuffer_.size() + bytes.size() + 1 <= kBlockFill) {
        blockBuffer_ += bytes;
        blockBuffer_ += '\r';
    } else {
        writeBufferAsNextBlock();
        if (!failed_) {
            blockBuffer_ = bytes;
            blockBuffer_ += '\r';
        }
    }
    return 0;
}

int DictionaryWriter::finishWriter()
{
    if (!file_.isOpen()) {
        return -1;
    }
    if (!blockBuffer_.empty()) {
        writeBufferAsNextBlock();
    }
    for (int i = std::max(currentRange_ + 1, 1); i <= kRangeCount; ++i) {
        rangeCells_[i] = static_cast<std::int16_t>(nextBlock_);
        writeBufferAsNextBlock();
    }
    // Range 52 ends where the end block stands.
    rangeCells_[53] = static_cast<std::int16_t>(nextBlock_);

    nextLink_ = 0;
    blockBuffer_ = std::string(kEndBlockText);
    writeBufferAsNextBlock();
    const int endBlock = lastWrittenBlock_;
    rangeCells_[54] = static_cast<std::int16_t>(endBlock);
    rangeCells_[55] = 0;
    rangeCells_[56] = 0;
    rangeCells_[59] = static_cast<std::int16_t>(codedFlag_);
    rangeCells_[60] = kCheckValue;

    HeaderCells header{};
    std::copy_n(rangeCells_.begin() + 1, 60, header.begin() + 1);
    if (!failed_ && endBlock + 1 > kMaxBlockNumber) {
        // The allocation mark would not fit its cell.
        failed_ = true;
        reporter_.fail(Message::DictionaryTooLarge);
    }
    header[128] = static_cast<std::int16_t>(endBlock + 1);
    if (!failed_ && !file_.writeRecord(1, recordFromHeader(header))) {
        failed_ = true;
        reporter_.fail(Message::SystemError, utf8ToUtf16(file_.lastError()));
    }
    if (!failed_ && !file_.flush()) {
        failed_ = true;
        reporter_.fail(Message::SystemError, utf8ToUtf16(file_.lastError()));
    }
    file_.close();
    return failed_ ? -1 : 0;
}

void DictionaryWriter::abandon()
{
    file_.close();
}

}  // namespace esp

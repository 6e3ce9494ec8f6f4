// Builds small indexed dictionaries for tests, block by block, without the project's writer:
// sound files laid out the way a fresh file is, and broken ones made by editing them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/block_file.h"
#include "dictionary/dictionary_format.h"
#include "table/cp932.h"

namespace esp::test {

class DictionaryBuilder {
public:
    // Lays out entries (key, TAB, fields) as a fresh file: sorted by key and TAB (entries with
    // the same key keep their order), blocks filled up to `fill` bytes, one empty block for each
    // letter range without words, the end block and the header.
    static DictionaryBuilder fresh(std::vector<std::u16string> entries, int fill = kWriterBlockFill,
                                   int codedFlag = 0)
    {
        std::stable_sort(
            entries.begin(), entries.end(), [](const std::u16string& a, const std::u16string& b) {
                return toCp932(a.substr(0, a.find(u'\t') + 1)) < toCp932(b.substr(0, b.find(u'\t') + 1));
            });
        DictionaryBuilder b;
        b.cells_[1] = 1;
        std::string buffer;
        int currentRange = -1;
        for (const std::u16string& entry : entries) {
            const int range = letterRangeOf(entry);
            if (range != currentRange) {
                if (!buffer.empty()) {
                    b.appendBlock(buffer);
                    buffer.clear();
                }
                for (int i = std::max(1, currentRange + 1); i < range; ++i) {
                    b.cells_[i] = static_cast<std::int16_t>(b.appendBlock(""));
                }
                b.cells_[range] = static_cast<std::int16_t>(b.nextBlock());
                currentRange = range;
            }
            const std::string bytes = toCp932(entry) + "\r";
            if (buffer.size() + bytes.size() > static_cast<std::size_t>(fill)) {
                b.appendBlock(buffer);
                buffer.clear();
            }
            buffer += bytes;
        }
        if (!buffer.empty()) {
            b.appendBlock(buffer);
        }
        for (int i = std::max(1, currentRange + 1); i <= kRangeCount; ++i) {
            b.cells_[i] = static_cast<std::int16_t>(b.appendBlock(""));
        }
        b.cells_[53] = static_cast<std::int16_t>(b.nextBlock());
        const int end = b.appendBlock(std::string("\x03\xFF\tz", 4));
        b.setLink(end, 0);
        b.cells_[54] = static_cast<std::int16_t>(end);
        b.cells_[59] = static_cast<std::int16_t>(codedFlag);
        b.cells_[60] = kCheckValue;
        b.cells_[128] = static_cast<std::int16_t>(end + 1);
        return b;
    }

    // A block with the given bytes, linked to the block after it; its number.
    int appendBlock(std::string_view text)
    {
        Record record{};
        std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kBlockTextSize), record.begin());
        const int number = nextBlock();
        setBlockLink(record, static_cast<std::int16_t>(number + 1));
        blocks_.push_back(record);
        return number;
    }

    int nextBlock() const { return static_cast<int>(blocks_.size()) + 1; }
    int blockCount() const { return static_cast<int>(blocks_.size()); }

    void setLink(int block, int link)
    {
        setBlockLink(blocks_.at(block - 1), static_cast<std::int16_t>(link));
    }
    int link(int block) const { return blockLink(blocks_.at(block - 1)); }

    // Replaces a block's text, keeping its link.
    void setText(int block, std::string_view text)
    {
        Record& record = blocks_.at(block - 1);
        const std::int16_t keep = blockLink(record);
        record.fill(0);
        std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kBlockTextSize), record.begin());
        setBlockLink(record, keep);
    }

    std::string text(int block) const
    {
        const Record& record = blocks_.at(block - 1);
        return std::string(record.begin(), record.begin() + kBlockTextSize);
    }

    std::int16_t& cell(int k) { return cells_.at(k); }

    // The first block whose text holds the bytes; 0 when none does.
    int blockHolding(std::string_view bytes) const
    {
        for (int b = 1; b <= blockCount(); ++b) {
            if (text(b).find(bytes) != std::string::npos) {
                return b;
            }
        }
        return 0;
    }

    std::string bytes() const
    {
        std::string out;
        const Record header = recordFromHeader(cells_);
        out.append(header.begin(), header.end());
        for (const Record& record : blocks_) {
            out.append(record.begin(), record.end());
        }
        return out;
    }

    void write(const std::filesystem::path& path, std::size_t cutTo = std::string::npos) const
    {
        const std::string all = bytes();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(all.data(), static_cast<std::streamsize>(std::min(cutTo, all.size())));
    }

private:
    HeaderCells cells_{};
    std::vector<Record> blocks_;
};

}  // namespace esp::test

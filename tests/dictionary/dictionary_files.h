// Helpers for tests that write dictionaries and text forms: code page 932 text files, record
// access, and a full walk of a dictionary's chain through the reader.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dictionary/block_file.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_format.h"
#include "table/cp932.h"
#include "table/trace.h"
#include "tests/support/cli_runner.h"

namespace esp::test {

// Lines joined with CR LF (and one after the last), in code page 932.
inline std::string textForm(const std::vector<std::u16string>& lines)
{
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return toCp932(text);
}

inline void writeTextForm(const std::filesystem::path& path, const std::vector<std::u16string>& lines)
{
    writeFileBytes(path, textForm(lines));
}

inline Record readRecordOf(const std::filesystem::path& path, long long number)
{
    BlockFile file;
    Record record{};
    if (file.open(path, BlockFile::Mode::Read)) {
        file.readRecord(number, record);
    }
    return record;
}

inline HeaderCells headerOf(const std::filesystem::path& path)
{
    return headerFromRecord(readRecordOf(path, 1));
}

// The text of a block up to its first 0x00, as bytes.
inline std::string blockTextOf(const std::filesystem::path& path, int block)
{
    const Record record = readRecordOf(path, block + 1);
    std::string text(reinterpret_cast<const char*>(record.data()), kBlockTextSize);
    return text.substr(0, text.find('\0'));
}

// Every entry of the chain, in chain order, as the reader delivers it with the "*" search.
struct ChainWalk {
    std::vector<std::u16string> keys;
    std::map<std::u16string, std::vector<std::u16string>> fields;  // key -> fields in order
    int endCode = 0;
};

inline ChainWalk walkChain(Reporter& reporter, const std::filesystem::path& path)
{
    ChainWalk walk;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    if (dictionary.openDictionary(path) < 0) {
        walk.endCode = -100;
        return walk;
    }
    dictionary.startSearch(0, u"*");
    std::u16string key;
    std::u16string fields;
    while ((walk.endCode = dictionary.nextDicMatchSplit(0, key, fields)) == 1) {
        walk.keys.push_back(key);
        std::size_t start = 0;
        while (start <= fields.size()) {
            std::size_t tab = fields.find(u'\t', start);
            if (tab == std::u16string::npos) {
                tab = fields.size();
            }
            walk.fields[key].push_back(fields.substr(start, tab - start));
            start = tab + 1;
        }
    }
    return walk;
}

// The fields of one headword as a single-key search finds them.
inline std::vector<std::u16string> lookUpFields(Reporter& reporter, const std::filesystem::path& path,
                                                std::u16string_view headword)
{
    Trace trace;
    Dictionary dictionary(reporter, trace);
    std::vector<std::u16string> found;
    if (dictionary.openDictionary(path) < 0) {
        return found;
    }
    dictionary.startSearch(0, headword);
    std::u16string key;
    std::u16string field;
    while (dictionary.nextDicField(0, key, field) == 1) {
        found.push_back(field);
    }
    return found;
}

// Limits the size of files this process may write, so that a write past `bytes` fails with
// EFBIG; the limit is lifted again when the guard ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace esp::test

// What the fuzz targets share: a scratch directory for the files the engine insists on reading
// from disk, a reporter that keeps quiet, the split of one input into its parts, and the check
// that turns a broken promise into a crash libFuzzer records.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "table/cp932.h"
#include "table/reporter.h"
#include "table/unicode.h"

namespace esp::fuzz {

// A failed expectation is a finding: say what broke and abort, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view what, std::u16string_view detail = {})
{
    std::fprintf(stderr, "FUZZ CHECK FAILED: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) {
        const std::string utf8 = utf16ToUtf8(detail);
        std::fprintf(stderr, "  %s\n", utf8.c_str());
    }
    std::abort();
}

inline void check(bool holds, std::string_view what, std::u16string_view detail = {})
{
    if (!holds) {
        fail(what, detail);
    }
}

// Answers No to every question and remembers only whether something failed and what was said.
class QuietReporter : public Reporter {
public:
    void fail(Message id, const Detail& detail = {}) override
    {
        failures.push_back(id);
        lastText = messageText(id, detail);
    }
    void inform(Message id, const Detail& = {}, std::u16string_view = {}) override { informed.push_back(id); }
    bool confirm(Message, std::u16string_view = {}) override { return false; }

    bool hasFailed(Message id) const
    {
        for (const Message m : failures) {
            if (m == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Message> failures;
    std::vector<Message> informed;
    std::u16string lastText;
};

// One directory per fuzzing process, removed when the process ends normally; on a tmpfs when the
// machine has one, since every input writes a file or two.
class ScratchDir {
public:
    ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ignored) || ::access(base.c_str(), W_OK) != 0) {
            base = std::filesystem::temp_directory_path();
        }
        std::string name = (base / "espalvino-fuzz-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            esp::fuzz::fail("cannot make a scratch directory");
        }
        path_ = name;
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline const ScratchDir& scratch()
{
    static const ScratchDir dir;
    return dir;
}

// What every target builds once, done before the first input so that no input is charged with it:
// libFuzzer's one-second limit would otherwise strike the first input on a busy machine.
inline void warmUp()
{
    Cp932::instance();
    scratch();
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        fail("cannot write a scratch file");
    }
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The part before the first NUL byte and the part after it (empty when there is none).
inline std::pair<std::string_view, std::string_view> splitAtNul(std::string_view input)
{
    const std::size_t nul = input.find('\0');
    if (nul == std::string_view::npos) {
        return {input, {}};
    }
    return {input.substr(0, nul), input.substr(nul + 1)};
}

// Pieces separated by one byte, empty pieces kept.
inline std::vector<std::string_view> splitBytes(std::string_view input, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t stop = input.find(separator, start);
        if (stop == std::string_view::npos) {
            pieces.push_back(input.substr(start));
            return pieces;
        }
        pieces.push_back(input.substr(start, stop - start));
        start = stop + 1;
    }
}

inline std::string_view asBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace esp::fuzz

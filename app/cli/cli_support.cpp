// Shared plumbing of the command-line tool.
#include "app/cli/cli_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/source_input.h"
#include "table/unicode.h"

namespace esp::cli {

void StderrReporter::fail(Message message, const Detail& detail)
{
    failed_ = true;
    std::cerr << utf16ToUtf8(messageText(message, detail)) << '\n';
}

void StderrReporter::inform(Message message, const Detail& detail, std::u16string_view)
{
    std::cerr << utf16ToUtf8(messageText(message, detail)) << '\n';
}

bool StderrReporter::confirm(Message, std::u16string_view)
{
    return false;
}

Paths Context::pathsFor(const std::string& dictOption, const std::string& textOption) const
{
    Paths paths = Paths::inDirectory(programDir);
    if (!dictOption.empty()) {
        paths.dictionary = dictOption;
        const std::filesystem::path beside = paths.dictionary.parent_path();
        paths.textForm = beside / "espalvino.text";
        paths.history = beside / "espalvino.his";
    }
    if (!textOption.empty()) {
        paths.textForm = textOption;
    }
    return paths;
}

void Context::writeLine(std::u16string_view text)
{
    std::string bytes = utf16ToUtf8(text);
    bytes.push_back('\n');
    writeBytes(bytes);
}

void Context::write(std::u16string_view text)
{
    writeBytes(utf16ToUtf8(text));
}

void Context::writeBytes(std::string_view bytes)
{
    if (reporter.failed()) {
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        reportLostOutput();
    }
}

bool Context::flushOutput()
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    if (!isOutputLost_) {
        reportLostOutput();
    }
    return false;
}

void Context::reportLostOutput()
{
    isOutputLost_ = true;
    reporter.fail(Message::SystemError, u"stdout: " + utf8ToUtf16(std::strerror(errno)));
}

void holdClosedStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is fd itself.
        const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

std::u16string fromArgument(std::string_view utf8)
{
    return utf8ToUtf16(stripUtf8Bom(utf8));
}

std::optional<std::string> readAllBytes(const std::string& path)
{
    if (path.empty() || path == "-") {
        // Read through the C stream, which tells a read error from the end of the input: empty
        // input means "delete" to register.
        std::string bytes;
        std::array<char, 1 << 16> buffer;
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0) {
            bytes.append(buffer.data(), n);
        }
        if (std::ferror(stdin) != 0) {
            return std::nullopt;
        }
        return bytes;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::u16string decodeUtf8Input(std::string_view bytes)
{
    return utf8ToUtf16(stripUtf8Bom(bytes));
}

std::optional<std::u16string> readSourceText(Context& context, const std::string& file)
{
    // Unlike a paste, nothing is capped.
    std::error_code ec;
    std::optional<std::string> bytes;
    if (file.empty() || file == "-" || !std::filesystem::is_directory(file, ec)) {
        bytes = readAllBytes(file);
    }
    if (!bytes) {
        const bool isStdin = file.empty() || file == "-";
        context.reporter.fail(Message::FileCannotOpen,
                              isStdin ? std::u16string(u"stdin") : fromArgument(file));
        context.exitCode = kExitFailure;
        return std::nullopt;
    }
    std::u16string text = decodeUtf8Input(*bytes);
    std::erase(text, u'\0');
    return toCaretNotation(text);
}

}  // namespace esp::cli

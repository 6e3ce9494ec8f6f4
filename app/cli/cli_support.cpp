// Shared plumbing of the command-line tool.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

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
#include "app/user_data.h"
#include "table/text_decoder.h"
#include "table/unicode.h"

namespace esp::cli {

// Recording the failure stops writeBytes from putting anything more on stdout after any failure
// has been reported.
void StderrReporter::fail(Message message, const Detail& detail)
{
    failed_ = true;
    std::cerr << utf16ToUtf8(messageText(message, detail)) << '\n';
}

void StderrReporter::inform(Message message, const Detail& detail, std::u16string_view)
{
    std::cerr << utf16ToUtf8(messageText(message, detail)) << '\n';
}

// Nobody is there to answer, so every question is answered No.
bool StderrReporter::confirm(Message, std::u16string_view)
{
    return false;
}

// Later steps override earlier ones: first the program directory, then the user's directory, then
// --dict, then --text. For example, --dict /d/x.dic puts the text form at /d/espalvino.text and
// the history at /d/espalvino.his, unless --text names another text form.
Paths Context::pathsFor(const std::string& dictOption, const std::string& textOption) const
{
    // The user's own dictionary, the one the desktop program uses, when there is one.
    Paths paths = Paths::inDirectory(programDir);
    if (const std::optional<std::filesystem::path> userDir = userDataDirectory();
        userDir && std::filesystem::exists(*userDir / "espalvino.dic")) {
        paths = userPaths(programDir, *userDir);
    }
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
    // A short write means output was lost; it is reported at once, and isOutputLost_ is set.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        reportLostOutput();
    }
}

bool Context::flushOutput()
{
    // Checking ferror as well as the flush also catches errors from earlier buffered writes.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    // A loss already reported by writeBytes is not reported a second time.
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

// Each of descriptors 0 to 2 that is closed (fcntl fails with EBADF) is given /dev/null, so that
// no file opened later can take one of those numbers and receive standard input or output.
void holdClosedStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is fd itself.
        const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        // Only when open returned some other number is it moved onto fd and the extra descriptor
        // closed.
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
    // An empty path and "-" both mean standard input.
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
    // bad() marks a read error; reaching the end of the file alone does not count as one.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::u16string decodeUtf8Input(std::string_view bytes)
{
    return utf8ToUtf16(stripUtf8Bom(bytes));
}

void addEncodingOption(CLI::App* subcommand, std::string& name)
{
    subcommand
        ->add_option("--encoding",
                     name,
                     "encoding of the input: utf-8 (the default), cp932 or latin3 (ISO 8859-3); input "
                     "that is not valid in it is refused")
        ->check(CLI::IsMember({"utf-8", "cp932", "latin3"}, CLI::ignore_case));
}

// A name that encodingNamed does not know falls back to UTF-8.
TextEncoding encodingOption(const std::string& name)
{
    return encodingNamed(name).value_or(TextEncoding::Utf8);
}

InputReader::InputReader(Context& context, const std::string& file, TextEncoding encoding)
    : context_(context), decoder_(encoding), encoding_(encoding)
{
    isStdin_ = file.empty() || file == "-";
    name_ = isStdin_ ? std::u16string(u"stdin") : fromArgument(file);
    if (isStdin_) {
        stream_ = stdin;
        return;
    }
    std::error_code status;
    // A directory is refused before fopen, with EISDIR as the reason.
    if (std::filesystem::is_directory(file, status)) {
        failOpen(EISDIR);
        return;
    }
    errno = 0;
    stream_ = std::fopen(file.c_str(), "rb");
    if (stream_ == nullptr) {
        // When fopen leaves errno at zero, ENOENT is reported.
        failOpen(errno != 0 ? errno : ENOENT);
    }
}

InputReader::~InputReader()
{
    // Standard input is not closed, since this reader did not open it.
    if (stream_ != nullptr && !isStdin_) {
        std::fclose(stream_);
    }
}

void InputReader::failOpen(int code)
{
    context_.reporter.fail(Message::SystemError,
                           messageText(Message::FileCannotOpen, name_) + u": " +
                               utf8ToUtf16(std::generic_category().message(code)));
    context_.exitCode = kExitFailure;
    failed_ = true;
}

// Each call reads at most 64 KiB and decodes it; a short read with no error marks the end. For
// example, a 70000-byte file gives 65536 bytes, then 4464 bytes, after which the decoder is
// finished.
bool InputReader::next(std::u16string& text)
{
    text.clear();
    if (failed_ || stream_ == nullptr || isDone_) {
        return false;
    }
    std::array<char, 1 << 16> buffer;
    errno = 0;
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), stream_);
    // The error flag is checked only on a short read, because a full buffer means the read
    // succeeded.
    if (n < buffer.size() && std::ferror(stream_) != 0) {
        failOpen(errno != 0 ? errno : EIO);
        return false;
    }
    std::u16string decoded;
    bool isValid = decoder_.feed(std::string_view(buffer.data(), n), decoded);
    if (n < buffer.size()) {
        isDone_ = true;
        isValid = isValid && decoder_.finish();
    }
    // Invalid input is reported with a description of the offending byte, and failed_ stops every
    // later read.
    if (!isValid) {
        context_.reporter.fail(Message::InvalidEncoding,
                               name_ + u": " + describeInvalidByte(*decoder_.invalid(), encoding_));
        context_.exitCode = kExitFailure;
        failed_ = true;
        return false;
    }
    text = sourceBoxText(decoded);
    // An empty piece in the middle of the input still returns true, so reading goes on; false
    // comes only at the end with nothing left, or after a failure.
    return !text.empty() || !isDone_;
}

SentenceStream sentencesOf(InputReader& reader)
{
    // The stream holds the reader by reference, so the reader must outlive it.
    return SentenceStream([&reader](std::u16string& piece) { return reader.next(piece); });
}

}  // namespace esp::cli

// Shared plumbing of the command-line tool.
#include "app/cli/cli_support.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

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
    if (reporter.failed()) {
        return;
    }
    std::string bytes = utf16ToUtf8(text);
    bytes.push_back('\n');
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void Context::write(std::u16string_view text)
{
    if (reporter.failed()) {
        return;
    }
    const std::string bytes = utf16ToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

std::u16string fromArgument(std::string_view utf8)
{
    return utf8ToUtf16(stripUtf8Bom(utf8));
}

std::optional<std::string> readAllBytes(const std::string& path)
{
    if (path.empty() || path == "-") {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        return buffer.str();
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
        context.reporter.fail(Message::FileCannotOpen, fromArgument(file));
        context.exitCode = kExitFailure;
        return std::nullopt;
    }
    std::u16string text = decodeUtf8Input(*bytes);
    std::erase(text, u'\0');
    return toCaretNotation(text);
}

}  // namespace esp::cli

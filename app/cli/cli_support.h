// What every subcommand shares: UTF-8 at the edges, the headless reporter, exit codes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/engine.h"
#include "app/sentence_extraction.h"
#include "table/reporter.h"
#include "table/text_decoder.h"

namespace CLI {
class App;
}

namespace esp::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Messages go to stderr in UTF-8; a Yes/No question is answered No (nobody is there to ask).
class StderrReporter : public Reporter {
public:
    void fail(Message message, const Detail& detail = {}) override;
    void inform(Message message, const Detail& detail = {}, std::u16string_view title = {}) override;
    bool confirm(Message question, std::u16string_view title = {}) override;

    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

// Shared by the subcommands of one run.
struct Context {
    StderrReporter reporter;
    int exitCode = kExitOk;
    std::filesystem::path programDir;

    // Paths of the program directory, with --dict (and the files beside it) applied.
    Paths pathsFor(const std::string& dictOption, const std::string& textOption = {}) const;

    // Writes a line of output in UTF-8, unless a failure was already reported. Output that
    // cannot be written (a full disk, a closed descriptor) is such a failure.
    void writeLine(std::u16string_view text);
    void write(std::u16string_view text);

    // Pushes the output still buffered to standard output; false (reported) when it cannot.
    bool flushOutput();

private:
    void writeBytes(std::string_view bytes);
    void reportLostOutput();

    bool isOutputLost_ = false;
};

// Run before anything is opened: each standard descriptor that is closed is taken by /dev/null,
// opened the wrong way round. No file the program opens then gets its number (a message could
// land in a dictionary), and reading or writing it fails, as it should.
void holdClosedStandardDescriptors();

// The argument as UTF-16.
std::u16string fromArgument(std::string_view utf8);

// The whole of a file (or of stdin for an empty path) as bytes; nullopt when it cannot be read.
std::optional<std::string> readAllBytes(const std::string& path);

// The text of a UTF-8 input, byte order mark dropped.
std::u16string decodeUtf8Input(std::string_view bytes);

// FILE (or standard input for an empty path or "-") read piece by piece in its encoding, each
// piece as the source box would hold it after a paste: NUL characters dropped, supersigned
// letters in "^"-notation. A file that cannot be opened or read, or a byte that is not valid in
// the encoding, is reported (with the system's reason, or the line and byte) and ends the input
// with exit status 1.
class InputReader {
public:
    InputReader(Context& context, const std::string& file, TextEncoding encoding);
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // The next piece of text; false at the end of the input or after a failure.
    bool next(std::u16string& text);
    bool failed() const { return failed_; }

private:
    void failOpen(int code);

    Context& context_;
    TextDecoder decoder_;
    TextEncoding encoding_;
    std::u16string name_;
    std::FILE* stream_ = nullptr;
    bool isStdin_ = false;
    bool isDone_ = false;
    bool failed_ = false;
};

// The sentences of such an input, cut as it arrives.
SentenceStream sentencesOf(InputReader& reader);

// --encoding utf-8|cp932|latin3 on a subcommand that reads text; `name` holds the choice.
void addEncodingOption(CLI::App* subcommand, std::string& name);
TextEncoding encodingOption(const std::string& name);

// Registers the subcommands of each group.
void addTextCommands(CLI::App& app, Context& context);
void addDictionaryCommands(CLI::App& app, Context& context);
void addLookupCommands(CLI::App& app, Context& context);
void addAnalysisCommands(CLI::App& app, Context& context);
void addTranslateCommands(CLI::App& app, Context& context);
void addUnknownsCommand(CLI::App& app, Context& context);

}  // namespace esp::cli

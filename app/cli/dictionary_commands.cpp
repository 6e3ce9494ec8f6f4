// Subcommands on the dictionary: the registration window's locate and update steps and the
// conversion window's two directions.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <memory>

#include "dictionary/conversion.h"
#include "dictionary/registration.h"
#include "table/unicode.h"

namespace esp::cli {

namespace {

// The conversions report their count line as a message; here it is the command's output.
class CountLineReporter : public Reporter {
public:
    // The reporter keeps a reference to the context, so it must not outlive it; each is made
    // inside a subcommand callback, where the context lives for the whole run.
    explicit CountLineReporter(Context& context) : context_(context) {}

    // Failures go straight to the stderr reporter, so they still set its failed flag. Main turns
    // that flag into exit status 1, and writeLine drops any later output once it is set.
    void fail(Message message, const Detail& detail) override { context_.reporter.fail(message, detail); }
    void inform(Message message, const Detail& detail, std::u16string_view title) override
    {
        // Only the two count messages become standard output, as the text messageText makes from
        // their detail; every other message still goes to stderr.
        if (message == Message::ConvertedCount || message == Message::ConvertedTotal) {
            context_.writeLine(messageText(message, detail));
        } else {
            context_.reporter.inform(message, detail, title);
        }
    }
    bool confirm(Message question, std::u16string_view title) override
    {
        // Questions go to the stderr reporter, which answers No.
        return context_.reporter.confirm(question, title);
    }

private:
    Context& context_;
};

// The headword as the registration window's box takes it; false when there is nothing to do
// (an ignored headword, or a refused one, reported).
bool takeHeadword(Context& context, const std::string& argument, std::u16string& headword)
{
    // There are three outcomes. Invalid is reported and ends the command. Accepted returns true.
    // Any other verdict (an ignored headword) returns false without a report, so the exit status
    // stays 0.
    const CheckedHeadword checked = checkHeadword(fromArgument(argument));
    if (checked.verdict == CheckedHeadword::Verdict::Invalid) {
        context.reporter.fail(Message::HeadwordInvalid);
        return false;
    }
    // The checked headword is copied out for every verdict but Invalid; callers use it only when
    // this returns true.
    headword = checked.headword;
    return checked.verdict == CheckedHeadword::Verdict::Accepted;
}

void runShow(Context& context, const std::string& dict, const std::string& argument)
{
    std::u16string headword;
    if (!takeHeadword(context, argument, headword)) {
        return;
    }
    // The Engine is built only after the headword is checked, so a refused headword never opens
    // the dictionary.
    Engine engine(context.reporter, context.pathsFor(dict));
    std::u16string previous;
    Registration registration(
        context.reporter, engine.dictionary(), engine.paths().dictionary, engine.paths().history, previous);
    // A failed load ends the command before anything is written.
    if (!registration.loadDictionary()) {
        return;
    }
    std::u16string readings;
    // A negative result means the headword could not be located, and nothing is printed.
    if (registration.locateHeadword(headword, readings) < 0) {
        return;
    }
    // readingLines splits the stored readings so that each is printed on its own line.
    for (const std::u16string& line : readingLines(readings)) {
        context.writeLine(line);
    }
}

void runRegister(Context& context, const std::string& dict, const std::string& history,
                 const std::string& argument)
{
    std::u16string headword;
    if (!takeHeadword(context, argument, headword)) {
        return;
    }
    // Standard input is read whole before the dictionary or history is opened, so a read failure
    // leaves both untouched. strerror(errno) is evaluated directly after readAllBytes, before
    // another call can change errno.
    const std::optional<std::string> input = readAllBytes("");
    if (!input) {
        context.reporter.fail(Message::SystemError, u"stdin: " + utf8ToUtf16(std::strerror(errno)));
        return;
    }
    Paths paths = context.pathsFor(dict);
    // --history overrides only the history path; the dictionary path still comes from --dict.
    if (!history.empty()) {
        paths.history = history;
    }
    Engine engine(context.reporter, paths);
    std::u16string previous;
    Registration registration(
        context.reporter, engine.dictionary(), paths.dictionary, paths.history, previous);
    // Because of short-circuit evaluation, the history is opened only after the dictionary has
    // loaded.
    if (!registration.loadDictionary() || !registration.openHistory()) {
        return;
    }
    std::u16string stored;
    // updateHeadword runs only after locateHeadword gives a non-negative result.
    if (registration.locateHeadword(headword, stored) < 0) {
        return;
    }
    std::u16string readings;
    // Input lines are joined with CRLF, with no separator before the first: lines "a" and "b" give
    // "a\r\nb". An empty input gives an empty string, which per the help text deletes the
    // headword.
    for (const std::u16string& line : readingLines(decodeUtf8Input(*input))) {
        readings += readings.empty() ? u"" : u"\r\n";
        readings += line;
    }
    registration.updateHeadword(headword, readings);
}

}  // namespace

void addDictionaryCommands(CLI::App& app, Context& context)
{
    struct Options {
        std::string dict;
        std::string text;
        bool utf8 = false;
        std::string history;
        std::string headword;
    };
    // One Options object serves all four subcommands. CLI11 writes the parsed values into its
    // fields, and each callback captures the shared_ptr so the fields outlive this function. This
    // sharing holds because main requires exactly one subcommand per run.
    auto options = std::make_shared<Options>();

    CLI::App* show =
        app.add_subcommand("show", "The readings of one headword, one per line (registration window)");
    show->add_option("--dict", options->dict, "Indexed dictionary to use instead of espalvino.dic");
    show->add_option("HEADWORD", options->headword, "Headword")->required();
    // The callback runs after parsing, with the options already filled in.
    show->callback([&context, options] { runShow(context, options->dict, options->headword); });

    CLI::App* reg = app.add_subcommand(
        "register",
        "Replace a headword's readings with those on standard input, one per line (empty input deletes)");
    reg->add_option("--dict", options->dict, "Indexed dictionary to use instead of espalvino.dic");
    reg->add_option(
        "--history", options->history, "History file (default: espalvino.his beside the dictionary)");
    reg->add_option("HEADWORD", options->headword, "Headword")->required();
    reg->callback(
        [&context, options] { runRegister(context, options->dict, options->history, options->headword); });

    CLI::App* toText = app.add_subcommand("dic2text", "Indexed dictionary to its text form");
    toText->add_option("--dict", options->dict, "Indexed dictionary to use instead of espalvino.dic");
    toText->add_option("--text", options->text, "Text form (default: espalvino.text beside the dictionary)");
    // --utf8 exists only on dic2text; text2dic reads either encoding, as its --text help says.
    toText->add_flag("--utf8", options->utf8, "write the text form in UTF-8 instead of code page 932");
    toText->callback([&context, options] {
        const Paths paths = context.pathsFor(options->dict, options->text);
        // The Engine, the dictionary and the conversion all report through the CountLineReporter,
        // so the count lines end up on standard output.
        CountLineReporter reporter(context);
        Engine engine(reporter, paths);
        DictionaryConversion conversion(reporter, engine.dictionary());
        conversion.setWritesUtf8(options->utf8);
        // Both paths come from pathsFor, with --dict and --text applied.
        conversion.dic2text(paths.dictionary, paths.textForm);
    });

    CLI::App* toDic = app.add_subcommand("text2dic", "Text form to a new indexed dictionary");
    toDic->add_option("--dict", options->dict, "Indexed dictionary to write instead of espalvino.dic");
    toDic->add_option("--text",
                      options->text,
                      "Text form, code page 932 or UTF-8 (default: espalvino.text beside the dictionary)");
    toDic->callback([&context, options] {
        const Paths paths = context.pathsFor(options->dict, options->text);
        CountLineReporter reporter(context);
        Engine engine(reporter, paths);
        DictionaryConversion conversion(reporter, engine.dictionary());
        conversion.text2dic(paths.textForm, paths.dictionary);
    });
}

}  // namespace esp::cli

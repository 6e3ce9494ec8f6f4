// Subcommands on source text.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>

#include "app/engine.h"
#include "app/source_input.h"
#include "app/translation_run.h"

namespace esp::cli {

namespace {

// Extraction as a batch run drives it: one line per sentence the source box shows.
void runSentences(Context& context, const std::string& file, const std::string& encoding)
{
    // Open and read failures are reported by InputReader, which then ends the input, so the loop
    // simply stops.
    InputReader reader(context, file, encodingOption(encoding));
    SentenceStream sentences = sentencesOf(reader);
    std::u16string sentence;
    // Each sentence is written as soon as it is cut, so output begins before the whole input has
    // been read.
    while (sentences.next(sentence)) {
        context.writeLine(sentence);
    }
}

}  // namespace

void addTextCommands(CLI::App& app, Context& context)
{
    CLI::App* sentences =
        app.add_subcommand("sentences", "The sentences the main window would take from a text, one per line");
    auto sentencesFile = std::make_shared<std::string>();
    // The encoding is utf-8 unless --encoding is given.
    auto sentencesEncoding = std::make_shared<std::string>("utf-8");
    sentences->add_option("FILE", *sentencesFile, "text (standard input when left out)");
    addEncodingOption(sentences, *sentencesEncoding);
    sentences->callback([&context, sentencesFile, sentencesEncoding] {
        runSentences(context, *sentencesFile, *sentencesEncoding);
    });
}

}  // namespace esp::cli

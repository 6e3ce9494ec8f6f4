// Subcommands that show the stages of the analysis of one sentence: its tokens, the conjugation
// of a template, the gloss and the word table after a stage.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "analysis/conjugation.h"
#include "analysis/tokenizer.h"
#include "app/cli/cli_support.h"
#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "table/letters.h"
#include "table/string_utils.h"
#include "table/trace.h"

namespace esp::cli {

namespace {

// The sentence as the lookup receives it: supersigned letters and x-notation in "^"-notation.
std::u16string sentenceArgument(const std::string& argument)
{
    // The argument is first taken from UTF-8 (with a byte order mark dropped), then put into
    // "^"-notation and normalised, so that tokens, gloss and table all see the same text.
    return normaliseLetters(toCaretNotation(fromArgument(argument)));
}

// The sentence is only split, with no dictionary opened, so this works even where no dictionary
// can be found; each of the tokenCount tokens is printed on its own line.
void runTokens(Context& context, const std::string& sentence)
{
    WordTable table;
    splitSentence(table, sentenceArgument(sentence));
    for (int i = 0; i < table.tokenCount; ++i) {
        context.writeLine(table.token(i).tokenText);
    }
}

// The table is built on the spot and needs no dictionary; cnvkatsu rewrites the text in place, and
// the result is printed as it is left.
void runConjugate(Context& context, const std::string& text)
{
    const ConjugationTable conjugation;
    std::u16string converted = fromArgument(text);
    conjugation.cnvkatsu(converted);
    context.writeLine(converted);
}

// CLI11 fills these fields while it parses, before the subcommand's callback runs; the default
// stage is the one that the --stage help names as the default.
struct SentenceOptions {
    std::string dict;
    std::string stage = "passes";
    std::string sentence;
};

// One sentence through the engine, with the word table after each stage; nothing when the
// dictionary cannot be opened (reported).
std::optional<SentenceResult> runSentence(Context& context, const SentenceOptions& options)
{
    // Each call builds its own engine from the paths that --dict chooses; when the dictionary
    // fails to open, the exit code is set to failure and nothing is returned.
    Engine engine(context.reporter, context.pathsFor(options.dict));
    if (ensureDictionaryOpen(engine) != 0) {
        context.exitCode = kExitFailure;
        return std::nullopt;
    }
    return engine.translator().translate(sentenceArgument(options.sentence),
                                         SentenceTranslator::Keep::Tables);
}

void runGloss(Context& context, const SentenceOptions& options)
{
    if (const std::optional<SentenceResult> result = runSentence(context, options)) {
        // The gloss's CR LF line ends become LF for the terminal, and write adds no line break of
        // its own.
        context.write(replaceAll(result->gloss, u"\r\n", u"\n"));
    }
}

void runTable(Context& context, const SentenceOptions& options)
{
    const std::optional<SentenceResult> result = runSentence(context, options);
    if (!result) {
        return;
    }
    // Any value other than "lookup" or "final" falls back to Passes, although the option's check
    // already refuses other values.
    const Stage stage = options.stage == "lookup"  ? Stage::Lookup
                        : options.stage == "final" ? Stage::Final
                                                   : Stage::Passes;
    // The kept tables are indexed by the Stage value, so the order of the stages must match the
    // order of the tables.
    for (const std::u16string& row : result->tables[static_cast<std::size_t>(stage)]) {
        context.writeLine(row);
    }
}

}  // namespace

void addAnalysisCommands(CLI::App& app, Context& context)
{
    // Each option's storage is held by a shared pointer that its callback also holds, so it
    // outlives this function; context is captured by reference and must outlive the parsing.
    auto tokensArgument = std::make_shared<std::string>();
    CLI::App* tokens = app.add_subcommand("tokens", "The tokens of one sentence, one per line");
    tokens->add_option("SENTENCE", *tokensArgument, "Esperanto sentence")->required();
    tokens->callback([&context, tokensArgument] { runTokens(context, *tokensArgument); });

    auto conjugateArgument = std::make_shared<std::string>();
    CLI::App* conjugate =
        app.add_subcommand("conjugate", "Resolve the conjugation codes of a Japanese template");
    conjugate->add_option("TEXT", *conjugateArgument, "Template text, such as 書k%8れx%3")->required();
    conjugate->callback([&context, conjugateArgument] { runConjugate(context, *conjugateArgument); });

    auto glossOptions = std::make_shared<SentenceOptions>();
    CLI::App* gloss = app.add_subcommand("gloss", "The word-by-word gloss of one sentence");
    gloss->add_option("--dict", glossOptions->dict, "Indexed dictionary to use instead of espalvino.dic");
    gloss->add_option("SENTENCE", glossOptions->sentence, "Esperanto sentence")->required();
    gloss->callback([&context, glossOptions] { runGloss(context, *glossOptions); });

    auto tableOptions = std::make_shared<SentenceOptions>();
    CLI::App* table =
        app.add_subcommand("table", "The word table of one sentence after a stage, one row per entry");
    table->add_option("--dict", tableOptions->dict, "Indexed dictionary to use instead of espalvino.dic");
    // IsMember refuses any other stage name at parse time, before runTable is called.
    table
        ->add_option(
            "--stage", tableOptions->stage, "lookup, passes (the default) or final (after the generation)")
        ->check(CLI::IsMember({"lookup", "passes", "final"}));
    table->add_option("SENTENCE", tableOptions->sentence, "Esperanto sentence")->required();
    table->callback([&context, tableOptions] { runTable(context, *tableOptions); });
}

}  // namespace esp::cli

// Subcommands that search the dictionary and code keys.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_format.h"
#include "table/string_utils.h"

namespace esp::cli {

namespace {

// Keys hold supersigned letters in "^"-notation; a typed "ĉ" means "c^".
std::u16string withCaretLetters(std::u16string_view text)
{
    // Each letter in kLetters maps to the base letter at the same index in kBases, so the two
    // strings must stay aligned and equal in length.
    static constexpr std::u16string_view kLetters = u"ĉĝĥĵŝŭĈĜĤĴŜŬ";
    static constexpr std::u16string_view kBases = u"cghjsuCGHJSU";
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        // For example, "ĉu" gives "c^u". Any character not in kLetters, including a "^" already
        // typed, is copied unchanged.
        const std::size_t i = kLetters.find(c);
        if (i == std::u16string_view::npos) {
            out.push_back(c);
        } else {
            out.push_back(kBases[i]);
            out.push_back(u'^');
        }
    }
    return out;
}

struct LookupOptions {
    std::string dict;
    std::string pattern;
};

void runLookup(Context& context, const LookupOptions& options)
{
    Engine engine(context.reporter, context.pathsFor(options.dict));
    // ensureDictionaryOpen has already reported the failure; the exit code is still set to 1 here.
    if (ensureDictionaryOpen(engine) != 0) {
        context.exitCode = kExitFailure;
        return;
    }
    Dictionary& dictionary = engine.dictionary();
    // The search runs in slot 0, the program's dictionary, after typed supersigned letters are
    // converted.
    dictionary.startSearch(0, withCaretLetters(fromArgument(options.pattern)));
    std::u16string key;
    std::u16string fields;
    int result = 0;
    // Entries are printed until nextDicMatchSplit returns anything other than kDicDelivered. That
    // final code is then printed on the end line, so a script can see how the search stopped.
    while ((result = dictionary.nextDicMatchSplit(0, key, fields)) == kDicDelivered) {
        context.writeLine(key + u'\t' + fields);
    }
    context.writeLine(u"# end " + decimal(result));
    // This closes slot 0.
    releaseDictionary(engine);
}

}  // namespace

void addLookupCommands(CLI::App& app, Context& context)
{
    auto lookupOptions = std::make_shared<LookupOptions>();
    CLI::App* lookup = app.add_subcommand(
        "lookup", "Search the dictionary with a pattern; one line per entry, then '# end N'");
    lookup->add_option("--dict", lookupOptions->dict, "Indexed dictionary to use instead of espalvino.dic");
    lookup->add_option("PATTERN", lookupOptions->pattern, "Key, or pattern with '*' or a leading '='")
        ->required();
    lookup->callback([&context, lookupOptions] { runLookup(context, *lookupOptions); });

    // Each key subcommand keeps its argument in its own shared_ptr, captured by the callback so
    // that the string outlives this function.
    auto encodeArgument = std::make_shared<std::string>();
    CLI::App* encode = app.add_subcommand("encode-key", "Print the coded form of a plain key");
    encode->add_option("KEY", *encodeArgument, "Plain key")->required();
    encode->callback([&context, encodeArgument] {
        // encode-key opens no dictionary; it only converts supersigned letters and calls
        // encodeKey.
        context.writeLine(encodeKey(withCaretLetters(fromArgument(*encodeArgument))));
    });

    auto decodeArgument = std::make_shared<std::string>();
    CLI::App* decode = app.add_subcommand("decode-key", "Print the plain form of a coded key");
    decode->add_option("KEY", *decodeArgument, "Coded key")->required();
    // decode-key passes the coded key on as typed, with no supersigned-letter conversion.
    decode->callback(
        [&context, decodeArgument] { context.writeLine(decodeKey(fromArgument(*decodeArgument))); });
}

}  // namespace esp::cli

// Tokenises, looks up and translates an arbitrary sentence with the shipped dictionary, as
// `espalvino-cli translate` does for each sentence it extracts (lookup phase, post-lookup
// passes, generation).
//
// Input: one sentence in UTF-8 (any length, any bytes).
//
// Beyond the sanitizers: the tokeniser keeps its token limit, and neither phase may report a
// failure: the shipped dictionary is sound, so a lookup that complains has broken something.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/tokenizer.h"
#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "app/translation_driver.h"
#include "fuzz/fuzz_support.h"
#include "table/letters.h"

using namespace esp;
using namespace esp::fuzz;

namespace {

// ESPALVINO_DICTIONARY names another indexed dictionary to translate with.
std::filesystem::path dictionaryPath()
{
    const char* chosen = std::getenv("ESPALVINO_DICTIONARY");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                : std::filesystem::path(ESPALVINO_SHIPPED_DICTIONARY);
}

// One engine for the whole session, as the translate command keeps one engine for a whole text:
// a sentence after any other is what it meets. (A fresh word table per input would spend most of
// the time allocating it.)
Engine& sessionEngine(QuietReporter& reporter)
{
    static Engine* engine = [&reporter] {
        Paths paths = Paths::inDirectory(scratch() / "");
        paths.dictionary = dictionaryPath();
        auto* made = new Engine(reporter, paths);
        check(ensureDictionaryOpen(*made) == 0, "the shipped dictionary does not open");
        return made;
    }();
    return *engine;
}

QuietReporter& sessionReporter()
{
    static QuietReporter reporter;
    return reporter;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    warmUp();
    sessionEngine(sessionReporter());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static WordTable tokens;
    QuietReporter& reporter = sessionReporter();
    Engine& engine = sessionEngine(reporter);

    std::u16string sentence = utf8ToUtf16(stripUtf8Bom(asBytes(data, size)));
    std::erase(sentence, u'\0');
    sentence = toCaretNotation(sentence);

    splitSentence(tokens, normaliseLetters(sentence));
    check(tokens.tokenCount >= 0 && tokens.tokenCount <= WordTable::kMaxTokens,
          "more tokens than the table keeps");

    reporter.failures.clear();
    engine.translator().translate(sentence);
    check(reporter.failures.empty(), "translating a sentence reported a failure", reporter.lastText);
    return 0;
}

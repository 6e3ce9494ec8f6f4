// One sentence from Esperanto to Japanese: the engine's pipeline as one object. It owns what a
// sentence works on (the word table, the gloss, the translation's prefix and suffix) and borrows
// what is shared and read-only or lives as long as the program (the dictionary with its caches,
// the affix and conjugation tables, the trace and the reporter). One call takes a sentence and
// returns everything it gives; nothing of it stays for the next sentence.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/lookup_context.h"
#include "analysis/sentence_context.h"
#include "table/word_table.h"

namespace esp {

class ConjugationTable;

// The word table after a stage, for those who look at the engine from outside.
enum class Stage { Lookup, Passes, Final };
inline constexpr int kStageCount = 3;

struct SentenceResult {
    std::u16string source;       // the sentence as given
    std::u16string gloss;        // the gloss box's text, lines ended by CR LF
    std::u16string translation;  // the translation box's text
    // The tokens left to the unknown-word reading, as written, in order; and the sentence's
    // first token (whose capital is the sentence's, not the word's).
    std::vector<std::u16string> unknownWords;
    std::u16string firstToken;
    long long wordTokens = 0;  // tokens with at least one letter
    // With SentenceTranslator::Keep::Tables: each stage's table, one DumpT row per entry.
    std::array<std::vector<std::u16string>, kStageCount> tables;
};

// What the translator borrows.
struct SharedTables {
    Reporter& reporter;
    Trace& trace;
    Dictionary& dictionary;
    const AffixTable& affixTable;
    const ConjugationTable& conjugation;
    LookupCache* cache = nullptr;  // results kept from sentence to sentence
};

class SentenceTranslator {
public:
    enum class Keep { Results, Tables };

    explicit SentenceTranslator(SharedTables shared);
    SentenceTranslator(const SentenceTranslator&) = delete;
    SentenceTranslator& operator=(const SentenceTranslator&) = delete;

    SentenceResult translate(std::u16string_view sentence, Keep keep = Keep::Results);

    // Told the gloss as soon as it is made, before the generation, so that a window can show it
    // while the translation is being made. Empty: nobody is told.
    void setGlossReady(std::function<void(std::u16string_view gloss)> ready)
    {
        glossReady_ = std::move(ready);
    }

    // The table as the last sentence left it.
    const WordTable& table() const { return table_; }

private:
    void normaliseLetters();
    void tokenise();
    void lookUpTokens();
    void eliminateOverlaps();
    void applyFinalLookupRules();
    void composePredicates();
    void makeGloss();
    void settleSentenceEnd();
    void runPostLookupPasses();
    void finishTranslation();
    void keepTable(Stage stage);

    SharedTables shared_;
    std::function<void(std::u16string_view)> glossReady_;
    WordTable table_;
    std::u16string translationPrefix_;
    std::u16string translationSuffix_;
    std::u16string glossText_;
    int lastGlossEntry_ = 0;
    UnknownWordLog unknownLog_;
    SentenceContext sentence_;
    LookupContext lookup_;

    // The sentence in hand.
    std::u16string text_;
    Keep keep_ = Keep::Results;
    SentenceResult* result_ = nullptr;
};

}  // namespace esp

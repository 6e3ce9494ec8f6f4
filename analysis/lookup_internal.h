// The steps of the word lookup, shared between the files of the lookup and their tests: adding a
// reading, dictionary matching, endings and affixes, compounds and unknown words, and the choice
// of one reading per stretch.
#pragma once

#include <string>
#include <string_view>

#include "analysis/compound_words.h"
#include "analysis/lookup_context.h"

namespace esp {

// Derivation modes: how a word form was reached from the headword that was found.
inline constexpr int kDeriveNone = 0;
inline constexpr int kDeriveAdverb = 6;      // -e looked up in -a
inline constexpr int kDeriveAttribute = 8;   // -a or -e looked up in -o
inline constexpr int kDeriveNounOfAdj = 20;  // -o looked up in -a

// What the analysis learnt about a word form besides its headword.
struct WordForm {
    int derivation = kDeriveNone;
    int verbForm = 0;
    std::u16string affixGloss;
};

// A reading (Japanese text and its two class digits) with the verb form of the word.
struct FormReading {
    std::u16string reading;
    int verbForm = 0;
};

// The word may be handed to the dictionary search: one with "*" in it, or starting with "=",
// would be taken for a search pattern instead of a word.
bool isSearchableWord(std::u16string_view word);

// The dictionary class of a word's first plain reading, -1 (gloss = the word) when it has none
// or the word cannot be searched.
int classOfWord(LookupContext& ctx, std::u16string_view word, std::u16string& gloss);

// The class a reading ends in: the number its last two characters make (0 when they make none).
int readingClass(std::u16string_view reading);

// --- Adding a reading.

// Composes the Japanese of a reading for the span [first, end) from the form the analysis found,
// and inserts it at its sorted place unless the same reading is there already.
void jihsoSB4(SentenceContext& ctx, int origin, int first, int end, std::u16string_view reading,
              std::u16string_view condition, const WordForm& form = {});

// --- The lookup of one word form.

// Punctuation, literals, amounts and numbers read here; anything else from the dictionary.
void jishoS1_0(LookupContext& ctx, std::u16string_view word, int t, const WordForm& form = {});

// Every dictionary entry for the word and every expression that starts with it.
void jishoS1B(LookupContext& ctx, int slot, std::u16string_view word, int t, const WordForm& form = {});

// One field of an entry matched for tokens [t, e).
struct CrossReference {
    std::u16string headword;
    std::u16string wordClass;  // "30" or empty
};
void jishoS2(LookupContext& ctx, int slot, std::u16string_view field, int t, int e, const WordForm& form,
             CrossReference& crossReference);

// Where the words of the pattern stand between tokens a and b (b inclusive); -1 when not found
// before the clause ends.
int tanSearch(const WordTable& t, std::u16string_view pattern, int a, int b);

// The token is the word, or the word with the plural or accusative ending.
bool templateWordMatch(std::u16string_view word, std::u16string_view token);

// Blank-separated words after trimming.
int wordCount(std::u16string_view s);

// --- Endings and affixes.

void espDSB2(LookupContext& ctx, std::u16string_view word, int t);
void espDSB5(LookupContext& ctx, std::u16string_view word, int t, int derivation, int verbForm);

// --- Compound and unknown words.

// An adjective with a verb ending, a compound written as one word, or an -e adverb of a verb.
// No value when none is found.
bool analyseUnfound(LookupContext& ctx, std::u16string_view word, FormReading& result);
// Reads a word written with "-" or "/" part by part and adds its entry.
void splitCompound(LookupContext& ctx, std::u16string_view word, int t, char16_t separator);
// The word itself, with a class guessed from its ending.
FormReading unknownWordReading(std::u16string_view word);
// head + tail of a one-word compound: a reading, or empty when there is none.
std::u16string glossCompound(LookupContext& ctx, std::u16string_view head, std::u16string_view tail);
ComponentReading firstReading(LookupContext& ctx, std::u16string_view headword);
// One dictionary field as a reading: a class or -1, the text, and whether it is a verb field.
struct FieldReading {
    int wordClass = -1;
    std::u16string text;
    bool isVerb = false;
};
FieldReading readingOfTranslation(std::u16string_view field);
ComponentReading affixReading(LookupContext& ctx, std::u16string_view word);
// The infinitive of a verb form and the form's code.
struct Infinitive {
    std::u16string word;
    int verbForm = 0;
};
Infinitive toInfinitive(std::u16string_view word);
// The word without -j, -n or -jn after "o" or "a".
std::u16string dropNumberCase(std::u16string_view word);
// The class digits at the end of a field: two, or three when a digit stands before a 3 or 4.
struct ClassDigits {
    std::u16string digits;
    std::u16string text;
};
ClassDigits splitClassDigits(std::u16string_view text);

// --- One reading per stretch.

void chkDelnew(SentenceContext& ctx);
bool precedingCondition(const WordTable& t, int k, std::u16string_view condition);
bool followingCondition(const WordTable& t, int k, std::u16string_view condition);

}  // namespace esp

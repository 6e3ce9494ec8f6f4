// Generation of one range of the sentence (a quotation, a parenthesis, a clause before ";" or the
// whole sentence) into one entry holding its Japanese.
#pragma once

#include <string>
#include <string_view>

#include "analysis/rule_pass.h"
#include "analysis/sentence_context.h"

namespace esp {

// Generates sx to ex; afterwards entry sx holds the range's translation.
void TRANmain(SentenceContext& ctx, std::u16string_view label);

// Takes entry k out of the sentence and puts its text at the end of the translation prefix.
void addtop(SentenceContext& ctx, int k);

// The last entry of the sentence: the first one followed by an empty slot (start and end 0),
// found by looking at the slots themselves whatever shiftLimit holds.
int lastRealEntry(const WordTable& t);

// The steps of one range, in the order run() takes them. Each group is public so that a test
// can run it alone on a table it builds.
class GenerationDriver : public RulePass {
public:
    GenerationDriver(SentenceContext& context, std::u16string_view label);

    // Every step, from the delimiters to the collapsed entry.
    void run();

    // Remembers the range's source span and moves its delimiters into the prefix and suffix.
    void takeDelimiters();
    // Two numbers at the start make one.
    void joinNumberPair();
    // Verb markers, "bonvolu", and negation moved onto its predicate.
    void settleVerbsAndNegation();
    // Predicates composed; ordinals, dates and years; the article; commas before conjunctions.
    void composePredicatesAndDates();
    // The range always ends in a terminator.
    void closeRange();
    // Right to left: commas before subordinators, names, lists closed by "ktp".
    void joinNamesAndLists();
    // Nominative, accusative or none for every entry.
    void assignCaseMarks();
    // Prepositions, parentheses and quotations with their noun; clause conjunctions after commas.
    void joinConjunctions();
    // Where each entry stands in its clause.
    void markClauses();
    // A class-0 entry before a clause with a predicate opens that clause.
    void markCommaClauses();
    // "pardonon" in a short range; leading words moved into the prefix.
    void settleLeadingWords();
    // Whatever is left is concatenated into the first entry, wrapped in prefix and suffix.
    void collapse();
    // The table end found afresh, and the last strip.
    void finish();

private:
    std::u16string label_;
    int spanStart_ = 0;
    int spanEnd_ = 0;
};

}  // namespace esp

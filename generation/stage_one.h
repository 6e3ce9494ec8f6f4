// Stage one of generation: the small phrases that the later stages treat as single words.
// Numbers, quantities, lists, names, paired conjunctions and fixed words come first
// (stage_one.cpp), then the phrases around prepositions, adjectives and adverbs
// (stage_one_phrases.cpp).
#pragma once

#include <string_view>

#include "analysis/rule_pass.h"

namespace esp {

class StageOne : public RulePass {
public:
    using RulePass::RulePass;

    // Every pass in order, with the stage's dumps.
    void run();

    void joinNumbers();
    void joinQuantities();
    void joinListsAndNames();
    void joinCorrelativePairs();
    void joinFixedExpressions();

    void joinModifiers();
    void joinParticiplesAndInfinitives();
    void joinNounsAndAdjectives();
    void attachAdverbs();
    void joinAdverbsToVerbs();
    void buildPostpositionalPhrases();
    void joinConjunctivePhrases();
    void joinRemainingAdjectives();
    void finishClausePhrases();

private:
    void extendListBackwards(int& i);
    // The first entry from `from` to `last` with the class or the clause mark; -1 when none.
    int firstWithClass(int wordClass, int from, int last);
    int firstWithClauseMark(int mark, int from, int last);
};

}  // namespace esp

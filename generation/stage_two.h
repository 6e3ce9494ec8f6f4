// Stage two of generation: interrogative and relative words, noun lists, the phrases around each
// predicate, question clauses and the first clauses. One member function per pass, run in order
// by `run`; the passes are public so that a test can run one of them on a table it built.
#pragma once

#include "analysis/rule_pass.h"
#include "analysis/sentence_context.h"

namespace esp {

class StageTwo : public RulePass {
public:
    using RulePass::RulePass;

    // Every pass in order, with the stage's dumps between them.
    void run();

    // Interrogatives and relatives, lists and verb phrases.
    void rewriteInterrogatives();
    void joinNounLists();
    void joinInfinitivesAndInsertedPhrases();
    void nominaliseInfinitivePhrases();
    void attachPhrasesToPredicates();

    // Question clauses and first clauses.
    void buildQuestionClauses();
    void buildRelativeClausesAndPairs();

private:
    // A question's final "?" reads "か？".
    void fixQuestionMark();
    // A noun-led phrase closed by a comma right before its predicate starts at i.
    bool commaClosesPhrase(int i);
    // An interrogative, two nouns and a predicate become one question clause.
    void questionWithTwoNouns(int i);
    // An interrogative right before its predicate becomes one question clause.
    void questionBeforePredicate(int i);
};

}  // namespace esp

// Stage three of generation: clauses from subject, object and predicate, the phrases left at
// clause ends, complement clauses, relative clauses and paired conjunctions.
#pragma once

#include <string_view>

#include "analysis/rule_pass.h"

namespace esp {

class StageThree : public RulePass {
public:
    using RulePass::RulePass;

    // The passes in order, with the stage's dumps between them.
    void run();

    // A sentence that opens "X says that ...": the announcing clause ends in a comma.
    void buildOpeningStatement();
    // Postpositional phrases, adverbs and non-finite verbs join the word before them at a clause end.
    void attachPhrasesAtClauseEnds();
    // A noun, its relative word and the relative clause's predicate become one noun.
    void joinRelativeClauses();
    // Subject, object and predicate in Japanese order, as the case marks tell.
    void buildSubjectObjectPredicateClauses();
    // Complement clauses become "こと" objects; adjectives and non-finite verbs join their word.
    void attachComplementsAndNonFiniteForms();
    // Clauses that open with a noun or a predicate.
    void buildClausesFromInitialWords();
    // Relative clauses, complements and the clauses still open.
    void closeRemainingClauses();
    // Prepositions with their noun, and the non-finite verbs left over.
    void attachPrepositionsAndLeftovers();

private:
};

}  // namespace esp

// Stage four of generation: conjunctions with their clauses, adjacent clauses, the last loose
// words of each clause, and the negation of whatever remains.
#pragma once

#include <string_view>

#include "analysis/rule_pass.h"

namespace esp {

class StageFour : public RulePass {
public:
    using RulePass::RulePass;

    // The passes in order, with the stage's dumps between them.
    void run();

    // Subordinating and paired conjunctions take the clause after them.
    void joinConjunctionsWithClauses();
    // Subordinate and main clauses next to each other become one.
    void joinAdjacentClauses();
    // The loose nouns, phrases and predicates at the end of each clause.
    void closeLastClauses();
    // The last clause joins, and every entry's negation and auxiliaries are settled.
    void joinLastClausesAndSettleNegation();
    // A range that is only a predicate loses its object particle.
    void stripLonePredicate();

private:
};

}  // namespace esp

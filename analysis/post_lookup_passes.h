// The passes between lookup and generation: class conversion, deletion of competing readings,
// comparatives, articles and single-word rules.
#pragma once

#include "analysis/rule_pass.h"
#include "analysis/sentence_context.h"

namespace esp {

// Runs the passes below in order over the whole sentence.
void Espjishohiku2(SentenceContext& ctx);

// Each pass walks the whole table once; a removal moves the entries after it down by one.
class PostLookupPasses : public RulePass {
public:
    using RulePass::RulePass;

    // Settles verb glosses with alternatives, clock times, dates, English "that", the copula and
    // passive readings.
    void Hinconv();
    // Removes readings inside longer ones and a few competing alternatives.
    void SakujoA();
    // Removes readings made from multi-word expressions that lose to their neighbours, then TB2.
    void SakujoTB();
    // Removes leftover readings that start inside the reading before them and end with it.
    void TB2();
    // Comparatives: "more and more", and English "the more ..., the more ...".
    void Keiyoushi();
    // Articles and determiners go into the readings of the word after them.
    void Kanshi();
    // Single-word rules.
    void kobetsu();

private:
    // nextEntry, with -1 (not 0) when there is none.
    int following(int k);
    // The class of the next adjacent entry; 0 when there is none.
    int classAfter(int k);
    // Removes entry k; false when the table refused (nothing left to remove).
    bool removed(int k);
    // Removes what stands at k for as long as the test holds of it; whether anything went.
    template <class Test> bool removeWhile(int k, Test holds)
    {
        bool any = false;
        while (holds()) {
            if (!removed(k)) {
                break;
            }
            any = true;
        }
        return any;
    }

    void datesub(int k);
    bool followsDeterminer(int k);
    void correlativeComparative(int i);
    void takeOffComparative(int k);
};

}  // namespace esp

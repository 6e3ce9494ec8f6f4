// Stage four: the clauses the earlier stages built are joined with their conjunctions and with
// each other, the last loose words go into their clause, and the negation marker settles the
// auxiliaries of every entry that remains.
#include "generation/stage_four.h"

#include "analysis/negation.h"

namespace esp {

void StageFour::run()
{
    dump(u"== sub4 start");
    joinConjunctionsWithClauses();
    joinAdjacentClauses();
    closeLastClauses();
    dump(u"sub4 9 ");
    joinLastClausesAndSettleNegation();
    stripLonePredicate();
    dump(u"sub4 exit======");
}

void StageFour::joinConjunctionsWithClauses()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A subordinating conjunction goes behind its clause; a gloss "A～B" wraps it: A clause B.
        if (c(i) == 93 && c(i + 1) == 9) {
            const std::size_t wave = ja(i).find(u'～');
            if (wave != std::u16string::npos) {
                ja(i + 1).insert(0, ja(i), 0, wave);
                ja(i).erase(0, wave + 1);
            }
            join(i, Swapped, Left);
            c(i) = 7;
        }
        // The first member of a paired conjunction goes behind its clause.
        if (c(i) == 94 && c(i + 1) == 9) {
            join(i, Swapped, Left);
            c(i) = 6;
        }
        // A verb's object goes in front of it, and an adverb after them in front of both.
        if (c(i) == 30 && g(i + 1) == 1 && s(i + 1) == u"n") {
            join(i, Swapped, Left);
            if (g(i + 1) == 6) {
                join(i, Swapped, Left);
            }
        }
    });
}

void StageFour::joinAdjacentClauses()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // Two subordinate clauses in a row are one, with the second's attributes.
        if (c(i) == 7 && c(i + 1) == 7) {
            join(i, AsIs, Right);
        }
        // A subordinate clause after the main clause goes in front of it.
        if (c(i) == 9 && c(i + 1) == 7) {
            join(i, Swapped, Left);
        }
        // A subordinate clause before the main clause stays in front and the main clause heads.
        if (c(i) == 7 && c(i + 1) == 9) {
            join(i, AsIs, Right);
        }
        // Two clauses in a row are one, in their order, with the second's attributes.
        if (c(i) == 9 && c(i + 1) == 9) {
            join(i, AsIs, Right);
        }
    });
}

void StageFour::closeLastClauses()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A clause-initial noun and the predicate ending the clause are a clause; a name there
        // is the subject.
        if (start(i) && g(i) == 1 && m(i + 1) == 31 && end(i + 2)) {
            if (c(i) == 19) {
                s(i) = u"S";
            }
            join(i, AsIs, Left);
            c(i) = 9;
        }
        // After a clause conjunction: a noun and the predicate before the end are a clause, and
        // so is a predicate that ends its clause.
        if (is(c(i), 92, 93)) {
            if (g(i + 1) == 1 && m(i + 2) == 31 && is(c(i + 3), 1, 92)) {
                join(i + 1, AsIs, Left);
                c(i + 1) = 9;
            }
            if (m(i + 1) == 31 && end(i + 2)) {
                c(i + 1) = 9;
            }
        }
        // A noun before the terminator goes in front of the postpositional phrase before it.
        if (c(i) == 64 && g(i + 1) == 1 && c(i + 2) == 1) {
            join(i, Swapped, Left);
        }
        // A postpositional phrase before the terminator goes in front of its noun.
        if (g(i) == 1 && c(i + 1) == 64 && c(i + 2) == 1) {
            join(i, Swapped, Left);
        }
        // A noun before the terminator goes in front of its predicate.
        if (m(i) == 31 && g(i + 1) == 1 && c(i + 2) == 1) {
            join(i, Swapped, Left);
        }
        // A noun after a postpositional phrase goes in front of it.
        if (c(i) == 64 && g(i + 1) == 1) {
            join(i, Swapped, Left);
        }
        // An infinitive ending the clause goes in front of its noun.
        if (g(i) == 1 && c(i + 1) == 36 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A postpositional phrase after a clause-initial noun goes in front of it.
        if (start(i) && g(i) == 1 && c(i + 1) == 64) {
            join(i, Swapped, Left);
        }
    });
}

void StageFour::joinLastClausesAndSettleNegation()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A subordinating conjunction still before its clause goes behind it; the clause heads.
        if (c(i) == 93 && c(i + 1) == 9) {
            join(i, Swapped, Right);
        }
        // Clause, clause conjunction, clause: one clause in their order.
        if (c(i) == 9 && c(i + 1) == 92 && c(i + 2) == 9) {
            join3(i, AsIs, Left);
        }
        // Two clauses in a row are one, in their order, with the first's attributes.
        if (c(i) == 9 && c(i + 1) == 9) {
            join(i, AsIs, Left);
        }
        // The negation marker turns the entry's auxiliaries negative; otherwise their braces go.
        hiteishoei(ctx, ja(i));
    });
}

void StageFour::stripLonePredicate()
{
    // A predicate followed only by the terminator has no object for its particle.
    if (m(sx()) == 31 && c(sx() + 1) == 1) {
        strip(sx());
    }
}

}  // namespace esp

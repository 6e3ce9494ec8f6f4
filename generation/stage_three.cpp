// Stage three: the phrases the earlier stages built become clauses. Subject, object and predicate
// go into Japanese order as their case marks say and the result is one clause entry (class 9);
// "ke" clauses become "こと" objects and relative clauses move in front of their noun.
#include "generation/stage_three.h"

namespace esp {

void StageThree::run()
{
    dump(u"sub3 in");
    buildOpeningStatement();
    attachPhrasesAtClauseEnds();
    joinRelativeClauses();
    buildSubjectObjectPredicateClauses();
    dump(u"sub3 9999");
    attachComplementsAndNonFiniteForms();
    dump(u"sub3 aaaaa");
    buildClausesFromInitialWords();
    closeRemainingClauses();
    attachPrepositionsAndLeftovers();
    dump(u"sub3 exit .......................................");
}

void StageThree::buildOpeningStatement()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // "X says that ..." opening a long sentence: "X は次のこと says," announces what follows.
        if (i == sx() && sx() + 5 < ex() && c(i) == 10 && c(i + 1) == 30 && c(i + 2) == 98) {
            ja(i + 2) = u"次のこと";
            join(i + 1, Swapped, Left);
            join(i, AsIs, Left);
            ja(i) += u",";
            c(i) = 9;
        }
    });
}

void StageThree::attachPhrasesAtClauseEnds()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // "Both in A and in B" at a clause end: each phrase before its conjunction, one phrase.
        if (c(i) == 94 && c(i + 1) == 64 && c(i + 2) == 95 && c(i + 3) == 64 && end(i + 4)) {
            join(i + 2, Swapped, Right);
            join(i, Swapped, Right);
            join(i, AsIs, Left);
            c(i) = 64;
        }
        // A phrase of a noun-linking preposition takes in the noun that ends the clause.
        if (c(i) == 65 && g(i + 1) == 1 && end(i + 2)) {
            join(i, AsIs, Right);
            c(i) = 64;
        }
        // An adverb ending the clause goes in front of its predicate.
        if (m(i) == 31 && g(i + 1) == 6 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A postpositional phrase ending the clause goes in front of its noun.
        if (g(i) == 1 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // The noun ending the clause goes in front of the infinitive or participle before it.
        if (is(c(i), 36, 37) && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // An infinitive's postpositional phrase goes in front of it when a noun ends the clause.
        if (c(i) == 36 && c(i + 1) == 64 && g(i + 2) == 1 && end(i + 3)) {
            join(i, Swapped, Left);
        }
        // A postpositional phrase after a clause-initial noun goes in front of it.
        if (start(i) && g(i) == 1 && c(i + 1) == 64) {
            join(i, Swapped, Left);
        }
        // An adverb ending the clause goes in front of the adjective before it.
        if (g(i) == 5 && g(i + 1) == 6 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // Once more after the rules above: a postpositional phrase ending the clause before its noun.
        if (g(i) == 1 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // An adverb ending the clause goes in front of the noun before it.
        if (g(i) == 1 && c(i + 1) == 60 && end(i + 2)) {
            join(i, Swapped, Left);
        }
    });
}

void StageThree::joinRelativeClauses()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // Noun, relative word and the relative clause's predicate before the main one: the
        // predicate goes in front of the noun and the relative word is not translated.
        if (c(i) == 25 && c(i + 1) == 29 && m(i + 2) == 31 && m(i + 3) == 31) {
            ja(i + 1).clear();
            join3(i, Swapped, Left);
            c(i) = 10;
        }
    });
}

void StageThree::buildSubjectObjectPredicateClauses()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A phrase stage two built after its predicate goes in front of it.
        if (m(i) == 31 && c(i + 1) == 8) {
            join(i, Swapped, Left);
        }
        // Noun, predicate, adjective: the adjective goes before the predicate, the noun leads.
        if (start(i) && g(i) == 1 && m(i + 1) == 31 && g(i + 2) == 5 && end(i + 3)) {
            join(i + 1, Swapped, Left);
            join(i, AsIs, Left);
            c(i) = 9;
        }
        // Predicate, then two nouns: subject, object, predicate; with no subject marked the
        // second noun is taken as the subject.
        if (start(i) && m(i) == 31 && g(i + 1) == 1 && g(i + 2) == 1 && end(i + 3)) {
            if (s(i + 1) != u"S" && s(i + 2) != u"S") {
                s(i + 2) = u"S";
            }
            if (s(i + 1) == u"S") {
                ja(i) = ja(i + 2) + ja(i);
                ja(i + 2).clear();
                remove(i + 2);
                join(i, Swapped, Left);
            } else if (s(i + 2) == u"S") {
                s(i + 1) = u"n";
                join(i, Swapped, Left);
                join(i, Swapped, Left);
            }
            c(i) = 9;
        }
        // Adjective, predicate, noun: the noun, then the adjective with its predicate.
        if (start(i) && g(i) == 5 && m(i + 1) == 31 && g(i + 2) == 1 && end(i + 3)) {
            join(i, AsIs, Right);
            dump(u"sun3 5 ");
            join(i, Swapped, Left);
            c(i) = 9;
        }
        // Two nouns, then the predicate: the subject leads and the object follows it.
        if (start(i) && g(i) == 1 && g(i + 1) == 1 && m(i + 2) == 31 && end(i + 3)) {
            if (s(i) == u"n" && s(i + 1) == u"S") {
                ja(i + 2) = ja(i) + ja(i + 2);
                ja(i).clear();
                join(i + 1, AsIs, Left);
                c(i + 1) = 9;
                remove(i);
            } else if (s(i) == u"S") {
                s(i + 1) = u"n";
                join(i + 1, AsIs, Right);
                join(i, AsIs, Left);
                c(i) = 9;
            }
        }
        // Subject, predicate, comma and a participle: the participle's phrase leads the clause.
        if (start(i) && g(i) == 1 && s(i) == u"S" && m(i + 1) == 31 && ja(i + 2) == u"," && c(i + 3) == 37 &&
            end(i + 4)) {
            strip(i + 4);
            ja(i) = ja(i + 3) + u"," + ja(i);
            join(i + 1, AsIs, Left);
            remove(i + 2);
            join(i, AsIs, Left);
            c(i) = 9;
        }
    });
}

void StageThree::attachComplementsAndNonFiniteForms()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A "ke" clause after its predicate becomes the object "... こと".
        if (m(i) == 31 && c(i + 1) == 98 && c(i + 2) == 9) {
            ja(i + 1) = u"こと";
            join(i + 1, Swapped, Left);
            c(i + 1) = 10;
            s(i + 1) = u"n";
        }
        // An adjective after its noun, before a mark with no class, goes in front of the noun.
        if (g(i) == 1 && g(i + 1) == 5 && c(i + 2) == 0) {
            join(i, Swapped, Left);
        }
        // A comma before a postpositional phrase that ends the clause is dropped.
        if (ja(i) == u"," && c(i + 1) == 64 && end(i + 2)) {
            remove(i);
        }
        // The copula's adjective goes in front of it when a verb follows.
        if (c(i) == 31 && g(i + 1) == 5 && g(i + 2) == 3) {
            join(i, Swapped, Left);
        }
        // An infinitive ending the clause goes in front of its predicate.
        if (m(i) == 31 && is(c(i + 1), 38, 36) && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // So does a participle ending the clause.
        if (m(i) == 31 && c(i + 1) == 37 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // Participle, conjunction, infinitive: one phrase in their own order.
        if (c(i) == 37 && c(i + 1) == 90 && c(i + 2) == 36) {
            join3(i, AsIs, Left);
        }
    });
}

void StageThree::buildClausesFromInitialWords()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // At most one of: a clause-initial noun with its predicate, or else a predicate on its own.
        if (start(i) && g(i) == 1 && m(i + 1) == 31) {
            // Noun, predicate, noun: the subject leads, the object goes before the predicate.
            if (g(i + 2) == 1 && end(i + 3)) {
                if (s(i) == u"S") {
                    s(i + 2) = u"n";
                    join(i + 1, Swapped, Left);
                } else if (s(i) == u"n" && s(i + 2) == u"S") {
                    join(i, AsIs, Left);
                    join(i, Swapped, Left);
                    c(i) = 9;
                } else {
                    s(i) = u"S";
                    s(i + 2) = u"n";
                    join(i + 1, Swapped, Left);
                }
                join(i, AsIs, Left);
                c(i) = 9;
            } else if (end(i + 2)) {
                join(i, AsIs, Left);
                c(i) = 9;
            }
        } else {
            // A predicate that ends its clause is a clause.
            if (m(i) == 31 && end(i + 1)) {
                strip(i);
                c(i) = 9;
            }
            // A verb's object ending the clause, or before a comma, goes in front of it.
            if (g(i) == 3 && g(i + 1) == 1 && s(i + 1) == u"n" && (end(i + 2) || src(i + 2) == u",")) {
                join(i, Swapped, Left);
            }
        }
        // A clause-initial predicate takes an infinitive, or an adjective ending the clause, in
        // front of it; a predicate alone in its clause is a clause.
        if (start(i) && m(i) == 31) {
            if (c(i + 1) == 36 || (g(i + 1) == 5 && end(i + 2))) {
                join(i, Swapped, Left);
                c(i) = 9;
            } else if (end(i + 1)) {
                strip(i);
                c(i) = 9;
            }
        }
        // Paired conjunction with two nouns: each conjunction after its noun, one noun phrase;
        // before a predicate the second conjunction is not translated.
        if (c(i) == 94 && g(i + 1) == 1 && c(i + 2) == 95 && g(i + 3) == 1) {
            if (m(i + 4) == 31) {
                ja(i + 2).clear();
            }
            join(i + 2, Swapped, Right);
            join(i, Swapped, Right);
            join(i, AsIs, Right);
        }
    });
}

void StageThree::closeRemainingClauses()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A relative clause's object goes in front of its predicate before the main predicate.
        if (c(i) == 29 && m(i + 1) == 31 && g(i + 2) == 1 && s(i + 2) == u"n" && m(i + 3) == 31) {
            join(i + 1, Swapped, Left);
            c(i + 1) = 9;
        }
        // Noun, relative word, clause: the clause goes in front of the noun, the relative word
        // is not translated.
        if (c(i) == 25 && c(i + 1) == 29 && c(i + 2) == 9) {
            ja(i + 1).clear();
            join3(i, Swapped, Left);
            c(i) = 10;
        }
        // Verb, "ke" and a clause: the clause becomes the object "... こと" in front of the verb.
        if (g(i) == 3 && c(i + 1) == 98 && c(i + 2) == 9) {
            ja(i + 1) = u"こと";
            join(i + 1, Swapped, Left);
            c(i + 1) = 10;
            s(i + 1) = u"n";
            join(i, Swapped, Left);
        }
        // A clause-initial noun and the predicate ending the clause are a clause.
        if (start(i) && g(i) == 1 && m(i + 1) == 31 && end(i + 2)) {
            join(i, AsIs, Left);
            c(i) = 9;
        }
        // A postpositional phrase ending the clause goes in front of its noun.
        if (g(i) == 1 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A clause-initial predicate and the noun ending the clause: the noun first, a clause.
        if (start(i) && m(i) == 31 && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
            c(i) = 9;
        }
        // Noun, preposition and what it governs: in reverse order, one noun phrase.
        if (g(i) == 1 && c(i + 1) == 70 && g(i + 2) != 0) {
            join3(i, Swapped, Left);
        }
    });
}

void StageThree::attachPrepositionsAndLeftovers()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A preposition and the noun ending the clause: the noun first, a postpositional phrase.
        if (g(i) == 7 && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // A postpositional phrase ending the clause goes in front of its verb.
        if (g(i) == 3 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // Infinitive, conjunction, infinitive: one phrase in their own order.
        if (c(i) == 36 && c(i + 1) == 90 && c(i + 2) == 36) {
            join3(i, AsIs, Left);
        }
        // An infinitive ending the clause goes in front of its predicate.
        if (m(i) == 31 && c(i + 1) == 36 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // What the clause tests read here, for following the participle rule in the trace.
        ctx.trace.line(
            u"sub3 start(i)=", start(i) ? u"True" : u"False", u" end(i+3)=", end(i + 3) ? u"True" : u"False");
        // A participle after a clause-initial noun goes in front of it, without its particle.
        if (start(i) && g(i) == 1 && c(i + 1) == 37) {
            strip(i + 1);
            join(i, Swapped, Left);
        }
        // An infinitive ending the clause after a subordinating conjunction is its clause.
        if (c(i) == 93 && c(i + 1) == 36 && end(i + 2)) {
            c(i + 1) = 9;
        }
    });
}

}  // namespace esp

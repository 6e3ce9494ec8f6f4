// Stage one: phrase building. A preposition and its noun become a postpositional phrase, an
// adjective joins its noun, an adverb joins the word it modifies, and small verb phrases form
// around adverbs.
#include "generation/stage_one.h"

namespace esp {

namespace {

// Passive participle endings, singular and plural, searched as text: a word's last three
// letters are looked for anywhere in these.
constexpr std::u16string_view kPassiveEndings = u" ata ita ota ";
constexpr std::u16string_view kPassivePluralEndings = u" ataj itaj otaj ";

// The last n characters, or the whole text when it is shorter.
std::u16string lastChars(const std::u16string& s, std::size_t n)
{
    return s.size() <= n ? s : s.substr(s.size() - n);
}

bool endsLikePassiveParticiple(const std::u16string& words)
{
    const std::u16string tail = lastChars(words, 3);
    return inStr(kPassiveEndings, tail) > 0 || inStr(kPassivePluralEndings, tail) > 0;
}

}  // namespace

// Prepositions, adjectives and adverbs with the word they belong to.
void StageOne::joinModifiers()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A preposition before an infinitive used as a noun: the phrase is postpositional.
        if (g(i) == 7 && c(i + 1) == 10 && src(i + 1).ends_with(u"i")) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // An adverb before a preposition goes after it and the preposition stays the head.
        if (g(i) == 6 && g(i + 1) == 7) {
            join(i, Swapped, Right);
        }
        // Two prepositional conjunctions in a row.
        if (c(i) == 70 && c(i + 1) == 70) {
            join(i, Swapped, Left);
        }
        // A noun, an adverb and the copula: the adverb goes in front of the noun.
        if (g(i) == 1 && g(i + 1) == 6 && c(i + 2) == 31) {
            join(i, Swapped, Left);
        }
        // An adverb before an adjective or a verb.
        if (c(i) == 60 && is(g(i + 1), 5, 3)) {
            join(i, AsIs, Right);
        }
        // An adjective before a noun in the same case.
        if (g(i) == 5 && g(i + 1) == 1 && s(i) == s(i + 1)) {
            join(i, AsIs, Right);
        }
        // A postpositional phrase after its noun goes in front of it.
        if (g(i) == 1 && c(i + 1) == 64) {
            join(i, Swapped, Left);
        }
        // Two infinitives joined by a conjunction at the end of a clause, without their particles.
        if (c(i) == 36 && c(i + 1) == 90 && c(i + 2) == 36 && end(i + 3)) {
            strip(i);
            strip(i + 2);
            join3(i, AsIs, Left);
        }
    });
}

// Adverbial participles with a passive participle, and the copula with an adverb and an
// infinitive.
void StageOne::joinParticiplesAndInfinitives()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // An adverbial participle before a passive participle.
        if (c(i) == 37 && endsLikePassiveParticiple(src(i + 1))) {
            join(i, AsIs, Right);
        }
        // The copula, an adverb and an infinitive: the adverb goes in front of the copula.
        if (c(i) == 31 && c(i + 1) == 60 && c(i + 2) == 36) {
            join(i, Swapped, Left);
        }
    });
}

// Nouns with their adjectives, from the end of the range backwards.
void StageOne::joinNounsAndAdjectives()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // An object with a subject-case adjective at the end of a clause: "Nが A こと".
        if (g(i) == 1 && g(i + 1) == 5 && end(i + 2) && s(i) == u"n" && s(i + 1) == u"S") {
            ja(i) += u"が";
            join(i, AsIs, Right);
            ja(i) += u"こと";
        }
        // A noun and an adjective in the same case at the end of a clause: the adjective first.
        if (g(i) == 1 && g(i + 1) == 5 && end(i + 2) && s(i) == s(i + 1)) {
            join(i, Swapped, Right);
        }
        // A verb, an object and an infinitive: the object is the infinitive's subject.
        if (c(i) == 30 && g(i + 1) == 1 && s(i + 1) == u"n" && c(i + 2) == 36) {
            ja(i + 1) += u"が";
            c(i + 1) = 60;
            join(i + 1, AsIs, Right);
        }
        // An adverb before an adjective.
        if (c(i) == 60 && g(i + 1) == 5) {
            join(i, AsIs, Right);
        }
        // A verb, an adverb and a preposition: the adverb goes in front of the verb.
        if (g(i) == 3 && c(i + 1) == 60 && g(i + 2) == 7) {
            join(i, Swapped, Left);
        }
        // An adjective before a noun, or before a noun with a relative clause.
        if (g(i) == 5 && (g(i + 1) == 1 || c(i + 1) == 25)) {
            join(i, AsIs, Right);
        }
        // A prepositional conjunction with a noun that opens the range or ends a clause.
        if (c(i) == 70 && g(i + 1) == 1 && (i == sx() || end(i + 2))) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
    });
}

// Adverbs with the words they modify, and adjectives that stand alone.
void StageOne::attachAdverbs()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A preposition, an adverb and a noun: the adverb joins the noun.
        if (g(i) == 7 && g(i + 1) == 6 && g(i + 2) == 1) {
            join(i + 1, AsIs, Right);
        }
        // A trailing adverb's gloss goes after the next word's and the adverb leaves the table.
        if (c(i) == 63 && g(i + 1) != 0) {
            ja(i + 1) += ja(i);
            remove(i);
        }
        // An adjective alone at the start of a clause.
        if (start(i) && g(i) == 5 && (end(i + 1) || g(i + 1) == 7)) {
            c(i) = 18;
        }
        // Between two prepositions a noun and its adjective: the adjective first.
        if (g(i) == 7 && g(i + 1) == 1 && g(i + 2) == 5 && g(i + 3) == 7) {
            join(i + 1, Swapped, Left);
        }
        // Between two prepositions an adjective and its noun.
        if (g(i) == 7 && g(i + 1) == 5 && g(i + 2) == 1 && g(i + 3) == 7) {
            join(i + 1, AsIs, Right);
        }
        // An adverb before an adjective or another adverb.
        if (is(c(i), 61, 60) && (g(i + 1) == 5 || c(i + 1) == 60)) {
            join(i, AsIs, Right);
        }
        // An intensifier before a verb.
        if (c(i) == 61 && g(i + 1) == 3) {
            join(i, AsIs, Right);
        }
        // A noun and an adverb that end a clause: the adverb goes in front of the noun.
        if (g(i) != 5 && g(i + 1) == 1 && c(i + 2) == 60 && end(i + 3)) {
            join(i + 1, Swapped, Left);
        }
        // An adverb before a preposition is marked as a particle and joins it.
        if (c(i) == 60 && g(i + 1) == 7) {
            ja(i) += u"??";
            join(i, AsIs, Right);
        }
    });
}

// Adverbs with verbs, names after nouns, and dates.
void StageOne::joinAdverbsToVerbs()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // An adverb before a verb.
        if (c(i) == 60 && c(i + 1) == 30) {
            join(i, AsIs, Right);
        }
        // A subject, an adverb and the copula: the adverb goes in front of the subject.
        if (start(i) && g(i) == 1 && c(i + 1) == 60 && c(i + 2) == 31) {
            join(i, Swapped, Left);
        }
        // An adverb between the copula and a conjunction or the end drops its に.
        if (c(i) == 31 && c(i + 1) == 60 && (g(i + 2) == 9 || c(i + 2) == 1) && ja(i + 1).ends_with(u"に")) {
            dropTail(ja(i + 1), 1);
        }
        // An adverb after a verb goes in front of it.
        if (g(i) == 3 && c(i + 1) == 60) {
            join(i, Swapped, Left);
        }
        // Nouns joined by a conjunction at the start of a clause.
        if (start(i) && g(i) == 1 && c(i + 1) == 90 && g(i + 2) == 1) {
            join3(i, AsIs, Right);
        }
        // A noun before a proper name.
        if (g(i) == 1 && c(i + 1) == 19) {
            join(i, AsIs, Left);
        }
        // An ordinal day with "de" and its month: the month first.
        if (c(i) == 52 && src(i + 1) == u"de" && c(i + 2) == 16) {
            ja(i + 1) = u"";
            join3(i, Swapped, Left);
        }
    });
}

// Noun lists, adjectives with nouns and prepositions with their nouns, from the end of the range
// backwards.
void StageOne::buildPostpositionalPhrases()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A word, a conjunction and a noun that ends the clause.
        if (g(i) != 0 && c(i + 1) == 90 && g(i + 2) == 1 && end(i + 3)) {
            join3(i, AsIs, Right);
        }
        // An adjective before a noun, or before a noun with a relative clause.
        if (g(i) == 5 && (g(i + 1) == 1 || c(i + 1) == 25)) {
            join(i, AsIs, Right);
        }
        // A noun and its adjective at the start or the end of a clause: the adjective first.
        if ((start(i) || end(i + 2)) && g(i) == 1 && g(i + 1) == 5) {
            join(i, Swapped, Left);
        }
        // A noun and its adjective before a verb or the end of a clause: the adjective first.
        if (start2(i) && (g(i + 2) == 3 || end(i + 2)) && g(i) == 1 && g(i + 1) == 5) {
            join(i, Swapped, Left);
        }
        // A preposition before an interrogative word.
        if (g(i) == 7 && c(i + 1) == 28) {
            join(i, Swapped, Right);
        }
        // A preposition with its noun before a verb or the end of a clause.
        if (g(i) == 7 && g(i + 1) == 1 && (g(i + 2) == 3 || end(i + 2))) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // A postpositional phrase after its noun at the end of a clause loses its particle and
        // goes in front.
        if (g(i) == 1 && c(i + 1) == 64 && end(i + 2)) {
            strip(i + 1);
            join(i, Swapped, Left);
        }
    });
}

// Prepositional conjunctions with what they govern, and noun lists after verbs and prepositions.
void StageOne::joinConjunctivePhrases()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A noun, an adverb and a preposition: the adverb goes in front of the noun.
        if (g(i) == 1 && c(i + 1) == 60 && g(i + 2) == 7) {
            join(i, Swapped, Left);
        }
        // Two prepositional conjunctions in a row.
        if (c(i) == 70 && c(i + 1) == 70) {
            join(i, Swapped, Left);
        }
        // Two prepositional conjunctions joined by a conjunction.
        if (c(i) == 70 && c(i + 1) == 90 && c(i + 2) == 70) {
            join3(i, AsIs, Left);
        }
        // A prepositional conjunction before an infinitive is an adverbial phrase.
        if (c(i) == 70 && c(i + 1) == 36) {
            join(i, Swapped, Right);
            c(i) = 37;
        }
        // Nouns joined by a conjunction after a clause start, a verb or a preposition.
        if (start2(i) && g(i) == 1 && c(i + 1) == 90 && g(i + 2) == 1) {
            join3(i, AsIs, Right);
        }
    });
}

// Adjectives with nouns whatever their case, and prepositions before adjectives.
void StageOne::joinRemainingAdjectives()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // An adjective before a noun.
        if (g(i) == 5 && g(i + 1) == 1) {
            join(i, AsIs, Right);
        }
        // A noun and its adjective at the start or the end of a clause: the adjective first.
        if ((start(i) || end(i + 2)) && g(i) == 1 && g(i + 1) == 5) {
            join(i, Swapped, Left);
        }
        // After a preposition or a verb, a noun and its adjective before a verb or the end of a
        // clause: the adjective first.
        if (is(g(i), 7, 3) && (g(i + 3) == 3 || end(i + 3)) && g(i + 1) == 1 && g(i + 2) == 5) {
            join(i + 1, Swapped, Left);
        }
        // A preposition with an adjective before a conjunction or a verb is a postpositional phrase;
        // the prepositions of class 72 make the other kind.
        if (g(i) == 7 && g(i + 1) == 5 && ((g(i + 2) == 9 && g(i + 3) != 5) || g(i + 2) == 3)) {
            join(i, Swapped, Left);
            c(i) = c(i) == 72 ? 65 : 64;
        }
        // Adjectives joined by a conjunction at the end of a clause.
        if (g(i) == 5 && c(i + 1) == 90 && g(i + 2) == 5 && end(i + 3)) {
            join3(i, AsIs, Right);
        }
        // Nouns joined by a conjunction at the start of a clause.
        if (start(i) && g(i) == 1 && c(i + 1) == 90 && g(i + 2) == 1) {
            join3(i, AsIs, Right);
        }
    });
}

// The last joins of the stage, and the marks stage two reads: nouns with a relative clause,
// conjunctions that open a clause.
void StageOne::finishClausePhrases()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A noun and its adjective at the end of a clause: the adjective first.
        if (g(i) == 1 && g(i + 1) == 5 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A noun before a relative word carries the relative clause.
        if (g(i) == 1 && c(i + 1) == 29) {
            c(i) = 25;
        }
        // A conjunction before a predicate opens a clause.
        if (c(i) == 90 && m(i + 1) == 31) {
            c(i) = 92;
        }
        // A subordinating conjunction with only a noun before the end of a clause is a preposition.
        if (c(i) == 93 && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // A verb, an object and a complementiser: the object becomes "Nに" in front of the verb.
        if (g(i) == 3 && g(i + 1) == 1 && s(i + 1) == u"n" && c(i + 2) == 98) {
            ja(i + 1) += u"に";
            c(i + 1) = 60;
            join(i, Swapped, Left);
        }
    });
}

}  // namespace esp

// Stage one: numbers, lists and fixed expressions, the first passes of the stage; the phrase
// building that follows them is in stage_one_phrases.cpp.
#include "generation/stage_one.h"

namespace esp {

namespace {

// Head nouns that follow their proper name in Japanese: "monto Fuji" is 富士山.
constexpr std::u16string_view kGeographicalHeads = u" monto urbo rivero regiono gubernio insuro ";

// Abbreviations that close a list ("ktp" and its kin), read as the list's last word.
constexpr std::u16string_view kListClosers = u" ktp . k.a . k.c . k.s . k.t.p . ";

// Yesterday, today and tomorrow, which can stand as the subject of the copula.
constexpr std::u16string_view kDayWords = u" hierau^ hodiau^ morgau^ ";

// The abbreviation stands in the list as a word of its own, or as the start of one followed by
// a full stop.
bool closesList(std::u16string_view w)
{
    return listed(kListClosers, w) || contains(kListClosers, u" " + std::u16string(w) + u".");
}

// A proper name in Latin letters, digits or ASCII signs keeps a blank from the name before it.
bool startsAtOrBeforeZ(std::u16string_view s)
{
    return !s.empty() && s.front() <= u'Z';
}

}  // namespace

void StageOne::run()
{
    dump(u"sub1 start ///////////////////////////////////");
    joinNumbers();
    joinQuantities();
    joinListsAndNames();
    joinCorrelativePairs();
    dump(u"ne nur");
    joinFixedExpressions();
    dump(u"sub1 aaa");
    joinModifiers();
    dump(u"sub1 50B ");
    joinParticiplesAndInfinitives();
    joinNounsAndAdjectives();
    attachAdverbs();
    dump(u"nur");
    joinAdverbsToVerbs();
    dump(u" sub1 pass 1");
    buildPostpositionalPhrases();
    joinConjunctivePhrases();
    joinRemainingAdjectives();
    finishClausePhrases();
    dump(u"sub1 exit####################");
}

int StageOne::firstWithClass(int wordClass, int from, int last)
{
    for (int j = from; j <= last; ++j) {
        if (c(j) == wordClass) {
            return j;
        }
    }
    return -1;
}

int StageOne::firstWithClauseMark(int mark, int from, int last)
{
    for (int j = from; j <= last; ++j) {
        if (m(j) == mark) {
            return j;
        }
    }
    return -1;
}

// Numbers written in several pieces become one number.
void StageOne::joinNumbers()
{
    forwardPass(sx(), ex(), [&](int& i) {
        // Two runs of digits keep a blank between them.
        if (c(i) == 56 && c(i + 1) == 56) {
            ja(i) += u" ";
        }
        // A number and a number word next to it are one number.
        if (is(c(i), 56, 57) && is(c(i + 1), 56, 57)) {
            join(i, AsIs, Right);
        }
    });
}

// Quantity words with their numbers, numbers before nouns, and years.
void StageOne::joinQuantities()
{
    forwardPass(sx(), ex(), [&](int& i) {
        const std::u16string w = low(i);
        // At most one of the quantity words applies.
        if (w == u"pli ol" && is(c(i + 1), 56, 57)) {
            // "more than N": N以上, or N人以上 when people are counted.
            ja(i) = c(i + 2) == 11 ? u"人以上" : u"以上";
            join(i, Swapped, Left);
            c(i) = 52;
        } else if (w == u"malpli" && low(i + 1) == u"ol" && is(c(i + 2), 56, 57)) {
            // "fewer than N": N未満.
            join(i, AsIs, Left);
            ja(i) = u"未満";
            join(i, Swapped, Right);
            c(i) = 52;
        } else if (w == u"nur") {
            // "only" before a number is たった; before a verb it is だけ after the verb.
            if (is(c(i + 1), 56, 57)) {
                ja(i) = u"たった";
                join(i, AsIs, Right);
            }
            // Once joined to its number "nur" is no longer alone: emptying the entry then would
            // lose the number ("nur du restis").
            if (c(i + 1) == 30 && low(i) == u"nur") {
                ja(i) = u"";
                ja(i + 1) += u"だけ";
                join(i, AsIs, Right);
            }
        } else if (w == u"dum" && g(i + 1) == 1 && end(i + 2)) {
            // "during" a noun that ends the clause: Nの間に.
            ja(i) = u"の間に";
            join(i, Swapped, Left);
            c(i) = 64;
        } else if (w == u"po" && is(c(i + 1), 56, 57)) {
            // "N each": づつ goes after the counted noun, or the number stands alone as an adverb.
            if (g(i + 2) == 1) {
                ja(i + 2) += u"づつ";
                ja(i) = u"";
            } else {
                join(i, Swapped, Left);
                c(i) = 60;
            }
        } else if (w == u"la jaro" && c(i + 1) == 56) {
            // "the year N": the number first.
            join(i, Swapped, Left);
        }
        // A number counts the noun after it.
        if (is(c(i), 56, 57) && g(i + 1) == 1) {
            join(i, AsIs, Right);
        }
        // "en" with a four-digit number is a year: N年.
        if (is(low(i), u"en", u", en") && c(i + 1) == 56 && ja(i + 1).size() == 4) {
            ja(i) = u"年";
            join(i, Swapped, Left);
            c(i) = 60;
        }
    });
}

// Coordinated adjectives, adverbs and nouns, lists with commas, and proper-name sequences,
// built from the end of the range backwards.
void StageOne::joinListsAndNames()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // Adjectives joined by a conjunction, and the comma list before them.
        if (g(i) == 5 && c(i + 1) == 90 && g(i + 2) == 5) {
            join3(i, AsIs, Right);
            extendListBackwards(i);
        }
        // Two adjectives in a row describe the same thing.
        if (g(i) == 5 && g(i + 1) == 5) {
            join(i, AsIs, Right);
        }
        // Adverbs joined by a conjunction.
        if (g(i) == 6 && c(i + 1) == 90 && g(i + 2) == 6) {
            join3(i, AsIs, Right);
        }
        // Two proper names separated by a comma.
        if (c(i) == 19 && ja(i + 1) == u"," && c(i + 2) == 19) {
            join3(i, AsIs, Right);
        }
        // A proper name of several words.
        if (c(i) == 19 && c(i + 1) == 19) {
            if (startsAtOrBeforeZ(ja(i + 1))) {
                ja(i + 1) = u" " + ja(i + 1);
            }
            join(i, AsIs, Left);
        }
        // A mountain, town or river goes after its name.
        if (g(i) == 1 && c(i + 1) == 19) {
            std::u16string head = low(i);
            if (head.starts_with(u"la ")) {
                head.erase(0, 3);
            }
            if (head.ends_with(u"n")) {
                head.pop_back();
            }
            if (listed(kGeographicalHeads, head)) {
                join(i, Swapped, Left);
            }
        }
        // Nouns in the same case joined by a conjunction at the start of a clause, and the comma
        // list before them.
        if (start2(i) && g(i) == 1 && c(i + 1) == 90 && g(i + 2) == 1 && s(i) == s(i + 2)) {
            join3(i, AsIs, Right);
            extendListBackwards(i);
        }
        // Two prepositional conjunctions joined by a conjunction.
        if (c(i) == 70 && c(i + 1) == 90 && c(i + 2) == 70) {
            join3(i, AsIs, Left);
        }
    });
}

// "A, B, C kaj D": each noun and comma in front of the joined tail joins it, and the pass goes
// on from the list's first member.
void StageOne::extendListBackwards(int& i)
{
    while (i - 2 >= sx() && g(i - 2) == 1 && src(i - 1) == u",") {
        i -= 2;
        join3(i, AsIs, Right);
    }
}

// Paired conjunctions with their clauses and words; "any ... ever" before nouns, subordinators
// with no predicate to govern, and an adjective that is the complement of the copula.
void StageOne::joinCorrelativePairs()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A pair's first member before a predicate: the second members later on open clauses.
        if (c(i) == 94 && m(i + 1) == 31) {
            join(i, Swapped, Right);
            for (int j = i, last = ex() - 1; j <= last; ++j) {
                if (c(j) == 95) {
                    c(j) = 92;
                    ja(j) = u"";
                    if (low(j - 1) == u",") {
                        join(j - 1, AsIs, Right);
                    }
                }
            }
        }
        // A pair's first member before a word: with its second member, the whole pair is one entry.
        if (c(i) == 94 && m(i + 1) != 31 && (!end(i + 1) || g(i + 1) == 1)) {
            if (g(i + 1) == g(i + 3) && c(i + 2) == 95) {
                join(i + 2, Swapped, Right);
                join(i, Swapped, Right);
                join(i, AsIs, Left);
            } else {
                join(i, Swapped, Right);
            }
        }
        // A pair's second member goes after the word it governs.
        if (c(i) == 95 && !end(i + 1)) {
            join(i, Swapped, Right);
        }
        // "Xでも" before a noun: でも goes after the noun.
        if (is(g(i), 5, 6) && g(i + 1) == 1 && ja(i).ends_with(u"～でも")) {
            dropTail(ja(i), 3);
            c(i) = 55;
            ja(i + 1) += u"でも";
            join(i, AsIs, Right);
        }
        // A subordinating conjunction with no predicate after it acts as a preposition.
        if (c(i) == 93 && firstWithClauseMark(31, i, ex()) < 0) {
            c(i) = 70;
        }
        // An adjective before a pronoun and the copula is the copula's complement.
        if (g(i) == 5 && c(i + 1) == 20 && c(i + 2) == 31) {
            ja(i + 2) = ja(i) + ja(i + 2);
            c(i + 1) = 10;
            ja(i) = u"";
            join(i, AsIs, Right);
        }
    });
}

// Paired conjunctions, abbreviations that close a list, and fixed words, from the end of the
// range backwards.
void StageOne::joinFixedExpressions()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A pair's first member with its word, and the second member with its own.
        if (c(i) == 94 && !end(i + 1)) {
            join(i, Swapped, Right);
            if (c(i + 1) == 95 && !end(i + 2)) {
                join(i + 1, Swapped, Right);
                join(i, AsIs, Right);
            }
        }
        // A pair's second member: the word after it joins the one that follows.
        if (c(i) == 95 && !end(i + 1)) {
            join(i + 1, Swapped, Right);
        }
        // "... aŭ ne" after a predicate: "or not" is そうでない.
        if (m(i) == 31 && low(i + 1) == u"au^" && low(i + 2) == u"ne" && end(i + 3)) {
            ja(i + 2) = u"そうでない";
            join3(i, AsIs, Left);
        }
        // "ktp" and its kin close the list before them.
        if (g(i) == 1 && g(i + 1) == 6 && closesList(low(i + 1))) {
            join(i, AsIs, Left);
        }
        // A sign without class joins the terminator.
        if (c(i) == 0 && c(i + 1) == 1) {
            join(i, AsIs, Right);
        }
        const std::u16string w = low(i);
        // At most one of the fixed words applies.
        if (w == u"!" && src(i + 1) == u"\"") {
            // An exclamation mark before a closing quotation mark, and the terminator after it.
            join(i, AsIs, Left);
            if (c(i + 1) == 1) {
                join(i, AsIs, Right);
            }
        } else if (w == u"nenian" && g(i + 1) == 1) {
            // "no kind of N": Nも; the marker keeps the topic particle off the noun.
            ja(i + 1) += u"!!も";
        } else if (w == u"ec^" && is(g(i + 1), 6, 1)) {
            // "even" goes after the word it stresses.
            join(i, Swapped, Right);
        } else if (w == u"g^is" && end(i + 2)) {
            // "until N" is Nまで, and "de M ĝis N" is MからNまで.
            join(i, Swapped, Left);
            c(i) = 64;
            // The "de" must lie inside the range: before sx is the rest of the sentence.
            if (i > 2 && i - 2 >= sx() && src(i - 2) == u"de") {
                i -= 2;
                join(i, Swapped, Left);
                join(i, AsIs, Left);
                c(i) = 64;
            }
        } else if (is(w, u"iu", u"iuj") && g(i + 1) == 1) {
            // "some N": あるN.
            ja(i) = u"ある";
            join(i, AsIs, Right);
        } else if (w == u"nur" && (is(g(i + 1), 3, 1) || is(c(i + 1), 60, 7))) {
            // "only" goes after the word it limits as だけ.
            ja(i) = u"";
            c(i) = 60;
            ja(i + 1) += u"だけ";
            join(i, Swapped, Right);
        } else if (w == u"nur" && c(i) == 63 && is(g(i + 1), 1, 5)) {
            // "only" as an adverb before a noun or an adjective.
            ja(i) = u"だけ";
            join(i, Swapped, Right);
        } else if (w == u"c^u" && i == sx()) {
            // "ĉu" opening the range only marks the question.
            ja(i) = u"";
        } else if (w == u"kiel" && low(ex()) == u"." && c(i) == 28 && g(i + 1) == 1) {
            // "kiel" before a noun in a statement is "as": として.
            c(i) = 70;
            ja(i) = u"として";
        } else if (w == u"tiel" && g(i + 1) == 5) {
            // "so A that ...": 非常にA, and the complementiser becomes それで.
            const int j = firstWithClass(98, i, ex() - 1);
            if (j >= 0) {
                c(j) = 92;
                ja(j) = u"それで";
                ja(i) = u"非常に";
            }
        } else if (w == u"kioma" && g(i + 1) == 1) {
            // "the how-manieth N" stays with its noun.
            join(i, AsIs, Left);
        }
        // Yesterday, today or tomorrow before the copula is its subject.
        if (start(i) && inStr(kDayWords, low(i)) > 0 && c(i + 1) == 31) {
            c(i) = 14;
            s(i) = u"S";
        }
        // An adverb before "de": "from" is から after the adverb.
        if (c(i) == 60 && low(i + 1) == u"de") {
            ja(i + 1) = u"から";
            join(i, Swapped, Right);
        }
        // An adverb of degree before a noun or an adjective.
        if (c(i) == 63 && is(g(i + 1), 1, 5)) {
            join(i, AsIs, Right);
        }
        // "mem" (itself) stays with its noun or pronoun.
        if ((c(i) == 20 || g(i) == 1) && low(i + 1) == u"mem") {
            join(i, AsIs, Left);
        }
        // Two adverbs joined by a conjunction at the end of a clause.
        if (c(i) == 60 && c(i + 1) == 90 && c(i + 2) == 60 && end(i + 3)) {
            join3(i, AsIs, Right);
        }
        // An adverb opening the range keeps the comma after it.
        if (i == sx() && c(i) == 60 && ja(i + 1) == u",") {
            join(i, AsIs, Left);
        }
        // Nouns joined by a conjunction.
        if (g(i) == 1 && c(i + 1) == 90 && g(i + 2) == 1) {
            join3(i, AsIs, Right);
        }
        // An ordinal day with "de" and its month: the month first.
        if (c(i) == 52 && src(i + 1) == u"de" && c(i + 2) == 16) {
            ja(i + 1) = u"";
            join3(i, Swapped, Left);
        }
        // "ne nur A sed ankaŭ B": each conjunction goes after its noun, then the two halves join.
        if (is(low(i), u"ne sole", u"ne nur") && g(i + 1) == 1 && is(low(i + 2), u"sed ankau^", u"sed") &&
            g(i + 3) == 1) {
            join(i + 2, Swapped, Right);
            join(i, Swapped, Right);
            join(i, AsIs, Right);
        }
        // A noun before "da" is a measure: "glaso da akvo".
        if (g(i) == 1 && src(i + 1) == u"da") {
            join(i, AsIs, Left);
            c(i) = 55;
        }
        // An adverb before a noun that ends the clause.
        if (c(i) == 60 && g(i + 1) == 1 && end(i + 2)) {
            join(i, AsIs, Right);
        }
        // The copula opening the range, an adverb and an infinitive: the adverb's に goes.
        if (i == sx() && c(i) == 31 && c(i + 1) == 60 && c(i + 2) == 36) {
            if (ja(i + 1).ends_with(u"に")) {
                dropTail(ja(i + 1), 1);
            }
            join(i, Swapped, Left);
        }
    });
}

}  // namespace esp

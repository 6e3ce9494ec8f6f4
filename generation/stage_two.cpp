// Stage two of generation, first half: interrogative words in questions, noun lists, verb
// chains, and the postpositional phrases, objects and non-finite verbs around each predicate.
#include "generation/stage_two.h"

#include <string_view>

namespace esp {
namespace {

// Plural and accusative forms that the interrogative rows read as another form.
struct ReadAs {
    std::u16string_view form;
    std::u16string_view readAs;
};
constexpr ReadAs kInterrogativeForms[] = {
    {u"kiuj", u"kiu"},    // which, plural
    {u"kiujn", u"kiun"},  // which, plural accusative
    {u"kiajn", u"kia"},   // what kind, plural accusative
    {u"kiaj", u"kia"},    // what kind, plural
};

std::u16string_view interrogativeRow(std::u16string_view w)
{
    for (const ReadAs& r : kInterrogativeForms) {
        if (r.form == w) {
            return r.readAs;
        }
    }
    return w;
}

}  // namespace

void StageTwo::run()
{
    dump(u"TRANsub2 -start ");
    rewriteInterrogatives();
    dump(u"sub2 111");
    joinNounLists();
    joinInfinitivesAndInsertedPhrases();
    nominaliseInfinitivePhrases();
    dump(u"sub2 1122 ");
    attachPhrasesToPredicates();
    dump(u"sub2 xxxxx");
    buildQuestionClauses();
    buildRelativeClausesAndPairs();
    dump(u" sub2 exit /////////////");
}

void StageTwo::fixQuestionMark()
{
    if (is(ja(ex()), u"?", u"？")) {
        ja(ex()) = u"か？";
    }
}

// In a question each interrogative word gets its Japanese reading and takes in the noun it asks
// about; a statement keeps its ki- words for the relative-clause rules.
void StageTwo::rewriteInterrogatives()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // Only a range that ends in "?" is a question, as the range stands now.
        if (src(ex()) != u"?") {
            return;
        }
        // The question ends in "か？".
        fixQuestionMark();
        // A preposition in front of an interrogative follows it.
        if (c(i) == 70 && c(i + 1) == 28) {
            join(i, Swapped, Right);
        }
        // Each interrogative has its own reading; at most one of these applies.
        if (c(i) == 28) {
            const std::u16string word = low(i);
            const std::u16string_view w = interrogativeRow(word);
            if (w == u"kian") {
                // "kian": what kind of, as an object; with a subject and its predicate after it,
                // it goes in front of the predicate.
                c(i) = 28;
                m(i) = 28;
                s(i) = u"n";
                if (g(i + 1) == 1) {
                    join(i, AsIs, Left);
                }
                if (g(i + 1) == 1 && s(i + 1) == u"S" && m(i + 2) == 31 && end(i + 3)) {
                    ja(i + 2) = ja(i) + ja(i + 2);
                    join(i + 1, AsIs, Left);
                    c(i + 1) = 8;
                    remove(i);
                }
            } else if (w == u"kies") {
                // "kies" keeps its dictionary reading.
            } else if (w == u"kioma") {
                // "kioma" before a noun: which (in order).
                if (g(i + 1) == 1) {
                    ja(i) = u"どの";
                    join(i, AsIs, Left);
                    s(i) = u"n";
                }
            } else if (w == u"kiu") {
                ja(i) = u"誰[どれ]";
                c(i) = 28;
            } else if (w == u"kiun") {
                // "kiun": whom, or which before a noun; a second noun is then its object.
                ja(i) = u"だれ[何]";
                if (g(i + 1) == 1) {
                    ja(i) = u"どの";
                    join(i, AsIs, Left);
                    s(i) = u"n";
                }
                if (g(i + 1) == 1) {
                    ja(i) += u"を";
                    join(i, AsIs, Right);
                }
            } else if (w == u"kio") {
                ja(i) = u"何";
                c(i) = 28;
            } else if (w == u"kion") {
                // "kion" before a noun is its object.
                ja(i) = u"何";
                if (g(i + 1) == 1) {
                    ja(i) += u"を";
                    join(i, AsIs, Right);
                }
            } else if (w == u"kiom") {
                // "kiom" alone keeps its dictionary reading.
            } else if (w == u"kiom da") {
                // "kiom da" takes in the noun it counts.
                if (g(i + 1) == 1) {
                    join(i, AsIs, Left);
                }
            } else if (w == u"kia") {
                // "kia" before the copula: how is it.
                if (c(i + 1) == 31) {
                    ja(i) = u"どのよう";
                    join(i, AsIs, Right);
                }
            } else if (w == u"kie") {
                ja(i) = u"どこで";
            } else if (w == u"kien") {
                // "kien" keeps its dictionary reading.
            } else if (w == u"kiam") {
                ja(i) = u"いつ";
                c(i) = 60;
            } else if (w == u"kiel") {
                // "kiel" takes in a following adverb and a following noun.
                ja(i) = u"どのように";
                c(i) = 60;
                if (c(i + 1) == 60) {
                    join(i, AsIs, Right);
                }
                if (g(i + 1) == 1) {
                    join(i, AsIs, Right);
                }
            } else if (w == u"kial") {
                // "kial" before a noun: the noun leads.
                if (g(i + 1) == 1) {
                    join(i, AsIs, Right);
                }
            }
        }
        // An interrogative before a subject and its predicate goes in front of the predicate.
        if (c(i) == 28 && g(i + 1) == 1 && s(i + 1) == u"S" && m(i + 2) == 31 && end(i + 3)) {
            strip(i + 2);
            ja(i + 2) = ja(i) + ja(i + 2);
            ja(i) = u"";
            join(i + 1, AsIs, Right);
            join(i, AsIs, Left);
            c(i) = 8;
        }
    });
}

// "A kaj B" between nouns is one noun, and the commas before it extend the list backwards.
void StageTwo::joinNounLists()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // Two nouns joined by "kaj", then "X, " before them as long as room is left.
        if (g(i) == 1 && c(i + 1) == 90 && g(i + 2) == 1) {
            join3(i, AsIs, Right);
            while (i > sx() + 2 && g(i - 2) == 1 && src(i - 1) == u",") {
                i -= 2;
                join3(i, AsIs, Right);
            }
        }
    });
}

bool StageTwo::commaClosesPhrase(int i)
{
    const int last = ex();  // as it was when the rule began
    for (int j = i + 3; j <= last && j <= i + 10 && m(j) != 31; ++j) {
        if (src(j) == u"," && m(j + 1) == 31) {
            return true;
        }
    }
    return false;
}

// A verb takes its infinitive, and a clause's first noun takes a phrase set off by commas.
void StageTwo::joinInfinitivesAndInsertedPhrases()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A finite verb with an infinitive after it: the infinitive comes first.
        if (c(i) == 30 && c(i + 1) == 36) {
            join(i, Swapped, Left);
        }
        // A noun near the start followed by ", ... ," and the predicate: everything up to the
        // second comma becomes one noun. The loop also ends when the range runs out, so that a
        // table without the expected predicate cannot keep it going.
        if (i < sx() + 5 && g(i) == 1 && src(i + 1) == u"," && commaClosesPhrase(i)) {
            join3(i, AsIs, Left);
            while (m(i + 1) != 31) {
                const int before = ex();
                join(i, AsIs, Left);
                if (ex() == before) {
                    break;
                }
            }
        }
    });
}

// An infinitive with its object before a predicate is a nominal clause ("...こと").
void StageTwo::nominaliseInfinitivePhrases()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A clause-initial infinitive and its noun, followed by the predicate.
        if (start(i) && c(i) == 36 && g(i + 1) == 1 && m(i + 2) == 31) {
            join(i, Swapped, Left);
            c(i) = 13;
            s(i) = u"n";
        }
    });
}

// From the end backwards: prepositions take their nouns, and objects, postpositional phrases and
// non-finite verbs move in front of the predicate or word they belong to.
void StageTwo::attachPhrasesToPredicates()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // A copula opening the range before a noun and an infinitive: the noun goes in front,
        // and the copula takes "は" for the infinitive that will stand before it.
        if (i == sx() && c(i) == 31) {
            if (g(i + 1) == 1 && c(i + 2) == 36) {
                join(i, Swapped, Left);
            }
            if (c(i + 1) == 36) {
                ja(i) = u"は" + ja(i);
            }
        }
        // A conjunction used as a preposition takes its noun: a postpositional phrase.
        if (c(i) == 70 && g(i + 1) == 1) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // A preposition of the other kind takes its noun: the other phrase class.
        if (c(i) == 72 && g(i + 1) == 1) {
            join(i, Swapped, Left);
            c(i) = 65;
        }
        // A noun with an attributive phrase becomes an adjective phrase, which then modifies the
        // next noun.
        if (g(i) == 1 && c(i + 1) == 75) {
            join(i, AsIs, Left);
            c(i) = 55;
            if (g(i + 1) == 1) {
                join(i, AsIs, Right);
            }
        }
        // A preposition before an adjective at a clause end or before a preposition or verb.
        if (is(c(i), 70, 72) && g(i + 1) == 5 && (end(i + 2) || is(g(i + 2), 7, 3))) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // At a clause start: an infinitive takes its object, and a noun with its predicate at
        // the clause end becomes a clause.
        if (start2(i)) {
            if (c(i) == 36 && g(i + 1) == 1) {
                join(i, Swapped, Left);
            }
            if (g(i) == 1 && m(i + 1) == 31 && end(i + 2)) {
                strip(i + 1);
                join(i, AsIs, Left);
                c(i) = 9;
            }
        }
        // A verb's object at the clause end goes in front of it.
        if (g(i) == 3 && g(i + 1) == 1 && s(i + 1) == u"n" && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A verb form that waits for a clause end is an infinitive there.
        if (c(i) == 38 && end(i + 1)) {
            c(i) = 36;
        }
        // A phrase of the other kind before a postpositional phrase: one phrase, classed as the
        // second.
        if (c(i) == 65 && c(i + 1) == 64) {
            join(i, AsIs, Right);
        }
        // A postpositional phrase or adverb followed by a postpositional phrase.
        if (is(c(i), 64, 60) && c(i + 1) == 64) {
            join(i, Swapped, Right);
        }
        // A verb with a postpositional phrase at the clause end.
        if (g(i) == 3 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A noun with an adverbial participle at the clause end.
        if (g(i) == 1 && c(i + 1) == 37 && end(i + 2)) {
            strip(i + 1);
            join(i, Swapped, Left);
        }
        // An adjective with a postpositional phrase at the clause end.
        if (g(i) == 5 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // "ke" with a subject and its predicate: a "...こと" clause, as an object.
        if (c(i) == 98 && g(i + 1) == 1 && m(i + 2) == 31 && end(i + 3)) {
            join(i + 1, AsIs, Left);
            c(i + 1) = 9;
            ja(i) = u"こと";
            join(i, Swapped, Left);
            c(i) = 13;
            s(i) = u"n";
        }
        // An adjective or noun with an adverb at the clause end.
        if (is(g(i), 5, 1) && g(i + 1) == 6 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // An adverbial participle with its noun at the clause end.
        if (c(i) == 37 && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A predicate with an infinitive or participle at the clause end; the participle keeps
        // the particle.
        if (m(i) == 31 && is(c(i + 1), 36, 37) && end(i + 2)) {
            if (c(i + 1) == 37) {
                strip(i);
            }
            join(i, Swapped, Left);
        }
        // A comma before a postpositional phrase at the clause end goes with it.
        if (ja(i) == u"," && c(i + 1) == 64 && end(i + 2)) {
            join(i, AsIs, Right);
        }
        // Two postpositional phrases at the clause end: the second one leads.
        if (c(i) == 64 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A predicate with its object at the clause end.
        if (m(i) == 31 && g(i + 1) == 1 && s(i + 1) == u"n" && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // "kiel" with a noun at the clause end: "as ...".
        if (low(i) == u"kiel" && g(i + 1) == 1 && end(i + 2)) {
            ja(i) = u"のように(として) ";
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // A noun with an adjective at the clause end.
        if (g(i) == 1 && g(i + 1) == 5 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A predicate with an infinitive or waiting verb form at the clause end.
        if (m(i) == 31 && is(c(i + 1), 36, 38) && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // The copula with a postpositional phrase and an adjective at the clause end.
        if (c(i) == 31 && c(i + 1) == 64 && g(i + 2) == 5 && end(i + 3)) {
            join(i + 1, AsIs, Right);
            join(i, Swapped, Left);
            strip(i);
        }
        // An adverb opening a clause modifies the noun after it.
        if (start(i) && g(i) == 6 && g(i + 1) == 1) {
            join(i, AsIs, Right);
        }
    });
}

}  // namespace esp

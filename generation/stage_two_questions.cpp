// Stage two of generation, second half: question clauses around an interrogative word, the
// phrases still waiting for their predicate, relative and nominal clauses and paired conjunctions.
#include <string_view>

#include "generation/stage_two.h"

namespace esp {
namespace {

// What an interrogative asks for when it stands before a noun and its predicate.
struct Reading {
    std::u16string_view word;
    std::u16string_view ja;
};
constexpr Reading kAskedBeforeNoun[] = {
    {u"kion", u"何を"},        // what, as the object
    {u"kiom", u"どのぐらい"},  // how much
    {u"kian", u"どのような"},  // what kind of
};

std::u16string_view askedBeforeNoun(std::u16string_view word)
{
    for (const Reading& r : kAskedBeforeNoun) {
        if (r.word == word) {
            return r.ja;
        }
    }
    return {};
}

// Cuts the first "??" out of the text; false when it has none.
bool cutMarker(std::u16string& ja)
{
    const std::size_t at = ja.find(u"??");
    if (at == std::u16string::npos) {
        return false;
    }
    ja.erase(at, 2);
    return true;
}

}  // namespace

void StageTwo::questionWithTwoNouns(int i)
{
    // Object then subject: the subject leads, then the interrogative, the object and the
    // predicate.
    if (s(i + 1) == u"n" && s(i + 2) == u"S") {
        join(i, AsIs, Right);
        ja(i + 2) = ja(i) + ja(i + 2);
        dump(u"sub2=----");
        ja(i) = u"";
        join(i + 1, AsIs, Right);
        join(i, AsIs, Left);
        return;
    }
    // Two subjects and an interrogative with a slot ("??"): the first noun fills the slot, and
    // the whole goes in front of the second noun and the predicate.
    if (s(i + 1) == u"S" && s(i + 2) == u"S" && contains(ja(i), u"??")) {
        if (ja(i + 1).starts_with(u"?u")) {
            ja(i + 1).erase(0, 2);
        }
        const std::u16string asked = ja(i);
        const std::size_t slot = asked.find(u"??");
        ja(i + 2) = asked.substr(0, slot) + ja(i + 1) + asked.substr(slot + 2) + ja(i + 2);
        remove(i + 1);
        remove(i);
        join(i, AsIs, Left);
    }
    c(i) = 8;
    fixQuestionMark();
}

void StageTwo::questionBeforePredicate(int i)
{
    if (low(i) == u"kion") {
        ja(i) = u"何を";
        s(i) = u"n";
    }
    join(i, AsIs, Left);
    c(i) = 8;
    fixQuestionMark();
}

// Question clauses first, then whatever phrases still stand beside their predicate.
void StageTwo::buildQuestionClauses()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // An interrogative before a noun: "kiom da" counts it, "kiun" asks which.
        if (c(i) == 28 && g(i + 1) == 1) {
            if (low(i) == u"kiom da") {
                join(i, AsIs, Left);
            }
            if (low(i) == u"kiun") {
                ja(i) = u"どの";
                s(i) = u"n";
            }
        }
        // Where the pass stands, for the trace.
        ctx.trace.line(u" sub2  ---", i);
        // An interrogative, two nouns and their predicate.
        if (c(i) == 28 && g(i + 1) == 1 && g(i + 2) == 1 && m(i + 3) == 31 && end(i + 4)) {
            questionWithTwoNouns(i);
        }
        // An interrogative, a noun and the copula at a clause start: "...か".
        if (start(i) && c(i) == 28 && g(i + 1) == 1 && c(i + 2) == 31 && end(i + 3)) {
            ja(i + 2) = ja(i) + ja(i + 2) + u"か";
            join(i + 1, AsIs, Left);
            c(i + 1) = 9;
            remove(i);
        }
        // "kion" or "kiun" as the object of a verb with its subject after it.
        if (start(i) && c(i) == 28 && c(i + 1) == 30 && g(i + 2) == 1 && end(i + 3) &&
            is(low(i), u"kion", u"kiun")) {
            ja(i) += u"を";
            join(i, AsIs, Right);
            join(i, Swapped, Left);
            c(i) = 9;
            if (src(i + 1) == u"?") {
                ja(i + 1) = u"か?";
            }
        }
        // A verb with a phrase of the other kind at the clause end.
        if (g(i) == 3 && c(i + 1) == 65 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // An interrogative, a noun, the predicate and a second noun: object and subject are
        // put in Japanese order by their case marks.
        if (c(i) == 28 && g(i + 1) == 1 && m(i + 2) == 31 && g(i + 3) == 1 && end(i + 4)) {
            if (s(i + 1) == u"n" && s(i + 3) == u"S") {
                join(i, AsIs, Right);
                join(i, AsIs, Right);
                join(i, Swapped, Left);
            } else {
                join(i + 2, Swapped, Left);
                join(i, AsIs, Right);
                join(i, AsIs, Left);
            }
            c(i) = 8;
            fixQuestionMark();
        }
        // An interrogative, a noun and the predicate: the noun's case decides which leads.
        if (c(i) == 28 && g(i + 1) == 1 && m(i + 2) == 31 && end(i + 3)) {
            const std::u16string_view asked = askedBeforeNoun(low(i));
            if (!asked.empty()) {
                ja(i) = asked;
            }
            cutMarker(ja(i));
            if (s(i + 1) != u"n") {
                join(i, AsIs, Right);
                join(i, AsIs, Left);
            } else {
                join(i, AsIs, Left);
                join(i, AsIs, Right);
            }
            c(i) = 8;
            fixQuestionMark();
        }
        // An interrogative, an adjective, the predicate and a noun.
        if (c(i) == 28 && g(i + 1) == 5 && m(i + 2) == 31 && g(i + 3) == 1 && end(i + 4)) {
            join(i, AsIs, Right);
            join(i, AsIs, Right);
            join(i, Swapped, Left);
            c(i) = 8;
            fixQuestionMark();
        }
        // An interrogative, the predicate and a noun: a subject noun (or a name) leads, and the
        // interrogative is then the object.
        if (c(i) == 28 && m(i + 1) == 31 && g(i + 2) == 1 && end(i + 3)) {
            if (s(i + 2) != u"S" && c(i + 2) != 19) {
                join(i + 1, Swapped, Left);
                join(i, AsIs, Left);
            } else {
                s(i) = u"n";
                if (cutMarker(ja(i))) {
                    strip(i + 1);
                }
                join(i, AsIs, Right);
                join(i, Swapped, Left);
            }
            c(i) = 8;
            fixQuestionMark();
        }
        // An interrogative, the copula and an adjective.
        if (c(i) == 28 && c(i + 1) == 31 && g(i + 2) == 5 && end(i + 3)) {
            join(i + 1, Swapped, Left);
            ja(i) += low(i).starts_with(u"kion") ? u"!!を" : u"が";
            join(i, AsIs, Left);
            c(i) = 8;
            fixQuestionMark();
        }
        // "kio" or "kiu" as the subject of a verb at a clause start.
        if (start(i) && c(i) == 28 && c(i + 1) == 30 && end(i + 2) && is(low(i), u"kio", u"kiu")) {
            ja(i) += u"!!が";
            join(i, AsIs, Left);
            c(i) = 9;
            if (src(i + 1) == u"?") {
                ja(i + 1) = u"か?";
            }
        }
        // An interrogative right before its predicate.
        if (c(i) == 28 && m(i + 1) == 31 && end(i + 2)) {
            questionBeforePredicate(i);
        }
        // A verb, "kiel" and a noun: "...として" in front of the verb.
        if (g(i) == 3 && low(i + 1) == u"kiel" && g(i + 2) == 1 && end(i + 3)) {
            ja(i + 1) = u"として";
            join(i + 1, Swapped, Left);
            strip(i);
            join(i, Swapped, Left);
        }
        // A clause-initial postpositional phrase before a noun and its predicate.
        if (start(i) && c(i) == 64 && g(i + 1) == 1 && m(i + 2) == 31) {
            join(i, AsIs, Right);
        }
        // A clause-initial infinitive with the copula: the infinitive is the subject.
        if (start(i) && c(i) == 36 && c(i + 1) == 31 && end(i + 2)) {
            c(i) = 10;
            s(i) = u"S";
            join(i, AsIs, Right);
            c(i) = 9;
        }
        // A clause-initial noun with its predicate: a clause.
        if (start(i) && g(i) == 1 && m(i + 1) == 31 && end(i + 2)) {
            strip(i + 1);
            join(i, AsIs, Left);
            c(i) = 9;
        }
        // An infinitive at the clause end loses its particle.
        if (c(i) == 36 && end(i + 1)) {
            strip(i);
        }
        // A phrase of the other kind before an adjective.
        if (c(i) == 65 && g(i + 1) == 5) {
            join(i, AsIs, Right);
        }
        // An infinitive, a postpositional phrase and a noun at the clause end.
        if (c(i) == 36 && c(i + 1) == 64 && g(i + 2) == 1 && end(i + 3)) {
            join(i, Swapped, Left);
        }
        // A predicate, a phrase of the other kind and an infinitive at the clause end.
        if (m(i) == 31 && c(i + 1) == 65 && c(i + 2) == 36 && end(i + 3)) {
            join(i, Swapped, Left);
        }
        // A noun with a postpositional phrase after it.
        if (g(i) == 1 && c(i + 1) == 64) {
            join(i, Swapped, Left);
        }
        // A verb with a phrase of the other kind at the clause end.
        if (g(i) == 3 && c(i + 1) == 65 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A predicate with "ke" and its clause: "...こと" as the object, in front.
        if (m(i) == 31 && c(i + 1) == 98 && c(i + 2) == 9) {
            c(i + 1) = 10;
            s(i + 1) = u"n";
            ja(i + 1) = u"こと";
            join(i + 1, Swapped, Left);
            join(i, Swapped, Left);
        }
        // A phrase of the other kind with its noun at the clause end.
        if (c(i) == 65 && g(i + 1) == 1 && end(i + 2)) {
            join(i, AsIs, Right);
        }
        // A noun with a phrase of the other kind at the clause end.
        if (g(i) == 1 && c(i + 1) == 65 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // An infinitive or adverbial participle with its noun at the clause end.
        if (is(c(i), 36, 37) && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // An adverbial participle with its noun at the clause end.
        if (c(i) == 37 && g(i + 1) == 1 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A predicate with a postpositional phrase at the clause end.
        if (m(i) == 31 && c(i + 1) == 64 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A verb with a postpositional phrase after it.
        if (g(i) == 3 && c(i + 1) == 64) {
            join(i, Swapped, Left);
        }
        // A verb, a preposition and its noun at the clause end: an adverbial phrase.
        if (g(i) == 3 && g(i + 1) == 7 && g(i + 2) == 1 && end(i + 3)) {
            join(i + 1, Swapped, Left);
            c(i) = 60;
            join(i, Swapped, Left);
        }
        // A verb, an adjective and a postpositional phrase at the clause end.
        if (g(i) == 3 && g(i + 1) == 5 && c(i + 2) == 64 && end(i + 3)) {
            join(i + 1, AsIs, Left);
            join(i, Swapped, Left);
        }
        // A noun, "kaj" and the word after it, before a clause end.
        if (g(i) == 1 && c(i + 1) == 90 && end(i + 3)) {
            join3(i, AsIs, Right);
        }
        // A verb with an adverbial participle at the clause end: the participle goes in front,
        // and neither keeps its object particle.
        if (g(i) == 3 && c(i + 1) == 37 && end(i + 2)) {
            strip(i + 1);
            strip(i);
            join(i, Swapped, Left);
        }
        // Adjectives or nouns on both sides of a comma at the clause end.
        if (is(g(i), 5, 1) && ja(i + 1) == u"," && is(g(i + 2), 1, 5) && end(i + 3)) {
            join3(i, AsIs, Left);
        }
        // A noun, a comma and an adverbial participle: the participle leads, and the entry after
        // the clause end loses its particle.
        if (g(i) == 1 && ja(i + 1) == u"," && c(i + 2) == 37 && end(i + 3)) {
            strip(i + 4);
            join3(i, Swapped, Left);
        }
        // A verb with an adjective at the clause end.
        if (g(i) == 3 && g(i + 1) == 5 && end(i + 2)) {
            join(i, Swapped, Left);
        }
        // A verb with its object at the clause end.
        if (g(i) == 3 && g(i + 1) == 1 && s(i + 1) == u"n" && end(i + 2)) {
            join(i, Swapped, Left);
        }
    });
}

// From the end backwards: relative clauses, "kaj" before a clause, and paired conjunctions.
void StageTwo::buildRelativeClausesAndPairs()
{
    backwardPass(ex() - 1, sx(), [&](int& i) {
        // An interrogative right before its predicate.
        if (c(i) == 28 && m(i + 1) == 31 && end(i + 2)) {
            questionBeforePredicate(i);
        }
        // "kaj" before a predicate joins clauses.
        if (c(i) == 90 && m(i + 1) == 31) {
            c(i) = 92;
        }
        // A verb with two accusative nouns at the clause end: the first takes "に".
        if (c(i) == 30 && g(i + 1) == 1 && g(i + 2) == 1 && end(i + 3) && s(i + 1) == u"n" &&
            s(i + 2) == u"n") {
            ja(i + 1) += u"に";
            join(i + 1, AsIs, Right);
        }
        // A relative word, an object, a subject and the predicate: "...のこと" after the clause.
        if (c(i) == 29 && g(i + 1) == 1 && g(i + 2) == 1 && m(i + 3) == 31 && end(i + 4) &&
            s(i + 1) == u"n" && s(i + 2) == u"S") {
            ja(i + 2) += u"!!が";
            join(i + 2, AsIs, Right);
            join(i + 1, Swapped, Left);
            ja(i) = u"のこと";
            join(i, Swapped, Right);
            c(i) = 13;
        }
        // A clause-initial object, the predicate and its subject: subject, object, predicate.
        if (start(i) && g(i) == 1 && m(i + 1) == 31 && g(i + 2) == 1 && end(i + 3) && s(i) == u"n" &&
            s(i + 2) == u"S") {
            join(i, AsIs, Right);
            join(i, Swapped, Left);
            c(i) = 9;
        }
        // A clause-initial copula, a noun and an infinitive: the infinitive is the subject.
        if (start(i) && c(i) == 31 && g(i + 1) == 1 && c(i + 2) == 36 && end(i + 3)) {
            s(i + 1) = u"n";
            join(i, Swapped, Left);
            c(i + 1) = 10;
            s(i + 1) = u"S";
            join(i, Swapped, Left);
            c(i) = 9;
        }
        // A paired conjunction with its two nouns ("kaj X kaj Y", "nek X nek Y"): one adverbial
        // phrase.
        if (c(i) == 94 && g(i + 1) == 1 && c(i + 2) == 95 && g(i + 3) == 1 && end(i + 4)) {
            join(i, Swapped, Left);
            c(i) = 60;
            join(i + 1, Swapped, Left);
            join(i, AsIs, Left);
            c(i) = 60;
        }
        // A predicate, an adjective and an infinitive at the clause end: the infinitive is the
        // topic.
        if (m(i) == 31 && g(i + 1) == 5 && c(i + 2) == 36 && end(i + 3)) {
            ja(i + 2) += u"は";
            join(i + 1, Swapped, Left);
        }
        // "ke" with its clause is a nominal object.
        if (c(i) == 98 && c(i + 1) == 9) {
            join(i, Swapped, Left);
            c(i) = 10;
            s(i) = u"n";
        }
    });
}

}  // namespace esp

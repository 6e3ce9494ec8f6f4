// Predicate composition: the copula, participles, "ne" and the verb endings of a predicate become
// one entry whose Japanese carries the template of the whole ending.
#include "analysis/predicate_composition.h"

#include <string>
#include <string_view>

#include "analysis/conjugation.h"
#include "analysis/rule_pass.h"

namespace esp {
namespace {

// The copula with a participle: the ending by the participle's form, for a copula in the present
// and the other tenses, in the past (12) and in the volitive (15), negated or not.
struct CopulaEnding {
    int participle;
    std::u16string_view negated;
    std::u16string_view negatedPast;
    std::u16string_view negatedVolitive;
    std::u16string_view plain;
    std::u16string_view plainPast;
    std::u16string_view plainVolitive;
};
// clang-format off
constexpr CopulaEnding kCopulaEndings[] = {
    {21, u"%8されていない", u"%5いなかった", u"%2しつつあるな", u"%8されて{いる}", u"%5{いた}", u"%2しつつあれ"},  // -ata
    {22, u"%8れてしまっていない", u"%8れていなかった", u"%5しまっていろ", u"%8れて{いる}", u"%8れて{いた}", u"%5{いろ}"},  // -ita
    {23, u"%8れようとしていない", u"%8れようとしていなかった", u"%8れようとしていろ", u"%8れようとして{いる}", u"%8れようとして{いた}", u"%8れようとして{いろ}"},  // -ota
    {31, u"%5いない", u"%5いなかった", u"%2つつあるな", u"%5{いる}", u"%5{いた}", u"%2つつあれ"},  // -anta
    {32, u"%5しまっていない", u"%5しまっていなかった", u"%5しまっているな", u"%5しまって{いる}", u"%5しまって{いた}", u"%5しまって{いろ}"},  // -inta
    {33, u"%0うとしていない", u"%0うとしていなかった", u"%0うとしていないでいろ", u"%0うとして{いる}", u"%0うとして{いた}", u"%0うとして{いろ}"},  // -onta
};
// clang-format on

std::u16string_view copulaEnding(int participle, int copula, bool negated)
{
    for (const CopulaEnding& row : kCopulaEndings) {
        if (row.participle != participle) {
            continue;
        }
        if (copula == 12) {
            return negated ? row.negatedPast : row.plainPast;
        }
        if (copula == 15) {
            return negated ? row.negatedVolitive : row.plainVolitive;
        }
        return negated ? row.negated : row.plain;
    }
    return {};
}

// A plain verb: the ending by its form. A participle standing without a copula is read as an
// adjective (class 55).
struct VerbEnding {
    int form;
    std::u16string_view negated;
    std::u16string_view plain;
    bool isParticiple;
};
// clang-format off
constexpr VerbEnding kVerbEndings[] = {
    {12, u"%7なかった", u"%6", false},  // -is
    {15, u"%7ないで下さい", u"%5下さい", false},  // -u, said to someone
    {21, u"%8れていない", u"%8れて{いる}", true},  // -ata
    {22, u"%8れていなかった", u"%8れた", true},  // -ita
    {23, u"%8れようとしていない", u"%8れようとして{いる}", true},  // -ota
    {31, u"%5いない", u"%5{いる}", true},  // -anta
    {32, u"%5いない", u"%6", true},  // -inta
    {33, u"%0うとしていない", u"%0うとして{いる}", true},  // -onta
};
// clang-format on
constexpr VerbEnding kOtherVerbEnding = {0, u"%7ない", u"%3", false};

const VerbEnding& verbEnding(int form)
{
    for (const VerbEnding& row : kVerbEndings) {
        if (row.form == form) {
            return row;
        }
    }
    return kOtherVerbEnding;
}

// Future and conditional endings add a mood word after the predicate.
struct MoodSuffix {
    int form;
    std::u16string_view withCopula;
    std::u16string_view withVerb;
};
constexpr MoodSuffix kMoodSuffixes[] = {
    {13, u"だろう", u"だろう"},  // -os
    {14, u"なら", u"だろう"},    // -us
};

std::u16string_view moodSuffix(int form, bool withCopula)
{
    for (const MoodSuffix& row : kMoodSuffixes) {
        if (row.form == form) {
            return withCopula ? row.withCopula : row.withVerb;
        }
    }
    return {};
}

// The row letters a verb's text ends in.
constexpr std::u16string_view kConjugationLetters = u"kKstnhmrwgdbSxNRQ";

// Cuts the first occurrence of `pattern` the way every template edit cuts: through deleteChars.
void deleteFirst(std::u16string& text, std::u16string_view pattern)
{
    deleteChars(text, inStr(text, pattern), static_cast<int>(pattern.size()));
}

class PredicateComposition : public RulePass {
public:
    using RulePass::RulePass;

    void joshiNew();

private:
    // The entry negates what it is joined with: the word "ne", or a reading carrying the marker.
    bool negates(int k) { return k >= 0 && (low(k) == u"ne" || contains(ja(k), u"{否定}")); }
    bool isMiOrNi(int k) { return k >= 0 && is(low(k), u"mi", u"ni"); }

    void composeCopula(int& k);
    void composeCopulaWithParticiple(int& k, int participle, bool negated);
    void composeLoneCopula(int& k, bool negated);
    void composeVerb(int& k);
};

void PredicateComposition::joshiNew()
{
    ctx.trace.DumpT(t, u"----joshiNew start ");
    ctx.trace.result(kConjugationLetters);
    forwardPass(sx(), ex(), [&](int& k) {
        // The copula, alone or with the participle it carries.
        if (c(k) == 31 || low(k) == u"esti") {
            composeCopula(k);
        }
        // A verb with its own ending, unless the copula has already composed it.
        if (c(k) == 30 && form(k) != -1) {
            composeVerb(k);
        }
        // An infinitive used as a noun: "doing".
        if (c(k) == 36 && !ja(k).empty() && contains(kConjugationLetters, ja(k).back())) {
            ja(k) += u"%3こと";
        }
        // "ne" before an adverbial participle: "without doing".
        if (c(k) == 37 && k > sx() && negates(k - 1)) {
            --k;
            join(k, AsIs, Right);
            const int code = inStr(ja(k), u"%");
            if (code > 0 && mid(ja(k), code, 2) == u"%5") {
                deleteChars(ja(k), code, 2);
                insertAt(ja(k), code, u"%7ないで");
            } else if (code > 0 && mid(ja(k), code, 4) == u"%8れて") {
                deleteChars(ja(k), code, 4);
                insertAt(ja(k), code, u"%7ないで");
            }
        }
    });
}

void PredicateComposition::composeCopula(int& k)
{
    bool negated = false;
    int n = k + 1;
    // A negating word after the copula is taken as an adverb.
    if (negates(n)) {
        c(n) = 60;
        negated = true;
    }
    // Up to two adverbs may stand between the copula and its participle.
    if (g(n) == 6) {
        ++n;
        if (negates(n)) {
            c(n) = 60;
            negated = true;
        }
        if (g(n) == 6) {
            ++n;
        }
    }
    if (c(n) == 30) {
        composeCopulaWithParticiple(k, n, negated);
    } else {
        composeLoneCopula(k, negated);
    }
}

void PredicateComposition::composeCopulaWithParticiple(int& k, int participle, bool negated)
{
    // "estas ne farata" says its negation in the ending, as "ne estas farata" does.
    for (int j = k + 1; j < participle; ++j) {
        if (low(j) == u"ne") {
            ja(j).clear();
        }
    }
    // The adverbs go into the participle, which then stands right after the copula.
    for (int adverbs = participle - (k + 1); adverbs > 0; --adverbs) {
        join(k + 1, AsIs, Right);
    }
    // A negation before the copula negates the predicate; the copula stays the head.
    if (k > sx() && negates(k - 1)) {
        c(k - 1) = 60;
        --k;
        join(k, AsIs, Right);
        negated = true;
    }
    const int copula = form(k);
    std::u16string ending(copulaEnding(form(k + 1), copula, negated));
    int predicateClass = 30;
    // "esti farata": the predicate is used as a noun.
    if (is(copula, 0, 10)) {
        ending += u"こと";
        predicateClass = 36;
    }
    // The copula gives the class and the tense, the participle the reading.
    c(k) = static_cast<std::int16_t>(predicateClass);
    ja(k).clear();
    join(k, AsIs, Left);
    ja(k) += ending;
    ja(k) += moodSuffix(copula, true);
    deleteFirst(ja(k), u"{否定}");
    form(k) = -1;
}

void PredicateComposition::composeLoneCopula(int& k, bool negated)
{
    if (low(k + 1) != u"ne") {
        // "ne estas": the negation before the copula joins it.
        if (k > sx() && negates(k - 1)) {
            --k;
            join(k, AsIs, Right);
            negated = true;
        }
    } else {
        // "estas ne": the negation after it is absorbed.
        ja(k + 1).clear();
        join(k, AsIs, Left);
        negated = true;
    }
    const int code = form(k);
    std::u16string_view text = negated ? u"でない" : u"で{ある}";
    if (code == 12) {
        text = negated ? u"でなかった" : u"で{あった}";
    }
    if (code == 15) {
        text = negated ? u"であるな" : u"で{あれ}";
        // "ni estu": let us be; "li estu": let him be.
        if (k > sx() && isMiOrNi(k - 1)) {
            text = negated ? u"でないでいよう" : u"あろう";
        } else if (k > sx() && g(k - 1) == 2) {
            text = negated ? u"でいないにしよう" : u"あらせよう";
        }
    }
    ja(k) = text;
    deleteFirst(ja(k), u"{否定}");
    ctx.trace.dump4(t, u"31!", ctx.translationPrefix, ctx.translationSuffix);
}

void PredicateComposition::composeVerb(int& k)
{
    // "faras ne": the "ne" after the verb is absorbed and the verb keeps its reading.
    if (low(k + 1) == u"ne") {
        ja(k + 1).clear();
        join(k, AsIs, Left);
        return;
    }
    bool negated = false;
    // "ne faras": the "ne" before the verb negates it.
    if (k > sx() && low(k - 1) == u"ne") {
        --k;
        ja(k).clear();
        join(k, AsIs, Right);
        negated = true;
    }
    ctx.trace.DumpT(t, u" joshi new ne ");
    const VerbEnding& row = verbEnding(form(k));
    std::u16string ending(negated ? row.negated : row.plain);
    if (row.isParticiple) {
        c(k) = 55;
    }
    // The volitive after "mi" or "ni" is "let us", after another pronoun "let him".
    if (form(k) == 15 && k > sx()) {
        if (isMiOrNi(k - 1)) {
            ending = negated ? u"%7ないでいよう" : u"%0う";
        } else if (g(k - 1) == 2) {
            ending = negated ? u"%9せないよう" : u"%9せよう";
        } else if (!negated && k > sx() + 1 && isMiOrNi(k - 2)) {
            ending = u"%0う";
        }
    }
    // A participle used as an adjective takes no object particle.
    if (!negated && row.isParticiple) {
        strip(k);
    }
    // A verb without an ending is used as a noun.
    if (form(k) == 0) {
        ending += u"こと";
        c(k) = 36;
    }
    ctx.trace.result(u"joshunew ne ", ja(k));
    ja(k) += ending;
    ja(k) += moodSuffix(form(k), false);
    deleteFirst(ja(k), u"{否定}");
    // The negative of ある is ない.
    deleteChars(ja(k), inStr(ja(k), u"あr%7ない"), 4);
}

}  // namespace

void joshiNew(SentenceContext& ctx)
{
    PredicateComposition(ctx).joshiNew();
}

}  // namespace esp

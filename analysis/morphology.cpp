// Endings and affixes: a word form in a sentence is rarely its own headword, so its plural,
// accusative and verb endings are taken off, its part-of-speech ending is exchanged, and its
// prefixes and suffixes are stripped, each candidate looked up in turn until one is found.
#include <array>

#include "analysis/lookup_internal.h"
#include "table/string_utils.h"

namespace esp {
namespace {

std::u16string without(std::u16string_view w, std::size_t tail)
{
    return std::u16string(w.substr(0, w.size() > tail ? w.size() - tail : 0));
}

// Endings that make a verb form, with the form's code.
struct Ending {
    std::u16string_view ending;
    int verbForm;
};
constexpr std::array<Ending, 4> kTenseEndings = {{
    {u"as", 11},  // present
    {u"is", 12},  // past
    {u"os", 13},  // future
    {u"us", 14},  // conditional
}};
constexpr std::array<Ending, 6> kParticipleEndings = {{
    {u"anta", 31},  // active: present, past, future
    {u"inta", 32},
    {u"onta", 33},
    {u"ata", 21},  // passive: present, past, future
    {u"ita", 22},
    {u"ota", 23},
}};

// One run of the ending analysis over one token. "Found" means a lookup changed the token's
// coverage since the run began.
class EndingAnalysis {
public:
    EndingAnalysis(LookupContext& ctx, int t) : ctx_(ctx), t_(t), coverAtStart_(cover()) {}

    void run(std::u16string_view word);

private:
    int cover() const { return ctx_.sentence.table.token(t_).tokenCover; }
    bool found() const { return cover() != coverAtStart_; }
    bool uncovered() const { return cover() == 0; }

    // Looks a candidate up; true once something has been found.
    bool lookUp(std::u16string_view candidate, const WordForm& form = {})
    {
        jishoS1_0(ctx_, candidate, t_, form);
        return found();
    }

    LookupContext& ctx_;
    int t_;
    int coverAtStart_;
};

bool beginsBelowA(std::u16string_view w)
{
    return w.empty() || w.front() < u'a';
}

void EndingAnalysis::run(std::u16string_view word)
{
    const std::u16string w(word);
    const std::u16string lower = toLower(w);
    const std::size_t n = w.size();

    if (lookUp(w) || (beginsBelowA(w) && lookUp(lower))) {
        return;
    }

    // Plural and accusative: "hundojn" is "hundo".
    std::u16string f = w;
    std::size_t caseEnding = 0;
    if (n >= 3) {
        if (endsWithAny(lower, {u"ojn", u"ajn"})) {
            caseEnding = 2;
        } else if (endsWithAny(lower, {u"oj", u"aj", u"on", u"an"})) {
            caseEnding = 1;
        }
    }
    if (caseEnding != 0) {
        f = without(w, caseEnding);
        if (lookUp(f) || (beginsBelowA(w) && lookUp(toLower(f)))) {
            return;
        }
    }

    // Tense and mood: "kuras" is "kuri" in the present.
    int verbForm = 0;
    if (caseEnding == 0 && n >= 3) {
        for (const Ending& e : kTenseEndings) {
            if (lower.ends_with(e.ending)) {
                verbForm = e.verbForm;
                f = toLower(without(w, 2)) + u"i";
                break;
            }
        }
        if (verbForm == 0 && w.ends_with(u'u')) {
            verbForm = 15;
            f = toLower(without(w, 1)) + u"i";
        }
        if (verbForm != 0 && lookUp(f, {kDeriveNone, verbForm, {}})) {
            return;
        }
    }

    // Adverbial participles and words in -e.
    if (endsWithAny(lower, {u"ante", u"inte", u"onte"})) {
        if (lookUp(without(f, 4) + u"i", {kDeriveNone, 36, {}})) {
            return;
        }
    } else if (endsWithAny(lower, {u"ate", u"ite", u"ote"})) {
        if (lookUp(without(f, 3) + u"i", {kDeriveNone, 36, {}})) {
            return;
        }
    } else if (toLower(f).ends_with(u'e')) {
        if (lookUp(without(f, 1) + u"i", {kDeriveNone, 36, {}}) ||
            lookUp(without(f, 1) + u"a", {kDeriveAdverb, 0, {}})) {
            return;
        }
    } else if (f.ends_with(u'\'') || f.ends_with(u'’')) {
        // "hund'" is "hundo" with its ending elided.
        if (lookUp(toLower(without(f, 1)) + u"o")) {
            return;
        }
    }

    // "-ado": the act of doing.
    if (endsWithAny(lower, {u"ado", u"adon"})) {
        if (lookUp(without(f, 3) + u"i", {kDeriveNone, 0, u"+事10"})) {
            return;
        }
    }

    // The part-of-speech ending exchanged.
    const std::u16string lowerF = toLower(f);
    if (lowerF.ends_with(u'i')) {
        espDSB5(ctx_, f, t_, kDeriveNone, verbForm);
    } else if (lowerF.ends_with(u'o')) {
        if (!lookUp(without(f, 1) + u"a", {kDeriveNounOfAdj, 0, {}}) &&
            !lookUp(without(f, 1) + u"i", {kDeriveNone, 10, {}})) {
            espDSB5(ctx_, f, t_, kDeriveNone, 0);
        }
    } else if (lowerF.ends_with(u'a')) {
        verbForm = 0;
        for (const Ending& e : kParticipleEndings) {
            if (f.ends_with(e.ending)) {
                verbForm = e.verbForm;
                if (f.size() > 2) {
                    const std::u16string verb = without(f, e.ending.size()) + u"i";
                    if (!lookUp(verb, {kDeriveNone, verbForm, {}})) {
                        espDSB5(ctx_, verb, t_, kDeriveNone, verbForm);
                    }
                }
                break;
            }
        }
        // A participle may also be an attribute of its noun: "legata" beside "legato".
        lookUp(without(f, 1) + u"o", {kDeriveAttribute, 0, {}});
        if (!found()) {
            espDSB5(ctx_, f, t_, kDeriveNone, verbForm);
        }
    }
    if (found()) {
        return;
    }

    if (uncovered()) {
        espDSB5(ctx_, w, t_, kDeriveNone, verbForm);
    }
    // "hejmen": the direction of "hejme".
    if (uncovered() && f.size() > 4 && lower.ends_with(u"en")) {
        if (lookUp(without(w, 1))) {
            return;
        }
    }
    if (found()) {
        return;
    }
    if (n > 2 && lowerF.ends_with(u'e')) {
        if (!lookUp(without(w, 1) + u"a", {kDeriveAdverb, 0, {}})) {
            lookUp(without(w, 1) + u"o", {kDeriveAttribute, 0, {}});
        }
    }
}

}  // namespace

void espDSB2(LookupContext& ctx, std::u16string_view word, int t)
{
    ctx.sentence.trace.line(u" espDSB2 ", word, u" ", t);
    EndingAnalysis(ctx, t).run(word);
}

void espDSB5(LookupContext& ctx, std::u16string_view word, int t, int derivation, int verbForm)
{
    WordTable& table = ctx.sentence.table;
    const std::size_t n = word.size();
    if (table.token(t).tokenCover != 0 || n < 3) {
        return;
    }
    ctx.sentence.trace.line(u"espDSB5 ", word, u" ", t, derivation, verbForm);
    const std::u16string lower = toLower(word);
    for (const AffixRow& row : ctx.affixTable) {
        const std::u16string& a = row.affix;
        if (a.empty()) {
            break;
        }
        const WordForm form{derivation, verbForm, row.gloss};
        if (row.kind == kAffixPrefix) {
            if (a.size() + 2 < n && lower.starts_with(a)) {
                jishoS1_0(ctx, word.substr(a.size()), t, form);
            }
        } else if (a.size() + 1 < n && word.ends_with(a)) {
            std::u16string stem = toLower(word.substr(0, n - a.size()));
            stem += row.replacement.empty() ? std::u16string(1, a.back()) : row.replacement;
            jishoS1_0(ctx, stem, t, form);
        }
        if (table.token(t).tokenCover != 0) {
            return;
        }
    }
}

}  // namespace esp

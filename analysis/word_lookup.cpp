// The steps of the lookup phase that read the sentence's tokens: tokenising, every reading of
// every token, the date and number rules with the closing entry, and the sentence end.
#include "analysis/word_lookup.h"

#include <algorithm>
#include <array>

#include "analysis/lookup_internal.h"
#include "analysis/rule_pass.h"
#include "analysis/tokenizer.h"
#include "table/string_utils.h"

namespace esp {
namespace {

// Every form of "esti" reads as the copula, with the form of its ending.
struct CopulaForm {
    std::u16string_view word;
    int verbForm;
};
constexpr std::array<CopulaForm, 6> kCopulaForms = {{
    {u"esti", 10},
    {u"estas", 11},
    {u"estis", 12},
    {u"estos", 13},
    {u"estus", 14},
    {u"estu", 15},
}};

// After these a word the dictionary does not know is a name.
constexpr std::u16string_view kTitles = u" s-ro s-ino f-ino d-ro sinjoro ";

// Ordinal endings written after a hyphen: "3-a", "5-ajn".
constexpr std::array<std::u16string_view, 4> kOrdinalEndings = {u"-an", u"-a", u"-ajn", u"-aj"};

bool isCapital(std::u16string_view w)
{
    return !w.empty() && w.front() >= u'A' && w.front() <= u'Z';
}

int cover(const WordTable& t, int k)
{
    return t.token(k).tokenCover;
}

bool hasLetter(std::u16string_view text)
{
    return std::ranges::any_of(
        text, [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

// A reading made here from the form of the word itself.
void addOwnReading(LookupContext& ctx, int t, std::u16string_view reading)
{
    jihsoSB4(ctx.sentence, 2, t, t + 1, reading, u"");
}

// A token that neither the dictionary nor the endings explain: a number, a compound, a name or
// an unknown word.
void readUnexplained(LookupContext& ctx, const std::u16string& token, int k)
{
    WordTable& t = ctx.sentence.table;
    const std::size_t hyphen = token.find(u'-', 1);
    if (hyphen != std::u16string::npos) {
        // "3-a" is the third.
        const std::u16string_view ending = std::u16string_view(token).substr(hyphen);
        if (std::ranges::find(kOrdinalEndings, ending) != kOrdinalEndings.end() &&
            isDigit(token[hyphen - 1])) {
            jihsoSB4(ctx.sentence, 0, k, k + 1, token.substr(0, hyphen) + u"番目55", u"");
        }
        if (cover(t, k) == 0) {
            splitCompound(ctx, token, k, u'-');
        }
        return;
    }
    if (contains(token, u'/') && !contains(token, u"//")) {
        splitCompound(ctx, token, k, u'/');
        return;
    }
    const bool isName =
        k != 0 && (token.front() <= u'Z' || listed(kTitles, toLower(t.token(k - 1).tokenText)));
    if (!isName && !contains(token, u'-') && !contains(token, u'/')) {
        FormReading unfound;
        if (analyseUnfound(ctx, token, unfound)) {
            jihsoSB4(ctx.sentence, 0, k, k + 1, unfound.reading, u"", {kDeriveNone, unfound.verbForm, {}});
        }
    }
    // Every word is represented, if only by itself.
    if (cover(t, k) == 0) {
        if (ctx.unknownLog != nullptr && hasLetter(token)) {
            ctx.unknownLog->unknownWords.push_back(token);
        }
        const FormReading unknown = unknownWordReading(token);
        jihsoSB4(ctx.sentence, 0, k, k + 1, unknown.reading, u"", {kDeriveNone, unknown.verbForm, {}});
    }
}

void lookUpToken(LookupContext& ctx, int k)
{
    WordTable& t = ctx.sentence.table;
    std::u16string& text = t.token(k).tokenText;
    // "...." and longer is an ellipsis of three.
    for (std::size_t run = text.find(u"...."); run != std::u16string::npos; run = text.find(u"....")) {
        text.erase(run, 1);
    }
    const std::u16string token = text;
    // Capitalised words and expressions are first looked up as written.
    if (isCapital(token)) {
        jishoS1B(ctx, 0, token, k);
    }
    const std::u16string lower = toLower(token);
    const auto copula = std::ranges::find(kCopulaForms, lower, &CopulaForm::word);
    if (copula != kCopulaForms.end()) {
        jihsoSB4(ctx.sentence, 0, k, k + 1, u"であr31", u"", {kDeriveNone, copula->verbForm, {}});
    } else {
        espDSB2(ctx, token, k);
        if (cover(t, k) == 0 && isCapital(token)) {
            espDSB2(ctx, lower, k);
        }
    }
    if (cover(t, k) == 0) {
        readUnexplained(ctx, token, k);
    }
}

// The date and number readings that need their neighbours, and the attributive endings.
class FinalRules : public RulePass {
public:
    using RulePass::RulePass;

    void run()
    {
        forwardPass(0, top(), [&](int& k) {
            // "1960aj jaroj": the sixties.
            if (src(k).size() == 6 && src(k).starts_with(u'1') && src(k).ends_with(u"0aj")) {
                ja(k) = src(k).substr(0, 4) + u"年代";
                c(k) = 14;
                if (src(k + 1) == u"jaroj") {
                    ja(k + 1).clear();
                    join(k, AsIs, Left);
                }
            }
            // "la 5a de majo" is a date; "la 85a kongreso" a numbered congress. At most one applies.
            if (c(k) == 52 && ja(k).ends_with(u"番目")) {
                if (src(k + 1) == u"de" && c(k + 2) == 16) {
                    ja(k).replace(ja(k).size() - 2, 2, u"日");
                    c(k) = 14;
                    ja(k + 1).clear();
                } else if (contains(low(k + 1), u"kongreso")) {
                    ja(k).replace(ja(k).size() - 2, 2, u"回");
                    ja(k).insert(0, u"第");
                    c(k) = 55;
                }
            }
            // A negation adverb before an infinitive joins it as a verb.
            if (c(k) == 60 && contains(ja(k), u"{否定}") && c(k + 1) == 36) {
                join(k, AsIs, Right);
            }
            // "10-jara knabo": ten years old.
            if (c(k) == 52 && ja(k).ends_with(u"-年") && contains(src(k), u"-jara")) {
                ja(k).replace(ja(k).size() - 2, 2, c(k + 1) == 11 ? u"才" : u"年[才]");
            }
            // Attributive endings of no- and na-adjectives.
            if (c(k) == 52) {
                ja(k).append(u"の");
            }
            if (c(k) == 53) {
                ja(k).append(u"な");
            }
            // A negated person noun: 非-. The marker's own separator is not doubled, and a word
            // written right after it keeps its first character.
            if (ja(k).starts_with(u"{否定}") && c(k) == 11) {
                const bool hasSeparator = ja(k).size() > 4 && contains(u"-+／", ja(k)[4]);
                ja(k).replace(0, hasSeparator ? 5 : 4, u"非-");
            }
        });
    }
};

void countWordTokens(const WordTable& t, UnknownWordLog& log)
{
    for (int k = 0; k < WordTable::kTokenSlots && !t.token(k).tokenText.empty(); ++k) {
        if (hasLetter(t.token(k).tokenText)) {
            ++log.wordTokens;
        }
    }
}

}  // namespace

void tokenise(LookupContext& ctx, std::u16string_view sentence)
{
    WordTable& t = ctx.sentence.table;
    ctx.sentence.trace.line(u"ESPDICHiku 0");
    // The fields the tokeniser leaves to the steps that write them. Some of those steps read them
    // first (the slots after the last entry, a closing entry that gets only its class and span),
    // so a sentence starts with all of them empty and nothing of the sentence before can reach it.
    t.clearCarriedFields();
    ctx.sentence.trace.line(u"ESPjishohiku 0 eg$=", sentence);
    splitSentence(t, sentence);
    t.TOP = 0;
    t.sx = 0;
    t.ex = 0;
    t.shiftLimit = 0;
    if (ctx.unknownLog != nullptr) {
        countWordTokens(t, *ctx.unknownLog);
    }
}

void lookUpTokens(LookupContext& ctx)
{
    WordTable& t = ctx.sentence.table;
    for (int k = 0; k < WordTable::kTokenSlots && !t.token(k).tokenText.empty();) {
        ctx.sentence.trace.line(u"================ jishohuku ct=", k);
        lookUpToken(ctx, k);
        // An expression of three or more words has read the next two tokens already.
        k += cover(t, k + 1) != 0 && cover(t, k + 2) != 0 ? 3 : 1;
    }
    ctx.sentence.trace.DumpT(t, u"dic end4 (Espjishohiku)");
    // The overlap elimination that follows shifts every entry found here.
    t.shiftLimit = t.TOP;
}

void applyFinalLookupRules(LookupContext& ctx)
{
    WordTable& t = ctx.sentence.table;
    Trace& trace = ctx.sentence.trace;
    trace.DumpT(t, u"jishohiku end ");
    FinalRules(ctx.sentence).run();
    trace.DumpT(t, u"TAISB --------mae");
    if (t.ex > 0 && t[t.ex].wordClass > 1 && t.TOP + 1 < WordTable::kEntrySlots) {
        ++t.TOP;
        ++t.ex;
        Entry& end = t[t.ex];
        end = Entry{};
        end.wordClass = 1;
        end.clauseMark = 1;
        end.entryStart = t[t.ex - 1].entryEnd;
        end.entryEnd = static_cast<std::int16_t>(end.entryStart + 1);
    }
    trace.DumpT(t, u"TAISB mae");
}

void settleSentenceEnd(LookupContext& ctx)
{
    WordTable& t = ctx.sentence.table;
    // A trailing boundary without a reading after it becomes the sentence end.
    if (t.TOP > 2 && t[t.TOP].entryStart == 0 && t[t.TOP - 1].entryStart != 0 &&
        (t[t.TOP - 1].wordClass == 0 || t[t.TOP - 1].wordClass == 2)) {
        --t.TOP;
        t[t.TOP].wordClass = 1;
    }
    t.ex = t.TOP;
    // The sentence end gets a token of its own after the last one.
    if (t[t.TOP].entryStart == 0 && t[t.TOP].wordClass == 1) {
        t[t.TOP].entryStart = static_cast<std::int16_t>(t.tokenCount + 1);
        t[t.TOP].entryEnd = static_cast<std::int16_t>(t.tokenCount + 2);
        t.token(t.tokenCount + 1).tokenText = u" ";
    }
}

void jishoS1_0(LookupContext& ctx, std::u16string_view word, int t, const WordForm& form)
{
    ctx.sentence.trace.line(
        u"jishoS1-0 k$=", word, u" ", t, form.derivation, form.verbForm, u" ", form.affixGloss);
    const std::u16string w(word);
    if (w == u":" || w == u";" || w == u"(" || w == u")" || w == u"\"") {
        addOwnReading(ctx, t, w + u"00");
        return;
    }
    // Carried into the translation as written.
    if ((w.starts_with(u"<<") && w.ends_with(u">>")) || contains(w, u'*') || w.starts_with(u'=')) {
        addOwnReading(ctx, t, w + u"19");
        return;
    }
    // "$100"
    if ((w.starts_with(u'$') || w.starts_with(u'\\')) &&
        w.find_first_not_of(u"0123456789,.", 1) == std::u16string::npos) {
        addOwnReading(ctx, t, w + u"56");
        return;
    }
    if (!contains(w, u'-') && !w.empty() && isDigit(w.front())) {
        const std::size_t other = w.find_first_not_of(u"0123456789.,", 1);
        std::u16string reading;
        if (other == std::u16string::npos) {
            reading = w + u"56";
        } else if (other + 1 == w.size() && w.ends_with(u'a')) {
            reading = w.substr(0, other) + u"番目52";  // "5a": the fifth
        } else if (other + 2 == w.size() && w.ends_with(u"an")) {
            reading = w.substr(0, other) + u"番目52";
        } else {
            reading = w + u"19";  // "12kg"
        }
        addOwnReading(ctx, t, reading);
        return;
    }
    jishoS1B(ctx, 0, w, t, form);
}

}  // namespace esp

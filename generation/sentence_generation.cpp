// The generation phase of a sentence ("translate start"): the closing entry settled, leading
// items set aside, each quotation, parenthesis and clause before ";" generated into one entry,
// then the whole sentence; and the finishing of its text.
#include "generation/sentence_generation.h"

#include <array>

#include "analysis/conjugation.h"
#include "table/string_utils.h"

namespace esp {

namespace {

constexpr std::u16string_view kQuotationMark = u"\"";

// Markers that steer the generation and never belong in a translation. "{疑問}" goes before the
// full-width braces it may leave behind.
constexpr std::array<std::u16string_view, 11> kWorkingMarkers = {
    u"?u",
    u"{疑問}",
    u"{否定}",
    u"(否定)",
    u"(DEL)",
    u"｛｝",
    u"??",
    u"!!",
    u"?>",
    u"?T",
    u"＠",
};

bool isEmptyEntry(const Entry& e)
{
    return e.entryStart == 0 && e.entryEnd == 0;
}

// The sentence ends in a terminator of class 1: a last mark becomes one, or one is appended.
void settleClosingEntry(WordTable& t)
{
    if (t.TOP > 1) {
        Entry& last = t[t.TOP];
        if (isEmptyEntry(last)) {
            last.wordClass = 1;
            last.entryStart = 1;
            last.entryEnd = 2;
        } else if (last.wordClass != 1) {
            const std::u16string& ja = last.entryJapanese;
            const bool isMark = !contains(ja, u"??") && !contains(ja, u"?u") && !contains(ja, u"!!") &&
                                contains(u"。!?.:？！", ja);
            if (isMark) {
                last.wordClass = 1;
            } else {
                const int end = last.entryEnd;
                ++t.TOP;
                t.ex = static_cast<std::int16_t>(t.TOP + 1);
                Entry& closing = t[t.TOP];
                closing = Entry{};
                closing.wordClass = 1;
                closing.entryStart = static_cast<std::int16_t>(end);
                closing.entryEnd = static_cast<std::int16_t>(end + 1);
            }
        }
    }
    // An empty terminator after a mark: the mark ends the sentence.
    if (t.TOP > 3 && t[t.TOP].wordClass == 1 && t[t.TOP].entryJapanese.empty() &&
        t[t.TOP - 1].wordClass == 0) {
        t[t.TOP - 1].wordClass = 1;
        --t.TOP;
    }
}

// Items that open the sentence and stand in front of its translation as they are: a class-17
// word, list numbering "1." and "(a)" or "a)". Each is checked on the table the one before left.
std::u16string takeLeadingItems(SentenceContext& ctx)
{
    WordTable& t = ctx.table;
    ctx.translationPrefix.clear();
    if (t[0].wordClass == 17) {
        t[0].entryJapanese += u" ";
        addtop(ctx, 0);
    }
    if (t[0].wordClass == 56 && t.entryWords(1) == u".") {
        t.join(0, Order::AsIs, Head::Left);
        t[0].entryJapanese += u" ";
        addtop(ctx, 0);
    }
    if (t[0].entryJapanese == u"(" && t[2].entryJapanese == u")") {
        t.join3(0, Order::AsIs, Head::Left);
        addtop(ctx, 0);
    }
    if (t[1].entryJapanese == u")") {
        t.join(0, Order::AsIs, Head::Left);
        addtop(ctx, 0);
    }
    if (!ctx.translationPrefix.empty()) {
        ctx.translationPrefix += u" ";
    }
    return ctx.translationPrefix;
}

// Each quotation and each parenthesis becomes one entry before the sentence around it is
// generated. The scan goes on right after the entry a range collapsed into, and a range closing
// ends only its own kind: a parenthesis inside a quotation leaves the quotation open.
void generateQuotationsAndParentheses(SentenceContext& ctx, const RangeGenerator& generate)
{
    WordTable& t = ctx.table;
    int quotation = -1;
    int parenthesis = -1;
    for (int i = 0; i <= t.TOP; ++i) {
        const std::u16string& ja = t[i].entryJapanese;
        int opening = -1;
        std::u16string_view label;
        if (ja == kQuotationMark) {
            if (quotation < 0) {
                quotation = i;
                continue;
            }
            opening = quotation;
            label = u"引用符";
        } else if (ja == u"(") {
            if (parenthesis < 0) {
                parenthesis = i;
            }
            continue;
        } else if (ja == u")" && parenthesis >= 0) {
            opening = parenthesis;
            label = u"括弧";
        } else {
            continue;
        }
        const int topBefore = t.TOP;
        t.sx = static_cast<std::int16_t>(opening);
        t.ex = static_cast<std::int16_t>(i);
        generate(ctx, label);
        ctx.trace.DumpT(t, label);
        // A mark opened inside the range went into its entry.
        if (quotation >= opening) {
            quotation = -1;
        }
        if (parenthesis >= opening) {
            parenthesis = -1;
        }
        // Go on after the collapsed entry; after a range that did not shrink, after its end.
        if (t.TOP < topBefore) {
            i = opening;
        }
    }
}

// Each clause ended by ";" is generated from the start of the sentence, the clauses before it
// already one entry.
void generateClauses(SentenceContext& ctx, const RangeGenerator& generate)
{
    WordTable& t = ctx.table;
    for (int i = 0; i <= t.shiftLimit; ++i) {
        if (i >= t.TOP || t.entryWords(i) != u";") {
            continue;
        }
        const int topBefore = t.TOP;
        t.sx = 0;
        t.ex = static_cast<std::int16_t>(i);
        generate(ctx, u"コロン");
        ctx.trace.DumpT(t, u"コロン");
        if (t.TOP < topBefore) {
            i = 0;
        }
    }
}

}  // namespace

std::u16string generateSentence(SentenceContext& ctx, const RangeGenerator& generate)
{
    WordTable& t = ctx.table;
    Trace& trace = ctx.trace;
    trace.DumpT(t, u" translate start//////////////////");
    settleClosingEntry(t);
    // Nothing that was once in the two slots after the end may show through.
    t[t.TOP + 1] = Entry{};
    t[t.TOP + 2] = Entry{};
    trace.DumpT(t, u"xxx");
    t.shiftLimit = t.TOP;
    trace.lastWord(t);

    const std::u16string sentencePrefix = takeLeadingItems(ctx);
    trace.DumpT(t, u" 先頭addtop");

    generateQuotationsAndParentheses(ctx, generate);
    generateClauses(ctx, generate);

    const int last = lastRealEntry(t);
    t.TOP = static_cast<std::int16_t>(last);
    t.ex = static_cast<std::int16_t>(last);
    trace.DumpT(t, u" after ");
    t.sx = 0;
    generate(ctx, u"最終");
    trace.DumpT(t, u"最終結果");

    std::u16string translation = sentencePrefix + t[0].entryJapanese;
    trace.result(u" before cnv ", translation);
    trace.DumpT(t, u"-----translate exit hennkann mae");
    return translation;
}

void finishTranslation(std::u16string& text, const ConjugationTable& conjugation)
{
    conjugation.cnvkatsu(text);
    conjugation.giveBareVerbsPlainForm(text);
    removeWorkingMarkers(text);
}

void removeWorkingMarkers(std::u16string& text)
{
    // Until none is left: taking one out can bring the pieces of another together.
    bool isChanged = true;
    while (isChanged) {
        const std::size_t before = text.size();
        for (std::u16string_view marker : kWorkingMarkers) {
            removeAll(text, marker);
        }
        isChanged = text.size() != before;
    }
}

}  // namespace esp

// The translation run driver: the lookup and generation phases of each sentence, and the buttons
// that move a run from sentence to sentence.
#include "app/translation_driver.h"

#include <algorithm>
#include <array>

#include "analysis/conjugation.h"
#include "analysis/lookup_context.h"
#include "analysis/word_lookup.h"
#include "app/engine.h"
#include "table/letters.h"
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

// Translate and Next data run one at a time; a Clear that came in meanwhile is done at the end.
class BusyScope {
public:
    explicit BusyScope(Engine& engine) : engine_(engine) { engine_.driver.isBusy = true; }
    ~BusyScope()
    {
        DriverState& driver = engine_.driver;
        driver.isBusy = false;
        if (driver.isClearPending) {
            driver.isClearPending = false;
            clearB(engine_);
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Engine& engine_;
};

SentenceContext sentenceContextOf(Engine& engine)
{
    return SentenceContext{engine.table,
                           engine.trace,
                           engine.reporter,
                           engine.run.translationPrefix,
                           engine.translationSuffix,
                           engine.conjugationTable};
}

// The check boxes also choose what the trace writes.
void applyControls(Engine& engine)
{
    engine.trace.glossTicked = engine.driver.controls.glossTicked;
    engine.trace.translationTicked = engine.driver.controls.translationTicked;
}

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

// Records the sentence in hand and extracts the next one: the body of Next data.
void recordAndExtract(Engine& engine)
{
    TranslationRun& run = engine.run;
    // Letters typed into the box since are kept in the program's notation, which the file can hold.
    run.Text1 = toCaretNotation(run.Text1);
    const RunControls& controls = engine.driver.controls;
    if (!run.Text2.empty() && run.bilingualState != -1 &&
        (controls.glossTicked || controls.translationTicked)) {
        engine.bilingualFile.append(bilingualRecord(run.sentenceIndex,
                                                    run.Text1,
                                                    run.Text2,
                                                    run.Text3,
                                                    controls.glossTicked,
                                                    controls.translationTicked));
        ++run.bilingualState;
        // What is recorded is the sentence as the boxes hold it now, edits included.
        run.keepTranslation();
        if (controls.developmentMode) {
            engine.trace.secondLine(run.Text3);
        }
    }
    run.Text1.clear();
    run.getdata();
}

}  // namespace

void jikko(Engine& engine)
{
    DriverState& driver = engine.driver;
    if (driver.isBusy) {
        return;
    }
    BusyScope busy(engine);
    if (driver.controls.developmentMode) {
        engine.trace.close();
        engine.trace.open(engine.paths.trace1, engine.paths.trace2);
    }
    TranslationRun& run = engine.run;
    if (!run.beginTranslate()) {
        return;
    }
    // A text of line breaks alone leaves no sentence to translate.
    while (!run.Text1.empty()) {
        translateSentence(engine);
        if (driver.isClearPending || driver.controls.mode == RunMode::Interactive) {
            break;
        }
        recordAndExtract(engine);
    }
}

void nextB(Engine& engine)
{
    if (engine.driver.isBusy) {
        return;
    }
    BusyScope busy(engine);
    recordAndExtract(engine);
}

void clearB(Engine& engine)
{
    if (engine.driver.isBusy) {
        engine.driver.isClearPending = true;
        return;
    }
    engine.run.clear();
    // The file is complete as it stands; it is open only while a run records into it.
    engine.bilingualFile.closeBilingualFile();
}

void showBilingualFile(Engine& engine)
{
    if (engine.driver.isBusy) {
        return;
    }
    if (engine.run.bilingualState == -1) {
        engine.bilingualFile.showBilingualViewer();
        return;
    }
    engine.run.remainingSource.clear();
    nextB(engine);
}

void bilingualViewerClosed(Engine& engine)
{
    engine.run.sentenceIndex = 0;
    engine.bilingualFile.closeBilingualFile();
}

void translateSentence(Engine& engine)
{
    TranslationRun& run = engine.run;
    applyControls(engine);
    run.translationText.clear();
    run.glossText.clear();
    engine.reporter.keepResponsive();
    run.currentSentence = normaliseLetters(run.Text1);
    UnknownWordLog unknownLog;
    lookupPhase(engine, run.currentSentence, &unknownLog);
    // A sentence of blanks leaves the table of the sentence before; it has no translation.
    const bool hasWords = !trimBlanks(run.currentSentence).empty();
    if (hasWords) {
        run.sentenceUnknownWords =
            registrationForms(unknownLog.unknownWords, engine.table.token(0).tokenText);
        run.tallyUnknownWords(run.sentenceUnknownWords);
    }
    run.Text2 = run.glossText;
    engine.reporter.keepResponsive();
    if (hasWords) {
        run.translationText = generationPhase(engine);
    }
    run.Text3 = run.translationText;
    run.keepTranslation();
    if (engine.driver.observer != nullptr) {
        engine.driver.observer->sentenceTranslated(run);
    }
    engine.reporter.keepResponsive();
}

std::vector<std::u16string> registrationForms(const std::vector<std::u16string>& unknownWords,
                                              std::u16string_view firstToken)
{
    std::vector<std::u16string> forms;
    for (const std::u16string& word : unknownWords) {
        std::u16string form = word;
        // The capital of the first word is the sentence's, not the word's.
        if (word == firstToken && !form.empty() && form.front() >= u'A' && form.front() <= u'Z') {
            form.front() = static_cast<char16_t>(form.front() - u'A' + u'a');
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

void lookupPhase(Engine& engine, std::u16string_view sentence, UnknownWordLog* unknownLog)
{
    // The fields the tokeniser leaves to the steps that write them. Some of those steps read them
    // first (the slots after the last entry, a closing entry that gets only its class and span),
    // so a sentence starts with all of them empty and nothing of the sentence before can reach it.
    if (!trimBlanks(sentence).empty()) {
        engine.table.clearCarriedFields();
    }
    SentenceContext sentenceContext = sentenceContextOf(engine);
    LookupContext lookup{sentenceContext,
                         engine.dictionary,
                         engine.affixTable,
                         engine.run.glossText,
                         engine.lastGlossEntry,
                         unknownLog,
                         &engine.lookupCache};
    ESPDICHiku(lookup, sentence);
}

std::u16string generationPhase(Engine& engine)
{
    SentenceContext sentenceContext = sentenceContextOf(engine);
    return translateStart(sentenceContext);
}

std::u16string translateStart(SentenceContext& ctx, const RangeGenerator& generate)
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
    ctx.conjugation.cnvkatsu(translation);
    ctx.conjugation.giveBareVerbsPlainForm(translation);
    removeWorkingMarkers(translation);
    return translation;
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

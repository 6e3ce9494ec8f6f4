// The translation driver: the generation phase's scan of quotations, parentheses and ";" clauses
// with a stand-in for the range generation, its closing entry and leading items, the markers
// taken out of a translation, and the buttons of a run in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "analysis/conjugation.h"
#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "app/translation_driver.h"
#include "table/cp932.h"
#include "table/letters.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/stress_text.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

using test::fillTable;
using test::Row;
using test::TempDir;

// Generates a range by writing its texts in brackets into its first entry, as one entry over the
// whole span, and records which range it was given.
RangeGenerator bracketRanges(std::vector<std::string>& calls)
{
    return [&calls](SentenceContext& ctx, std::u16string_view label) {
        WordTable& t = ctx.table;
        calls.push_back(utf16ToUtf8(label) + " " + std::to_string(t.sx) + ".." + std::to_string(t.ex));
        std::u16string text;
        for (int k = t.sx; k <= t.ex; ++k) {
            text += t[k].entryJapanese;
        }
        const std::int16_t end = t[t.ex].entryEnd;
        while (t.ex > t.sx) {
            t.discard(t.sx + 1);
        }
        t[t.sx].entryJapanese = u"[" + text + u"]";
        t[t.sx].entryEnd = end;
        t.TOP = static_cast<std::int16_t>(lastRealEntry(t));
        t.shiftLimit = t.TOP;
    };
}

struct GenerationFixture {
    WordTable table;
    Trace trace;
    test::RecordingReporter reporter;
    std::u16string prefix;
    std::u16string suffix;
    ConjugationTable conjugation;
    SentenceContext context{table, trace, reporter, prefix, suffix, conjugation};
};

struct ScanCase {
    const char* name;
    std::u16string words;
    std::vector<Row> entries;
    std::vector<std::string> calls;
    std::u16string translation;
};

void runScanCases(const std::vector<ScanCase>& cases)
{
    for (const ScanCase& row : cases) {
        SCOPED_TRACE(row.name);
        GenerationFixture f;
        fillTable(f.table, row.words, row.entries);
        std::vector<std::string> calls;
        const std::u16string translation = translateStart(f.context, bracketRanges(calls));
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(utf16ToUtf8(translation), utf16ToUtf8(row.translation));
    }
}

TEST(TranslateStart, QuotationsAndParentheses)
{
    runScanCases({
        {"two quotations in a row",
         u"\" a \" \" b \" .",
         {{0, 1, 0, u"\""},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"\""},
          {3, 4, 0, u"\""},
          {4, 5, 10, u"B"},
          {5, 6, 0, u"\""},
          {6, 7, 1, u"。"}},
         {"引用符 0..2", "引用符 1..3", "最終 0..2"},
         u"[[\"A\"][\"B\"]。]"},
        {"a parenthesis inside a quotation leaves it open",
         u"\" a ( b ) c \" .",
         {{0, 1, 0, u"\""},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"("},
          {3, 4, 10, u"B"},
          {4, 5, 0, u")"},
          {5, 6, 10, u"C"},
          {6, 7, 0, u"\""},
          {7, 8, 1, u"。"}},
         {"括弧 2..4", "引用符 0..4", "最終 0..1"},
         u"[[\"A[(B)]C\"]。]"},
        {"a quotation inside a parenthesis",
         u"( a \" b \" c ) .",
         {{0, 1, 0, u"("},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"\""},
          {3, 4, 10, u"B"},
          {4, 5, 0, u"\""},
          {5, 6, 10, u"C"},
          {6, 7, 0, u")"},
          {7, 8, 1, u"。"}},
         {"引用符 2..4", "括弧 0..4", "最終 0..1"},
         u"[[(A[\"B\"]C)]。]"},
        {"a parenthesis opened inside a quotation ends with it",
         u"\" a ( b \" c ) .",
         {{0, 1, 0, u"\""},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"("},
          {3, 4, 10, u"B"},
          {4, 5, 0, u"\""},
          {5, 6, 10, u"C"},
          {6, 7, 0, u")"},
          {7, 8, 1, u"。"}},
         {"引用符 0..4", "最終 0..3"},
         u"[[\"A(B\"]C)。]"},
        {"a quotation mark that is never closed",
         u"\" a .",
         {{0, 1, 0, u"\""}, {1, 2, 10, u"A"}, {2, 3, 1, u"。"}},
         {"最終 0..2"},
         u"[\"A。]"},
        {"an empty quotation",
         u"a \" \" b .",
         {{0, 1, 10, u"A"}, {1, 2, 0, u"\""}, {2, 3, 0, u"\""}, {3, 4, 10, u"B"}, {4, 5, 1, u"。"}},
         {"引用符 1..2", "最終 0..3"},
         u"[A[\"\"]B。]"},
        {"nested parentheses close at the first closing one",
         u"( a ( b ) c ) .",
         {{0, 1, 0, u"("},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"("},
          {3, 4, 10, u"B"},
          {4, 5, 0, u")"},
          {5, 6, 10, u"C"},
          {6, 7, 0, u")"},
          {7, 8, 1, u"。"}},
         {"括弧 0..4", "最終 0..3"},
         u"[[(A(B)]C)。]"},
    });
}

TEST(TranslateStart, ClausesEndedBySemicolons)
{
    runScanCases({
        {"every clause from the start of the sentence",
         u"a ; b ; c .",
         {{0, 1, 10, u"A"},
          {1, 2, 0, u";"},
          {2, 3, 10, u"B"},
          {3, 4, 0, u";"},
          {4, 5, 10, u"C"},
          {5, 6, 1, u"。"}},
         {"コロン 0..1", "コロン 0..2", "最終 0..2"},
         u"[[[A;]B;]C。]"},
        {"a ';' as the last entry ends no clause",
         u"a b ;",
         {{0, 1, 10, u"A"}, {1, 2, 10, u"B"}, {2, 3, 1, u";"}},
         {"最終 0..2"},
         u"[AB;]"},
    });
}

TEST(TranslateStart, ClosingEntry)
{
    runScanCases({
        {"a sentence without a final mark gets a terminator",
         u"mi vidas hundon",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"見る"}, {2, 3, 10, u"犬を"}},
         {"最終 0..3"},
         u"[私見る犬を]"},
        {"a final mark becomes the terminator",
         u"mi vidas hundon !",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"見る"}, {2, 3, 10, u"犬を"}, {3, 4, 0, u"!"}},
         {"最終 0..3"},
         u"[私見る犬を!]"},
        {"an empty terminator after a class-0 mark is dropped",
         u"a b c \" .",
         {{0, 1, 10, u"A"}, {1, 2, 10, u"B"}, {2, 3, 10, u"C"}, {3, 4, 0, u"\""}, {4, 5, 1, u""}},
         {"最終 0..3"},
         u"[ABC\"]"},
        {"two entries are left as they are",
         u"saluton !",
         {{0, 1, 60, u"こんにちは"}, {1, 2, 0, u"!"}},
         {"最終 0..1"},
         u"[こんにちは!]"},
    });
}

TEST(TranslateStart, LeadingItemsStandInFront)
{
    runScanCases({
        {"a class-17 word",
         u"nu mi iras .",
         {{0, 1, 17, u"さて"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 1, u"。"}},
         {"最終 0..2"},
         u"さて  [私行く。]"},
        {"list numbering",
         u"1 . mi iras .",
         {{0, 1, 56, u"1"}, {1, 2, 0, u"."}, {2, 3, 20, u"私"}, {3, 4, 30, u"行く"}, {4, 5, 1, u"。"}},
         {"最終 0..2"},
         u"1.  [私行く。]"},
        {"a letter in parentheses",
         u"( a ) mi iras .",
         {{0, 1, 0, u"("},
          {1, 2, 10, u"a"},
          {2, 3, 0, u")"},
          {3, 4, 20, u"私"},
          {4, 5, 30, u"行く"},
          {5, 6, 1, u"。"}},
         {"最終 0..2"},
         u"(a) [私行く。]"},
        {"a letter with a parenthesis",
         u"a ) mi iras .",
         {{0, 1, 10, u"a"}, {1, 2, 0, u")"}, {2, 3, 20, u"私"}, {3, 4, 30, u"行く"}, {4, 5, 1, u"。"}},
         {"最終 0..2"},
         u"a) [私行く。]"},
        {"each item on what the one before left",
         u"nu 1 . mi iras .",
         {{0, 1, 17, u"さて"},
          {1, 2, 56, u"1"},
          {2, 3, 0, u"."},
          {3, 4, 20, u"私"},
          {4, 5, 30, u"行く"},
          {5, 6, 1, u"。"}},
         {"最終 0..2"},
         u"さて 1.  [私行く。]"},
        {"a number without its full stop stays",
         u"1 mi iras .",
         {{0, 1, 56, u"1"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 1, u"。"}},
         {"最終 0..3"},
         u"[1私行く。]"},
    });
}

TEST(TranslateStart, ConjugatesAndTakesOutMarkers)
{
    runScanCases({
        {"codes resolved, markers gone",
         u"mi ne skribas .",
         {{0, 1, 20, u"私は?u"}, {1, 2, 60, u"(DEL)"}, {2, 3, 30, u"書k%3{否定}!!"}, {3, 4, 1, u"。"}},
         {"最終 0..3"},
         u"[私は書く。]"},
    });
}

TEST(TranslateStart, NothingOfTheLastSlotsShowsThrough)
{
    GenerationFixture f;
    fillTable(f.table, u"a b .", {{0, 1, 10, u"A"}, {1, 2, 10, u"B"}, {2, 3, 1, u"。"}});
    f.table[3] = Entry{5, 6, 30, 11, 31, 0, u"old", u"10-", u"S"};
    f.table[4] = Entry{6, 7, 10, 0, 20, 0, u"old", u"", u"n"};
    std::vector<std::string> calls;
    translateStart(f.context, bracketRanges(calls));
    for (int k : {3, 4}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.table[k].entryEnd, 0);
        EXPECT_EQ(f.table[k].clauseMark, 0);
        EXPECT_EQ(f.table[k].caseMark, u"");
        EXPECT_EQ(f.table[k].entryCondition, u"");
    }
}

TEST(WorkingMarkers, NeverReachATranslation)
{
    const struct {
        const char* name;
        std::u16string text;
        std::u16string expected;
    } rows[] = {
        {"question and negation", u"行きますか{疑問}{否定}", u"行きますか"},
        {"braces left by a question mark", u"｛{疑問}｝", u""},
        {"particle markers", u"犬??は!!を?u＠", u"犬はを"},
        {"insertion point and that-mark", u"見?>た?T", u"見た"},
        {"negation in parentheses and deletion", u"(否定)走る(DEL)(DEL)", u"走る"},
        {"a marker made of the pieces of two", u"?(DEL)u犬", u"犬"},
        {"affix glosses and the wave dash stay", u"<他動詞>開ける～まで", u"<他動詞>開ける～まで"},
        {"a single question mark stays", u"本当か?", u"本当か?"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::u16string text = row.text;
        removeWorkingMarkers(text);
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.expected));
    }
}

// Collects what the run shows after each sentence.
class Collector : public SentenceObserver {
public:
    void sentenceTranslated(const TranslationRun& run) override
    {
        sentences.push_back(utf16ToUtf8(run.Text1));
        if (!run.Text2.empty()) {
            ++withGloss;
        }
    }
    std::vector<std::string> sentences;
    int withGloss = 0;
};

class DriverTest : public ::testing::Test {
protected:
    DriverTest()
    {
        engine.driver.observer = &collector;
        engine.bilingualFile.showViewer = [this] { ++viewerShown; };
        engine.run.setHooks(engine.bilingualFile);
    }

    std::string bilingualText() const
    {
        return utf16ToUtf8(fromCp932(test::readFileBytes(dir / "espalvino_EJ.txt")));
    }

    TempDir dir;
    test::RecordingReporter reporter;
    Engine engine{reporter, Paths::inDirectory(dir.path())};
    Collector collector;
    int viewerShown = 0;
};

TEST_F(DriverTest, InteractiveRunOneSentenceAtATime)
{
    engine.driver.controls.translationTicked = true;
    engine.run.documentTitle = u"teksto.txt";
    engine.run.Text1 = u"Unu hundo. Du katoj. Tri.";
    // The window repaints between the phases: the gloss shows before the translation is made.
    std::vector<std::pair<std::u16string, std::u16string>> shown;
    reporter.onResponsive = [&] { shown.emplace_back(engine.run.Text2, engine.run.Text3); };
    jikko(engine);
    reporter.onResponsive = nullptr;
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu hundo."}));
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), std::make_pair(std::u16string(), std::u16string()));
    EXPECT_EQ(shown.back(), std::make_pair(engine.run.glossText, engine.run.translationText));
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::make_pair(engine.run.glossText, std::u16string())),
              shown.end());
    EXPECT_EQ(engine.run.Text1, u"Unu hundo.");
    EXPECT_EQ(engine.run.kensu, u"( 1)");
    EXPECT_EQ(engine.run.bilingualState, 0);
    EXPECT_TRUE(engine.run.nextBEnabled);

    // Translate again: the same sentence, no new run.
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu hundo.", "Unu hundo."}));

    engine.run.Text2 = u"unu hundo\r\n一 犬\r\n";
    engine.run.Text3 = u"一匹の犬。";
    nextB(engine);
    EXPECT_EQ(engine.run.Text1, u"Du katoj.");
    EXPECT_EQ(engine.run.kensu, u"( 2)");
    EXPECT_EQ(engine.run.bilingualState, 1);
    engine.bilingualFile.closeBilingualFile();
    EXPECT_EQ(bilingualText(),
              "teksto.txt\r\n（1）\r\nUnu hundo.\r\n\r\nunu hundo\r\n一 犬\r\n\r\n\r\n一匹の犬。\r\n\r\n");
}

TEST_F(DriverTest, NextDataRecordsOnlyAGlossedSentenceWithABoxTicked)
{
    struct Row {
        const char* name;
        bool gloss;
        bool translation;
        std::u16string glossText;
        int recorded;
    };
    const Row rows[] = {
        {"gloss ticked", true, false, u"g\r\n", 1},
        {"no box ticked", false, false, u"g\r\n", 0},
        {"no gloss", true, true, u"", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clearB(engine);
        engine.driver.controls.glossTicked = row.gloss;
        engine.driver.controls.translationTicked = row.translation;
        engine.run.Text1 = u"Unu. Du.";
        jikko(engine);
        engine.run.Text2 = row.glossText;
        nextB(engine);
        EXPECT_EQ(engine.run.bilingualState, row.recorded);
    }
}

TEST_F(DriverTest, BatchRunTranslatesTheWholeText)
{
    engine.driver.controls.mode = RunMode::Batch;
    engine.run.Text1 = u"Unu hundo. Du katoj.\r\nTri birdoj!";
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu hundo.", "Du katoj.", "Tri birdoj!"}));
    EXPECT_EQ(engine.run.Text1, u"");
    EXPECT_FALSE(engine.run.nextBEnabled);
    EXPECT_EQ(engine.run.kensu, u"( 1)");  // the counter starts again
    EXPECT_EQ(engine.run.bilingualState, -1);
    EXPECT_GE(reporter.responsiveCalls, 9);
    EXPECT_FALSE(engine.bilingualFile.isOpen());
    // Every sentence with a gloss is recorded, and the viewer opens when any was.
    const std::string text = bilingualText();
    int records = 0;
    for (std::size_t at = text.find("（"); at != std::string::npos; at = text.find("（", at + 1)) {
        ++records;
    }
    EXPECT_EQ(records, collector.withGloss);
    EXPECT_EQ(viewerShown, collector.withGloss > 0 ? 1 : 0);
}

TEST_F(DriverTest, RunKeepsItsSentencePairsAndUnknownWords)
{
    // No dictionary is open: every word is read as an unknown word.
    engine.run.Text1 = u"Verda hundo. Blua hundo. Verda kato.";
    jikko(engine);
    jikko(engine);  // the same sentence again: still one pair, counted once
    ASSERT_EQ(engine.run.translatedSentences.size(), 1u);
    EXPECT_EQ(engine.run.translatedSentences[0].source, u"Verda hundo.");
    EXPECT_EQ(engine.run.translatedSentences[0].translation, engine.run.Text3);
    // The translation as the user corrected it before recording is the one kept.
    engine.run.Text3 = u"緑の犬。";
    nextB(engine);
    EXPECT_EQ(engine.run.translatedSentences[0].translation, u"緑の犬。");

    engine.driver.controls.mode = RunMode::Batch;
    jikko(engine);
    ASSERT_EQ(engine.run.translatedSentences.size(), 3u);
    EXPECT_EQ(engine.run.translatedSentences[2].source, u"Verda kato.");
    const std::u16string words = engine.run.unknownWords.mostFrequentFirst();
    // The sentence's capital is not the word's: the first word is offered in lower case.
    EXPECT_TRUE(words.starts_with(u"verda hundo ")) << utf16ToUtf8(words);

    // A sentence typed after the end is a pair of its own, not the first sentence again.
    engine.run.Text1 = u"Nova.";
    jikko(engine);
    ASSERT_EQ(engine.run.translatedSentences.size(), 4u);
    EXPECT_EQ(engine.run.translatedSentences[0].source, u"Verda hundo.");
    EXPECT_EQ(engine.run.translatedSentences[3].source, u"Nova.");

    // A new run starts both afresh.
    clearB(engine);
    engine.run.Text1 = u"Dua.";
    jikko(engine);
    ASSERT_EQ(engine.run.translatedSentences.size(), 1u);
    EXPECT_EQ(engine.run.translatedSentences[0].source, u"Dua.");
    EXPECT_EQ(engine.run.unknownWords.mostFrequentFirst(), u"dua ");
}

// Letters typed into the box (a keyboard layout, an input method) are in the program's notation
// before the run starts, so the translation and the bilingual file see them as the command-line
// tool does; the words left unknown are offered as the sentence wrote them.
TEST_F(DriverTest, TypedLettersAndUnknownWordsAsWritten)
{
    engine.run.Text1 = u"Ĵus Ŝi vidis Ĉapelon.";
    jikko(engine);
    ASSERT_EQ(engine.run.translatedSentences.size(), 1u);
    EXPECT_EQ(engine.run.translatedSentences[0].source, u"J^us S^i vidis C^apelon.");
    EXPECT_EQ(engine.run.sentenceUnknownWords,
              (std::vector<std::u16string>{u"j^us", u"S^i", u"vidis", u"C^apelon"}));
}

TEST_F(DriverTest, PressesDuringABatchAreIgnored)
{
    engine.driver.controls.mode = RunMode::Batch;
    reporter.onResponsive = [this] {
        jikko(engine);
        nextB(engine);
        showBilingualFile(engine);
    };
    engine.run.Text1 = u"Unu. Du. Tri.";
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu.", "Du.", "Tri."}));
}

TEST_F(DriverTest, ClearDuringABatchStopsItAfterTheSentence)
{
    engine.driver.controls.mode = RunMode::Batch;
    reporter.onResponsive = [this] { clearB(engine); };
    engine.run.Text1 = u"Unu. Du. Tri.";
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu."}));
    EXPECT_EQ(engine.run.Text1, u"");
    EXPECT_EQ(engine.run.Text3, u"");
    EXPECT_EQ(engine.run.kensu, u"");
    EXPECT_EQ(engine.run.documentTitle, u"無題");
    EXPECT_TRUE(engine.run.isIdle());
    EXPECT_FALSE(engine.bilingualFile.isOpen());
    EXPECT_FALSE(engine.driver.isClearPending);
}

TEST_F(DriverTest, TranslateOnABlankBoxDoesNothing)
{
    engine.run.Text1 = u"   ";
    jikko(engine);
    EXPECT_TRUE(collector.sentences.empty());
    EXPECT_TRUE(engine.run.isIdle());
    EXPECT_FALSE(std::filesystem::exists(dir / "espalvino_EJ.txt"));
}

TEST_F(DriverTest, ABlankSentenceHasNoTranslation)
{
    fillTable(engine.table, u"hundo .", {{0, 1, 10, u"犬"}, {1, 2, 1, u"。"}});
    engine.run.translationText = u"犬。";
    engine.run.Text1 = u" ";
    translateSentence(engine);
    EXPECT_EQ(engine.run.Text3, u"");
    EXPECT_EQ(engine.run.translationText, u"");
    EXPECT_EQ(engine.run.Text2, u"");
}

TEST_F(DriverTest, NothingOfTheSentenceBeforeIsCarried)
{
    for (int k = 0; k < WordTable::kEntrySlots; k += 97) {
        engine.table[k].caseMark = u"S";
        engine.table[k].clauseMark = 31;
        engine.table[k].verbForm = 12;
    }
    lookupPhase(engine, u"Hundo.");
    for (int k = 0; k < WordTable::kEntrySlots; ++k) {
        ASSERT_EQ(engine.table[k].caseMark, u"") << k;
    }
    for (int k = 400; k < WordTable::kEntrySlots; ++k) {
        ASSERT_EQ(engine.table[k].clauseMark, 0) << k;
        ASSERT_EQ(engine.table[k].verbForm, 0) << k;
    }
}

TEST_F(DriverTest, TraceFilesOnlyInDevelopmentMode)
{
    engine.run.Text1 = u"Unu. Du.";
    jikko(engine);
    EXPECT_FALSE(std::filesystem::exists(dir / "DumpFL.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "DumpFL2.txt"));

    clearB(engine);
    engine.driver.controls.developmentMode = true;
    engine.run.Text1 = u"Unu. Du.";
    jikko(engine);
    EXPECT_TRUE(std::filesystem::exists(dir / "DumpFL.txt"));
    engine.run.Text2 = u"g\r\n";
    engine.run.Text3 = u"一。";
    nextB(engine);
    engine.trace.close();
    EXPECT_NE(test::readFileBytes(dir / "DumpFL2.txt").find(toCp932(u"一。")), std::string::npos);
}

TEST_F(DriverTest, BilingualFileMenu)
{
    // Outside a run the viewer opens at once.
    showBilingualFile(engine);
    EXPECT_EQ(viewerShown, 1);

    // During one the sentence in hand is recorded and the run ends.
    engine.driver.controls.glossTicked = true;
    engine.run.Text1 = u"Unu. Du. Tri.";
    jikko(engine);
    engine.run.Text2 = u"g\r\n";
    showBilingualFile(engine);
    EXPECT_EQ(viewerShown, 2);
    EXPECT_TRUE(engine.run.Text1.empty());
    EXPECT_EQ(engine.run.bilingualState, -1);
    EXPECT_FALSE(engine.bilingualFile.isOpen());
    EXPECT_NE(bilingualText().find("（1）\r\ng\r\n"), std::string::npos);
}

// A text made to break the run goes through with the shipped dictionary: every sentence comes
// out, none with a working marker.
TEST(StressText, TranslatesWithoutAWorkingMarker)
{
    class MarkerCheck : public SentenceObserver {
    public:
        void sentenceTranslated(const TranslationRun& run) override
        {
            ++sentences;
            for (std::u16string_view marker : {u"?u",
                                               u"??",
                                               u"!!",
                                               u"?>",
                                               u"?T",
                                               u"(DEL)",
                                               u"(否定)",
                                               u"{否定}",
                                               u"{疑問}",
                                               u"＠",
                                               u"｛｝"}) {
                EXPECT_EQ(run.Text3.find(marker), std::u16string::npos)
                    << utf16ToUtf8(run.Text1) << " -> " << utf16ToUtf8(run.Text3);
            }
        }
        int sentences = 0;
    };
    test::RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(ESPALVINO_PROGRAM_DIR));
    ASSERT_EQ(ensureDictionaryOpen(engine), 0);
    MarkerCheck check;
    engine.driver.observer = &check;
    engine.driver.controls.mode = RunMode::Batch;
    engine.run.Text1 = toCaretNotation(utf8ToUtf16(test::stressText(48)));
    jikko(engine);
    EXPECT_GT(check.sentences, 48);
    EXPECT_TRUE(engine.run.Text1.empty());
    EXPECT_FALSE(reporter.hasFailure());
}

}  // namespace
}  // namespace esp

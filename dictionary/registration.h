// The registration window's work (updateD): look a headword up, show its readings one per line,
// write the edited readings back into the blocks that hold them, and record every change in the
// history file. The window only mirrors its boxes into this object and shows what it holds.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/reporter.h"

namespace esp {

class Dictionary;

// Word classes offered in List1; the code is the text before the first blank.
inline constexpr std::array<std::u16string_view, 23> kWordClassItems{
    u"10 名詞(一般)",
    u"11 名詞(人物)",
    u"12 名詞(動物)",
    u"14 名詞(時間)",
    u"15 名詞(場所)",
    u"19 名詞(固有)",
    u"50 形容詞(～い)",
    u"52 形容詞(+の)",
    u"53 形容詞(+な)",
    u"55 形容詞(その他)",
    u"60 副詞",
    u"S30 動詞(さ変)",
    u"k30 動詞(か行５段)",
    u"s30 動詞(さ行５段)",
    u"t30 動詞(た行５段)",
    u"h30 動詞(は行５段)",
    u"m30 動詞(ま行５段)",
    u"r30 動詞(ら行５段)",
    u"w30 動詞(わ行５段)",
    u"g30 動詞(が行５段)",
    u"b30 動詞(ば行５段)",
    u"d30 動詞(だ行５段)",
    u"x30 動詞(上１,下１)",
};

// A reading line may hold at most this many characters minus the headword's.
inline constexpr int kReadingLineLimit = 250;

// The headword box as the window takes it.
struct CheckedHeadword {
    enum class Verdict { Accepted, Ignored, Invalid };
    Verdict verdict = Verdict::Ignored;
    std::u16string headword;  // trimmed, in the notation of the keys (ĵ, jx, j~ all as j^)
};
CheckedHeadword checkHeadword(std::u16string_view typed);

// The readings box as it is compared and written: blanks and CR LF pairs trimmed off the end
// (and blanks off the start).
std::u16string trimReadingsText(std::u16string_view text);

// The readings one per line: each line trimmed of blanks, empty lines left out. CR LF, CR
// and LF all end a line.
std::vector<std::u16string> readingLines(std::u16string_view text);

// The words as "未知語" offers them: in order of first appearance, each once and followed by a
// blank.
std::u16string offeredWords(const std::vector<std::u16string>& words);

// The unknown words of a whole run, for the registration window's second list: every
// occurrence counts, and the list gives the most frequent first (ties in order of first
// appearance), in the same form as offeredWords.
class UnknownWordTally {
public:
    void clear();
    // The unknown words of one sentence, every occurrence.
    void addWords(const std::vector<std::u16string>& words);
    std::u16string mostFrequentFirst() const;
    bool empty() const { return words_.empty(); }

private:
    struct Counted {
        std::u16string word;
        int count = 0;
    };
    std::vector<Counted> words_;  // in order of first appearance
    std::unordered_map<std::u16string, std::size_t> index_;
};

// A click in List1: the class code goes in at the cursor; a verb's dictionary-form kana (or
// "する") at the very end of the text is dropped first.
struct ClassInsertion {
    std::u16string text;
    int cursor = 0;  // just after the inserted code
};
ClassInsertion insertWordClass(std::u16string_view text, int cursor, std::u16string_view item);

// The history records of one change (date MM-DD-YYYY): "ADD", "DEL", or "OLD" then "NEW";
// empty when the lines were only reordered. Each record ends in CR LF.
std::u16string historyRecords(std::u16string_view date, std::u16string_view headword,
                              const std::vector<std::u16string>& storedLines,
                              const std::vector<std::u16string>& newLines);

// Today's date as the history writes it.
std::u16string historyDateToday();

class Registration {
public:
    // Where the window puts the focus after an action.
    enum class Focus { Unchanged, Headword, Readings };

    Registration(Reporter& reporter, Dictionary& dictionary, std::filesystem::path dictionaryPath,
                 std::filesystem::path historyPath, std::u16string& previousHeadword);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    // Opening the window: opens the dictionary, takes the unknown words of the last translation
    // (as written in it) for "未知語" and opens the history for appending. False (reported) when
    // the dictionary or the history cannot be opened; the window then closes.
    bool openWindow(const std::vector<std::u16string>& unknownWords);
    // The two halves of openWindow, for callers that only look words up or update one.
    bool loadDictionary();
    bool openHistory();

    // 1 when the headword has readings in the file, 0 when not, -1 when the chain is broken
    // (reported). Readings come one per line, separated by CR LF.
    int locateHeadword(std::u16string_view headword, std::u16string& readings);

    // Writes the readings (lines separated by line breaks) for the headword last located, adds
    // the history record and reopens the dictionary. 0 when written or nothing to write; -1 when
    // refused or a write failed (reported).
    int updateHeadword(std::u16string_view headword, std::u16string_view readings);

    // The window's buttons.
    void lookUp();           // "OK", Enter in the headword box
    void takeUnknownWord();  // "未知語"
    void recallPrevious();   // "前回"
    // Replaces the words "未知語" offers (another list of the same form).
    void offerUnknownWords(std::u16string words);
    void update();                              // "更新"
    void cancel();                              // "ｷｬﾝｾﾙ"
    void back();                                // "戻る": may ask "更新しますか"
    void close();                               // the close box: drops the edit without asking
    void clickWordClass(int item, int cursor);  // List1

    // The boxes: the window copies them in before an action and shows them afterwards.
    std::u16string text1;  // headword
    std::u16string text2;  // readings
    int text2Cursor = 0;
    Focus focus = Focus::Unchanged;
    // What the last "更新" did, for the window's status line; empty when nothing was written.
    std::u16string status;

    bool loadFailed() const { return loadFailed_; }
    bool isClosed() const { return closed_; }
    bool canLookUp() const { return !text1.empty(); }
    bool showsPrevious() const { return !previousHeadword_.empty(); }
    bool showsUnknownWords() const { return showsUnknownWords_; }
    const std::u16string& currentHeadword() const { return currentHeadword_; }
    const std::u16string& storedReadings() const { return storedReadings_; }
    const std::u16string& unknownWords() const { return unknownWords_; }

    // Update state left by locateHeadword.
    struct VisitedBlock {
        int block = 0;
        int link = 0;
    };
    const std::string& entriesBefore() const { return entriesBefore_; }
    const std::string& entriesAfter() const { return entriesAfter_; }
    const std::vector<VisitedBlock>& visitedBlocks() const { return visitedBlocks_; }
    int lastWrittenBlock() const { return lastWrittenBlock_; }

    // Whether updateHeadword refuses a reading without a known class (the default). Readings
    // carried from another dictionary were checked when they were written.
    void setChecksClasses(bool checks) { checksClasses_ = checks; }

    // The date the history records carry; tests fix it.
    void setDateSource(std::function<std::u16string()> source) { dateSource_ = std::move(source); }

private:
    std::u16string keyFor(std::u16string_view headword) const;
    bool writeHistory(std::u16string_view text);
    void askAndUpdate();

    Reporter& reporter_;
    Dictionary& dictionary_;
    std::filesystem::path dictionaryPath_;
    std::filesystem::path historyPath_;
    std::u16string& previousHeadword_;
    std::ofstream history_;
    std::function<std::u16string()> dateSource_ = historyDateToday;

    std::u16string currentHeadword_;
    std::u16string storedReadings_;
    std::u16string unknownWords_;
    bool showsUnknownWords_ = false;
    bool loadFailed_ = false;
    bool closed_ = false;
    bool checksClasses_ = true;

    std::string entriesBefore_;  // code page 932 bytes, kept exactly as in the file
    std::string entriesAfter_;
    std::vector<VisitedBlock> visitedBlocks_;
    int lastWrittenBlock_ = 0;
    bool located_ = false;  // the update state belongs to locatedKey_
    std::u16string locatedKey_;
};

}  // namespace esp

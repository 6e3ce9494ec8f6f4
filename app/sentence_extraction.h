// Cutting the next sentence off the front of the remaining source text: where a sentence ends
// (punctuation before a blank or a line end, colons, empty and indented lines, short heading
// lines, closing quotation marks, but not after the listed abbreviations), list numbering kept
// with its sentence, and overlong stretches cut at a blank.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace esp {

// The searches the cut rules make over the whole remaining text, each with its own cache.
enum class Search {
    FirstCarriageReturn,       // "\r"
    EmptyLine,                 // "\r\r"
    IndentedLine,              // "\r   "
    ColonBlank,                // ": "
    ColonLineEnd,              // ":\r"
    ExclamationBlank,          // "! "
    ExclamationLineEnd,        // "!\r"
    QuestionBlank,             // "? "
    QuestionLineEnd,           // "?\r"
    FullStopLineEnd,           // ".\r"
    FullStopBlank,             // ". "
    NextFullStopBlank,         // ". " after the one that followed an abbreviation
    FullStopLineEndAfterNext,  // ".\r" after that next ". "
    QuoteBlank,                // "\" "
    IdeographicFullStop,       // "。"
    Count
};

// The scans for the first non-blank character that the rules make, each with its own cache.
enum class Lookahead {
    AfterLineBreak,  // after the first carriage return (short heading lines)
    AfterQuote,      // after the first quotation mark followed by a blank
    AtFront,         // at the front of the text (continuation after a quotation)
    Count
};

// The text not yet cut into sentences. It is one buffer and a window on it: a cut moves the
// front of the window, so cutting a sentence costs the sentence and not the whole rest, and
// the position found by a search stays valid until the front passes it. A text of any size is
// therefore cut into sentences in time that grows with its length.
class RemainingSource {
public:
    static constexpr std::size_t npos = std::u16string_view::npos;

    RemainingSource() = default;
    explicit RemainingSource(std::u16string text) { assign(std::move(text)); }

    void assign(std::u16string text);
    void clear() { assign({}); }

    // Text read piece by piece: more text arrives at the end until `finish`. Until then the end
    // is not the text's end: blanks there are not trimmed and a search that reaches it has not
    // seen everything. A text given whole (assign) is finished.
    void append(std::u16string_view text);
    void finish() { isFinished_ = true; }
    bool isFinished() const { return isFinished_; }

    std::u16string_view view() const { return {buffer_.data() + begin_, end_ - begin_}; }
    bool empty() const { return begin_ == end_; }
    std::size_t size() const { return end_ - begin_; }
    char16_t operator[](std::size_t i) const { return buffer_[begin_ + i]; }

    // Removes blanks at both ends (at the front only while more text may arrive).
    void trimBlanks();
    // Removes carriage returns at the front, one after the other.
    void dropLeadingCarriageReturns();
    // Takes the first n characters off (all of them when the text is shorter).
    std::u16string takeFront(std::size_t n);

    // Index of the first occurrence of the search's pattern at or after `from`; npos when none.
    std::size_t find(Search search, std::size_t from);
    // Index of the first character other than a blank at or after `from`; npos when none.
    std::size_t firstNonBlank(Lookahead which, std::size_t from);

private:
    // The answer to the last query of one search: every query from `start` up to `hit` has the
    // same answer. `hit` is an index into the buffer.
    struct CachedSearch {
        bool isValid = false;
        std::size_t start = 0;
        std::size_t hit = npos;
    };

    std::u16string buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool isFinished_ = true;
    std::array<CachedSearch, static_cast<std::size_t>(Search::Count)> searches_{};
    std::array<CachedSearch, static_cast<std::size_t>(Lookahead::Count)> lookaheads_{};
};

// The source text as a run starts on it: every line break becomes one carriage return, the
// curly double quotes become '"', and the full-width blank, full stop and comma become ASCII.
// `before` is the character before the text, when it continues one already prepared.
std::u16string prepareSourceText(std::u16string_view text, char16_t before = 0);

// Words after which ". " does not end a sentence, each between blanks. The doubled blank is
// part of the list: an empty word in front of ". " counts as an abbreviation too.
inline constexpr std::u16string_view kAbbreviations =
    u" s-ro d-ro s-ino c^. v^. cx. cx  c^ ekz p prof t.e. t.e k.a k.c. k.s. ";

// One cut: the list numbering taken off the front and the sentence after it, cleaned up (carriage
// returns and tabs as blanks, trimmed). Both are empty when nothing remains.
struct CutSentence {
    std::u16string prefix;
    std::u16string sentence;
};

CutSentence cutSentence(RemainingSource& rest);

// The number of characters the next sentence takes from the front of a trimmed text whose
// numbering has been taken off (at least 1 for a text that is not empty). With `isSure`, false
// when text not yet arrived could move the cut: a search or a look ahead ran into the end of an
// unfinished text before the cut, or the cut lies too close to that end.
std::size_t findCutPosition(RemainingSource& rest, bool* isSure = nullptr);

// The sentence as the source box shows it after one cut: the numbering and the sentence, letters
// normalised, trimmed.
std::u16string boxSentence(const CutSentence& cut);

// The sentences of a text that arrives piece by piece, exactly as the run cuts them from the
// whole text (the run-start preparation, the cut rules, the box's form of each sentence, empty
// ones passed over), holding no more of the text than the cut rules must see.
class SentenceStream {
public:
    // Gives the next piece of the source text (any length); false at its end.
    using Reader = std::function<bool(std::u16string& piece)>;

    // Text is read until at least `readAhead` characters lie ahead of the front (or the text
    // ends), so that every rule but the unbounded ones sees what it would see in the whole text.
    static constexpr std::size_t kReadAhead = 1 << 16;

    explicit SentenceStream(Reader read, std::size_t readAhead = kReadAhead)
        : read_(std::move(read)), readAhead_(std::max<std::size_t>(readAhead, kMinReadAhead))
    {
        rest_.append({});
    }

    // The sentences of a text given whole.
    static SentenceStream over(std::u16string text);

    // The next sentence; false when the text is exhausted.
    bool next(std::u16string& sentence);

private:
    bool readMore();
    void fill();

    // The numbering rule looks at the text's length up to here.
    static constexpr std::size_t kMinReadAhead = 32;

    Reader read_;
    std::size_t readAhead_;
    RemainingSource rest_;
    char16_t lastPrepared_ = 0;  // the run-start preparation joins a CR LF cut between pieces
    bool isStarted_ = false;
};

}  // namespace esp

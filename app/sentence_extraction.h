// Cutting the next sentence off the front of the remaining source text: where a sentence ends
// (punctuation before a blank or a line end, colons, empty and indented lines, short heading
// lines, closing quotation marks, but not after the listed abbreviations), list numbering kept
// with its sentence, and overlong stretches cut at a blank.
#pragma once

#include <array>
#include <cstddef>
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

    std::u16string_view view() const { return {buffer_.data() + begin_, end_ - begin_}; }
    bool empty() const { return begin_ == end_; }
    std::size_t size() const { return end_ - begin_; }
    char16_t operator[](std::size_t i) const { return buffer_[begin_ + i]; }

    // Removes blanks at both ends.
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
    std::array<CachedSearch, static_cast<std::size_t>(Search::Count)> searches_{};
    std::array<CachedSearch, static_cast<std::size_t>(Lookahead::Count)> lookaheads_{};
};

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
// numbering has been taken off (at least 1 for a text that is not empty).
std::size_t findCutPosition(RemainingSource& rest);

}  // namespace esp

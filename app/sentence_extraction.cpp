// Sentence extraction: the cut rules over the remaining source text.
#include "app/sentence_extraction.h"

#include <algorithm>

#include "table/letters.h"
#include "table/string_utils.h"

namespace esp {

namespace {

constexpr char16_t kCr = u'\r';

// One pattern per Search, in the order of the enum.
constexpr std::u16string_view kSearchPatterns[] = {
    u"\r",     // FirstCarriageReturn
    u"\r\r",   // EmptyLine
    u"\r   ",  // IndentedLine
    u": ",     // ColonBlank
    u":\r",    // ColonLineEnd
    u"! ",     // ExclamationBlank
    u"!\r",    // ExclamationLineEnd
    u"? ",     // QuestionBlank
    u"?\r",    // QuestionLineEnd
    u".\r",    // FullStopLineEnd
    u". ",     // FullStopBlank
    u". ",     // NextFullStopBlank
    u".\r",    // FullStopLineEndAfterNext
    u"\" ",    // QuoteBlank
    u"。",     // IdeographicFullStop
};
static_assert(std::size(kSearchPatterns) == static_cast<std::size_t>(Search::Count));

// No rule looks further than this for a cut; a sentence is at most this long unless an
// ideographic full stop further on ends it.
constexpr std::size_t kNoCut = 1000;
// A stretch longer than this without a cut is cut at a blank between kBlankScanLow and
// kBlankScanHigh (1-based positions).
constexpr std::size_t kOverlong = 502;
constexpr std::size_t kBlankScanHigh = 600;
constexpr std::size_t kBlankScanLow = 500;
// A line break this early is a short heading line when a capital letter starts the next line.
constexpr std::size_t kHeadingLineEnd = 19;
// Numbering ("12." or "(a)") must close within the first four characters.
constexpr std::size_t kNumberingEnd = 4;
// Shorter texts keep their numbering inside the sentence.
constexpr std::size_t kNumberingMinLength = 10;
// A quotation continues into a lower-case clause only when its full stop comes this early.
constexpr std::size_t kContinuationEnd = 20;

bool isCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}
bool isSmall(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

// Whether the text reads as a number above 0: blanks, tabs and line feeds are skipped, then an
// optional sign and the digits up to the first other character are read ("12a" reads as 12).
bool hasPositiveValue(std::u16string_view text)
{
    std::u16string s;
    for (const char16_t c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n') {
            s.push_back(c);
        }
    }
    std::size_t i = 0;
    bool isNegative = false;
    if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) {
        isNegative = s[0] == u'-';
        i = 1;
    }
    bool hasNonZeroDigit = false;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        hasNonZeroDigit = hasNonZeroDigit || s[i] != u'0';
    }
    return hasNonZeroDigit && !isNegative;
}

// Numbering at the front ("3. ", "a) ", "3. a) ") is taken off and kept for the sentence, so the
// cut rules do not take its full stop for the end of a sentence.
void takeListNumbering(RemainingSource& rest, std::u16string& prefix)
{
    if (rest.size() <= kNumberingMinLength) {
        return;
    }
    const std::u16string_view front = rest.view().substr(0, kNumberingEnd);
    // A number with a full stop: "12. Sentence".
    const std::size_t dot = front.find(u'.');
    if (dot != std::u16string_view::npos && hasPositiveValue(front.substr(0, dot))) {
        prefix = rest.takeFront(dot) + u". ";
        rest.takeFront(1);
    }
    // Up to three characters closed by a parenthesis: "a) Sentence", "(3) Sentence".
    const std::size_t paren = rest.view().substr(0, kNumberingEnd).find(u')');
    if (paren != std::u16string_view::npos) {
        prefix = prefix + u" " + rest.takeFront(paren + 1) + u" ";
    }
}

// The word in front of index `at`: the text after the last blank before it, or from the start.
bool isAbbreviationBefore(const RemainingSource& rest, std::size_t at)
{
    // A word longer than the whole list cannot be in it, so the scan never needs to go further.
    std::size_t start = at;
    while (start > 0 && rest[start - 1] != u' ' && at - start <= kAbbreviations.size()) {
        --start;
    }
    if (at - start > kAbbreviations.size()) {
        return false;
    }
    return wordInList(kAbbreviations, toLower(rest.view().substr(start, at - start))) > 0;
}

// A sentence cut right after a quotation mark takes along a short lower-case clause that closes
// the line (` diris li.`), when no full stop before a blank follows anywhere.
void continueAfterQuotation(RemainingSource& rest, std::u16string& sentence)
{
    if (sentence.empty() || sentence.back() != u'"') {
        return;
    }
    const std::size_t first = rest.firstNonBlank(Lookahead::AtFront, 0);
    if (first == RemainingSource::npos || !isSmall(rest[first])) {
        return;
    }
    if (rest.find(Search::FullStopBlank, 0) != RemainingSource::npos) {
        return;
    }
    const std::size_t stop = rest.find(Search::FullStopLineEnd, 0);
    if (stop != RemainingSource::npos && stop + 1 < kContinuationEnd) {
        sentence += rest.takeFront(stop + 1);
    }
}

// Line breaks and tabs inside a sentence are word gaps.
std::u16string cleanUp(std::u16string_view sentence)
{
    std::u16string s(trimBlanks(sentence));
    std::replace(s.begin(), s.end(), kCr, u' ');
    std::replace(s.begin(), s.end(), u'\t', u' ');
    return std::u16string(trimBlanks(s));
}

}  // namespace

void RemainingSource::assign(std::u16string text)
{
    buffer_ = std::move(text);
    begin_ = 0;
    end_ = buffer_.size();
    isFinished_ = true;
    searches_.fill({});
    lookaheads_.fill({});
}

void RemainingSource::append(std::u16string_view text)
{
    // What was cut off goes first, so the buffer holds no more than the text not yet cut.
    buffer_.erase(end_);
    buffer_.erase(0, begin_);
    buffer_.append(text);
    begin_ = 0;
    end_ = buffer_.size();
    isFinished_ = false;
    // A search that found nothing, or ran to the old end, may find something now.
    searches_.fill({});
    lookaheads_.fill({});
}

void RemainingSource::trimBlanks()
{
    while (begin_ < end_ && buffer_[begin_] == u' ') {
        ++begin_;
    }
    while (isFinished_ && end_ > begin_ && buffer_[end_ - 1] == u' ') {
        --end_;
    }
}

void RemainingSource::dropLeadingCarriageReturns()
{
    while (begin_ < end_ && buffer_[begin_] == kCr) {
        ++begin_;
    }
}

std::u16string RemainingSource::takeFront(std::size_t n)
{
    n = std::min(n, size());
    std::u16string front(buffer_, begin_, n);
    begin_ += n;
    if (begin_ == end_) {
        // Nothing is left to search: give the memory back.
        const bool isFinished = isFinished_;
        clear();
        isFinished_ = isFinished;
    }
    return front;
}

// The search runs over the buffer up to the current end; a hit found before the end moved in
// must still fit, and when the first hit no longer fits no later one does either.
std::size_t RemainingSource::find(Search search, std::size_t from)
{
    const std::u16string_view pattern = kSearchPatterns[static_cast<std::size_t>(search)];
    CachedSearch& cache = searches_[static_cast<std::size_t>(search)];
    const std::size_t start = begin_ + from;
    if (!cache.isValid || start < cache.start || start > cache.hit) {
        cache.hit = std::u16string_view(buffer_.data(), end_).find(pattern, start);
        cache.start = start;
        cache.isValid = true;
    }
    if (cache.hit == npos || cache.hit + pattern.size() > end_) {
        return npos;
    }
    return cache.hit - begin_;
}

std::size_t RemainingSource::firstNonBlank(Lookahead which, std::size_t from)
{
    CachedSearch& cache = lookaheads_[static_cast<std::size_t>(which)];
    const std::size_t start = begin_ + from;
    if (!cache.isValid || start < cache.start || start > cache.hit) {
        std::size_t i = start;
        while (i < end_ && buffer_[i] == u' ') {
            ++i;
        }
        cache.hit = i;
        cache.start = start;
        cache.isValid = true;
    }
    if (cache.hit >= end_) {
        return npos;
    }
    return cache.hit - begin_;
}

std::size_t findCutPosition(RemainingSource& rest, bool* isSure)
{
    constexpr std::size_t npos = RemainingSource::npos;
    // Whether a look ahead ran into the end of a text that goes on.
    bool isOpen = false;
    // The cut is a 1-based position: the sentence ends with the character there.
    std::size_t cut = kNoCut;
    const auto lowerTo = [&](std::size_t index) {
        if (index != npos && index + 1 < cut) {
            cut = index + 1;
        }
    };

    // A short line followed by a line starting with a capital is a heading.
    const std::size_t lineBreak = rest.find(Search::FirstCarriageReturn, 0);
    if (lineBreak != npos && lineBreak + 1 <= kHeadingLineEnd) {
        const std::size_t next = rest.firstNonBlank(Lookahead::AfterLineBreak, lineBreak + 1);
        if (next != npos && isCapital(rest[next])) {
            lowerTo(lineBreak);
        }
        isOpen = isOpen || next == npos;
    }
    // An empty line ends a paragraph.
    lowerTo(rest.find(Search::EmptyLine, 0));
    // So does an indented line.
    lowerTo(rest.find(Search::IndentedLine, 0));
    // A colon ends a sentence before a blank or a line end.
    lowerTo(rest.find(Search::ColonBlank, 0));
    lowerTo(rest.find(Search::ColonLineEnd, 0));
    // An exclamation mark likewise.
    lowerTo(rest.find(Search::ExclamationBlank, 0));
    lowerTo(rest.find(Search::ExclamationLineEnd, 0));
    // A question mark likewise.
    lowerTo(rest.find(Search::QuestionBlank, 0));
    lowerTo(rest.find(Search::QuestionLineEnd, 0));
    // A full stop at a line end.
    lowerTo(rest.find(Search::FullStopLineEnd, 0));
    // A full stop before a blank, unless it closes an abbreviation such as "ekz."; then the next
    // one counts, whatever word stands in front of it.
    const std::size_t fullStop = rest.find(Search::FullStopBlank, 0);
    const bool isAbbreviation = fullStop != npos && isAbbreviationBefore(rest, fullStop);
    if (fullStop != npos && !isAbbreviation) {
        lowerTo(fullStop);
    }
    if (isAbbreviation) {
        const std::size_t next = rest.find(Search::NextFullStopBlank, fullStop + 1);
        lowerTo(next);
        lowerTo(next != npos ? rest.find(Search::FullStopLineEndAfterNext, next + 1)
                             : rest.find(Search::FullStopLineEnd, 0));
    }
    // A closing quotation mark before a capital letter.
    const std::size_t quote = rest.find(Search::QuoteBlank, 0);
    if (quote != npos) {
        const std::size_t next = rest.firstNonBlank(Lookahead::AfterQuote, quote + 1);
        if (next != npos && isCapital(rest[next])) {
            lowerTo(quote);
        }
        isOpen = isOpen || next == npos;
    }

    // Overlong: an ideographic full stop anywhere ends it, or else the second blank counted
    // down from position 600 to 500, which the clean-up then removes.
    if (cut > kOverlong) {
        const std::size_t ideographic = rest.find(Search::IdeographicFullStop, 0);
        if (ideographic != npos) {
            cut = ideographic + 1;
        }
        isOpen = isOpen || ideographic == npos || rest.size() < kBlankScanHigh;
        if (ideographic == npos) {
            int blanks = 0;
            for (std::size_t position = kBlankScanHigh; position >= kBlankScanLow; --position) {
                if (position <= rest.size() && rest[position - 1] == u' ' && ++blanks == 2) {
                    cut = position;
                    break;
                }
            }
        }
    }
    if (isSure != nullptr) {
        // A pattern that begins in the last few characters is not seen yet; one found earlier
        // comes first whatever follows.
        constexpr std::size_t kLongestPattern = 4;
        *isSure = rest.isFinished() || (!isOpen && cut + kLongestPattern <= rest.size());
    }
    return cut;
}

std::u16string prepareSourceText(std::u16string_view text, char16_t before)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\n':
            // CR LF loses its LF; a line fed by LF alone (as files written on other systems
            // give it) keeps its break as a CR instead of joining the two lines.
            if ((i == 0 ? before : text[i - 1]) != u'\r') {
                out.push_back(u'\r');
            }
            break;
        case u'\u201C':
        case u'\u201D':
            out.push_back(u'"');
            break;
        case u'\u3000':
            out.push_back(u' ');
            break;
        case u'．':
            out.push_back(u'.');
            break;
        case u'，':
            out.push_back(u',');
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::u16string boxSentence(const CutSentence& cut)
{
    return std::u16string(trimBlanks(normaliseLetters(cut.prefix + cut.sentence)));
}

namespace {

// Whether the continuation of a quotation can be decided on what has arrived.
bool isContinuationSure(RemainingSource& rest, std::u16string_view sentence)
{
    if (rest.isFinished() || sentence.empty() || sentence.back() != u'"') {
        return true;
    }
    const std::size_t first = rest.firstNonBlank(Lookahead::AtFront, 0);
    if (first == RemainingSource::npos || rest.size() < kContinuationEnd + 4) {
        return false;
    }
    return !isSmall(rest[first]) || rest.find(Search::FullStopBlank, 0) != RemainingSource::npos;
}

}  // namespace

SentenceStream SentenceStream::over(std::u16string text)
{
    auto whole = std::make_shared<std::u16string>(std::move(text));
    return SentenceStream([whole](std::u16string& piece) {
        if (whole->empty()) {
            return false;
        }
        piece = std::move(*whole);
        whole->clear();
        return true;
    });
}

bool SentenceStream::readMore()
{
    if (rest_.isFinished()) {
        return false;
    }
    std::u16string piece;
    if (!read_(piece)) {
        rest_.finish();
        return false;
    }
    // The run-start preparation, as on the whole text: a CR LF cut between two pieces is one break.
    rest_.append(prepareSourceText(piece, lastPrepared_));
    if (!piece.empty()) {
        lastPrepared_ = piece.back();
    }
    return true;
}

void SentenceStream::fill()
{
    while (!rest_.isFinished() && rest_.size() < readAhead_) {
        readMore();
    }
}

bool SentenceStream::next(std::u16string& sentence)
{
    while (true) {
        // The front as a cut prepares it, once: blanks, line breaks, blanks. A step that runs
        // out of text goes on in what arrives next.
        for (int step = 0; step < 3;) {
            if (step == 1) {
                rest_.dropLeadingCarriageReturns();
            } else {
                rest_.trimBlanks();
            }
            if (!rest_.empty() || !readMore()) {
                ++step;
            }
        }
        fill();
        rest_.trimBlanks();  // the end, once the text has one
        if (rest_.empty()) {
            return false;
        }
        CutSentence cut;
        takeListNumbering(rest_, cut.prefix);
        bool isSure = false;
        std::size_t position = findCutPosition(rest_, &isSure);
        while (!isSure && readMore()) {
            position = findCutPosition(rest_, &isSure);
        }
        std::u16string text = rest_.takeFront(position);
        while (!isContinuationSure(rest_, text) && readMore()) {
        }
        continueAfterQuotation(rest_, text);
        cut.sentence = cleanUp(text);
        sentence = boxSentence(cut);
        if (!sentence.empty()) {
            return true;
        }
    }
}

CutSentence cutSentence(RemainingSource& rest)
{
    CutSentence out;
    rest.trimBlanks();
    rest.dropLeadingCarriageReturns();
    rest.trimBlanks();
    if (rest.empty()) {
        return out;
    }
    takeListNumbering(rest, out.prefix);
    std::u16string sentence = rest.takeFront(findCutPosition(rest));
    continueAfterQuotation(rest, sentence);
    out.sentence = cleanUp(sentence);
    return out;
}

}  // namespace esp

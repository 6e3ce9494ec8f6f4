// The word-by-word gloss: each Esperanto word over its Japanese readings, in columns that line up
// in a fixed-width font, wrapped before the line gets too wide for the window.
#include "analysis/gloss.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/compound_words.h"
#include "analysis/conjugation.h"
#include "analysis/negation.h"
#include "analysis/predicate_composition.h"
#include "analysis/rule_pass.h"
#include "table/cp932.h"
#include "table/string_utils.h"

namespace esp {
namespace {

// Tokens past this many are not shown.
constexpr std::size_t kMaxColumns = 305;
// A line pair is wrapped before its width in code page 932 bytes reaches this.
constexpr int kLineWidth = 90;
// At most this many following columns merge into a multi-word column.
constexpr int kMaxMerges = 1000;
// The copy of the entries stays below this index.
constexpr int kCopyEnd = 300;
// What a token covered by the reading of a token before it shows.
constexpr std::u16string_view kContinued = u"***";
constexpr std::u16string_view kLineBreak = u"\r\n";

struct Column {
    std::u16string word;
    std::u16string reading;
    std::optional<int> wordClass;  // unset until a reading is placed in the column
};

void replaceFirst(std::u16string& text, std::u16string_view from, std::u16string_view to)
{
    const std::size_t at = text.find(from);
    if (at != std::u16string::npos) {
        text.replace(at, from.size(), to);
    }
}

// The working markers of a Japanese text are not shown.
std::u16string cleanForDisplay(std::u16string text)
{
    // A particle marked after も is shown as も alone.
    replaceFirst(text, u"も??は", u"も");
    replaceFirst(text, u"も??を", u"も");
    // "?" marks the character after it as a working mark.
    std::u16string unmarked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'?') {
            ++i;
        } else {
            unmarked.push_back(text[i]);
        }
    }
    // A blank before a Japanese character only separated parts of the reading.
    std::u16string shown;
    for (std::size_t i = 0; i < unmarked.size(); ++i) {
        if (unmarked[i] == u' ' && i + 1 < unmarked.size() && unmarked[i + 1] > u'z') {
            continue;
        }
        if (unmarked[i] == u'　') {
            shown.push_back(u' ');
        } else if (unmarked[i] != u'!' && unmarked[i] != u'&') {
            shown.push_back(unmarked[i]);
        }
    }
    return shown;
}

// The reading already holds `item` as one of its alternatives.
bool standsAsItem(std::u16string_view reading, std::u16string_view item)
{
    constexpr std::u16string_view kSeparators = u",;[]()";
    for (std::size_t at = reading.find(item); at != std::u16string_view::npos;
         at = reading.find(item, at + 1)) {
        const std::size_t after = at + item.size();
        const bool opens = at == 0 || kSeparators.find(reading[at - 1]) != std::u16string_view::npos;
        const bool closes =
            after == reading.size() || kSeparators.find(reading[after]) != std::u16string_view::npos;
        if (opens && closes) {
            return true;
        }
    }
    return false;
}

void padTo(std::u16string& text, int width)
{
    text.append(static_cast<std::size_t>(std::max(0, width - ansiLength(text))), u' ');
}

class Gloss : public RulePass {
public:
    explicit Gloss(LookupContext& lookup) : RulePass(lookup.sentence), lookup_(lookup) {}

    void taisb();

private:
    void repairOverlaps();
    std::vector<Column> readEntries();
    void readUnreadAndMerge(std::vector<Column>& columns);
    std::u16string layOut(std::vector<Column>& columns);
    void copyEntries();

    LookupContext& lookup_;
};

void Gloss::taisb()
{
    repairOverlaps();
    std::vector<Column> columns = readEntries();
    readUnreadAndMerge(columns);
    lookup_.glossText = layOut(columns);
    lookup_.lastGlossEntry = ex();
    copyEntries();
}

void Gloss::repairOverlaps()
{
    // An entry that runs into the next one, where that one fits exactly before the entry after it,
    // is cut back to the words before the overlap and read again. An alternative reading with the
    // same start is no overlap: cutting it back would leave it without a word.
    for (int m = 0; t[m].entryEnd > 0; ++m) {
        const Entry& next = t[m + 1];
        if (next.entryEnd != 0 && t[m].entryEnd != next.entryStart && t.spanRelation(m, m + 1) != 0 &&
            next.entryStart < t[m].entryEnd && next.entryEnd == t[m + 2].entryStart &&
            next.entryStart > t[m].entryStart) {
            t[m].entryEnd = next.entryStart;
            t[m].entryCondition.clear();
            const ComponentReading reading = componentReading(lookup_, t.entryWordsJoined(m));
            t[m].entryJapanese = reading.text;
            t[m].wordClass = static_cast<std::int16_t>(reading.wordClass < 0 ? 19 : reading.wordClass);
        }
    }
}

std::vector<Column> Gloss::readEntries()
{
    std::vector<Column> columns(std::min<std::size_t>(t.tokenCount > 0 ? t.tokenCount : 0, kMaxColumns));
    for (std::size_t b = 0; b < columns.size(); ++b) {
        columns[b].word = t.token(static_cast<int>(b)).tokenText;
    }
    forwardPass(0, ex(), [&](int& m) {
        // A name after a class-89 word keeps its spelling.
        const std::u16string name = t.entryWords(m + 1);
        if (c(m) == 89 && !name.empty() && name.front() <= u'Z') {
            ja(m + 1) = name;
            c(m + 1) = 19;
        }
        if (t[m].entryEnd <= 0) {
            return;
        }
        std::u16string text = ja(m);
        hiteishoei(ctx, text);
        // A lone "＊" is shown but not translated.
        if (text == u"＊") {
            ja(m).clear();
        }
        if (text.starts_with(u"<<") && text.ends_with(u">>")) {
            text = text.substr(2, text.size() - 4);
        }
        text = cleanForDisplay(text);
        // A verb is shown without its braced auxiliary, and without the case particle it takes
        // unless it is a copula in place.
        if (c(m) >= 30 && c(m) <= 39) {
            const std::size_t open = text.find(u'{');
            const std::size_t close = open == std::u16string::npos ? open : text.find(u'}', open);
            if (close != std::u16string::npos) {
                text.erase(open, close - open + 1);
            }
            if (c(m) != 32) {
                dropLeadingParticle(text);
            }
        }
        // A pronoun in the accusative shows its object particle, except after a preposition.
        const int before = t.prevEntry(m);
        if (c(m) == 21 && !(before >= 0 && g(before) == 7)) {
            text += u"を";
        }
        // The question word shows as the particle that asks.
        if (text == u"｛{疑問}｝") {
            text = u"か";
        }
        if (text == u"か？") {
            text = u"？";
        }
        const int b = t[m].entryStart;
        const int words = t[m].entryEnd - b;
        if (b < 0 || static_cast<std::size_t>(b) >= columns.size()) {
            return;
        }
        Column& first = columns[static_cast<std::size_t>(b)];
        // Alternative readings of one word stand side by side, each once.
        if (words == 1) {
            if (!first.wordClass) {
                first.reading = text;
                first.wordClass = c(m);
            } else if (!standsAsItem(first.reading, text)) {
                first.reading += u';';
                first.reading += text;
            }
        }
        // A reading of several words stands under the first; the others are marked to merge in.
        if (words > 1 && !first.wordClass) {
            first.reading = text;
            first.wordClass = c(m);
            for (int j = b + 1; j < t[m].entryEnd && static_cast<std::size_t>(j) < columns.size(); ++j) {
                Column& covered = columns[static_cast<std::size_t>(j)];
                if (!covered.wordClass) {
                    covered.reading = kContinued;
                    covered.wordClass = 99;
                }
            }
        }
    });
    return columns;
}

void Gloss::readUnreadAndMerge(std::vector<Column>& columns)
{
    for (std::size_t m = 0; m < columns.size(); ++m) {
        Column& column = columns[m];
        // A word no entry reads shows the reading a removed entry left, or else itself.
        if (!column.wordClass) {
            int spare = -1;
            for (int i = 0; i < t.tokenCount; ++i) {
                if (t.token(i).tokenText == column.word) {
                    spare = i;
                    break;
                }
            }
            const std::u16string& reading = t.token(spare).tokenSpareReading;
            if (spare >= 0 && !reading.empty()) {
                // Cleaned as a whole first; the class is then the last two characters left.
                const std::u16string cleaned = cleanForDisplay(reading);
                const std::size_t digits = cleaned.size() < 2 ? cleaned.size() : 2;
                column.wordClass =
                    static_cast<int>(val(std::u16string_view(cleaned).substr(cleaned.size() - digits)));
                column.reading = cleaned.substr(0, cleaned.size() - digits);
            } else {
                column.reading = column.word;
            }
        }
        // The words of a multi-word reading share its column.
        for (int merges = 0;
             merges < kMaxMerges && m + 1 < columns.size() && columns[m + 1].reading == kContinued;
             ++merges) {
            columns[m].word += u' ';
            columns[m].word += columns[m + 1].word;
            columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(m + 1));
        }
        ctx.conjugation.cnvkatsu(columns[m].reading);
    }
}

std::u16string Gloss::layOut(std::vector<Column>& columns)
{
    std::u16string gloss;
    std::u16string wordLine;
    std::u16string readingLine;
    for (Column& column : columns) {
        std::u16string& reading = column.reading;
        ctx.conjugation.cnvkatsu(reading);
        replaceFirst(reading, u"＠", u"");
        std::replace(reading.begin(), reading.end(), u'\0', u' ');
        if (reading != u";" && reading.starts_with(u';')) {
            reading.erase(0, 1);
        }
        const int width = std::max(ansiLength(column.word), ansiLength(reading));
        padTo(column.word, width);
        padTo(reading, width);
        // A column that would take the line to the width limit starts a new pair of lines, even
        // when the pair before it is still empty.
        if (ansiLength(wordLine) + width < kLineWidth) {
            if (!wordLine.empty()) {
                wordLine += u' ';
                readingLine += u' ';
            }
            wordLine += column.word;
            readingLine += reading;
        } else {
            gloss += wordLine;
            gloss += kLineBreak;
            gloss += readingLine;
            gloss += kLineBreak;
            gloss += kLineBreak;
            wordLine = column.word;
            readingLine = reading;
        }
    }
    gloss += wordLine;
    gloss += kLineBreak;
    gloss += readingLine;
    gloss += kLineBreak;
    return gloss;
}

void Gloss::copyEntries()
{
    // The entries as the gloss showed them stay behind the sentence's own.
    const int base = ex() + 2;
    for (int i = 0; i < kCopyEnd && base + i < kCopyEnd && t[i].entryEnd != 0; ++i) {
        const Entry& from = t[i];
        Entry& to = t[base + i];
        to.entryStart = from.entryStart;
        to.entryEnd = from.entryEnd;
        to.wordClass = from.wordClass;
        to.verbForm = from.verbForm;
        to.entryJapanese = from.entryJapanese;
        to.entryCondition = from.entryCondition;
    }
}

}  // namespace

void makeGloss(LookupContext& ctx)
{
    Gloss(ctx).taisb();
}

}  // namespace esp

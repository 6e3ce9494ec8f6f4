// Sets up a word table in a few lines and prints it back in the stage-dump row format, so a
// test compares the whole table and a failure shows everything that moved.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/trace.h"
#include "table/unicode.h"
#include "table/word_table.h"

namespace esp::test {

// One entry as a test writes it; what is left out is 0 or empty.
struct Row {
    Row(int start, int end, int wordClass = 0, std::u16string ja = {}, std::u16string caseMark = {},
        int clauseMark = 0, int verbForm = 0, std::u16string condition = {})
        : start(start), end(end), wordClass(wordClass), ja(std::move(ja)), caseMark(std::move(caseMark)),
          clauseMark(clauseMark), verbForm(verbForm), condition(std::move(condition))
    {
    }
    int start;
    int end;
    int wordClass;
    std::u16string ja;
    std::u16string caseMark;
    int clauseMark;
    int verbForm;
    std::u16string condition;
};

// Tokens from the blank-separated words; entries 0 onwards from the rows. TOP, ex and
// shiftLimit end up on the last entry and sx on 0, as at the start of generation.
inline void fillTable(WordTable& t, std::u16string_view words, const std::vector<Row>& rows)
{
    t.clearForSentence();
    std::size_t pos = 0;
    while (pos <= words.size() && !words.empty()) {
        const std::size_t blank = words.find(u' ', pos);
        const std::size_t end = blank == std::u16string_view::npos ? words.size() : blank;
        t.token(t.tokenCount).tokenText = std::u16string(words.substr(pos, end - pos));
        ++t.tokenCount;
        pos = end + 1;
    }
    int k = 0;
    for (const Row& row : rows) {
        Entry& e = t[k];
        e.entryStart = static_cast<std::int16_t>(row.start);
        e.entryEnd = static_cast<std::int16_t>(row.end);
        e.wordClass = static_cast<std::int16_t>(row.wordClass);
        e.entryJapanese = row.ja;
        e.caseMark = row.caseMark;
        e.clauseMark = static_cast<std::int16_t>(row.clauseMark);
        e.verbForm = static_cast<std::int16_t>(row.verbForm);
        e.entryCondition = row.condition;
        for (int i = row.start; i < row.end; ++i) {
            t.token(i).tokenCover = 1;
        }
        ++k;
    }
    t.sx = 0;
    t.TOP = static_cast<std::int16_t>(k - 1);
    t.ex = t.TOP;
    t.shiftLimit = t.TOP;
}

inline void fillTable(WordTable& t, std::u16string_view words, std::initializer_list<Row> rows)
{
    fillTable(t, words, std::vector<Row>(rows));
}

// Entries 0 to `last` as stage-dump rows followed by "| " and the condition, then the
// counters; UTF-8 so that the test output is readable.
inline std::string tableText(const WordTable& t, int last)
{
    std::u16string out;
    for (int i = 0; i <= last; ++i) {
        out.append(dump4Row(t, i));
        out.append(u" | ");
        out.append(t[i].entryCondition);
        out.push_back(u'\n');
    }
    out.append(u"TOP=" + decimal(t.TOP) + u" ex=" + decimal(t.ex) + u" sx=" + decimal(t.sx) + u"\n");
    return utf16ToUtf8(out);
}

// Compares two tableText results and, when they differ, shows both as readable text (the
// default printer escapes every Japanese byte).
inline testing::AssertionResult sameTable(const std::string& actual, const std::string& expected)
{
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\nactual:\n" << actual << "expected:\n" << expected;
}

}  // namespace esp::test

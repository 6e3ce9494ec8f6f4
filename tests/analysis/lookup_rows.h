// Helpers of the lookup tests: a sentence over a small dictionary, and its entries printed one
// per line so that a test compares them all at once.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/lookup_internal.h"
#include "analysis/tokenizer.h"
#include "table/string_utils.h"
#include "table/unicode.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/lookup_fixture.h"

namespace esp::test {

// Entries 0 to `last`, one line each: "[start,end) class japanese", then " vf=" and the verb form,
// " m=" and the clause mark, " cond=" and the condition when they are set; then the counters.
inline std::string entryLines(const WordTable& t, int last)
{
    std::u16string out;
    for (int k = 0; k <= last; ++k) {
        const Entry& e = t[k];
        out += u"[" + decimal(e.entryStart) + u"," + decimal(e.entryEnd) + u") " + decimal(e.wordClass) +
               u" " + e.entryJapanese;
        if (e.verbForm != 0) {
            out += u" vf=" + decimal(e.verbForm);
        }
        if (e.clauseMark != 0) {
            out += u" m=" + decimal(e.clauseMark);
        }
        if (!e.entryCondition.empty()) {
            out += u" cond=" + e.entryCondition;
        }
        out += u"\n";
    }
    out += u"TOP=" + decimal(t.TOP) + u" ex=" + decimal(t.ex) + u"\n";
    return utf16ToUtf8(out);
}

// The entries while the lookup adds them: TOP is their number.
inline std::string addedEntries(const WordTable& t)
{
    return entryLines(t, t.TOP - 1);
}

// A dictionary written entry by entry (key, TAB, fields as they stand), so that a test fixes the
// order of the fields of one headword.
class EntryFixture : public LookupFixture {
public:
    explicit EntryFixture(const std::vector<std::u16string>& entries)
    {
        DictionaryBuilder::fresh(entries).write(dir_ / "entries.dic");
        EXPECT_GE(dictionary.openDictionary(dir_ / "entries.dic"), 0);
    }

    // Tokenises the sentence and empties the table, as the lookup does before its first token.
    void startSentence(std::u16string_view sentence)
    {
        splitSentence(table, sentence);
        table.TOP = 0;
        table.ex = 0;
        table.sx = 0;
    }

private:
    TempDir dir_;
};

}  // namespace esp::test

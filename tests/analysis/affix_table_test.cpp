// The affix table built from its fixed source rows.
#include <gtest/gtest.h>

#include "analysis/affix_table.h"
#include "table/unicode.h"

namespace esp {
namespace {

TEST(AffixTable, SourceRowsGiveEveryPrefixTwiceAndEverySuffixOnce)
{
    // There are 153 source rows: 80 prefixes and 73 suffixes. Each prefix becomes two table rows,
    // plain and hyphenated, so the table holds 80 × 2 + 73 = 233 rows.
    const auto sources = affixSourceRows();
    ASSERT_EQ(sources.size(), 153u);
    EXPECT_EQ(sources.front(), u"10,al,方向");
    EXPECT_EQ(sources.back(), u"20,umo/o,+関係語");

    AffixTable table;
    buildAffixTable(table);
    ASSERT_EQ(table.size(), 233u);
    int prefixes = 0;
    int suffixes = 0;
    for (const AffixRow& row : table) {
        EXPECT_FALSE(row.affix.empty());
        // Each comparison adds 1 for a matching kind. With 160 + 73 = 233, every row is one of the
        // two kinds.
        prefixes += row.kind == kAffixPrefix;
        suffixes += row.kind == kAffixSuffix;
    }
    EXPECT_EQ(prefixes, 160);
    EXPECT_EQ(suffixes, 73);
    // Source order is kept: all prefixes first, each followed by its hyphenated form.
    for (std::size_t i = 0; i < 160; i += 2) {
        SCOPED_TRACE(utf16ToUtf8(table[i].affix));
        // The hyphenated twin keeps the gloss, and a prefix row never carries a replacement.
        EXPECT_EQ(table[i + 1].affix, table[i].affix + u"-");
        EXPECT_EQ(table[i + 1].gloss, table[i].gloss);
        EXPECT_TRUE(table[i].replacement.empty());
    }
}

TEST(AffixTable, RowsSplitIntoAffixReplacementAndGloss)
{
    AffixTable table;
    buildAffixTable(table);
    // Returns the first row that matches all three fields, or -1 when none does.
    const auto find = [&](std::u16string_view affix,
                          std::u16string_view replacement,
                          std::u16string_view gloss) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].affix == affix && table[i].replacement == replacement && table[i].gloss == gloss) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const struct {
        const char* name;
        std::int16_t kind;
        std::u16string_view affix;
        std::u16string_view replacement;
        std::u16string_view gloss;
    } rows[] = {
        {"prefix", kAffixPrefix, u"mal", u"", u"正反対"},
        {"hyphenated prefix", kAffixPrefix, u"mal-", u"", u"正反対"},
        {"code 11 is a prefix too", kAffixPrefix, u"ek", u"", u"+%2始めx"},
        {"suffix with replacement", kAffixSuffix, u"ig^i", u"igi", u"動作"},
        {"suffix gloss with a code", kAffixSuffix, u"anta", u"i", u"+%8れつつある55"},
        {"supersigned prefix", kAffixPrefix, u"pseu^udo", u"", u"擬似"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int i = find(row.affix, row.replacement, row.gloss);
        // Stops the row before a -1 could be used as an index.
        ASSERT_GE(i, 0);
        EXPECT_EQ(table[static_cast<std::size_t>(i)].kind, row.kind);
    }
    // "mal" is followed at once by "mal-".
    const int mal = find(u"mal", u"", u"正反対");
    EXPECT_EQ(table[static_cast<std::size_t>(mal) + 1].affix, u"mal-");
    // The four "mili" rows stay four, each with its hyphenated twin.
    int mili = 0;
    for (const AffixRow& row : table) {
        // Only the exact "mili" is counted, not the "mili-" twins, so 4 shows that equal affixes
        // are kept as separate rows rather than merged.
        mili += row.affix == u"mili";
    }
    EXPECT_EQ(mili, 4);
}

TEST(AffixTable, RebuildingGivesTheSameTableNotADoubledOne)
{
    AffixTable table;
    buildAffixTable(table);
    const std::size_t once = table.size();
    const std::u16string last = table.back().affix;
    // A second build over the filled table must replace its rows, not append to them: the size and
    // the last affix are unchanged.
    buildAffixTable(table);
    EXPECT_EQ(table.size(), once);
    EXPECT_EQ(table.back().affix, last);
}

}  // namespace
}  // namespace esp

// The tokens, conjugate, gloss and table subcommands, run as a separate process.
#include <gtest/gtest.h>

#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

// Each row runs the tool as its own process; the UTF-8 row and the x-notation row give the same
// caret output, an elision keeps its apostrophe on "l'", and whitespace alone gives empty output
// with exit 0.
TEST(CliTokens, OneTokenPerLine)
{
    const struct {
        const char* name;
        std::string sentence;
        std::string out;
    } rows[] = {
        {"words and marks", "La hundo, kiu bojas.", "La\nhundo\n,\nkiu\nbojas\n.\n"},
        {"supersigned letters", "\xC4\x88u \xC5\x9Di?", "C^u\ns^i\n?\n"},
        {"x-notation", "Cxu sxi?", "C^u\ns^i\n?\n"},
        {"elision", "l'homo", "l'\nhomo\n"},
        {"nothing", "   ", ""},
    };
    for (const auto& row : rows) {
        // SCOPED_TRACE names the row in any failure inside the loop.
        SCOPED_TRACE(row.name);
        const CliResult r = runCli({"tokens", row.sentence});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
    }
}

// Codes after "%" are resolved into the written form, so "書k%8れx%3" becomes "書かれる"; text without
// codes passes unchanged, and a leading "%3" with nothing before it comes out as a space followed
// by "3".
TEST(CliConjugate, ResolvesTheCodes)
{
    const struct {
        std::string text;
        std::string out;
    } rows[] = {
        {"書k%8れx%3", "書かれる\n"},
        {"行K%6", "行った\n"},
        {"%3こと", " 3こと\n"},
        {"犬", "犬\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const CliResult r = runCli({"conjugate", row.text});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, row.out);
    }
}

// The dictionary is built fresh with two entries; the numbers ending the readings (50, 12)
// reappear in the rows, and a third row with empty text follows the two words.
TEST(CliTable, LookupStageRows)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"hundo\t犬12", u"granda\t大きい50"}).write(dir / "test.dic");
    const CliResult r =
        runCli({"table", "--dict", (dir / "test.dic").string(), "--stage", "lookup", "Grandajn hundojn"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              " 0/  0  1 50  1  0 Grandajn | 大きい| | \n"
              " 1/  1  2 12  1  0 hundojn | 犬| | \n"
              " 2/  2  3  1  1  0  | | | \n");
}

// The final stage prints a single entry 0 with the sentence and its output; every malformed
// sentence below must still exit 0 with nothing on stderr.
TEST(CliTable, FinalStageIsTheGeneratedSentence)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"hundo\t犬12", u"granda\t大きい50", u"la\t80"}).write(dir / "test.dic");
    const std::string dict = (dir / "test.dic").string();
    // Entry 0 holds the sentence before the final conjugation and marker removal.
    const CliResult r = runCli({"table", "--dict", dict, "--stage", "final", "La hundo estas granda."});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, " 0/  0  5  9 10  0 La hundo estas granda . | 犬は大きい.| | \n");

    // Whatever the sentence, the stage answers.
    for (const char* sentence :
         {"", "   ", "\"(;)\"", "((((", "1. a) ; ; : ?!", "estas estas ne ne ne kaj kaj ,,,"}) {
        SCOPED_TRACE(sentence);
        const CliResult hostile = runCli({"table", "--dict", dict, "--stage", "final", sentence});
        EXPECT_EQ(hostile.exitCode, 0);
        EXPECT_EQ(hostile.err, "");
    }
}

// An unknown stage gets the usage exit code 2 and nothing on stdout.
TEST(CliTable, UnknownStageIsAUsageError)
{
    const CliResult r = runCli({"table", "--stage", "nowhere", "hundo"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
}

// For both commands a missing dictionary gives exit 1, the message on stderr and nothing on
// stdout.
TEST(CliGlossAndTable, MissingDictionaryFailsWithTheMessage)
{
    TempDir dir;
    for (const char* command : {"gloss", "table"}) {
        SCOPED_TRACE(command);
        const CliResult r = runCli({command, "--dict", (dir / "none.dic").string(), "La hundo."});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("辞書が開けません"), std::string::npos);
    }
}

// Columns are padded by display width, with each Japanese character counting as two: "La   " and
// "その " are both five wide, and "hundo " and "犬    " are both six.
TEST(CliGloss, ColumnsWithLineFeeds)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"la\tその80", u"hundo\t犬12"}).write(dir / "test.dic");
    const CliResult r = runCli({"gloss", "--dict", (dir / "test.dic").string(), "La hundo."});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "La   hundo .\n"
              "その 犬    .\n");
}

}  // namespace
}  // namespace esp::test

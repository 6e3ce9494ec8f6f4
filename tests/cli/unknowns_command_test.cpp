// espalvino-cli unknowns: the words a text leaves to the unknown-word reading, most frequent first,
// and the share of its word tokens the dictionary and the morphology read.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

class UnknownsCommand : public ::testing::Test {
protected:
    UnknownsCommand()
    {
        DictionaryBuilder::fresh({u"hundo\t犬10", u"vidi\tを見x30", u"la\tその80", u"mi\t私20"})
            .write(dir / "test.dic");
        dict = (dir / "test.dic").string();
    }

    TempDir dir;
    std::string dict;
};

TEST_F(UnknownsCommand, CountsTheUnreadWordsMostFrequentFirst)
{
    // "hundojn" and "vidas" are read through their endings; "3", "," and "." are no words. "Zorbo"
    // at a sentence start is "zorbo"; "Fjordan" is a name, never written small.
    const std::string text =
        "Mi vidas la hundojn, zorbo kaj 3 kvokoj. Kvokoj vidas zorbon?\nKaj zorbo. Zorbo vidas Fjordan.";
    const CliResult r = runCli({"unknowns", "--dict", dict}, text);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "3\tzorbo\n"
              "2\tkaj\n"
              "2\tkvokoj\n"
              "1\tzorbon\n"
              "1\tFjordan\n"
              "# read 6 of 15 word tokens (40.0%)\n")
        << r.out;
}

TEST_F(UnknownsCommand, TopLimitsTheListNotTheCount)
{
    const CliResult r = runCli({"unknowns", "--dict", dict, "--top", "1"}, "Zorbo, zorbo kaj hundo.");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "2\tzorbo\n# read 1 of 4 word tokens (25.0%)\n") << r.out;

    const CliResult none = runCli({"unknowns", "--dict", dict, "--top", "0"}, "");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "# read 0 of 0 word tokens (100.0%)\n");
}

TEST_F(UnknownsCommand, Failures)
{
    const CliResult noDictionary = runCli({"unknowns", "--dict", (dir / "none.dic").string()}, "Saluton.");
    EXPECT_EQ(noDictionary.exitCode, 1);
    EXPECT_EQ(noDictionary.out, "");
    EXPECT_NE(noDictionary.err, "");

    const CliResult noFile = runCli({"unknowns", "--dict", dict, (dir / "none.txt").string()});
    EXPECT_EQ(noFile.exitCode, 1);
    EXPECT_EQ(noFile.out, "");

    EXPECT_EQ(runCli({"unknowns", "--top", "-3"}).exitCode, 2);
}

// The shipped dictionary reads the everyday sample; the floor was set from the measured share
// (1,015 of 1,018 word tokens) and keeps it from falling.
TEST(UnknownsWithTheShippedDictionary, ReadsTheSampleAboveTheFloor)
{
    const CliResult r = runCli({"unknowns", "--top", "0", ESPALVINO_TEST_DATA "/regression/sample.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    long long read = 0;
    long long words = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str(), "# read %lld of %lld word tokens", &read, &words), 2) << r.out;
    EXPECT_GT(words, 1000);
    EXPECT_GE(static_cast<double>(read), 0.99 * static_cast<double>(words)) << r.out;
}

}  // namespace
}  // namespace esp::test

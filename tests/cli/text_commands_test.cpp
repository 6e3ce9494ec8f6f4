// espalvino-cli sentences: the sentences the main window would show, from a file or stdin.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

TEST(CliSentences, FromFileAndFromStdin)
{
    TempDir dir;
    const std::string text = "\xEF\xBB\xBF"
                             "Titolo\r\n"
                             "La \xC4\x89"
                             "evalo kuras. Cxu vi vidas \xC4\x9Din? Jes, ekz. tie.\r\n"
                             "\xE2\x80\x9C"
                             "Venu\xE2\x80\x9D Petro diris.\n"
                             "1. Unua punkto de la listo. \xC5\xAC"
                             "nu, du.\n";
    const std::string expected = "Titolo\n"
                                 "La c^evalo kuras.\n"
                                 "C^u vi vidas g^in?\n"
                                 "Jes, ekz. tie.\n"
                                 "\"Venu\"\n"
                                 "Petro diris.\n"
                                 "1. Unua punkto de la listo.\n"
                                 "U^nu, du.\n";
    writeFileBytes(dir / "teksto.txt", text);

    const CliResult fromFile = runCli({"sentences", (dir / "teksto.txt").string()});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.err, "");

    const CliResult fromStdin = runCli({"sentences"}, text);
    EXPECT_EQ(fromStdin.exitCode, 0);
    EXPECT_EQ(fromStdin.out, expected);
}

TEST(CliSentences, UnreadableFileFails)
{
    TempDir dir;
    for (const std::string& path : {(dir / "mankas.txt").string(), dir.path().string()}) {
        SCOPED_TRACE(path);
        const CliResult r = runCli({"sentences", path});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("が開けません"), std::string::npos);
    }
}

TEST(CliSentences, BadInputStillGivesSentences)
{
    struct Row {
        const char* name;
        std::string input;
        std::string out;
    };
    const Row rows[] = {
        {"empty input", "", ""},
        {"blanks only", "   \n  ", ""},
        {"invalid and truncated UTF-8",
         "Bona\xFF tago. Fino\xC4",
         "Bona\xEF\xBF\xBD tago.\nFino\xEF\xBF\xBD\n"},
        {"NUL bytes", std::string("Unu\0. Du.", 9), "Unu.\nDu.\n"},
        {"code page 932 bytes",
         "\x8E\xAB\x8F\x91. ok",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.\nok\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r = runCli({"sentences"}, row.input);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, row.out);
    }
}

// Ten megabytes without any punctuation or blank: cut every 1000 characters, nothing lost.
TEST(CliSentences, TenMegabytesWithoutPunctuation)
{
    const std::string input(10'000'000, 'a');
    const CliResult r = runCli({"sentences"}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10'000);
    EXPECT_EQ(r.out.size(), 10'000'000u + 10'000u);
}

}  // namespace
}  // namespace esp::test

// espalvino-cli sentences: the sentences the main window would show, from a file or stdin.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

// The expected text shows how each input feature comes out. There is one sentence per line, each
// ended by LF. The CRLF endings and the bytes before "Titolo" are gone. The UTF-8 supersigned
// letters and the "Cx" form both become letter plus caret. The quotation marks around Venu become
// plain double quotes. "ekz." and "1." do not end a sentence.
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

    // The same bytes given on stdin must give exactly what the file gave.
    const CliResult fromStdin = runCli({"sentences"}, text);
    EXPECT_EQ(fromStdin.exitCode, 0);
    EXPECT_EQ(fromStdin.out, expected);
}

TEST(CliSentences, UnreadableFileFails)
{
    TempDir dir;
    // A path that does not exist and a path that is a directory are each refused the same way:
    // exit code 1, no output, and the cannot-open text in stderr.
    for (const std::string& path : {(dir / "mankas.txt").string(), dir.path().string()}) {
        SCOPED_TRACE(path);
        const CliResult r = runCli({"sentences", path});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("が開けません"), std::string::npos);
    }
}

// Empty or blank-only input is not an error: it gives no lines and exits 0.
TEST(CliSentences, BadInputStillGivesSentences)
{
    struct Row {
        const char* name;
        std::string input;
        std::string out;
    };
    // The NUL row passes its length 9 so the string keeps its embedded zero byte; the expected
    // output shows that byte removed while the sentences are still split.
    const Row rows[] = {
        {"empty input", "", ""},
        {"blanks only", "   \n  ", ""},
        {"NUL bytes", std::string("Unu\0. Du.", 9), "Unu.\nDu.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r = runCli({"sentences"}, row.input);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, row.out);
    }
}

// Input that is not valid in its encoding is refused with the line and byte, never turned into
// replacement characters; the right --encoding reads it.
TEST(CliInput, EncodingIsCheckedAndChosen)
{
    // The error position counts lines and bytes from 1. In the binary row, bytes 1 to 10 (the
    // letters, the small control bytes and the three zeros) are accepted, and byte 11 is the first
    // one refused. The truncated row has 15 readable bytes before the cut lead byte, so it is
    // reported at byte 16. A row whose err is empty makes the find check pass whatever stderr
    // holds.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int exitCode;
        std::string out;
        std::string err;
    } rows[] = {
        {"Latin-3 as UTF-8", {"sentences"}, "Bona tago.\n\xC6u vi?", 1, "", "2行目 1バイト目"},
        {"Latin-3 named",
         {"sentences", "--encoding", "latin3"},
         "Bona tago.\n\xC6u vi?",
         0,
         "Bona tago.\nC^u vi?\n",
         ""},
        {"code page 932 named",
         {"sentences", "--encoding", "cp932"},
         "\x8C\xA2\x82\xCD. ok",
         0,
         "\xE7\x8A\xAC\xE3\x81\xAF.\nok\n",
         ""},
        {"a binary file",
         {"sentences"},
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\xFF\xFE",
                     12),
         1,
         "",
         "1行目 11バイト目"},
        {"truncated at the end", {"translate"}, "Bona tago. Fino\xC4", 1, "", "1行目 16バイト目"},
        {"unknowns too", {"unknowns"}, "\xFF", 1, "", "1行目 1バイト目"},
        {"an unknown encoding is a usage error", {"sentences", "--encoding", "ebcdic"}, "a", 2, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r = runCli(row.args, row.input);
        EXPECT_EQ(r.exitCode, row.exitCode);
        EXPECT_EQ(r.out, row.out);
        // Streaming r.err shows the actual message when the expected piece is not found.
        EXPECT_NE(r.err.find(row.err), std::string::npos) << r.err;
    }
}

// The text after the colon is the system's reason for the failed open; the rows expect the usual
// wording for a missing file and for a directory.
TEST(CliInput, FilesThatCannotBeOpenedSayWhy)
{
    TempDir dir;
    const struct {
        std::string path;
        std::string reason;
    } rows[] = {
        {(dir / "mankas.txt").string(), "No such file or directory"},
        {dir.path().string(), "Is a directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const CliResult r = runCli({"translate", row.path});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("が開けません: " + row.reason), std::string::npos) << r.err;
    }
}

TEST(CliInput, VersionIsPrinted)
{
    const CliResult r = runCli({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // rfind with position 0 only tests that the output starts with the program name and a blank;
    // the version after it is not checked.
    EXPECT_EQ(r.out.rfind("espalvino-cli ", 0), 0u) << r.out;
}

// Ten megabytes without any punctuation or blank: cut every 1000 characters, nothing lost.
TEST(CliSentences, TenMegabytesWithoutPunctuation)
{
    // 10,000,000 characters cut every 1000 give 10,000 lines, each ended by one newline. The
    // output is therefore the input plus 10,000 bytes, which proves no character was lost or
    // added.
    const std::string input(10'000'000, 'a');
    const CliResult r = runCli({"sentences"}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10'000);
    EXPECT_EQ(r.out.size(), 10'000'000u + 10'000u);
}

}  // namespace
}  // namespace esp::test

// The command-line tool's own behaviour: usage, help and exit codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

// Help exits 0, and the usage text names the tool.
TEST(Cli, HelpPrintsUsage)
{
    const CliResult r = runCli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("espalvino-cli"), std::string::npos);
}

// No arguments, an unknown command and an unknown option each give exit 2, an empty stdout and
// "usage" on stderr.
TEST(Cli, UsageErrorsExitTwo)
{
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"nonsense"}, {"--no-such-option"}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

// Output that cannot be written is a failure like any other, whether standard output is a full
// disk or a closed descriptor: a message on stderr and exit 1.
TEST(Cli, OutputThatCannotBeWrittenFails)
{
    // Every row needs a dictionary, so ASSERT stops the test if building one from the fixture
    // fails.
    TempDir dir;
    const std::string dic = (dir / "espalvino.dic").string();
    const std::string text = (std::filesystem::path(ESPALVINO_TEST_DATA) / "mixed_order.text").string();
    ASSERT_EQ(runCli({"text2dic", "--dict", dic, "--text", text}).exitCode, 0);
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string input;
    };
    const Row rows[] = {
        {"sentences", {"sentences"}, "La hundo kuras. La kato dormas.\n"},
        {"tokens", {"tokens", "La hundo kuras."}, ""},
        {"conjugate", {"conjugate", "走r%1"}, ""},
        {"gloss", {"gloss", "--dict", dic, "La hundo kuras."}, ""},
        {"table", {"table", "--dict", dic, "La hundo kuras."}, ""},
        {"translate", {"translate", "--dict", dic}, "La hundo kuras.\n"},
        {"translate --tmx", {"translate", "--dict", dic, "--tmx"}, "La hundo kuras.\n"},
        {"unknowns", {"unknowns", "--dict", dic}, "La hundo kuras.\n"},
        {"lookup", {"lookup", "--dict", dic, "kato"}, ""},
        {"show", {"show", "--dict", dic, "hundo"}, ""},
        {"dic2text", {"dic2text", "--dict", dic, "--text", (dir / "out.text").string()}, ""},
        {"text2dic", {"text2dic", "--dict", (dir / "new.dic").string(), "--text", text}, ""},
        {"encode-key", {"encode-key", "Hundo"}, ""},
        {"decode-key", {"decode-key", "hundo"}, ""},
    };
    // Writes to /dev/full fail with "No space left on device"; where the device is missing, only
    // the closed-descriptor case runs.
    const bool hasFullDevice = std::filesystem::exists("/dev/full");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each command must first succeed with output in the usual way, so that the failures below
        // can come only from writing that output.
        const CliResult usual = runCli(row.args, row.input);
        EXPECT_EQ(usual.exitCode, 0) << usual.err;
        EXPECT_FALSE(usual.out.empty());
        if (hasFullDevice) {
            const CliResult full = runCli(row.args, row.input, Streams::StdoutFull);
            EXPECT_EQ(full.exitCode, 1);
            // The message is "stdout: " followed by the system's error text, and the exit code is
            // 1.
            EXPECT_EQ(full.err, "stdout: No space left on device\n");
        }
        // The closed-descriptor case runs on every system, and writing then fails with "Bad file
        // descriptor".
        const CliResult closed = runCli(row.args, row.input, Streams::StdoutClosed);
        EXPECT_EQ(closed.exitCode, 1);
        EXPECT_EQ(closed.err, "stdout: Bad file descriptor\n");
    }
}

}  // namespace
}  // namespace esp::test

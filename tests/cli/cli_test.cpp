// The command-line tool's own behaviour: usage, help and exit codes.
#include <gtest/gtest.h>

#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

TEST(Cli, HelpPrintsUsage)
{
    const CliResult r = runCli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("espalvino-cli"), std::string::npos);
}

TEST(Cli, UsageErrorsExitTwo)
{
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"nonsense"}, {"--no-such-option"}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
}  // namespace esp::test

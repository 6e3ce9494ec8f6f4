// Subcommands that show the stages of the analysis of one sentence.
#include <CLI/CLI.hpp>

#include "app/cli/cli_support.h"

namespace esp::cli {

void addAnalysisCommands(CLI::App& app, Context& context) {}

}  // namespace esp::cli

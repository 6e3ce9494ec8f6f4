// The translate subcommand: a whole text as one batch run.
#include <CLI/CLI.hpp>

#include "app/cli/cli_support.h"

namespace esp::cli {

void addTranslateCommands(CLI::App& app, Context& context) {}

}  // namespace esp::cli

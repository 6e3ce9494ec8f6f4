// Subcommands on source text.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

namespace esp::cli {

void addTextCommands(CLI::App& app, Context& context) {}

}  // namespace esp::cli

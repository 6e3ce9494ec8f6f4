// Subcommands that search the dictionary and code keys.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

namespace esp::cli {

void addLookupCommands(CLI::App& app, Context& context) {}

}  // namespace esp::cli

// Subcommands on the dictionary.
#include "app/cli/cli_support.h"

#include <CLI/CLI.hpp>

namespace esp::cli {

void addDictionaryCommands(CLI::App& app, Context& context) {}

}  // namespace esp::cli

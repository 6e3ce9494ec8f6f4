// espalvino-cli: the engine without a window, for scripts and for looking at each stage.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/cli/cli_support.h"
#include "app/paths.h"

int main(int argc, char** argv)
{
    // This must come first, before any file is opened, so that no opened file can take a standard
    // descriptor's number.
    esp::cli::holdClosedStandardDescriptors();
    esp::cli::Context context;
    context.programDir = esp::programDirectory();

    CLI::App app{"espalvino-cli: Esperanto to Japanese translation support, without a window"};
    app.name("espalvino-cli");
    app.set_version_flag("--version", "espalvino-cli " ESPALVINO_VERSION);
    // Exactly one subcommand per run. Its callback runs inside app.parse, so all the work is done
    // before parse returns.
    app.require_subcommand(1, 1);
    app.fallthrough(false);

    esp::cli::addTextCommands(app, context);
    esp::cli::addDictionaryCommands(app, context);
    esp::cli::addLookupCommands(app, context);
    esp::cli::addAnalysisCommands(app, context);
    esp::cli::addTranslateCommands(app, context);
    esp::cli::addUnknownsCommand(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // For help and version, app.exit prints the text and returns the exit status for that
        // request.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Any other parse error prints CLI11's message and a usage line, then exits with status 2.
        std::cerr << e.what() << '\n';
        std::cerr << "usage: espalvino-cli SUBCOMMAND [OPTIONS] [ARGS]  (see --help)\n";
        return esp::cli::kExitUsage;
    }
    // Flushing can itself report a failure, so it happens before failed() is checked.
    context.flushOutput();
    // A reported failure turns an OK status into 1; a status a subcommand has already set is kept.
    if (context.reporter.failed() && context.exitCode == esp::cli::kExitOk) {
        return esp::cli::kExitFailure;
    }
    return context.exitCode;
}

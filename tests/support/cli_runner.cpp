// Child-process runner for the end-to-end tests.
#include "tests/support/cli_runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace esp::test {

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

CliResult runCli(const std::vector<std::string>& args, const std::string& input, Streams streams)
{
    // The three stream files live in this directory, which is removed only on return, after stdout
    // and stderr have been read back.
    TempDir dir;
    const std::filesystem::path inPath = dir / "stdin";
    const std::filesystem::path outPath = dir / "stdout";
    const std::filesystem::path errPath = dir / "stderr";
    writeFileBytes(inPath, input);

    // execv takes this path as given, with no PATH search; raw points into argv's strings, so argv
    // must not change before the exec.
    std::vector<std::string> argv{ESPALVINO_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) {
        raw.push_back(a.data());
    }
    raw.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = streams == Streams::StdoutFull
                            ? open("/dev/full", O_WRONLY)
                            : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Exit code 127 from the child reports a failed open or exec, not the tool's own result.
        if (in < 0 || out < 0 || err < 0) {
            _exit(127);
        }
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // The child keeps its three streams and nothing else of these.
        for (const int fd : {in, out, err}) {
            if (fd > 2) {
                close(fd);
            }
        }
        // Closing after the dup2 calls leaves descriptor 1 or 0 truly closed in the child.
        if (streams == Streams::StdoutClosed) {
            close(1);
        }
        if (streams == Streams::StdinClosed) {
            close(0);
        }
        execv(raw[0], raw.data());
        _exit(127);
    }
    CliResult result;
    int status = 0;
    rusage usage{};
    // If fork or wait4 fails, exitCode stays -1 and peakMemoryKb stays 0.
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        // A child killed by a signal reports 128 plus the signal number, e.g. signal 9 gives 137.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.peakMemoryKb = usage.ru_maxrss;
    }
    // Under StdoutFull the stdout file is never created, so out is empty.
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

TempDir::TempDir()
{
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so a clash just tries another
    // random name, up to 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("espalvino-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string readFileBytes(const std::filesystem::path& path)
{
    return slurp(path);
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace esp::test

// Runs espalvino-cli as a separate process, as scripts outside the project do.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace esp::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    long peakMemoryKb = 0;  // the most memory the run held at once
};

// Standard streams the child gets instead of the usual files: /dev/full, which takes nothing,
// or a descriptor that is closed.
enum class Streams { Usual, StdoutFull, StdoutClosed, StdinClosed };

// Runs the built espalvino-cli with the arguments (no shell), feeding `input` on stdin.
CliResult runCli(const std::vector<std::string>& args, const std::string& input = {},
                 Streams streams = Streams::Usual);

// A fresh empty directory under the system temp directory, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace esp::test

// Data-file locations.
#include "app/paths.h"

#include <system_error>

namespace esp {

// Joins each fixed file name onto `dir`; nothing is checked or created on disk.
Paths Paths::inDirectory(const std::filesystem::path& dir)
{
    Paths p;
    p.appDir = dir;
    p.bilingual = dir / "espalvino_EJ.txt";
    p.dictionary = dir / "espalvino.dic";
    p.textForm = dir / "espalvino.text";
    p.history = dir / "espalvino.his";
    p.help = dir / "espalvino-help.txt";
    p.trace1 = dir / "DumpFL.txt";
    p.trace2 = dir / "DumpFL2.txt";
    return p;
}

std::filesystem::path programDirectory()
{
    std::error_code error;
    // On Linux this link names the running executable; elsewhere it fails and sets `error`.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) {
        // `error` is reused here; if this also fails, the result is an empty path.
        return std::filesystem::current_path(error);
    }
    return exe.parent_path();
}

}  // namespace esp

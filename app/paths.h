// Where the program's data files live: all of them in one directory, under fixed names.
#pragma once

#include <filesystem>

namespace esp {

struct Paths {
    std::filesystem::path appDir;
    std::filesystem::path bilingual;   // espalvino_EJ.txt
    std::filesystem::path dictionary;  // espalvino.dic
    std::filesystem::path textForm;    // espalvino.text
    std::filesystem::path history;     // espalvino.his
    std::filesystem::path help;        // espalvino-help.txt
    std::filesystem::path trace1;      // DumpFL.txt
    std::filesystem::path trace2;      // DumpFL2.txt

    static Paths inDirectory(const std::filesystem::path& dir);
};

// The directory of the running executable; the current directory when it cannot be learned.
std::filesystem::path programDirectory();

}  // namespace esp

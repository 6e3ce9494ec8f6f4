// The main window's text tools: blank lines between the lines of the source box, text files read
// line by line for the help window, the paged reading of the bilingual file for its viewer, and
// the sentence pairs the development list takes from the bilingual file.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace esp {

// Every line (ended by CR LF) followed by exactly one empty line: one empty line directly after
// a line is dropped and one is added. A text without a line break comes back unchanged.
std::u16string insertBlankLines(std::u16string_view text);

// A code page 932 text file line by line, each line followed by CR LF. Nothing when the file
// cannot be read; `error` then holds the system's description.
std::optional<std::u16string> readTextLines(const std::filesystem::path& path, std::u16string& error);

// The bilingual file shown a page at a time: a page ends at the first record that starts after
// kViewerPageCharacters characters, so no record is split between two pages.
inline constexpr std::size_t kViewerPageCharacters = 65000;

class BilingualPages {
public:
    // Opens the file and reads its title line. False when it cannot be read (`error` says why).
    bool open(const std::filesystem::path& path, std::u16string& error);
    void close();

    const std::u16string& title() const { return title_; }
    // The next page, each line followed by CR LF; empty at the end of the file.
    std::u16string nextPage();
    // A record was held back for the next page.
    bool hasMore() const { return hasHeldLine_; }

private:
    bool readLine(std::u16string& line);

    std::ifstream in_;
    std::u16string title_;
    std::u16string heldLine_;
    bool hasHeldLine_ = false;
};

// The development list of a bilingual file written with only the translation box ticked: the
// title line is skipped, then each group of five lines gives its second line (the sentence), a
// TAB and its fourth line (the translation), ended by CR LF.
std::u16string bilingualPairs(std::u16string_view bilingualText);

}  // namespace esp

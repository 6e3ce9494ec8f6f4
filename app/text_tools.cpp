// Blank lines, text files by lines, bilingual file pages and pairs.
#include "app/text_tools.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "table/cp932.h"
#include "table/string_utils.h"
#include "table/unicode.h"

namespace esp {

namespace {

constexpr std::u16string_view kCrLf = u"\r\n";

std::u16string systemError()
{
    return utf8ToUtf16(std::strerror(errno));
}

}  // namespace

// Each CR LF found is copied with the line, then one directly following CR LF is skipped and
// exactly one is added. For example "a\r\n\r\nb" gives "a\r\n", drops the second CR LF, adds one,
// then appends "b": the result is "a\r\n\r\nb" again, while "a\r\nb" becomes "a\r\n\r\nb". The
// extra half of reserve is room for the added breaks.
std::u16string insertBlankLines(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() + text.size() / 2);
    while (true) {
        const std::size_t end = text.find(kCrLf);
        if (end == std::u16string_view::npos) {
            out.append(text);
            return out;
        }
        out.append(text.substr(0, end + 2));
        text.remove_prefix(end + 2);
        if (text.starts_with(kCrLf)) {
            text.remove_prefix(2);
        }
        out.append(kCrLf);
    }
}

std::optional<std::u16string> readTextLines(const std::filesystem::path& path, std::u16string& error)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = systemError();
        return std::nullopt;
    }
    std::u16string text;
    std::string line;
    // getline splits on LF only; removing a trailing CR ends both LF and CR LF lines with one CR
    // LF. A lone CR stays inside its line. A last line without LF still gets CR LF.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        text += fromCp932(line);
        text += kCrLf;
    }
    // The end of the file sets failbit and ends the loop normally; only badbit means the read
    // failed.
    if (in.bad()) {
        error = systemError();
        return std::nullopt;
    }
    return text;
}

bool BilingualPages::open(const std::filesystem::path& path, std::u16string& error)
{
    // Closing first drops any title and held record left by a previous file.
    close();
    errno = 0;
    in_.open(path, std::ios::binary);
    if (!in_) {
        error = systemError();
        return false;
    }
    // An empty file leaves the title empty and still counts as opened.
    readLine(title_);
    return true;
}

void BilingualPages::close()
{
    in_.close();
    in_.clear();
    title_.clear();
    heldLine_.clear();
    hasHeldLine_ = false;
}

bool BilingualPages::readLine(std::u16string& line)
{
    std::string bytes;
    if (!in_.is_open() || !std::getline(in_, bytes)) {
        return false;
    }
    if (!bytes.empty() && bytes.back() == '\r') {
        bytes.pop_back();
    }
    line = fromCp932(bytes);
    return true;
}

std::u16string BilingualPages::nextPage()
{
    std::u16string page;
    if (hasHeldLine_) {
        page += heldLine_;
        page += kCrLf;
        hasHeldLine_ = false;
    }
    std::u16string line;
    while (readLine(line)) {
        // The size is checked only when a line starts with the full-width parenthesis, so a page
        // can run past the limit until the next record begins. That line is held and opens the
        // next page.
        if (page.size() > kViewerPageCharacters && line.starts_with(u'（')) {
            heldLine_ = std::move(line);
            hasHeldLine_ = true;
            break;
        }
        page += line;
        page += kCrLf;
    }
    return page;
}

std::u16string bilingualPairs(std::u16string_view bilingualText)
{
    std::vector<std::u16string_view> lines = splitLines(bilingualText);
    std::u16string out;
    for (std::size_t group = 1; group + 3 < lines.size(); group += 5) {
        out.append(lines[group + 1]);
        out.push_back(u'\t');
        out.append(lines[group + 3]);
        out.append(kCrLf);
    }
    return out;
}

}  // namespace esp

// The bilingual result file.
#include "app/bilingual_file.h"

#include <cerrno>
#include <system_error>

#include "table/cp932.h"
#include "table/string_utils.h"
#include "table/unicode.h"

namespace esp {

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

// The text followed by its line break and an empty line.
void appendItem(std::u16string& record, std::u16string_view text)
{
    record.append(text);
    record.append(kLineBreak);
    record.append(kLineBreak);
}

}  // namespace

// The record's parts always come in the order source, gloss, translation, and the source goes in
// only when the translation box is ticked. For example, sentence 3 with both boxes ticked gives
// "（3）\r\n", then source, gloss and translation, each followed by "\r\n\r\n".
std::u16string bilingualRecord(int sentenceNumber, std::u16string_view source, std::u16string_view gloss,
                               std::u16string_view translation, bool glossTicked, bool translationTicked)
{
    std::u16string record = u"（" + decimal(sentenceNumber) + u"）";
    record.append(kLineBreak);
    if (translationTicked) {
        appendItem(record, source);
    }
    if (glossTicked) {
        // Pairs of line breaks are removed four code units at a time, so a gloss ending in three
        // line breaks, as in "x\r\n\r\n\r\n", is left as "x\r\n".
        while (gloss.ends_with(u"\r\n\r\n")) {
            gloss.remove_suffix(4);
        }
        appendItem(record, gloss);
    }
    if (translationTicked) {
        appendItem(record, translation);
    }
    return record;
}

BilingualFile::BilingualFile(Reporter& reporter, std::filesystem::path path)
    : reporter_(reporter), path_(std::move(path))
{
}

void BilingualFile::createBilingualFile(std::u16string_view documentTitle)
{
    // Closing and clearing first means that a file left open by an earlier run is ended, and that
    // no error flag of it carries over into this open.
    closeBilingualFile();
    file_.open(path_, std::ios::binary | std::ios::trunc);
    if (!file_.is_open()) {
        // The run goes on without a file: append then returns false, because nothing is open.
        reporter_.fail(Message::FileCannotCreate, utf8ToUtf16(path_.string()));
        return;
    }
    std::u16string title(documentTitle);
    title.append(kLineBreak);
    write(title);
}

void BilingualFile::closeBilingualFile()
{
    if (file_.is_open()) {
        file_.close();
    }
    // The error flags are cleared even when nothing was open, so the next open starts from a good
    // state.
    file_.clear();
}

void BilingualFile::showBilingualViewer()
{
    if (showViewer) {
        showViewer();
    }
}

bool BilingualFile::append(std::u16string_view record)
{
    // The short-circuit keeps write, and so its error report, from running when there is no file.
    return file_.is_open() && write(record);
}

bool BilingualFile::write(std::u16string_view text)
{
    const std::string bytes = toCp932(text);
    // errno is reset so that a value left from an earlier call is not reported as the cause of
    // this write's failure.
    errno = 0;
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Each record reaches the disk as it is written: a run cut short keeps what it did.
    file_.flush();
    if (file_) {
        return true;
    }
    const int error = errno;
    // A stream can fail without setting errno, and then only a generic reason is given.
    const std::string reason = error != 0 ? std::generic_category().message(error) : "write error";
    reporter_.fail(Message::SystemError, utf8ToUtf16(path_.string()) + u":" + utf8ToUtf16(reason));
    // After closing, append returns false at once, so the failure is reported only once in a run.
    closeBilingualFile();
    return false;
}

}  // namespace esp

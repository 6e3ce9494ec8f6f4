// The conversion window's work (dicconvF): the indexed dictionary to its text form and the
// text form back to a new indexed dictionary. The window only shows the progress label, offers
// "戻る" and shows the messages; everything else happens here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "table/reporter.h"

namespace esp {

class Dictionary;

// Progress label texts.
inline constexpr std::u16string_view kReadingLabel = u"読み込み中．．．";
inline constexpr std::u16string_view kWritingLabel = u"書き込み中．．．";

// Sort buffers: how many, and how many characters one takes before the next is started.
inline constexpr int kSortBufferCount = 35;
inline constexpr long long kSortBufferCharacters = 62000;

// Text form line checks and the joining of readings into one entry.
inline constexpr int kJoinedEntryLimit = 252;  // an entry grows while its bytes stay below this

enum class ConversionPhase { Idle, Reading, Writing };

struct ConversionResult {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    long long count = 0;  // lines written (to text) or taken (to dictionary)
};

// The three-digit coded key of the sort buffers: each character's code minus 31, zero-padded
// ("a" is "066"). Characters below the blank have no code and are left out (the conversion
// refuses a key that holds one).
std::u16string sortBufferKey(std::u16string_view key);
std::u16string keyFromSortBufferKey(std::u16string_view coded);

class DictionaryConversion {
public:
    DictionaryConversion(Reporter& reporter, Dictionary& dictionary)
        : reporter_(reporter), dictionary_(dictionary)
    {
    }

    // Every reading of the indexed file as one line (key, TAB, field, CR LF) of the text form.
    // The text form is written beside under a temporary name and put in place when complete.
    // Leaves the dictionary open in slot 0. Refused, with nothing touched, when the two paths
    // name one file.
    ConversionResult dic2text(const std::filesystem::path& dictionaryPath,
                              const std::filesystem::path& textPath);

    // Reads, checks and sorts the text form, then writes a new indexed dictionary. The new file
    // is built beside the old one and renamed into place only when it is complete, so a cancel
    // or a failure leaves the old dictionary exactly as it was. Closes slot 0 first; the
    // caller reopens the dictionary (ensureDictionaryOpen) afterwards. Refused, with nothing
    // touched, when the two paths name one file.
    ConversionResult text2dic(const std::filesystem::path& textPath,
                              const std::filesystem::path& dictionaryPath);

    // dic2text writes UTF-8 instead of code page 932 (text2dic reads either).
    void setWritesUtf8(bool isUtf8) { isUtf8Written_ = isUtf8; }

    // "戻る" while a conversion runs: a window calls it from inside Reporter::keepResponsive.
    void requestCancel() { cancelRequested_ = true; }
    bool cancelRequested() const { return cancelRequested_; }
    // Set once the new indexed file has been opened for writing.
    bool outputCreated() const { return outputCreated_; }
    ConversionPhase phase() const { return phase_; }

private:
    ConversionResult writeText(const std::filesystem::path& dictionaryPath,
                               const std::filesystem::path& textPath);
    ConversionResult writeDictionary(const std::filesystem::path& textPath,
                                     const std::filesystem::path& dictionaryPath);
    // Whether the target, or the temporary file it is built under, names the source, which would
    // then be overwritten while it is read or replaced by what was made from it; reported.
    bool refusesSameFile(const std::filesystem::path& source, const std::filesystem::path& target);
    ConversionResult unexpectedError(const char* what, const std::filesystem::path& temporary);

    Reporter& reporter_;
    Dictionary& dictionary_;
    long long progressCount_ = 0;  // lines read or taken so far, and the key last seen: what an
    std::u16string progressKey_;   // unexpected error reports
    bool cancelRequested_ = false;
    bool isUtf8Written_ = false;
    bool outputCreated_ = false;
    ConversionPhase phase_ = ConversionPhase::Idle;
};

// The name a file is built under before it replaces `path`.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

}  // namespace esp

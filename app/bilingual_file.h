// The bilingual result file "espalvino_EJ.txt": the document title, then one record per recorded
// sentence, written in code page 932 with CR LF line ends while a run lasts.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "app/translation_run.h"
#include "table/reporter.h"

namespace esp {

// One record: the marker line "（n）", then the source sentence, the gloss and the translation as
// the check boxes "逐語訳" and "訳文" choose, each followed by an empty line. Empty lines at the end
// of the gloss are left out.
std::u16string bilingualRecord(int sentenceNumber, std::u16string_view source, std::u16string_view gloss,
                               std::u16string_view translation, bool glossTicked, bool translationTicked);

// The file as a run writes it. A window attaches it to the run (TranslationRun::setHooks) and sets
// showViewer; without it, as in the command-line tool, a run writes no file.
class BilingualFile : public BilingualHooks {
public:
    BilingualFile(Reporter& reporter, std::filesystem::path path);

    // A run starts: the file is created anew with the title as its first line.
    void createBilingualFile(std::u16string_view documentTitle) override;
    void closeBilingualFile() override;
    // A run ended with records in the file.
    void showBilingualViewer() override;

    bool isOpen() const { return file_.is_open(); }
    // Appends a record; false when no file is open or the write failed (reported once, and the
    // file is closed so that the rest of the run goes on without it).
    bool append(std::u16string_view record);

    const std::filesystem::path& path() const { return path_; }

    // The window's bilingual viewer.
    std::function<void()> showViewer;

private:
    bool write(std::u16string_view text);

    Reporter& reporter_;
    std::filesystem::path path_;
    std::ofstream file_;
};

}  // namespace esp

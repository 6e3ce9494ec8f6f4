// The run state of the main window and the parts of a translation run that decide what the
// source box holds: the start of a run, sentence extraction, Clear and the input commands. The
// window shows the boxes, the Next button and the counter as they stand here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/sentence_extraction.h"
#include "app/source_input.h"
#include "app/tmx.h"
#include "dictionary/registration.h"
#include "table/reporter.h"

namespace esp {

// What a run does to the bilingual file and its viewer. The bilingual-file code and the window
// implement it; without them (the command-line tool, tests) nothing happens.
class BilingualHooks {
public:
    virtual ~BilingualHooks() = default;
    // A run starts: the file is created anew, the title as its first line.
    virtual void createBilingualFile(std::u16string_view documentTitle) {}
    virtual void closeBilingualFile() {}
    virtual void showBilingualViewer() {}
};

// The words a lookup left to the unknown-word reading, as the registration window offers them:
// as written in the sentence, the capital of the sentence's first word lowered.
std::vector<std::u16string> registrationForms(const std::vector<std::u16string>& unknownWords,
                                              std::u16string_view firstToken);

class TranslationRun {
public:
    TranslationRun() = default;
    TranslationRun(const TranslationRun&) = delete;
    TranslationRun& operator=(const TranslationRun&) = delete;

    // The hooks must outlive the run, or be replaced before they go.
    void setHooks(BilingualHooks& hooks) { hooks_ = &hooks; }
    void resetHooks() { hooks_ = &noHooks_; }

    // No run is active: the next Translate starts one on the source box.
    bool isIdle() const { return remainingSource.empty() && sentenceIndex == 0; }

    // The start of Translate: false when the source box holds nothing but blanks. When idle, a run
    // starts on the box's text and the first sentence is put into the box.
    bool beginTranslate();

    // A run on the text: it becomes the remaining source, the bilingual file is created, and the
    // first sentence is extracted.
    void startRun(std::u16string text);

    // Sentence extraction: cuts the next sentence off the remaining source and puts it into the
    // source box; when nothing is left the run ends (the box stays empty).
    void getdata();

    // The Clear button.
    void clear();

    // The paste key or right mouse button in the source box, before the clipboard is converted
    // and pasted: an empty box starts a fresh input.
    void beforePaste();

    // The paste button.
    void pasteButton();

    // The open command after its dialog: the file is read, then Clear runs, the titles become the
    // path and the decoded file fills the source box. A file that cannot be read leaves the box
    // and the run as they were; the reporter gets ":" and the system's description, and false
    // is returned.
    bool openSourceFile(const std::filesystem::path& path, SourceMenuItem item, Reporter& reporter);

    // "保存データ表示": the text of the last run back in the source box, with no run active, so
    // that Translate starts a new run on it.
    void showSavedSource();

    // The sentence in the boxes and its translation become the pair of this sentence among the
    // run's translated sentences; a sentence translated again, or edited before it is recorded,
    // replaces its pair.
    void keepTranslation();

    // The unknown words of the sentence in hand join the run's tally, once per sentence: a
    // sentence translated again counts once.
    void tallyUnknownWords(const std::vector<std::u16string>& words);

    // Run state.
    RemainingSource remainingSource;  // the text not yet cut into sentences
    int sentenceIndex = 0;            // sentences taken in this run; 0 when none is active
    // -1: no bilingual file is written; otherwise the number of sentences in it. Wider than the
    // 16 bits it once had, so that a long text cannot overflow it.
    int bilingualState = -1;
    std::u16string savedSourceText;          // the source box when the run started
    std::u16string documentTitle;            // first line of the bilingual file
    std::u16string windowTitle = u" 無題 ";  // the part of the caption in parentheses
    // The unknown words of every sentence looked up since the run started, for the registration
    // window's list of the whole run.
    UnknownWordTally unknownWords;
    // The words of the last sentence that the lookup could not read, as the registration window
    // offers them (registrationForms), in order.
    std::vector<std::u16string> sentenceUnknownWords;
    // Every sentence translated since the run started, in order, for "対訳をTMXで保存".
    std::vector<SentencePair> translatedSentences;

    // The main window's boxes, Next button and counter, as they stand after load.
    std::u16string Text1;  // source
    std::u16string Text2;  // gloss
    std::u16string Text3;  // translation
    bool nextBEnabled = false;
    std::u16string kensu = u"( 1 )";

private:
    int lastTranslatedIndex_ = 0;  // the sentence the last pair belongs to
    int lastTalliedIndex_ = 0;     // the sentence whose unknown words were counted last
    BilingualHooks noHooks_;
    BilingualHooks* hooks_ = &noHooks_;
};

}  // namespace esp

// The run state of the main window: starting a run, extraction, Clear and the input commands.
#include "app/translation_run.h"

#include "table/letters.h"
#include "table/string_utils.h"
#include "table/unicode.h"

namespace esp {

namespace {

constexpr std::u16string_view kUntitled = u"無題";

// "( 3)": the count with a leading blank, and no blank before the parenthesis.
std::u16string counterText(int n)
{
    std::u16string text;
    text.push_back(u'(');
    text.append(decimalWithBlank(n));
    text.push_back(u')');
    return text;
}

}  // namespace

std::vector<std::u16string> registrationForms(const std::vector<std::u16string>& unknownWords,
                                              std::u16string_view firstToken)
{
    std::vector<std::u16string> forms;
    for (const std::u16string& word : unknownWords) {
        std::u16string form = word;
        if (word == firstToken && !form.empty() && form.front() >= u'A' && form.front() <= u'Z') {
            form.front() = static_cast<char16_t>(form.front() - u'A' + u'a');
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

bool TranslationRun::beginTranslate()
{
    // Whatever reached the box, typed letters too, is in the program's notation before the run.
    Text1 = toCaretNotation(Text1);
    std::u16string text(trimBlanks(Text1));
    if (text.empty()) {
        return false;
    }
    if (isIdle()) {
        startRun(std::move(text));
    }
    return true;
}

void TranslationRun::startRun(std::u16string text)
{
    remainingSource.assign(prepareSourceText(text));
    savedSourceText = std::move(text);
    unknownWords.clear();
    translatedSentences.clear();
    lastTranslatedIndex_ = 0;
    lastTalliedIndex_ = 0;
    hooks_->createBilingualFile(documentTitle);
    bilingualState = 0;
    getdata();
}

void TranslationRun::getdata()
{
    // A cut can leave nothing but line breaks (a CR before a capital); the next cut follows.
    do {
        Text2.clear();
        Text3.clear();
        const CutSentence cut = cutSentence(remainingSource);
        // Next stays enabled while there is a sentence or more text.
        if (!cut.sentence.empty() || !remainingSource.empty()) {
            nextBEnabled = true;
        }
        // The text is exhausted: the run ends and the bilingual file is shown if it holds anything.
        if (cut.sentence.empty() && remainingSource.empty()) {
            nextBEnabled = false;
            sentenceIndex = 0;
            hooks_->closeBilingualFile();
            if (bilingualState > 0) {
                hooks_->showBilingualViewer();
            }
            bilingualState = -1;
            // A sentence translated after the end is one of its own, not the first one again.
            lastTranslatedIndex_ = 0;
            lastTalliedIndex_ = 0;
        }
        ++sentenceIndex;
        kensu = counterText(sentenceIndex);
        Text1 = boxSentence(cut);
    } while (Text1.empty() && !remainingSource.empty());
}

void TranslationRun::clear()
{
    remainingSource.clear();
    Text1.clear();
    Text2.clear();
    Text3.clear();
    kensu.clear();
    sentenceIndex = 0;
    bilingualState = -1;
    documentTitle = kUntitled;
    nextBEnabled = false;
}

void TranslationRun::beforePaste()
{
    if (Text1.empty()) {
        nextBEnabled = true;
        Text1.clear();
        Text2.clear();
    }
}

void TranslationRun::pasteButton()
{
    windowTitle = kUntitled;
}

bool TranslationRun::openSourceFile(const std::filesystem::path& path, SourceMenuItem item,
                                    Reporter& reporter)
{
    // The file is read before anything is cleared: one that cannot be read must not cost the
    // user the text in the box.
    std::u16string error;
    std::optional<SourceText> source = readSourceFile(path, item, error);
    if (!source) {
        // The window shows the system's words after a colon.
        reporter.fail(Message::SystemError, u":" + error);
        return false;
    }
    // Clear as the button does it: the run ends and its bilingual file is complete.
    hooks_->closeBilingualFile();
    clear();
    // Through UTF-8, which never throws, whatever bytes the file name holds.
    documentTitle = utf8ToUtf16(path.string());
    windowTitle = documentTitle;
    // The plain item chose code page 932; the caption says the file was read otherwise.
    if (source->isUtf8Guessed) {
        windowTitle += u" [UTF-8]";
    }
    Text1 = std::move(source->text);
    if (source->leftOutBytes > 0) {
        reporter.inform(Message::SourceCut, {static_cast<long long>(source->leftOutBytes), documentTitle});
    }
    return true;
}

void TranslationRun::keepTranslation()
{
    if (trimBlanks(Text1).empty()) {
        return;
    }
    SentencePair pair{Text1, Text3};
    if (!translatedSentences.empty() && lastTranslatedIndex_ == sentenceIndex) {
        translatedSentences.back() = std::move(pair);
    } else {
        translatedSentences.push_back(std::move(pair));
    }
    lastTranslatedIndex_ = sentenceIndex;
}

void TranslationRun::tallyUnknownWords(const std::vector<std::u16string>& words)
{
    if (sentenceIndex == lastTalliedIndex_) {
        return;
    }
    unknownWords.addWords(words);
    lastTalliedIndex_ = sentenceIndex;
}

void TranslationRun::showSavedSource()
{
    remainingSource.clear();
    Text1 = savedSourceText;
    sentenceIndex = 0;
}

}  // namespace esp

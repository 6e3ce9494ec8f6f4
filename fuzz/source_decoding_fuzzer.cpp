// Decodes arbitrary bytes the three ways text reaches the source box (the open command's code
// page 932 and UTF-8 readers with their size rule, and the UTF-8 input of espalvino-cli), then
// cuts each text into sentences as a run does until the text is exhausted.
//
// Input: the bytes of a source file.
//
// The cutting must end, no sentence may outgrow the cut limit, and nothing but blanks and line
// breaks may be lost between the text and its sentences: letter normalisation only turns the
// x-notation and the tilde into "^".
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/source_input.h"
#include "app/translation_run.h"
#include "fuzz/fuzz_support.h"
#include "table/letters.h"
#include "table/text_decoder.h"

using namespace esp;
using namespace esp::fuzz;

namespace {

// A sentence is at most 1000 characters of the source behind list numbering of a few characters.
constexpr std::size_t kLongestSentence = 1100;

// The characters that carry text, with the letter notation folded: what must survive the cut.
std::u16string foldedText(std::u16string_view text)
{
    std::u16string folded;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\r' || c == u'\t') {
            continue;
        }
        folded.push_back(c == u'x' || c == u'~' ? u'^' : c);
    }
    return folded;
}

void cutIntoSentences(std::u16string_view text)
{
    TranslationRun run;
    run.Text1 = std::u16string(text);
    if (!run.beginTranslate()) {
        return;
    }
    const std::u16string prepared = prepareSourceText(run.savedSourceText);
    std::u16string sentences;
    std::size_t count = 0;
    while (!run.Text1.empty()) {
        check(++count <= text.size() + 1, "the text never runs out of sentences");
        check(run.Text1.size() <= kLongestSentence, "a sentence longer than the cut allows", run.Text1);
        sentences += run.Text1;
        run.Text1.clear();
        run.getdata();
    }
    check(run.remainingSource.empty() && !run.nextBEnabled, "the run did not end with the text");
    check(foldedText(sentences) == foldedText(prepared), "text lost between the source and its sentences");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    warmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = asBytes(data, size);
    for (const SourceMenuItem item : {SourceMenuItem::Plain, SourceMenuItem::Utf8}) {
        if (const std::optional<SourceText> source = decodeSourceBytes(bytes, item)) {
            cutIntoSentences(source->text);
        }
    }

    // espalvino-cli, in each of its encodings, fed a piece at a time.
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Cp932, TextEncoding::Latin3}) {
        TextDecoder decoder(encoding);
        std::u16string text;
        const std::size_t half = bytes.size() / 2;
        if (decoder.feed(bytes.substr(0, half), text) && decoder.feed(bytes.substr(half), text) &&
            decoder.finish()) {
            cutIntoSentences(sourceBoxText(text));
        }
    }

    // The clipboard path converts up to its unit limit.
    const ClipboardText clipboard = convertClipboardText(utf8ToUtf16(bytes));
    cutIntoSentences(clipboard.text);
    return 0;
}

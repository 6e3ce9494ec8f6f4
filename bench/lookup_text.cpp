// The lookup phase alone over a whole UTF-8 text, as one process from start to exit, so that it
// can be timed against a morphological analyser run on the same file: the dictionary beside the
// program, the batch run's extraction, and for every sentence the letter normalisation and the
// lookup phase, its gloss written to standard output.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "app/translation_driver.h"
#include "app/translation_run.h"
#include "table/letters.h"
#include "table/unicode.h"

namespace {

class StderrReporter : public esp::Reporter {
public:
    void fail(esp::Message message, const esp::Detail& detail) override
    {
        std::fprintf(stderr, "%s\n", esp::utf16ToUtf8(esp::messageText(message, detail)).c_str());
    }
    void inform(esp::Message, const esp::Detail&, std::u16string_view) override {}
    bool confirm(esp::Message, std::u16string_view) override { return false; }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_lookup_text FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    StderrReporter reporter;
    esp::Engine engine(reporter, esp::Paths::inDirectory(esp::programDirectory()));
    if (esp::ensureDictionaryOpen(engine) != 0) {
        return 1;
    }
    esp::TranslationRun extraction;
    extraction.Text1 = esp::toCaretNotation(esp::utf8ToUtf16(bytes));
    if (!extraction.beginTranslate()) {
        return 0;
    }
    std::string out;
    while (!extraction.Text1.empty()) {
        out = esp::utf16ToUtf8(engine.translator().translate(extraction.Text1).gloss);
        std::fwrite(out.data(), 1, out.size(), stdout);
        extraction.Text1.clear();
        extraction.getdata();
    }
    return 0;
}

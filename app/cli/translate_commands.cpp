// The translate subcommand: a whole text as one batch run of the main window, written out
// sentence by sentence as plain lines, TSV, JSON lines or one TMX document.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/batch_translation.h"
#include "app/cli/cli_support.h"
#include "app/tmx.h"
#include "table/string_utils.h"

namespace esp::cli {

namespace {

// Plain is used when none of --tsv, --jsonl or --tmx is set.
enum class Format { Plain, Tsv, Jsonl, Tmx };

struct TranslateOptions {
    std::string dict;
    std::string file;
    std::string encoding = "utf-8";
    bool tsv = false;
    bool jsonl = false;
    bool tmx = false;
    int jobs = defaultEngineCount();
};

// One record per line: a line break or TAB inside a field would split it.
std::u16string oneLine(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out) {
        // For example, "a\tb\r\nc" becomes "a b  c": CR and LF each become a space, so a CRLF
        // gives two.
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            c = u' ';
        }
    }
    return out;
}

// The gloss box's lines joined by "\n", without the line break that ends the last one.
std::u16string glossLines(std::u16string_view gloss)
{
    // For example, "x\r\ny\r\n" gives "x\ny"; only one trailing LF is removed.
    std::u16string out = replaceAll(gloss, u"\r\n", u"\n");
    if (out.ends_with(u'\n')) {
        out.pop_back();
    }
    return out;
}

std::u16string jsonString(std::u16string_view text)
{
    static constexpr std::u16string_view kHex = u"0123456789abcdef";
    std::u16string out = u"\"";
    for (const char16_t c : text) {
        switch (c) {
        case u'"':
            out += u"\\\"";
            break;
        case u'\\':
            out += u"\\\\";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            if (c < 0x20) {
                out += u"\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back(u'"');
    return out;
}

// Writes each sentence as the batch run shows it.
class SentenceWriter {
public:
    SentenceWriter(Context& context, Format format) : context_(context), format_(format) {}

    // For TMX, begin and end must bracket all writes, because they write the document's opening
    // and closing lines. The other formats write nothing here.
    void begin()
    {
        if (format_ == Format::Tmx) {
            writeLines(tmxOpening(u"espalvino-cli"));
        }
    }

    void end()
    {
        if (format_ == Format::Tmx) {
            writeLines(tmxClosing());
        }
    }

    void write(const TranslatedSentence& s)
    {
        // count_ starts at 1 with the first sentence and numbers both the JSON "n" field and the
        // TMX unit.
        ++count_;
        switch (format_) {
        case Format::Plain:
            // Plain writes only the translation; TSV puts the source first, then a TAB.
            context_.writeLine(oneLine(s.translation));
            break;
        case Format::Tsv:
            context_.writeLine(oneLine(s.source) + u'\t' + oneLine(s.translation));
            break;
        case Format::Jsonl:
            // Only JSON lines carry the gloss, with its lines joined by "\n".
            context_.writeLine(u"{\"n\":" + decimal(count_) + u",\"source\":" + jsonString(s.source) +
                               u",\"gloss\":" + jsonString(glossLines(s.gloss)) + u",\"translation\":" +
                               jsonString(s.translation) + u"}");
            break;
        case Format::Tmx:
            writeLines(tmxUnit(count_, s.source, s.translation));
            break;
        }
    }

private:
    void writeLines(const std::vector<std::u16string>& lines)
    {
        for (const std::u16string& line : lines) {
            context_.writeLine(line);
        }
    }

    Context& context_;
    Format format_;
    long long count_ = 0;
};

void runTranslate(Context& context, const TranslateOptions& options)
{
    // The flags exclude each other, so at most one is set and this order of checks never has to
    // break a tie.
    Format format = Format::Plain;
    if (options.tsv) {
        format = Format::Tsv;
    } else if (options.jsonl) {
        format = Format::Jsonl;
    } else if (options.tmx) {
        format = Format::Tmx;
    }
    InputReader reader(context, options.file, encodingOption(options.encoding));
    // An unreadable input ends the command before the batch's engines and dictionary are set up.
    if (reader.failed()) {
        return;
    }
    BatchTranslation batch(context.reporter, context.pathsFor(options.dict), options.jobs);
    // A failed open sets exit status 1.
    if (batch.open() != 0) {
        context.exitCode = kExitFailure;
        return;
    }
    SentenceWriter writer(context, format);
    writer.begin();
    SentenceStream sentences = sentencesOf(reader);
    // The batch pulls sentences through the first callback until it returns false and passes each
    // result to the second; writer.end runs once translate returns.
    batch.translate([&sentences](std::u16string& sentence) { return sentences.next(sentence); },
                    [&writer](const TranslatedSentence& s) { writer.write(s); });
    writer.end();
}

}  // namespace

void addTranslateCommands(CLI::App& app, Context& context)
{
    auto options = std::make_shared<TranslateOptions>();
    CLI::App* translate =
        app.add_subcommand("translate", "Translates a text as one batch run of the main window would");
    translate->add_option("--dict", options->dict, "indexed dictionary (default: espalvino.dic)");
    CLI::Option* tsv = translate->add_flag("--tsv", options->tsv, "sentence, TAB, translation");
    CLI::Option* jsonl = translate->add_flag(
        "--jsonl", options->jsonl, "one JSON object per sentence: n, source, gloss, translation");
    CLI::Option* tmx = translate->add_flag("--tmx", options->tmx, "one TMX 1.4 document (eo to ja)");
    // With excludes, CLI11 rejects any two of these flags used together as a parse error, which
    // gives exit status 2.
    tsv->excludes(jsonl)->excludes(tmx);
    jsonl->excludes(tmx);
    translate
        ->add_option("--jobs", options->jobs, "engines translating side by side (default: one per processor)")
        ->check(CLI::Range(1, BatchTranslation::kMaxEngines));
    translate->add_option("FILE", options->file, "text (standard input when left out)");
    addEncodingOption(translate, options->encoding);
    translate->callback([&context, options] { runTranslate(context, *options); });
}

}  // namespace esp::cli

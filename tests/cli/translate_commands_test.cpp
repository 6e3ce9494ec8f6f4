// espalvino-cli translate: a batch run of the main window, sentence by sentence, in each output
// format; the same sentences and translations as the engine gives in-process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/translation_driver.h"
#include "table/unicode.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/stress_text.h"

namespace esp::test {
namespace {

// Splits on '\n' and drops the separators. A final newline adds no empty line, while text after
// the last newline still counts: "a\nb" and "a\nb\n" both give {"a", "b"}, "a\n\nb" gives {"a",
// "", "b"}, and empty output gives no lines.
std::vector<std::string> linesOf(const std::string& out)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        lines.push_back(out.substr(start, end - start));
        // When no newline is left, end is npos, and substr above takes the rest; start then jumps
        // to size so the loop ends.
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
}

// Counts occurrences starting at every position, stepping one past each start, so overlapping
// matches are counted: "aa" occurs 3 times in "aaaa".
int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// The fixture writes a five-entry dictionary into a fresh temporary directory before each test.
// dir is declared before dict, so the directory exists when the constructor body writes into it;
// dict holds the path passed as --dict.
class TranslateCommand : public ::testing::Test {
protected:
    TranslateCommand()
    {
        DictionaryBuilder::fresh({u"hundo\t犬10", u"kato\t猫12", u"vidi\t見x30", u"la\t80", u"mi\t私20"})
            .write(dir / "test.dic");
        dict = (dir / "test.dic").string();
    }

    TempDir dir;
    std::string dict;
};

// Each sentence with its translation, as the main window's batch run shows them.
class Collector : public SentenceObserver {
public:
    // Each translated sentence becomes one row of source text and translation joined by a TAB, the
    // shape a --tsv line has, so the rows can be compared with the CLI output line by line.
    void sentenceTranslated(const TranslationRun& run) override
    {
        rows.push_back(utf16ToUtf8(run.Text1) + "\t" + utf16ToUtf8(run.Text3));
    }
    std::vector<std::string> rows;
};

// The text is run twice: once through the CLI with --tsv, and once in-process by an Engine on the
// same dictionary in batch mode with the collector attached. The two results must match row for
// row.
TEST_F(TranslateCommand, TsvIsTheBatchRunOfTheWindow)
{
    const std::string text = "Mi vidas la hundon. La kato vidas min!\r\nC\xC4\x89u vi vidas?\n";
    const CliResult r = runCli({"translate", "--dict", dict, "--tsv"}, text);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");

    RecordingReporter reporter;
    Paths paths = Paths::inDirectory(dir.path());
    paths.dictionary = dir / "test.dic";
    Engine engine(reporter, paths);
    ASSERT_EQ(ensureDictionaryOpen(engine), 0);
    Collector collector;
    // The observer has to be set before the run, or the collector receives no sentences.
    engine.driver().observer = &collector;
    engine.driver().controls.mode = RunMode::Batch;
    // The engine is given the text in the form the CLI converts it to, with the UTF-8 letter after
    // "C" already written as "c^". The CRLF stays in, as the CLI received it.
    engine.run().Text1 = u"Mi vidas la hundon. La kato vidas min!\r\nCc^u vi vidas?\n";
    // The collector's rows are read only after this call has run the whole text.
    jikko(engine);

    EXPECT_EQ(linesOf(r.out), collector.rows);
    ASSERT_EQ(collector.rows.size(), 3u);
    // The third sentence keeps both the typed "C" and the converted letter, giving "Cc^u".
    EXPECT_EQ(collector.rows[2].substr(0, collector.rows[2].find('\t')), "Cc^u vi vidas?");
}

// The same two-sentence text is written in plain, JSON Lines and TMX form, and each format gives
// one record per sentence.
TEST_F(TranslateCommand, PlainJsonlAndTmx)
{
    const std::string text = "Unu hundo. \xC4\x88u du katoj?";

    const CliResult plain = runCli({"translate", "--dict", dict}, text);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(linesOf(plain.out).size(), 2u);

    const CliResult jsonl = runCli({"translate", "--dict", dict, "--jsonl"}, text);
    EXPECT_EQ(jsonl.exitCode, 0);
    const std::vector<std::string> objects = linesOf(jsonl.out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].rfind("{\"n\":1,\"source\":\"Unu hundo.\",\"gloss\":\"", 0), 0u) << objects[0];
    // The JSON source shows the caret form "C^u", while the TMX eo segment checked below keeps the
    // letter as it came in.
    EXPECT_EQ(objects[1].rfind("{\"n\":2,\"source\":\"C^u du katoj?\",\"gloss\":\"", 0), 0u) << objects[1];
    EXPECT_NE(objects[1].find("\",\"translation\":\""), std::string::npos);
    EXPECT_EQ(objects[1].back(), '}');
    // The back() check and this one need the object to end the line with '}' and carry no CR from
    // the translation.
    EXPECT_EQ(objects[1].find('\r'), std::string::npos);

    const CliResult tmx = runCli({"translate", "--dict", dict, "--tmx"}, text);
    EXPECT_EQ(tmx.exitCode, 0);
    EXPECT_EQ(tmx.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n", 0), 0u);
    EXPECT_NE(tmx.out.find("srclang=\"eo\""), std::string::npos);
    EXPECT_EQ(count(tmx.out, "<tu "), 2);
    EXPECT_EQ(count(tmx.out, "<tuv xml:lang=\"ja\">"), 2);
    EXPECT_NE(tmx.out.find("<tuv xml:lang=\"eo\"><seg>\xC4\x88u du katoj?</seg></tuv>"), std::string::npos);
    EXPECT_TRUE(tmx.out.ends_with("  </body>\n</tmx>\n"));
}

// Characters special in XML must come out as entity references. The control bytes 0x01 and 0x1F
// are dropped, which leaves the blanks on either side of them next to each other. The three-byte
// sequence after "G" is dropped too, giving "G H".
TEST_F(TranslateCommand, TmxIsValidXmlForAnyInput)
{
    const std::string text = std::string("A & B < C > D \"E\" 'F' \x01\x1F G\xEF\xBF\xBF H.");
    const CliResult r = runCli({"translate", "--dict", dict, "--tmx"}, text);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("<seg>A &amp; B &lt; C &gt; D &quot;E&quot; &apos;F&apos;  G H.</seg>"),
              std::string::npos)
        << r.out;
    // Among bytes 1 to 31, only '\n' may appear anywhere in the output. This holds for the TMX
    // frame as well as the segments, so the writer itself uses no TAB or CR.
    for (char c = 1; c < 0x20; ++c) {
        if (c != '\n') {
            EXPECT_EQ(r.out.find(c), std::string::npos) << int(c);
        }
    }
    EXPECT_EQ(r.out.find("\xEF\xBF\xBF"), std::string::npos);
}

TEST_F(TranslateCommand, APercentSignOfTheTextStaysWithItsNumber)
{
    // Read as a conjugation code it would take the "0" and the blank with it.
    const CliResult r = runCli({"translate", "--dict", dict}, "Mi vidas 50% hundojn. 100 % kato.");
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("50\xEF\xBC\x85"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("100"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\xEF\xBC\x85"), std::string::npos) << lines[1];
    EXPECT_EQ(r.out.find('%'), std::string::npos) << r.out;
}

TEST_F(TranslateCommand, EmptyInput)
{
    // Empty input gives empty plain output.
    EXPECT_EQ(runCli({"translate", "--dict", dict}, "").out, "");
    // Blank-only input still gets the complete TMX frame, with an empty body and no tu element.
    const CliResult tmx = runCli({"translate", "--dict", dict, "--tmx"}, "  \n");
    EXPECT_EQ(tmx.exitCode, 0);
    EXPECT_EQ(count(tmx.out, "<tu "), 0);
    EXPECT_TRUE(tmx.out.ends_with("<body>\n  </body>\n</tmx>\n"));
}

// Exit code 1 is a missing dictionary or text file. Exit code 2 is a usage error: two formats at
// once, or a --jobs value that is zero, negative, not a number, or 257.
TEST_F(TranslateCommand, Failures)
{
    const CliResult noDictionary = runCli({"translate", "--dict", (dir / "none.dic").string()}, "Saluton.");
    EXPECT_EQ(noDictionary.exitCode, 1);
    EXPECT_EQ(noDictionary.out, "");
    EXPECT_NE(noDictionary.err.find("辞書が開けません"), std::string::npos);

    const CliResult noFile = runCli({"translate", "--dict", dict, (dir / "none.txt").string()});
    EXPECT_EQ(noFile.exitCode, 1);
    EXPECT_EQ(noFile.out, "");

    EXPECT_EQ(runCli({"translate", "--dict", dict, "--tsv", "--jsonl"}, "Saluton.").exitCode, 2);
    for (const char* jobs : {"0", "-1", "x", "257"}) {
        SCOPED_TRACE(jobs);
        EXPECT_EQ(runCli({"translate", "--dict", dict, "--jobs", jobs}, "Saluton.").exitCode, 2);
    }
}

// Three engines give what one gives, in every format, on a text made to break the run and
// proverbs run together as their file has them, with the shipped dictionary.
TEST(TranslateJobs, ThreeEnginesWriteWhatOneWrites)
{
    const std::string shipped = ESPALVINO_PROGRAM_DIR "/espalvino.dic";
    // The generated text is followed by four proverbs, one per line and with no closing
    // punctuation.
    std::string text = stressText(40, 3);
    text += "\nAbelujon ne incitu, amason ne spitu\nAfabla vorto pli atingas ol forto\n"
            "Agrabla estas gasto, se ne longe li restas\nAkvo kaj pano servas al sano\n";
    // The empty string stands for plain output, so only non-empty format flags are added to the
    // arguments.
    for (const char* format : {"", "--tsv", "--jsonl", "--tmx"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> args = {"translate", "--dict", shipped};
        if (*format != '\0') {
            args.push_back(format);
        }
        args.push_back("--jobs");
        args.push_back("1");
        const CliResult one = runCli(args, text);
        // The last argument is the "1" after --jobs; replacing it reruns with the same arguments
        // except for three jobs.
        args.back() = "3";
        const CliResult three = runCli(args, text);
        EXPECT_EQ(one.exitCode, 0);
        EXPECT_EQ(one.err, "");
        // More than 40 lines are required, so a run that wrote little or nothing cannot pass by
        // matching itself.
        EXPECT_GT(linesOf(one.out).size(), 40u);
        EXPECT_EQ(three.out, one.out);
        EXPECT_EQ(three.err, one.err);
        EXPECT_EQ(three.exitCode, one.exitCode);
    }
}

}  // namespace
}  // namespace esp::test

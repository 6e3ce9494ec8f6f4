// End to end through espalvino-cli: text2dic, dic2text, show and register on dictionaries built
// from the fixtures in tests/data/.
#include <gtest/gtest.h>

#include <filesystem>

#include "table/cp932.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

const std::filesystem::path kData = ESPALVINO_TEST_DATA;

// A directory with espalvino.dic built from a fixture by the CLI itself.
struct Built {
    TempDir dir;
    std::string dic;
    CliResult made;

    explicit Built(const std::string& fixture)
    {
        dic = (dir / "espalvino.dic").string();
        made = runCli({"text2dic", "--dict", dic, "--text", (kData / fixture).string()});
    }
};

TEST(DictionaryCommands, TextToDictionaryAndBack)
{
    Built b("mixed_order.text");
    EXPECT_EQ(b.made.exitCode, 0) << b.made.err;
    EXPECT_EQ(b.made.out, "件数= 10\n");
    EXPECT_EQ(b.made.err, "");

    // --text defaults to espalvino.text beside the dictionary.
    const CliResult text = runCli({"dic2text", "--dict", b.dic});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, " 10件\n");
    const std::string expected = toCp932(
        u"Zamenhof\tザメンホフ19\r\nabc\tあ10\r\nbela\t美しい50\r\nc^i tie\tここに60\r\ndomo\t家10\r\n"
        u"hundo\t犬12\r\nhundo\t狗12\r\nkato\tねこ12\r\nkato\t猫12\r\nkuri\t走r30\r\n");
    EXPECT_EQ(readFileBytes(b.dir / "espalvino.text"), expected);

    // The text written converts to the same dictionary.
    const std::string before = readFileBytes(b.dic);
    const CliResult again = runCli({"text2dic", "--dict", b.dic});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(readFileBytes(b.dic), before);
}

TEST(DictionaryCommands, ShowPrintsTheReadingsOfOneHeadword)
{
    Built b("mixed_order.text");
    struct Row {
        const char* name;
        std::string headword;
        int exitCode;
        std::string out;
        std::string err;
    };
    const Row rows[] = {
        {"two readings", "hundo", 0, "犬12\n狗12\n", ""},
        {"multi-word headword", "c^i tie", 0, "ここに60\n", ""},
        {"capital", "Zamenhof", 0, "ザメンホフ19\n", ""},
        {"unknown headword", "hundoj", 0, "", ""},
        {"u~ is read as u^", "au~to", 0, "", ""},
        {"ignored headword", "hu*", 0, "", ""},
        {"headword above z", "犬", 1, "", "見出し語が正しくありません\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r = runCli({"show", "--dict", b.dic, row.headword});
        EXPECT_EQ(r.exitCode, row.exitCode);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, row.err);
    }
}

TEST(DictionaryCommands, RegisterUpdatesInPlaceAndAppendsHistory)
{
    Built b("mixed_order.text");
    const std::string history = (b.dir / "changes.his").string();

    CliResult r =
        runCli({"register", "--dict", b.dic, "--history", history, "lupo"}, "狼12\n オオカミ12 \n\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(runCli({"show", "--dict", b.dic, "lupo"}).out, "狼12\nオオカミ12\n");

    r = runCli({"register", "--dict", b.dic, "--history", history, "hundo"}, "犬12\nいぬ12\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = runCli({"register", "--dict", b.dic, "--history", history, "kato"}, "");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(runCli({"show", "--dict", b.dic, "kato"}).out, "");
    EXPECT_EQ(runCli({"show", "--dict", b.dic, "kuri"}).out, "走r30\n");

    const std::string his = readFileBytes(history);
    ASSERT_GT(his.size(), 10u);
    const std::string date = his.substr(0, 10);
    EXPECT_EQ(his,
              toCp932(fromCp932(date) + u"(ADD)lupo//狼12\r\nオオカミ12\r\n" + fromCp932(date) +
                      u"(OLD)hundo//狗12\r\n" + fromCp932(date) + u"(NEW)hundo//いぬ12\r\n" +
                      fromCp932(date) + u"(DEL)kato//ねこ12\r\n猫12\r\n"));

    // Without --history the record goes to espalvino.his beside the dictionary.
    r = runCli({"register", "--dict", b.dic, "abc"}, "あ10\nえー10\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFileBytes(b.dir / "espalvino.his"), toCp932(fromCp932(date) + u"(ADD)abc//えー10\r\n"));

    // The whole chain still reads in order.
    const CliResult all = runCli({"dic2text", "--dict", b.dic});
    EXPECT_EQ(all.out, " 11件\n");
}

// Two successful commands never leave a dictionary that cannot be read: a headword of thousands
// of readings, deleted again, leaves a run of about 144 empty blocks in the chain.
TEST(DictionaryCommands, DeletingAHeadwordOfManyBlocksLeavesADictionaryThatReads)
{
    Built b("mixed_order.text");
    std::string many;
    for (int i = 0; i < 4000; ++i) {
        many += "あ" + std::to_string(i) + "10\n";
    }
    CliResult r = runCli({"register", "--dict", b.dic, "kato"}, many);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = runCli({"register", "--dict", b.dic, "kato"}, "");
    EXPECT_EQ(r.exitCode, 0) << r.err;

    const CliResult text = runCli({"dic2text", "--dict", b.dic});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, " 8件\n");
    const CliResult before = runCli({"lookup", "--dict", b.dic, "kuri"});
    EXPECT_EQ(before.exitCode, 0) << before.err;
    EXPECT_EQ(before.out, "kuri\t走r30\n# end -1\n");
}

// Readings are stored as typed or not at all: a control character would cut or split an entry
// (a 0x00 byte once cut its block and lost the headwords after it), and text the code page
// cannot hold would be stored, and recorded in the history, as "?".
TEST(DictionaryCommands, ReadingsThatCannotBeStoredAsTypedAreRefused)
{
    using namespace std::string_literals;
    Built b("mixed_order.text");
    const std::string before = readFileBytes(b.dic);
    const std::filesystem::path history = b.dir / "changes.his";
    struct Row {
        const char* name;
        std::string input;
        std::string err;
    };
    const Row rows[] = {
        {"zero byte", "犬12\nい\0ぬ12\n"s, "制御文字があります 2件目 い\0ぬ12\n"s},
        {"escape character", "\x1B[31m赤い犬12\n", "制御文字があります 1件目 \x1B[31m赤い犬12\n"},
        {"invalid byte",
         "犬12\n\xFF"
         "12\n",
         "読めない文字があります 2件目 \uFFFD12\n"},
        {"emoji", "\U0001F415 12\n", "読めない文字があります 1件目 \U0001F415 12\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r =
            runCli({"register", "--dict", b.dic, "--history", history.string(), "hundo"}, row.input);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(readFileBytes(b.dic), before);
        EXPECT_EQ(readFileBytes(history), "");
    }
    EXPECT_EQ(runCli({"show", "--dict", b.dic, "hundo"}).out, "犬12\n狗12\n");

    writeFileBytes(b.dir / "zero.text",
                   toCp932(u"hundo\t犬12\r\nkato\t" + std::u16string(u"ね\0こ12", 5) + u"\r\n"));
    const CliResult r = runCli({"text2dic", "--dict", b.dic, "--text", (b.dir / "zero.text").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "制御文字があります 2件目 kato\tね\0こ12\n"s);
    EXPECT_EQ(readFileBytes(b.dic), before);
}

// A reading that no class ends is refused with the form expected, and nothing is written.
TEST(DictionaryCommands, ReadingsWithoutAClassAreRefused)
{
    Built b("mixed_order.text");
    const std::string before = readFileBytes(b.dic);
    for (const std::string reading : {"abc", "ちょうど", "ちょうど44", "来る30"}) {
        SCOPED_TRACE(reading);
        const CliResult r = runCli({"register", "--dict", b.dic, "j^us"}, reading + "\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("1行目の訳語に品詞コードがありません: " + reading), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("ちょうど60"), std::string::npos);
        EXPECT_EQ(readFileBytes(b.dic), before);
    }
    // Rules pass as they are, and a headword in any notation is the same one.
    EXPECT_EQ(runCli({"register", "--dict", b.dic, "ĵus"}, "ちょうど60\nal=ちょうど70\n").exitCode, 0);
    EXPECT_EQ(runCli({"show", "--dict", b.dic, "jxus"}).out, "ちょうど60\nal=ちょうど70\n");
}

// A text form saved by an editor in UTF-8 converts like the code page 932 one, and dic2text
// writes either.
TEST(DictionaryCommands, TextFormsInUtf8)
{
    Built cp932("mixed_order.text");
    const std::string utf8Text = utf16ToUtf8(fromCp932(readFileBytes(kData / "mixed_order.text")));
    for (const std::string& bytes : {utf8Text, "\xEF\xBB\xBF" + utf8Text}) {
        TempDir dir;
        writeFileBytes(dir / "utf8.text", bytes);
        const CliResult r = runCli(
            {"text2dic", "--dict", (dir / "espalvino.dic").string(), "--text", (dir / "utf8.text").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readFileBytes(dir / "espalvino.dic"), readFileBytes(cp932.dic));
    }
    const CliResult text = runCli({"dic2text", "--dict", cp932.dic, "--utf8"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(
        readFileBytes(cp932.dir / "espalvino.text"),
        utf16ToUtf8(
            u"Zamenhof\tザメンホフ19\r\nabc\tあ10\r\nbela\t美しい50\r\nc^i tie\tここに60\r\n"
            u"domo\t家10\r\nhundo\t犬12\r\nhundo\t狗12\r\nkato\tねこ12\r\nkato\t猫12\r\nkuri\t走r30\r\n"));
}

// One line of 50 MB without a line end: refused once it is longer than any line that can be
// taken, with its beginning shown, and never held in memory whole.
TEST(DictionaryCommands, AHugeLineIsRefusedWithoutBeingHeld)
{
    Built b("mixed_order.text");
    const std::string before = readFileBytes(b.dic);
    writeFileBytes(b.dir / "huge.text", "abc\tx10\r\n" + std::string(50'000'000, 'x'));
    const CliResult r = runCli({"text2dic", "--dict", b.dic, "--text", (b.dir / "huge.text").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "辞書の１ブロックに入りきらない行です 2件目 " + std::string(60, 'x') + "…\n");
    EXPECT_LT(r.peakMemoryKb, 200'000);
    EXPECT_EQ(readFileBytes(b.dic), before);
}

// Input that cannot be read is no empty input, which would delete the headword.
TEST(DictionaryCommands, RegisterWithStandardInputClosedChangesNothing)
{
    Built b("mixed_order.text");
    const std::string before = readFileBytes(b.dic);
    const CliResult r = runCli({"register", "--dict", b.dic, "hundo"}, "", Streams::StdinClosed);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "stdin: Bad file descriptor\n");
    EXPECT_EQ(readFileBytes(b.dic), before);
    EXPECT_EQ(runCli({"show", "--dict", b.dic, "hundo"}).out, "犬12\n狗12\n");
}

TEST(DictionaryCommands, FailuresExitOneWithTheMessageAndNoOutput)
{
    Built b("mixed_order.text");
    const std::string before = readFileBytes(b.dic);
    const std::string link = (b.dir / "link.text").string();
    std::filesystem::create_symlink(b.dic, link);
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string errPart;
    };
    const Row rows[] = {
        {"text form with a bad line",
         {"text2dic", "--dict", b.dic, "--text", (kData / "line_without_separator.text").string()},
         "",
         "区切りコードなし 2件目 hundo"},
        {"missing text form",
         {"text2dic", "--dict", b.dic, "--text", (b.dir / "none.text").string()},
         "",
         " が開けません"},
        {"missing dictionary to text",
         {"dic2text", "--dict", (b.dir / "none.dic").string()},
         "",
         "none.dicが開けません"},
        {"register into a missing dictionary",
         {"register", "--dict", (b.dir / "none.dic").string(), "a"},
         "x10\n",
         "none.dicがありません"},
        {"text form named as the dictionary",
         {"dic2text", "--dict", b.dic, "--text", b.dic},
         "",
         "変換元と変換先が同じファイルです: " + b.dic},
        {"text form a link to the dictionary",
         {"dic2text", "--dict", b.dic, "--text", link},
         "",
         "変換元と変換先が同じファイルです: " + b.dic},
        {"dictionary named as the text form",
         {"text2dic", "--dict", b.dic, "--text", b.dic},
         "",
         "変換元と変換先が同じファイルです: " + b.dic},
        {"register a reading too long for a block",
         {"register", "--dict", b.dic, "hundo"},
         utf16ToUtf8(std::u16string(125, u'字') + u"10") + "\n",
         "辞書の１ブロックに入りきらない行です"},
        {"register a reading with a byte that is not UTF-8",
         {"register", "--dict", b.dic, "hundo"},
         "\xE4\xB8\x96\xE5\xE4\xB8\x96\xE5\xB8\xAF"
         "10\n",
         "読めない文字があります"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r = runCli(row.args, row.input);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(row.errPart), std::string::npos) << r.err;
        EXPECT_EQ(readFileBytes(b.dic), before);
    }
}

}  // namespace
}  // namespace esp::test

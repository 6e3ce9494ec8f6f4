// The lookup, encode-key and decode-key subcommands, run as a separate process.
#include <gtest/gtest.h>

#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

// The dictionary is built from four text-form lines. The rows show what each pattern form does. A
// trailing "*" matches by prefix and lists the hits in key order, so katido comes before kato. A
// leading "=" searches the whole line, so it finds both 猫 readings. A typed "ĉ" matches the stored
// "c^" form. A miss prints only the "# end" line, whose code is -1 in every row except the
// whole-line search, which gives -3.
TEST(LookupCommand, PrintsEachEntryAndTheEndCode)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"kato\t猫12", u"katido\t子猫12", u"domo\t家10\t住宅10", u"c^evalo\t馬12"})
        .write(dir / "test.dic");
    const std::string dict = (dir / "test.dic").string();
    const struct {
        const char* name;
        std::string pattern;
        std::string out;
    } rows[] = {
        {"exact", "kato", "kato\t猫12\n# end -1\n"},
        {"fields as stored", "domo", "domo\t家10\t住宅10\n# end -1\n"},
        {"prefix", "kat*", "katido\t子猫12\nkato\t猫12\n# end -1\n"},
        {"whole line", "=猫", "katido\t子猫12\nkato\t猫12\n# end -3\n"},
        {"supersigned letter typed", "ĉevalo", "c^evalo\t馬12\n# end -1\n"},
        {"nothing found", "hundo", "# end -1\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliResult r = runCli({"lookup", "--dict", dict, row.pattern});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
    }
}

// The dictionary path names a file that was never written. Opening it fails with exit code 1 and
// nothing on stdout, and the open-failure text appears somewhere in stderr.
TEST(LookupCommand, MissingDictionaryFailsWithTheMessage)
{
    TempDir dir;
    const CliResult r = runCli({"lookup", "--dict", (dir / "none.dic").string(), "kato"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("辞書が開けません"), std::string::npos);
}

// In these rows encode-key lowers capitals and adds a "#" mark of one digit per letter: "Parolado"
// has eight letters and gets eight digits, and "Ĉu" has two and gets two. There is no mark when
// there is no capital. Both "c^" and "ĉ" are stored with the half-width mark. decode-key turns a
// stored key back into its typed form.
TEST(KeyCommands, EncodeAndDecode)
{
    const struct {
        const char* command;
        std::string key;
        std::string out;
    } rows[] = {
        {"encode-key", "Parolado", "parolado #10000000\n"},
        {"encode-key", "c^evalo", "cﾟevalo\n"},
        {"encode-key", "Ĉu", "cﾟu #10\n"},
        {"decode-key", "cﾟu #10", "C^u\n"},
        {"decode-key", "ab #17", "A.-B\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const CliResult r = runCli({row.command, row.key});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, row.out);
    }
}

}  // namespace
}  // namespace esp::test

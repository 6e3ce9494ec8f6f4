// The user's data directory: made at first start, left alone by a rebuild, and carried onto a
// newer shipped dictionary with every headword the user changed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/user_data.h"
#include "dictionary/dictionary.h"
#include "dictionary/registration.h"
#include "table/trace.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

// Sets up a program directory holding the shipped dictionary and a separate user directory.
// Members are initialised in declaration order, so dir exists before shipped and user are built
// from it.
struct Fixture {
    TempDir dir;
    std::filesystem::path shipped = dir / "program" / "espalvino.dic";
    std::filesystem::path user = dir / "user" / "espalvino";
    RecordingReporter reporter;

    // Only the program directory is made here; the user directory is left for prepareUserData to
    // create.
    Fixture() { std::filesystem::create_directories(shipped.parent_path()); }

    // Each entry is a headword, a TAB and its readings. Each call overwrites the shipped file,
    // which is how a test stands for a new build.
    void ship(std::vector<std::u16string> entries)
    {
        DictionaryBuilder::fresh(std::move(entries)).write(shipped);
    }

    // The readings of a headword in the user's dictionary, one per line.
    std::u16string readings(std::u16string_view headword)
    {
        // Opens the user's dictionary afresh on every call, so the result reflects what is on disk
        // at that moment.
        Trace trace;
        Dictionary dictionary(reporter, trace);
        std::u16string previous;
        Registration registration(
            reporter, dictionary, user / "espalvino.dic", user / "espalvino.his", previous);
        EXPECT_TRUE(registration.loadDictionary());
        std::u16string text;
        // Several readings come back joined by CR LF, e.g. "犬12\r\n子犬10".
        registration.locateHeadword(headword, text);
        return text;
    }

    // A registration as the window and the command line make it.
    void registerWord(std::u16string_view headword, std::u16string_view text)
    {
        Trace trace;
        Dictionary dictionary(reporter, trace);
        std::u16string previous;
        Registration registration(
            reporter, dictionary, user / "espalvino.dic", user / "espalvino.his", previous);
        ASSERT_TRUE(registration.loadDictionary());
        ASSERT_TRUE(registration.openHistory());
        std::u16string stored;
        registration.locateHeadword(headword, stored);
        // The headword is located before it is updated, and the test requires updateHeadword to
        // return 0.
        ASSERT_EQ(registration.updateHeadword(headword, text), 0);
    }
};

// At first start, both the working dictionary and the reference copy under kShippedCopyName are
// byte-for-byte copies of the shipped file.
TEST(UserData, FirstStartCopiesTheShippedDictionary)
{
    Fixture f;
    f.ship({u"hundo\t犬12"});
    const std::optional<UserDataReport> report = prepareUserData(f.shipped, f.user, f.reporter);
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->isFirstStart);
    EXPECT_FALSE(report->isUpdated);
    EXPECT_EQ(readFileBytes(f.user / "espalvino.dic"), readFileBytes(f.shipped));
    EXPECT_EQ(readFileBytes(f.user / kShippedCopyName), readFileBytes(f.shipped));
    EXPECT_EQ(f.readings(u"hundo"), u"犬12");
    EXPECT_FALSE(f.reporter.hasFailure());
}

// Adds one headword, changes one and empties one. It then checks that a rebuild leaves the user
// file byte-identical and that a newer dictionary is merged in.
TEST(UserData, ARegistrationSurvivesARebuildAndAnUpdate)
{
    Fixture f;
    f.ship({u"hundo\t犬12", u"kato\t猫12", u"birdo\t鳥12"});
    ASSERT_TRUE(prepareUserData(f.shipped, f.user, f.reporter));
    f.registerWord(u"j^us", u"ちょうど60");
    f.registerWord(u"kato", u"ネコ12\r\n猫12");
    // An empty text leaves the headword with no readings, and that empty state must also survive
    // the update.
    f.registerWord(u"birdo", u"");
    const std::string registered = readFileBytes(f.user / "espalvino.dic");

    // A rebuild writes the same shipped dictionary again: nothing of the user's moves.
    f.ship({u"hundo\t犬12", u"kato\t猫12", u"birdo\t鳥12"});
    std::optional<UserDataReport> report = prepareUserData(f.shipped, f.user, f.reporter);
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(report->isUpdated);
    EXPECT_EQ(readFileBytes(f.user / "espalvino.dic"), registered);

    // A newer shipped dictionary: its own changes arrive, the user's stay.
    f.ship({u"hundo\t犬12\t子犬10", u"kato\t猫12", u"birdo\t鳥12", u"domo\t家10"});
    report = prepareUserData(f.shipped, f.user, f.reporter);
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->isUpdated);
    // The carried headwords are listed sorted. hundo is not among them because the user never
    // changed it, so it takes the shipped change instead.
    EXPECT_EQ(report->carriedHeadwords, (std::vector<std::u16string>{u"birdo", u"j^us", u"kato"}));
    EXPECT_EQ(f.readings(u"j^us"), u"ちょうど60");
    EXPECT_EQ(f.readings(u"kato"), u"ネコ12\r\n猫12");
    EXPECT_EQ(f.readings(u"birdo"), u"");
    EXPECT_EQ(f.readings(u"domo"), u"家10");
    EXPECT_EQ(f.readings(u"hundo"), u"犬12\r\n子犬10");
    // The backup holds the user's dictionary exactly as it was before the merge.
    EXPECT_EQ(readFileBytes(report->backup), registered);
    EXPECT_EQ(readFileBytes(f.user / kShippedCopyName), readFileBytes(f.shipped));
    // The summary text counts the carried headwords as "3 件".
    EXPECT_NE(carriedOverText(*report).find(u"3 件"), std::u16string::npos);

    // And once taken over, the same shipped dictionary changes nothing more.
    report = prepareUserData(f.shipped, f.user, f.reporter);
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(report->isUpdated);
    EXPECT_FALSE(f.reporter.hasFailure());
}

// With no shipped dictionary there is no report, a failure is recorded and no user dictionary
// appears.
TEST(UserData, AMissingShippedDictionaryIsReportedAndTouchesNothing)
{
    Fixture f;
    EXPECT_FALSE(prepareUserData(f.shipped, f.user, f.reporter).has_value());
    EXPECT_TRUE(f.reporter.hasFailure());
    EXPECT_FALSE(std::filesystem::exists(f.user / "espalvino.dic"));
}

// Changes the process environment; XDG_DATA_HOME is saved first and restored or unset at the end.
TEST(UserData, DirectoryFollowsXdgDataHome)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied into a std::string because the pointer from getenv need not stay valid
    // once setenv changes the variable.
    const std::string restore = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(userDataDirectory(), std::filesystem::path("/tmp/xdg-test/espalvino"));
    // A relative path is not a base directory.
    setenv("XDG_DATA_HOME", "relative", 1);
    // With a relative XDG_DATA_HOME, the directory falls back to HOME/.local/share/espalvino.
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(userDataDirectory(), std::filesystem::path("/home/someone/.local/share/espalvino"));
    if (saved != nullptr) {
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// The dictionary, history, text form and bilingual file go in the user directory, while the help
// file stays beside the program.
TEST(UserData, UserPathsKeepShippedFilesInTheProgramDirectory)
{
    const Paths paths = userPaths("/opt/prog", "/home/u/.local/share/espalvino");
    EXPECT_EQ(paths.dictionary, "/home/u/.local/share/espalvino/espalvino.dic");
    EXPECT_EQ(paths.history, "/home/u/.local/share/espalvino/espalvino.his");
    EXPECT_EQ(paths.textForm, "/home/u/.local/share/espalvino/espalvino.text");
    EXPECT_EQ(paths.bilingual, "/home/u/.local/share/espalvino/espalvino_EJ.txt");
    EXPECT_EQ(paths.help, "/opt/prog/espalvino-help.txt");
}

}  // namespace
}  // namespace esp::test

// The dictionary's text form as shipped in data/dictionary: every part is well formed, no
// reading is written twice anywhere, and the root parts keep to the written conventions for
// plain readings (class codes, conjugation rows, the forms their headwords take).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "table/cp932.h"

namespace esp::test {
namespace {

// One line of a part as the fixture keeps it: the part's file name, its line number counted from
// 1, the bytes before the first TAB as the key, and everything after that TAB decoded from code
// page 932 as the field.
struct TextLine {
    std::string part;
    int number = 0;
    std::string key;
    std::u16string field;
};

// Every part is a file ending in .text directly inside the dictionary text directory. The paths
// are sorted so the parts, and with them every message and the first-seen line of a duplicate,
// come in a fixed order whatever order the directory lists them in.
std::vector<std::filesystem::path> dictionaryParts()
{
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(ESPALVINO_DICTIONARY_TEXT)) {
        if (entry.path().extension() == ".text") {
            parts.push_back(entry.path());
        }
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Lines of one part, CR LF ended; a line without its CR or its TAB is reported by the caller.
std::vector<std::string> rawLines(const std::filesystem::path& path)
{
    // The file is read whole and in binary mode, so each CR byte is kept for the caller's CR LF
    // check.
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Only LF splits, so each piece keeps its own CR. A last piece without an LF is still
        // returned. A file ending in LF gives no empty last line, because the loop stops once
        // start reaches the size. For example, "a\r\nb" gives "a\r" and "b".
        const std::size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

bool isRootPart(const std::string& part)
{
    // rfind from position 0 can only match at the start, so this tests the "roots-" prefix of the
    // file name and nothing else.
    return part.rfind("roots-", 0) == 0;
}

bool isRule(std::u16string_view field)
{
    // A field holding any one of these six characters counts as a rule, not a plain reading, and
    // the convention check passes over it.
    return field.find_first_of(u"=#<>+-") != std::u16string_view::npos;
}

// What a plain reading of a root part may end in, by the written conventions.
std::string conventionFault(const std::string& key, std::u16string_view field)
{
    // The gloss needs one character and the class two, so a field shorter than three fails here
    // before any of the indexing below.
    if (field.size() < 3) {
        return "a reading needs a gloss and its two-digit class";
    }
    const std::u16string_view code = field.substr(field.size() - 2);
    const char16_t beforeCode = field[field.size() - 3];
    // An empty key gives a blank here, so none of the headword-ending tests below can pass for it.
    const char last = key.empty() ? ' ' : key.back();
    if (code == u"30") {
        // For a verb, the character just before "30" must be one of these row letters, and the key
        // must end in i. "legi" with "を読m30" passes. "を読む30" fails on the row letter, and "legado"
        // with "を読m30" fails on the i.
        if (std::u16string_view(u"kKstnmrwgbSx").find(beforeCode) == std::u16string_view::npos) {
            return "a verb reading ends in its conjugation row letter and 30";
        }
        if (last != 'i') {
            return "a verb reading belongs to a headword in -i";
        }
        return {};
    }
    constexpr std::array<std::u16string_view, 13> kPlainCodes{
        u"10", u"11", u"12", u"14", u"15", u"16", u"19", u"50", u"52", u"53", u"55", u"60", u"61"};
    // Any code other than 30 must be one of these thirteen. "犬13", for example, is refused here.
    if (std::find(kPlainCodes.begin(), kPlainCodes.end(), code) == kPlainCodes.end()) {
        return "the class code is not one the root parts use";
    }
    // The headword endings are checked only for a key without a blank. An expression such as "bona
    // tago" is judged by its code and gloss alone.
    const bool oneWord = key.find(' ') == std::string::npos;
    // Codes beginning with 1, except 19, need a key ending in o. With 19 exempt, a name with
    // "ザメンホフ19" passes whatever its last letter is.
    if (oneWord && code[0] == u'1' && code != u"19" && last != 'o') {
        return "a noun reading belongs to a headword in -o";
    }
    // Codes beginning with 5 need a key ending in a. "bone" with "良い50" fails here, before the い
    // test below is reached.
    if (oneWord && code[0] == u'5' && last != 'a') {
        return "an adjective reading belongs to a headword in -a";
    }
    if (code == u"50" && beforeCode != u'い') {
        return "an i-adjective is written in its plain form ending in い";
    }
    // For 52 the character before the code must not be の, and for 53 it must not be な. "緑の52" and
    // "静かな53" are refused, while "緑52" passes.
    if ((code == u"52" && beforeCode == u'の') || (code == u"53" && beforeCode == u'な')) {
        return "no- and na-adjectives are written without their particle";
    }
    return {};
}

// Each test gets a fresh fixture that loads every part. An assertion inside SetUp stops the
// loading at the first line without its CR or its TAB, and the trace names the part and the line.
class DictionaryTextParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& path : dictionaryParts()) {
            const std::string part = path.filename().string();
            int number = 0;
            for (const std::string& raw : rawLines(path)) {
                ++number;
                SCOPED_TRACE(part + ":" + std::to_string(number));
                // An empty line also fails here, so the substr below never has to cut a character
                // from an empty string.
                ASSERT_FALSE(raw.empty() || raw.back() != '\r') << "every line ends in CR LF";
                const std::string line = raw.substr(0, raw.size() - 1);
                const std::size_t tab = line.find('\t');
                ASSERT_NE(tab, std::string::npos) << "key and field are separated by a TAB";
                // Only the first TAB splits the line. A later TAB stays in the field, where
                // KeysAndFieldsAreWellFormed rejects it.
                lines.push_back({part, number, line.substr(0, tab), fromCp932(line.substr(tab + 1))});
            }
        }
    }

    std::vector<TextLine> lines;
};

TEST_F(DictionaryTextParts, EveryPartIsThere)
{
    std::map<std::string, int> perPart;
    for (const TextLine& line : lines) {
        // operator[] inserts zero for a part that has no lines, so a missing or empty file fails
        // the EXPECT_GT below.
        ++perPart[line.part];
    }
    for (const char* part : {"function-words.text", "names.text", "roots-a-d.text"}) {
        EXPECT_GT(perPart[part], 0) << part;
    }
}

TEST_F(DictionaryTextParts, KeysAndFieldsAreWellFormed)
{
    for (const TextLine& line : lines) {
        SCOPED_TRACE(line.part + ":" + std::to_string(line.number) + " " + line.key);
        EXPECT_FALSE(line.key.empty());
        EXPECT_LE(line.key.size(), 50U) << "a longer key is never found";
        EXPECT_TRUE(
            std::all_of(line.key.begin(), line.key.end(), [](char c) { return c >= 32 && c <= 126; }));
        EXPECT_EQ(line.key.find("  "), std::string::npos) << "expressions take single blanks";
        EXPECT_NE(line.key.front(), ' ');
        EXPECT_NE(line.key.back(), ' ');
        EXPECT_FALSE(line.field.empty());
        EXPECT_EQ(line.field.find(u'\t'), std::u16string::npos);
        // A U+FFFD in the decoded field marks bytes that did not decode as code page 932.
        EXPECT_EQ(line.field.find(u'\xFFFD'), std::u16string::npos) << "not code page 932";
    }
}

TEST_F(DictionaryTextParts, NoReadingIsWrittenTwice)
{
    // The map is keyed by key and field together, so one key may carry several different readings.
    // The stored pointers point into lines, which does not change while the test runs.
    std::map<std::pair<std::string, std::u16string>, const TextLine*> seen;
    for (const TextLine& line : lines) {
        // emplace keeps the first line it sees. On a repeat, it->second still points at that
        // earlier line, so the message can name both places.
        const auto [it, added] = seen.emplace(std::make_pair(line.key, line.field), &line);
        EXPECT_TRUE(added) << line.key << " in " << line.part << ":" << line.number << " already in "
                           << it->second->part << ":" << it->second->number;
    }
}

TEST_F(DictionaryTextParts, RootReadingsKeepTheConventions)
{
    for (const TextLine& line : lines) {
        // Only plain readings of the root parts are held to the conventions. Other parts, and rule
        // fields in root parts, are skipped.
        if (!isRootPart(line.part) || isRule(line.field)) {
            continue;
        }
        const std::string fault = conventionFault(line.key, line.field);
        EXPECT_TRUE(fault.empty()) << line.part << ":" << line.number << " " << line.key << ": " << fault;
    }
}

TEST(DictionaryConventionCheck, CatchesTheFaultsItIsFor)
{
    struct Case {
        const char* key;
        std::u16string field;
        bool fault;
    };
    // Each case pairs a key and a field with whether conventionFault must return a message. The
    // cases include one for each fault the function can return.
    const std::vector<Case> cases{
        {"legi", u"を読m30", false},
        {"lerni", u"勉強S30", false},
        {"legi", u"を読む30", true},
        {"legado", u"を読m30", true},
        {"granda", u"大きい50", false},
        {"granda", u"大き50", true},
        {"verda", u"緑52", false},
        {"verda", u"緑の52", true},
        {"trankvila", u"静かな53", true},
        {"hundo", u"犬12", false},
        {"hundo", u"犬13", true},
        {"hundo", u"犬", true},
        {"hundi", u"犬12", true},
        {"bone", u"良い50", true},
        {"bona tago", u"良い日10", false},
        {"Zamenhof", u"ザメンホフ19", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Only whether a message comes back is compared, not its wording.
        EXPECT_EQ(!conventionFault(c.key, c.field).empty(), c.fault);
    }
}

}  // namespace
}  // namespace esp::test

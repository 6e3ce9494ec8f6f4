// The function words of the shipped dictionary, read through whole translations: each sentence
// is translated with the espalvino.dic the build made from data/dictionary, and the Japanese of
// its article, pronouns, correlatives, prepositions, conjunctions, numerals and negation is
// looked for. Only what those words give is checked, so the root vocabulary can change freely.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_runner.h"

namespace esp::test {
namespace {

struct Case {
    const char* esperanto;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

std::vector<std::string> linesOf(const std::string& out)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        lines.push_back(out.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
}

TEST(ShippedFunctionWords, GiveTheirJapaneseInTranslations)
{
    const std::vector<Case> cases{
        // The article has no Japanese of its own; "ne" negates the verb.
        {"Mi ne vidas la katon.", {"私は", "ない", "。"}, {"その"}},
        // Questions: "ĉu" leaves only the final "か", the ki-words their question readings.
        {"Ĉu vi venos?", {"あなた", "か？"}, {"｛", "かどうか"}},
        {"Kiu venis?", {"誰"}, {}},
        {"Kiam vi venos?", {"いつ"}, {"とき"}},
        {"Kiel vi iras?", {"どのように"}, {}},
        {"Kiel vi fartas?", {"元気"}, {}},
        // The same words in statements: an indirect question, a time clause, a comparison.
        {"Mi ne scias, ĉu li venos.", {"かどうか", "彼"}, {"｛", "？"}},
        {"Kiam mi venis, li dormis.", {"とき", "彼"}, {"いつ"}},
        {"Li kuras kiel hundo.", {"のように"}, {"どのように"}},
        // A relative "kiu" leaves no gloss of its own; a possessive standing alone is a noun.
        {"La hundo, kiu bojas, estas mia.", {"私のもの"}, {"誰"}},
        {"Li estas pli granda ol mi.", {"私より"}, {}},
        {"Mi donis la libron al li.", {"彼に"}, {}},
        {"Se vi venos, mi estos feliĉa.", {"もし", "なら"}, {}},
        {"Mi scias, ke vi venos.", {"こと"}, {"ke"}},
        // Number words join into one numeral and take the counter of their noun.
        {"Mi havas dudek kvin hundojn.", {"二十五匹"}, {"二十 五"}},
        {"La unua de majo estas bela tago.", {"一日"}, {"番目"}},
        // Negative correlatives carry the negation to the predicate.
        {"Mi neniam mensogas.", {"決して", "ない"}, {"否定"}},
        {"Nek mi nek vi scias tion.", {"私も", "あなたも", "ない"}, {"否定"}},
        {"Tiu ĉi libro estas bona.", {"この本"}, {"ここ"}},
        {"Eĉ infano scias tion.", {"子供さえ"}, {}},
        {"Kia bela tago!", {"なんと"}, {}},
        // Readings chosen by their neighbours: "dum" before a noun or a clause, "laŭ" before a
        // person, "unu" before an animal or a thing, "ĝis" before a clause.
        {"Dum la tago mi laboras.", {"日の間に"}, {}},
        {"Dum mi dormis, li laboris.", {"間に"}, {"の間に"}},
        {"Laŭ mi, li venos.", {"私によれば"}, {}},
        {"Mi havas unu hundon.", {"一匹の犬"}, {}},
        {"Unu tago.", {"一つの日"}, {"個"}},
        {"Mi atendos, ĝis vi venos.", {"来るだろうまで"}, {}},
        // A question word after a preposition; "de" after a noun and after a verb.
        {"De kie vi venas?", {"どこから"}, {}},
        {"Al kiu vi donis la libron?", {"誰に"}, {}},
        {"La unua tago de la semajno estas lundo.", {"週の"}, {"から"}},
        {"Mi venas de Tokio.", {"東京から"}, {}},
        // "nenion" joins its verb without an object particle; hours read as clock times.
        {"Mi vidis nenion.", {"何も見なかった"}, {"何もを"}},
        {"Je la tria horo mi venos.", {"三時に"}, {"番目"}},
    };
    std::string text;
    for (const Case& c : cases) {
        text += std::string(c.esperanto) + "\n";
    }
    const CliResult r =
        runCli({"translate", "--dict", std::string(ESPALVINO_PROGRAM_DIR) + "/espalvino.dic"}, text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), cases.size()) << r.out;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(std::string(cases[n].esperanto) + " -> " + lines[n]);
        for (const std::string& part : cases[n].present) {
            EXPECT_NE(lines[n].find(part), std::string::npos) << "missing " << part;
        }
        for (const std::string& part : cases[n].absent) {
            EXPECT_EQ(lines[n].find(part), std::string::npos) << "unexpected " << part;
        }
    }
}

}  // namespace
}  // namespace esp::test

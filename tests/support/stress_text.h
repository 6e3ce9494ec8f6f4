// A text made to break a translation run: unbalanced and nested quotation marks and parentheses,
// many ";", empty "" and (), sentences of more tokens than the tokeniser keeps, runs of
// punctuation, numbers and dates of every shape, and working markers typed into the source. The
// test suite translates a short one; bench/translate.sh a long one.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace esp::test {

// `sentences` pieces picked by a fixed generator from `seed`, so a failure can be repeated.
inline std::string stressText(int sentences, unsigned seed = 1)
{
    static const std::vector<std::string> kWords = {
        "la",     "hundo",  "kuras", "mi",      "vidas",  "vin",
        "kaj",    "sed",    "ne",    "bonvolu", "sidi",   "c\xC4\x89i-tie",
        "kiu",    "kiam",   "tiam",  "c^ar",    "ankau^", "pardonon",
        "en",     "de",     "majo",  "estas",   "bela",   "Johano",
        "Smith",  "ktp",    "ke",    "kiel",    "nur",    "po",
        "dum",    "pli",    "ol",    "malpli",  "ec^",    "g^is",
        "oni",    "kvin",   "lin",   "s^in",    "domon",  "rapide",
        "granda", "tre",    "jes",   "do",      "tamen",  "bedau^rinde",
        "la 5-a", "Parizo", "urbo",  "monto",   "ili",    "estis",
    };
    static const std::vector<std::string> kNumbers = {
        "0",
        "007",
        "1990",
        "22000",
        "999",
        "-5",
        "+7",
        "3,14",
        "3.14",
        "1.000.000",
        "10 000",
        "1e10",
        "12:30",
        "2024-01-31",
        "31/12/1999",
        "la 5-a",
        "la 5-an",
        "la 31-an de decembro 1999",
        "en 1990",
        "en 22000",
        "1-a",
        "2-an",
        "la 1990-aj jaroj",
        "99999999999999999999999999999",
        "½",
        "III",
        "5%",
        "$3",
        "10-15",
        "la 12-a de majo",
    };
    static const std::vector<std::string> kPunctuation = {
        "!!!",
        "???",
        "...",
        ";;;",
        ",,,",
        "::",
        "?!?!",
        "--",
        "\xE2\x80\x94",
        "( )",
        "\" \"",
        ")(",
        "\"\"",
        "()",
        "((",
        "))",
        "\"",
    };
    static const std::vector<std::string> kMarkers = {
        "?u",
        "??",
        "!!",
        "?>",
        "?T",
        "(DEL)",
        "(否定)",
        "{否定}",
        "{疑問}",
        "\xEF\xBC\xA0",
        "%3",
        "%",
        "<開始>",
    };

    std::mt19937 random(seed);
    const auto pick = [&random](const std::vector<std::string>& list) -> const std::string& {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    const auto words = [&](int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += (i == 0 ? "" : " ") + pick(kWords);
        }
        return out;
    };

    std::string text;
    for (int s = 0; s < sentences; ++s) {
        switch (s % 12) {
        case 0:  // a quotation mark never closed
            text += "\"" + words(5) + ". ";
            break;
        case 1:  // a parenthesis never closed, then one never opened
            text += "(" + words(4) + " " + words(3) + ") " + words(2) + ") " + words(2) + ". ";
            break;
        case 2:  // nested quotations and parentheses
            text += "Li diris: (\"" + words(2) + " (" + words(2) + ") \"" + words(2) + "\" " + words(1) +
                    "\") " + words(3) + ". ";
            break;
        case 3: {  // many clauses
            std::string clauses = words(2);
            for (int i = 0; i < 30; ++i) {
                clauses += "; " + words(2);
            }
            text += clauses + ". ";
            break;
        }
        case 4:  // empty pairs inside and at the edges
            text += "\"\" " + words(2) + " \"\" () " + words(2) + " ( ) \"" + words(1) + "\" (). ";
            break;
        case 5: {  // more tokens than the tokeniser keeps
            std::string longSentence = "La";
            for (int i = 0; i < 260; ++i) {
                longSentence += i % 2 == 0 ? " " + pick(kWords) : ",";
            }
            text += longSentence + ". ";
            break;
        }
        case 6: {  // runs of punctuation
            std::string marks;
            for (int i = 0; i < 8; ++i) {
                marks += pick(kPunctuation) + " ";
            }
            text += words(2) + " " + marks + words(1) + "!? ";
            break;
        }
        case 7:
        case 8: {  // numbers and dates
            std::string numbers = words(1);
            for (int i = 0; i < 6; ++i) {
                numbers += " " + pick(kNumbers) + " " + words(1);
            }
            text += numbers + ". ";
            break;
        }
        case 9:  // working markers typed into the source
            text += words(2) + " " + pick(kMarkers) + " " + words(2) + pick(kMarkers) + ". ";
            break;
        case 10:  // line breaks, tabs and a list item
            text += "\r\n1. " + words(4) + "\t" + words(2) + ".\r\n\r\n   a) " + words(3) + ". ";
            break;
        default:  // an ordinary sentence
            text += "Mi vidas la hundon, kiu kuras en la urbo, c^ar " + words(3) + ". ";
            break;
        }
    }
    return text;
}

}  // namespace esp::test

// Translation memory exchange (TMX 1.4): the sentences of a run as translation units, Esperanto
// with its supersigned letters and Japanese, for translation-memory tools. The command-line tool
// writes it unit by unit as it translates; the main window writes a whole run at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace esp {

// The supersigned letters for the "^"-notation: "c^" is "ĉ", "U^" is "Ŭ".
std::u16string withSupersignedLetters(std::u16string_view text);

// Text as XML character data: the five special characters escaped, and the characters XML cannot
// hold at all (controls other than TAB and line ends, U+FFFE and U+FFFF, lone surrogates) dropped.
std::u16string xmlText(std::u16string_view text);

// The lines of a document, each without its line end: the opening lines, one unit per sentence
// (numbered from 1) and the closing lines. `tool` names the program in the header.
std::vector<std::u16string> tmxOpening(std::u16string_view tool);
std::vector<std::u16string> tmxUnit(long long number, std::u16string_view source,
                                    std::u16string_view translation);
std::vector<std::u16string> tmxClosing();

// One source sentence (in "^"-notation) and its translation.
struct SentencePair {
    std::u16string source;
    std::u16string translation;
};

// A whole document, lines ended by "\n".
std::u16string tmxDocument(std::u16string_view tool, const std::vector<SentencePair>& pairs);

}  // namespace esp

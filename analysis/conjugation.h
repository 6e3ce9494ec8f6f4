// Japanese predicate templates and their conjugation: a verb's text ends in the letter of its
// conjugation row, and "%" with a digit picks a form from that row when the text is finished.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace esp {

// Sixteen rows of a letter and ten forms, built once from their fixed strings and read-only after.
class ConjugationTable {
public:
    static constexpr int kRows = 16;
    static constexpr int kColumns = 10;

    ConjugationTable();

    // The form of row `letter` for code digit `digit` ("0" is the tenth form); nullptr when no
    // row has that letter.
    const std::u16string* cell(char16_t letter, char16_t digit) const;

    // Rewrites every conjugation code ("%" and a digit after a row letter) in the text with its
    // form. A "%" at either end becomes a blank and the rewriting stops; a code after a letter
    // that has no row, or without a digit, becomes three blanks.
    void cnvkatsu(std::u16string& text) const;

    // A verb that no step gave a form still ends in its bare row letter (行w, 評価S): it gets its
    // plain form (行う, 評価する). Letters of Latin words and codes are left alone.
    void giveBareVerbsPlainForm(std::u16string& text) const;

private:
    struct Row {
        char16_t letter = 0;
        std::array<std::u16string, kColumns> forms;
    };
    std::array<Row, kRows> rows_;
};

// The text begins with a case particle: "を", "が" or "に", or "と", "へ" or "の" before a character
// that is not a hiragana. Only texts of three or more characters count.
bool startsWithParticle(std::u16string_view text);

// Takes such a particle off the front of the text.
void dropLeadingParticle(std::u16string& text);

// Removes `count` characters from 1-based position `pos`. When they reach the end of the text,
// the text is cut at `pos` instead, or left alone when pos is below 3; a pos below 1 (a pattern
// that was not found) changes nothing.
void deleteChars(std::u16string& text, int pos, int count);

}  // namespace esp

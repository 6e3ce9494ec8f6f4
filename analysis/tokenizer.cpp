// Tokenisation of a sentence: the text is first mended where writers' habits would confuse the
// cutting (curly apostrophes, dashes glued to words, runs of full stops, words broken at a line
// end), then cut at blanks, and each word is split off its punctuation.
#include "analysis/tokenizer.h"

#include <string>

#include "table/string_utils.h"

namespace esp {
namespace {

// A word starts after a blank; these characters are tokens of their own wherever a word would start.
constexpr std::u16string_view kWordStartDelimiters = u"',;:-()<>][!?";
// Marks that stand in front of a word, and marks that close one.
constexpr std::u16string_view kLeadingMarks = u",.(`<>[［\"";
constexpr std::u16string_view kTrailingMarks = u"?!)],.;:\"";

bool isOneOf(char16_t c, std::u16string_view set)
{
    return set.find(c) != std::u16string_view::npos;
}

bool isVowel(char16_t c)
{
    return isOneOf(c, u"aiueo");
}

// Inserts a blank at 0-based position `at` unless one already stands on that side.
void insertBlank(std::u16string& s, std::size_t at)
{
    s.insert(at, 1, u' ');
}

void insertBlankBeforeFirst(std::u16string& s, std::u16string_view what)
{
    const std::size_t at = s.find(what);
    if (at != std::u16string::npos) {
        insertBlank(s, at);
    }
}

// Line ends inside a sentence are blanks, except after a hyphen: a word broken at the end of a
// line is joined again and keeps its hyphen.
void joinLines(std::u16string& s)
{
    std::erase(s, u'\n');
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u' ' && i > 0 && s[i - 1] == u'\r') {
            continue;
        }
        out.push_back(s[i]);
    }
    s.clear();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != u'\r') {
            s.push_back(out[i]);
        } else if (i == 0 || out[i - 1] != u'-') {
            s.push_back(u' ');
        }
    }
}

// A dash written as two or more hyphens stands apart from the words it separates. A run at the
// very start of the text is left alone, and so is everything after it.
void separateDashes(std::u16string& s)
{
    std::size_t i = 0;
    while (i + 1 < s.size()) {
        if (s[i] != u'-' || s[i + 1] != u'-') {
            ++i;
            continue;
        }
        if (i == 0) {
            return;
        }
        std::size_t end = i;
        while (end < s.size() && s[end] == u'-') {
            ++end;
        }
        if (s[i - 1] != u' ') {
            insertBlank(s, i);
            ++end;
        }
        if (end < s.size() && s[end] != u' ') {
            insertBlank(s, end);
            ++end;
        }
        i = end;
    }
}

// "Jen:La" is two sentences run together: the colon stands apart from the capital after it.
void separateColons(std::u16string& s)
{
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] == u':' && s[i + 1] >= u'A' && s[i + 1] <= u'Z') {
            insertBlank(s, i + 1);
        }
    }
}

// An ellipsis glued to a word ("Atendu...") is cut off it; the stops stay together.
void separateEllipses(std::u16string& s)
{
    std::size_t i = 1;
    while (i + 1 < s.size()) {
        if (s[i] != u'.' || s[i + 1] != u'.') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && s[end] == u'.') {
            ++end;
        }
        if (s[i - 1] != u' ') {
            insertBlank(s, i);
            ++end;
        }
        if (end < s.size() && s[end] != u' ') {
            insertBlank(s, end);
            ++end;
        }
        i = end;
    }
}

std::u16string prepareSentence(std::u16string_view sentence)
{
    std::u16string s(trimBlanks(sentence));
    s = replaceAll(s, u"*", u" *");
    s = replaceAll(s, u"’", u"'");
    // A percent sign of the text ("50%") would read as a conjugation code in the Japanese and eat
    // the characters around it; the full-width sign is what a Japanese text writes anyway.
    s = replaceAll(s, u"%", u"％");
    // "xx" is how an apostrophe is typed where the keyboard has none.
    s = replaceAll(s, u"xx", u"'");
    s.push_back(u' ');

    const std::size_t open = s.find(u'≪');
    if (open != std::u16string::npos) {
        s.insert(open + 1, 1, u' ');
    }
    insertBlankBeforeFirst(s, u"≫");

    // A closing quote after a word that ends in a vowel is cut off; an elision ("hund'", "l'")
    // ends in a consonant and keeps its apostrophe.
    const std::size_t quote = s.find(u"' ");
    if (quote != std::u16string::npos && quote > 0 && isVowel(s[quote - 1]) && !contains(s, u"del'")) {
        insertBlank(s, quote);
    }
    insertBlankBeforeFirst(s, u"'.");
    insertBlankBeforeFirst(s, u"',");

    joinLines(s);
    separateDashes(s);
    separateColons(s);
    separateEllipses(s);
    return s;
}

class TokenStore {
public:
    explicit TokenStore(WordTable& t) : t_(t) {}

    // Appends a token, merging the pieces that belong together and splitting what a word
    // carries glued to it.
    void storeToken(std::u16string token)
    {
        if (t_.tokenCount > 0) {
            std::u16string& previous = last();
            // "- -" is one dash; "' s" is the English possessive.
            if (token == u"-" && previous.ends_with(u'-')) {
                previous = u"--";
                return;
            }
            if (token == u"s" && previous == u"'") {
                previous = u"'s";
                return;
            }
        }
        if (t_.tokenCount >= WordTable::kMaxTokens || token.empty()) {
            return;
        }
        // Stops offered one by one make one ellipsis.
        if (token == u"." && t_.tokenCount > 0 && last().ends_with(u'.')) {
            last().push_back(u'.');
            return;
        }
        // A parenthesis glued to the end of a word.
        const std::size_t paren = token.find(u'(', 1);
        if (token.size() > 3 && paren != std::u16string::npos) {
            put(token.substr(0, paren));
            put(u"(");
            token.erase(0, paren + 1);
            if (token.empty()) {
                return;
            }
        }
        // A hyphen left hanging at the end of a word.
        if (token.size() > 2 && token.ends_with(u'-')) {
            token.pop_back();
            put(token);
            token = u"-";
        }
        // A colon glued between two words.
        const std::size_t colon = token.find(u':', 1);
        if (token.size() > 5 && colon != std::u16string::npos) {
            put(token.substr(0, colon));
            if (token.size() > colon + 1) {
                put(u":");
                token.erase(0, colon + 1);
            } else {
                token = u":";
            }
        }
        put(std::move(token));
    }

    // Cuts one blank-free word into tokens.
    void cutWord(std::u16string word)
    {
        // "hund(et)o": a parenthesised infix keeps the word whole.
        const std::size_t close = word.find(u')');
        if (close != std::u16string::npos && close + 1 < word.size() && word[close + 1] >= u'a') {
            if (t_.tokenCount < WordTable::kMaxTokens) {
                put(std::move(word));
            }
            return;
        }
        std::size_t control = 0;
        while (control < word.size() && word[control] < u' ') {
            ++control;
        }
        word.erase(0, control);
        if (word.empty()) {
            return;
        }
        if (word == u"l'") {
            storeToken(word);
            return;
        }
        while (!word.empty() && isOneOf(word.front(), kLeadingMarks)) {
            storeToken(std::u16string(1, word.front()));
            word.erase(0, 1);
        }
        std::u16string trailing;
        while (!word.empty() && isOneOf(word.back(), kTrailingMarks)) {
            trailing.insert(trailing.begin(), word.back());
            word.pop_back();
        }
        if (!word.empty() && t_.tokenCount < WordTable::kMaxTokens - 1) {
            cutInner(std::move(word));
        }
        for (const char16_t mark : trailing) {
            storeToken(std::u16string(1, mark));
        }
    }

private:
    // What is left of a word once its marks are off: the elided article, commas and a semicolon
    // inside it, and quotes around it.
    void cutInner(std::u16string word)
    {
        if (word.size() > 2 && (word.starts_with(u"l'") || word.starts_with(u"L'"))) {
            storeToken(word.substr(0, 2));
            word.erase(0, 2);
        }
        // "1,5" is a number: its comma stays.
        for (std::size_t comma = word.find(u','); comma != std::u16string::npos; comma = word.find(u',')) {
            if (comma + 1 < word.size() && word[comma + 1] >= u'0' && word[comma + 1] <= u'9') {
                break;
            }
            if (comma > 0) {
                storeToken(word.substr(0, comma));
            }
            storeToken(u",");
            word.erase(0, comma + 1);
        }
        const std::size_t semicolon = word.find(u';', 1);
        if (semicolon != std::u16string::npos) {
            storeToken(word.substr(0, semicolon));
            storeToken(u";");
            word.erase(0, semicolon + 1);
        }
        if (word.size() > 2 && word.front() == u'\'' && word.back() == u'\'') {
            storeToken(u"'");
            storeToken(word.substr(1, word.size() - 2));
            storeToken(u"'");
        } else {
            storeToken(std::move(word));
        }
    }

    std::u16string& last() { return t_.token(t_.tokenCount - 1).tokenText; }

    // Stores without the limit test: the parts of a split token all go in, so a token offered
    // at the limit can still leave a few more behind it (the table has room for them).
    void put(std::u16string token)
    {
        t_.token(t_.tokenCount).tokenText = std::move(token);
        ++t_.tokenCount;
    }

    WordTable& t_;
};

}  // namespace

void splitSentence(WordTable& t, std::u16string_view sentence)
{
    std::u16string s = prepareSentence(sentence);
    t.clearForSentence();
    TokenStore store(t);

    std::size_t p = 0;
    while (p < s.size()) {
        const char16_t c = s[p];
        if (c == u'(') {
            const std::size_t close = s.find(u')', p + 1);
            if (close != std::u16string::npos) {
                if (close + 1 < s.size() && s[close + 1] <= u'Z') {
                    s.insert(close + 1, 1, u' ');
                }
                // "(mal)bona": a short part in parentheses glued to a word's front is dropped.
                if (close + 1 < s.size() && s[close + 1] >= u'a' && close - p < 5) {
                    p = close + 1;
                    continue;
                }
            }
        }
        if (c == u' ') {
            ++p;
            continue;
        }
        // "?" inside a word ("kio?!") is part of it.
        const bool isWordCharacter =
            !isOneOf(c, kWordStartDelimiters) || (c == u'?' && p + 1 < s.size() && s[p + 1] != u' ');
        if (!isWordCharacter) {
            store.storeToken(std::u16string(1, c));
            ++p;
            continue;
        }
        const std::size_t blank = s.find(u' ', p);
        if (blank == std::u16string::npos) {
            break;
        }
        store.cutWord(s.substr(p, blank - p));
        p = blank + 1;
    }
}

}  // namespace esp

// The word table of the current sentence: its tokens, one entry per reading, the range
// counters, and the operations every stage uses to inspect, merge and delete entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace esp {

struct Token {
    std::u16string tokenText;
    std::int16_t tokenCover = 0;       // 1 while a reading covers the token; remove() lowers it
    std::u16string tokenSpareReading;  // a removed one-token reading: its text and two class digits
};

struct Entry {
    std::int16_t entryStart = 0;  // first token
    std::int16_t entryEnd = 0;    // token after the last one
    std::int16_t wordClass = 0;
    std::int16_t verbForm = 0;
    std::int16_t clauseMark = 0;
    std::int16_t entryOrigin = 0;
    std::u16string entryJapanese;
    std::u16string entryCondition;
    std::u16string caseMark;
};

// How join and join3 order the texts: the next entry's text after entry k's (AsIs) or in
// front of it, or after its "?>" insertion point (Swapped).
enum class Order { AsIs, Swapped };

// Which entry gives the merged entry its class, form, condition, case and clause marks.
enum class Head { Left, Right };

// The major class of a class code: its tens digit (0 punctuation, 1 nouns, 2 pronouns, 3 verbs,
// 5 adjectives and numerals, 6 adverbs, 7 prepositions, 8 determiners, 9 conjunctions).
constexpr int majorClassOf(int wordClass)
{
    return wordClass / 10;
}

class WordTable {
public:
    // The tokeniser stores at most this many tokens and drops the rest.
    static constexpr int kMaxTokens = 200;
    // The lookup adds readings while TOP is below this and drops the rest, the way the
    // tokeniser drops tokens.
    static constexpr int kMaxEntries = 5000;
    // Slots kept: room for the few tokens the tokeniser's splitting may add past its limit,
    // the driver's closing entry, and the TOP + 1, TOP + 2 and k + 2 slots the operations touch.
    static constexpr int kTokenSlots = 2101;
    static constexpr int kEntrySlots = kMaxEntries + 8;

    WordTable();

    // Entry i. Any index is safe: one outside the table reads as an empty entry, and what is
    // written to it is dropped.
    Entry& operator[](int i) { return isEntry(i) ? touchedEntry(i) : outsideEntry(); }
    const Entry& operator[](int i) const { return isEntry(i) ? entries_[i] : blankEntry(); }

    // Token i, with the same safety.
    Token& token(int i) { return isToken(i) ? touchedToken(i) : outsideToken(); }
    const Token& token(int i) const { return isToken(i) ? tokens_[i] : blankToken(); }

    // Start of a sentence: clears the tokens and the start, end, class, text and condition of
    // the entries. The verb form, clause mark, origin and case mark carry over: the steps
    // that read them write them first.
    void clearForSentence();
    // Clears the verb form, clause mark, origin and case mark of every entry.
    void clearCarriedFields();

    // False once the lookup has filled the table: further readings are dropped.
    bool hasRoomForEntry() const { return TOP >= 0 && TOP < kMaxEntries; }

    // Source words of entry k: its tokens, each after one blank, trimmed; case as typed.
    std::u16string entryWords(int k) const;
    // entryWords lower-cased; empty for a negative k.
    std::u16string entryWordsLower(int k) const;
    // The non-empty tokens joined by single blanks, case as typed.
    std::u16string entryWordsJoined(int k) const;
    // entryWordsJoined cut to four tokens, with "..." when a fifth follows.
    std::u16string entryWordsShort(int k) const;
    // The first token of entry k.
    const std::u16string& firstToken(int k) const;
    // The first token of entry k that does not begin with a blank.
    const std::u16string& firstNonBlankToken(int k) const;

    // The class's tens digit; 1 (noun) for a negative k.
    int majorClass(int k) const;
    // tokenCover of entry k's first token.
    int coverOfEntry(int k) const;
    // The class of prevEntry(k), 0 when there is none.
    int prevClass(int k) const;

    // The reading that ends where k starts, passing over k's own alternatives; -1 when none.
    int prevEntry(int k) const;
    // The first reading up to ex that starts where k ends; 0 (not -1) when none.
    int nextEntry(int k) const;
    // 0: a and b cover the same tokens; 1: b lies inside a; 2: anything else.
    int spanRelation(int a, int b) const;
    // An alternative of k (same start) with class c, looking back first; -1 when none.
    int findSameStart(int k, int c) const;
    // A reading with class c (c = 0: any class 0 to 9) ending where k starts; -1 when none.
    int findEndingAt(int k, int c) const;
    // The alternative of k whose condition pairs with k's ("...x0+" or "...x0-"); -1 when none.
    int pairPartner(int k, char16_t sign) const;

    // A noun, or a personal pronoun in either case.
    bool isNominal(int k) const;
    // A verb, the copula or the copula in place.
    bool isVerb(int k) const;

    // Entry k lies past the end of a range that is only part of the sentence (a quotation, a
    // parenthesis, a clause before ";"): a live entry that the range's rules must not touch.
    bool isBeyondRange(int k) const { return k > ex && ex < TOP; }

    // Appends particle p; a "は" or "が" replaces a "は" or "が" that ends the text.
    void appendParticle(int k, std::u16string_view p);
    // Takes a leading object particle ("を", or a character followed by "??") off the text
    // and returns it; callers that only want it gone ignore the result.
    std::u16string strip(int k);
    // Turns an adjective reading into an adverb reading (class 60).
    void makeAdverb(int k);

    // Deletes a reading and keeps coverage and the spare reading of its token up to date.
    void remove(int k);
    // Deletes an entry whose text has already been merged elsewhere.
    void discard(int k);
    // Merges entry k + 1 into entry k.
    void join(int k, Order order, Head head);
    // Merges entries k + 1 and k + 2 into entry k.
    void join3(int k, Order order, Head head);

    std::int16_t tokenCount = 0;
    std::int16_t TOP = 0;
    std::int16_t sx = 0;
    std::int16_t ex = 0;
    std::int16_t shiftLimit = 0;

private:
    bool isEntry(int i) const { return i >= 0 && i < kEntrySlots; }
    bool isToken(int i) const { return i >= 0 && i < kTokenSlots; }
    // Every way to change a slot passes here, so that the clears need go no further than the
    // highest slot changed since they last ran: a sentence uses a few dozen of thousands.
    Entry& touchedEntry(int i)
    {
        noteEntryChange(i);
        return entries_[i];
    }
    Token& touchedToken(int i)
    {
        if (i > tokenMark_) {
            tokenMark_ = i;
        }
        return tokens_[i];
    }
    void noteEntryChange(int i)
    {
        if (i > sentenceFieldsMark_) {
            sentenceFieldsMark_ = i;
        }
        if (i > carriedFieldsMark_) {
            carriedFieldsMark_ = i;
        }
    }
    Entry& outsideEntry();
    Token& outsideToken();
    static const Entry& blankEntry();
    static const Token& blankToken();
    std::u16string_view topicParticle(int k) const;
    void shiftDown(int from, int last);

    std::vector<Token> tokens_;
    std::vector<Entry> entries_;
    // Highest slot that may differ from an empty one in the fields each clear resets; -1 when
    // none does.
    int tokenMark_ = -1;
    int sentenceFieldsMark_ = -1;
    int carriedFieldsMark_ = -1;
    Entry outsideEntry_;  // what an index outside the table reaches; blanked on every access
    Token outsideToken_;
};

// Text edits shared by the table operations and the passes.
inline void appendText(std::u16string& s, std::u16string_view t)
{
    s.append(t);
}
inline void prependText(std::u16string& s, std::u16string_view t)
{
    s.insert(0, t);
}

}  // namespace esp

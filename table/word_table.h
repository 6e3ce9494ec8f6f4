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
    Entry& operator[](int i) { return isEntry(i) ? entries_[i] : outsideEntry(); }
    const Entry& operator[](int i) const { return isEntry(i) ? entries_[i] : blankEntry(); }

    // Token i, with the same safety.
    Token& token(int i) { return isToken(i) ? tokens_[i] : outsideToken(); }
    const Token& token(int i) const { return isToken(i) ? tokens_[i] : blankToken(); }

    // Start of a sentence: clears the tokens and the start, end, class, text and condition of
    // the entries. The verb form, clause mark, origin and case mark carry over: the steps
    // that read them write them first.
    void clearForSentence();

    // False once the lookup has filled the table: further readings are dropped.
    bool hasRoomForEntry() const { return TOP >= 0 && TOP < kMaxEntries; }

    // Source words of entry k.
    std::u16string entryWords(int k) const;
    std::u16string entryWordsLower(int k) const;
    std::u16string entryWordsJoined(int k) const;
    std::u16string entryWordsShort(int k) const;
    const std::u16string& firstToken(int k) const;
    const std::u16string& firstNonBlankToken(int k) const;

    int majorClass(int k) const;
    int coverOfEntry(int k) const;
    int prevClass(int k) const;

    // Neighbours: prevEntry gives -1 when none, nextEntry 0.
    int prevEntry(int k) const;
    int nextEntry(int k) const;
    // 0: same tokens; 1: b lies inside a; 2: anything else.
    int spanRelation(int a, int b) const;
    int findSameStart(int k, int c) const;
    int findEndingAt(int k, int c) const;
    int pairPartner(int k, char16_t sign) const;

    bool isNominal(int k) const;
    bool isVerb(int k) const;
    bool isClauseBoundary(int k) const;
    bool isClauseStart(int k) const;

    void appendParticle(int k, std::u16string_view p);
    // Takes a leading object particle ("を", or a character followed by "??") off the text
    // and returns it; callers that only want it gone ignore the result.
    std::u16string strip(int k);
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
    Entry& outsideEntry();
    Token& outsideToken();
    static const Entry& blankEntry();
    static const Token& blankToken();
    std::u16string_view topicParticle(int k) const;
    void shiftDown(int from, int last);

    std::vector<Token> tokens_;
    std::vector<Entry> entries_;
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

// The word table of the current sentence and its operations.
#include "table/word_table.h"

#include "table/string_utils.h"

namespace esp {
namespace {

const std::u16string& emptyText()
{
    // A shared empty string lets the accessors return a reference even for a negative index.
    static const std::u16string empty;
    return empty;
}

bool endsWith(std::u16string_view s, std::u16string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool startsWith(std::u16string_view s, std::u16string_view head)
{
    return s.size() >= head.size() && s.substr(0, head.size()) == head;
}

void replaceFirst(std::u16string& s, std::u16string_view from, std::u16string_view to)
{
    const std::size_t at = s.find(from);
    if (at != std::u16string::npos) {
        s.replace(at, from.size(), to);
    }
}

// A negated verb reading carries "(否定)"; the negative is written into its template codes.
void resolveNegation(std::u16string& ja)
{
    // Readings without the mark are left untouched. With it, only the first occurrence of each
    // template code %3, %6 and %2 is rewritten to its negative form.
    if (!cutFirst(ja, u"(否定)")) {
        return;
    }
    replaceFirst(ja, u"%3", u"%7ない");
    replaceFirst(ja, u"%6", u"%7なかった");
    replaceFirst(ja, u"%2", u"%7ないでください");
}

// The counter a number takes before a noun of the class.
struct Counter {
    int wordClass;
    std::u16string_view word;
};
// Any class not listed here falls through to 個の in counterWord.
constexpr Counter kCounters[] = {
    {11, u"人の"},  // people
    {12, u"匹の"},  // animals
};

std::u16string_view counterWord(int wordClass)
{
    for (const Counter& c : kCounters) {
        if (c.wordClass == wordClass) {
            return c.word;
        }
    }
    return u"個の";  // things
}

// Copies every field except the span, the origin and the Japanese text, so the merged entry takes
// on the grammatical role of the other entry.
void takeHead(Entry& into, const Entry& from)
{
    into.wordClass = from.wordClass;
    into.verbForm = from.verbForm;
    into.entryCondition = from.entryCondition;
    into.caseMark = from.caseMark;
    into.clauseMark = from.clauseMark;
}

}  // namespace

// Both vectors are sized to their fixed slot counts up front, and the slots are reused from
// sentence to sentence.
WordTable::WordTable() : tokens_(kTokenSlots), entries_(kEntrySlots) {}

Entry& WordTable::outsideEntry()
{
    // Reset on every call, so nothing a caller wrote into the spare entry last time survives.
    outsideEntry_ = Entry{};
    return outsideEntry_;
}

Token& WordTable::outsideToken()
{
    outsideToken_ = Token{};
    return outsideToken_;
}

const Entry& WordTable::blankEntry()
{
    static const Entry blank;
    return blank;
}

const Token& WordTable::blankToken()
{
    static const Token blank;
    return blank;
}

void WordTable::clearForSentence()
{
    // Every slot changed since the last clear, not only the first 200 tokens and 190 entries:
    // after a very long sentence, stale readings past that point would otherwise show through
    // in the next one.
    for (int i = 0; i <= tokenMark_; ++i) {
        // Only slots up to tokenMark_ are visited, which is the highest slot marked as touched
        // since the last clear.
        Token& tok = tokens_[i];
        tok.tokenText.clear();
        tok.tokenCover = 0;
        tok.tokenSpareReading.clear();
    }
    // -1 records that no token slot has been touched since this clear.
    tokenMark_ = -1;
    // Only the span, class, Japanese text and condition are cleared here. The verb form, clause
    // mark, case mark and origin are left for clearCarriedFields.
    for (int i = 0; i <= sentenceFieldsMark_; ++i) {
        Entry& e = entries_[i];
        e.entryStart = 0;
        e.entryEnd = 0;
        e.wordClass = 0;
        e.entryJapanese.clear();
        e.entryCondition.clear();
    }
    sentenceFieldsMark_ = -1;
    tokenCount = 0;
}

void WordTable::clearCarriedFields()
{
    // These four fields are reset only here and not by clearForSentence, so they last past a
    // sentence clear until this is called.
    for (int i = 0; i <= carriedFieldsMark_; ++i) {
        Entry& e = entries_[i];
        e.verbForm = 0;
        e.clauseMark = 0;
        e.entryOrigin = 0;
        e.caseMark.clear();
    }
    carriedFieldsMark_ = -1;
}

std::u16string WordTable::entryWords(int k) const
{
    if (k < 0) {
        return {};
    }
    const Entry& e = (*this)[k];
    // Tokens outside the table are empty and would only add blanks that the trim removes.
    const int first = e.entryStart < 0 ? 0 : e.entryStart;
    // entryEnd is exclusive, and capping it at kTokenSlots keeps the loop inside tokens_.
    const int end = e.entryEnd > kTokenSlots ? kTokenSlots : e.entryEnd;
    std::u16string words;
    for (int i = first; i < end; ++i) {
        // Each token is preceded by a blank, so empty tokens leave runs of blanks. For example,
        // tokens "la", "" and "hundo" give " la  hundo", which is trimmed to "la  hundo" with the
        // inner double blank kept.
        words.push_back(u' ');
        words.append(tokens_[i].tokenText);
    }
    const std::size_t last = words.find_last_not_of(u' ');
    // A span of only blank or empty tokens, or no tokens at all, yields an empty string.
    if (last == std::u16string::npos) {
        words.clear();
        return words;
    }
    words.erase(last + 1);
    words.erase(0, words.find_first_not_of(u' '));
    return words;
}

std::u16string WordTable::entryWordsLower(int k) const
{
    return k < 0 ? std::u16string() : toLower(entryWords(k));
}

std::u16string WordTable::entryWordsJoined(int k) const
{
    std::u16string words;
    if (k < 0) {
        return words;
    }
    const Entry& e = (*this)[k];
    // Unlike entryWords, empty tokens are skipped here, so the non-empty tokens are joined by
    // single blanks.
    for (int i = e.entryStart < 0 ? 0 : e.entryStart; i < e.entryEnd && i < kTokenSlots; ++i) {
        const std::u16string& text = tokens_[i].tokenText;
        if (text.empty()) {
            continue;
        }
        if (!words.empty()) {
            words.push_back(u' ');
        }
        words.append(text);
    }
    return words;
}

std::u16string WordTable::entryWordsShort(int k) const
{
    std::u16string words;
    if (k < 0) {
        return words;
    }
    const Entry& e = (*this)[k];
    int taken = 0;
    for (int i = e.entryStart < 0 ? 0 : e.entryStart; i < e.entryEnd && i < kTokenSlots; ++i) {
        const std::u16string& text = tokens_[i].tokenText;
        if (text.empty()) {
            continue;
        }
        // A fifth non-empty token is replaced by "..." and ends the text. For example, "mi vidas
        // la grandan hundon" gives "mi vidas la grandan...", with no blank before the dots.
        if (taken == 4) {
            words.append(u"...");
            break;
        }
        if (taken > 0) {
            words.push_back(u' ');
        }
        words.append(text);
        ++taken;
    }
    return words;
}

const std::u16string& WordTable::firstToken(int k) const
{
    // Returns the text of the token at entryStart as it is, even when that token is empty.
    return k < 0 ? emptyText() : token((*this)[k].entryStart).tokenText;
}

const std::u16string& WordTable::firstNonBlankToken(int k) const
{
    if (k < 0) {
        return emptyText();
    }
    const Entry& e = (*this)[k];
    for (int i = e.entryStart < 0 ? 0 : e.entryStart; i < e.entryEnd && i < kTokenSlots; ++i) {
        const std::u16string& text = tokens_[i].tokenText;
        // Skips tokens that are empty or that begin with a blank.
        if (!text.empty() && text.front() != u' ') {
            return text;
        }
    }
    return emptyText();
}

int WordTable::majorClass(int k) const
{
    // A negative index counts as major class 1.
    return k < 0 ? 1 : majorClassOf((*this)[k].wordClass);
}

int WordTable::coverOfEntry(int k) const
{
    return k < 0 ? 0 : token((*this)[k].entryStart).tokenCover;
}

int WordTable::prevClass(int k) const
{
    const int p = prevEntry(k);
    // 0 when no entry ends where k starts.
    return p < 0 ? 0 : (*this)[p].wordClass;
}

int WordTable::prevEntry(int k) const
{
    if (k < 0) {
        return -1;
    }
    const int start = (*this)[k].entryStart;
    // Searches backwards from just before k (capped at the table size) for an entry that ends
    // where k starts. Entries sharing k's start are skipped, and the first entry with any other
    // start that does not end there stops the search with -1.
    for (int n = (k < kEntrySlots ? k : kEntrySlots) - 1; n >= 0; --n) {
        if (entries_[n].entryEnd == start) {
            return n;
        }
        // Alternative readings of k itself are passed over.
        if (entries_[n].entryStart != start) {
            return -1;
        }
    }
    return -1;
}

int WordTable::nextEntry(int k) const
{
    if (k < 0) {
        // A negative k gives 0, the first entry.
        return 0;
    }
    const int end = (*this)[k].entryEnd;
    // Only entries up to ex are searched.
    const int last = ex < kEntrySlots ? ex : kEntrySlots - 1;
    for (int i = k + 1; i <= last; ++i) {
        if (entries_[i].entryStart == end) {
            return i;
        }
        // The early exit relies on entries being ordered by start. A return of 0 also means no
        // successor, which is why writeLastWord stops its walk when it gets 0.
        if (entries_[i].entryStart > end) {
            return 0;
        }
    }
    return 0;
}

int WordTable::spanRelation(int a, int b) const
{
    if (a < 0 || b < 0) {
        // The results are 2 for unrelated spans, 0 for identical spans and 1 when a's span
        // contains b's.
        return 2;
    }
    const Entry& ea = (*this)[a];
    const Entry& eb = (*this)[b];
    if (ea.entryStart == eb.entryStart && ea.entryEnd == eb.entryEnd) {
        return 0;
    }
    // For example, a=[2,5) with b=[3,5) gives 1, while a=[2,5) with b=[2,6) gives 2, because b
    // reaches past a.
    if ((ea.entryStart == eb.entryStart && eb.entryEnd < ea.entryEnd) ||
        (ea.entryStart < eb.entryStart && ea.entryEnd >= eb.entryEnd)) {
        return 1;
    }
    return 2;
}

int WordTable::findSameStart(int k, int c) const
{
    if (k < 0) {
        return -1;
    }
    const int start = (*this)[k].entryStart;
    // Backwards, the search covers only the contiguous run of entries that share k's start, and it
    // matches the exact class only.
    for (int n = (k < kEntrySlots ? k : kEntrySlots) - 1; n >= 0 && entries_[n].entryStart == start; --n) {
        if (entries_[n].wordClass == c) {
            return n;
        }
    }
    // Forwards a class group also matches: 50 finds any adjective reading. Not so for the
    // pronoun and verb groups, whose members behave too differently.
    const bool byGroup = c % 10 == 0 && c != 20 && c != 30;
    // Forwards, the run is bounded by TOP, capped at the slot count.
    const int top = TOP < kEntrySlots ? TOP : kEntrySlots;
    for (int n = k + 1; n < top && entries_[n].entryStart == start; ++n) {
        if (entries_[n].wordClass == c ||
            (byGroup && majorClassOf(entries_[n].wordClass) == majorClassOf(c))) {
            return n;
        }
    }
    return -1;
}

int WordTable::findEndingAt(int k, int c) const
{
    if (k < 0) {
        return -1;
    }
    const int start = (*this)[k].entryStart;
    for (int n = (k < kEntrySlots ? k : kEntrySlots) - 1; n >= 0; --n) {
        const Entry& e = entries_[n];
        // The search gives up at the first entry that ends before k starts. A c of 0 accepts any
        // class from 0 to 9 rather than class 0 alone.
        if (e.entryEnd < start) {
            return -1;
        }
        if (e.entryEnd == start && (c == 0 ? e.wordClass >= 0 && e.wordClass <= 9 : e.wordClass == c)) {
            return n;
        }
    }
    return -1;
}

int WordTable::pairPartner(int k, char16_t sign) const
{
    if (k < 0) {
        return -1;
    }
    const Entry& e = (*this)[k];
    const std::u16string& cond = e.entryCondition;
    // The condition must end in "0" followed by the sign, and the character before the "0" is the
    // pairing key. For example, sign '+' with condition "ka0+" gives key 'a'.
    if (cond.size() < 3 || cond[cond.size() - 1] != sign || cond[cond.size() - 2] != u'0') {
        return -1;
    }
    const char16_t key = cond[cond.size() - 3];
    const auto matches = [&](const Entry& other) {
        const std::u16string& c = other.entryCondition;
        // A partner needs the same key and sign but not the "0". k itself never matches, since
        // both scans start next to it.
        return c.size() >= 3 && c.back() == sign && c[c.size() - 3] == key;
    };
    for (int n = (k < kEntrySlots ? k : kEntrySlots) - 1; n >= 0 && entries_[n].entryStart == e.entryStart;
         --n) {
        if (matches(entries_[n])) {
            return n;
        }
    }
    // As in findSameStart, both scans stay inside the run of readings that share k's start.
    const int top = TOP < kEntrySlots ? TOP : kEntrySlots;
    for (int n = k + 1; n < top && entries_[n].entryStart == e.entryStart; ++n) {
        if (matches(entries_[n])) {
            return n;
        }
    }
    return -1;
}

bool WordTable::isNominal(int k) const
{
    if (k < 0) {
        return false;
    }
    const int c = (*this)[k].wordClass;
    // Classes 20 and 21 count as nominal as well as major class 1.
    return majorClassOf(c) == 1 || c == 20 || c == 21;
}

bool WordTable::isVerb(int k) const
{
    const int c = (*this)[k].wordClass;
    return c == 30 || c == 31 || c == 32;
}

void WordTable::appendParticle(int k, std::u16string_view p)
{
    std::u16string& ja = (*this)[k].entryJapanese;
    // A noun takes one topic or subject particle: the new one replaces the old.
    if ((p == u"は" || p == u"が") && (endsWith(ja, u"は") || endsWith(ja, u"が"))) {
        ja.pop_back();
    }
    ja.append(p);
}

std::u16string WordTable::strip(int k)
{
    std::u16string& ja = (*this)[k].entryJapanese;
    if (startsWith(ja, u"を")) {
        ja.erase(0, 1);
        return u"を";
    }
    if (ja.size() >= 3 && ja.compare(1, 2, u"??") == 0) {
        std::u16string particle = ja.substr(0, 3);
        ja.erase(0, 3);
        return particle;
    }
    return {};
}

void WordTable::makeAdverb(int k)
{
    Entry& e = (*this)[k];
    if (e.wordClass == 50) {
        std::u16string& ja = e.entryJapanese;
        // An i-adjective's adverb ends in く: 早い becomes 早く.
        const std::size_t marked = ja.find(u"い??");
        if (marked != std::u16string::npos) {
            ja[marked] = u'く';
        }
        if (endsWith(ja, u"い")) {
            ja.back() = u'く';
        } else {
            const std::size_t before = ja.find(u"い[");
            if (before != std::u16string::npos) {
                ja[before] = u'く';
            }
        }
    }
    // Classes 52 and 53 get に appended through appendParticle, and every entry passing through
    // ends up as class 60.
    if (e.wordClass == 52 || e.wordClass == 53) {
        appendParticle(k, u"に");
    }
    (*this)[k].wordClass = 60;
}

void WordTable::shiftDown(int from, int last)
{
    if (from <= last) {
        // noteEntryChange is told the last slot that is written, capped at the final storage slot.
        noteEntryChange(last < kEntrySlots ? last : kEntrySlots - 1);
    }
    // Slots past the end of storage read as empty entries.
    for (int j = from; j <= last && j < kEntrySlots; ++j) {
        // Each slot takes the content of the next one, and the final storage slot, which has no
        // successor, is reset instead.
        if (j + 1 < kEntrySlots) {
            entries_[j] = std::move(entries_[j + 1]);
        } else {
            entries_[j] = Entry{};
        }
    }
}

void WordTable::remove(int k)
{
    // Nothing is removed from a table whose ex is 0, or for a negative index.
    if (ex == 0 || k < 0) {
        return;
    }
    {
        const Entry& e = (*this)[k];
        // Keep the removed reading: the gloss still shows it under its word.
        if (e.entryEnd - e.entryStart == 1) {
            Token& tok = token(e.entryStart);
            tok.tokenSpareReading = e.entryJapanese;
            tok.tokenSpareReading.append(padNumber(e.wordClass + 100, 2));
        }
        const int end = e.entryEnd < kTokenSlots ? e.entryEnd : kTokenSlots;
        for (int i = e.entryStart < 0 ? 0 : e.entryStart; i < end; ++i) {
            // Each token in the removed span loses one covering reading.
            --token(i).tokenCover;
        }
    }
    // After the shift, the slot at shiftLimit still holds its old content, which now also sits one
    // place lower. When k is at or past shiftLimit nothing moves, and k itself is the slot that is
    // freed.
    shiftDown(k, shiftLimit - 1);
    const int freed = k >= shiftLimit ? k : shiftLimit;
    if (isEntry(freed)) {
        // The verb form stays: only the fields a reading always sets are reset.
        Entry& slot = touchedEntry(freed);
        slot.entryStart = 0;
        slot.entryEnd = 0;
        slot.wordClass = 0;
        slot.clauseMark = 0;
        slot.entryOrigin = 0;
        slot.entryJapanese.clear();
        slot.entryCondition.clear();
        slot.caseMark.clear();
    }
    // The counts drop only when TOP is nonzero.
    if (TOP != 0) {
        --TOP;
        --ex;
    }
}

void WordTable::discard(int k)
{
    if (k < 0) {
        return;
    }
    // Unlike remove, the shift reaches shiftLimit itself and token covers and spare readings are
    // left alone. The slot at TOP + 1 is then fully reset, verb form included.
    shiftDown(k, shiftLimit);
    if (isEntry(TOP + 1)) {
        Entry& slot = touchedEntry(TOP + 1);
        slot.entryStart = 0;
        slot.entryEnd = 0;
        slot.wordClass = 0;
        slot.verbForm = 0;
        slot.clauseMark = 0;
        slot.entryOrigin = 0;
        slot.entryJapanese.clear();
        slot.entryCondition.clear();
        slot.caseMark.clear();
    }
    // TOP falls together with ex, but only while ex is positive.
    if (ex > 0) {
        --ex;
        --TOP;
    }
}

std::u16string_view WordTable::topicParticle(int k) const
{
    // After a subordinator, relative or interrogative word the subject takes が, not は.
    if (k > 1) {
        const int c = (*this)[k - 1].wordClass;
        // The entry before k is checked only when k is 2 or more, so entry 0 is never consulted.
        if (c == 93 || c == 98 || c == 28 || c == 29) {
            return u"が";
        }
    }
    return u"は";
}

void WordTable::join(int k, Order order, Head head)
{
    // Needs an entry k + 1 that lies within both ex and storage.
    if (ex < k + 1 || k < 0 || k + 1 >= kEntrySlots) {
        return;
    }
    noteEntryChange(k + 1);
    Entry& a = entries_[k];
    Entry& b = entries_[k + 1];
    // The particle is chosen before any field changes, from the class of the entry before k.
    const std::u16string_view topic = topicParticle(k);

    if (majorClassOf(b.wordClass) == 3) {
        // Both entries' negation marks are resolved before any particle moves between them.
        resolveNegation(b.entryJapanese);
    }
    if (majorClassOf(a.wordClass) == 3) {
        resolveNegation(a.entryJapanese);
    }
    // After the copula an adjective drops its attributive の or な.
    if (a.wordClass == 31 && ((b.wordClass == 52 && endsWith(b.entryJapanese, u"の")) ||
                              (b.wordClass == 53 && endsWith(b.entryJapanese, u"な")))) {
        b.entryJapanese.pop_back();
    }

    switch (majorClassOf(a.wordClass)) {
    case 1:
        // A Latin proper name keeps a blank from the noun before it.
        if (b.wordClass == 19 && !b.entryJapanese.empty() && b.entryJapanese.front() >= u'A' &&
            b.entryJapanese.front() <= u'z') {
            b.entryJapanese.insert(0, 1, u' ');
        }
        // The subject before its predicate takes the topic particle in place of the object one.
        if (b.clauseMark == 31 && a.caseMark != u"n") {
            // The particle that strip takes off b is discarded, and a gets the topic particle
            // unless its text holds "!!".
            strip(k + 1);
            if (!contains(a.entryJapanese, u"!!")) {
                a.entryJapanese.append(topic);
            }
        }
        break;
    case 2:
        // An interrogative pronoun takes no object particle after it.
        if (a.wordClass == 28) {
            strip(k + 1);
        }
        break;
    case 3:
        // A verb's particle moves over to the adverb that follows it.
        if (majorClassOf(b.wordClass) == 6) {
            // strip(k) takes the particle off the front of the verb's text, and it is put at the
            // front of the adverb's text.
            b.entryJapanese.insert(0, strip(k));
        }
        // The subject after its verb takes the topic particle.
        if (a.wordClass == 30 && majorClassOf(b.wordClass) == 1 && b.caseMark == u"S") {
            b.entryJapanese.append(topic);
            strip(k);
        }
        if (a.wordClass == 31) {
            // The copula with an adjective: the adjective carries the tense itself.
            if (b.wordClass == 50) {
                // Present "であr%3" is removed. Past "であr%6" (5 characters) becomes かった, and the
                // adjective drops one final character.
                cutFirst(a.entryJapanese, u"であr%3");
                const std::size_t past = a.entryJapanese.find(u"であr%6");
                if (past != std::u16string::npos) {
                    dropTail(b.entryJapanese, 1);
                    a.entryJapanese.replace(past, 5, u"かった");
                }
                if (a.entryJapanese == u"である") {
                    a.entryJapanese.clear();
                }
                if (a.entryJapanese == u"であった") {
                    a.entryJapanese = u"かった";
                    dropTail(b.entryJapanese, 1);
                }
            }
            if (b.wordClass == 55 && endsWith(b.entryJapanese, u"した") && a.entryJapanese == u"であった") {
                a.entryJapanese.clear();
                dropTail(b.entryJapanese, 1);
                b.entryJapanese.append(u"ていた");
            }
            // After the copula, an adverb ending in く turns back to い.
            if (b.wordClass == 60 && endsWith(b.entryJapanese, u"く")) {
                b.entryJapanese.back() = u'い';
            }
        }
        break;
    case 5:
        // A number before a noun takes a counter word: 人 for people, 匹 for animals.
        if ((a.wordClass == 56 || a.wordClass == 57) && b.wordClass != 56 && b.wordClass != 57 &&
            (majorClassOf(b.wordClass) == 1 || majorClassOf(b.wordClass) == 5)) {
            // A noun whose text holds "?u" has it removed and gets no counter; otherwise the
            // number takes its counter and becomes class 55.
            if (!cutFirst(b.entryJapanese, u"?u")) {
                a.entryJapanese.append(counterWord(b.wordClass));
                a.wordClass = 55;
            }
        }
        // An adjective already says "is": the copula after it goes silent.
        if (a.wordClass == 50 && entryWordsLower(k + 1) == u"estas") {
            b.entryJapanese.clear();
        }
        break;
    case 6:
        // The verb's particle moves in front of the adverb.
        if (majorClassOf(b.wordClass) == 3) {
            a.entryJapanese.insert(0, strip(k + 1));
        }
        break;
    case 7: {
        // "X!!Y": X goes in front of the noun, Y stays as the postposition.
        const std::size_t mark = a.entryJapanese.find(u"!!");
        if (mark != std::u16string::npos) {
            // For example, "AB!!C" moves "AB" to the front of b's text and leaves "C" in a.
            b.entryJapanese.insert(0, a.entryJapanese, 0, mark);
            a.entryJapanese.erase(0, mark + 2);
        }
        // Class 72 before a noun becomes 65; any other preposition before a noun or a class 20
        // entry becomes 64.
        if (a.wordClass == 72 && majorClassOf(b.wordClass) == 1) {
            a.wordClass = 65;
        } else if (majorClassOf(b.wordClass) == 1 || b.wordClass == 20) {
            a.wordClass = 64;
        }
        break;
    }
    default:
        break;
    }

    // Head::Right copies b's grammar into a before the texts are merged.
    if (head == Head::Right) {
        takeHead(a, b);
    }
    if (order == Order::Swapped) {
        // In swapped order, b's text goes right after the first "?>" in a, or at a's front when
        // there is none. For example, "X?>Y" with b "Z" gives "X?>ZY".
        const std::size_t mark = a.entryJapanese.find(u"?>");
        if (mark != std::u16string::npos) {
            a.entryJapanese.insert(mark + 2, b.entryJapanese);
        } else {
            a.entryJapanese.insert(0, b.entryJapanese);
        }
    } else {
        // In normal order a also takes b's case mark, while swapped order keeps a's own.
        a.entryJapanese.append(b.entryJapanese);
        a.caseMark = b.caseMark;
    }

    // a now spans both entries, and this end decides which following readings are discarded.
    a.entryEnd = b.entryEnd;
    // Alternative readings of the absorbed tokens go with it.
    do {
        // discard shifts the next entry into k + 1. The loop continues while that entry ends where
        // a now ends, and stops when that end is 0 or ex reaches 0.
        discard(k + 1);
    } while ((*this)[k + 1].entryEnd == entries_[k].entryEnd && entries_[k].entryEnd != 0 && ex > 0);
}

void WordTable::join3(int k, Order order, Head head)
{
    if (ex < k + 2 || k < 0 || k + 2 >= kEntrySlots) {
        return;
    }
    noteEntryChange(k + 2);
    Entry& a = entries_[k];
    Entry& b = entries_[k + 1];
    const Entry& c = entries_[k + 2];

    // "A kaj B" between two nouns is "AとB".
    if (majorClassOf(a.wordClass) == 1 && majorClassOf(c.wordClass) == 1 &&
        entryWordsLower(k + 1) == u"kaj") {
        // The middle word's text becomes と, which the merge below places between the texts of A
        // and C.
        b.entryJapanese = u"と";
    }
    if (head == Head::Right) {
        takeHead(a, c);
    }
    if (order == Order::Swapped) {
        const std::size_t mark = a.entryJapanese.find(u"?>");
        if (mark != std::u16string::npos) {
            a.entryJapanese.insert(mark + 2, b.entryJapanese);
            // Inserting c at the same spot after b puts c's text first, so "X?>" becomes "X?>"
            // followed by c's text and then b's.
            a.entryJapanese.insert(mark + 2, c.entryJapanese);
        } else {
            a.entryJapanese.insert(0, b.entryJapanese);
            // As in the marked case, c's text ends up in front of b's.
            a.entryJapanese.insert(0, c.entryJapanese);
        }
    } else {
        a.entryJapanese.append(b.entryJapanese);
        a.entryJapanese.append(c.entryJapanese);
    }

    // c is a reference into entries_, so its end is read here before the discards shift the slots.
    a.entryEnd = c.entryEnd;
    // k + 2 goes first; the loop then removes k + 1 and the readings that share a's new end.
    discard(k + 2);
    // Stops when the range is used up, as join does, so that a table whose tail repeats
    // the same end cannot keep this loop going for ever.
    do {
        discard(k + 1);
    } while ((*this)[k + 1].entryEnd == entries_[k].entryEnd && entries_[k].entryEnd != 0 && ex > 0);
}

}  // namespace esp

// The generation driver: the words and constructions it settles itself, the predicates, the case
// and clause marks the stages read, the four stages, and the collapse of the range into its first
// entry.
#include "generation/generation_driver.h"

#include <array>
#include <cstdint>

#include "analysis/conjugation.h"
#include "analysis/negation.h"
#include "generation/stage_four.h"
#include "generation/stage_one.h"
#include "generation/stage_three.h"
#include "generation/stage_two.h"
#include "table/string_utils.h"

namespace esp {

namespace {

// A new verb that conjugates in place of the old one: "書k%3" with "8れx" reads "書k%8れx%3", so
// the old verb takes the form the code asks of the new one and the new one keeps the old code.
void insertAfterFirstPercent(std::u16string& text, std::u16string_view verb)
{
    const std::size_t percent = text.find(u'%');
    if (percent != std::u16string::npos) {
        text.insert(percent + 1, std::u16string(verb) + u'%');
    }
}

// Where an entry of each class stands in its clause, and what the entries after it get.
struct ClauseMarkRow {
    int wordClass;
    int mark;
    int runningAfter;  // 0: the running mark stays
};

constexpr std::array<ClauseMarkRow, 8> kClauseMarks = {{
    {1, 1, 0},     // terminator
    {29, 29, 10},  // relative word: its clause starts before its predicate
    {30, 31, 20},  // predicate: what follows stands after it
    {31, 31, 20},  // copula
    {90, 90, 0},   // coordinating conjunction
    {92, 92, 10},  // clause conjunction: a new clause starts
    {93, 93, 10},  // subordinating conjunction
    {0, 0, 0},     // no class
}};

// Endings of an ordinal written in digits: "la 5-a", "la 12an".
constexpr std::u16string_view kOrdinalEndings = u" a -a an -an ajn -ajn ";
// Words that close a list of nouns.
constexpr std::u16string_view kListClosers = u" ktp k.a k.c k.s ";
// Words that open a sentence and stand in front of its translation.
constexpr std::u16string_view kLeadingWords = u" do , jes , ne , sed kaj bedau^rinde c^ar ankau^ tamen ";

}  // namespace

void TRANmain(SentenceContext& ctx, std::u16string_view label)
{
    GenerationDriver(ctx, label).run();
}

void addtop(SentenceContext& ctx, int k)
{
    WordTable& t = ctx.table;
    // Its words are said by the prefix now; the source words of the range must not repeat them.
    for (int token = t[k].entryStart; token < t[k].entryEnd && token < WordTable::kTokenSlots; ++token) {
        t.token(token).tokenText.clear();
    }
    ctx.translationPrefix += t[k].entryJapanese;
    t[k].entryJapanese.clear();
    t[k].caseMark.clear();
    t.remove(k);
}

int lastRealEntry(const WordTable& t)
{
    int k = 0;
    while (k + 1 < WordTable::kEntrySlots && (t[k + 1].entryStart != 0 || t[k + 1].entryEnd != 0)) {
        ++k;
    }
    return k;
}

GenerationDriver::GenerationDriver(SentenceContext& context, std::u16string_view label)
    : RulePass(context), label_(label)
{
}

void GenerationDriver::run()
{
    takeDelimiters();
    joinNumberPair();
    settleVerbsAndNegation();
    ctx.trace.DumpT(t, u" main cnvkatsu");
    composePredicatesAndDates();
    closeRange();
    joinNamesAndLists();
    ctx.trace.DumpT(t, u"main aaa");
    assignCaseMarks();
    joinConjunctions();
    markClauses();
    markCommaClauses();
    settleLeadingWords();
    StageOne(ctx).run();    // sub1
    StageTwo(ctx).run();    // sub2
    StageThree(ctx).run();  // sub3
    StageFour(ctx).run();   // sub4
    collapse();
    finish();
}

void GenerationDriver::takeDelimiters()
{
    spanStart_ = t[sx()].entryStart;
    spanEnd_ = t[ex()].entryEnd;
    ctx.translationPrefix.clear();
    ctx.translationSuffix.clear();
    ctx.trace.DumpT(t, u"-+++ TRANmain start ++++++-", u"**", label_);

    // An opening parenthesis or quotation mark goes in front of the translation.
    if (is(ja(sx()), u"(", u"\"")) {
        ctx.translationPrefix += ja(sx());
        ja(sx()).clear();
        c(sx()) = 60;
        remove(sx());
    }
    // A closing one after a mark goes behind it, and the mark ends the range. An empty pair has
    // nothing inside: the entry before would lie outside the range.
    if (ex() - 1 >= sx() && is(ja(ex()), u")", u"\"") && c(ex() - 1) == 0) {
        c(ex() - 1) = 1;
        ctx.translationSuffix += ja(ex());
        ja(ex()).clear();
        c(ex()) = 60;
        remove(ex());
    }
}

void GenerationDriver::joinNumberPair()
{
    // A number followed by its second part is one number.
    if (c(sx()) == 56 && c(sx() + 1) == 57) {
        join(sx(), AsIs, Right);
    }
}

void GenerationDriver::settleVerbsAndNegation()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // An intransitive use is said with the passive: "書k%3" becomes "書k%8れx%3".
        if (g(i) == 3 && contains(ja(i), u"<自動詞>") && contains(ja(i), u'%')) {
            insertAfterFirstPercent(ja(i), u"8れx");
            cutFirst(ja(i), u"<自動詞>");
        }
        // An inceptive use starts the verb: "読m%3" becomes "読m%2はじめx%3".
        if (g(i) == 3 && contains(ja(i), u"<開始>") && contains(ja(i), u'%')) {
            insertAfterFirstPercent(ja(i), u"2はじめx");
            cutFirst(ja(i), u"<開始>");
        }
        // A continuative use goes on: the plain form becomes "続ける" after the stem.
        if (g(i) == 3 && cutFirst(ja(i), u"<継続>")) {
            const std::size_t percent = ja(i).find(u'%');
            if (percent != std::u16string::npos && percent + 1 < ja(i).size() && ja(i)[percent + 1] == u'3') {
                ja(i).replace(percent + 1, 1, u"2続ける");
            }
        }
        // "bonvolu" with an infinitive is a polite request: "どうぞ … ください".
        if (low(i) == u"bonvolu" && c(i + 1) == 36 && ja(i + 1).ends_with(u"%3こと")) {
            dropTail(ja(i + 1), 4);
            ja(i + 1) += u"%5ください";
            c(i) = 60;
            ja(i) = u"どうぞ";
            join(i, AsIs, Right);
            c(i) = 30;
        }
        // A negation word gives its negation to the nearest predicate, the following one on a tie.
        if (contains(ja(i), u"{否定}") && g(i) != 3) {
            int after = -1;
            for (int k = i + 1; k <= ex(); ++k) {
                if (g(k) == 3) {
                    after = k;
                    break;
                }
            }
            int before = -1;
            for (int k = i - 1; k >= sx(); --k) {
                if (g(k) == 3) {
                    before = k;
                    break;
                }
            }
            int predicate = after;
            if (before >= 0 && (after < 0 || i - before < after - i)) {
                predicate = before;
            }
            if (predicate >= 0) {
                deleteChars(ja(i), inStr(ja(i), u"{否定}"), 4);
                if (!contains(ja(predicate), u"{否定}")) {
                    ja(predicate) += u"{否定}";
                }
            }
        }
    });
}

void GenerationDriver::composePredicatesAndDates()
{
    forwardPass(sx(), ex(), [&](int& i) {
        // Every predicate gets its negation and mood settled, then its conjugation.
        if (g(i) == 3) {
            hiteishoei(ctx, ja(i));
            ctx.conjugation.cnvkatsu(ja(i));
        }
        // "la 5-a" before a name is "第5回"; before "de" and a month it is the day of that month.
        if (g(i) == 5 && low(i).starts_with(u"la ")) {
            const std::u16string words = low(i);
            const std::u16string rest(trimBlanks(std::u16string_view(words).substr(3)));
            std::size_t digits = 0;
            while (digits < rest.size() && rest[digits] >= u'0' && rest[digits] <= u'9') {
                ++digits;
            }
            const std::u16string number = rest.substr(0, digits);
            const std::u16string ending = digits < rest.size() ? rest.substr(digits) : rest;
            if (!number.empty() && listed(kOrdinalEndings, ending)) {
                // At most one of these applies.
                if (c(i + 1) == 19) {
                    ja(i) = u"第" + number + u"回";
                    join(i, AsIs, Left);
                    c(i) = 55;
                } else if (low(i + 1) == u"de" && c(i + 2) == 16) {
                    ja(i) = number + u"日";
                    ja(i + 1).clear();
                    join3(i, Swapped, Left);
                    c(i) = 14;
                    // A year after the date goes in front of it.
                    if (c(i + 1) == 56 && val(ja(i + 1)) > 1000) {
                        ja(i + 1) += u"年";
                        join(i, Swapped, Left);
                    }
                }
            }
        }
        // A four-digit number after a date word is its year, said first.
        if (c(i) == 16 && c(i + 1) == 56 && ja(i + 1).size() == 4) {
            ja(i + 1) += u"年";
            join(i, Swapped, Left);
        }
        // "en 1990" is "1990年に".
        if (low(i) == u"en" && c(i + 1) == 56 && val(ja(i + 1)) > 1000 && val(ja(i + 1)) < 22000) {
            ja(i + 1) += u"年";
            ja(i) = u"に";
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // The article joins its word; an adjective it makes into a noun ("la bona") is abstract.
        if (low(i) == u"la" && i != ex()) {
            join(i, AsIs, Right);
            if (g(i) == 5 && end(i + 1)) {
                c(i) = 13;
            }
        }
        // "c^i-" compounds point at what is near: "この", not "ここ-".
        if (t.firstToken(i).starts_with(u"c^i-") && ja(i).starts_with(u"ここ-")) {
            ja(i).replace(0, 3, u"この");
        }
        // A comma before a subordinator or a preposition goes silent and joins it.
        if (ja(i) == u",") {
            if (is(c(i + 1), 29, 92, 93)) {
                ja(i).clear();
                join(i, Swapped, Right);
            } else if (g(i + 1) == 7) {
                ja(i).clear();
                join(i, AsIs, Right);
            }
        }
        // An accusative pronoun is an object noun.
        if (c(i) == 21) {
            c(i) = 10;
            s(i) = u"n";
        }
    });
}

void GenerationDriver::closeRange()
{
    if (sx() == ex()) {
        ctx.trace.line(u"TRAN mains sx=ex");
    }
    c(ex()) = 1;
    ctx.trace.DumpT(t, u"main 01 ");
}

void GenerationDriver::joinNamesAndLists()
{
    backwardPass(ex(), sx(), [&](int& i) {
        // A comma before a subordinator or interrogative becomes part of it.
        if (ja(i) == u"," && is(c(i + 1), 98, 28, 29, 92, 93)) {
            join(i, AsIs, Right);
        }
        // A noun takes the class-17 word after it.
        if (g(i) == 1 && c(i + 1) == 17) {
            join(i, AsIs, Left);
        }
        // Proper nouns in a row are one name; Latin letters keep a blank between them.
        if (c(i) == 19 && c(i + 1) == 19) {
            if (!ja(i + 1).empty() && ja(i + 1).front() <= u'Z') {
                ja(i + 1).insert(0, 1, u' ');
            }
            join(i, AsIs, Left);
            if (c(i) == 19 && c(i + 1) == 19) {
                join(i, AsIs, Left);
            }
        }
        // A title word before a name follows it.
        if (c(i) == 89 && c(i + 1) == 19) {
            join(i, Swapped, Right);
        }
        // "ktp" and its kind close a list: the nouns and commas before it become one entry.
        if (listed(kListClosers, low(i))) {
            for (int j = i - 1; j >= sx() && (g(j) == 1 || ja(j) == u","); --j) {
                join(j, AsIs, Left);
            }
        }
    });
}

void GenerationDriver::assignCaseMarks()
{
    forwardPass(sx(), ex(), [&](int& i) {
        s(i) = u"-";
        // Nouns, adjectives and personal pronouns: an -n ending is the accusative.
        if (g(i) == 1 || g(i) == 5 || is(c(i), 20, 21)) {
            if (c(i) == 19) {
                // A name at the start of the range is its subject whatever its last letter.
                s(i) = i != sx() && src(i).ends_with(u"n") ? u"n" : u"S";
            } else if (low(i) != u"kvin") {
                s(i) = src(i).ends_with(u"n") ? u"n" : u"S";
            }
            if (low(i) == u"oni") {
                s(i) = u"S";
            }
        }
        // A personal pronoun opening a clause is a noun.
        if (start(i) && c(i) == 20) {
            c(i) = 10;
        }
        // An accusative pronoun is an object noun.
        if (c(i) == 21) {
            c(i) = 10;
            s(i) = u"n";
        }
        // A personal pronoun after anything but an adjective is a subject noun.
        if (g(i) != 5 && c(i + 1) == 20) {
            c(i + 1) = 10;
            s(i + 1) = u"S";
        }
    });
}

void GenerationDriver::joinConjunctions()
{
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A preposition before a personal pronoun is a postpositional phrase.
        if (g(i) == 7 && c(i + 1) == 20) {
            join(i, Swapped, Left);
            c(i) = 64;
        }
        // A parenthesis goes with the word before it.
        if (c(i + 1) == 60 && ja(i + 1).starts_with(u"(")) {
            join(i, AsIs, Left);
        }
        // So does a quotation after a noun.
        if (g(i) == 1 && c(i + 1) == 9 && ja(i + 1).starts_with(u"\"")) {
            join(i, AsIs, Left);
        }
        // A subordinator followed by a noun that has no predicate of its own acts as a preposition.
        if (c(i) == 93 && g(i + 1) == 1 && (ja(i + 2) == u"," || m(i + 2) == 31 || end(i + 2))) {
            c(i) = 70;
        }
        // A comma with the conjunction after it opens a clause.
        if (src(i) == u",") {
            const std::u16string next = src(i + 1);
            if (next == u"kaj") {
                int predicate = -1;
                for (int j = i; j <= ex(); ++j) {
                    if (is(c(j), 30, 31)) {
                        predicate = j;
                        break;
                    }
                }
                if (predicate >= 0) {
                    join(i, AsIs, Left);
                    c(i) = 92;
                }
            }
            if (next == u"kiam" && c(i + 1) == 93 && i > 4) {
                join(i, AsIs, Left);
                c(i) = 92;
                ja(i) = u",その時";
            }
            if (next == u"c^ar") {
                join(i, AsIs, Left);
                c(i) = 92;
                ja(i) = u",なぜなら";
            }
        }
        // A comma before a complementiser joins it.
        if (src(i) == u"," && c(i + 1) == 98) {
            join(i, AsIs, Right);
        }
        // Later in the sentence ", c^ar" and ", tiam" open a clause too.
        if (i > 4 && src(i) == u",") {
            const std::u16string next = src(i + 1);
            if (next == u"c^ar") {
                join(i, AsIs, Left);
                c(i) = 92;
            }
            if (next == u"tiam") {
                ja(i + 1) = u"その時";
                join(i, AsIs, Left);
                c(i) = 92;
            }
        }
        // A coordinating conjunction before a predicate joins two clauses.
        if (c(i) == 90 && m(i + 1) == 31) {
            c(i) = 92;
        }
    });
}

void GenerationDriver::markClauses()
{
    int running = 10;
    forwardPass(sx(), ex(), [&](int& i) {
        const ClauseMarkRow* row = nullptr;
        for (const ClauseMarkRow& r : kClauseMarks) {
            if (r.wordClass == c(i)) {
                row = &r;
                break;
            }
        }
        if (row == nullptr) {
            m(i) = static_cast<std::int16_t>(running);
            return;
        }
        m(i) = static_cast<std::int16_t>(row->mark);
        if (row->runningAfter != 0) {
            running = row->runningAfter;
        }
    });
    // In a long range, a subordinator after the last predicate that none follows introduces no
    // clause: it is a preposition ("kiel" is "のように"), and what follows it stands after.
    if (ex() - sx() < 6) {
        return;
    }
    for (int k = ex(); k >= sx() && m(k) != 31; --k) {
        if (m(k) == 93 && m(k + 1) == 10) {
            if (contains(low(k), u"kiel")) {
                ja(k) = u"のように[として]";
            }
            c(k) = 70;
            m(k) = 20;
            for (int j = k; j <= ex(); ++j) {
                if (m(j) == 10) {
                    m(j) = 20;
                }
            }
            break;
        }
    }
}

void GenerationDriver::markCommaClauses()
{
    int boundary = 0;
    int predicates = 0;
    forwardPass(sx(), ex() - 1, [&](int& i) {
        // A mark without class, or the conjunction right after it, may open a clause.
        if (c(i) == 0) {
            boundary = c(i + 1) == 90 ? i + 1 : i;
        }
        if (m(i) == 31) {
            ++predicates;
        }
        // It does when a predicate has been seen and another follows within three entries.
        if (boundary != 0 && predicates != 0 &&
            (m(boundary + 1) == 31 || m(boundary + 2) == 31 || m(boundary + 3) == 31)) {
            c(boundary) = 92;
        }
    });
    s(ex() + 1) = u"-";
    ctx.trace.DumpT(t, u" main 15 //");
}

void GenerationDriver::settleLeadingWords()
{
    // "pardonon" alone is an apology, not a noun.
    if (ex() - sx() < 3) {
        forwardPass(sx(), ex(), [&](int& i) {
            if (low(i) == u"pardonon") {
                ja(i) = u"すみません";
                c(i) = 9;
            }
        });
        return;
    }
    const int i = sx();
    // "c^ar" and "ankau^" opening a sentence connect it to the one before.
    if (low(i) == u"c^ar") {
        ja(i) = u"なぜなら";
    }
    if (low(i) == u"ankau^") {
        ja(i) = u"また";
    }
    // A sentence adverb or conjunction at the start, with its comma, stands in front of the rest.
    if (listed(kLeadingWords, low(i))) {
        if (src(i + 1) == u",") {
            join(i, AsIs, Left);
        }
        addtop(ctx, i);
        ctx.trace.DumpT(t, u" sub1 addtop");
    }
    // A comma before a clause conjunction joins it.
    if (ja(i) == u"," && c(i + 1) == 92) {
        join(i, AsIs, Right);
    }
}

void GenerationDriver::collapse()
{
    const auto appendNext = [&] {
        const std::u16string next = t[sx() + 1].entryJapanese;
        t[sx()].entryJapanese += next;
        t.discard(sx() + 1);
    };
    while (sx() < ex() && t[ex()].entryEnd != 0) {
        appendNext();
    }
    strip(sx());
    ja(sx()) = ctx.translationPrefix + ja(sx()) + ctx.translationSuffix;
    // A parenthesis reads like an adverb in the sentence around it, a quotation like a name.
    if (contains(label_, u"括弧")) {
        c(sx()) = 60;
    }
    if (contains(label_, u"引用")) {
        c(sx()) = 19;
    }
    ctx.translationPrefix.clear();
    ctx.translationSuffix.clear();
    t[sx()].entryStart = static_cast<std::int16_t>(spanStart_);
    t[sx()].entryEnd = static_cast<std::int16_t>(spanEnd_);
    ctx.trace.DumpT(t, u" main 20//");
    while (sx() + 1 < ex()) {
        appendNext();
    }
}

void GenerationDriver::finish()
{
    const int last = lastRealEntry(t);
    t.TOP = static_cast<std::int16_t>(last);
    t.shiftLimit = static_cast<std::int16_t>(last);
    strip(sx());
    ctx.trace.DumpT(t, u"**TRANmain exit *** ", label_);
    ctx.trace.line(u"=========main exit==============");
}

}  // namespace esp

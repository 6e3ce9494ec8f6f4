// Adding a reading to the table: its Japanese is composed from the headword's reading and what
// the analysis learnt about the word form (tense or participle, derivation, affix), its context
// conditions are set aside, and it is inserted at its sorted place unless it is there already.
#include "analysis/conjugation.h"
#include "analysis/lookup_internal.h"
#include "table/string_utils.h"

namespace esp {
namespace {

// A "NN-" or "Nx-" group: some reading ending where the new one begins has that class or class
// group; in an empty table only class 0 counts as met.
bool precedingGroupHolds(const WordTable& t, int first, std::u16string_view code)
{
    const bool isGroup = code.size() == 2 && code[1] == u'x';
    const int number = isGroup ? (isDigit(code[0]) ? code[0] - u'0' : 0) : static_cast<int>(val(code));
    if (t.TOP == 0) {
        return number == 0;
    }
    for (int k = 0; k < t.TOP; ++k) {
        const Entry& e = t[k];
        if (e.entryEnd == first && (isGroup ? majorClassOf(e.wordClass) == number : e.wordClass == number)) {
            return true;
        }
    }
    return false;
}

// A reading of [first, end) ready for the table.
struct Composed {
    int first;
    int end;
    int wordClass;
    int verbForm;
    int origin;
    std::u16string japanese;
    std::u16string condition;
};

// Entry k of the lookup table lies inside the span of the new reading.
bool liesInside(const Entry& e, int first, int end)
{
    return (e.entryStart >= first && e.entryEnd < end) || (e.entryStart > first && e.entryEnd == end);
}

void insertEntry(SentenceContext& ctx, const Composed& n)
{
    WordTable& t = ctx.table;
    if (!t.hasRoomForEntry()) {
        return;
    }
    // The place: after every reading that starts earlier, or at the same token and reaches further.
    int place = t.TOP;
    while (place > 0) {
        const Entry& before = t[place - 1];
        if (before.entryStart > n.first || (before.entryStart == n.first && before.entryEnd < n.end)) {
            --place;
        } else {
            break;
        }
    }
    for (int q = place - 1; q >= 0 && t[q].entryStart == n.first && t[q].entryEnd == n.end; --q) {
        if (t[q].entryJapanese == n.japanese && t[q].entryCondition == n.condition &&
            t[q].wordClass == n.wordClass) {
            return;
        }
    }

    const bool replaces = place < t.TOP && n.end - n.first > 2 && t[place].entryEnd - t[place].entryStart < 2;
    if (replaces) {
        // An expression of three or more words takes the place of a one-word reading inside it,
        // and the readings of its other words go. Removal shifts the table as it stands now.
        if (place > 0) {
            while (place + 1 < t.TOP && liesInside(t[place + 1], n.first, n.end)) {
                t.ex = t.TOP;
                t.shiftLimit = t.TOP;
                t.remove(place + 1);
            }
        }
    } else {
        for (int j = t.TOP; j > place; --j) {
            t[j] = std::move(t[j - 1]);
        }
        ++t.TOP;
    }

    Entry& e = t[place];
    e = Entry{};
    e.entryStart = static_cast<std::int16_t>(n.first);
    e.entryEnd = static_cast<std::int16_t>(n.end);
    e.verbForm = static_cast<std::int16_t>(n.verbForm);
    e.wordClass = static_cast<std::int16_t>(n.wordClass);
    e.entryOrigin = static_cast<std::int16_t>(n.origin);
    e.entryJapanese = n.japanese;
    e.entryCondition = n.condition;
    for (int k = n.first; k < n.end; ++k) {
        t.token(k).tokenCover = 1;
    }
    t.ex = t.TOP;
}

}  // namespace

int readingClass(std::u16string_view reading)
{
    const std::size_t n = reading.size();
    return static_cast<int>(val(reading.substr(n < 2 ? 0 : n - 2)));
}

void jihsoSB4(SentenceContext& ctx, int origin, int first, int end, std::u16string_view reading,
              std::u16string_view condition, const WordForm& form)
{
    WordTable& t = ctx.table;
    ctx.trace.line(
        u"jihsoSB4-in ", reading, u" ", first, end, form.derivation, form.verbForm, u" ", form.affixGloss);
    std::u16string r(reading);
    if (r == u"8080") {
        r = u" 80";
    }
    if (r.size() <= 1) {
        ctx.trace.line(u"SB4 途中 exit");
        return;
    }

    int c = readingClass(r);
    std::u16string ja = r.substr(0, r.size() - 2);
    // "t3" at the front is another way of writing a conjugation code.
    if (ja.size() > 2 && ja[0] == u't' && ja[1] >= u'1' && ja[1] <= u'9') {
        ja[0] = u'%';
    }
    if (c == 19 && ja.starts_with(u"====")) {
        c = 0;
    }

    // Context conditions at the end of the text ("10-", "5x+") go to the condition string, where
    // the choice between alternatives tests them.
    std::u16string cond(condition);
    std::u16string groups;
    bool hasPrecedingGroup = false;
    bool isPrecedingMet = false;
    while (ja.size() > 2) {
        const char16_t last = ja.back();
        if (last == u'-') {
            hasPrecedingGroup = true;
            isPrecedingMet = isPrecedingMet || precedingGroupHolds(t, first, ja.substr(ja.size() - 3, 2));
        } else if (last != u'+') {
            break;
        }
        groups.insert(0, ja.substr(ja.size() - 3));
        ja.resize(ja.size() - 3);
    }
    if (!groups.empty()) {
        cond = groups;
    }
    if (hasPrecedingGroup && !isPrecedingMet) {
        // Entered all the same: the conditions decide only between alternatives.
        ctx.trace.line(u"SB4 途中 exit2 ", reading);
    }

    const std::u16string source = toLower(t.token(first).tokenText);
    int verbForm = 0;
    if (form.derivation == kDeriveAdverb) {
        // An adverb made from an adjective: 早い becomes 早く, 静かだ 静かで.
        if (c < 50 || c > 59) {
            return;
        }
        if (c == 50 && ja.ends_with(u"い")) {
            ja.back() = u'く';
        }
        if (c == 52 || c == 53) {
            ja.append(u"に");
        }
        if (c == 55 && ja.ends_with(u"だ")) {
            ja.back() = u'で';
        }
        c = 60;
        insertEntry(ctx, {first, end, c, verbForm, origin, ja, cond});
        return;
    }

    if (form.verbForm != 0) {
        // Only a verb carries a tense or participle ending.
        if (c != 30 && c != 31) {
            ctx.trace.line(u"SB4 途中 exit3");
            return;
        }
        if (form.verbForm == 10) {
            // The infinitive used as a noun: 勉強S is 勉強, 読m is 読むこと.
            if (ja.ends_with(u'S') && (!contains(ja, u"をS") || ja.size() < 3)) {
                ja.pop_back();
            } else {
                ja.append(u"%3こと");
                ctx.conjugation.cnvkatsu(ja);
            }
            dropLeadingParticle(ja);
            c = 13;
            verbForm = 10;
        } else if (form.verbForm == 36) {
            // "-ante" is the active te-form, "-ite" and the rest the passive one.
            ja.append(source.ends_with(u"nte") ? u"%5" : u"%8れて");
            c = 37;
        } else {
            verbForm = form.verbForm;
        }
    }

    if (form.derivation == kDeriveAttribute) {
        c = 52;
        if (source.ends_with(u'e')) {
            ja.append(u"で");
            c = 60;
        }
    } else if (form.derivation == kDeriveNounOfAdj) {
        c = 10;
    }

    if (!form.affixGloss.empty()) {
        std::u16string gloss = form.affixGloss;
        int affixClass = 0;
        if (isDigit(gloss.back())) {
            affixClass = readingClass(gloss);
            gloss.resize(gloss.size() < 2 ? 0 : gloss.size() - 2);
        }
        if (gloss.starts_with(u'+')) {
            std::u16string part = u"<" + gloss.substr(1) + u">";
            if (part == u"<に>") {
                part = u"に";
            }
            const bool makesNounOrAdjective =
                (affixClass >= 10 && affixClass <= 19) || (affixClass >= 50 && affixClass <= 59);
            if (c != 30) {
                ja.append(part);
                if (affixClass != 0) {
                    c = affixClass;
                }
            } else if (makesNounOrAdjective) {
                // The suffix turns the verb into a noun or an adjective: 書く事, 書かれた.
                if (part.starts_with(u"<%")) {
                    ja.append(part.substr(1, part.size() - 2));
                } else {
                    ja.append(u"%3" + part);
                }
                dropLeadingParticle(ja);
                c = affixClass;
            } else {
                // A verb suffix goes before the conjugation letter: 書<%2かけx>k. A verb without
                // text is the suffix alone.
                ja.insert(ja.empty() ? 0 : ja.size() - 1, part);
            }
        } else {
            const std::u16string part = u"<" + gloss + u">";
            if (c == 30 && startsWithParticle(ja)) {
                ja.insert(1, part);
            } else {
                ja.insert(0, part);
            }
        }
    }

    // "hejmen": the direction takes に.
    if (c == 60 && source.ends_with(u"en") && ja.ends_with(u"で")) {
        ja.back() = u'に';
    }
    insertEntry(ctx, {first, end, c, verbForm, origin, ja, cond});
}

}  // namespace esp

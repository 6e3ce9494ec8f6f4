// Class conversion and the deletion of competing readings after the lookup, and the series of
// post-lookup passes.
#include "analysis/post_lookup_passes.h"

#include <string>
#include <string_view>

#include "table/string_utils.h"

namespace esp {

void Espjishohiku2(SentenceContext& ctx)
{
    WordTable& t = ctx.table;
    // Removals shift the live entries only. The lookup's shift limit dates from before overlap
    // elimination and the closing entry; left there, removals would drag the gloss's copy of the
    // entries (behind ex) into reach of the passes, or leave the closing entry behind.
    t.shiftLimit = t.TOP;
    PostLookupPasses passes(ctx);
    ctx.trace.dump(t, u"000");
    passes.Hinconv();
    ctx.trace.dump(t, u" Hinconv (Espjishohiku2 )");
    passes.SakujoA();
    ctx.trace.dump(t, u" SakujoA (Espjishohiku2 )");
    ctx.reporter.keepResponsive();
    passes.SakujoTB();
    ctx.trace.dump(t, u"SakujoTB (Espjishohiku2 )");
    passes.Keiyoushi();
    ctx.trace.dump(t, u"Keiyoushi (Espjishohiku2 )");
    passes.Kanshi();
    ctx.trace.dump(t, u"Kanshi (Espjishohiku2 )");
    passes.kobetsu();
    ctx.trace.dump(t, u"kobetsu (Espjishohiku2 )");
    ctx.trace.dump(t, u"jishohiki2 end (Espjishohiku2 ) ");
}

int PostLookupPasses::following(int k)
{
    // A next entry always lies after k, so the table's 0 can only mean "none".
    const int n = t.nextEntry(k);
    return n > 0 ? n : -1;
}

int PostLookupPasses::classAfter(int k)
{
    const int n = following(k);
    return n < 0 ? 0 : c(n);
}

bool PostLookupPasses::removed(int k)
{
    const int before = top();
    remove(k);
    return top() != before;
}

void PostLookupPasses::Hinconv()
{
    ctx.trace.dump(t, u"hincnv start");
    forwardPass(0, top(), [&](int& k) {
        // A verb gloss "A/B": A after a copula (an adverb may stand between), B anywhere else.
        if (c(k) == 30 && contains(ja(k), u'/')) {
            int p = t.prevEntry(k);
            if (p >= 0 && g(p) == 6) {
                p = t.prevEntry(p);
            }
            const std::size_t slash = ja(k).find(u'/');
            if (p >= 0 && c(p) == 31) {
                ja(k).erase(slash);
            } else {
                ja(k).erase(0, slash + 1);
            }
        }
        // A clock time "10 : 30" is one time entry "10時30分", an attribute before a noun.
        if (c(k) == 56 && t.firstNonBlankToken(k + 1) == u":" && c(k + 2) == 56 && ja(k).size() < 3 &&
            ja(k + 2).size() < 3) {
            ja(k + 1) = u"時";
            join3(k, AsIs, Left);
            t.appendParticle(k, u"分");
            c(k) = 14;
            if (majorClassOf(classAfter(k)) == 1) {
                c(k) = 52;
            }
        }
        // A date "5a de majo": month and day, and a year after a comma in front.
        if (g(k) == 5 && t.firstToken(k + 1) == u"de" && is(c(k + 2), 16, 14)) {
            datesub(k);
        }
        // English "that": a pronoun after an adjective opens a clause, before a noun it is "あの".
        if (toLower(t.entryWordsShort(k)) == u"that") {
            const int n = following(k);
            const int p = t.prevEntry(k);
            // At most one of these applies.
            if (p >= 0 && g(p) == 5 && t.isNominal(k)) {
                c(k) = 29;
                ja(k).clear();
            } else if (n >= 0 && is(g(n), 1, 5) && c(n + 1) <= 2) {
                ja(k) = u"あの";
                c(k) = 55;
                if (n == k + 1) {
                    join(k, AsIs, Right);
                }
            }
        }
        if (c(k) == 30) {
            // A form above 100 carries the verb's own form in its hundreds.
            if (form(k) > 100) {
                form(k) = static_cast<std::int16_t>(form(k) / 100);
            }
            // The forms of "esti" are the copula; after the first word it is a copula in place, and
            // a "ne" or "no" after it goes into it. Otherwise a verb that may be passive is passive
            // after an article.
            if (listed(u" esti estas estis estos ", t.entryWordsJoined(k))) {
                c(k) = 31;
                if (k > 0) {
                    if (is(t.entryWordsJoined(k + 1), u"ne", u"no")) {
                        join(k, AsIs, Right);
                        // The one-word readings left inside it go.
                        removeWhile(k + 1,
                                    [&] { return k + 1 <= ex() && to(k + 1) == to(k) && span(k + 1) == 1; });
                    }
                    c(k) = 32;
                }
            } else if ((form(k) & 4) != 0 && t.findEndingAt(k, 80) >= 0) {
                if (ja(k).ends_with(u")") && contains(ja(k), u'(')) {
                    const std::size_t open = ja(k).find(u'(');
                    ja(k) = ja(k).substr(open + 1, ja(k).size() - open - 2);
                    t.appendParticle(k, u"%6");
                } else {
                    t.appendParticle(k, u"%8れた");
                }
                c(k) = 33;
            }
        }
        // A verb gloss "A(B)": A before an object, B when the verb stands alone; after an
        // article a class-35 verb takes B in both places.
        if (g(k) == 3 && ja(k).ends_with(u")") && contains(ja(k), u'(')) {
            const std::size_t open = ja(k).find(u'(');
            std::u16string head = ja(k).substr(0, open);
            const std::u16string inner = ja(k).substr(open + 1, ja(k).size() - open - 2);
            if (k > sx() && t.prevClass(k) == 80 && c(k) == 35) {
                head = inner;
            }
            const int afterAdverb = following(k + 1);
            const bool hasObject = t.isNominal(k + 1) || is(g(k + 1), 8, 5) || c(k) == 35 ||
                                   (g(k + 1) == 6 && afterAdverb >= 0 && g(afterAdverb) != 0);
            ja(k) = hasObject ? head : inner;
        }
    });
}

void PostLookupPasses::datesub(int k)
{
    const std::u16string month = t.entryWordsJoined(k + 1);
    const std::u16string_view day =
        std::u16string_view(ja(k)).substr(0, ja(k).empty() ? 0 : ja(k).size() - 1);
    // "5a de majo": the day's "日" after the month's "月"; an empty day is no number.
    if (ja(k).ends_with(u"日") && ja(k + 2).ends_with(u"月") && month.size() > 3 &&
        listed(u" aro rto ilo ajo nio lio sto bro ", std::u16string_view(month).substr(month.size() - 3)) &&
        !day.empty() && allDigits(day)) {
        ja(k + 1).clear();
        join3(k, Swapped, Right);
        // ", 2020": the year in front, with "年"; an empty text is no year.
        if (ja(k + 1) == u"," && !ja(k + 2).empty() && allDigits(ja(k + 2))) {
            t.appendParticle(k + 2, u"年");
            join3(k, Swapped, Left);
        }
    }
    // "en" before a date is "に".
    if (k > sx() && toLower(t.firstNonBlankToken(k - 1)) == u"en") {
        ja(k - 1) = u"に";
    }
}

void PostLookupPasses::SakujoA()
{
    // A reading of several words pushes out the readings inside it, except the first part of a
    // split expression.
    forwardPass(0, top(), [&](int& k) {
        if (span(k) > 1) {
            int j = k + 1;
            while (j <= ex() && from(j) >= from(k) && to(j) <= to(k) && to(j) != 0) {
                if (contains(condition(j), u'=')) {
                    ++j;
                } else if (!removed(j)) {
                    break;
                }
            }
        }
    });
    backwardPass(top(), 0, [&](int& k) {
        // English "please" before a verb: the verb reading of "please" itself goes.
        if (c(k) == 60 && toLower(t.firstToken(k)) == u"please" && classAfter(k) == 30) {
            if (t.spanRelation(k, k + 1) == 0) {
                remove(k + 1);
            } else if (t.spanRelation(k, k - 1) == 0) {
                remove(k - 1);
            }
        }
        // A noun reading with form 9 pushes out the form-1 noun reading of the same word.
        if (g(k) == 1 && form(k) == 9) {
            if (from(k + 1) == from(k) && g(k + 1) == 1 && form(k + 1) == 1) {
                remove(k + 1);
            } else if (k > sx() && from(k - 1) == from(k) && g(k - 1) == 1 && form(k - 1) == 1) {
                remove(k - 1);
            }
        }
    });
    ctx.trace.dump(t, u" sakujoA EX");
    forwardPass(sx(), ex(), [&](int& k) {
        // Readings whose condition marks them for deletion go, however many stand in a row.
        removeWhile(k, [&] { return condition(k) == u"(DEL)"; });
        // A reading inside the longer reading before it goes; the entry that moves up is looked at
        // again.
        if (k > 0 && span(k - 1) >= 2) {
            if (removeWhile(k, [&] { return from(k) > from(k - 1) && to(k) <= to(k - 1); })) {
                --k;
            }
        }
    });
    forwardPass(sx(), ex(), [&](int& k) {
        // Readings marked for deletion go, however many stand in a row.
        removeWhile(k, [&] { return ja(k) == u"(DEL)"; });
        // An intensifier takes the adjective or adverb after it, unless it is a comparative.
        const int n = following(k);
        if (c(k) == 61 && n >= 0 && is(g(n), 5, 6)) {
            for (int between = n - k - 1; between > 0; --between) {
                remove(k + 1);
            }
            if (form(k) != 2) {
                join(k, AsIs, Right);
            }
        }
    });
    forwardPass(0, top(), [&](int& k) {
        // A word read both as noun and as adjective before a noun is the adjective.
        if (t.spanRelation(k, k + 1) == 0 && g(k) == 1 && g(k + 1) == 5 && majorClassOf(classAfter(k)) == 1) {
            remove(k);
        }
    });
}

bool PostLookupPasses::followsDeterminer(int k)
{
    for (int n = k - 1; n >= 0 && to(n) >= from(k); --n) {
        if (to(n) == from(k) && (c(n) == 80 || (t.firstToken(n) == u"'s" && t.findSameStart(k, 10) >= 0))) {
            return true;
        }
    }
    return false;
}

void PostLookupPasses::SakujoTB()
{
    ctx.trace.dump(t, u" sakujoTB st");
    forwardPass(0, top(), [&](int& k) {
        // Adverb readings marked for deletion go, however many stand in a row.
        removeWhile(k, [&] { return c(k) == 60 && ja(k) == u"(DEL)"; });
    });
    // Readings from multi-word expressions (those with a condition) that lose to their
    // neighbours. A removed entry's place is looked at again; the last entry never is.
    forwardPass(0, top(), [&](int& k) {
        if (k >= top() || condition(k).empty()) {
            return;
        }
        // The first part of a split expression yields to a verb reading of the same word, and a
        // noun expression after a pronoun to a verb reading.
        if ((ja(k).starts_with(u"=") && c(k) == 30 && t.findSameStart(k, 30) >= 0) ||
            (g(k) == 1 && t.findSameStart(k, 30) >= 0 && t.findEndingAt(k, 20) >= 0)) {
            if (removed(k)) {
                --k;
            }
            return;
        }
        // After an article, or after "'s" where the word also reads as a noun, it is no verb.
        if (c(k) == 30 && (form(k) & 4) == 0 && followsDeterminer(k)) {
            if (removed(k)) {
                --k;
            }
            return;
        }
        // An expression of three words or more pushes out the readings inside it.
        if (span(k) > 2) {
            removeWhile(k + 1, [&] { return k < top() && is(t.spanRelation(k, k + 1), 0, 1); });
        }
        // So does a noun expression of two words or more.
        if (span(k) >= 2 && g(k) == 1) {
            removeWhile(k + 1, [&] { return k < top() && is(t.spanRelation(k, k + 1), 0, 1); });
        }
        // Of a pair of readings that exclude each other, this one goes when its partner is there.
        if (t.pairPartner(k, u'+') >= 0 || t.pairPartner(k, u'-') >= 0) {
            if (removed(k)) {
                --k;
            }
        }
    });
    TB2();
}

void PostLookupPasses::TB2()
{
    ctx.trace.dump(t, u" TB2 strt");
    forwardPass(1, top(), [&](int& k) {
        // A reading that starts inside the one before it and ends with it is a leftover of it.
        if (from(k) > from(k - 1) && from(k) < to(k - 1) && to(k) == to(k - 1)) {
            remove(k);
        }
    });
    ctx.trace.dump(t, u"sakujoTB2 666");
}

}  // namespace esp

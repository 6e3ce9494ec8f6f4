// Comparatives, articles and single-word rules after the lookup.
#include <string>

#include "analysis/post_lookup_passes.h"
#include "table/string_utils.h"

namespace esp {

void PostLookupPasses::takeOffComparative(int k)
{
    // A comparative reads "より..." ("than ..."); where the comparison is said otherwise it goes.
    if (ja(k).starts_with(u"より")) {
        ja(k).erase(0, 2);
    }
}

void PostLookupPasses::Keiyoushi()
{
    forwardPass(0, top(), [&](int& i) {
        // A comparative either doubles with "kaj" or pairs with a second one; at most one applies.
        if (is(g(i), 5, 6) && form(i) == 2) {
            // "pli granda kaj pli granda": "だんだん" with the adverb, one entry.
            if (t.entryWordsJoined(i + 1) == u"kaj" && t.entryWordsJoined(i + 2) == t.entryWordsJoined(i) &&
                form(i + 2) == 2) {
                takeOffComparative(i);
                takeOffComparative(i + 2);
                prependText(ja(i), u"だんだん");
                t.makeAdverb(i);
                ja(i + 1).clear();
                ja(i + 2).clear();
                join3(i, AsIs, Left);
                form(i) = 0;
            } else {
                correlativeComparative(i);
            }
        }
        // English "that" after a verb, before a subject and its verb, opens the clause.
        if (g(i) == 3 && t.entryWordsJoined(i + 1) == u"that" && t.isNominal(i + 2) && t.isVerb(i + 3) &&
            contains(ja(i), u"?T")) {
            ja(i + 1).clear();
            c(i + 1) = 29;
        }
    });
}

void PostLookupPasses::correlativeComparative(int i)
{
    // English "the more A, the more B": both comparatives become adverbs and take their "the".
    int comma = -1;
    if (i > 0 && toLower(t.entryWordsShort(i - 1)) == u"the") {
        for (int j = i + 1; j <= top() && comma < 0; ++j) {
            if (t.entryWordsShort(j) != u"," || t.entryWordsShort(j + 1) != u"the") {
                continue;
            }
            takeOffComparative(i);
            takeOffComparative(j + 2);
            if (t.firstToken(j + 2) == u"more") {
                ja(j + 2) = u"より多く";
                c(j + 2) = 60;
                comma = j;
            } else if (is(g(j + 2), 5, 6) && form(j + 2) == 2) {
                comma = j;
            }
        }
    }
    // A comparative standing alone is an ordinary adjective or adverb.
    if (comma < 0) {
        form(i) = 0;
        return;
    }
    const int second = comma + 2;
    form(i) = 4;
    form(second) = 4;
    t.makeAdverb(i);
    t.makeAdverb(second);
    join(second - 1, AsIs, Right);
    if (t.entryWordsJoined(i) == u"more") {
        ja(i) = u"より多く";
    }
    join(i - 1, AsIs, Right);
}

void PostLookupPasses::Kanshi()
{
    ctx.trace.dump(t, u" KANin");
    forwardPass(0, top(), [&](int& i) {
        // English "her" between a verb and a noun is the possessive "彼女の".
        const int p = t.prevEntry(i);
        if (t.firstNonBlankToken(i) == u"her" && c(i) == 21 && majorClassOf(classAfter(i)) == 1 && p >= 0 &&
            c(p) == 30 && !contains(ja(p), u'?')) {
            c(i) = 80;
            ja(i) = u"彼女の";
        }
        // A determiner goes into every noun, adjective or adverb reading of the next word; "la"
        // stays apart before a comparative.
        if (c(i) == 80) {
            const bool isArticle = toLower(t.entryWordsJoined(i)) == u"la";
            const std::u16string determiner = ja(i);
            bool merged = false;
            const int first = following(i);
            for (int n = first; n >= 0 && n <= ex() && from(n) == to(i); ++n) {
                if (is(g(n), 1, 5, 6) && (!isArticle || form(n) != 2)) {
                    prependText(ja(n), determiner);
                    from(n) = from(i);
                    merged = true;
                }
            }
            if (merged) {
                remove(i);
            }
        }
    });
    ctx.trace.dump(t, u" kansi");
}

void PostLookupPasses::kobetsu()
{
    forwardPass(0, top(), [&](int& i) {
        // Two subordinator readings of English "that": one is enough.
        if (t.firstNonBlankToken(i) == u"that" && t.spanRelation(i, i + 1) == 0 && c(i) == 29 &&
            c(i + 1) == 29) {
            remove(i);
        }
    });
}

}  // namespace esp

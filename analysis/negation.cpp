// Negation of predicate templates.
#include "analysis/negation.h"

#include <string_view>

#include "analysis/conjugation.h"
#include "table/string_utils.h"

namespace esp {

namespace {

struct Replacement {
    std::u16string_view from;
    std::u16string_view to;
};

// With the marker: each pattern's first occurrence, one after the other in this order.
constexpr Replacement kNegated[] = {
    {u"{ある}", u"ない"},
    {u"{あった}", u"なかった"},
    {u"{あれ}", u"あるな"},
    {u"%3", u"%7ない"},
    {u"%6", u"%7なかった"},
    {u"{いる}", u"いない"},
    {u"{いた}", u"いなかった"},
    {u"{いろ}", u"いるな"},
};

// Without it the auxiliaries only lose their braces.
constexpr Replacement kAffirmative[] = {
    {u"{ある}", u"ある"},
    {u"{あった}", u"あった"},
    {u"{あれ}", u"あれ"},
    {u"{いる}", u"いる"},
    {u"{いた}", u"いた"},
    {u"{いろ}", u"いろ"},
};

void replaceFirst(std::u16string& text, const Replacement& r)
{
    const std::size_t at = text.find(r.from);
    if (at != std::u16string::npos) {
        text.replace(at, r.from.size(), r.to);
    }
}

}  // namespace

void hiteishoei(SentenceContext& ctx, std::u16string& text)
{
    if (contains(text, u"{否定}")) {
        for (const Replacement& r : kNegated) {
            replaceFirst(text, r);
        }
        // The te-form goes through deleteChars, so a "%5" that ends the text behaves as it does
        // everywhere else a template is cut.
        const int at = inStr(text, u"%5");
        if (at > 0) {
            deleteChars(text, at, 2);
            insertAt(text, at, u"%7ないで");
        }
    } else {
        for (const Replacement& r : kAffirmative) {
            replaceFirst(text, r);
        }
    }
    ctx.trace.dump4(ctx.table, u"hiteishoei out", ctx.translationPrefix, ctx.translationSuffix);
}

}  // namespace esp

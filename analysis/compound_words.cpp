// Readings of words the dictionary and the endings do not explain: compounds written with "-" or
// "/", compounds written as one word, adjectives with a verb ending, and the last resort, the word
// itself with a class guessed from its ending. Components are read with small dictionary lookups
// that strip the endings a component may carry.
#include "analysis/compound_words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "analysis/conjugation.h"
#include "analysis/lookup_internal.h"
#include "table/string_utils.h"

namespace esp {
namespace {

std::u16string without(std::u16string_view w, std::size_t tail)
{
    return std::u16string(w.substr(0, w.size() > tail ? w.size() - tail : 0));
}

// Nouns and adjectives: what a plural or accusative form may stand for.
bool isNominalClass(int c)
{
    return (c >= 10 && c <= 19) || (c >= 50 && c <= 59);
}

// The two class digits a reading ends in: the last two digits of the class.
std::u16string classDigits(int wordClass)
{
    return padNumber(wordClass % 100 + 100, 2);
}

// The finite verb endings.
struct VerbEnding {
    std::u16string_view ending;
    int verbForm;
};
constexpr std::array<VerbEnding, 5> kVerbEndings = {{
    {u"as", 11},  // present
    {u"is", 12},  // past
    {u"os", 13},  // future
    {u"us", 14},  // conditional
    {u"u", 15},   // volitive
}};

bool hasVerbEnding(std::u16string_view w)
{
    return std::ranges::any_of(kVerbEndings, [&](const VerbEnding& v) { return w.ends_with(v.ending); });
}

// An adjective whose noun is known: "japana" through "Japanio" is not found, "lignaj" through
// "ligno" is, as an attribute.
ComponentReading nounAsAttribute(LookupContext& ctx, std::u16string_view stem)
{
    ComponentReading noun = firstReading(ctx, std::u16string(stem) + u"o");
    if (noun.wordClass >= 10 && noun.wordClass <= 19) {
        return {52, std::move(noun.text)};
    }
    return {-1, {}};
}

// The vowel pattern of a word: "0" for a vowel, "1" for anything else.
std::u16string vowelPattern(std::u16string_view w)
{
    std::u16string pattern;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const char16_t c = w[i];
        const bool isVowel = c == u'a' || c == u'e' || c == u'i' || c == u'o' ||
                             (c == u'u' && (i + 1 >= w.size() || w[i + 1] != u'~'));
        pattern.push_back(isVowel ? u'0' : u'1');
    }
    return pattern;
}

// The places where a one-word compound may be split (lengths of the head), in the order they are
// tried: after a linking "o", between two consonants before a vowel, after the vowel between two
// consonants, then anywhere that is not inside a letter.
std::vector<std::size_t> compoundSplits(std::u16string_view w)
{
    const std::size_t n = w.size();
    const std::u16string pattern = vowelPattern(w.substr(0, n - 2));
    std::vector<std::size_t> splits;
    for (std::size_t i = 1; i + 2 < n; ++i) {
        if (w[i] == u'o') {
            splits.push_back(i + 1);
        }
    }
    for (std::size_t i = 0; i + 3 <= pattern.size(); ++i) {
        if (pattern.compare(i, 3, u"110") == 0) {
            splits.push_back(i + 1);
        }
    }
    for (std::size_t i = 0; i + 3 <= pattern.size(); ++i) {
        if (pattern.compare(i, 3, u"101") == 0) {
            splits.push_back(i + 2);
        }
    }
    for (std::size_t j = 2; j + 3 <= n; ++j) {
        if (w[j - 1] != u'o' && w[j] != u'^') {
            splits.push_back(j);
        }
    }
    // A split already tried gives the same answer again.
    std::vector<std::size_t> unique;
    for (const std::size_t s : splits) {
        if (std::ranges::find(unique, s) == unique.end()) {
            unique.push_back(s);
        }
    }
    return unique;
}

// The reading of the tail of a one-word compound: as a component, through an affix, as the
// adverb of an adjective, or as a verb form.
ComponentReading tailReading(LookupContext& ctx, std::u16string_view tail)
{
    ComponentReading r = componentReading(ctx, tail);
    if (r.wordClass >= 0) {
        return r;
    }
    r = affixReading(ctx, tail);
    if (r.wordClass >= 0) {
        return r;
    }
    std::u16string gloss;
    if (tail.ends_with(u'e')) {
        const int c = classOfWord(ctx, without(tail, 1) + u"a", gloss);
        if (c >= 50 && c <= 59) {
            return {60, gloss + u"に"};
        }
    }
    if (tail.size() > 2 && hasVerbEnding(tail)) {
        const Infinitive infinitive = toInfinitive(tail);
        if (classOfWord(ctx, infinitive.word, gloss) == 30) {
            return {30, gloss};
        }
        r = affixReading(ctx, infinitive.word);
        if (r.wordClass == 30) {
            return r;
        }
    }
    return {-1, {}};
}

ComponentReading headReading(LookupContext& ctx, std::u16string_view head, std::u16string_view tail)
{
    if (head.ends_with(u'j') || head.ends_with(u'n')) {
        if (head == u"sen") {
            return {70, u"無"};
        }
        if (head == u"sin") {
            return {70, u"自分"};
        }
        ComponentReading r = componentReading(ctx, std::u16string(head) + u"o");
        if (r.wordClass >= 0) {
            return r;
        }
    } else if (head == u"de") {
        return {70, u"から"};
    }
    ComponentReading r = componentReading(ctx, head);
    if (r.wordClass >= 0 || head.ends_with(u'o')) {
        return r;
    }
    // An adverb tail ("-e") goes better with an adjective head.
    const bool adjectiveFirst = tail.ends_with(u'e');
    for (const std::u16string_view vowel : {adjectiveFirst ? u"a" : u"o", adjectiveFirst ? u"o" : u"a"}) {
        r = componentReading(ctx, std::u16string(head) + std::u16string(vowel));
        if (r.wordClass >= 0) {
            return r;
        }
    }
    return {-1, {}};
}

}  // namespace

bool isSearchableWord(std::u16string_view word)
{
    return !word.empty() && word.find_first_of(u"*＊") == std::u16string_view::npos && word.front() != u'=' &&
           word.front() != u'＝';
}

int classOfWord(LookupContext& ctx, std::u16string_view word, std::u16string& gloss)
{
    if (!isSearchableWord(word)) {
        gloss = word;
        return -1;
    }
    return ctx.dictionary.wordClassOf(word, gloss);
}

FormReading unknownWordReading(std::u16string_view word)
{
    if (word.size() <= 2 || word.front() < u'a' || word.front() > u'z') {
        return {std::u16string(word) + u"19", 0};
    }
    std::u16string w(word);
    if (endsWithAny(w, {u"an", u"on", u"jn"})) {
        w.pop_back();
    }
    if (w.size() > 3) {
        if (w.ends_with(u'n')) {
            w.pop_back();
        }
        if (w.ends_with(u'j')) {
            w.pop_back();
        }
    }
    switch (w.back()) {
    case u'o':
        return {w + u"10", 0};
    case u'a':
        return {w + u"55", 0};
    case u'e':
        return {w + u"60", 0};
    case u'i':
        // A suru-verb on the word itself.
        return {w + u"S30", 0};
    case u'u':
        w.back() = u'i';
        return {w + u"S30", 15};
    default:
        break;
    }
    for (const VerbEnding& v : kVerbEndings) {
        if (v.ending.size() == 2 && w.ends_with(v.ending)) {
            return {without(w, 2) + u"iS30", v.verbForm};
        }
    }
    return {w + u"19", 0};
}

bool analyseUnfound(LookupContext& ctx, std::u16string_view word, FormReading& result)
{
    const std::size_t n = word.size();
    const std::u16string lower = toLower(word);
    std::size_t ending = 0;
    int verbForm = 0;
    for (const VerbEnding& v : kVerbEndings) {
        if (n > v.ending.size() && lower.ends_with(v.ending)) {
            ending = v.ending.size();
            verbForm = v.verbForm;
            break;
        }
    }
    // A word that is only its ending ("u", "i", "as") is not read as one.
    if (ending == 0 && n > 1 && lower.ends_with(u'i')) {
        ending = 1;
        verbForm = 10;
    }
    if (n <= 4 && verbForm == 14) {
        verbForm = 0;
    }

    // "grandas": an adjective used as a verb, built on the adjective.
    if (ending > 0) {
        const ComponentReading adjective = componentReading(ctx, without(word, ending) + u"a");
        if (adjective.wordClass < 0) {
            return false;
        }
        result = {u"<" + adjective.text + u">S30", verbForm};
        return true;
    }

    if (n > 6 && n < 20) {
        for (const std::size_t split : compoundSplits(word)) {
            std::u16string reading = glossCompound(ctx, word.substr(0, split), word.substr(split));
            if (!reading.empty()) {
                result = {std::move(reading), 0};
                return true;
            }
        }
    }

    // "kure" through the verb "kuri": its te-form.
    if (word.ends_with(u'e')) {
        std::u16string gloss;
        if (classOfWord(ctx, without(word, 1) + u"i", gloss) == 30) {
            std::u16string reading = gloss + u"%560";
            ctx.sentence.conjugation.cnvkatsu(reading);
            dropLeadingParticle(reading);
            result = {std::move(reading), 0};
            return true;
        }
    }
    return false;
}

std::u16string glossCompound(LookupContext& ctx, std::u16string_view head, std::u16string_view tail)
{
    // "malpli..." is a comparative, not a compound.
    if (toLower(head) == u"malpli") {
        return {};
    }
    ComponentReading tailPart = tailReading(ctx, tail);
    if (tailPart.wordClass < 0) {
        return {};
    }
    int c = tailPart.wordClass % 100;
    // Pronouns, prepositions and conjunctions do not end a compound.
    if ((c >= 20 && c <= 29) || (c >= 70 && c <= 79) || (c >= 90 && c <= 99)) {
        return {};
    }
    if (c == 30) {
        dropLeadingParticle(tailPart.text);
    }
    const ComponentReading headPart = headReading(ctx, head, tail);
    if (headPart.wordClass < 0) {
        return {};
    }
    std::u16string& text = tailPart.text;
    if (text.starts_with(u"を")) {
        text.erase(0, 1);
    }
    if (c == 37) {
        ctx.sentence.conjugation.cnvkatsu(text);
    }
    if ((c == 55 || c == 30) && (hasVerbEnding(tail) || tail.ends_with(u'i'))) {
        if (text.ends_with(u"%3")) {
            text.resize(text.size() - 2);
        }
        c = 30;
    }
    return headPart.text + u"+" + text + classDigits(c);
}

void splitCompound(LookupContext& ctx, std::u16string_view word, int t, char16_t separator)
{
    const std::u16string_view joint = separator == u'/' ? u"／" : u"-";
    std::u16string text;
    std::u16string rest(word);
    int lastClass = -1;
    while (true) {
        const std::size_t at = rest.find(separator);
        if (at == std::u16string::npos) {
            const ComponentReading last = componentReading(ctx, rest);
            text += last.wordClass >= 0 ? last.text : rest;
            lastClass = last.wordClass;
            break;
        }
        const std::u16string part = rest.substr(0, at);
        ComponentReading r = componentReading(ctx, part);
        // An empty part (a separator first or doubled) stays empty: "o" alone is no part of it.
        if (r.wordClass < 0 && !part.empty() && !part.ends_with(u'o')) {
            r = componentReading(ctx, part + u"o");
        }
        text += r.wordClass >= 0 ? r.text : part;
        text += joint;
        rest.erase(0, at + 1);
        // The rest may be known as a whole ("bona-hundo-domo" with "hundo-domo" known).
        ComponentReading whole = componentReading(ctx, rest);
        if (whole.wordClass < 0) {
            whole = affixReading(ctx, rest);
        }
        if (whole.wordClass >= 0) {
            text += whole.text;
            lastClass = whole.wordClass;
            break;
        }
    }
    jihsoSB4(ctx.sentence, 0, t, t + 1, text + (lastClass >= 0 ? classDigits(lastClass) : u"19"), u"");
}

ComponentReading componentReading(LookupContext& ctx, std::u16string_view word)
{
    const std::u16string w(word);
    if (w.empty()) {
        return {-1, w};
    }
    if (w.size() == 1) {
        return {19, w};
    }
    ComponentReading r = firstReading(ctx, w);
    if (r.wordClass >= 0) {
        return r;
    }
    if (endsWithAny(w, {u"ajn", u"ojn"})) {
        r = firstReading(ctx, without(w, 2));
        if (isNominalClass(r.wordClass)) {
            return r;
        }
        if (w.ends_with(u"ajn")) {
            r = nounAsAttribute(ctx, without(w, 3));
            if (r.wordClass >= 0) {
                return r;
            }
        }
    } else if (w.size() > 3 && endsWithAny(w, {u"oj", u"on", u"aj", u"an"})) {
        r = firstReading(ctx, without(w, 1));
        if (isNominalClass(r.wordClass)) {
            return r;
        }
        if (endsWithAny(w, {u"aj", u"an"})) {
            r = nounAsAttribute(ctx, without(w, 2));
            if (r.wordClass >= 0) {
                return r;
            }
        }
    } else if (w.size() > 3 && endsWithAny(w, {u"is", u"os", u"as", u"us"})) {
        // A finite verb inside a compound, in its tense.
        r = firstReading(ctx, without(w, 2) + u"i");
        if (r.text.ends_with(u"%3")) {
            if (w.ends_with(u"is")) {
                r.text.replace(r.text.size() - 2, 2, u"%6");
            } else if (w.ends_with(u"os") || w.ends_with(u"us")) {
                r.text.append(u"だろう");
            }
            return {3055, std::move(r.text)};
        }
    } else if (w.ends_with(u'a')) {
        r = nounAsAttribute(ctx, without(w, 1));
        if (r.wordClass >= 0) {
            return r;
        }
    }
    if (w.ends_with(u'e')) {
        r = firstReading(ctx, without(w, 1) + u"a");
        if (r.wordClass >= 0) {
            return {60, r.text + u"に"};
        }
    }
    return {-1, w};
}

ComponentReading firstReading(LookupContext& ctx, std::u16string_view headword)
{
    const std::u16string k(headword);
    if (k == u"first") {
        return {52, u"一番"};
    }
    if (!isSearchableWord(k)) {
        return {-1, k};
    }
    Dictionary& dictionary = ctx.dictionary;
    dictionary.startSearch(0, k);
    std::u16string key;
    std::u16string field;
    std::u16string fallback;
    bool hasFallback = false;
    while (dictionary.nextDicField(0, key, field) == kDicDelivered) {
        FieldReading r = readingOfTranslation(field);
        if (r.isVerb) {
            // A verb is a reading only when nothing else is.
            fallback = std::move(r.text);
            hasFallback = true;
            continue;
        }
        if (r.wordClass >= 0) {
            const int wordClass = readingClass(r.text);
            dropTail(r.text, 2);
            return {wordClass, std::move(r.text)};
        }
    }
    if (!k.empty() && k.front() >= u'A' && k.front() <= u'Z') {
        return firstReading(ctx, toLower(k));
    }
    if (hasFallback) {
        const std::size_t slash = fallback.find(u'/');
        return {55, slash == std::u16string::npos ? fallback : fallback.substr(slash + 1)};
    }
    return {-1, k};
}

FieldReading readingOfTranslation(std::u16string_view field)
{
    // Rules and expressions are not readings of the word itself.
    if (field.find_first_of(u"=#<>+-") != std::u16string_view::npos) {
        return {-1, std::u16string(field), false};
    }
    std::u16string text(field);
    // "＠" starts a comment that runs to the class digits.
    const std::size_t comment = text.find(u'＠');
    if (comment != std::u16string::npos) {
        text = text.substr(0, comment) + mid(field, static_cast<int>(field.size()) - 1);
    }
    if (!text.ends_with(u"30")) {
        const int wordClass = readingClass(text);
        return {wordClass, std::move(text), false};
    }
    ClassDigits split = splitClassDigits(text);
    std::u16string& body = split.text;
    // Of two particles in front of the verb ("への"), the first goes.
    if (!body.empty() && inStr(u"をがにとへのの", mid(body, 1, 2)) > 0) {
        body.erase(0, 1);
    }
    if (body.ends_with(u')')) {
        const std::size_t remark = body.find(u'(');
        if (remark != std::u16string::npos) {
            body.resize(remark);
        }
    }
    if (split.digits.size() == 3) {
        return {30, body + u"%3", true};
    }
    return {-1, std::move(body), true};
}

ComponentReading affixReading(LookupContext& ctx, std::u16string_view word)
{
    const std::u16string b = dropNumberCase(word);
    if (b.size() < 3) {
        return {-1, b};
    }
    const std::u16string lower = toLower(b);
    std::u16string gloss;
    for (const AffixRow& row : ctx.affixTable) {
        const std::u16string& a = row.affix;
        if (a.empty()) {
            break;
        }
        if (row.kind == kAffixPrefix) {
            if (a.size() + 2 < b.size() && lower.starts_with(a)) {
                const int c = classOfWord(ctx, b.substr(a.size()), gloss);
                if (c >= 0) {
                    return {c, u"<" + row.gloss + u">" + gloss};
                }
            }
            continue;
        }
        if (a.size() + 1 >= b.size() || !b.ends_with(a)) {
            continue;
        }
        std::u16string stem = toLower(b.substr(0, b.size() - a.size()));
        stem += row.replacement.empty() ? std::u16string(1, a.back()) : row.replacement;
        const int c = classOfWord(ctx, stem, gloss);
        if (c < 0) {
            continue;
        }
        std::u16string g = row.gloss;
        int wordClass = c;
        const std::size_t n = g.size();
        if (n >= 2 && g[n - 1] >= u'0' && g[n - 1] <= u'9' && g[n - 2] >= u'0' && g[n - 2] <= u'9') {
            wordClass = (g[n - 2] - u'0') * 10 + (g[n - 1] - u'0');
            g.resize(n - 2);
        }
        const bool isSuffixGloss = g.starts_with(u'+');
        if (isSuffixGloss) {
            g.erase(0, 1);
        }
        if (c == 30) {
            dropLeadingParticle(gloss);
            if (isSuffixGloss && !g.starts_with(u'%')) {
                g.insert(0, u"%3");
            }
        }
        if (!isSuffixGloss) {
            return {wordClass, u"<" + g + u">" + gloss};
        }
        if (g.starts_with(u'%')) {
            return {wordClass, gloss + g};
        }
        return {wordClass, gloss + u"<" + g + u">"};
    }
    return {-1, b};
}

Infinitive toInfinitive(std::u16string_view word)
{
    for (const VerbEnding& v : kVerbEndings) {
        if (word.size() > v.ending.size() && word.ends_with(v.ending)) {
            return {without(word, v.ending.size()) + u"i", v.verbForm};
        }
    }
    if (word.ends_with(u'i')) {
        return {std::u16string(word), 10};
    }
    return {std::u16string(word), 0};
}

std::u16string dropNumberCase(std::u16string_view word)
{
    if (endsWithAny(word, {u"ojn", u"ajn"})) {
        return without(word, 2);
    }
    if (endsWithAny(word, {u"oj", u"on", u"aj", u"an"})) {
        return without(word, 1);
    }
    return std::u16string(word);
}

ClassDigits splitClassDigits(std::u16string_view text)
{
    const std::size_t n = text.size();
    std::size_t count = n < 2 ? n : 2;
    if (n >= 3 && text[n - 3] >= u'0' && text[n - 3] <= u'9' &&
        (text[n - 2] == u'3' || text[n - 2] == u'4')) {
        count = 3;
    }
    return {std::u16string(text.substr(n - count)), std::u16string(text.substr(0, n - count))};
}

}  // namespace esp

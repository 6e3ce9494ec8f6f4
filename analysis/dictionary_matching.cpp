// Dictionary entries matched against the sentence: a word form with every headword that starts
// with it, multi-word headwords whose adjective and noun carry -j and -n, and the rule fields of
// an entry (cross-references, expressions with a gap, conditions on the words around it).
#include <array>
#include <optional>
#include <vector>

#include "analysis/lookup_internal.h"
#include "table/string_utils.h"

namespace esp {
namespace {

constexpr int kSentenceEnd = 999;  // a search range that runs to the end of the sentence
constexpr int kGapReach = 10;      // how far a gapped expression looks for its second part

const std::u16string& tokenAt(const WordTable& t, int k)
{
    return t.token(k).tokenText;
}

std::u16string_view trimmed(std::u16string_view s)
{
    return trimBlanks(s);
}

// The words of a text split at its blanks.
std::vector<std::u16string_view> wordsOf(std::u16string_view s)
{
    std::vector<std::u16string_view> words;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t blank = s.find(u' ', pos);
        const std::size_t end = blank == std::u16string_view::npos ? s.size() : blank;
        if (end > pos) {
            words.push_back(s.substr(pos, end - pos));
        }
        pos = end + 1;
    }
    return words;
}

// Plural and accusative endings that an adjective-noun headword takes in the sentence.
struct Agreement {
    std::u16string_view adjective;
    std::u16string_view noun;
    std::u16string_view ending;
};
constexpr std::array<Agreement, 3> kAgreements = {{
    {u"ajn", u"ojn", u"jn"},
    {u"an", u"on", u"n"},
    {u"aj", u"oj", u"j"},
}};

// The endings w and the next token agree in, or nullptr.
const Agreement* agreementOf(std::u16string_view w, std::u16string_view next)
{
    if (w.size() <= 3 || next.size() <= 3) {
        return nullptr;
    }
    for (const Agreement& a : kAgreements) {
        if (w.ends_with(a.adjective) && next.ends_with(a.noun)) {
            return &a;
        }
    }
    return nullptr;
}

// "bona tago" as the sentence has it: "bonajn tagojn" when the words agree in `a`.
std::u16string inflectedKey(std::u16string_view key, const Agreement& a)
{
    const std::size_t adjectiveEnd = key.find(u"a ");
    if (adjectiveEnd == std::u16string_view::npos) {
        return std::u16string(key);
    }
    std::u16string inflected(key);
    inflected.insert(adjectiveEnd + 1, a.ending);
    inflected.append(a.ending);
    return inflected;
}

// The sentence from w on, as headwords of several words are compared with it. Built once for
// all the headwords of a search; the runs of three and four words only when a headword needs them.
class WordsHere {
public:
    WordsHere(const WordTable& t, std::u16string_view w, std::u16string_view w2, int at)
        : table_(t), w_(w), w2_(w2), at_(at)
    {
    }

    // The token after the headword's last word, or 0 when the entry's key does not match here.
    int matchedEnd(std::u16string_view key)
    {
        if (key == w_ || key == w2_) {
            return at_ + 1;
        }
        if (key.find(u' ') == std::u16string_view::npos) {
            return 0;
        }
        if (!two_) {
            const std::u16string& next = tokenAt(table_, at_ + 1);
            two_ = std::u16string(w_) + u" " + next;
            lowerTwo_ = toLower(*two_);
            agreement_ = agreementOf(w_, next);
        }
        const std::u16string& two = *two_;
        const bool twoMatches = agreement_ != nullptr ? two == inflectedKey(key, *agreement_) : two == key;
        if (twoMatches || equalsLowered(lowerTwo_, key) ||
            (two.size() == key.size() + 1 && two.starts_with(key) && two.back() == u'n')) {
            return at_ + 2;
        }
        if (!three_) {
            three_ = two + u" " + tokenAt(table_, at_ + 2);
            lowerThree_ = toLower(*three_);
        }
        if (equalsLowered(lowerThree_, key)) {
            return at_ + 3;
        }
        if (!four_) {
            four_ = *three_ + u" " + tokenAt(table_, at_ + 3);
        }
        return *four_ == key ? at_ + 4 : 0;
    }

private:
    const WordTable& table_;
    std::u16string_view w_;
    std::u16string_view w2_;
    int at_;
    std::optional<std::u16string> two_;
    std::u16string lowerTwo_;
    const Agreement* agreement_ = nullptr;
    std::optional<std::u16string> three_;
    std::u16string lowerThree_;
    std::optional<std::u16string> four_;
};

// The headwords from the search's start on, up to the first above the bound, that can match
// where w stands: w itself, w2, and those of several words. The others match nowhere, whatever
// the sentence, so they are neither kept nor looked at.
struct HeadwordScan {
    std::vector<HeadwordCandidate> candidates;
    bool hasPassedBound = false;
    bool isSound = true;  // no broken chain or failed read: the same search would find the same
};

HeadwordScan scanHeadwords(Dictionary& dictionary, std::u16string_view prefix, std::u16string_view bound,
                           std::u16string_view w, std::u16string_view w2)
{
    HeadwordScan scan;
    dictionary.startSearch(0, std::u16string(prefix) + u"**");
    std::u16string key;
    int code = 0;
    // Most headwords in the range match nowhere here: their readings are not even decoded.
    while ((code = dictionary.nextDicMatchKey(0, key)) >= 0) {
        if (code == 0) {
            continue;
        }
        if (key > bound) {
            scan.hasPassedBound = true;
            break;
        }
        if (key == w || key == w2 || key.find(u' ') != std::u16string::npos) {
            HeadwordCandidate& candidate = scan.candidates.emplace_back();
            candidate.key = key;
            dictionary.matchedFields(0, candidate.fields);
        }
    }
    scan.isSound = code != kDicPointerError;
    return scan;
}

// One pass over the headwords that begin with w.
void matchHeadwords(LookupContext& ctx, int slot, std::u16string_view w, int t, const WordForm& form,
                    CrossReference& crossReference)
{
    WordTable& table = ctx.sentence.table;
    if (w.size() > static_cast<std::size_t>(kMaxPatternLength)) {
        jihsoSB4(ctx.sentence, slot, t, t + 1, std::u16string(w) + u"19", u"", form);
        return;
    }
    if (!isSearchableWord(w)) {
        return;
    }
    // "inter-nacia" is also looked up as "internacia".
    std::u16string w2(w);
    const std::size_t hyphen = w.find(u'-');
    if (hyphen != std::u16string_view::npos && hyphen >= 2) {
        w2.erase(hyphen, 1);
    }
    // Expressions are stored with the adjective in its base form: "bonajn" finds "bona tago".
    std::u16string prefix(w);
    if (prefix.size() > 4) {
        if (prefix.ends_with(u"ajn")) {
            prefix.pop_back();
        }
        if (prefix.ends_with(u"aj") || prefix.ends_with(u"an")) {
            prefix.pop_back();
        }
    }
    const std::u16string bound = prefix + u"z";

    // A trace shows every search, so a traced sentence searches afresh.
    LookupCache* cache = ctx.sentence.trace.linesEnabled() ? nullptr : ctx.cache;
    const std::vector<HeadwordCandidate>* candidates = cache ? cache->headwords(ctx.dictionary, w) : nullptr;
    HeadwordScan scan;
    if (candidates == nullptr) {
        scan = scanHeadwords(ctx.dictionary, prefix, bound, w, w2);
        candidates = &scan.candidates;
        if (cache != nullptr && scan.isSound) {
            candidates = &cache->keepHeadwords(ctx.dictionary, w, std::move(scan.candidates));
        }
    }
    WordsHere here(table, w, w2, t);
    for (const HeadwordCandidate& candidate : *candidates) {
        const std::u16string& key = candidate.key;
        const int e = here.matchedEnd(key);
        if (e == 0) {
            continue;
        }
        ctx.sentence.trace.line(u"jishoS1B-3 ", key, u" ", e);
        // A verb entry: its fields before the last are further readings of the same verb.
        std::u16string_view fields = candidate.fields;
        const bool isVerbEntry = fields.ends_with(u"30");
        if (isVerbEntry) {
            fields.remove_suffix(2);
        }
        std::vector<std::u16string> split;
        for (std::size_t pos = 0;;) {
            const std::size_t tab = fields.find(u'\t', pos);
            split.emplace_back(
                fields.substr(pos, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - pos));
            if (tab == std::u16string_view::npos) {
                break;
            }
            pos = tab + 1;
        }
        for (std::size_t i = 0; i < split.size(); ++i) {
            std::u16string& field = split[i];
            if (isVerbEntry && !(!field.empty() && field.back() >= u'0' && field.back() <= u'9') &&
                !field.starts_with(u"BE#")) {
                field.append(i + 1 == split.size() ? u"30" : u"99");
            }
            jishoS2(ctx, slot, field, t, e, form, crossReference);
        }
    }
    if (scan.hasPassedBound) {
        ctx.sentence.trace.line(u"dicgetB break -----------");
    }
}

// Adds [first, end) with the reading; the call's form applies.
void addReading(LookupContext& ctx, int slot, int first, int end, std::u16string_view reading,
                std::u16string_view condition, const WordForm& form)
{
    jihsoSB4(ctx.sentence, slot, first, end, reading, condition, form);
}

// An expression template "P=T": the words P after the headword, or a gap "* G" somewhere after
// it, with the reading T (and "A/B": A for the words found in the gap, B for the expression).
void matchTemplate(LookupContext& ctx, int slot, std::u16string_view field, std::size_t equals, int t, int e,
                   const WordForm& form)
{
    const WordTable& table = ctx.sentence.table;
    std::u16string_view words = field.substr(0, equals);
    std::u16string reading(field.substr(equals + 1));

    bool hasGap = false;
    std::u16string_view gap;
    int reach = kGapReach;
    const std::size_t star = words.find(u'*');
    if (star != std::u16string_view::npos) {
        hasGap = true;
        std::u16string_view after = words.substr(star + 1);
        if (after.size() >= 2 && after[0] >= u'1' && after[0] <= u'9' && after[1] == u' ') {
            reach = after[0] == u'9' ? kSentenceEnd : after[0] - u'0';
            after.remove_prefix(2);
        }
        gap = trimmed(after);
        words = words.substr(0, star);
    }
    words = trimmed(words);
    std::u16string gapReading;
    if (hasGap) {
        const std::size_t slash = reading.find(u'/');
        if (slash != std::u16string::npos) {
            gapReading = reading.substr(0, slash);
            reading.erase(0, slash + 1);
        }
    }
    const auto last = [&](int from) { return reach == kSentenceEnd ? kSentenceEnd : from + reach; };

    int expressionEnd = e;
    int found = -1;
    if (!words.empty()) {
        // One word right after the headword; a noun may carry its plural or accusative.
        const std::u16string& next = tokenAt(table, e);
        const bool isNext =
            words.find(u' ') == std::u16string_view::npos &&
            (next == words || (words.ends_with(u'o') && (next == std::u16string(words) + u"j" ||
                                                         next == std::u16string(words) + u"n")));
        if (!isNext) {
            return;
        }
        expressionEnd = e + 1;
        if (!hasGap) {
            addReading(ctx, slot, t, expressionEnd, reading, u"", form);
            return;
        }
        found = tanSearch(table, gap, e + 1, last(e + 1));
    } else {
        if (!hasGap) {
            return;
        }
        found = tanSearch(table, gap, e, last(e));
    }
    if (found < 0) {
        return;
    }
    addReading(ctx, slot, t, expressionEnd, reading, u"=", form);
    jihsoSB4(ctx.sentence, slot, found, found + wordCount(gap), gapReading, u"*");
}

}  // namespace

bool templateWordMatch(std::u16string_view word, std::u16string_view token)
{
    if (token == word) {
        return true;
    }
    if (!token.starts_with(word)) {
        return false;
    }
    const std::u16string_view ending = token.substr(word.size());
    return ending == u"j" || ending == u"n" || ending == u"jn";
}

int wordCount(std::u16string_view s)
{
    return static_cast<int>(wordsOf(trimmed(s)).size());
}

int tanSearch(const WordTable& t, std::u16string_view pattern, int a, int b)
{
    if (a < 0) {
        return -1;
    }
    std::vector<std::u16string_view> words;
    if (pattern.size() > 1) {
        words = wordsOf(pattern);
    }
    for (int j = a; j <= b && j < WordTable::kTokenSlots && !tokenAt(t, j).empty(); ++j) {
        const std::u16string& token = tokenAt(t, j);
        bool isMatch = token == pattern;
        if (!isMatch && !words.empty() && words.size() <= 3) {
            isMatch = true;
            for (std::size_t i = 0; i < words.size() && isMatch; ++i) {
                isMatch = templateWordMatch(words[i], tokenAt(t, j + static_cast<int>(i)));
            }
        }
        if (isMatch) {
            return j;
        }
        // An expression does not reach across the end of a clause.
        if (token == u"\"" || inStr(u".?!;:", token) > 0) {
            return -1;
        }
    }
    return -1;
}

void jishoS1B(LookupContext& ctx, int slot, std::u16string_view word, int t, const WordForm& form)
{
    if (word.empty()) {
        return;
    }
    ctx.sentence.trace.line(u"  jishoS1B ", word, u" ", t);
    CrossReference crossReference;
    matchHeadwords(ctx, slot, word, t, form, crossReference);
    // A cross-reference is followed once.
    if (!crossReference.headword.empty()) {
        const std::u16string headword = crossReference.headword;
        matchHeadwords(ctx, slot, headword, t, form, crossReference);
    }
    ctx.sentence.trace.line(u"S1B exit");
}

void jishoS2(LookupContext& ctx, int slot, std::u16string_view field, int t, int e, const WordForm& form,
             CrossReference& crossReference)
{
    const WordTable& table = ctx.sentence.table;
    ctx.sentence.trace.line(u"jishoS2 in ", field, u" ", t, e);
    std::u16string f(field);

    // "=iri30": read the word as that headword.
    if (f.starts_with(u'=')) {
        if (crossReference.headword.empty()) {
            crossReference.headword = f.substr(1);
            if (crossReference.headword.ends_with(u"30")) {
                crossReference.headword.resize(crossReference.headword.size() - 2);
                crossReference.wordClass = u"30";
            }
        }
        return;
    }
    // Through a verb reference only the verb readings marked for it count.
    if (crossReference.wordClass == u"30") {
        const std::size_t n = f.size();
        if (n < 3 || !f.ends_with(u"30") || !contains(u"1357", f[n - 3])) {
            return;
        }
        f.erase(n - 3, 1);
    }

    const std::size_t equals = f.find(u'=', 1);
    if (equals != std::u16string::npos) {
        matchTemplate(ctx, slot, f, equals, t, e, form);
        return;
    }
    if (f.starts_with(u"BE#")) {
        return;
    }
    // "W#T": the words W just before the headword belong to the expression.
    const std::size_t hash = f.find(u'#');
    if (hash != std::u16string::npos) {
        const std::u16string_view words = std::u16string_view(f).substr(0, hash);
        const int before = t - wordCount(words);
        if (before >= 0 && tanSearch(table, words, before, before) == before) {
            addReading(ctx, slot, before, e, std::u16string_view(f).substr(hash + 1), u"", form);
        }
        return;
    }
    const std::size_t less = f.find(u'<');
    if (less != std::u16string::npos) {
        const std::u16string_view words = std::u16string_view(f).substr(0, less);
        const std::u16string_view rest = std::u16string_view(f).substr(less + 1);
        if (rest.starts_with(u'<')) {
            // "W<<T": W is the word just before.
            if (t > 0 && tokenAt(table, t - 1) == words) {
                addReading(ctx, slot, t, e, rest.substr(1), u"<<", form);
            }
        } else if (rest.starts_with(u'>')) {
            // "W<>T": W anywhere in the sentence.
            if (tanSearch(table, words, 0, kSentenceEnd) >= 0) {
                addReading(ctx, slot, t, e, rest.substr(1), u">>", form);
            }
        } else if (tanSearch(table, words, 0, t - 1) >= 0) {
            // "W<T": W somewhere before.
            addReading(ctx, slot, t, e, rest, u"<", form);
        }
        return;
    }
    const std::size_t greater = f.find(u'>');
    if (greater != std::u16string::npos) {
        const std::u16string_view words = std::u16string_view(f).substr(0, greater);
        const std::u16string_view rest = std::u16string_view(f).substr(greater + 1);
        if (rest.starts_with(u'>')) {
            // "W>>T": W is the word right after.
            if (tokenAt(table, e) == words) {
                addReading(ctx, slot, t, e, rest.substr(1), u">>", form);
            }
        } else if (tanSearch(table, words, e, kSentenceEnd) >= 0) {
            // "W>T": W somewhere after.
            addReading(ctx, slot, t, e, rest, u"<", form);
        }
        return;
    }
    addReading(ctx, slot, t, e, f, u"", form);
}

}  // namespace esp

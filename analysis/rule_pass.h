// The vocabulary the rule passes are written in. A rule tests and rewrites entries by absolute
// index with the letters the rule tables use: c (class), g (major class), m (clause mark),
// s (case mark), ja (Japanese text), src and low (source words as typed and lower-cased), from
// and to (the tokens covered), end, start and start2 (clause boundaries), and acts with join,
// join3, remove and strip. A pass class
// derives from RulePass and writes each pass as one forwardPass or backwardPass call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/sentence_context.h"
#include "table/pass_walker.h"
#include "table/string_utils.h"
#include "table/word_table.h"

namespace esp {

// "v is one of the options": is(c(i), 56, 57), is(low(i), u"iu", u"iuj").
template <class V, class... Options> constexpr bool is(const V& v, const Options&... options)
{
    return ((v == options) || ...);
}

// w, with one blank on each side, occurs in a list written with blanks at both ends.
inline bool listed(std::u16string_view list, std::u16string_view w)
{
    return wordInList(list, w) > 0;
}

class RulePass {
public:
    explicit RulePass(SentenceContext& context) : ctx(context), t(context.table) {}
    RulePass(const RulePass&) = delete;
    RulePass& operator=(const RulePass&) = delete;

protected:
    static constexpr Order AsIs = Order::AsIs;
    static constexpr Order Swapped = Order::Swapped;
    static constexpr Head Left = Head::Left;
    static constexpr Head Right = Head::Right;

    // The range being worked on, as it stands now.
    int sx() const { return t.sx; }
    int ex() const { return t.ex; }
    int top() const { return t.TOP; }

    // The letters, by absolute index. Each call reads the table afresh: joins move entries, so no
    // reference is kept across one. Past the end of a range that is only part of the sentence a
    // position reads as no entry, and what is written there is dropped.
    std::int16_t& c(int k) { return at(k).wordClass; }
    int g(int k) { return k < 0 ? 1 : majorClassOf(at(k).wordClass); }
    std::int16_t& m(int k) { return at(k).clauseMark; }
    std::u16string& s(int k) { return at(k).caseMark; }
    std::u16string& ja(int k) { return at(k).entryJapanese; }
    std::int16_t& form(int k) { return at(k).verbForm; }
    std::u16string& condition(int k) { return at(k).entryCondition; }
    // The tokens an entry covers: from(k) up to, not including, to(k).
    std::int16_t& from(int k) { return at(k).entryStart; }
    std::int16_t& to(int k) { return at(k).entryEnd; }
    int span(int k) { return to(k) - from(k); }
    std::u16string src(int k) const { return reaches(k) ? t.entryWords(k) : std::u16string(); }
    std::u16string low(int k) const { return reaches(k) ? t.entryWordsLower(k) : std::u16string(); }

    // Entry k closes a clause: a terminator, a comma, a clause conjunction, the range start, or a
    // "," reading before a comma entry.
    bool end(int k)
    {
        return k >= 0 && (is(c(k), 1, 2, 9, 92, 93, 94, 95) || k == sx() || (ja(k) == u"," && c(k + 1) == 9));
    }
    // Entry k opens a clause: the range start, or the entry before it in the table ends one.
    bool start(int k)
    {
        return k <= sx() || is(c(k - 1), 0, 9, 29, 98, 92, 93, 94, 95) || (g(k - 1) == 6 && k == sx() + 1);
    }
    // As start, and also after a verb or a preposition.
    bool start2(int k) { return k <= sx() || is(g(k - 1), 3, 7) || start(k); }

    // The structural actions. A join whose last entry lies past ex does nothing (the table sees to
    // that); a removal or strip aimed past a partial range is dropped.
    void join(int k, Order order, Head head) { t.join(k, order, head); }
    void join3(int k, Order order, Head head) { t.join3(k, order, head); }
    void remove(int k)
    {
        if (reaches(k)) {
            t.remove(k);
        }
    }
    void strip(int k)
    {
        if (reaches(k)) {
            t.strip(k);
        }
    }

    // The table dump a stage writes between its passes, with the text kept in front of and
    // behind the range.
    void dump(std::u16string_view label)
    {
        ctx.trace.dump4(t, label, ctx.translationPrefix, ctx.translationSuffix);
    }

    // The pass loops, with this range's bounds.
    template <class Rules> void forwardPass(int first, int bound, Rules&& rules)
    {
        esp::forwardPass(t, first, bound, rules);
    }
    template <class Rules> void backwardPass(int bound, int last, Rules&& rules)
    {
        esp::backwardPass(t, bound, last, rules);
    }

    SentenceContext& ctx;
    WordTable& t;

private:
    bool reaches(int k) const { return !t.isBeyondRange(k); }
    Entry& at(int k)
    {
        if (reaches(k)) {
            return t[k];
        }
        scratch_ = Entry{};
        return scratch_;
    }

    Entry scratch_;  // what a position past a partial range reaches
};

}  // namespace esp

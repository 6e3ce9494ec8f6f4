// One reading per stretch of the sentence: longer readings win over the words inside them, the
// reading that reaches furthest wins, context conditions decide between alternatives of the same
// span, expressions win over plain words, and otherwise the reading found first stays.
#include <vector>

#include "analysis/lookup_internal.h"
#include "table/string_utils.h"

namespace esp {
namespace {

bool isEmptySlot(const Entry& e)
{
    return e.entryStart == 0 && e.entryEnd == 0;
}

// "NN" with a sign, and "Nx" with a sign, as the condition strings write a class and its group.
std::u16string classCode(int wordClass, char16_t sign)
{
    return padNumber(wordClass % 100 + 100, 2) + sign;
}
std::u16string groupCode(int wordClass, char16_t sign)
{
    return decimal(majorClassOf(wordClass) % 10) + u"x" + sign;
}

bool namesClass(std::u16string_view condition, int wordClass, char16_t sign)
{
    return contains(condition, classCode(wordClass, sign)) || contains(condition, groupCode(wordClass, sign));
}

// An article or adjective may stand between the word and the noun a condition names.
bool isModifier(int wordClass)
{
    return wordClass == 80 || (wordClass >= 50 && wordClass <= 59);
}

bool isNounClass(int wordClass)
{
    return wordClass >= 11 && wordClass <= 19;
}

// The next adjacent reading, or -1 when there is none (the table's accessor says 0 for that).
int followingEntry(const WordTable& t, int k)
{
    const int next = t.nextEntry(k);
    return next > k ? next : -1;
}

class OverlapElimination {
public:
    explicit OverlapElimination(SentenceContext& ctx) : ctx_(ctx), t_(ctx.table) {}

    void run();

private:
    void prepare();
    void dropShorterAlternatives();
    void keepFurthestReach();
    void chooseAmongAlternatives();
    void chooseInGroup(int first);
    void settleTableEnd();
    void markChain();
    void dropCrossingReadings();
    void closeSingleEntry();
    void trimEmptyTail();

    int groupEnd(int first) const
    {
        int last = first;
        while (last + 1 < t_.TOP && t_[last + 1].entryStart == t_[first].entryStart) {
            ++last;
        }
        return last;
    }
    // Removes alternative k of the group [first, last]; false when it is the last one left.
    bool removeAlternative(int k, int first, int& last)
    {
        if (last == first) {
            return false;
        }
        t_.remove(k);
        --last;
        return true;
    }

    SentenceContext& ctx_;
    WordTable& t_;
};

void OverlapElimination::run()
{
    ctx_.trace.line(u" ** chkDelnew start ** ");
    prepare();
    dropShorterAlternatives();
    keepFurthestReach();
    chooseAmongAlternatives();
    settleTableEnd();
    markChain();
    dropCrossingReadings();
    closeSingleEntry();
    trimEmptyTail();
    ctx_.trace.line(u"chkDelnew EXIT----");
}

// A verb found without an analysed ending is in its dictionary form.
void OverlapElimination::prepare()
{
    for (int k = 0; k < t_.TOP; ++k) {
        Entry& e = t_[k];
        e.clauseMark = 0;
        if (e.wordClass == 30 && e.verbForm == 0) {
            e.wordClass = 36;
        }
    }
}

// Of the readings that start at the same token, only the longest stay.
void OverlapElimination::dropShorterAlternatives()
{
    for (int k = t_.TOP - 1; k > 0; --k) {
        int first = k;
        while (first > 0 && t_[first - 1].entryStart == t_[k].entryStart) {
            --first;
        }
        if (t_[k].entryEnd < t_[first].entryEnd) {
            t_.remove(k);
        }
    }
}

// Words inside a longer expression lose their own readings: a reading stays only when it carries
// the sentence further than the readings before it.
void OverlapElimination::keepFurthestReach()
{
    if (t_.TOP <= 0) {
        return;
    }
    std::vector<bool> marked(static_cast<std::size_t>(t_.TOP), false);
    int h = t_[0].entryStart;
    int l = t_[0].entryEnd;
    for (int first = 0; first < t_.TOP;) {
        const int last = groupEnd(first);
        for (int k = first; k <= last; ++k) {
            if (t_[k].entryEnd > l) {
                h = t_[k].entryStart;
                l = t_[k].entryEnd;
            }
        }
        for (int k = first; k <= last; ++k) {
            marked[static_cast<std::size_t>(k)] = t_[k].entryStart != h || t_[k].entryEnd != l;
        }
        first = last + 1;
    }
    for (int k = static_cast<int>(marked.size()) - 1; k >= 0; --k) {
        if (marked[static_cast<std::size_t>(k)]) {
            t_.remove(k);
        }
    }
}

void OverlapElimination::chooseAmongAlternatives()
{
    // The bound follows the table as groups shrink to one reading.
    for (int k = 0; k + 1 < t_.TOP; ++k) {
        if (t_[k + 1].entryStart == t_[k].entryStart) {
            chooseInGroup(k);
        }
    }
}

void OverlapElimination::chooseInGroup(int first)
{
    int last = groupEnd(first);
    const auto conditionOf = [&](int k) { return t_[k].entryCondition; };

    // A reading that needs a certain following word goes when that word is not there.
    for (int k = last; k >= first; --k) {
        const std::u16string m = conditionOf(k);
        if (contains(m, u'+') && !contains(m, u'-') && !followingCondition(t_, k, m)) {
            removeAlternative(k, first, last);
        }
    }

    // An expression reading wins over the plain readings of its first word.
    for (int k = first; k <= last; ++k) {
        if (contains(conditionOf(k), u'=') || contains(conditionOf(k), u'*')) {
            for (int j = last; j >= first; --j) {
                if (j != k) {
                    t_.remove(j);
                }
            }
            last = first;
            break;
        }
    }

    // The context conditions decide: readings whose condition holds beat the others, and
    // readings whose condition fails go.
    if (last > first) {
        enum class Verdict { None, Satisfied, Failed };
        std::vector<Verdict> verdicts;
        for (int k = first; k <= last; ++k) {
            const std::u16string m = conditionOf(k);
            Verdict v = Verdict::None;
            if (contains(m, u'+')) {
                const bool holds =
                    followingCondition(t_, k, m) || (contains(m, u'-') && precedingCondition(t_, k, m));
                v = holds ? Verdict::Satisfied : Verdict::Failed;
            } else if (contains(m, u'-')) {
                v = precedingCondition(t_, k, m) ? Verdict::Satisfied : Verdict::Failed;
            }
            verdicts.push_back(v);
        }
        const auto any = [&](Verdict wanted) {
            for (const Verdict v : verdicts) {
                if (v == wanted) {
                    return true;
                }
            }
            return false;
        };
        if (any(Verdict::Satisfied)) {
            for (int k = last; k >= first; --k) {
                if (verdicts[static_cast<std::size_t>(k - first)] != Verdict::Satisfied &&
                    removeAlternative(k, first, last)) {
                    verdicts.erase(verdicts.begin() + (k - first));
                }
            }
        }
        if (last > first && any(Verdict::Failed)) {
            for (int k = last; k >= first; --k) {
                if (verdicts[static_cast<std::size_t>(k - first)] == Verdict::Failed &&
                    removeAlternative(k, first, last)) {
                    verdicts.erase(verdicts.begin() + (k - first));
                }
            }
        }
    }

    // Otherwise the reading found first stays.
    if (last > first) {
        for (int k = last; k > first; --k) {
            t_.remove(k);
        }
        ctx_.trace.line(u"     強制削除後");
    }

    // The words inside a gapped expression belong to it.
    if (t_[first].entryCondition == u"=") {
        const int start = t_[first].entryStart;
        const int end = t_[first].entryEnd;
        for (int k = t_.TOP - 1; k > first; --k) {
            if (t_[k].entryStart > start && t_[k].entryStart < end) {
                t_.remove(k);
            }
        }
    }
}

// TOP becomes the last entry's index; a final full stop or question mark ends the sentence.
void OverlapElimination::settleTableEnd()
{
    if (t_.TOP > 0 && isEmptySlot(t_[t_.TOP])) {
        --t_.TOP;
    }
    Entry& last = t_[t_.TOP];
    const std::u16string& ja = last.entryJapanese;
    if (last.wordClass != 1 && !contains(ja, u"??") && !contains(ja, u"?u") && !contains(ja, u"!!")) {
        if (contains(ja, u"？") || inStr(u"。!?.:？！ ", ja) > 0) {
            last.wordClass = 1;
        }
    }
}

// Marks the readings that carry the sentence on from its start.
void OverlapElimination::markChain()
{
    for (int k = 0; k <= t_.TOP; ++k) {
        t_[k].clauseMark = 0;
    }
    t_[0].clauseMark = 1;
    int reach = t_[0].entryEnd;
    for (int k = 1; k <= t_.TOP; ++k) {
        if (t_[k].entryStart == reach && t_[k].entryEnd > reach) {
            t_[k].clauseMark = 1;
            reach = t_[k].entryEnd;
        }
    }
    t_.ex = t_.TOP;
}

// Of two crossing readings, the one that starts inside its neighbour goes when the neighbour
// already has a reading following it.
void OverlapElimination::dropCrossingReadings()
{
    for (int k = 0; k < t_.ex; ++k) {
        while (k + 1 <= t_.ex) {
            const int successor = followingEntry(t_, k);
            const int start = t_[k + 1].entryStart;
            if (successor < 0 || successor == k + 1 || start <= t_[k].entryStart || start >= t_[k].entryEnd) {
                break;
            }
            t_.remove(k + 1);
        }
    }
}

// A sentence is never left with a single entry: a blank sentence end follows it. A sentence
// without tokens has no entry to close.
void OverlapElimination::closeSingleEntry()
{
    if (t_.ex != 0 || isEmptySlot(t_[0])) {
        return;
    }
    Entry end;
    end.entryJapanese.assign(1, u' ');
    end.wordClass = 1;
    end.entryStart = t_[0].entryEnd;
    end.entryEnd = t_[0].entryEnd;
    t_[1] = std::move(end);
    t_.TOP = 1;
    t_.ex = 1;
}

void OverlapElimination::trimEmptyTail()
{
    while (t_.TOP >= 2 && isEmptySlot(t_[t_.TOP])) {
        --t_.TOP;
    }
    t_.ex = t_.TOP;
}

}  // namespace

bool followingCondition(const WordTable& t, int k, std::u16string_view condition)
{
    const int end = t[k].entryEnd;
    for (int i = k + 1; i < WordTable::kEntrySlots && i <= t.TOP; ++i) {
        const Entry& e = t[i];
        if (e.entryStart > end || (isEmptySlot(e) && i > 0)) {
            break;
        }
        if (e.entryStart != end) {
            continue;
        }
        if (namesClass(condition, e.wordClass, u'+')) {
            return true;
        }
        // "a good man": the condition names the noun after the adjective.
        if (isModifier(e.wordClass)) {
            const int d = followingEntry(t, i);
            if (d >= 0 && isNounClass(t[d].wordClass) &&
                contains(condition, classCode(t[d].wordClass, u'+'))) {
                return true;
            }
        }
    }
    return false;
}

bool precedingCondition(const WordTable& t, int k, std::u16string_view condition)
{
    const int start = t[k].entryStart;
    for (int v = k - 1; v >= t.sx && v >= 0; --v) {
        const Entry& e = t[v];
        if (e.entryEnd < start) {
            return false;
        }
        if (e.entryEnd != start) {
            continue;
        }
        if (namesClass(condition, e.wordClass, u'-')) {
            return true;
        }
        if (isModifier(e.wordClass)) {
            const int d = followingEntry(t, v);
            if (d >= 0 && isNounClass(t[d].wordClass) &&
                contains(condition, classCode(t[d].wordClass, u'-'))) {
                return false;
            }
        }
    }
    return false;
}

void chkDelnew(SentenceContext& ctx)
{
    OverlapElimination(ctx).run();
}

}  // namespace esp

// The lookup's own cache of dictionary results.
#include "analysis/lookup_cache.h"

#include "dictionary/dictionary.h"

namespace esp {

namespace {

// What a kept string costs beyond its owner, roughly: its characters and the allocation.
std::size_t textBytes(std::u16string_view text)
{
    return text.size() * sizeof(char16_t) + 32;
}

}  // namespace

// Empties the cache when it has not yet recorded a dictionary, or when the dictionary's change
// count differs from the one recorded, then records the current count.
void LookupCache::follow(const Dictionary& dictionary)
{
    if (!isFollowing_ || changeCount_ != dictionary.changeCount()) {
        clear();
        changeCount_ = dictionary.changeCount();
        isFollowing_ = true;
    }
}

const std::vector<HeadwordCandidate>* LookupCache::headwords(const Dictionary& dictionary,
                                                             std::u16string_view word)
{
    follow(dictionary);
    const auto found = headwords_.find(word);
    return found == headwords_.end() ? nullptr : &found->second;
}

const std::vector<HeadwordCandidate>& LookupCache::keepHeadwords(const Dictionary& dictionary,
                                                                 std::u16string_view word,
                                                                 std::vector<HeadwordCandidate> candidates)
{
    follow(dictionary);
    // The estimate counts the form, a fixed per-entry amount, and the key and fields of each
    // candidate.
    std::size_t bytes = textBytes(word) + 64;
    for (const HeadwordCandidate& c : candidates) {
        bytes += textBytes(c.key) + textBytes(c.fields);
    }
    // When this entry would pass kMaxBytes, everything kept goes first and the change count is
    // recorded again, because clear() resets isFollowing_.
    if (bytes_ + bytes > kMaxBytes) {
        clear();
        changeCount_ = dictionary.changeCount();
        isFollowing_ = true;
    }
    bytes_ += bytes;
    // The returned reference points into the map and stays valid until the next clear(), which a
    // later follow() or keepHeadwords() may trigger.
    return headwords_.insert_or_assign(std::u16string(word), std::move(candidates)).first->second;
}

void LookupCache::clear()
{
    headwords_.clear();
    bytes_ = 0;
    // With isFollowing_ false, the next follow() records the dictionary's change count afresh.
    isFollowing_ = false;
}

}  // namespace esp

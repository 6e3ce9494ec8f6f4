// Dictionary results kept for the word forms that recur in a text, so that a form is searched
// once and not at each occurrence. They hold while the dictionary's contents stay the same, and
// the memory they take is bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace esp {

class Dictionary;

// A headword that can match where its word form stands, with its fields as stored.
struct HeadwordCandidate {
    std::u16string key;
    std::u16string fields;
};

class LookupCache {
public:
    // Beyond this the cache starts again empty: a long text of ever new words cannot grow it.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // The candidates kept for the word form, or nullptr. Everything kept goes first when the
    // dictionary may have changed since.
    const std::vector<HeadwordCandidate>* headwords(const Dictionary& dictionary, std::u16string_view word);

    // Keeps the candidates of a word form and returns where they now are.
    const std::vector<HeadwordCandidate>& keepHeadwords(const Dictionary& dictionary,
                                                        std::u16string_view word,
                                                        std::vector<HeadwordCandidate> candidates);

    void clear();

private:
    void follow(const Dictionary& dictionary);

    // Looked up by a view of the word form, without making a string of it first.
    struct FormHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view form) const
        {
            return std::hash<std::u16string_view>{}(form);
        }
    };
    std::unordered_map<std::u16string, std::vector<HeadwordCandidate>, FormHash, std::equal_to<>> headwords_;
    std::size_t bytes_ = 0;
    std::uint64_t changeCount_ = 0;
    bool isFollowing_ = false;
};

}  // namespace esp

#pragma once
// A few short words, each with what it is (bits of the caller's own), looked up by their first letter: the
// layout stages ask it of every word of every paragraph, and a word is held against the two or three that
// open as it does instead of being hashed.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace guide::text {

class ListedWords {
public:
    // Kinds of a word added twice are joined.
    void add(std::u16string_view word, unsigned kinds) {
        if (word.empty() || !inBlock(word.front())) return;
        std::vector<Entry>& entries = byLetter_[word.front() - blockStart];
        for (Entry& e : entries)
            if (e.word == word) {
                e.kinds |= kinds;
                return;
            }
        entries.push_back({word, kinds});
    }
    unsigned kindsOf(std::u16string_view word) const {
        if (word.empty() || !inBlock(word.front())) return 0;
        for (const Entry& e : byLetter_[word.front() - blockStart])
            if (e.word == word) return e.kinds;
        return 0;
    }

private:
    // Every listed word is Persian or Arabic.
    static constexpr char16_t blockStart = u'\u0600';
    static constexpr std::size_t blockSize = 0x100;
    static bool inBlock(char16_t c) { return c >= blockStart && c < blockStart + blockSize; }
    struct Entry {
        std::u16string_view word;
        unsigned kinds = 0;
    };
    std::array<std::vector<Entry>, blockSize> byLetter_;
};

}  // namespace guide::text

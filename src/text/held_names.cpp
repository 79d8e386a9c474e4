#include "text/held_names.hpp"

#include <algorithm>
#include <utility>


namespace guide::text {
namespace {

std::span<const std::u16string_view>& listed() {
    static std::span<const std::u16string_view> names;
    return names;
}

bool separates(char16_t c) { return c == u' ' || c == u'\u00A0'; }
// What may stand against a word without being part of it: punctuation and brackets.
bool edgeOfWord(std::u16string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    const char16_t c = text[at];
    return separates(c) || std::u16string_view(u"«»()[]،؛:.!؟,\"").find(c) != std::u16string_view::npos;
}

bool vowelled(std::u16string_view word) {
    for (char16_t c : word)
        if (c >= u'\u064B' && c <= u'\u0652') return true;
    return false;
}

bool endsWithPunctuation(std::u16string_view word) {
    return !word.empty() && std::u16string_view(u"«»()،؛:.!؟,\"").find(word.back()) != std::u16string_view::npos;
}

}  // namespace

std::span<const std::u16string_view> useHeldNames(std::span<const std::u16string_view> names) {
    return std::exchange(listed(), names);
}

std::vector<std::pair<std::size_t, std::size_t>> heldNames(std::u16string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> held;
    for (std::u16string_view name : listed())
        for (std::size_t at = text.find(name); at != std::u16string_view::npos; at = text.find(name, at + 1))
            if ((at == 0 || edgeOfWord(text, at - 1)) && edgeOfWord(text, at + name.size()))
                held.emplace_back(at, at + name.size());
    // Short spans in guillemets.
    for (std::size_t open = text.find(u'«'); open != std::u16string_view::npos; open = text.find(u'«', open + 1)) {
        const std::size_t close = text.find(u'»', open);
        if (close == std::u16string_view::npos) break;
        std::size_t gaps = 0;
        for (std::size_t i = open + 1; i < close; ++i) gaps += separates(text[i]) && !separates(text[i - 1]) ? 1 : 0;
        if (gaps <= 2) held.emplace_back(open, close + 1);
    }
    // A word and the word with the Arabic article after it.
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && separates(text[start])) ++start;
        std::size_t end = start;
        while (end < text.size() && !separates(text[end])) ++end;
        std::size_t next = end;
        while (next < text.size() && separates(text[next])) ++next;
        std::size_t nextEnd = next;
        while (nextEnd < text.size() && !separates(text[nextEnd])) ++nextEnd;
        const std::u16string_view word = text.substr(start, end - start);
        const std::u16string_view after = text.substr(next, nextEnd - next);
        if (!word.empty() && after.size() > 3 && after.starts_with(u"ال") && !endsWithPunctuation(word) &&
            word != u"و" && !vowelled(word) && !vowelled(after))
            held.emplace_back(start, nextEnd);
        start = end;
    }
    // A unit inside another adds nothing: each name is counted once.
    std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    std::vector<std::pair<std::size_t, std::size_t>> outer;
    for (const auto& unit : held)
        if (outer.empty() || unit.second > outer.back().second) outer.push_back(unit);
    return outer;
}

void holdNamesWhole(std::u16string_view text, std::vector<bool>& breaks) {
    for (const auto& [start, end] : heldNames(text))
        for (std::size_t i = start + 1; i < end && i < breaks.size(); ++i) breaks[i] = false;
}

}  // namespace guide::text

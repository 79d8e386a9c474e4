#include "text/held_numbers.hpp"

#include <algorithm>
#include <array>

namespace guide::text {
namespace {

// Words that count or name what the number after them is.
constexpr std::array<std::u16string_view, 13> countingWords = {
    u"سال", u"سالِ", u"قرن", u"سده", u"دهه", u"ستون", u"شماره", u"صفحه", u"جلد", u"ماه", u"روز", u"شب", u"ساعت"};
// Units after a number: the era of a year, and the calendars.
constexpr std::array<std::u16string_view, 9> units = {u"ق", u"ه", u"ش", u"م", u"هجری", u"قمری", u"شمسی",
                                                       u"میلادی", u"ه‍.ق"};

bool separates(char16_t c) { return c == u' ' || c == u'\u00A0'; }
// Direction marks and joiners that a numeral's span may carry around it.
bool invisible(char16_t c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u200C' || c == u'\u061C'; }
bool closing(char16_t c) { return std::u16string_view(u"،؛:.!؟,)»").find(c) != std::u16string_view::npos; }
bool digit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'\u0660' && c <= u'\u0669') || (c >= u'\u06F0' && c <= u'\u06F9');
}

std::u16string_view trimmed(std::u16string_view word) {
    while (!word.empty() && invisible(word.front())) word.remove_prefix(1);
    while (!word.empty() && (invisible(word.back()) || closing(word.back()))) word.remove_suffix(1);
    return word;
}

bool isNumber(std::u16string_view word) {
    word = trimmed(word);
    if (word.empty() || !digit(word.front())) return false;
    return std::all_of(word.begin(), word.end(), [](char16_t c) { return digit(c) || c == u'/' || c == u'.'; });
}

// A word that ends with a closing mark ends the phrase: nothing after it belongs to the number.
bool endsThePhrase(std::u16string_view word) {
    while (!word.empty() && invisible(word.back())) word.remove_suffix(1);
    return !word.empty() && closing(word.back());
}

template <std::size_t N>
bool listed(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), trimmed(word)) != list.end();
}

struct Word {
    std::size_t start, end;
    std::u16string_view text;
};

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> heldNumbers(std::u16string_view text) {
    std::vector<Word> words;
    for (std::size_t start = 0; start < text.size();) {
        while (start < text.size() && separates(text[start])) ++start;
        std::size_t end = start;
        while (end < text.size() && !separates(text[end])) ++end;
        if (end > start) words.push_back({start, end, text.substr(start, end - start)});
        start = end;
    }
    std::vector<std::pair<std::size_t, std::size_t>> held;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (!isNumber(words[w].text)) continue;
        std::size_t first = w, last = w;
        if (w > 0 && !endsThePhrase(words[w - 1].text) && listed(countingWords, words[w - 1].text)) first = w - 1;
        if (w + 1 < words.size() && !endsThePhrase(words[w].text) && listed(units, words[w + 1].text)) last = w + 1;
        if (first == last) continue;
        if (!held.empty() && held.back().second >= words[first].start)
            held.back().second = words[last].end;
        else
            held.emplace_back(words[first].start, words[last].end);
    }
    return held;
}

void holdNumbersWithTheirWords(std::u16string_view text, std::vector<bool>& breaks) {
    for (const auto& [start, end] : heldNumbers(text))
        for (std::size_t i = start + 1; i < end && i < breaks.size(); ++i) breaks[i] = false;
}

}  // namespace guide::text

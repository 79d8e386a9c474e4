#include "text/names_and_titles.hpp"

#include <algorithm>

#include "text/break_penalties.hpp"
#include "text/character_properties.hpp"

namespace guide::text {
namespace {

struct Word {
    std::size_t start = 0;
    std::size_t end = 0;
    bool heldToNext = false;  // a no-break space follows it
    bool inGuillemets = false;
};

bool separates(char16_t c) { return c == u' ' || c == u'\u00A0'; }

// «بن» and «بنت» stand inside a name, so a name stands before them too; «ابن» may open one («ابن ملجم»).
bool linksInsideAName(std::u16string_view word) { return word == u"بن" || word == u"بنت"; }

std::vector<Word> wordsOf(std::u16string_view text) {
    std::vector<Word> words;
    int depth = 0;  // guillemets open before the character looked at
    for (std::size_t i = 0; i < text.size();) {
        if (separates(text[i])) {
            if (text[i] == u'\u00A0' && !words.empty() && words.back().end == i) words.back().heldToNext = true;
            ++i;
            continue;
        }
        Word word{i, i, false, depth > 0};
        for (; i < text.size() && !separates(text[i]); ++i) {
            if (text[i] == u'«') ++depth;
            if (depth > 0) word.inGuillemets = true;
            if (text[i] == u'»') depth = std::max(0, depth - 1);
        }
        word.end = i;
        words.push_back(word);
    }
    return words;
}

}  // namespace

std::vector<bool> namesAndTitles(std::u16string_view text) {
    std::vector<bool> held(text.size(), false);
    const std::vector<Word> words = wordsOf(text);
    std::vector<WordAtABreak> listed;
    listed.reserve(words.size());
    for (const Word& w : words) listed.push_back(wordAtABreak(text.substr(w.start, w.end - w.start)));
    auto textOf = [&](std::size_t k) { return text.substr(words[k].start, words[k].end - words[k].start); };
    // «امام باقر», «حاج شیخ عباس», «صاحب جواهر»: the title reads as part of the name it stands before.
    // «آن حضرت» stands for the name instead of before it.
    auto titleBeforeAName = [&](std::size_t k) {
        return (listed[k].title || textOf(k) == u"صاحب") && !listed[k].endsWithPunctuation && k + 1 < words.size() &&
               !(k > 0 && textOf(k - 1) == u"آن");
    };
    bool nameGoesOn = false;  // the word before is a word of a name that a title, a link or a no-break space marks
    for (std::size_t k = 0; k < words.size(); ++k) {
        const bool heldByASpace = words[k].heldToNext || (k > 0 && words[k - 1].heldToNext);
        const bool afterATitle = k > 0 && titleBeforeAName(k - 1);
        const bool besideALink = listed[k].nameLink || (k > 0 && listed[k - 1].nameLink) ||
                                 (k + 1 < words.size() && linksInsideAName(textOf(k + 1)) && !listed[k].endsWithPunctuation);
        // «محمد بن حسن طوسی», «آخوند خراسانی»: a name's nisba, ending in yeh, follows it.
        std::u16string_view word = textOf(k);
        while (!word.empty() && (isPunctuation(word.back()) || isIgnorable(word.back()))) word.remove_suffix(1);
        const bool marked = heldByASpace || titleBeforeAName(k) || afterATitle || besideALink;
        const bool nisba = !marked && nameGoesOn && word.size() > 2 && word.back() == u'ی';
        const bool name = marked || nisba;
        if (name || words[k].inGuillemets)
            std::fill(held.begin() + static_cast<std::ptrdiff_t>(words[k].start),
                      held.begin() + static_cast<std::ptrdiff_t>(words[k].end), true);
        // One nisba at most: a second word in yeh is as often what the name is («انصاری صحابی پیامبر»).
        nameGoesOn = name && !nisba && !listed[k].endsWithPunctuation && !word.empty() && word.front() != u'(';
    }
    return held;
}

}  // namespace guide::text

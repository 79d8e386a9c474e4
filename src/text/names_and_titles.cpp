#include "text/names_and_titles.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "text/break_penalties.hpp"
#include "text/character_properties.hpp"
#include "text/listed_words.hpp"

namespace guide::text {
namespace {

enum Kind : unsigned {
    title = 1,            // a title before a name, or «صاحب» before the book that names its author
    link = 2,             // «بن», «ابن», «بنت»
    linkInsideAName = 4,  // «بن» and «بنت» stand inside a name; «ابن» may open one («ابن ملجم»)
    pointing = 8,         // «آن», which with a title stands for a name: «آن حضرت»
    knownAs = 16,         // «معروف», «ملقب»: «معروف به مقدس اردبیلی» gives the name a byname
    to = 32,              // «به»
};

// What the rules below ask of a word, found in one pass: this runs over every paragraph that is justified.
struct Word {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t coreEnd = 0;   // the word without the punctuation and invisible characters after it
    bool heldToNext = false;     // a no-break space follows it
    bool inGuillemets = false;
    bool endsWithPunctuation = false;
    bool opensWithParenthesis = false;  // an honorific, «(ع)», which closes the name before it
    unsigned kinds = 0;          // which of the listed words it is (Kind)
    bool is(unsigned kind) const { return (kinds & kind) != 0; }
};

bool separates(char16_t c) { return c == u' ' || c == u'\u00A0'; }
bool trimmable(char16_t c) { return isPunctuation(c) || isIgnorable(c); }


unsigned kindsOf(std::u16string_view core) {
    static const ListedWords listed = [] {
        ListedWords all;
        for (std::u16string_view w : titlesBeforeNames) all.add(w, title);
        all.add(u"صاحب", title);
        for (std::u16string_view w : nameLinks) all.add(w, link);
        all.add(u"بن", linkInsideAName);
        all.add(u"بنت", linkInsideAName);
        all.add(u"آن", pointing);
        all.add(u"معروف", knownAs);
        all.add(u"ملقب", knownAs);
        all.add(u"به", to);
        return all;
    }();
    return listed.kindsOf(core);
}

// Most words open and close with a Persian or Arabic letter, with nothing to trim: looked at first.
bool isArabicLetter(char16_t c) { return (c >= u'\u0621' && c <= u'\u064A') || (c >= u'\u0671' && c <= u'\u06D3'); }

void describe(Word& word, std::u16string_view text) {
    std::u16string_view w = text.substr(word.start, word.end - word.start);
    word.opensWithParenthesis = w.front() == u'(';
    if (!isArabicLetter(w.back())) {
        while (!w.empty() && isIgnorable(w.back())) w.remove_suffix(1);
        word.endsWithPunctuation = !w.empty() && isPunctuation(w.back());
        while (!w.empty() && trimmable(w.back())) w.remove_suffix(1);
    }
    word.coreEnd = word.start + static_cast<std::uint32_t>(w.size());
    if (!w.empty() && !isArabicLetter(w.front()))
        while (!w.empty() && trimmable(w.front())) w.remove_prefix(1);
    word.kinds = kindsOf(w);
}

std::vector<Word> wordsOf(std::u16string_view text) {
    std::vector<Word> words;
    words.reserve(text.size() / 4);
    // Most paragraphs have no guillemets: a plain count over the text (which the compiler vectorises) spares
    // following them character by character.
    std::size_t guillemets = 0;
    for (const char16_t c : text) guillemets += c == u'«' ? 1 : 0;
    int depth = 0;  // guillemets open before the character looked at
    for (std::size_t i = 0; i < text.size();) {
        if (separates(text[i])) {
            if (text[i] == u'\u00A0' && !words.empty() && words.back().end == i) words.back().heldToNext = true;
            ++i;
            continue;
        }
        // Filled where it stands: a word put together on the stack and copied in cost more than the rest.
        Word& word = words.emplace_back();
        word.start = static_cast<std::uint32_t>(i);
        bool inGuillemets = depth > 0;
        if (guillemets == 0) {
            while (i < text.size() && !separates(text[i])) ++i;
        } else {
            for (; i < text.size() && !separates(text[i]); ++i) {
                if (text[i] == u'«') ++depth;
                inGuillemets = inGuillemets || depth > 0;
                if (text[i] == u'»') depth = std::max(0, depth - 1);
            }
        }
        word.inGuillemets = inGuillemets;
        word.end = static_cast<std::uint32_t>(i);
        describe(word, text);
    }
    return words;
}

}  // namespace

std::vector<bool> namesAndTitles(std::u16string_view text) {
    std::vector<bool> held(text.size(), false);
    const std::vector<Word> words = wordsOf(text);
    // «امام باقر», «حاج شیخ عباس», «صاحب جواهر»: the title reads as part of the name it stands before.
    auto titleBeforeAName = [&](std::size_t k) {
        return words[k].is(title) && !words[k].endsWithPunctuation && k + 1 < words.size() && !(k > 0 && words[k - 1].is(pointing));
    };
    bool nameGoesOn = false;  // the word before is a word of a name that a title, a link or a no-break space marks
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        const bool heldByASpace = word.heldToNext || (k > 0 && words[k - 1].heldToNext);
        const bool afterATitle = k > 0 && titleBeforeAName(k - 1);
        const bool besideALink = word.is(link) || (k > 0 && words[k - 1].is(link)) ||
                                 (k + 1 < words.size() && words[k + 1].is(linkInsideAName) && !word.endsWithPunctuation);
        const bool byname = k >= 2 && words[k - 2].is(knownAs) && words[k - 1].is(to);
        const bool marked = heldByASpace || titleBeforeAName(k) || afterATitle || besideALink || byname;
        // «محمد بن حسن طوسی», «آخوند خراسانی»: a name's nisba, ending in yeh, follows it.
        const bool nisba = !marked && nameGoesOn && word.coreEnd > word.start + 2 && text[word.coreEnd - 1] == u'ی';
        const bool name = marked || nisba;
        if (name || word.inGuillemets)
            std::fill(held.begin() + static_cast<std::ptrdiff_t>(word.start), held.begin() + static_cast<std::ptrdiff_t>(word.end),
                      true);
        // One nisba at most: a second word in yeh is as often what the name is («انصاری صحابی پیامبر»).
        nameGoesOn = name && !nisba && !word.endsWithPunctuation && !word.opensWithParenthesis;
    }
    return held;
}

}  // namespace guide::text

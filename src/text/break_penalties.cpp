#include "text/break_penalties.hpp"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <array>

#include "text/character_properties.hpp"
#include "text/listed_words.hpp"

namespace guide::text {
namespace {

// Words that lean on the word after them; at a line's end they leave the reader hanging.
constexpr std::array<std::u16string_view, 14> leaningWords = {
    u"و", u"به", u"از", u"در", u"با", u"که", u"تا", u"بر", u"یا", u"بی", u"ابن", u"بن", u"ابو", u"ابی"};

// Number words that go on with "و" and another number: «دویست و بیست».
constexpr std::array<std::u16string_view, 31> numberWords = {
    u"یک", u"دو", u"سه", u"چهار", u"پنج", u"شش", u"هفت", u"هشت", u"نه", u"ده", u"یازده",
    u"دوازده", u"بیست", u"سی", u"چهل", u"پنجاه", u"شصت", u"هفتاد", u"هشتاد", u"نود", u"صد",
    u"دویست", u"سیصد", u"چهارصد", u"پانصد", u"ششصد", u"هفتصد", u"هشتصد", u"نهصد", u"هزار", u"میلیون"};

// Characters that carry no letter of their own at a word's edge: marks, joiners, direction marks.
bool isInvisibleOrMark(UChar32 c) {
    return isMark(c) || isIgnorable(c);
}

// The word without the invisible characters and punctuation around it.
std::u16string_view bare(std::u16string_view word) {
    auto trimmable = [](UChar32 c) { return isInvisibleOrMark(c) || isPunctuation(c) || isWhiteSpace(c); };
    std::size_t start = 0, end = word.size();
    while (start < end) {
        std::size_t next = start;
        UChar32 c;
        U16_NEXT(word.data(), next, end, c);
        if (!trimmable(c)) break;
        start = next;
    }
    while (end > start) {
        std::size_t previous = end;
        UChar32 c;
        U16_PREV(word.data(), start, previous, c);
        if (!trimmable(c)) break;
        end = previous;
    }
    return word.substr(start, end - start);
}

std::size_t letterCount(std::u16string_view word) {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < word.size();) {
        UChar32 c;
        U16_NEXT(word.data(), i, word.size(), c);
        if (isLetter(c)) ++letters;
    }
    return letters;
}

// Of a word already bare.
bool isNumber(std::u16string_view core) {
    if (core.empty()) return false;
    bool digit = false;
    for (char16_t c : core) {
        if (isDigit(c)) digit = true;
        else if (c != u'/' && c != u'.' && c != u'\u066B' && c != u'\u066C' && c != u'-') return false;
    }
    return digit;
}

// Which of the lists above hold a word already bare, looked up once per word of a paragraph.
enum Listed : unsigned { leaning = 1, nameLink = 2, title = 4, numberWord = 8 };

unsigned listedAs(std::u16string_view core) {
    static const ListedWords lists = [] {
        ListedWords all;
        for (std::u16string_view w : leaningWords) all.add(w, leaning);
        for (std::u16string_view w : nameLinks) all.add(w, nameLink);
        for (std::u16string_view w : titlesBeforeNames) all.add(w, title);
        for (std::u16string_view w : numberWords) all.add(w, numberWord);
        return all;
    }();
    if (core.size() > 8) return 0;  // no word of the lists is longer
    return lists.kindsOf(core);
}

// The word ends with a mark that closes a clause: a word leaning on the next one no longer leans then.
bool endsWithPunctuation(std::u16string_view word) {
    for (std::size_t end = word.size(); end > 0;) {
        UChar32 c;
        U16_PREV(word.data(), 0, end, c);
        if (isInvisibleOrMark(c) || isWhiteSpace(c)) continue;
        return isPunctuation(c);
    }
    return false;
}

}  // namespace

bool startsWithClosingMark(std::u16string_view word) {
    std::size_t i = 0;
    UChar32 first = 0;
    while (i < word.size()) {
        U16_NEXT(word.data(), i, word.size(), first);
        if (!isInvisibleOrMark(first)) break;
    }
    if (first == u'(') {
        // An honorific: a word of at most three letters in parentheses that closes right after it.
        const std::size_t close = word.find(u')');
        return close != std::u16string_view::npos && letterCount(word.substr(0, close)) <= 3 &&
               letterCount(word.substr(0, close)) > 0;
    }
    const int type = propertiesOf(first).category;
    return type == U_END_PUNCTUATION || type == U_FINAL_PUNCTUATION || first == u'،' || first == u'؛' ||
           first == u'؟' || first == u'.' || first == u',' || first == u':' || first == u';' || first == u'!' ||
           first == u'?';
}

WordAtABreak wordAtABreak(std::u16string_view word) {
    const std::u16string_view core = bare(word);
    const unsigned listed = listedAs(core);
    const bool number = isNumber(core);
    return {.startsWithClosingMark = startsWithClosingMark(word),
            .endsWithPunctuation = endsWithPunctuation(word),
            .nameLink = (listed & nameLink) != 0,
            .leans = (core.size() <= 2 && letterCount(core) == 1) || (listed & (leaning | title)) != 0,
            .title = (listed & title) != 0,
            .pointing = core == u"آن" || core == u"این",
            .number = number,
            .numberWord = number || (listed & numberWord) != 0,
            .waw = core == u"و"};
}

BreakFaults breakFaults(const WordAtABreak& before, const WordAtABreak& after) {
    BreakFaults faults;
    faults.closingMarkStartsLine = after.startsWithClosingMark;
    if (before.endsWithPunctuation) return faults;
    // «جابر / بن عبدالله»: a name's link starts no line either; «آن» stays with the title it points to («آن حضرت»).
    faults.leansOnTheNextLine = after.nameLink || before.leans || (before.pointing && after.title);
    // A number stays with the word it counts or dates («۲۱ رمضان», «سال ۱۳۸۵»), and the parts of one
    // number stay together («دویست و بیست»).
    faults.tearsANumber = before.number || after.number || (before.numberWord && (after.numberWord || after.waw));
    return faults;
}

BreakFaults breakFaults(std::u16string_view before, std::u16string_view after) {
    return breakFaults(wordAtABreak(before), wordAtABreak(after));
}

double breakDemerits(const WordAtABreak& before, const WordAtABreak& after) {
    const BreakFaults faults = breakFaults(before, after);
    return (faults.closingMarkStartsLine ? demerits::lineStartsWithClosingMark : 0) +
           (faults.leansOnTheNextLine ? demerits::lineEndsOnShortWord : 0) +
           (faults.tearsANumber ? demerits::numberTornFromItsWord : 0);
}

double breakDemerits(std::u16string_view before, std::u16string_view after) {
    return breakDemerits(wordAtABreak(before), wordAtABreak(after));
}

}  // namespace guide::text

#pragma once
// What a Persian typesetter weighs at a line break, apart from how full the lines are: a line must not
// start with a closing honorific such as "(ع)" or a closing mark, should not end on a one-letter word or a
// short preposition or conjunction, should not tear a number from the word it counts or from the rest of
// the number, and a paragraph should not end with one word alone on its last line.
#include <array>
#include <string_view>

namespace guide::text {

// «بن», «ابن», «بنت»: the links of a name, which neither end nor start a line.
inline constexpr std::array<std::u16string_view, 3> nameLinks = {u"بن", u"ابن", u"بنت"};

// Titles that stand before a name: «سید / ابوالحسن» tears the name apart.
inline constexpr std::array<std::u16string_view, 14> titlesBeforeNames = {
    u"سید", u"شیخ", u"میرزا", u"آقا", u"حضرت", u"امام", u"آیت‌الله", u"ملا", u"علامه", u"مولی", u"حاج", u"سیده",
    u"آخوند", u"خواجه"};

// Demerits added to a set of breaks, in the units of the paragraph builder: a loose line costs about 1e4,
// the worst line that still fits 2.5e7. The first three are faults the builder makes only where no set of
// breaks avoids them; the last two it weighs against looser lines.
namespace demerits {
inline constexpr double lineStartsWithClosingMark = 1e11;
inline constexpr double gapOverTheCap = 1e10;
inline constexpr double loneLastWord = 5e10;
inline constexpr double numberTornFromItsWord = 1e6;
inline constexpr double lengthenedJoin = 1e6;  // a justified line whose gaps alone would pass their cap
inline constexpr double shortLastLine = 1e5;   // a paragraph's last line under a quarter of the measure
inline constexpr double lineEndsOnShortWord = 4e5;
}  // namespace demerits

// What is wrong with breaking between `before` (the last word of a line) and `after` (the first of the next).
struct BreakFaults {
    bool closingMarkStartsLine = false;
    bool leansOnTheNextLine = false;  // a one-letter word, a short preposition or conjunction, a title, a name's link
    bool tearsANumber = false;        // from the word it counts or dates, or from the rest of the number
};
BreakFaults breakFaults(std::u16string_view before, std::u16string_view after);

// What a word brings to the breaks on either side of it, found once per word: the paragraph builder weighs
// a break before every word.
struct WordAtABreak {
    bool startsWithClosingMark = false;
    bool endsWithPunctuation = false;
    bool nameLink = false;  // «بن», «ابن», «بنت»
    bool leans = false;     // a one-letter word, a short preposition or conjunction, a title
    bool title = false;     // a title that stands before a name: «امام», «شیخ», «سید»
    bool pointing = false;  // «آن», «این», which with a title stand for a name: «آن حضرت»
    bool number = false;
    bool numberWord = false;  // a number or a number's word («دویست»)
    bool waw = false;         // «و», which goes on with a number's next part
};
WordAtABreak wordAtABreak(std::u16string_view word);
BreakFaults breakFaults(const WordAtABreak& before, const WordAtABreak& after);
double breakDemerits(const WordAtABreak& before, const WordAtABreak& after);

// The demerits of breaking between `before` (the last word of a line, spaces after it left out) and `after`
// (the first word of the next line).
double breakDemerits(std::u16string_view before, std::u16string_view after);

// A closing honorific ("(ع)", "(ص)", "(ره)") or a closing mark (")", "»", "،", ".") that must follow the
// word before it on the same line.
bool startsWithClosingMark(std::u16string_view word);

}  // namespace guide::text

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/texts/content_texts.hpp"
#include "content/texts/control_words.hpp"
#include "text/bidi_runs.hpp"
#include "text/utf_conversion.hpp"

// The mechanical rules of the guide's Persian orthography (docs/persian_style.md), checked over every text.

using guide::content::ClipText;
using guide::content::SpanRole;

namespace {

enum class Kind { caption, panel, label };

struct Paragraph {
    std::string clip;
    Kind kind;
    std::size_t index;                          // its place among the paragraphs of its clip
    std::u16string text;                        // the spans joined, as the line breaker sees them
    std::vector<std::pair<SpanRole, std::u16string>> spans;
};

const std::vector<Paragraph>& paragraphs() {
    static const std::vector<Paragraph> all = [] {
        std::vector<Paragraph> out;
        auto add = [&](const std::vector<ClipText>& texts, Kind kind) {
            for (const ClipText& clip : texts)
                for (const auto& p : clip.paragraphs) {
                    Paragraph para{std::string(clip.className), kind, static_cast<std::size_t>(&p - clip.paragraphs.data()), {}, {}};
                    for (const auto& s : p) {
                        auto text = guide::text::toUtf16(s.text).value();
                        para.text += text;
                        para.spans.emplace_back(s.role, text);
                    }
                    out.push_back(std::move(para));
                }
        };
        add(guide::content::captionsOfTheCityAndShrine(), Kind::caption);
        add(guide::content::captionsOfKufa(), Kind::caption);
        add(guide::content::captionsOfTheSurroundings(), Kind::caption);
        add(guide::content::panelTexts(), Kind::panel);
        add(guide::content::tombLabelsAndGateCaptions(), Kind::label);
        // The words on the controls and pictures follow the same orthography as the labels.
        std::vector<ClipText> controlWords;
        for (const auto& w : guide::content::controlWords()) controlWords.push_back({w.key, {{guide::content::T(w.text)}}});
        add(controlWords, Kind::label);
        return out;
    }();
    return all;
}

std::u16string u(const char* utf8) { return guide::text::toUtf16(utf8).value(); }
std::string utf8(const std::u16string& s) { return guide::text::toUtf8(s); }

bool isArabicLetter(char16_t c) { return (c >= 0x0621 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3); }
bool isMark(char16_t c) { return c >= 0x064B && c <= 0x0652; }
bool isPersianDigit(char16_t c) { return c >= 0x06F0 && c <= 0x06F9; }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A word is a run of letters, marks and non-joiners.
bool inWord(char16_t c) { return isArabicLetter(c) || isMark(c) || c == 0x0654 || c == 0x200C || c == 0x0640; }

std::vector<std::u16string> words(const std::u16string& text) {
    std::vector<std::u16string> out;
    std::u16string word;
    for (char16_t c : text + u" ") {
        if (inWord(c)) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

// Whether the `size` units at `at` are a whole word or phrase: not glued to a letter on either side.
bool wholeAt(const std::u16string& text, std::size_t at, std::size_t size) {
    return (at == 0 || !inWord(text[at - 1])) && (at + size == text.size() || !inWord(text[at + size]));
}

bool holdsPhrase(const std::u16string& text, const std::u16string& phrase) {
    for (auto at = text.find(phrase); at != std::u16string::npos; at = text.find(phrase, at + 1))
        if (wholeAt(text, at, phrase.size())) return true;
    return false;
}

// A stretch of Arabic is vowelled when at least half of its letters carry a mark.
bool vowelled(const std::u16string& s) {
    int letters = 0, marked = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (isArabicLetter(s[i])) {
            ++letters;
            if (i + 1 < s.size() && isMark(s[i + 1])) ++marked;
        }
    return letters > 0 && 2 * marked >= letters;
}

bool holdsPersianForms(const std::u16string& s) { return s.find_first_of(u"\u06CC\u06A9") != std::u16string::npos; }
bool holdsArabicForms(const std::u16string& s) { return s.find_first_of(u"\u064A\u0643\u0649") != std::u16string::npos; }

TEST(PersianStyle, EveryHonorificIsHeldToTheNameBeforeItByANoBreakSpace) {
    std::ostringstream faults;
    for (const auto& p : paragraphs())
        for (auto at = p.text.find(u'('); at != std::u16string::npos; at = p.text.find(u'(', at + 1)) {
            bool honorific = false;
            for (const char* h : {"ع", "ص", "س", "عج", "ره"}) {
                std::u16string body = u(h);
                std::size_t end = at + 1 + body.size();
                if (p.text.compare(at + 1, body.size(), body) == 0 && (end == p.text.size() || p.text[end] == u')'))
                    honorific = true;
            }
            if (honorific && (at == 0 || p.text[at - 1] != u'\u00A0'))
                faults << p.clip << ": honorific at " << at << " not joined by a no-break space\n";
        }
    EXPECT_EQ(faults.str(), "");
}

TEST(PersianStyle, OneSpellingForEachWordThatHasTwo) {
    struct Rule {
        const char* wrong;
        const char* right;
    };
    const Rule rules[] = {
        {"آنها", "آن\u200Cها"},           {"آن ها", "آن\u200Cها"},         {"اینها", "این\u200Cها"},
        {"آیت الله", "آیت\u200Cالله"},    {"آیتالله", "آیت\u200Cالله"},    {"همانجا", "همان\u200Cجا"},
        {"همان جا", "همان\u200Cجا"},      {"همینجا", "همین\u200Cجا"},      {"همین جا", "همین\u200Cجا"},
        {"امیرمؤمنان", "امیرالمؤمنین"},   {"امیر المؤمنین", "امیرالمؤمنین"}, {"هـ.ق", "ق"},
        {"قمری", "ق"},                    {"شمسی", "ش"},                   {"خورشیدی", "ش"},
        {"الوثقى", "الوثقی"},
    };
    std::ostringstream faults;
    for (const auto& p : paragraphs())
        for (const Rule& r : rules)
            if (holdsPhrase(p.text, u(r.wrong))) faults << p.clip << ": " << r.wrong << " (write " << r.right << ")\n";
    EXPECT_EQ(faults.str(), "");
}

// A name is written one way in captions, panels, labels, control words and picture names alike.
TEST(PersianStyle, EachNameHasOneForm) {
    struct Rule {
        const char* wrong;
        const char* right;
    };
    const Rule rules[] = {
        {"علامه", "علّامه"},
        {"حنانه", "حنّانه"},
        {"باب طوسی", "باب شیخ طوسی"},
        {"باب الساعه", "باب الرضا"},
        {"امام جعفر صادق", "امام صادق"},
        {"امام\u00A0(ع)", "the Imam's name before (ع), or امام alone"},
    };
    // Names that always stand with the title before them.
    const Rule titled[] = {{"نائینی", "میرزای "}};
    std::ostringstream faults;
    for (const auto& p : paragraphs()) {
        for (const Rule& r : rules)
            if (holdsPhrase(p.text, u(r.wrong))) faults << p.clip << ": " << r.wrong << " (write " << r.right << ")\n";
        for (const Rule& r : titled) {
            const std::u16string name = u(r.wrong), title = u(r.right);
            for (auto at = p.text.find(name); at != std::u16string::npos; at = p.text.find(name, at + 1)) {
                if (wholeAt(p.text, at, name.size()) && (at < title.size() || p.text.compare(at - title.size(), title.size(), title) != 0))
                    faults << p.clip << ": " << r.wrong << " without " << r.right << "\n";
            }
        }
    }
    EXPECT_EQ(faults.str(), "");
}

// A caption or a panel ends each of its sentences, the last one too, with a full stop or a question mark. Not
// sentences: the attribution lines (their colon stored first), the Arabic quotations, the titles and names
// tabled here, and a paragraph whose sentence goes on in the next one.
TEST(PersianStyle, EverySentenceEndsWithItsFullStop) {
    const std::set<std::string> titles = {"mviKW11_63", "mviKW5_76", "mviKW35_92", "mvic38_163", "mvic58_148", "Symbol1kjkdew_193"};
    const std::set<std::pair<std::string, std::size_t>> goesOn = {{"mvic83_102", 0}};
    std::ostringstream faults;
    for (const auto& p : paragraphs()) {
        if (p.kind == Kind::label || titles.count(p.clip) || goesOn.count({p.clip, p.index})) continue;
        if (std::any_of(p.spans.begin(), p.spans.end(), [](const auto& s) { return s.first == SpanRole::quotation; })) continue;
        std::u16string text = p.text;
        while (!text.empty() && (text.back() == u' ' || text.back() == 0x200F)) text.pop_back();
        if (text.empty() || text.front() == u':') continue;
        if (text.back() != u'.' && text.back() != u'\u061F') faults << p.clip << " paragraph " << p.index << ": no full stop at its end\n";
    }
    EXPECT_EQ(faults.str(), "");
}

TEST(PersianStyle, VerbPrefixAndEzafeTakeTheNonJoiner) {
    // Words that begin with these letters without being a verb with its prefix.
    const std::set<std::u16string> notVerbs = {u("میان"), u("میانه"), u("میانهٔ"), u("میثم"), u("میرزا"), u("میرزای"), u("میزبان")};
    std::ostringstream faults;
    for (const auto& p : paragraphs()) {
        for (const auto& w : words(p.text)) {
            for (const char* prefix : {"می", "نمی"}) {
                std::u16string pre = u(prefix);
                if (w == pre) faults << p.clip << ": a detached " << prefix << "\n";
                if (w.size() > pre.size() && w.starts_with(pre) && w[pre.size()] != u'\u200C' && !notVerbs.count(w))
                    faults << p.clip << ": " << utf8(w) << " (the prefix " << prefix << " takes a non-joiner)\n";
            }
            // The ezafe after a silent heh is the hamza above it, never a non-joiner and yeh.
            if (w.size() > 2 && w.ends_with(u"\u0647\u200C\u06CC"))
                faults << p.clip << ": " << utf8(w) << " (write the ezafe as \u0647\u0654)\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

TEST(PersianStyle, ArabicLetterFormsOnlyInArabicAndPersianFormsEverywhereElse) {
    // Unvowelled Arabic quoted inside Persian prose; vowelled Arabic is recognised by its marks.
    const std::set<std::pair<std::string, std::u16string>> unvowelledQuotations = {
        {"mvic42_196", u("هذا قبر المختار بن أبي عبيد الثقفي")}};
    std::ostringstream faults;
    for (const auto& p : paragraphs())
        for (const auto& [role, text] : p.spans) {
            if (role == SpanRole::numeral) continue;
            if (role == SpanRole::quotation || vowelled(text)) {
                if (holdsPersianForms(text)) faults << p.clip << ": Persian yeh or keheh inside an Arabic quotation\n";
                continue;
            }
            // Prose: set each «…» aside as Arabic when it is vowelled or listed, then no Arabic form may remain.
            std::u16string prose;
            for (std::size_t i = 0; i < text.size();) {
                auto open = text.find(u'«', i);
                if (open == std::u16string::npos) {
                    prose += text.substr(i);
                    break;
                }
                auto close = text.find(u'»', open);
                ASSERT_NE(close, std::u16string::npos) << p.clip << ": an open quotation mark";
                std::u16string inner = text.substr(open + 1, close - open - 1);
                bool arabic = vowelled(inner) || unvowelledQuotations.count({p.clip, inner});
                if (arabic && holdsPersianForms(inner)) faults << p.clip << ": Persian forms in «" << utf8(inner) << "»\n";
                prose += text.substr(i, open - i);
                if (!arabic) prose += inner;
                i = close + 1;
            }
            if (holdsArabicForms(prose)) faults << p.clip << ": Arabic yeh, kaf or alef maksura in Persian prose\n";
        }
    EXPECT_EQ(faults.str(), "");
}

TEST(PersianStyle, QuotedSayingsInsideASentenceStandInQuotationMarks) {
    std::ostringstream faults;
    for (const auto& p : paragraphs())
        for (const char* verb : {"فرمود", "گفت", "گفته است", "گویند"}) {
            std::u16string said = u(verb) + u": ";
            for (auto at = p.text.find(said); at != std::u16string::npos; at = p.text.find(said, at + 1))
                if (at + said.size() >= p.text.size() || p.text[at + said.size()] != u'«')
                    faults << p.clip << ": the words after «" << verb << ":» are not quoted\n";
        }
    EXPECT_EQ(faults.str(), "");
}

TEST(PersianStyle, DigitsByKindOfText) {
    // Captions write numbers in their own numeral spans (one tabled caption keeps a digit in its text); the
    // biographies use Persian digits, but for the one whose years are tabled as ASCII digits; labels hold none.
    const std::set<std::string> captionWithATextDigit = {"mvic66_123"};
    const std::set<std::string> panelWithAsciiDigits = {"Symbol27_341"};
    std::ostringstream faults;
    for (const auto& p : paragraphs())
        for (const auto& [role, text] : p.spans) {
            bool ascii = std::any_of(text.begin(), text.end(), isAsciiDigit);
            bool persian = std::any_of(text.begin(), text.end(), isPersianDigit);
            if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x0660 && c <= 0x0669; }))
                faults << p.clip << ": Arabic-Indic digits\n";
            if (role == SpanRole::numeral) {
                std::u16string digits = text.starts_with(u" ") ? text.substr(1) : text;
                if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
                    faults << p.clip << ": a numeral span holds more than one to four ASCII digits\n";
                continue;
            }
            switch (p.kind) {
                case Kind::caption:
                    if (persian || (ascii && !captionWithATextDigit.count(p.clip))) faults << p.clip << ": a digit outside a numeral span\n";
                    break;
                case Kind::panel:
                    if (panelWithAsciiDigits.count(p.clip) ? persian : ascii) faults << p.clip << ": digits of the wrong kind\n";
                    break;
                case Kind::label:
                    if (ascii || persian) faults << p.clip << ": a digit in a label\n";
                    break;
            }
        }
    EXPECT_EQ(faults.str(), "");
}

TEST(PersianStyle, TheTwelfthImamAlwaysTakesHisOwnHonorific) {
    std::ostringstream faults;
    const std::u16string name = u("امام زمان");
    const std::u16string honorific = u("\u00A0(عج)");
    for (const auto& p : paragraphs())
        for (auto at = p.text.find(name); at != std::u16string::npos; at = p.text.find(name, at + 1))
            if (p.text.compare(at + name.size(), honorific.size(), honorific) != 0)
                faults << p.clip << ": the twelfth Imam without (عج)\n";
    EXPECT_EQ(faults.str(), "");
}

// Every paragraph is laid out left to right, so a mark that closes a Persian paragraph with nothing strong
// after it («», «.», «؟») would be carried to the other end of its line, where the reader's line begins; such
// a mark is followed by a right-to-left mark that keeps it where the Persian ends.
TEST(PersianStyle, NoClosingMarkIsCarriedToWhereTheLineBegins) {
    std::ostringstream faults;
    for (const auto& p : paragraphs()) {
        const guide::text::BidiParagraph bidi(p.text, guide::text::Direction::leftToRight);
        std::size_t last = p.text.size();
        while (last > 0 && !isArabicLetter(p.text[last - 1]) && !isMark(p.text[last - 1])) --last;
        if (last == 0) continue;
        for (std::size_t i = last; i < p.text.size(); ++i)
            if (p.text[i] != u' ' && p.text[i] != 0x00A0 && p.text[i] != 0x200F && bidi.levels()[i] == 0)
                faults << p.clip << ": «" << utf8(p.text.substr(i, 1)) << "» at the end stands where the line begins\n";
    }
    EXPECT_EQ(faults.str(), "");
}

}  // namespace

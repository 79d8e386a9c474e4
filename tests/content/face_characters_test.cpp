// The faces the program carries may be cut down to the characters of its texts: every character that a text
// block or a control word shows must still be in one of them, or the reader would see an empty box.
#include <gtest/gtest.h>
#include <hb.h>
#include <unicode/unistr.h>

#include <map>
#include <set>
#include <string>

#include "content/texts/control_words.hpp"
#include "guide_font_files.hpp"
#include "registrations.hpp"

namespace {

std::set<char32_t> charactersOf(const char* file) {
    const guide_font_files::File* found = guide_font_files::find(file);
    EXPECT_NE(found, nullptr) << file;
    std::set<char32_t> out;
    if (!found) return out;
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(found->bytes.data()),
                                     static_cast<unsigned>(found->bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_set_t* unicodes = hb_set_create();
    hb_face_collect_unicodes(face, unicodes);
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &c);) out.insert(c);
    hb_set_destroy(unicodes);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return out;
}

// Where a character was seen first, for the message.
void collect(const icu::UnicodeString& text, const std::string& where, std::map<char32_t, std::string>& out) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) out.emplace(text.char32At(i), where);
}

TEST(FaceCharacters, EveryCharacterOfTheTextsIsInTheFacesCarried) {
    std::set<char32_t> carried = charactersOf("NotoNaskhArabic-Bold.ttf");
    carried.merge(charactersOf("NotoSerif-Bold.ttf"));
    carried.merge(charactersOf("GuillemetsSansArabic-Bold.ttf"));
    std::map<char32_t, std::string> shown;
    for (const guide::testing::Registration& r : guide::testing::allRegistrations())
        for (const auto& paragraph : r.spec.paragraphs)
            for (const auto& span : paragraph.spans)
                collect(icu::UnicodeString(span.text.data(), int32_t(span.text.size())), r.className + "." + r.name, shown);
    for (const guide::content::ControlWord& word : guide::content::controlWords())
        collect(icu::UnicodeString::fromUTF8(word.text), std::string(word.key), shown);
    ASSERT_GT(shown.size(), 40u);
    for (const auto& [character, where] : shown) {
        if (character < 0x20) continue;  // line and paragraph breaks are layout, not glyphs
        EXPECT_TRUE(carried.contains(character)) << "U+" << std::hex << std::uppercase << unsigned(character)
                                                  << " of " << where << " is in no face the program carries";
    }
}

}  // namespace

#include "held_names.hpp"

#include <array>

namespace guide::content {

namespace {

// Places, buildings, books and people the sources name, and one phrase of belonging that reads as the name it
// holds («آنِ ام‌هانی»), each as the texts write it.
constexpr std::array names = {
    std::u16string_view(u"نجف اشرف"),     std::u16string_view(u"مسجد هندی"),
    std::u16string_view(u"مسجد کوفه"),    std::u16string_view(u"مسجد سهله"),
    std::u16string_view(u"مسجد حنّانه"),  std::u16string_view(u"مسجد جامع"),
    std::u16string_view(u"مسجد خضراء"),   std::u16string_view(u"مسجد نجف"),
    std::u16string_view(u"حرم امیرالمؤمنین"), std::u16string_view(u"رواق ابوطالب"),
    std::u16string_view(u"مقام امام"),    std::u16string_view(u"مقام ابراهیم"),
    std::u16string_view(u"مقام جبرئیل"),  std::u16string_view(u"صاحب عروه"),
    std::u16string_view(u"آنِ ام‌هانی"),  std::u16string_view(u"ایوان طلا"),
    std::u16string_view(u"ایوان طلای"),   std::u16string_view(u"کمیل بن زیاد"),
    std::u16string_view(u"مسلم بن عقیل"), std::u16string_view(u"هانی بن عروه"),
    std::u16string_view(u"زید بن صوحان"),
    std::u16string_view(u"سعد بن ابی‌وقاص"), std::u16string_view(u"ابن ابی‌الحدید"),
    std::u16string_view(u"ابن طاووس"),
    // The scholars of the biographies: a title with the name it goes before, and first name with family name.
    std::u16string_view(u"عبدالله انصاری"),
    std::u16string_view(u"احمد نراقی"),
    std::u16string_view(u"میرزای شیرازی"),
    std::u16string_view(u"سید مرتضی"),
    std::u16string_view(u"میرزای نائینی"),
    std::u16string_view(u"آقا ضیاء عراقی"),
    std::u16string_view(u"حبیب\u200cالله رشتی"),
    std::u16string_view(u"سید محمدسعید حبوبی"),
    std::u16string_view(u"سید ابوالحسن اصفهانی"),
    std::u16string_view(u"شیخ مفید"),
    std::u16string_view(u"محمد بن حسن"),
    std::u16string_view(u"مولی احمد اردبیلی"),
    std::u16string_view(u"مقدس اردبیلی"),
    std::u16string_view(u"شهید ثانی"),
    std::u16string_view(u"علّامه حلی"),
    std::u16string_view(u"محقق حلی"),
    std::u16string_view(u"خواجه نصیرالدین طوسی"),
    std::u16string_view(u"سلطان محمد خدابنده"),
    std::u16string_view(u"شیخ مرتضی انصاری"),
    std::u16string_view(u"سید محمد مجاهد"),
    std::u16string_view(u"آخوند خراسانی"),
    std::u16string_view(u"شیخ عباس قمی"),
    std::u16string_view(u"محدث نوری"),
    std::u16string_view(u"سید ابوالقاسم"),
    std::u16string_view(u"موسوی خویی"),
    std::u16string_view(u"شیخ محمدحسین"),
    std::u16string_view(u"آیت\u200cالله حکیم"),
    std::u16string_view(u"ملا محمدکاظم خراسانی"),
    std::u16string_view(u"شیخ انصاری"),
    std::u16string_view(u"سید محمدکاظم"),
    std::u16string_view(u"طباطبایی یزدی"),
    std::u16string_view(u"سید محمدکاظم یزدی"),
    std::u16string_view(u"سید محسن"),
    std::u16string_view(u"طباطبایی حکیم"),
    std::u16string_view(u"آیت\u200cالله بروجردی"),
    std::u16string_view(u"شیخ محمدحسن نجفی"),
};

}  // namespace

std::span<const std::u16string_view> heldNames() { return names; }

}  // namespace guide::content

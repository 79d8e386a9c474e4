#include "held_names.hpp"

#include <array>

namespace guide::content {

namespace {

// Places, buildings and books the sources name, and one phrase of belonging that reads as the name it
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
};

}  // namespace

std::span<const std::u16string_view> heldNames() { return names; }

}  // namespace guide::content

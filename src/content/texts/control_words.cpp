#include "content/texts/control_words.hpp"

#include <string>

#include "engine/content_error.hpp"

namespace guide::content {

namespace {
constexpr ControlWord words[] = {
    // The contents menu: the guide's title in the arch, then the sections on their buttons.
    {"menu.title", "راهنمای زیارت"},
    {"menu.subtitle", "نجف اشرف و کوفه"},
    {"menu.btnemamderu", "حرم امیرالمؤمنین"},
    {"menu.setargann", "آرامگاه عالمان"},
    {"menu.amakken", "وادی\u00A0السلام"},
    {"menu.mjsahleh", "مسجد سهله"},
    {"menu.mjkofeeh", "کوفه"},
    {"menu.button_2", "در راه کوفه"},
    {"menu.button_1", "درباره پروژه"},
    {"menu.button_harampavik", "راهنمای استفاده"},
    // The exit prompt.
    {"exit.question", "از راهنما خارج می‌شوید؟"},
    {"exit.btnexit", "خروج"},
    {"exit.btn2n", "انصراف"},
    // For a moment over the page, when the feedback link cannot be opened (no browser on this machine).
    {"link.unopened", "پیوند باز نشد؛ مرورگری برای باز کردن آن پیدا نشد"},
    // The intro's two buttons and the button at the end of the pages.
    {"intro.feh1", "ورود"},
    {"intro.button_21", "راهنمای استفاده"},
    {"end.button_20", "نقشهٔ راه کوفه"},
    // Beside each candle of the plan of the shrine, the scholar who lies there.
    {"map.button_1", "مقدس اردبیلی"},
    {"map.button_2", "علّامه حلی"},
    {"map.button_3", "شیخ انصاری"},
    {"map.button_4", "آیت‌الله خویی"},
    {"map.button_5", "شیخ عباس قمی"},
    {"map.button_6", "آخوند خراسانی"},
    {"map.button_7", "صاحب عروه"},
    {"map.button_8", "شیخ طوسی"},
    // Beside the plan, what a reader does with it, in two lines.
    {"map.hint", "برای خواندن زندگی\u200cنامه"},
    {"map.hint_2", "شمع را لمس کنید"},
    // The compass's north.
    {"map.north", "ش"},
    // The name of each section, over its pages (the help page and the road map carry theirs as their titles).
    {"section.deru", "حرم امیرالمؤمنین"},
    {"section.seta", "آرامگاه عالمان"},
    {"section.ama", "وادی\u00A0السلام"},
    {"section.sahleh", "مسجد سهله"},
    {"section.kofee", "کوفه"},
    {"section.rah", "در راه کوفه"},
    {"section.dar", "درباره پروژه"},
    // The scholar of each biography page.
    {"scholar.Symbol18_309", "شیخ طوسی"},
    {"scholar.Symbol19_313", "مقدس اردبیلی"},
    {"scholar.Symbol20_316", "علّامه حلی"},
    {"scholar.Symbol21_318", "شیخ انصاری"},
    {"scholar.Symbol22_322", "شیخ عباس قمی"},
    {"scholar.Symbol23_324", "آیت‌الله خویی"},
    {"scholar.Symbol24_327", "آخوند خراسانی"},
    {"scholar.Symbol25_330", "صاحب عروه"},
    {"scholar.Symbol26_336", "صاحب جواهر"},
    {"scholar.Symbol27_341", "آیت‌الله حکیم"},
    // What each picture that fills a page alone shows, on a plate under its section's name.
    {"picture.ill_dome_night", "گنبد و گلدسته\u200cها در شب"},
    {"picture.ill_old_city", "شهر کهن نجف"},
    {"picture.ill_gate", "باب الرضا"},
    {"picture.ill_courtyard", "صحن مطهر"},
    {"picture.ill_golden_iwan", "ایوان طلا"},
    {"picture.ill_enclosure", "ضریح مطهر"},
    {"picture.ill_mirror_vault", "آینه\u200cکاری سقف"},
    {"picture.ill_lanterns", "قندیل\u200cهای رواق"},
    {"picture.ill_muqarnas", "مقرنس\u200cکاری سردر"},
    {"picture.ill_tilework", "کاشی\u200cکاری دیوار صحن"},
    {"picture.ill_night_pilgrims", "زائران در راه حرم"},
    {"picture.ill_prayer_beads", "سجاده، مهر و تسبیح"},
    {"picture.ill_wadi_salam", "گورستان بزرگ نجف"},
    {"picture.ill_hud_salih", "آرامگاه هود و صالح"},
    {"picture.ill_sahla", "نمای مسجد در شامگاه"},
    {"picture.ill_kufa_mosque", "مسجد اعظم کوفه"},
    {"picture.ill_kufa_gate", "سردر مسجد کوفه"},
    {"picture.ill_kufa_courtyard", "مقام\u200cهای صحن مسجد"},
    {"picture.ill_minbar", "محراب و منبر"},
    {"picture.ill_kufa_mihrab", "محراب مسجد کوفه"},
    {"picture.ill_imam_house", "خانهٔ امیرالمؤمنین\u00A0(ع)"},
    {"picture.ill_muslim_shrine", "حرم مسلم بن عقیل"},
    {"picture.ill_pool_courtyard", "آرامگاه هانی بن عروه"},
    {"picture.ill_euphrates", "رود فرات"},
    {"picture.ill_road", "جادهٔ نجف به کوفه"},
    {"picture.ill_hannana", "مسجد حنّانه"},
    {"picture.ill_desert_dawn", "کاروان در سپیده\u200cدم"},
    {"picture.ill_kumayl", "آرامگاه کمیل بن زیاد"},
    {"picture.ill_palm_grove", "نخلستان کوفه"},
    {"picture.ill_manuscripts", "نسخهٔ خطی و قلمدان"},
    // The help page: its title, the three cards read from the right, and the ribbon about the emblem.
    {"help.title", "راهنمای استفاده"},
    {"help.next.1", "صفحهٔ بعد"},
    {"help.next.2", "انگشت را به چپ بکشید"},
    {"help.back.1", "صفحهٔ قبل"},
    {"help.back.2", "انگشت را به راست بکشید"},
    {"help.tap.1", "رفتن به هر بخش"},
    {"help.tap.2", "دکمه یا شمع را لمس کنید"},
    {"help.home", "از هر صفحه با لمس این نشان به صفحهٔ اصلی بازمی‌گردید"},
    // The road map: its title and its places.
    {"road.title", "راه نجف تا کوفه"},
    {"road.shrine", "حرم امیرالمؤمنین"},
    {"road.cemetery", "وادی\u00A0السلام"},
    {"road.hannana", "مسجد حنّانه"},
    {"road.kumayl", "آرامگاه کمیل"},
    {"road.kufa", "مسجد کوفه"},
    {"road.sahla", "مسجد سهله"},
    {"road.muslim", "حرم مسلم بن عقیل"},
    {"road.river", "فرات"},
};
}  // namespace

std::span<const ControlWord> controlWords() { return words; }

std::string_view controlWord(std::string_view key) {
    for (const ControlWord& w : words)
        if (w.key == key) return w.text;
    throw engine::ContentError("no word of the guide stands at " + std::string(key));
}

}  // namespace guide::content

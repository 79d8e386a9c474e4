#include "tomb_map.hpp"

#include "engine/required.hpp"
#include "content/content_text_lookup.hpp"
#include "content/labelled_buttons.hpp"
#include "content/lettering.hpp"
#include "content/literal.hpp"
#include "content/pictures.hpp"
#include "content/worded_faces.hpp"

namespace guide::screens {

namespace {
using text::setup::TextBlockService;

engine::Pose markerPose(engine::Point centre) {
    engine::Size s = content::pictureSize("tomb_marker");
    return {{centre.x - s.width / 2, centre.y - s.height / 2}};
}

enum class Side { left, right };

// The eight tombs of the plan, one row each: the hotspot (a candle) and the go-button it reveals, the
// labelled button that serves as the go-button and the label it leads to, where the candle stands on the
// plan, on which side of it the scholar's name and the go-button stand, and how far the go-button is moved
// down from the candle's middle, so that it keeps clear of the gate plates, the other candles and the page's
// border. The golden iwan holds two; the others lie in rooms of the courtyard, and the city's first teacher
// in his own mosque outside the northern gate.
struct Tomb {
    const char* hotspot;
    const char* goButton;
    const char* buttonClass;
    const char* label;
    engine::Point candle;  // centre of the hotspot on the plan
    Side side;
    Side goSide;
    double goDown;
};
const Tomb tombs[] = {
    {"button_1", "b1", "Symbol14_290", content::label::ardabili, {553, 355}, Side::right, Side::right, 0},
    {"button_2", "b2", "Symbol14copy_291", content::label::hilli, {553, 245}, Side::right, Side::right, -8},
    {"button_3", "b3", "Symbol14copy2_292", content::label::ansari, {585, 505}, Side::right, Side::right, -6},
    {"button_4", "b4", "Symbol14copy3_293", content::label::khui, {574, 109}, Side::right, Side::right, 4},
    // At the right the go-button would run into the border: it stands on the left, over the courtyard.
    {"button_5", "b5", "Symbol14copy4_294", content::label::qummi, {683, 410}, Side::right, Side::left, 0},
    {"button_6", "b6", "Symbol14copy5_295", content::label::khurasani, {415, 505}, Side::left, Side::left, -6},
    {"button_7", "b7", "Symbol14copy6_296", content::label::yazdi, {426, 109}, Side::left, Side::left, -12},
    {"button_8", "b8", "Symbol14copy7_297", content::label::tusi, {357, 44}, Side::left, Side::left, 4},
};
static_assert(std::size(tombs) == TombMap::tombCount);
const Tomb& reducedTomb = tombs[7];

std::size_t indexOf(const Tomb& t) { return static_cast<std::size_t>(&t - tombs); }

// Clear of the candle's rim, so that the candle stays in sight beside what it reveals; the name's tag stands
// as far out, so that a go-button on its side covers the name it repeats.
constexpr double besideCandle = 24;

double besideX(engine::Point candle, Side side, double width) {
    return side == Side::right ? candle.x + besideCandle : candle.x - besideCandle - width;
}

engine::Point goButtonAt(const Tomb& t) {
    const engine::Size plate = content::pictureSize("tomb_button");
    return {besideX(t.candle, t.goSide, plate.width), t.candle.y - plate.height / 2 + t.goDown};
}

// The scholar's name on its tag beside the candle.
engine::Point nameTagAt(const Tomb& t) {
    const engine::Size tag = content::pictureSize("name_tag");
    return {besideX(t.candle, t.side, tag.width), t.candle.y - tag.height / 2};
}

void placeCandle(engine::ClipDefinition& d, const Tomb& t) {
    const engine::Point at = nameTagAt(t);
    const engine::Size tag = content::pictureSize("name_tag");
    d.place("", 1, 1, content::pictureMaker("name_tag"), engine::Pose{at});
    d.place("", 1, 1, content::letteringMaker(std::string("map.") + t.hotspot, {at.x + 6, at.y + 2, tag.width - 12, tag.height - 4},
                                              {.size = 19, .colour = "#2b1a06"}));
    d.place(t.hotspot, 1, 1, [] { return std::make_unique<engine::Button>("Button", "tomb_marker", content::pictureSize("tomb_marker")); },
            markerPose(t.candle));
}

// Left of the plan, between the western gate and the compass, what the candles are for, in two lines on a
// plate of its own, held off the page's frame: clear of every go-button and of the place mark at the foot.
constexpr engine::Point hintAt{46, 208};

void placeHint(engine::ClipDefinition& d) {
    const engine::Size plate = content::pictureSize("hint_plate");
    const double line = (plate.height - 8) / 2;
    const content::LetteringLook look{.size = 20, .colour = "#fbf3dc"};
    d.place("", 1, 1, content::pictureMaker("hint_plate"), engine::Pose{hintAt});
    d.place("", 1, 1, content::letteringMaker("map.hint", {hintAt.x + 12, hintAt.y + 4, plate.width - 24, line}, look));
    d.place("", 1, 1, content::letteringMaker("map.hint_2", {hintAt.x + 12, hintAt.y + 4 + line, plate.width - 24, line}, look));
}

// The compass names its north with the letter a Persian map sets there, above the needle's gold point.
void placeNorthLetter(engine::ClipDefinition& d) {
    const engine::Rect compass = compassOnPlan();
    d.place("", 1, 1, content::letteringMaker("map.north", {compass.x + compass.width / 2 - 16, compass.y, 32, 26},
                                              {.size = 22, .colour = "#f6dc8a"}));
}

// The four gate captions, each on an ivory plate of its own beside its gate; the caption's box is placed so
// that its words stand in the middle of the plate.
struct Gate {
    const char* full;
    const char* reduced;
    double width;
    const char* plate;
    engine::Point plateAt;
};
constexpr Gate gates[] = {
    {"__id112_", "__id124_", 110.5, "gate_plate", {604, 526}},         // the Qibla gate, south
    {"__id113_", "__id125_", 110.5, "gate_plate", {146, 125}},         // the Faraj gate, west
    {"__id114_", "__id126_", 172.55, "gate_plate_wide", {410, 24}},    // the gate of the Shaykh, north
    {"__id115_", "__id127_", 110.5, "gate_plate", {738, 275}},         // the Rida gate, east
};
constexpr double gateHeight = 43.55;

std::vector<text::setup::BlockRegistration> gateCaptions(bool reduced) {
    std::vector<text::setup::BlockRegistration> out;
    content::Attributes band = content::highlight("#ffffff", "0.6");
    for (const Gate& g : gates) {
        content::SpanLook look{.family = "Adobe Arabic", .size = 30, .color = "#000000",
                               .lineHeight = "115.897436%", .tracking = "-3.00%", .optional = band};
        std::string literal = content::singleSpanLiteral({"justify", "end", "interWord"}, look, content::singleTextOf(g.full));
        const engine::Rect area = content::textAreaOf(g.plate);
        engine::Point at = content::centring(content::inkOfLiteral(literal, g.width, gateHeight),
                                             {g.plateAt.x + area.x, g.plateAt.y + area.y, area.width, area.height});
        out.push_back({.name = std::string(reduced ? g.reduced : g.full),
                       .service = TextBlockService::Kind::anonymous,
                       .width = g.width,
                       .height = gateHeight,
                       .literal = literal,
                       .origin = at});
    }
    return out;
}

void placeGatePlates(engine::ClipDefinition& d) {
    for (const Gate& g : gates) d.place("", 1, 1, content::pictureMaker(g.plate), engine::Pose{g.plateAt});
}

// The candle whose go-button is shown is ringed in gold. It follows the go-buttons and keeps no choice of
// its own, so that a new map shows no ring, as it shows no go-button.
class ChosenCandle final : public engine::DisplayObject {
public:
    ChosenCandle() : DisplayObject("ChosenCandle") {}
    bool isInstance() const override { return false; }
    void draw(engine::Canvas& canvas) const override {
        const engine::Size ring = content::pictureSize("candle_ring");
        for (const Tomb& t : tombs) {
            engine::DisplayObject* go = parent() ? parent()->child(t.goButton) : nullptr;
            if (!go || !go->visible()) continue;
            canvas.save();
            canvas.transform(engine::Pose{{t.candle.x - ring.width / 2, t.candle.y - ring.height / 2}});
            canvas.drawPicture("candle_ring", ring, engine::Shade::none);
            canvas.restore();
        }
    }
};

}  // namespace

engine::Rect compassOnPlan() { return {66, 298, 88, 126}; }

const text::setup::TextSetup& TombMap::setup() {
    static const text::setup::TextSetup s{TombMap::className, TextBlockService::Kind::anonymous, {"Font_3"}, gateCaptions(false)};
    return s;
}

const engine::ClipDefinition& TombMap::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(TombMap::className, 1);
        d.place("", 1, 1, content::pictureMaker("shrine_plan"));
        placeGatePlates(d);
        d.place("", 1, 1, [] { return std::make_unique<ChosenCandle>(); });
        for (const Tomb& t : tombs) placeCandle(d, t);
        placeHint(d);
        placeNorthLetter(d);
        for (const Tomb& t : tombs) {
            std::string cls = t.buttonClass;
            d.place(t.goButton, 1, 1, [cls] { return content::makeLabelledButton(cls); }, engine::Pose{goButtonAt(t)});
        }
        d.action(0, [](engine::Clip& c) { static_cast<TombMap&>(c).frame1(); });
        return d;
    }();
    return def;
}

TombMap::TombMap() : TextClip(definition(), setup()) {
    for (const Tomb& t : tombs) {
        field(t.hotspot, hotspots[indexOf(t)]);
        field(t.goButton, goButtons[indexOf(t)]);
    }
}

void TombMap::frame1() {
    for (const Tomb& t : tombs) engine::required(goButtons[indexOf(t)], className, t.goButton).setVisible(false);
    for (const Tomb& chosen : tombs) {
        // Each hotspot sets all eight go-buttons: its own shown, the others hidden, whatever was shown before.
        engine::required(hotspots[indexOf(chosen)], className, chosen.hotspot)
            .onClick(std::string(className) + "." + chosen.hotspot, [this, &chosen] {
                for (const Tomb& t : tombs)
                    if (engine::Button* go = goButtons[indexOf(t)]) go->setVisible(&t == &chosen);
            });
    }
    for (const Tomb& t : tombs) {
        std::string label = t.label;
        goButtons[indexOf(t)]->onClick(std::string(className) + "." + t.goButton, [this, label] { root().gotoAndStop(label); });
    }
}

const text::setup::TextSetup& TusiTombMap::setup() {
    static const text::setup::TextSetup s{TusiTombMap::className, TextBlockService::Kind::anonymous, {"Font_3"}, gateCaptions(true)};
    return s;
}

const engine::ClipDefinition& TusiTombMap::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(TusiTombMap::className, 1);
        const Tomb& t = reducedTomb;
        d.place("", 1, 1, content::pictureMaker("shrine_plan"));
        placeGatePlates(d);
        d.place("", 1, 1, [] { return std::make_unique<ChosenCandle>(); });
        placeCandle(d, t);
        placeHint(d);
        placeNorthLetter(d);
        d.place("b8", 1, 1, [] { return content::makeLabelledButton("Symbol14copy8_303"); }, engine::Pose{goButtonAt(t)});
        d.action(0, [](engine::Clip& c) { static_cast<TusiTombMap&>(c).frame1(); });
        return d;
    }();
    return def;
}

TusiTombMap::TusiTombMap() : TextClip(definition(), setup()) {
    field("button_8", hotspot);
    field("b8", goButton);
}

void TusiTombMap::frame1() {
    engine::required(goButton, className, "b8").setVisible(false);
    engine::required(hotspot, className, "button_8").onClick(std::string(className) + ".button_8", [this] {
        if (goButton) goButton->setVisible(true);
    });
    goButton->onClick(std::string(className) + ".b8", [this] { root().gotoAndStop(content::label::tusi); });
}

}  // namespace guide::screens

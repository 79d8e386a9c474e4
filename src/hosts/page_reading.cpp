#include "page_reading.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/start.hpp"
#include "app/section_chrome.hpp"
#include "content/lettering.hpp"
#include "content/texts/control_words.hpp"
#include "engine/button.hpp"
#include "engine/clip.hpp"
#include "engine/json.hpp"
#include "hosts/stage_bounds.hpp"
#include "hosts/touch_targets.hpp"
#include "text/setup/text_block.hpp"
#include "text/utf_conversion.hpp"

namespace guide::hosts {

namespace {

// What a block says, paragraph by paragraph.
std::string blockWords(const text::setup::TextBlock& block) {
    std::string out;
    for (const text::ParagraphSpec& paragraph : block.block().spec().paragraphs) {
        std::u16string line;
        for (const text::SpanSpec& span : paragraph.spans) line += span.text;
        std::string words = text::toUtf8(line);
        if (words.find_first_not_of(" \n\t") == std::string::npos) continue;
        if (!out.empty()) out += '\n';
        out += words;
    }
    return out;
}

// The words an object shows of its own, not those of what stands on it.
std::string ownWords(const engine::DisplayObject& o) {
    if (auto* lettering = dynamic_cast<const content::Lettering*>(&o)) return std::string(lettering->text());
    if (auto* block = dynamic_cast<const text::setup::TextBlock*>(&o); block && block->shown()) return blockWords(*block);
    if (auto* mark = dynamic_cast<const app::PlaceMark*>(&o)) return std::string(mark->words().text());
    return {};
}

// The words shown by an object and whatever stands on it.
void wordsOf(const engine::DisplayObject& o, std::string& out) {
    if (!o.visible()) return;
    std::string words = ownWords(o);
    if (!words.empty()) out += (out.empty() ? "" : " ") + words;
    if (auto* button = dynamic_cast<const engine::Button*>(&o))
        for (const engine::DisplayObject* layer : button->layersOf(engine::ButtonState::up)) wordsOf(*layer, out);
    if (auto* clip = dynamic_cast<const engine::Clip*>(&o))
        for (const engine::DisplayObject* child : clip->children()) wordsOf(*child, out);
}

// The home emblem shows no word: it is named by what it does. This is the one word the guide says and never
// shows, so it stands here rather than among the control words, which are all on some page.
constexpr std::string_view homeEmblemWords = "بازگشت به صفحهٔ اصلی";

// A control that shows no words is named by what it does.
std::string wordsForWordless(const engine::DisplayObject& control) {
    if (control.className() == "HomeEmblem") return std::string(homeEmblemWords);
    if (control.name() == "btnexit") return std::string(content::controlWord("exit.btnexit"));
    return {};
}

bool isControl(const engine::DisplayObject& o) { return o.isInstance() && o.takesTaps() && o.parent(); }

// A word that stands beside a control that shows none names it (a scholar's name beside a candle): the
// word's key ends in the control's instance name.
const content::Lettering* nameBeside(const engine::DisplayObject& control, const std::vector<engine::DisplayObject*>& siblings) {
    const std::string suffix = "." + control.name();
    for (const engine::DisplayObject* s : siblings) {
        auto* lettering = dynamic_cast<const content::Lettering*>(s);
        if (lettering && s->visible() && lettering->key().size() > suffix.size() && lettering->key().ends_with(suffix)) return lettering;
    }
    return nullptr;
}

struct Walk {
    const engine::Stage& stage;
    std::vector<ReadingItem> items;

    void visit(const engine::DisplayObject& o, const std::vector<const engine::DisplayObject*>& spoken) {
        if (!o.visible() || std::find(spoken.begin(), spoken.end(), &o) != spoken.end()) return;
        std::string words = ownWords(o);
        if (!words.empty()) add(ReadingItem::Kind::text, std::move(words), o, {});
        auto* clip = dynamic_cast<const engine::Clip*>(&o);
        if (!clip) return;
        const std::vector<engine::DisplayObject*> children = clip->children();
        std::vector<const engine::DisplayObject*> named;
        for (const engine::DisplayObject* child : children)
            if (child->visible() && isControl(*child)) named.push_back(visitControl(*child, children));
        for (const engine::DisplayObject* child : children)
            if (!isControl(*child)) visit(*child, named);
    }

    // Lists a control under its words; answers the word beside it that named it, if one did. A control that a
    // tap at its middle would not reach (a prompt stands over it) is not offered.
    const engine::DisplayObject* visitControl(const engine::DisplayObject& control, const std::vector<engine::DisplayObject*>& siblings) {
        if (!reachable(stage, control)) return nullptr;
        std::string words;
        wordsOf(control, words);
        const content::Lettering* beside = words.empty() ? nameBeside(control, siblings) : nullptr;
        if (beside) words = std::string(beside->text());
        if (words.empty()) words = wordsForWordless(control);
        add(ReadingItem::Kind::control, std::move(words), control, stage.pathOf(control));
        return beside;
    }

    void add(ReadingItem::Kind kind, std::string words, const engine::DisplayObject& o, std::string path) {
        auto box = stageBounds(o);
        if (!box || words.empty()) return;
        // What stands wholly off the stage is not on the page.
        if (box->x >= app::stageSize.width || box->y >= app::stageSize.height || box->x + box->width <= 0 || box->y + box->height <= 0)
            return;
        items.push_back({kind, std::move(words), std::move(path), *box});
    }
};

// Rows of the page are told apart by where their middles stand, to this many units.
constexpr double rowHeight = 24;

}  // namespace

std::vector<ReadingItem> readPage(const engine::Stage& stage) {
    Walk walk{stage, {}};
    walk.visit(stage.root(), {});
    std::stable_sort(walk.items.begin(), walk.items.end(), [](const ReadingItem& a, const ReadingItem& b) {
        double rowA = std::floor((a.bounds.y + a.bounds.height / 2) / rowHeight);
        double rowB = std::floor((b.bounds.y + b.bounds.height / 2) / rowHeight);
        if (rowA != rowB) return rowA < rowB;
        return a.bounds.x + a.bounds.width > b.bounds.x + b.bounds.width;
    });
    return walk.items;
}

std::string readingJson(const engine::Stage& stage) {
    std::string out = "{\"frame\": " + std::to_string(stage.root().frame()) + ", \"items\": [";
    bool first = true;
    for (const ReadingItem& item : readPage(stage)) {
        out += first ? "{" : ", {";
        first = false;
        out += std::string("\"kind\": ") + (item.kind == ReadingItem::Kind::text ? "\"text\"" : "\"control\"");
        out += ", \"words\": ";
        engine::appendJsonString(out, item.words);
        out += ", \"path\": ";
        engine::appendJsonString(out, item.path);
        char box[128];
        std::snprintf(box, sizeof box, ", \"box\": [%.1f, %.1f, %.1f, %.1f]}", item.bounds.x, item.bounds.y, item.bounds.width,
                      item.bounds.height);
        out += box;
    }
    out += "], \"turns\": [";
    if (stage.gestureMode()) {
        engine::appendJsonString(out, content::controlWord("help.next.1"));
        out += ", ";
        engine::appendJsonString(out, content::controlWord("help.back.1"));
    }
    return out + "]}";
}

}  // namespace guide::hosts

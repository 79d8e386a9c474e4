#include "stage.hpp"

#include <algorithm>
#include <utility>

#include "content_error.hpp"

namespace guide::engine {

Stage::Stage(HostServices& host, TraceSink* trace) : host_(host), trace_(trace) {}

Stage::~Stage() {
    // Taking the screen down at exit is not something the guide did; it is not reported.
    trace_ = nullptr;
    if (root_) root_->detach();
}

void Stage::start(std::function<std::unique_ptr<Clip>()> makeRoot) {
    if (root_) {
        // A new start takes down everything the previous root had put up, as a fresh stage would be.
        root_->detach();
        retire(std::move(root_));
        swipeListeners_.clear();
        inputHolders_.clear();
        gestureMode_ = false;
        pressed_ = nullptr;
        hovered_ = nullptr;
        changed_ = true;
    }
    root_ = makeRoot();
    root_->attach(nullptr, this, "");
    root_->construct();
    root_->start();
}

namespace {
// Children before their parents, siblings in placement order: the order in which frame actions run.
void collectClips(Clip& clip, std::vector<Clip*>& clips, std::vector<DisplayObject*>& others) {
    clip.forEachChild([&](DisplayObject* child) {
        if (auto* c = dynamic_cast<Clip*>(child))
            collectClips(*c, clips, others);
        else
            others.push_back(child);
    });
    clips.push_back(&clip);
}
}  // namespace

bool Stage::Moved::stillThere() const { return clip->attached() && clip->arrivals() == arrival; }

bool Stage::advance() {
    ++ticks_;
    if (notice_ && ticks_ >= noticeUntil_) {
        notice_.reset();
        changed_ = true;
    }
    // The tick's view of the screen, in vectors kept from tick to tick so that a settled page allocates
    // nothing. Handlers may take objects down meanwhile; those wait among the retired until the tick ends.
    TickSnapshot& now = snapshot_;
    now.clear();
    // Also when a handler throws: nothing points into the screen past the tick, and the retired go.
    Holding holding(*this);
    struct TickEnd {
        TickSnapshot& snapshot;
        ~TickEnd() { snapshot.clear(); }
    } end{now};
    collectClips(*root_, now.clips, now.others);
    for (Clip* c : now.clips)
        if (c->stepPlayhead()) now.moved.push_back({c, c->arrivals()});
    // A clip removed or sent elsewhere by an earlier step of this tick has nothing left to do here.
    for (const Moved& m : now.moved)
        if (m.stillThere()) m.clip->syncChildren();
    // Everything has built its frame, moved or not; new children were told so when they arrived.
    for (DisplayObject* o : now.others)
        if (o->attached()) o->raiseFrameConstructed();
    for (Clip* c : now.clips)
        if (c->attached()) c->raiseFrameConstructed();
    for (const Moved& m : now.moved)
        if (m.stillThere()) m.clip->runFrameAction();
    bool changed = changed_;
    changed_ = false;
    return changed;
}

void Stage::retire(DisplayObjectPtr object) {
    if (pressed_ == object.get()) pressed_ = nullptr;
    if (hovered_ == object.get()) hovered_ = nullptr;
    // An object that held the input goes with its parent as much as by itself.
    std::erase_if(inputHolders_, [&](const DisplayObject* holder) {
        for (const DisplayObject* o = holder; o; o = o->parent())
            if (o == object.get()) return true;
        return false;
    });
    if (holding_ > 0) retired_.push_back(std::move(object));
}

void Stage::draw(Canvas& canvas) const {
    if (root_ && root_->visible()) root_->draw(canvas);
    if (notice_) {
        canvas.save();
        canvas.transform(notice_->pose());
        notice_->draw(canvas);
        canvas.restore();
    }
}

void Stage::showNotice(DisplayObjectPtr notice, int ticks) {
    notice_ = std::move(notice);
    noticeUntil_ = ticks_ + ticks;
    changed_ = true;
}

DisplayObject* Stage::hitTest(Point at) const {
    if (!root_ || !root_->visible()) return nullptr;
    DisplayObject* hit = root_->hitTest(at);
    if (const DisplayObject* holder = inputHolder()) {
        // Outside the holder nothing answers, not even what stands beside it on top.
        for (const DisplayObject* o = hit; o; o = o->parent())
            if (o == holder) return hit;
        return nullptr;
    }
    return hit;
}

void Stage::holdInputWhileShown(DisplayObject& object) {
    if (std::find(inputHolders_.begin(), inputHolders_.end(), &object) == inputHolders_.end())
        inputHolders_.push_back(&object);
}

const DisplayObject* Stage::inputHolder() const {
    for (const DisplayObject* holder : inputHolders_) {
        bool shown = holder->attached();
        for (const DisplayObject* o = holder; shown && o; o = o->parent()) shown = o->visible();
        if (shown) return holder;
    }
    return nullptr;
}

void Stage::setPointerTarget(DisplayObject* over, bool down) {
    if (hovered_ && hovered_ != over) hovered_->setPointerState(false, false);
    if (over) over->setPointerState(true, down);
    hovered_ = over;
}

void Stage::pointerDown(Point at) {
    DisplayObject* target = hitTest(at);
    if (target && !target->isInstance()) target = nullptr;  // a backdrop that swallows the finger
    pressed_ = target;
    setPointerTarget(target, true);
}

void Stage::pointerUp(Point at) {
    DisplayObject* pressed = std::exchange(pressed_, nullptr);
    DisplayObject* target = hitTest(at);
    setPointerTarget(nullptr, false);
    if (pressed && pressed == target && pressed->attached()) pressed->click();
}

void Stage::pointerMove(Point at) {
    DisplayObject* target = hitTest(at);
    if (target && !target->isInstance()) target = nullptr;
    setPointerTarget(target, pressed_ && pressed_ == target);
}

void Stage::pointerCancel() {
    pressed_ = nullptr;
    setPointerTarget(nullptr, false);
}

void Stage::swipe(int horizontal, int vertical) {
    if (!gestureMode_ || inputHolder()) return;
    Holding holding(*this);
    auto listeners = swipeListeners_;
    for (const SwipeListener& l : listeners) {
        Acting acting(*this, l.owner);
        l.listener(horizontal, vertical);
    }
}

void Stage::enterGestureMode() {
    gestureMode_ = true;
    host_.enterGestureMode();
}

bool Stage::addSwipeListener(const std::string& key, std::function<void(int, int)> listener) {
    for (const SwipeListener& l : swipeListeners_)
        if (l.key == key) return false;
    swipeListeners_.push_back({key, std::move(listener), actor_});
    trace(TraceEvent{"wire"}.with("path", std::string("stage")).with("event", std::string("swipe")));
    return true;
}

void Stage::openUrl(const std::string& url, const std::string& target) {
    trace(TraceEvent{"open_url"}.with("url", url).with("target", target));
    host_.openUrl(url, target);
}

void Stage::closeApplication() {
    trace(TraceEvent{"close"});
    closed_ = true;
    host_.closeApplication();
}

DisplayObject* Stage::find(std::string_view path) const {
    if (!root_) return nullptr;
    if (path.empty() || path == "root") return root_.get();
    DisplayObject* current = root_.get();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string_view step = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        auto* clip = dynamic_cast<Clip*>(current);
        if (!clip || step.empty()) return nullptr;
        current = clip->childByStep(step);
        if (!current) return nullptr;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return current;
}

std::string Stage::pathOf(const DisplayObject& object) const {
    if (&object == root_.get()) return "root";
    return object.path();
}

std::string Stage::actorPath() const { return actor_ ? pathOf(*actor_) : outsideActor_; }

void Stage::trace(const TraceEvent& event) const {
    if (trace_) trace_->record(ticks_, event);
}

void Stage::created(const DisplayObject& object) const {
    if (object.isInstance()) trace(TraceEvent{"create"}.with("path", pathOf(object)).with("class", object.className()));
}

void Stage::removed(const DisplayObject& object) const {
    if (object.isInstance()) trace(TraceEvent{"remove"}.with("path", pathOf(object)).with("class", object.className()));
}

}  // namespace guide::engine

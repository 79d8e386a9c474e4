#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clip.hpp"
#include "host_services.hpp"
#include "trace.hpp"

namespace guide::engine {

// The whole screen: the root clip and everything on it, the clock, pointer and swipe input.
class Stage {
public:
    Stage(HostServices& host, TraceSink* trace = nullptr);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Creates the root from a factory and lets it arrive at its frame 1. Not from inside a handler or
    // action: a root that stood there is taken down first, with its listeners.
    void start(std::function<std::unique_ptr<Clip>()> makeRoot);
    Clip& root() const { return *root_; }
    std::int64_t ticks() const { return ticks_; }

    // One tick of the frame rate: every playing clip moves one frame, children come and go, then the
    // actions of the frames arrived at run. Answers whether anything on screen changed since the last draw.
    bool advance();
    void draw(Canvas& canvas) const;

    // Pointer input in stage coordinates. A click is a press and a release on the same control.
    void pointerDown(Point at);
    void pointerUp(Point at);
    void pointerMove(Point at);
    void pointerCancel();
    // A recognised swipe of the whole screen, delivered to the swipe listeners while in gesture mode.
    void swipe(int horizontal, int vertical = 0);
    DisplayObject* hitTest(Point at) const;

    // An object that, while it is shown, takes all of the reader's input: taps reach only what stands
    // within it, and swipes reach nothing (a dialog that must be answered). It is let go when it leaves.
    void holdInputWhileShown(DisplayObject& object);
    // The object holding the input now, or null.
    const DisplayObject* inputHolder() const;

    // A word of the host's to the reader, shown over everything the root shows for `ticks` ticks, taking
    // no taps (a link that could not be opened, say). A new notice takes the place of one still shown.
    void showNotice(DisplayObjectPtr notice, int ticks);
    const DisplayObject* notice() const { return notice_.get(); }

    // Services that clips call.
    void enterGestureMode();
    bool gestureMode() const { return gestureMode_; }
    bool addSwipeListener(const std::string& key, std::function<void(int horizontal, int vertical)> listener);
    void openUrl(const std::string& url, const std::string& target);
    void closeApplication();
    bool closed() const { return closed_; }

    // Looks an instance up by its dot-separated path from the root.
    DisplayObject* find(std::string_view path) const;
    std::string pathOf(const DisplayObject& object) const;
    // The path of the clip whose action or handler is running, "script" or "host" outside them.
    std::string actorPath() const;
    void setOutsideActor(std::string name) { outsideActor_ = std::move(name); }

    // While alive, the given clip is the one acting (its action or one of its handlers runs).
    class Acting {
    public:
        Acting(Stage& stage, const DisplayObject* actor) : stage_(stage), previous_(stage.actor_) { stage.actor_ = actor; }
        Acting(Stage& stage, const DisplayObject& actor) : Acting(stage, &actor) {}
        ~Acting() { stage_.actor_ = previous_; }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        Stage& stage_;
        const DisplayObject* previous_;
    };
    const DisplayObject* actor() const { return actor_; }

    void trace(const TraceEvent& event) const;
    void created(const DisplayObject& object) const;
    void removed(const DisplayObject& object) const;
    void markChanged() { changed_ = true; }
    // Takes a child its parent has just let go of. Within a tick or a click it lives on, detached, until
    // the tick or the click ends, so that what is still walking or dispatching may look at it; otherwise it
    // goes at once. The pointer forgets it either way.
    void retire(DisplayObjectPtr object);

    // While alive, what is retired waits instead of going (the tick's walk, a click's handlers).
    class Holding {
    public:
        explicit Holding(Stage& stage) : stage_(stage) { ++stage.holding_; }
        ~Holding() {
            if (--stage_.holding_ == 0) stage_.retired_.clear();
        }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

    private:
        Stage& stage_;
    };

private:
    struct SwipeListener {
        std::string key;
        std::function<void(int, int)> listener;
        const DisplayObject* owner;
    };
    void setPointerTarget(DisplayObject* over, bool down);

    // A clip stepped in this tick, and its arrival count then: moved again or removed since, it is done.
    struct Moved {
        Clip* clip;
        std::uint64_t arrival;
        bool stillThere() const;
    };
    // What the tick walks. Its pointers own nothing: every object stays alive through the tick, since what
    // is removed meanwhile waits among the retired until the tick ends.
    struct TickSnapshot {
        std::vector<Clip*> clips;
        std::vector<DisplayObject*> others;
        std::vector<Moved> moved;
        void clear() {
            clips.clear();
            others.clear();
            moved.clear();
        }
    };

    HostServices& host_;
    TraceSink* trace_;
    std::unique_ptr<Clip> root_;
    std::int64_t ticks_ = 0;
    bool changed_ = true;
    bool gestureMode_ = false;
    bool closed_ = false;
    std::vector<SwipeListener> swipeListeners_;
    std::vector<DisplayObject*> inputHolders_;
    DisplayObjectPtr notice_;
    std::int64_t noticeUntil_ = 0;
    const DisplayObject* actor_ = nullptr;
    std::string outsideActor_ = "host";
    // Cleared when their object is retired, so they never outlive it.
    DisplayObject* pressed_ = nullptr;
    DisplayObject* hovered_ = nullptr;
    TickSnapshot snapshot_;
    // Kept from tick to tick, so that retiring allocates nothing once it has room.
    std::vector<DisplayObjectPtr> retired_;
    int holding_ = 0;
};

}  // namespace guide::engine

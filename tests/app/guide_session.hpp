#pragma once
#include <algorithm>
#include <sstream>
#include <string>

#include "content/page_plan.hpp"
#include "engine/test_stage.hpp"
#include "hosts/headless_session.hpp"

namespace guide::testing {

// The frame that a label of the page plan marks.
inline int frameOf(std::string_view label) {
    for (const auto& l : content::pageLabels())
        if (l.name == label) return l.frame;
    return -1;
}

// The whole guide, headless, with its trace kept as compact lines.
struct GuideSession {
    engine::testing::LineTrace trace;
    std::ostringstream out;
    hosts::HeadlessSession session{{&trace, &out}};

    GuideSession() { trace.take(); }
    void run(const std::string& script) { session.runScript(script); }
    int frame() { return session.stage().root().frame(); }
    engine::DisplayObject* find(const std::string& path) { return session.stage().find(path); }
    std::size_t count(const std::string& line) const { return std::count(trace.lines.begin(), trace.lines.end(), line); }
    // Settles the guide on a page as a reader arriving there would find it after the page has played in.
    void restOn(const std::string& page) {
        run("page " + page + "\ntick 40");
        trace.take();
    }
};

}  // namespace guide::testing

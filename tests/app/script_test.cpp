#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/guide_session.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/json_lines_trace.hpp"

using namespace guide::hosts;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A short real session: the intro is skipped, the menu plays in, a section is opened, and the state is printed.
TEST(HeadlessScript, WritesTheTraceAndStateOfARealSession) {
    std::ostringstream traceText, out;
    JsonLinesTrace trace(traceText);
    {
        HeadlessSession session({&trace, &out});
        session.runScript("# skip the intro\ntap feh1\n\ntick 15\ntap mvifeh_14.mjsahleh\nstate\n");
    }
    auto events = lines(traceText.str());
    auto has = [&](const std::string& line) { return std::find(events.begin(), events.end(), line) != events.end(); };
    EXPECT_TRUE(has(R"({"tick": 0, "ev": "click", "path": "feh1"})"));
    EXPECT_TRUE(has(R"({"tick": 0, "ev": "goto", "label": "main", "mode": "stop", "from": "root"})"));
    EXPECT_TRUE(has(R"({"tick": 0, "ev": "arrive", "frame": 2, "label": "main"})"));
    EXPECT_TRUE(has(R"({"tick": 0, "ev": "visible", "path": "tuv", "value": false})"));
    EXPECT_TRUE(has(R"({"tick": 14, "ev": "action", "clip": "mvifeh_14", "frame": 15})"));
    EXPECT_TRUE(has(R"({"tick": 14, "ev": "wire", "path": "mvifeh_14.btnemamderu", "event": "click"})"));
    EXPECT_TRUE(has(R"({"tick": 15, "ev": "goto", "label": "sahleh", "mode": "play", "from": "mvifeh_14"})"));
    EXPECT_TRUE(has(R"({"tick": 15, "ev": "remove", "path": "mvifeh_14", "class": "mvifeh_14"})"));
    // What happened comes in the order it happened: the click, then the go-to it made, then the arrival.
    auto at = [&](const std::string& line) { return std::find(events.begin(), events.end(), line) - events.begin(); };
    EXPECT_LT(at(R"({"tick": 15, "ev": "click", "path": "mvifeh_14.mjsahleh"})"),
              at(R"({"tick": 15, "ev": "goto", "label": "sahleh", "mode": "play", "from": "mvifeh_14"})"));
    // The section opens on an illustration, which is a picture and no instance; the page's one instance is the
    // home emblem over the section's pages.
    EXPECT_EQ(out.str(), "{\"frame\": " + std::to_string(guide::testing::frameOf("sahleh")) +
                             ", \"label\": \"sahleh\", \"playing\": false, \"instances\": [{\"path\": \"HomeEmblem\", "
                             "\"class\": \"HomeEmblem\", \"frame\": null, \"playing\": null, \"visible\": true}]}\n");
}

TEST(HeadlessScript, StateListsEveryLiveInstance) {
    std::ostringstream out;
    HeadlessSession session({nullptr, &out});
    session.runScript("page main\ntick 2\nstate");
    std::string state = out.str();
    for (const char* part : {R"({"path": "mvifeh_14", "class": "mvifeh_14", "frame": 3, "playing": true, "visible": true})",
                             R"({"path": "mvifeh_14.btnemamderu", "class": "Button", "frame": null, "playing": null, "visible": true})",
                             R"({"path": "tuv", "class": "tuv_40", "frame": 1, "playing": true, "visible": false})",
                             R"({"path": "tuv.btn2n", "class": "exit_dismiss")"})
        EXPECT_NE(state.find(part), std::string::npos) << part << "\nin " << state;
}

TEST(HeadlessScript, BadLinesStopTheRunNamingTheLine) {
    const char* bad[] = {"tick x", "tick -2", "jump 3", "tap nosuch.thing", "swipe 2", "page 999", "page nowhere",
                         "drag 1 2 3", "tapxy 1 2z", "shot"};
    for (const char* line : bad) {
        HeadlessSession session({});
        try {
            session.runScript(std::string("tick 1\n") + line);
            FAIL() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("script line 2 (" + std::string(line) + "): ", 0), 0u) << e.what();
        }
    }
}

TEST(HeadlessScript, DragsAreRecognisedAsSwipesTapsOrNeither) {
    struct Case {
        const char* drag;
        int frame;
    };
    const Case cases[] = {
        {"drag 600 300 400 300 200", 4},   // fast, far, toward the left: next page
        {"drag 400 300 600 300 200", 2},   // toward the right: previous page
        {"drag 500 100 500 400 200", 3},   // vertical: nothing
        {"drag 400 200 600 400 200", 3},   // diagonal: nothing
        {"drag 520 300 500 300 2000", 3},  // short and slow: neither a swipe nor a tap
        {"drag 900 300 500 300 3000", 4},  // slow, but over a third of the screen
    };
    for (const Case& c : cases) {
        HeadlessSession session({});
        session.runScript(std::string("page 3\n") + c.drag);
        EXPECT_EQ(session.stage().root().frame(), c.frame) << c.drag;
    }
}

TEST(HeadlessScript, ScreenshotsAreWrittenAtTheAskedScale) {
    auto dir = std::filesystem::temp_directory_path() / ("guide-shot-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    HeadlessSession session({nullptr, nullptr, 0.5, dir});
    session.runScript("tick 5\nshot a/intro.png");
    std::ifstream png(dir / "a/intro.png", std::ios::binary);
    ASSERT_TRUE(png);
    unsigned char header[24];
    png.read(reinterpret_cast<char*>(header), 24);
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 512);
    EXPECT_EQ(be32(20), 320);
    std::filesystem::remove_all(dir);
}

}  // namespace

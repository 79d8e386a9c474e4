// What the headless host and the commands answer to input they refuse: a named problem, a short quote of
// the offending input, and the exit status, never an abort.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "engine/content_error.hpp"
#include "hosts/bounded_input.hpp"
#include "program/command_boundary.hpp"
#include "program/command_line.hpp"
#include "hosts/headless_session.hpp"

using namespace guide::hosts;
using namespace guide::program;
using testing::HasSubstr;

namespace {

std::filesystem::path scratch() {
    auto dir = std::filesystem::temp_directory_path() / ("guide-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST(HeadlessInput, RefusesScriptLinesPastTheirLimitsQuotingThemShortly) {
    const auto dir = scratch();
    std::ofstream(dir / "afile") << "x";
    HeadlessSession session({.shotDirectory = dir});
    struct Case {
        std::string line;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"page -5", "there is no page \"-5\"; pages are 1 to"},
        {"page 99999999999", "there is no page \"99999999999\""},
        {"tick 2147483647", "a frame count is from 0 to 86400"},
        {"tick -1", "a frame count is from 0 to 86400"},
        {std::string("ta\0p", 4), "(ta\\x00p): unknown command \"ta\\x00p\""},
        {"tapxy nan 3", "\"nan\" is not a valid coordinate"},
        {"drag 0 0 1 1 inf", "\"inf\" is not a valid duration"},
        {"shot afile/x.png", "cannot make the folder"},
        {"tap " + std::string(5000, 'x'), "more than the 4096 a line may have"},
    };
    for (const Case& c : cases) {
        try {
            session.runScript(c.line);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.says));
            EXPECT_LT(std::string(e.what()).size(), 400u) << "the message quotes the line whole";
        }
    }
    std::filesystem::remove_all(dir);
}

// However short its lines, a script runs a bounded time and writes a bounded amount.
TEST(HeadlessInput, AScriptHasATotalOfFramesAndOfBytesWritten) {
    const auto dir = scratch();
    HeadlessSession session({.scale = 0.25, .shotDirectory = dir, .screenshotBytes = 1});
    std::string script;
    for (int i = 0; i < 11; ++i) script += "tick 86400\n";
    EXPECT_THAT([&] { session.runScript(script); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("script line 11 (tick 86400): the script would run more than")));
    EXPECT_THAT([&] { session.runScript("shot a.png\nshot b.png"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("script line 2 (shot b.png): the script has written")));
    EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
    std::filesystem::remove_all(dir);
}

TEST(HeadlessInput, ReadsInputsWholeUpToTheirLimit) {
    const auto dir = scratch();
    std::ofstream(dir / "script") << "tick\n";
    EXPECT_EQ(readBounded((dir / "script").string(), 5, "script"), "tick\n");
    EXPECT_THAT([&] { readBounded((dir / "script").string(), 4, "script"); },
                testing::ThrowsMessage<InputError>(HasSubstr("more than 4 bytes")));
    EXPECT_THAT([&] { readBounded(dir.string(), 100, "script"); },
                testing::ThrowsMessage<InputError>(HasSubstr("is a folder, not a file")));
    EXPECT_THAT([&] { readBounded((dir / "absent").string(), 100, "script"); },
                testing::ThrowsMessage<InputError>(HasSubstr("cannot read the script")));
    // An endless input stops at its limit instead of filling memory.
    EXPECT_THROW(readBounded("/dev/zero", 1 << 20, "literal"), InputError);
    std::filesystem::remove_all(dir);
}

TEST(HeadlessInput, EveryFaultEndsInANamedMessageAndAStatus) {
    struct Case {
        std::function<int()> command;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {[]() -> int { throw UsageError("unknown argument \"-x\""); }, 2, "guide: unknown argument \"-x\"; try 'guide --help'\n"},
        {[]() -> int { throw ScriptError("script line 1"); }, 2, "guide: script line 1"},
        {[]() -> int { throw InputError("the script holds more"); }, 2, "guide: the script holds more"},
        {[]() -> int { throw guide::engine::ContentError("no label x"); }, 2, "guide: content fault: no label x"},
        {[]() -> int { std::filesystem::create_directories("/proc/guide/x"); return 0; }, 1, "cannot make or write /proc/guide"},
        {[]() -> int { throw std::bad_alloc(); }, 1, "out of memory"},
        {[]() -> int { return 0; }, 0, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(runCommand(c.command, err), c.status) << c.says;
        EXPECT_THAT(err.str(), HasSubstr(c.says));
    }
}

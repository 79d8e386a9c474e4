#include <gtest/gtest.h>

#include "program/command_line.hpp"

using namespace guide::program;

TEST(CommandLine, ReadsTheModesAndTheirOptions) {
    auto window = parseCommandLine({"--fullscreen", "--page", "dar"});
    EXPECT_EQ(window.mode, CommandLine::Mode::window);
    EXPECT_TRUE(window.fullscreen);
    EXPECT_EQ(window.startPage, "dar");
    auto headless = parseCommandLine({"--headless", "--script", "s.txt", "--trace", "-", "--scale", "2"});
    EXPECT_EQ(headless.mode, CommandLine::Mode::headless);
    EXPECT_EQ(headless.script, "s.txt");
    EXPECT_EQ(headless.trace, "-");
    EXPECT_DOUBLE_EQ(headless.scale, 2);
    auto pages = parseCommandLine({"render-pages", "out", "--scale", "0.5"});
    EXPECT_EQ(pages.mode, CommandLine::Mode::renderPages);
    EXPECT_EQ(pages.directory, "out");
    EXPECT_DOUBLE_EQ(pages.scale, 0.5);
    EXPECT_EQ(parseCommandLine({"dump-content"}).mode, CommandLine::Mode::dumpContent);
    auto tour = parseCommandLine({"tour", "out"});
    EXPECT_EQ(tour.mode, CommandLine::Mode::tour);
    EXPECT_EQ(tour.directory, "out");
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--page"}, {"--scale", "0"}, {"--scale", "2x"}, {"--scale", "nan"}, {"--scale", "inf"}, {"--scale", "9"}, {"--script", "s.txt"}, {"stray"},
        {"render-pages"}, {"render-pages", "out", "--page", "3"}, {"list-pages", "extra"}, {"dump-content", "x"}};
    for (const auto& args : bad) EXPECT_THROW(parseCommandLine(args), UsageError) << args[0];
}

TEST(CommandLine, HelpAndVersionAnswerWhateverStandsBesideThem) {
    EXPECT_EQ(parseCommandLine({"--help"}).mode, CommandLine::Mode::help);
    EXPECT_EQ(parseCommandLine({"tour", "out", "--help"}).mode, CommandLine::Mode::help);
    EXPECT_EQ(parseCommandLine({"--version"}).mode, CommandLine::Mode::version);
    EXPECT_EQ(parseCommandLine({"--bogus", "--version"}).mode, CommandLine::Mode::version);
}

TEST(CommandLine, KioskIsFullScreenInTheWindowOnly) {
    auto kiosk = parseCommandLine({"--kiosk"});
    EXPECT_EQ(kiosk.mode, CommandLine::Mode::window);
    EXPECT_TRUE(kiosk.kiosk);
    EXPECT_TRUE(kiosk.fullscreen);
    EXPECT_THROW(parseCommandLine({"--kiosk", "--headless"}), UsageError);
    EXPECT_THROW(parseCommandLine({"tour", "--kiosk"}), UsageError);
}

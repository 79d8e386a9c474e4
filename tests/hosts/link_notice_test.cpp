// A link the desktop cannot open: the opener's noise stays out of the guide's output, the failure comes
// back to the guide, and the page says so for a moment.
#include <gtest/gtest.h>
#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>

#include <unistd.h>

#include "app/link_notice.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/url_opener.hpp"

using namespace guide;

namespace {
// An opener that talks on both of its outputs and ends as it is told.
std::string fakeOpener(int status) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("guide-opener-" + std::to_string(getpid()) + "-" + std::to_string(status));
    std::ofstream(path) << "#!/bin/sh\necho opener noise on stdout\necho opener noise on stderr >&2\nexit " << status << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
}

// Whether the opener was heard to fail within a second.
bool failed(const std::string& opener) {
    auto heard = std::make_shared<std::promise<void>>();
    auto future = heard->get_future();
    hosts::openUrlQuietly("https://guide.example.org/new/", [heard] { heard->set_value(); }, opener);
    return future.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
}
}  // namespace

TEST(LinkOpener, TellsOfAFailureAndKeepsTheOpenersNoiseOut) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool noBrowser = failed(fakeOpener(3));
    const bool opened = failed(fakeOpener(0));
    const bool noOpener = failed("/nonexistent/opener");
    const std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(noBrowser);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(noOpener);
    EXPECT_EQ(out + err, "");
    for (int status : {0, 3}) std::filesystem::remove(fakeOpener(status));
}

namespace {
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(a)) * std::size_t(cairo_image_surface_get_height(a));
    return std::equal(cairo_image_surface_get_data(a), cairo_image_surface_get_data(a) + bytes, cairo_image_surface_get_data(b));
}
}  // namespace

TEST(LinkNotice, StandsOverThePageForAMomentAndTakesNoTaps) {
    hosts::HeadlessSession session({.scale = 0.5});
    session.runScript("page main\ntick 40");
    auto before = session.screenshot();
    app::sayLinkDidNotOpen(session.stage());
    auto during = session.screenshot();
    EXPECT_FALSE(samePixels(before.get(), during.get())) << "the words stand on the page";
    EXPECT_EQ(session.stage().hitTest({512, 548}), session.stage().root().hitTest({512, 548}));
    session.run("tick " + std::to_string(app::linkNoticeTicks - 1));
    EXPECT_NE(session.stage().notice(), nullptr);
    session.run("tick 1");
    EXPECT_EQ(session.stage().notice(), nullptr);
    EXPECT_TRUE(samePixels(before.get(), session.screenshot().get()));
}

#include "content_tools/compare_faces_command.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string fonts = GUIDE_FONT_FOLDER;

// Two candidates, one with a companion: one row each in the picture, and faults in the arguments refused.
TEST(CompareFacesCommand, WritesARowPerCandidateAndRefusesBadArguments) {
    const std::string out = ::testing::TempDir() + "compare_faces_test-" + std::to_string(getpid()) + ".png";
    const std::string naskh = fonts + "/NotoNaskhArabic-Bold.ttf";
    const std::string serif = fonts + "/NotoSerif-Bold.ttf";
    ASSERT_EQ(guide::content_tools::runCompareFacesCommand({"--out", out, "naskh=" + naskh + "," + serif, "serif=" + serif}), 0);
    cairo_surface_t* png = cairo_image_surface_create_from_png(out.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const int height = cairo_image_surface_get_height(png);
    EXPECT_EQ(height % 2, 0) << "two rows of one height";
    EXPECT_GT(height, 2 * 540) << "a row holds the tallest biography box";
    cairo_surface_destroy(png);

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--out", out},
                                                {"naskh=" + naskh},
                                                {"--out", out, "no-equals-sign"},
                                                {"--out", out, "missing=" + fonts + "/none.ttf"}})
        EXPECT_EQ(guide::content_tools::runCompareFacesCommand(bad), 2) << bad.back();
}

// Files that are no usable face and more rows than a picture holds are refused at once, before any work.
TEST(CompareFacesCommand, RefusesEndlessFilesFacesWithoutScaleAndPicturesTooTall) {
    const std::string out = ::testing::TempDir() + "compare_faces_refused-" + std::to_string(getpid()) + ".png";
    const std::string serif = fonts + "/NotoSerif-Bold.ttf";
    // The same face with no units per em: the head table's field at offset 18, found through the table directory.
    std::ifstream in(serif, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    auto be16 = [&](std::size_t at) { return std::size_t(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]); };
    auto be32 = [&](std::size_t at) { return be16(at) << 16 | be16(at + 2); };
    for (std::size_t t = 0; t < be16(4); ++t)
        if (bytes.compare(12 + 16 * t, 4, "head") == 0) bytes[be32(12 + 16 * t + 8) + 18] = bytes[be32(12 + 16 * t + 8) + 19] = 0;
    const std::string unscaled = ::testing::TempDir() + "compare_faces_unscaled-" + std::to_string(getpid()) + ".ttf";
    std::ofstream(unscaled, std::ios::binary) << bytes;

    std::vector<std::string> tooMany = {"--out", out};
    for (int i = 0; i < 60; ++i) tooMany.push_back("serif" + std::to_string(i) + "=" + serif);
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--out", out, "zero=/dev/zero"},
                                                {"--out", out, "unscaled=" + unscaled}, tooMany})
        EXPECT_EQ(guide::content_tools::runCompareFacesCommand(bad), 2) << bad.back();
    EXPECT_FALSE(std::filesystem::exists(out));
    std::filesystem::remove(unscaled);
}

}  // namespace

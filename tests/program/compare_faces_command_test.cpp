#include "content_tools/compare_faces_command.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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

}  // namespace

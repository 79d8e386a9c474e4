#include "content_tools/render_block_command.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return guide::content_tools::runRenderBlockCommand(static_cast<int>(argv.size()), argv.data());
}

TEST(RenderBlockCommand, DrawsTheBlockAtTheAskedScaleAndRefusesBadArguments) {
    const std::string out = ::testing::TempDir() + "render_block_test.png";
    const std::string sample = std::string(GUIDE_TEXT_TEST_DATA) + "/compset_number.xml";
    ASSERT_EQ(run({sample, "--box", "828.95x120", "--scale", "2", "--background", "#203040", "--out", out}), 0);
    cairo_surface_t* png = cairo_image_surface_create_from_png(out.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), 1658);
    EXPECT_EQ(cairo_image_surface_get_height(png), 240);
    cairo_surface_destroy(png);

    EXPECT_EQ(run({sample, "--width", "828.95", "--height", "120", "--out", out}), 0);
    EXPECT_EQ(run({sample, "--box", "828.95", "--out", out}), 2);
    EXPECT_EQ(run({sample, "--box", "100x50", "--colour", "#000000", "--out", out}), 2);
    EXPECT_EQ(run({sample, "--box", "100x50"}), 2);
    EXPECT_EQ(run({std::string(GUIDE_TEXT_TEST_DATA) + "/no_such_block.xml", "--box", "100x50", "--out", out}), 2);

    const std::string broken = ::testing::TempDir() + "render_block_broken.xml";
    std::ofstream(broken) << "<block>";
    EXPECT_EQ(run({broken, "--box", "100x50", "--out", out}), 2) << "a content fault ends the command as bad input does";
    // Boxes and rasters have stated limits: a side of at most 10000, a raster side of at most 32767 px.
    EXPECT_EQ(run({sample, "--box", "3000000000x120", "--out", out}), 2);
    EXPECT_EQ(run({sample, "--box", "nanx120", "--out", out}), 2);
    EXPECT_EQ(run({sample, "--box", "10000x120", "--scale", "8", "--out", out}), 2);
    EXPECT_EQ(run({::testing::TempDir(), "--box", "100x50", "--out", out}), 2) << "a folder is not a literal";
}

}  // namespace

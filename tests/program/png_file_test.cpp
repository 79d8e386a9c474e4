#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "content/page_plan.hpp"
#include "content_tools/page_renderer.hpp"
#include "drawing/png_file.hpp"

using namespace guide::content_tools;
using namespace guide::drawing;
namespace fs = std::filesystem;

namespace {
std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
    std::uint32_t p;
    std::memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + 4 * x, 4);
    return p;
}
}  // namespace

// What is written reads back as the same picture, translucent pixels included, and a file that cannot be
// made is reported rather than passed over.
TEST(PngFile, RoundTripsTranslucentPixelsAndReportsWhatCannotBeWritten) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 7, 3);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgba(cr, 0.8, 0.2, 0.4, 0.5);
    cairo_rectangle(cr, 0, 0, 4, 3);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.6, 0.9);
    cairo_rectangle(cr, 4, 0, 3, 3);
    cairo_fill(cr);
    cairo_destroy(cr);
    const fs::path file = fs::temp_directory_path() / ("guide-png-round-trip-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(writePngFile(image, file), "");
    cairo_surface_t* read = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 7, 3);
    cr = cairo_create(argb);
    cairo_set_source_surface(cr, read, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            for (int shift = 0; shift < 32; shift += 8)
                EXPECT_NEAR(int(pixelAt(argb, x, y) >> shift & 0xff), int(pixelAt(image, x, y) >> shift & 0xff), 1)
                    << x << "," << y;
    EXPECT_NE(writePngFile(image, "/nonexistent-folder/x.png"), "");
    cairo_surface_destroy(argb);
    cairo_surface_destroy(read);
    cairo_surface_destroy(image);
    fs::remove(file);
}

// The workers between them write every resting page, each once, and the listing names them in page order.
TEST(PngFile, RenderPagesWritesEveryRestingPageOnce) {
    // Of this process alone: the suites of several checkouts may run at once on one machine.
    const fs::path dir = fs::temp_directory_path() / ("guide-render-pages-test-" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::ostringstream log;
    renderPages(dir, 0.25, log);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) files += entry.path().extension() == ".png";
    // Four frames of the root are redirects and never rest.
    EXPECT_EQ(files, guide::content::rootFrameCount - 4);
    const std::string listing = log.str();
    EXPECT_LT(listing.find("page-001.png"), listing.find("page-002.png"));
    EXPECT_EQ(listing.find("page-144.png"), std::string::npos);
    fs::remove_all(dir);
}

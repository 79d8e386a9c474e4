#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include <csignal>
#include <fstream>
#include <iterator>

#include <sys/resource.h>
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
    ASSERT_TRUE(writePngFile(image, file).written());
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
    EXPECT_EQ(writePngFile(image, "/nonexistent-folder/x.png").failure, std::strerror(ENOENT));
    cairo_surface_destroy(argb);
    cairo_surface_destroy(read);
    cairo_surface_destroy(image);
    fs::remove(file);
}

// A write that fails part way, as on a full disk, and an image with no pixels leave the good file that
// stood there as it was and nothing beside it, and the message names the cause.
TEST(PngFile, AFailedWriteLeavesTheFileThatWasThere) {
    const fs::path dir = fs::temp_directory_path() / ("guide-png-failure-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "shot.png";
    std::ofstream(file) << "the good picture";
    cairo_surface_t* noise = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(noise));
    std::uint32_t state = 12345;
    for (int i = 0; i < 256 * 256; ++i) pixels[i] = (state = state * 1103515245u + 12345u) | 0xff000000u;
    cairo_surface_mark_dirty(noise);
    cairo_surface_t* empty = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);

    // Files of this process may grow to 4 KiB only: the write fails with EFBIG instead of a signal.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const PngFileWritten tooBig = writePngFile(noise, file);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(tooBig.failure, std::strerror(EFBIG));
    EXPECT_EQ(writePngFile(empty, file).failure, "the image has no pixels");

    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the good picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a temporary file was left";
    const PngFileWritten written = writePngFile(noise, file);
    ASSERT_TRUE(written.written()) << *written.failure;
    EXPECT_EQ(written.bytes, fs::file_size(file));
    cairo_surface_destroy(empty);
    cairo_surface_destroy(noise);
    fs::remove_all(dir);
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

#include "png_file.hpp"

#include "drawing/straight_alpha.hpp"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace guide::drawing {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes, or RGB with no alpha.
void toStraight(const unsigned char* source, int width, bool alpha, std::vector<unsigned char>& row) {
    const int channels = alpha ? 4 : 3;
    for (int x = 0; x < width; ++x) {
        std::uint32_t pixel;
        std::memcpy(&pixel, source + 4 * x, 4);
        pixel = straightArgb(pixel);
        unsigned char* out = row.data() + channels * x;
        out[0] = static_cast<unsigned char>(pixel >> 16);
        out[1] = static_cast<unsigned char>(pixel >> 8);
        out[2] = static_cast<unsigned char>(pixel);
        if (alpha) out[3] = static_cast<unsigned char>(pixel >> 24);
    }
}

bool opaque(const unsigned char* pixels, int width, int height, int stride) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[static_cast<std::ptrdiff_t>(y) * stride + 4 * x + 3] != 0xff) return false;
    return true;
}
}  // namespace

std::string writePngFile(cairo_surface_t* surface, const std::filesystem::path& file, PngEffort effort) {
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(cairo_surface_status(surface));
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return "the image is not 32-bit ARGB";
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const bool small = effort == PngEffort::small;
    // The alpha byte is the highest of each native-endian word, the fourth byte on a little-endian machine.
    const bool alpha = !(small && std::endian::native == std::endian::little && opaque(pixels, width, height, stride));

    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * (alpha ? 4 : 3));
    // libpng reports its errors by jumping back here; nothing with a destructor is made between here and there.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "the PNG encoder failed";
    }
    png_init_io(png, out.get());
    png_set_compression_level(png, small ? 9 : 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, small ? PNG_ALL_FILTERS : PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        toStraight(pixels + static_cast<std::ptrdiff_t>(y) * stride, width, alpha, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(out.get()) != 0 || std::ferror(out.get())) return std::strerror(errno);
    if (std::fclose(out.release()) != 0) return std::strerror(errno);
    return {};
}

}  // namespace guide::drawing

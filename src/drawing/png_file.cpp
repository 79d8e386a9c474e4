#include "png_file.hpp"

#include "drawing/straight_alpha.hpp"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace guide::drawing {

namespace {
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

namespace {
// The permissions a file made by fopen would get. Read once, before main, while one thread runs: umask can
// only be read by setting it.
const mode_t fileMode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}();

// What went wrong while libpng wrote, kept where its callbacks can reach it: libpng's own message, or the
// cause of a failed write, so that the message names it instead of libpng printing a line of its own.
struct Writing {
    std::FILE* file = nullptr;
    std::string failure;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* writing = static_cast<Writing*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, writing->file) != length) {
        writing->failure = std::strerror(errno);
        png_error(png, "write failed");
    }
}

void flushBytes(png_structp png) {
    auto* writing = static_cast<Writing*>(png_get_io_ptr(png));
    if (std::fflush(writing->file) != 0) {
        writing->failure = std::strerror(errno);
        png_error(png, "flush failed");
    }
}

[[noreturn]] void encoderFailed(png_structp png, png_const_charp message) {
    auto* writing = static_cast<Writing*>(png_get_error_ptr(png));
    if (writing->failure.empty()) writing->failure = std::string("the PNG encoder failed: ") + message;
    png_longjmp(png, 1);
}

void encoderWarned(png_structp, png_const_charp) {}

// Encodes the image into `writing.file`; answers an empty string or what went wrong.
std::string encode(Writing& writing, const unsigned char* pixels, int width, int height, int stride, bool alpha, bool small) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, encoderFailed, encoderWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * (alpha ? 4 : 3));
    // libpng reports its errors by jumping back here; nothing with a destructor is made between here and there.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return writing.failure;
    }
    png_set_write_fn(png, &writing, writeBytes, flushBytes);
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
    return {};
}
}  // namespace

PngFileWritten writePngFile(cairo_surface_t* surface, const std::filesystem::path& file, PngEffort effort) {
    const auto failed = [](std::string cause) { return PngFileWritten{.failure = std::move(cause)}; };
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return failed(cairo_status_to_string(cairo_surface_status(surface)));
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return failed("the image is not 32-bit ARGB");
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    if (width <= 0 || height <= 0) return failed("the image has no pixels");
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const bool small = effort == PngEffort::small;
    // The alpha byte is the highest of each native-endian word, the fourth byte on a little-endian machine.
    const bool alpha = !(small && std::endian::native == std::endian::little && opaque(pixels, width, height, stride));

    // Written beside the destination and renamed over it only when whole, so that a full disk or a failed
    // encoding never leaves a truncated file, nor spoils the good one that was there.
    std::string temporary = (file.has_parent_path() ? file.parent_path() / ("." + file.filename().string())
                                                    : std::filesystem::path("." + file.filename().string()))
                                .string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return failed(std::strerror(errno));
    Writing writing{::fdopen(descriptor, "wb"), {}};
    if (!writing.file) {
        const std::string cause = std::strerror(errno);
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return failed(cause);
    }
    std::string failure = encode(writing, pixels, width, height, stride, alpha, small);
    if (failure.empty() && (std::fflush(writing.file) != 0 || ::fchmod(descriptor, fileMode) != 0))
        failure = std::strerror(errno);
    const long size = std::ftell(writing.file);
    if (std::fclose(writing.file) != 0 && failure.empty()) failure = std::strerror(errno);
    if (failure.empty() && std::rename(temporary.c_str(), file.c_str()) != 0) failure = std::strerror(errno);
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failed(failure);
    }
    return {.bytes = static_cast<std::uintmax_t>(size)};
}

}  // namespace guide::drawing

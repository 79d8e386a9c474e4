#include "webp_texture.hpp"

#include <webp/encode.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "drawing/straight_alpha.hpp"

namespace guide::hosts {

std::string writeWebpTexture(cairo_surface_t* surface, const std::filesystem::path& file) {
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return "the image is not 32-bit ARGB";
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // The encoder takes straight BGRA bytes.
    std::vector<std::uint8_t> straight(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, pixels + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, 4);
            pixel = drawing::straightArgb(pixel);
            std::uint8_t* out = straight.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            out[0] = std::uint8_t(pixel);
            out[1] = std::uint8_t(pixel >> 8);
            out[2] = std::uint8_t(pixel >> 16);
            out[3] = std::uint8_t(pixel >> 24);
        }
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 6) || !WebPPictureInit(&picture))
        return "the WebP encoder does not match its header";
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    bool encoded = WebPPictureImportBGRA(&picture, straight.data(), width * 4) && WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    std::string fault;
    if (!encoded) {
        fault = "the WebP encoder failed";
    } else {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(writer.mem), static_cast<std::streamsize>(writer.size));
        if (!out) fault = "cannot write the file";
    }
    WebPMemoryWriterClear(&writer);
    return fault;
}

}  // namespace guide::hosts

#include "webp_texture.hpp"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "drawing/straight_alpha.hpp"

namespace guide::hosts {

namespace {
struct Encoded {
    std::vector<std::uint8_t> bytes;
    bool ok = false;
};

Encoded encode(const std::vector<std::uint8_t>& straight, int width, int height, bool lossless) {
    WebPConfig config;
    WebPPicture picture;
    Encoded out;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return out;
    if (lossless) {
        if (!WebPConfigLosslessPreset(&config, 6)) return out;
    } else {
        config.quality = 92;
        config.method = 6;
        config.use_sharp_yuv = 1;  // colours keep to their edges
        config.alpha_quality = 100;
    }
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    out.ok = WebPPictureImportBGRA(&picture, straight.data(), width * 4) && WebPEncode(&config, &picture);
    if (out.ok) out.bytes.assign(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return out;
}

// Whether the lossy picture shows what the lossless one does, as drawn (colour weighted by coverage): the
// mean difference well under one step in 255, and hardly a pixel off by more than a faint trace.
bool looksTheSame(const std::vector<std::uint8_t>& straight, const Encoded& lossy, int width, int height) {
    std::vector<std::uint8_t> decoded(straight.size());
    if (!WebPDecodeBGRAInto(lossy.bytes.data(), lossy.bytes.size(), decoded.data(), decoded.size(), width * 4)) return false;
    double sum = 0;
    std::size_t far = 0;
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        int worst = std::abs(int(straight[i + 3]) - int(decoded[i + 3]));
        for (int c = 0; c < 3; ++c) {
            int a = straight[i + c] * straight[i + 3] / 255, b = decoded[i + c] * decoded[i + 3] / 255;
            worst = std::max(worst, std::abs(a - b));
            sum += std::abs(a - b);
        }
        if (worst > 24) ++far;
    }
    const double pixels = double(width) * height;
    return sum / pixels / 3 < 0.8 && double(far) / pixels < 0.0005;
}
}  // namespace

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
    Encoded chosen = encode(straight, width, height, true);
    if (!chosen.ok) return "the WebP encoder failed";
    // Lossy where it is much smaller and shows the same: the backdrops' soft gradients, mostly.
    if (Encoded lossy = encode(straight, width, height, false);
        lossy.ok && lossy.bytes.size() * 10 < chosen.bytes.size() * 7 && looksTheSame(straight, lossy, width, height))
        chosen = std::move(lossy);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(chosen.bytes.data()), static_cast<std::streamsize>(chosen.bytes.size()));
    return out ? "" : "cannot write the file";
}

}  // namespace guide::hosts

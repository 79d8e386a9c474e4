#include "texture_pictures.hpp"

#include <webp/decode.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "hosts/browser/texture_names.hpp"

namespace guide::hosts {

namespace {
std::size_t bytesOf(cairo_surface_t* s) {
    return std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(cairo_image_surface_get_height(s));
}

// Decodes a lossless WebP texture straight into a cairo surface: BGRA is cairo's own byte order on a
// little-endian machine, which the browser's is. Empty, with the reason, when it cannot.
text::SurfaceHandle decodeTexture(const std::string& file, std::string& fault) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fault = "no such file";
        return {};
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) {
        fault = "not a WebP file";
        return {};
    }
    text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    const int stride = cairo_image_surface_get_stride(surface.get());
    cairo_surface_flush(surface.get());
    std::uint8_t* pixels = cairo_image_surface_get_data(surface.get());
    if (!pixels || !WebPDecodeBGRAInto(bytes.data(), bytes.size(), pixels, std::size_t(stride) * height, stride)) {
        fault = "the WebP decoder failed";
        return {};
    }
    // The decoder gives straight alpha; cairo draws premultiplied.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = pixels + std::ptrdiff_t(y) * stride + 4 * x;
            const unsigned a = p[3];
            if (a == 255) continue;
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t((p[c] * a + 127) / 255);
        }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}
}  // namespace

TexturePictures::TexturePictures(std::filesystem::path directory, std::size_t budgetBytes)
    : directory_(std::move(directory)), budget_(budgetBytes) {}

// The site fetches only the step its screen needs, so a zoom past it takes the nearest finer step, or the
// finest there is.
int TexturePictures::textureStepFor(std::string_view name, double scale) const {
    int wanted = quarterStepOf(scale), chosen = 0;
    std::pair<std::string, int> key{std::string(name), wanted};
    if (auto it = steps_.find(key); it != steps_.end()) return it->second;
    for (int q = firstTextureQuarter; q <= lastTextureQuarter; ++q) {
        if (!std::filesystem::exists(directory_ / textureFileName(name, q))) continue;
        chosen = q;
        if (q >= wanted) break;
    }
    steps_.emplace(std::move(key), chosen);
    return chosen;
}

cairo_surface_t* TexturePictures::raster(std::string_view name, engine::Size size, double scale, engine::Shade shade) {
    int step = textureStepFor(name, scale);
    if (step == 0) {
        // A missing picture is a fault of the build; say so once rather than drawing a silent gap.
        if (reportedMissing_.emplace(name).second)
            std::fprintf(stderr, "guide: no built-in picture named %.*s\n", int(name.size()), name.data());
        return nullptr;
    }
    Key key{std::string(name), step, shade};
    if (auto it = decoded_.find(key); it != decoded_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        it->second.frame = frame_;
        return it->second.surface.get();
    }
    if (shade != engine::Shade::none) {
        cairo_surface_t* face = raster(name, size, scale);
        return face ? keep(std::move(key), drawing::shadedFace(face, shade)) : nullptr;
    }
    std::string file = (directory_ / textureFileName(name, step)).string(), fault;
    text::SurfaceHandle surface = decodeTexture(file, fault);
    if (!surface) {
        std::fprintf(stderr, "guide: texture %s cannot be read: %s\n", file.c_str(), fault.c_str());
        return nullptr;
    }
    cairo_surface_set_device_scale(surface.get(), step / 4.0, step / 4.0);
    return keep(std::move(key), std::move(surface));
}

cairo_surface_t* TexturePictures::keep(Key key, text::SurfaceHandle surface) {
    cairo_surface_t* kept = surface.get();
    bytes_ += bytesOf(kept);
    uses_.push_front(key);
    decoded_.emplace(std::move(key), Entry{std::move(surface), uses_.begin(), frame_});
    evictDownToBudget();
    return kept;
}

// A frame that needs more than the budget keeps all it needs, so that it draws each picture once, not
// decoding one over and over.
void TexturePictures::evictDownToBudget() {
    while (bytes_ > budget_ && !uses_.empty()) {
        auto it = decoded_.find(uses_.back());
        if (it->second.frame == frame_) break;
        bytes_ -= bytesOf(it->second.surface.get());
        decoded_.erase(it);
        uses_.pop_back();
    }
}

}  // namespace guide::hosts

// Makes what the browser build draws its pictures from: every built-in picture as lossless WebP at one
// quarter step of scale, with the same rasteriser that draws them natively, so that both show the same
// pixels; or the list of pictures and steps with the site's icons, the emblem on black.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/pictures.hpp"
#include "hosts/browser/texture_names.hpp"
#include "hosts/browser/webp_texture.hpp"
#include "drawing/png_file.hpp"
#include "drawing/svg_pictures.hpp"

using namespace guide::drawing;
using namespace guide::hosts;

namespace {
bool writeTextures(const std::filesystem::path& directory, int quarters) {
    std::filesystem::create_directories(directory);
    SvgPictures pictures;
    for (const guide::content::PictureEntry& entry : guide::content::pictures()) {
        pictures.beginFrame();  // each raster is written at once; the budget may drop it after
        cairo_surface_t* raster = pictures.raster(entry.name, entry.size, quarters / 4.0);
        if (!raster) {
            std::fprintf(stderr, "guide-picture-textures: no picture %.*s\n", int(entry.name.size()), entry.name.data());
            return false;
        }
        std::string file = (directory / textureFileName(entry.name, quarters)).string();
        if (std::string fault = writeWebpTexture(raster, file); !fault.empty()) {
            std::fprintf(stderr, "guide-picture-textures: cannot write %s: %s\n", file.c_str(), fault.c_str());
            return false;
        }
    }
    return true;
}

bool writeIcon(SvgPictures& pictures, int pixels, const std::filesystem::path& file) {
    const guide::engine::Size emblem = guide::content::pictureSize("emblem");
    double scale = pixels * 0.8 / emblem.width;
    cairo_surface_t* raster = pictures.raster("emblem", emblem, scale);
    if (!raster) return false;
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(icon);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_translate(cr, (pixels - emblem.width * scale) / 2, (pixels - emblem.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, raster, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool written = writePngFile(icon, file, PngEffort::small).written();
    cairo_surface_destroy(icon);
    return written;
}

bool writeSiteFiles(const std::filesystem::path& site) {
    std::filesystem::create_directories(site);
    std::string list = "{\"scales\": [";
    for (int q = firstTextureQuarter; q <= lastTextureQuarter; ++q)
        list += (q == firstTextureQuarter ? "" : ", ") + quarterText(q);
    list += "], \"pictures\": [";
    bool first = true;
    for (const guide::content::PictureEntry& entry : guide::content::pictures()) {
        list += (first ? "\"" : ", \"") + std::string(entry.name) + "\"";
        first = false;
    }
    std::ofstream(site / "textures.json") << list << "]}\n";
    SvgPictures pictures;
    for (int pixels : {192, 512})
        if (!writeIcon(pictures, pixels, site / ("icon-" + std::to_string(pixels) + ".png"))) {
            std::fprintf(stderr, "guide-picture-textures: cannot write the icons\n");
            return false;
        }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return writeSiteFiles(argv[1]) ? 0 : 1;
    if (argc == 3) {
        std::string_view text = argv[2];
        double scale = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
        int quarters = quarterStepOf(scale);
        if (error == std::errc() && end == text.data() + text.size() && quarters >= firstTextureQuarter &&
            quarters <= lastTextureQuarter && quarters == scale * 4)
            return writeTextures(argv[1], quarters) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: guide-picture-textures SITE-DIRECTORY            the texture list and the icons\n"
                         "       guide-picture-textures TEXTURE-DIRECTORY SCALE   every picture at a quarter step from 1 to 3\n");
    return 2;
}

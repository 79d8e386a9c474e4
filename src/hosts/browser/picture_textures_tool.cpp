// Makes what the browser build draws its pictures from: every built-in picture as lossless WebP at one
// quarter step of scale, with the same rasteriser that draws them natively, so that both show the same
// pixels; or the list of pictures and steps with the site's icons, the emblem on black, and the order the
// site loads the pictures in.
#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/root_timeline.hpp"
#include "app/start.hpp"
#include "content/pictures.hpp"
#include "drawing/png_file.hpp"
#include "drawing/svg_pictures.hpp"
#include "engine/canvas.hpp"
#include "engine/host_services.hpp"
#include "engine/stage.hpp"
#include "hosts/browser/texture_names.hpp"
#include "hosts/browser/webp_texture.hpp"
#include "drawing/pictures_ahead.hpp"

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

// Draws nothing: notes the name of every picture a frame asks for.
class PictureNames final : public guide::engine::Canvas {
public:
    void save() override {}
    void restore() override {}
    void transform(const guide::engine::Pose&) override {}
    void beginLayer() override {}
    void endLayer(double) override {}
    void fade(double) override {}
    void drawPicture(std::string_view name, guide::engine::Size, guide::engine::Shade) override { names.emplace(name); }
    void fillRect(const guide::engine::Rect&, guide::engine::Colour) override {}
    void drawRaster(guide::engine::RasterSource&) override {}
    std::set<std::string, std::less<>> names;
};

class NoHost final : public guide::engine::HostServices {
    void enterGestureMode() override {}
    void openUrl(std::string_view, std::string_view) override {}
    void closeApplication() override {}
};

// What the guide shows before the reader does anything: the intro, played frame by frame into the contents
// menu, and the menu until it has played in and rests; the pictures of each.
struct FirstScreens {
    std::set<std::string, std::less<>> intro, menu;  // the menu's: those the intro does not show already
    int restingFrame;  // the root's frame when they rest: the contents menu's
};
FirstScreens firstScreens() {
    NoHost host;
    guide::engine::Stage stage(host);
    guide::app::startGuide(stage);
    PictureNames intro, menu;
    const int introFrame = stage.root().frame();
    stage.draw(intro);
    int quiet = 0;
    for (int tick = 0; tick < 2000 && quiet < 48; ++tick) {
        bool changed = stage.advance();
        stage.draw(stage.root().frame() == introFrame ? intro : menu);
        quiet = changed ? 0 : quiet + 1;
    }
    for (const std::string& name : intro.names) menu.names.erase(name);
    return {std::move(intro.names), std::move(menu.names), stage.root().frame()};
}

std::string indexList(const std::vector<int>& indices) {
    std::string out = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) out += (i ? "," : "") + std::to_string(indices[i]);
    return out + "]";
}

// textures.json: the steps, the pictures; `first`, what the intro needs before it shows; `next`, what the
// contents menu adds, fetched while the intro plays; `menu`, the frame they rest on; `pages`,
// for each frame of the root, the pictures it puts up and then those of the pages a swipe leads to; and
// `order`, every picture once, the pages with the least to fetch first, as the site stores the rest.
std::string textureList() {
    const auto entries = guide::content::pictures();
    std::map<std::string, int, std::less<>> indexOf;
    std::string list = "{\"scales\": [";
    for (int q = firstTextureQuarter; q <= lastTextureQuarter; ++q)
        list += (q == firstTextureQuarter ? "" : ", ") + quarterText(q);
    list += "],\n\"pictures\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        list += (i ? ", \"" : "\"") + std::string(entries[i].name) + "\"";
        indexOf.emplace(entries[i].name, int(i));
    }
    const FirstScreens screens = firstScreens();
    auto indicesOf = [&](const std::set<std::string, std::less<>>& names) {
        std::vector<int> out;
        for (const std::string& name : names)
            if (auto it = indexOf.find(name); it != indexOf.end()) out.push_back(it->second);
        return out;
    };
    const std::vector<int> first = indicesOf(screens.intro), next = indicesOf(screens.menu);
    list += "],\n\"first\": " + indexList(first) + ",\n\"next\": " + indexList(next) +
            ",\n\"menu\": " + std::to_string(screens.restingFrame) + ",\n\"pages\": [";

    const guide::engine::ClipDefinition& root = guide::app::RootTimeline::definition();
    auto picturesOf = [&](int frame) {
        std::vector<int> out;
        for (const auto& wanted : PicturesAhead::picturesPutUp(root, frame, 1.0))
            if (auto it = indexOf.find(wanted.name); it != indexOf.end()) out.push_back(it->second);
        return out;
    };
    std::vector<std::vector<int>> own(guide::app::RootTimeline::frameCount + 1);
    std::vector<double> area(own.size(), 0);
    for (int frame = 1; frame < int(own.size()); ++frame) {
        own[frame] = picturesOf(frame);
        for (int i : own[frame]) area[frame] += entries[i].size.width * entries[i].size.height;
    }
    for (int frame = 0; frame < int(own.size()); ++frame) {
        std::vector<int> near = own[frame];
        if (frame > 0)
            for (int page : guide::app::RootTimeline::pagesASwipeReaches(frame))
                if (page > 0 && page < int(own.size())) near.insert(near.end(), own[page].begin(), own[page].end());
        std::vector<int> once;
        for (int i : near)
            if (std::find(once.begin(), once.end(), i) == once.end()) once.push_back(i);
        list += (frame ? ",\n" : "") + indexList(once);
    }
    std::vector<int> pages(own.size());
    std::iota(pages.begin(), pages.end(), 0);
    std::stable_sort(pages.begin(), pages.end(), [&](int a, int b) { return area[a] < area[b]; });
    std::vector<int> order = first;
    order.insert(order.end(), next.begin(), next.end());
    for (int page : pages)
        for (int i : own[page])
            if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::find(order.begin(), order.end(), int(i)) == order.end()) order.push_back(int(i));
    return list + "],\n\"order\": " + indexList(order) + "}\n";
}

bool writeSiteFiles(const std::filesystem::path& site) {
    std::filesystem::create_directories(site);
    std::ofstream(site / "textures.json") << textureList();
    SvgPictures pictures;
    for (int pixels : {180, 192, 512})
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

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/pictures.hpp"
#include "embedded_pictures.hpp"
#include "drawing/svg_pictures.hpp"

using namespace guide;

// Every picture the guide names is built in, reads, and has the size the guide lays it out with.
TEST(Pictures, AreBuiltInWithTheSizesTheGuideUses) {
    drawing::SvgPictures svgs;
    for (const content::PictureEntry& p : content::pictures()) {
        ASSERT_TRUE(svgs.has(p.name)) << p.name;
        engine::Size declared = svgs.declaredSize(p.name);
        EXPECT_DOUBLE_EQ(declared.width, p.size.width) << p.name;
        EXPECT_DOUBLE_EQ(declared.height, p.size.height) << p.name;
        cairo_surface_t* raster = svgs.raster(p.name, p.size, 2);
        ASSERT_NE(raster, nullptr) << p.name;
        EXPECT_EQ(cairo_image_surface_get_width(raster), int(p.size.width * 2)) << p.name;
    }
}

// Pictures are shapes we draw: words are set by the guide's own text engine in its embedded faces, never by
// the SVG renderer (which would reach for the device's fonts), and nothing is drawn from a raster or through
// a filter, which would cost dearly each time a picture is rasterised.
TEST(Pictures, CarryNoWordsRastersOrFilters) {
    constexpr std::string_view refused[] = {"<text", "<tspan", "font-family", "<style", "<image", "<foreignObject", "<filter"};
    ASSERT_FALSE(embedded_pictures::files().empty());
    for (const embedded_pictures::File& file : embedded_pictures::files()) {
        std::string_view svg(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        for (std::string_view element : refused) EXPECT_EQ(svg.find(element), std::string_view::npos) << file.name << ": " << element;
    }
}

namespace {
// Shapes that fade through a layer of their own although fading their one paint would look the same: each
// costs a picture-sized layer every time the picture is rasterised.
void collectLayeredShapes(const pugi::xml_node& node, std::string_view fill, std::string_view stroke, std::vector<std::string>& found) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view childFill = child.attribute("fill") ? child.attribute("fill").value() : fill;
        std::string_view childStroke = child.attribute("stroke") ? child.attribute("stroke").value() : stroke;
        constexpr std::string_view shapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
        bool shape = std::find(std::begin(shapes), std::end(shapes), std::string_view(child.name())) != std::end(shapes);
        if (shape && child.attribute("opacity") && (childFill == "none" || childStroke == "none"))
            found.push_back(std::string(child.name()) + " " + child.attribute("d").value() + child.attribute("x").value() +
                            child.attribute("cx").value());
        collectLayeredShapes(child, childFill, childStroke, found);
    }
}
}  // namespace

TEST(Pictures, FadeAShapeWithOnePaintWithoutALayer) {
    for (const embedded_pictures::File& file : embedded_pictures::files()) {
        pugi::xml_document svg;
        ASSERT_TRUE(svg.load_buffer(file.bytes.data(), file.bytes.size())) << file.name;
        std::vector<std::string> layered;
        collectLayeredShapes(svg, "black", "none", layered);
        EXPECT_TRUE(layered.empty()) << file.name << ": " << layered.size() << " shapes, the first " << layered.front().substr(0, 80);
    }
}

#include <gtest/gtest.h>

#include "content/pictures.hpp"
#include "platform/svg_pictures.hpp"

using namespace guide;

// Every picture the guide names is built in, reads, and has the size the guide lays it out with.
TEST(Pictures, AreBuiltInWithTheSizesTheGuideUses) {
    platform::SvgPictures svgs;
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

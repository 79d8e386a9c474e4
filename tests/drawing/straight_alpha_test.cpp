// Straightening cairo's premultiplied words rounds each channel to the nearest whole value, halves up, and
// keeps every channel in its place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "drawing/straight_alpha.hpp"

using guide::drawing::straightArgb;

TEST(StraightAlpha, EveryChannelRoundsToTheNearestStraightValue) {
    struct Case {
        std::uint32_t premultiplied, straight;
        const char* why;
    };
    const Case cases[] = {
        {0x00000000, 0x00000000, "clear stays clear"},
        {0xff123456, 0xff123456, "opaque stays as it is"},
        {0x80402010, 0x80804020, "127.5, 63.75 and 31.875 round up to 128, 64 and 32"},
        {0x02010101, 0x02808080, "half of 255 rounds up"},
        {0x03010203, 0x0355aaff, "thirds come out whole"},
        {0x64212121, 0x64545454, "84.15 rounds down to 84"},
        {0xfefdfdfd, 0xfefefefe, "253.996 rounds up to 254"},
        {0x01000100, 0x0100ff00, "one channel full, the others empty, at the faintest alpha"},
    };
    for (const Case& c : cases) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "%08x -> %08x", straightArgb(c.premultiplied), c.straight);
        EXPECT_EQ(straightArgb(c.premultiplied), c.straight) << c.why << ": " << shown;
    }
}

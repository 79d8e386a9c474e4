#pragma once
#include <span>
#include <string_view>

namespace guide::content {

enum class CaptionAlignment { endAligned, justified };

// One caption clip as the catalogue gives it: its block, box, timing, size and alignment.
struct CaptionStyle {
    std::string_view className;
    std::string_view block;
    double width;
    double height;
    int length;       // frames; the stop action stands on the last
    int windowFirst;  // the 0-based frame index from which the text shows
    int size;
    CaptionAlignment alignment;
};

std::span<const CaptionStyle> captionStyles();

}  // namespace guide::content

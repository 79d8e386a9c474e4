#pragma once
#include "content/page_plan.hpp"
#include "engine/geometry.hpp"

namespace guide::content {

// Where captions and biographies read on a page: inside the border, below the section's plate and the
// scholar's name, above the row of place marks.
inline constexpr engine::Rect captionArea{56, 100, 912, 466};
inline constexpr engine::Rect biographyArea{56, 98, 912, 472};

// Where a row of the page plan stands on its page. A caption's text stands in the middle of the caption
// area, and every caption of a section ends at one right edge, where its lines begin: the edge at which the
// section's widest caption is centred. A short caption (one line, or two short ones) stands alone as a
// composed page instead: centred both ways, like a title. A biography is centred in its area. Other rows
// stand where they say.
engine::Pose placementOf(const PageRow& row);

// Whether a caption's block is short enough to stand composed in the middle of the page: one line, or two
// lines of at most about three fifths of the caption area's width.
bool standsComposed(std::string_view literal, double width, double height);

}  // namespace guide::content

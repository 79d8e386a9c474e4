#pragma once
#include <filesystem>
#include <ostream>

namespace guide::content_tools {

// Renders every page a reader can rest on, after its clips have played in, to DIR/page-NNN.png.
void renderPages(const std::filesystem::path& directory, double scale, std::ostream& log);

// The page plan as a readable listing: each page, its label and what stands on it.
void listPages(std::ostream& out);

}  // namespace guide::content_tools

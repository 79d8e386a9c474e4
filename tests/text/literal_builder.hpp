#pragma once
// Builds block literals for tests: every attribute as the guide's blocks write it, with the values a test
// changes given by name.
#include <string>
#include <utility>
#include <vector>

#include "text/laid_out_block.hpp"

namespace guide::text::testing {

struct SpanLiteral {
    SpanLiteral(std::string text_, std::string family_ = "Adobe Arabic", int size_ = 40, std::string color_ = "#ffffff",
                std::string lineHeight_ = "115.897436%", std::string tracking_ = "-3.00%", std::string extra_ = "")
        : text(std::move(text_)), family(std::move(family_)), size(size_), color(std::move(color_)),
          lineHeight(std::move(lineHeight_)), tracking(std::move(tracking_)), extra(std::move(extra_)) {}
    std::string text;
    std::string family;
    int size;
    std::string color;
    std::string lineHeight;
    std::string tracking;
    std::string extra;  // further attributes, written as they stand: ` backgroundColor="#ffffff"`
};

struct ParagraphLiteral {
    ParagraphLiteral(std::vector<SpanLiteral> spans_, std::string align_ = "end", std::string alignLast_ = "start",
                     std::string justify_ = "interWord")
        : spans(std::move(spans_)), align(std::move(align_)), alignLast(std::move(alignLast_)),
          justify(std::move(justify_)) {}
    std::vector<SpanLiteral> spans;
    std::string align;
    std::string alignLast;
    std::string justify;
    std::string direction = "ltr";
};

std::string blockLiteral(const std::vector<ParagraphLiteral>& paragraphs);

// Reads with the options clips use (nothing ignored) and lays out in a box.
LaidOutBlock layOut(const std::vector<ParagraphLiteral>& paragraphs, double width, double height = 400);
LaidOutBlock layOutLiteral(const std::string& literal, double width, double height = 400);

// Every x of the glyphs drawn for `character` in face `family`, left to right as they appear in the runs.
std::vector<double> glyphXs(const LaidOutBlock& block, char32_t character, const std::string& family = "Adobe Arabic");

}  // namespace guide::text::testing

#pragma once
// A content fault in a text block: its literal cannot be read or its text cannot be laid out.
#include <string>
#include <string_view>
#include <utility>

#include "engine/content_error.hpp"
#include "text/literal_screening.hpp"

namespace guide::text {

// The offending name and value are kept and quoted as short excerpts: either may be as long as its literal.
class TextBlockError : public engine::ContentError {
public:
    TextBlockError(std::string_view block, std::string attribute, std::string_view value, const std::string& problem)
        : TextBlockError(excerpt(block), excerpt(attribute), excerpt(value), problem, 0) {}

    const std::string& block() const { return block_; }
    const std::string& attribute() const { return attribute_; }
    const std::string& value() const { return value_; }

private:
    TextBlockError(std::string block, std::string attribute, std::string value, const std::string& problem, int)
        : engine::ContentError("text block '" + block + "': " +
                               (attribute.empty() ? std::string() : "attribute '" + attribute + "' = '" + value + "': ") +
                               problem),
          block_(std::move(block)), attribute_(std::move(attribute)), value_(std::move(value)) {}

    std::string block_;
    std::string attribute_;
    std::string value_;
};

}  // namespace guide::text

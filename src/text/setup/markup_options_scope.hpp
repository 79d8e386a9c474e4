#pragma once
#include "text/markup_options.hpp"

namespace guide::text::setup {

// Sets the reader options a literal needs and puts back the saved ones when the scope ends, normally or
// by an error, so that no clip can leave the shared options changed.
class MarkupOptionsScope {
public:
    explicit MarkupOptionsScope(const MarkupOptions& saved) : saved_(saved) {}
    ~MarkupOptionsScope() { setMarkupOptions(saved_); }
    MarkupOptionsScope(const MarkupOptionsScope&) = delete;
    MarkupOptionsScope& operator=(const MarkupOptionsScope&) = delete;

private:
    MarkupOptions saved_;
};

}  // namespace guide::text::setup

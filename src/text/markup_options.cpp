#include "text/markup_options.hpp"

namespace guide::text {
namespace {
// One thread reads and writes it (the frame thread), so a plain value suffices.
MarkupOptions current;
}  // namespace

MarkupOptions markupOptions() { return current; }
void setMarkupOptions(const MarkupOptions& options) { current = options; }

}  // namespace guide::text

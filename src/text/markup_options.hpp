#pragma once
// The process-wide options of our markup layer. Clips save the whole value, set what their literals need,
// and restore the saved value afterwards, so the value is read and written only as a whole.
namespace guide::text {

struct MarkupOptions {
    bool ignoreProcessingInstructions = true;
    bool ignoreWhitespace = true;
    bool prettyPrinting = true;
    bool operator==(const MarkupOptions&) const = default;
};

MarkupOptions markupOptions();
void setMarkupOptions(const MarkupOptions& options);

}  // namespace guide::text

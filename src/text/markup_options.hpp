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

// What clips read their literals with: nothing ignored, nothing added, so every character of a span survives.
inline constexpr MarkupOptions keepEveryCharacter{false, false, false};

// Sets the options while it lives and then puts back the whole value it found, also when an error passes.
class ScopedMarkupOptions {
public:
    explicit ScopedMarkupOptions(const MarkupOptions& options) : saved_(markupOptions()) { setMarkupOptions(options); }
    ~ScopedMarkupOptions() { setMarkupOptions(saved_); }
    ScopedMarkupOptions(const ScopedMarkupOptions&) = delete;
    ScopedMarkupOptions& operator=(const ScopedMarkupOptions&) = delete;

private:
    MarkupOptions saved_;
};

}  // namespace guide::text

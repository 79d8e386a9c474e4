#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/font_library.hpp"
#include "text/shaping.hpp"

namespace guide::text::setup {

// The embedded font resources, registered by the clips that use them. A registered face is loaded at the
// next frame, not at once: until then its fonts are not ready, and text that needs it waits.
class FontRegistry {
public:
    FontRegistry() = default;
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Registers a resource ("Font_3", "Font_4") so that text may use its family; again is a no-op.
    void registerFont(std::string_view resource);
    bool registered(std::string_view resource) const;
    bool loaded(std::string_view resource) const { return library_.isRegistered(resource); }
    // Loads every registered face that is not loaded yet.
    void loadPending();
    // The resources that `registration` registers, in order, whether or not they were registered before.
    std::vector<std::string> capture(const std::function<void()>& registration);

    const FontLibrary& library() const { return library_; }
    ShapeCache& shapes() { return shapes_; }

private:
    std::vector<std::string> registered_;
    std::vector<std::string>* capturing_ = nullptr;
    FontLibrary library_;
    ShapeCache shapes_;
};

}  // namespace guide::text::setup

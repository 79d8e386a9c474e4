#include "font_registry.hpp"

#include <algorithm>

#include "engine/content_error.hpp"

namespace guide::text::setup {

void FontRegistry::registerFont(std::string_view resource) {
    if (capturing_) capturing_->emplace_back(resource);
    if (registered(resource)) return;
    bool known = std::any_of(embeddedFonts().begin(), embeddedFonts().end(),
                             [&](const EmbeddedFont& f) { return f.resource == resource; });
    if (!known) throw engine::ContentError("no embedded font resource named " + std::string(resource));
    registered_.emplace_back(resource);
}

bool FontRegistry::registered(std::string_view resource) const {
    return std::find(registered_.begin(), registered_.end(), resource) != registered_.end();
}

void FontRegistry::loadPending() {
    for (const std::string& resource : registered_)
        if (!library_.isRegistered(resource) && !library_.registerEmbedded(resource))
            throw engine::ContentError("the font resource " + resource + " is not built into this program");
}

std::vector<std::string> FontRegistry::capture(const std::function<void()>& registration) {
    std::vector<std::string> seen;
    std::vector<std::string>* outer = capturing_;
    {
        // The outer capture comes back however the registration ends.
        struct Restore {
            std::vector<std::string>*& slot;
            std::vector<std::string>* was;
            ~Restore() { slot = was; }
        } restore{capturing_, outer};
        capturing_ = &seen;
        registration();
    }
    if (outer) outer->insert(outer->end(), seen.begin(), seen.end());
    return seen;
}

}  // namespace guide::text::setup

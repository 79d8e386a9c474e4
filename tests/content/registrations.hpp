#pragma once
#include <string>
#include <vector>

#include "content_tools/content_dump.hpp"
#include "text/setup/text_clip.hpp"
#include "text/text_block_spec.hpp"

namespace guide::testing {

// Every block registration of the guide, as its classes make them when constructed.
struct Registration {
    std::string className;
    std::string service;
    std::string name;
    engine::Rect bounds;
    text::TextBlockSpec spec;
    int firstFrameNumber;
    int secondFrameNumber;
    bool firstFlag;
    bool secondFlag;
    std::vector<std::string> fonts;
};

inline const std::vector<Registration>& allRegistrations() {
    struct Collector final : text::setup::RegistrationObserver {
        std::vector<Registration> out;
        void registered(const engine::DisplayObject& owner, const char* service, const text::setup::BlockToRegister& block,
                        const text::TextBlockSpec& spec) override {
            std::vector<std::string> fonts;
            if (auto* c = dynamic_cast<const text::setup::TextClip*>(&owner)) fonts = c->textSetup().fonts;
            if (auto* b = dynamic_cast<const text::setup::TextButton*>(&owner)) fonts = b->textSetup().fonts;
            out.push_back({.className = owner.className(),
                           .service = service,
                           .name = block.name,
                           .bounds = block.bounds,
                           .spec = spec,
                           .firstFrameNumber = block.firstFrameNumber,
                           .secondFrameNumber = block.secondFrameNumber,
                           .firstFlag = block.firstFlag,
                           .secondFlag = block.secondFlag,
                           .fonts = fonts});
        }
    };
    static const std::vector<Registration> all = [] {
        Collector c;
        content_tools::constructEveryTextClass(c);
        return c.out;
    }();
    return all;
}

inline std::string attribute(const text::WrittenAttributes& written, const std::string& name) {
    for (const auto& a : written)
        if (a.name == name) return a.value;
    return "";
}

}  // namespace guide::testing

#pragma once
#include "text/setup/font_registry.hpp"
#include "text/setup/shared_block.hpp"

namespace guide::text::setup {

// The text engine behind the block services: its fonts and what it has laid out. One serves the whole
// application; a test may put a fresh one in its place for a while.
class TextEngine {
public:
    static TextEngine& shared();

    FontRegistry fonts;
    BlockCache blocks;

    // While alive, `replacement` serves as the shared engine.
    class Use {
    public:
        explicit Use(TextEngine& replacement);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        TextEngine* previous_;
    };

private:
    static TextEngine*& current();
};

}  // namespace guide::text::setup

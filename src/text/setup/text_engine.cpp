#include "text_engine.hpp"

namespace guide::text::setup {

TextEngine*& TextEngine::current() {
    static TextEngine engine;
    static TextEngine* in = &engine;
    return in;
}

TextEngine& TextEngine::shared() { return *current(); }

TextEngine::Use::Use(TextEngine& replacement) : previous_(current()) { current() = &replacement; }

TextEngine::Use::~Use() { current() = previous_; }

}  // namespace guide::text::setup

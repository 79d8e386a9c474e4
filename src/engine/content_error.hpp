#pragma once
#include <stdexcept>
#include <string>

namespace guide::engine {

// A fault in the built-in content (an undefined label, a placement outside its clip): a programming
// error that must never pass silently.
class ContentError : public std::logic_error {
public:
    explicit ContentError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace guide::engine

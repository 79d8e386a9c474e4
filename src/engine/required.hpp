#pragma once
#include <string>
#include <string_view>

#include "engine/content_error.hpp"

namespace guide::engine {

// The content guarantees that a named child exists when an action reads it; if it ever does not,
// that is a fault of the content and it says which child.
template <class T>
T& required(T* child, std::string_view clipName, std::string_view instanceName) {
    if (!child)
        throw ContentError(std::string(clipName) + ": named child " + std::string(instanceName) +
                                   " is absent when its action runs");
    return *child;
}

}  // namespace guide::engine

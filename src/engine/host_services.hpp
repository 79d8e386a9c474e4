#pragma once
#include <string_view>

namespace guide::engine {

// What the guide asks of the platform beyond drawing: gestures, the browser, closing.
class HostServices {
public:
    virtual ~HostServices() = default;
    // Touch input recognises swipes from now on.
    virtual void enterGestureMode() = 0;
    virtual void openUrl(std::string_view url, std::string_view target) = 0;
    // The application ends; the host stops after the current event.
    virtual void closeApplication() = 0;
};

}  // namespace guide::engine

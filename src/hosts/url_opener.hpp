#pragma once
// Hands an address to the desktop's opener (xdg-open), which finds a browser for it. What the opener
// prints is its own affair and goes nowhere near the guide's output; whether it managed is told back.
#include <functional>
#include <string>

namespace guide::hosts {

// Starts `opener url` with its input and output on /dev/null and returns at once. `failed` is called, from
// another thread, when the opener cannot be started or ends in failure (no browser to be found).
void openUrlQuietly(const std::string& url, std::function<void()> failed, const std::string& opener = "xdg-open");

}  // namespace guide::hosts

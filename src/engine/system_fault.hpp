#pragma once
#include <stdexcept>
#include <string>

namespace guide::engine {

// The one root of every fault of what the guide runs on, beside the content's own (ContentError): a
// library that cannot start or refuses its input (FreeType, ICU, the display), a face the program was built
// without, a file or a worker the system will not give. The hosts' boundary names it and ends the run with
// status 1, as it does for whatever else the outside refuses.
class SystemFault : public std::runtime_error {
public:
    explicit SystemFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace guide::engine

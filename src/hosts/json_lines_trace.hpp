#pragma once
#include <ostream>

#include "engine/trace.hpp"

namespace guide::hosts {

// Writes each event as one line of JSON, as it happens.
class JsonLinesTrace final : public engine::TraceSink {
public:
    explicit JsonLinesTrace(std::ostream& out) : out_(&out) {}
    void record(std::int64_t tick, const engine::TraceEvent& event) override;

private:
    std::ostream* out_;
};

}  // namespace guide::hosts

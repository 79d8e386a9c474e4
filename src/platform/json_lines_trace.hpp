#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/trace.hpp"

namespace guide::platform {

// Writes each event as one line of JSON, as it happens.
class JsonLinesTrace final : public engine::TraceSink {
public:
    explicit JsonLinesTrace(std::ostream& out) : out_(&out) {}
    void record(std::int64_t tick, const engine::TraceEvent& event) override;

private:
    std::ostream* out_;
};

// Keeps the events, for tests that read what the engine did.
class RecordedTrace final : public engine::TraceSink {
public:
    struct Entry {
        std::int64_t tick;
        engine::TraceEvent event;
    };
    void record(std::int64_t tick, const engine::TraceEvent& event) override { entries.push_back({tick, event}); }
    std::vector<Entry> entries;
};

}  // namespace guide::platform

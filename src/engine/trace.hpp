#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace guide::engine {

using TraceValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::vector<std::string>>;

// One thing the engine did, with its fields in the order they are reported.
struct TraceEvent {
    explicit TraceEvent(std::string eventName) : name(std::move(eventName)) {}
    std::string name;
    std::vector<std::pair<std::string, TraceValue>> fields;

    TraceEvent& with(std::string key, TraceValue value) {
        fields.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    const TraceValue* find(std::string_view key) const {
        for (const auto& [k, v] : fields)
            if (k == key) return &v;
        return nullptr;
    }
};

class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void record(std::int64_t tick, const TraceEvent& event) = 0;
};

}  // namespace guide::engine

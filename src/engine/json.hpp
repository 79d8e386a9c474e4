#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "trace.hpp"

namespace guide::engine {

// Appends text as a JSON string literal, escaping what JSON asks and keeping all other characters as UTF-8.
void appendJsonString(std::string& out, std::string_view text);
void appendJsonValue(std::string& out, const TraceValue& value);
// {"tick": N, "ev": name, fields...}
std::string traceEventJson(std::int64_t tick, const TraceEvent& event);

}  // namespace guide::engine

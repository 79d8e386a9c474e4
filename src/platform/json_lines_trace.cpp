#include "json_lines_trace.hpp"

#include "engine/json.hpp"

namespace guide::platform {

void JsonLinesTrace::record(std::int64_t tick, const engine::TraceEvent& event) {
    *out_ << engine::traceEventJson(tick, event) << '\n';
    out_->flush();
}

}  // namespace guide::platform

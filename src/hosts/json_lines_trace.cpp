#include "json_lines_trace.hpp"

#include "engine/json.hpp"

namespace guide::hosts {

void JsonLinesTrace::record(std::int64_t tick, const engine::TraceEvent& event) {
    *out_ << engine::traceEventJson(tick, event) << '\n';
    out_->flush();
}

}  // namespace guide::hosts

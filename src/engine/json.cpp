#include "json.hpp"

#include <cmath>
#include <cstdio>

namespace guide::engine {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

namespace {
struct ValueWriter {
    std::string& out;
    void operator()(std::nullptr_t) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(std::int64_t i) const { out += std::to_string(i); }
    void operator()(double d) const {
        if (!std::isfinite(d)) {
            out += "null";
            return;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", d);
        out += buf;
    }
    void operator()(const std::string& s) const { appendJsonString(out, s); }
    void operator()(const std::vector<std::string>& list) const {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) out += ", ";
            appendJsonString(out, list[i]);
        }
        out += ']';
    }
};
}  // namespace

void appendJsonValue(std::string& out, const TraceValue& value) { std::visit(ValueWriter{out}, value); }

std::string traceEventJson(std::int64_t tick, const TraceEvent& event) {
    std::string out = "{\"tick\": " + std::to_string(tick) + ", \"ev\": ";
    appendJsonString(out, event.name);
    for (const auto& [key, value] : event.fields) {
        out += ", ";
        appendJsonString(out, key);
        out += ": ";
        appendJsonValue(out, value);
    }
    out += '}';
    return out;
}

}  // namespace guide::engine

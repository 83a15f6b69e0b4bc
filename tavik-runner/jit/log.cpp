// The JIT's events in the structured log.
#include "jit/log.h"

#include <string>

#include "telemetry/log.h"

namespace jit {

namespace {

constexpr std::string_view CALL_GRAPH_TARGET = "tavik_runner::mir::call_graph";

class LogEvents : public EventSink {
 public:
  void emit(Event event) override {
    telemetry::event(telemetry::Level::Debug, event.target, event.message, std::move(event.fields));
  }
};

}  // namespace

EventSink& log_events() {
  static LogEvents events;
  return events;
}

bool CallGraphLog::enabled() const { return telemetry::enabled(telemetry::Level::Debug, CALL_GRAPH_TARGET); }

void CallGraphLog::emit(std::string_view message,
                        std::span<const std::pair<std::string_view, std::uint64_t>> fields) {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(fields.size());
  for (const auto& [name, value] : fields) values.emplace_back(std::string(name), std::to_string(value));
  telemetry::event(telemetry::Level::Debug, CALL_GRAPH_TARGET, message, std::move(values));
}

}  // namespace jit

// The process-wide event sink and level filter.
#include "mir/optimize/events.h"

#include <atomic>
#include <cstdio>

namespace optimize::events {

namespace {

void write_to_stderr(const Event& event) {
  const char* level = event.level == Level::Debug ? "DEBUG" : event.level == Level::Info ? "INFO" : "WARN";
  std::string line = std::string(level) + " " + std::string(event.target) + ": " + event.message;
  for (const auto& [name, value] : event.fields) line += " " + name + "=" + value;
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

std::atomic<Sink> current_sink{&write_to_stderr};
std::atomic<Level> min_level{Level::Info};

}  // namespace

void set_sink(Sink sink) { current_sink.store(sink != nullptr ? sink : &write_to_stderr); }

void set_min_level(Level level) { min_level.store(level); }

bool enabled(Level level, std::string_view) { return level >= min_level.load(); }

void emit(Event event) {
  if (!enabled(event.level, event.target)) return;
  current_sink.load()(event);
}

}  // namespace optimize::events

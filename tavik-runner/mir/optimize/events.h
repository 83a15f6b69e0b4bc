// Structured log events of the optimiser and the builder, with a replaceable sink and a level filter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace optimize::events {

enum class Level : std::uint8_t { Debug, Info, Warn };

struct Event {
  Level level = Level::Info;
  std::string_view target;
  std::string message;
  std::vector<std::pair<std::string, std::string>> fields;
};

using Sink = void (*)(const Event&);

// Installs the sink; nullptr restores the default, which writes one line per event to standard error.
void set_sink(Sink sink);
// Events below this level are dropped; the default is Info.
void set_min_level(Level level);
bool enabled(Level level, std::string_view target);
void emit(Event event);

}  // namespace optimize::events

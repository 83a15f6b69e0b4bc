// Debug events of the JIT: a message, its target and named fields, handed to a sink that the run installs.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jit {

inline constexpr std::string_view TARGET = "tavik_runner::jit";
inline constexpr std::string_view COMPILE_TARGET = "tavik_runner::jit::compile";
inline constexpr std::string_view INSTALL_TARGET = "tavik_runner::jit::install";

struct Event {
  std::string_view target;
  std::string message;
  std::vector<std::pair<std::string, std::string>> fields;

  // The field's text, empty when it is missing.
  std::string field(std::string_view name) const {
    for (const auto& [key, value] : fields)
      if (key == name) return value;
    return {};
  }
};

// Receives the events of one module's JIT, from the simulation thread and the compile threads.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void emit(Event event) = 0;
};

// "fn" and the function's index, for a function ID.
inline std::string function_name(std::uint32_t function_id) { return "fn" + std::to_string(~function_id); }

}  // namespace jit

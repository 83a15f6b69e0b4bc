// The runner's structured log: events and spans with a level, a target (the module path, such as
// `tavik_runner::adapter`) and named fields, filtered by directives.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace telemetry {

enum class Level : std::uint8_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

struct Field {
  std::string_view name;
  std::string value;
};

// Whether an event of this level and target passes the installed filter.
bool enabled(Level level, std::string_view target);

// Records an event when the filter lets it pass.
void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields = {});
// The same with fields made at run time.
void event(Level level, std::string_view target, std::string_view message,
           std::vector<std::pair<std::string, std::string>> fields);

// An open span of the current thread: entered when made, closed when dropped. Events recorded meanwhile on
// the same thread carry it as their context.
class Span {
 public:
  Span(Level level, std::string_view target, std::string_view name, std::initializer_list<Field> fields = {});
  Span(const Span&) = delete;
  Span& operator=(const Span&) = delete;
  ~Span();

 private:
  bool recorded_ = false;
  Level level_ = Level::Info;
  std::string_view target_;
  std::string_view name_;
  std::vector<std::pair<std::string, std::string>> fields_;
  std::chrono::system_clock::time_point opened_;
};

}  // namespace telemetry

// Where the records that pass the filter go: formatted lines on standard error, or an OTLP exporter.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "telemetry/filter.h"

namespace telemetry {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Record {
  Level level;
  std::string_view target;
  std::string spans;  // "run{name=x}:simulate:" or empty
  std::string_view message;
  const Fields& fields;
  std::chrono::system_clock::time_point time;
  std::uint64_t span_id = 0;  // the innermost open span of the thread, 0 for none
  std::uint64_t trace_high = 0;
  std::uint64_t trace_low = 0;
};

struct SpanRecord {
  Level level;
  std::string_view target;
  std::string_view name;
  std::string spans;  // the context, this span included
  const Fields& fields;
  std::chrono::system_clock::time_point start;
  std::chrono::system_clock::time_point end;
  std::uint64_t span_id = 0;
  std::uint64_t parent_id = 0;
  std::uint64_t trace_high = 0;
  std::uint64_t trace_low = 0;
};

class Subscriber {
 public:
  explicit Subscriber(Filter f) : filter(std::move(f)) {}
  virtual ~Subscriber() = default;
  virtual void write(const Record& record) = 0;
  virtual void span_closed(const SpanRecord& span) = 0;

  Filter filter;
};

// Makes the subscriber the process-wide one; it lives until the process ends.
void install(Subscriber* subscriber);

// Lines on standard error through spdlog: time stamp, level, span context, target, message and fields, and
// a line with the busy time when a span closes.
std::unique_ptr<Subscriber> console_subscriber(Filter filter, bool colour);

std::string fields_text(const Fields& fields);

}  // namespace telemetry

// Where the records that pass the filter go: formatted lines on standard error, or an OTLP exporter.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "telemetry/filter.h"

namespace telemetry {

struct Record {
  Level level;
  std::string_view target;
  std::string spans;  // "run{name=x}:simulate:" or empty
  std::string_view message;
  std::string fields;
};

class Subscriber {
 public:
  explicit Subscriber(Filter f) : filter(std::move(f)) {}
  virtual ~Subscriber() = default;
  virtual void write(const Record& record) = 0;

  Filter filter;
};

// Makes the subscriber the process-wide one; it lives until the process ends.
void install(Subscriber* subscriber);

// Lines on standard error through spdlog: time stamp, level, span context, target, message and fields.
std::unique_ptr<Subscriber> console_subscriber(Filter filter, bool colour);

// The text of a level as the console writes it.
std::string_view level_name(Level level);

}  // namespace telemetry

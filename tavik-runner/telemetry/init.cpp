// Sets the runner's log up once per process.
#include "telemetry/init.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "adapter/runtime.h"
#include "telemetry/otlp.h"
#include "telemetry/subscriber.h"

namespace telemetry {

void init_runner(adapter::AsyncRuntime& runtime) {
  const char* directives = std::getenv("TAVIK_RUNNER_LOG_LEVEL");
  std::vector<std::string> skipped;
  Filter filter = Filter::parse(directives != nullptr ? directives : "", &skipped);
  for (const std::string& directive : skipped) {
    std::string line = "warning: ignoring the log directive `" + directive + "`\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  static std::unique_ptr<Subscriber> subscriber;
  if (const char* export_directive = std::getenv("TAVIK_RUNNER_LOG_OTLP")) {
    if (auto directive = Filter::parse_directive(export_directive)) filter.add(std::move(*directive));
    auto traces = endpoint_from_environment("OTEL_EXPORTER_OTLP_TRACES_ENDPOINT", "/v1/traces");
    if (!traces) throw std::runtime_error("failed to create span exporter: " + traces.error());
    auto logs = endpoint_from_environment("OTEL_EXPORTER_OTLP_LOGS_ENDPOINT", "/v1/logs");
    if (!logs) throw std::runtime_error("failed to create log exporter: " + logs.error());
    subscriber =
        otlp_subscriber(std::move(filter), runtime.context(), settings_from_environment(*traces, *logs));
  } else {
    const char* no_colour = std::getenv("NO_COLOR");
    subscriber = console_subscriber(std::move(filter), no_colour == nullptr || *no_colour == '\0');
  }
  install(subscriber.get());
}

}  // namespace telemetry

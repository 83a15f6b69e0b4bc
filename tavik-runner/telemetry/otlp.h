// Export mode of the runner's log: spans and log records posted as OTLP/HTTP JSON to a collector.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "telemetry/subscriber.h"
#include "util/result.h"

namespace boost::asio {
class io_context;
}

namespace telemetry {

struct OtlpEndpoint {
  std::string host;
  std::string port;
  std::string path;
  friend bool operator==(const OtlpEndpoint&, const OtlpEndpoint&) = default;
};

struct OtlpSettings {
  OtlpEndpoint traces;
  OtlpEndpoint logs;
  Fields headers;   // OTEL_EXPORTER_OTLP_HEADERS
  Fields resource;  // OTEL_RESOURCE_ATTRIBUTES, after service.name and service.version
  std::chrono::milliseconds interval{1000};
};

// "http://host[:port][/path]"; https is not supported.
util::Result<OtlpEndpoint, std::string> parse_endpoint(std::string_view url);
// The signal's variable (OTEL_EXPORTER_OTLP_TRACES_ENDPOINT, ...) as it is, else OTEL_EXPORTER_OTLP_ENDPOINT
// (default http://localhost:4318) with the suffix; OTEL_EXPORTER_OTLP_PROTOCOL must be unset or http/json.
util::Result<OtlpEndpoint, std::string> endpoint_from_environment(const char* variable, const char* suffix);
OtlpSettings settings_from_environment(OtlpEndpoint traces, OtlpEndpoint logs);

// Batches on the runtime and posts every interval, or sooner when 512 records wait; never flushed at exit.
std::unique_ptr<Subscriber> otlp_subscriber(Filter filter, boost::asio::io_context& io,
                                            OtlpSettings settings);

}  // namespace telemetry

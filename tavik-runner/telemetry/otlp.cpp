// Export mode of the runner's log: spans and log records batched and posted as OTLP/HTTP JSON from the
// asynchronous runtime. Export failures are dropped: a collector that cannot be reached never changes a run.
#include "telemetry/otlp.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

namespace telemetry {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using nlohmann::json;

constexpr auto tuple = asio::as_tuple(asio::use_awaitable);
constexpr std::size_t BATCH = 512;

std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string nanos(std::chrono::system_clock::time_point time) {
  return std::to_string(
      std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
}

json attribute(std::string key, std::string value) {
  return {{"key", std::move(key)}, {"value", {{"stringValue", std::move(value)}}}};
}

json attributes(const Fields& fields) {
  json list = json::array();
  for (const auto& [name, value] : fields) list.push_back(attribute(name, value));
  return list;
}

// OTLP severity numbers: TRACE 1, DEBUG 5, INFO 9, WARN 13, ERROR 17.
int severity_number(Level level) { return 1 + 4 * static_cast<int>(level); }

const char* severity_text(Level level) {
  static constexpr const char* NAMES[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR"};
  return NAMES[static_cast<int>(level)];
}

// "k=v,k2=v2" as pairs; entries without "=" are skipped.
Fields pairs(const char* text) {
  Fields out;
  std::string_view rest = text != nullptr ? text : "";
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    std::size_t equals = item.find('=');
    if (equals != std::string_view::npos && equals != 0)
      out.emplace_back(std::string(item.substr(0, equals)), std::string(item.substr(equals + 1)));
  }
  return out;
}

class Exporter : public Subscriber {
 public:
  Exporter(Filter f, asio::io_context& io, OtlpSettings settings)
      : Subscriber(std::move(f)), io_(io), settings_(std::move(settings)), timer_(io) {
    json resource =
        json::array({attribute("service.name", "tavik-runner"), attribute("service.version", "1.0.0")});
    for (const auto& [key, value] : settings_.resource) resource.push_back(attribute(key, value));
    resource_ = {{"attributes", resource}};
  }

  void start() { asio::co_spawn(io_, every_interval(), asio::detached); }

  void write(const Record& record) override {
    json entry = {{"timeUnixNano", nanos(record.time)},
                  {"severityNumber", severity_number(record.level)},
                  {"severityText", severity_text(record.level)},
                  {"body", {{"stringValue", std::string(record.message)}}},
                  {"attributes", attributes(record.fields)}};
    entry["attributes"].push_back(attribute("target", std::string(record.target)));
    if (record.span_id != 0) {
      entry["spanId"] = hex(record.span_id);
      entry["traceId"] = hex(record.trace_high) + hex(record.trace_low);
    }
    queue(logs_, std::move(entry));
  }

  void span_closed(const SpanRecord& span) override {
    json entry = {{"traceId", hex(span.trace_high) + hex(span.trace_low)},
                  {"spanId", hex(span.span_id)},
                  {"name", std::string(span.name)},
                  {"kind", 1},
                  {"startTimeUnixNano", nanos(span.start)},
                  {"endTimeUnixNano", nanos(span.end)},
                  {"attributes", attributes(span.fields)}};
    if (span.parent_id != 0) entry["parentSpanId"] = hex(span.parent_id);
    queue(spans_, std::move(entry));
  }

 private:
  void queue(json& batch, json entry) {
    std::lock_guard lock(mutex_);
    batch.push_back(std::move(entry));
    if (batch.size() >= BATCH) asio::post(io_, [this] { timer_.cancel(); });
  }

  asio::awaitable<void> every_interval() {
    for (;;) {
      timer_.expires_after(settings_.interval);
      co_await timer_.async_wait(tuple);
      json logs;
      json spans;
      {
        std::lock_guard lock(mutex_);
        logs.swap(logs_);
        spans.swap(spans_);
      }
      if (!spans.empty()) {
        json body = {{"resourceSpans",
                      {{{"resource", resource_},
                        {"scopeSpans", {{{"scope", {{"name", "tavik-runner"}}}, {"spans", spans}}}}}}}};
        std::string text = body.dump();
        asio::co_spawn(io_, post(settings_.traces, std::move(text)), asio::detached);
      }
      if (!logs.empty()) {
        json body = {{"resourceLogs",
                      {{{"resource", resource_},
                        {"scopeLogs", {{{"scope", {{"name", "tavik-runner"}}}, {"logRecords", logs}}}}}}}};
        std::string text = body.dump();
        asio::co_spawn(io_, post(settings_.logs, std::move(text)), asio::detached);
      }
    }
  }

  // One POST; every failure is dropped.
  asio::awaitable<void> post(OtlpEndpoint endpoint, std::string body) {
    tcp::resolver resolver(io_);
    auto [resolve_error, addresses] = co_await resolver.async_resolve(endpoint.host, endpoint.port, tuple);
    if (resolve_error) co_return;
    beast::tcp_stream stream(io_);
    stream.expires_after(std::chrono::seconds(10));
    auto [connect_error, connected] = co_await stream.async_connect(addresses, tuple);
    if (connect_error) co_return;
    http::request<http::string_body> request(http::verb::post, endpoint.path, 11);
    request.set(http::field::host, endpoint.host);
    request.set(http::field::content_type, "application/json");
    for (const auto& [name, value] : settings_.headers) request.set(name, value);
    request.body() = std::move(body);
    request.prepare_payload();
    auto [write_error, written] = co_await http::async_write(stream, request, tuple);
    if (write_error) co_return;
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    co_await http::async_read(stream, buffer, response, tuple);
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
  }

  asio::io_context& io_;
  OtlpSettings settings_;
  asio::steady_timer timer_;
  json resource_;
  std::mutex mutex_;
  json logs_ = json::array();
  json spans_ = json::array();
};

}  // namespace

util::Result<OtlpEndpoint, std::string> parse_endpoint(std::string_view url) {
  if (url.starts_with("https://"))
    return util::Err(std::string("https endpoints aren't supported by this build"));
  if (!url.starts_with("http://"))
    return util::Err("the endpoint " + std::string(url) + " isn't an http:// URL");
  url.remove_prefix(7);
  std::size_t slash = url.find('/');
  std::string_view authority = url.substr(0, slash);
  OtlpEndpoint endpoint;
  endpoint.path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  std::size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
    endpoint.host = std::string(authority.substr(0, colon));
    endpoint.port = std::string(authority.substr(colon + 1));
  } else {
    endpoint.host = std::string(authority);
    endpoint.port = "80";
  }
  if (endpoint.host.empty() || endpoint.port.empty())
    return util::Err("the endpoint http://" + std::string(url) + " names no host");
  return endpoint;
}

util::Result<OtlpEndpoint, std::string> endpoint_from_environment(const char* variable, const char* suffix) {
  const char* protocol = std::getenv("OTEL_EXPORTER_OTLP_PROTOCOL");
  if (protocol != nullptr && *protocol != '\0' && std::string_view(protocol) != "http/json")
    return util::Err("the OTLP protocol " + std::string(protocol) +
                     " isn't supported; this build exports http/json");
  const char* specific = std::getenv(variable);
  if (specific != nullptr && *specific != '\0') return parse_endpoint(specific);
  const char* base = std::getenv("OTEL_EXPORTER_OTLP_ENDPOINT");
  std::string url = base != nullptr && *base != '\0' ? base : "http://localhost:4318";
  while (url.ends_with('/')) url.pop_back();
  return parse_endpoint(url + suffix);
}

OtlpSettings settings_from_environment(OtlpEndpoint traces, OtlpEndpoint logs) {
  OtlpSettings settings;
  settings.traces = std::move(traces);
  settings.logs = std::move(logs);
  settings.headers = pairs(std::getenv("OTEL_EXPORTER_OTLP_HEADERS"));
  settings.resource = pairs(std::getenv("OTEL_RESOURCE_ATTRIBUTES"));
  return settings;
}

std::unique_ptr<Subscriber> otlp_subscriber(Filter filter, boost::asio::io_context& io,
                                            OtlpSettings settings) {
  auto exporter = std::make_unique<Exporter>(std::move(filter), io, std::move(settings));
  exporter->start();
  return exporter;
}

}  // namespace telemetry

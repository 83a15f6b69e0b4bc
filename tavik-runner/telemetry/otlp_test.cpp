#include "telemetry/otlp.h"

#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <thread>

#include "telemetry/log.h"

namespace telemetry {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

TEST(Otlp, Endpoints) {
  EXPECT_EQ(parse_endpoint("http://127.0.0.1:4318/v1/logs").value(),
            (OtlpEndpoint{"127.0.0.1", "4318", "/v1/logs"}));
  EXPECT_EQ(parse_endpoint("http://collector").value(), (OtlpEndpoint{"collector", "80", "/"}));
  EXPECT_EQ(parse_endpoint("https://collector:4318").error(),
            "https endpoints aren't supported by this build");
  EXPECT_EQ(parse_endpoint("collector:4318").error(), "the endpoint collector:4318 isn't an http:// URL");
}

// A collector that answers every POST with 200 and keeps the bodies by path.
struct Collector {
  asio::io_context io;
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)};
  std::map<std::string, std::string> bodies;

  void serve(std::size_t requests) {
    for (std::size_t k = 0; k < requests; ++k) {
      tcp::socket socket(io);
      acceptor.accept(socket);
      beast::flat_buffer buffer;
      http::request<http::string_body> request;
      http::read(socket, buffer, request);
      bodies[std::string(request.target())] = request.body();
      http::response<http::string_body> response(http::status::ok, 11);
      response.prepare_payload();
      http::write(socket, response);
    }
  }
};

TEST(Otlp, SpansAndEventsArePosted) {
  Collector collector;
  std::string port = std::to_string(collector.acceptor.local_endpoint().port());
  asio::io_context io;
  auto work = asio::make_work_guard(io);
  std::thread runtime([&] { io.run(); });
  OtlpSettings settings{{"127.0.0.1", port, "/v1/traces"},
                        {"127.0.0.1", port, "/v1/logs"},
                        {},
                        {{"deployment", "ci"}},
                        std::chrono::milliseconds(20)};
  std::unique_ptr<Subscriber> exporter = otlp_subscriber(Filter::parse("info"), io, settings);
  install(exporter.get());
  {
    Span run(Level::Info, "tavik_runner", "run", {{"name", "case"}});
    event(Level::Warn, "tavik_runner::adapter", "a warning", {{"error", "x"}});
    event(Level::Debug, "tavik_runner", "filtered out");
  }
  collector.serve(2);
  install(nullptr);
  work.reset();
  io.stop();
  runtime.join();

  auto logs = nlohmann::json::parse(collector.bodies.at("/v1/logs"));
  auto resource = logs["resourceLogs"][0]["resource"]["attributes"];
  EXPECT_EQ(resource[0]["value"]["stringValue"], "tavik-runner");
  EXPECT_EQ(resource[2]["key"], "deployment");
  auto records = logs["resourceLogs"][0]["scopeLogs"][0]["logRecords"];
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["body"]["stringValue"], "a warning");
  EXPECT_EQ(records[0]["severityText"], "WARN");
  auto spans =
      nlohmann::json::parse(collector.bodies.at("/v1/traces"))["resourceSpans"][0]["scopeSpans"][0]["spans"];
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0]["name"], "run");
  EXPECT_EQ(spans[0]["spanId"], records[0]["spanId"]);
  EXPECT_EQ(spans[0]["traceId"].get<std::string>().size(), 32u);
}

}  // namespace
}  // namespace telemetry

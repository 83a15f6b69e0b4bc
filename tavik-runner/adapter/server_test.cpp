// The adapter server against a real WebSocket client (Beast, synchronous) on the loopback interface, with
// the test thread playing the run loop's side of the link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "adapter/link.h"
#include "adapter/runtime.h"
#include "runner/codec.h"
#include "runner/simulation_id.h"

namespace adapter {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace fs = std::filesystem;
using tcp = asio::ip::tcp;
using namespace runner_protocol;

struct Marker {
  std::uint16_t port = 0;
  std::string secret;
  fs::path path;
};

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavik-server-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ::setenv("TAVIK_SIMULATOR_DIR", (dir / "sims").c_str(), 1);
    runtime = std::move(AsyncRuntime::start()).value();
  }
  void TearDown() override {
    runtime.reset();
    fs::remove_all(dir);
  }

  // Waits until the server has written its marker.
  Marker marker() {
    for (;;) {
      if (fs::exists(dir / "sims"))
        for (const auto& entry : fs::directory_iterator(dir / "sims")) {
          auto name = parse_marker_name(entry.path().filename().string());
          if (!name) continue;
          std::ifstream in(entry.path());
          std::string secret((std::istreambuf_iterator<char>(in)), {});
          return {name->port, secret, entry.path()};
        }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  fs::path dir;
  std::unique_ptr<AsyncRuntime> runtime;
};

class Client {
 public:
  explicit Client(std::uint16_t port) : ws_(io_) {
    ws_.next_layer().connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
  }

  // The handshake's HTTP status: 101 when upgraded.
  unsigned handshake(const std::string& secret, bool with_origin = false) {
    ws_.set_option(websocket::stream_base::decorator([&](websocket::request_type& request) {
      if (!secret.empty()) request.set(http::field::authorization, "Bearer " + secret);
      if (with_origin) request.set(http::field::origin, "http://example.com");
    }));
    websocket::response_type response;
    beast::error_code error;
    ws_.handshake(response, "127.0.0.1", "/", error);
    ws_.binary(true);
    return response.result_int();
  }

  RunnerMessage read() {
    beast::flat_buffer buffer;
    ws_.read(buffer);
    auto bytes = buffer.data();
    auto decoded = decode_message({static_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_TRUE(decoded.ok()) << decoded.error().message;
    return std::move(decoded).value();
  }

  void send(const RunnerCommand& command) {
    std::vector<std::uint8_t> bytes;
    encode_command(command, bytes);
    ws_.write(asio::buffer(bytes));
  }
  void send_raw(std::vector<std::uint8_t> bytes, bool binary) {
    ws_.binary(binary);
    ws_.write(asio::buffer(bytes));
    ws_.binary(true);
  }
  void close() { ws_.close(websocket::close_code::normal); }

  // Reads until the server drops the connection; the error that ended the reading.
  beast::error_code read_until_closed() {
    beast::error_code error;
    while (!error) {
      beast::flat_buffer buffer;
      ws_.read(buffer, error);
    }
    return error;
  }
  // The close code of the server's close message, once the connection is closed.
  websocket::close_code close_code() const { return static_cast<websocket::close_code>(ws_.reason().code); }
  tcp::socket& socket() { return ws_.next_layer(); }

 private:
  asio::io_context io_;
  websocket::stream<tcp::socket> ws_;
};

// The next command that is not a tick.
AdapterCommand next_command(Link& link) {
  for (;;) {
    std::optional<AdapterCommand> command = link.receive();
    EXPECT_TRUE(command.has_value());
    if (!command) return runtime::commands::ClientDisconnected{};
    if (!std::holds_alternative<runtime::commands::SendUpdate>(*command)) return *command;
  }
}

Module top_module() {
  return {"tb",
          module_kinds::DesignEntity{"tb", "sim"},
          {},
          {{"count", 5, SignalType{types::Integer{0, 255, RangeDirection::To}}}}};
}

TEST_F(ServerTest, ServesOneAuthenticatedClient) {
  auto link = Link::start(*runtime, "case 1", 0x1F3A, 1.5);
  Marker found = marker();
  EXPECT_EQ(found.path.filename().string().substr(found.path.filename().string().find('-')),
            "-00000000001f3a.server");
  EXPECT_EQ(found.secret.size(), 64u);
  struct stat status {};
  ASSERT_EQ(::stat(found.path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(found.path.parent_path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  EXPECT_EQ(Client(found.port).handshake(""), 401u);
  EXPECT_EQ(Client(found.port).handshake(std::string(64, '0')), 401u);
  EXPECT_EQ(Client(found.port).handshake(found.secret, true), 403u);

  link->send_hierarchy({top_module()});
  link->send_status(SimulationStatus::Running);
  Client client(found.port);
  ASSERT_EQ(client.handshake(found.secret), 101u);
  RunnerMessage first = client.read();
  ASSERT_TRUE(std::holds_alternative<DesignHierarchy>(first));
  EXPECT_EQ(std::get<DesignHierarchy>(first), (DesignHierarchy{0x1F3A, "case 1", 1.5, {top_module()}}));
  EXPECT_TRUE(std::holds_alternative<messages::SimulationStarted>(client.read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));

  // A text message and a command that does not decode change nothing; the connection stays.
  client.send_raw({'h', 'i'}, false);
  client.send_raw({0x07}, true);
  client.send(commands::Subscribe{{{5, 0}}});
  AdapterCommand subscribe = next_command(*link);
  ASSERT_TRUE(std::holds_alternative<runtime::commands::Subscribe>(subscribe));
  EXPECT_EQ(std::get<runtime::commands::Subscribe>(subscribe).elements,
            (std::vector<SignalElementId>{{5, 0}}));

  // The events' bytes go out between the other pieces of the message: two signals and a report.
  Report done{{10, 0}, "done", Severity::Note, "tb.vhd", 4, 2};
  EncodedEventsUpdate update{{0, 0}, {10, 0}, {}, {done}};
  update.signals.push_back({{5, 0}, {}});
  update.signals[0].events.append({0, 0}, 0);
  update.signals[0].events.append({10, 0}, 1);
  update.signals.push_back({{5, 1}, {}});
  update.signals[1].events.append({10, 0}, 300);
  link->send_events(std::move(update), 0);
  EventsUpdate expected{
      {0, 0}, {10, 0}, {{{5, 0}, {{{0, 0}, 0}, {{10, 0}, 1}}}, {{5, 1}, {{{10, 0}, 300}}}}, {done}};
  EXPECT_EQ(client.read(), RunnerMessage{expected});

  client.send(commands::PauseSimulation{});
  EXPECT_TRUE(std::holds_alternative<runtime::commands::Pause>(next_command(*link)));
  link->send_status(SimulationStatus::Paused);
  EXPECT_TRUE(std::holds_alternative<messages::SimulationPaused>(client.read()));
  client.send(commands::RunSimulation{until::ForTime{300}});
  AdapterCommand run = next_command(*link);
  ASSERT_TRUE(std::holds_alternative<runtime::commands::Run>(run));
  EXPECT_EQ(std::get<runtime::commands::Run>(run).until, RunUntil{until::ForTime{300}});
  link->send_status(SimulationStatus::Running);
  EXPECT_TRUE(std::holds_alternative<messages::SimulationResumed>(client.read()));

  client.send(commands::StopSimulation{});
  EXPECT_TRUE(std::holds_alternative<runtime::commands::Stop>(next_command(*link)));
  link->send_final_status();
  EXPECT_TRUE(std::holds_alternative<messages::SimulationStopped>(client.read()));
  link->shutdown();
  EXPECT_FALSE(fs::exists(found.path));
}

TEST_F(ServerTest, ASecondClientWaitsForTheFirst) {
  auto link = Link::start(*runtime, std::nullopt, 1, 0);
  Marker found = marker();
  link->send_hierarchy({});
  link->send_status(SimulationStatus::Paused);
  Client first(found.port);
  ASSERT_EQ(first.handshake(found.secret), 101u);
  EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(first.read()));
  EXPECT_TRUE(std::holds_alternative<messages::SimulationPaused>(first.read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));

  Client second(found.port);
  std::thread waiting([&] {
    EXPECT_EQ(second.handshake(found.secret), 101u);
    EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(second.read()));
    EXPECT_TRUE(std::holds_alternative<messages::SimulationPaused>(second.read()));
  });
  first.close();
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientDisconnected>(next_command(*link)));
  waiting.join();
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));
}

// An update of one subscribed element with one event and of one report, both at the end of the range.
EncodedEventsUpdate update_of(LogicalTime start, LogicalTime end) {
  EncodedEventsUpdate update{start, end, {}, {{end, "seen", Severity::Note, "tb.vhd", 1, 1}}};
  update.signals.push_back({{5, 0}, {}});
  update.signals[0].events.append(end, 7);
  return update;
}

TEST_F(ServerTest, TheNextClientGetsNoneOfTheEventsOfOneThatLeft) {
  auto link = Link::start(*runtime, std::nullopt, 6, 0);
  Marker found = marker();
  link->send_hierarchy({top_module()});
  link->send_status(SimulationStatus::Running);
  auto first = std::make_unique<Client>(found.port);
  ASSERT_EQ(first->handshake(found.secret), 101u);
  EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(first->read()));
  EXPECT_TRUE(std::holds_alternative<messages::SimulationStarted>(first->read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));
  link->send_events(update_of({0, 0}, {10, 0}), 0);
  EXPECT_EQ(first->read(),
            RunnerMessage{(EventsUpdate{{0, 0},
                                        {10, 0},
                                        {{{5, 0}, {{{10, 0}, 7}}}},
                                        {{{10, 0}, "seen", Severity::Note, "tb.vhd", 1, 1}}})});
  first->close();
  first.reset();
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientDisconnected>(next_command(*link)));

  Client second(found.port);
  ASSERT_EQ(second.handshake(found.secret), 101u);
  EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(second.read()));
  EXPECT_TRUE(std::holds_alternative<messages::SimulationStarted>(second.read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));
  // Collected before the run loop applied ClientDisconnected: only the time range goes out.
  link->send_events(update_of({10, 0}, {20, 0}), 0);
  EXPECT_EQ(second.read(), RunnerMessage{(EventsUpdate{{10, 0}, {20, 0}, {}, {}})});
  link->send_events(update_of({20, 0}, {30, 0}), 1);
  EXPECT_EQ(second.read(),
            RunnerMessage{(EventsUpdate{{20, 0},
                                        {30, 0},
                                        {{{5, 0}, {{{30, 0}, 7}}}},
                                        {{{30, 0}, "seen", Severity::Note, "tb.vhd", 1, 1}}})});
  link->send_final_status();
  EXPECT_TRUE(std::holds_alternative<messages::SimulationStopped>(second.read()));
}

TEST_F(ServerTest, SilentConnectionsDoNotDelayAHandshake) {
  auto link = Link::start(*runtime, std::nullopt, 5, 0);
  Marker found = marker();
  link->send_hierarchy({});
  // Each would hold the server for the whole handshake deadline (5 s) were the requests read one by one.
  Client silent_1(found.port);
  Client silent_2(found.port);
  Client slow(found.port);
  std::string partial = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  asio::write(slow.socket(), asio::buffer(partial));
  Client silent_3(found.port);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  auto started = std::chrono::steady_clock::now();
  Client client(found.port);
  ASSERT_EQ(client.handshake(found.secret), 101u);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(client.read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));

  // A request that ends while the client is connected waits for the slot, then is answered.
  std::thread waiting([&] {
    EXPECT_EQ(silent_2.handshake(found.secret), 101u);
    EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(silent_2.read()));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  client.close();
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientDisconnected>(next_command(*link)));
  waiting.join();
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));
  link->send_final_status();
}

TEST_F(ServerTest, SilentAndStalledClientsAreDropped) {
  ServerTimeouts short_timeouts{std::chrono::milliseconds(200), std::chrono::milliseconds(200),
                                std::chrono::milliseconds(200)};
  auto link = Link::start(*runtime, std::nullopt, 2, 0, short_timeouts);
  Marker found = marker();

  // A peer that never sends its handshake is dropped.
  Client silent(found.port);
  beast::error_code error;
  std::array<char, 16> buffer{};
  silent.socket().read_some(asio::buffer(buffer), error);
  EXPECT_EQ(error, asio::error::eof);

  // A client that stops reading cannot hold the run loop: the server drops it and takes the updates on.
  link->send_hierarchy({});
  Client stalled(found.port);
  ASSERT_EQ(stalled.handshake(found.secret), 101u);
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));
  Report big{{0, 0}, std::string(1 << 18, 'x'), Severity::Note, "tb.vhd", 1, 1};
  for (int k = 0; k < 64; ++k) link->send_events({{0, 0}, {1, 0}, {}, {big}}, 0);
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientDisconnected>(next_command(*link)));
  link->send_final_status();
}

TEST_F(ServerTest, AnUpdateOfManyElementsGoesOutWithinTheWriteTimeout) {
  ServerTimeouts timeouts;
  timeouts.write = std::chrono::milliseconds(3000);
  auto link = Link::start(*runtime, std::nullopt, 4, 0, timeouts);
  Marker found = marker();
  link->send_hierarchy({});
  Client client(found.port);
  ASSERT_EQ(client.handshake(found.secret), 101u);
  EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(client.read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));

  // A client subscribed to every bit of a wide vector: one short event run per element, and one long run.
  constexpr std::uint32_t ELEMENTS = 200000;
  EncodedEventsUpdate update{{0, 0}, {5, 0}, {}, {}};
  EventsUpdate expected{{0, 0}, {5, 0}, {}, {}};
  for (std::uint32_t k = 0; k < ELEMENTS; ++k) {
    update.signals.push_back({{1, k}, {}});
    update.signals.back().events.append({0, 0}, k % 2);
    expected.signals.push_back({{1, k}, {{{0, 0}, k % 2}}});
  }
  update.signals.push_back({{2, 0}, {}});
  expected.signals.push_back({{2, 0}, {}});
  for (std::uint64_t t = 0; t < 3000; ++t) {
    update.signals.back().events.append({t, 1}, t);
    expected.signals.back().events.push_back({{t, 1}, t});
  }
  link->send_events(std::move(update), 0);
  EXPECT_EQ(client.read(), RunnerMessage{expected});
  link->send_final_status();
  EXPECT_TRUE(std::holds_alternative<messages::SimulationStopped>(client.read()));
}

TEST_F(ServerTest, ShutdownEndsTheServer) {
  auto link = Link::start(*runtime, std::nullopt, 3, 0);
  Marker found = marker();
  link->send_hierarchy({});
  Client client(found.port);
  ASSERT_EQ(client.handshake(found.secret), 101u);
  EXPECT_TRUE(std::holds_alternative<DesignHierarchy>(client.read()));
  EXPECT_TRUE(std::holds_alternative<runtime::commands::ClientConnected>(next_command(*link)));
  beast::error_code ended;
  std::thread reader([&] { ended = client.read_until_closed(); });
  link->shutdown();
  reader.join();
  EXPECT_EQ(ended, websocket::error::closed);
  EXPECT_EQ(client.close_code(), websocket::close_code::normal);
  EXPECT_FALSE(fs::exists(found.path));
  // The server has ended: the command channel reports it once it is empty.
  while (link->receive()) {
  }
  link->send_status(SimulationStatus::Running);
}

}  // namespace
}  // namespace adapter

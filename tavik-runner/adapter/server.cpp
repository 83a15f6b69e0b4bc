// The adapter server: one WebSocket client at a time on 127.0.0.1, announced by the marker, authenticated
// by the marker's secret; relays the run loop's updates to the client and the client's commands back.
//
// Every source of work (updates, accepted connections, opening requests, client messages, ticks) has its own
// coroutine that hands its items to the serving loop over one rendezvous channel, so no item is lost to a
// race and only the serving loop writes to the client. While no client is connected, the opening requests
// of several connections are read side by side, each within its own deadline, so a silent connection never
// delays another's handshake.
#include "adapter/server.h"

#include <openssl/crypto.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/channel.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "runner/codec.h"
#include "telemetry/log.h"

namespace adapter {

bool Acknowledgement::acknowledge() {
  std::lock_guard lock(mutex_);
  if (state_ == State::Waiting) state_ = State::Acknowledged;
  changed_.notify_all();
  return !receiver_gone_;
}

void Acknowledgement::drop() {
  std::lock_guard lock(mutex_);
  if (state_ == State::Waiting) state_ = State::Dropped;
  changed_.notify_all();
}

Acknowledgement::Outcome Acknowledgement::wait(std::chrono::steady_clock::duration timeout) {
  std::unique_lock lock(mutex_);
  bool done = changed_.wait_for(lock, timeout, [&] { return state_ != State::Waiting; });
  receiver_gone_ = true;
  if (!done) return Outcome::TimedOut;
  return state_ == State::Acknowledged ? Outcome::Acknowledged : Outcome::Dropped;
}

void AckSender::send() {
  std::shared_ptr<Acknowledgement> ack = std::move(ack_);
  if (ack && !ack->acknowledge())
    telemetry::event(telemetry::Level::Debug, "tavik_runner::adapter::server",
                     "the driver no longer waits for the acknowledgement");
}

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;
using WebSocket = websocket::stream<beast::tcp_stream>;

constexpr std::string_view TARGET = "tavik_runner::adapter::server";
constexpr auto TICK = std::chrono::milliseconds(100);
// Event runs at least this long are written from where the run loop keeps them.
constexpr std::size_t SPLICED_RUN_MIN = 4096;
// Connections whose opening request is being read or waits for the client slot.
constexpr std::size_t HANDSHAKES_MAX = 16;

constexpr auto tuple = asio::as_tuple(asio::use_awaitable);

void log(telemetry::Level level, std::string_view message,
         std::initializer_list<telemetry::Field> fields = {}) {
  telemetry::event(level, TARGET, message, fields);
}

std::string address_text(const tcp::endpoint& endpoint) {
  return endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

// Closes the connection when the time runs out before the watchdog is destroyed. The stream's own expiry
// bounds only its socket operations, not a write's wait for the closing handshake of the reading side, which
// lasts until the client ends the connection.
class Watchdog {
 public:
  Watchdog(Strand strand, std::shared_ptr<WebSocket> ws, std::chrono::milliseconds timeout)
      : timer_(strand, timeout) {
    timer_.async_wait([ws = std::move(ws)](beast::error_code cancelled) {
      if (!cancelled) beast::get_lowest_layer(*ws).close();
    });
  }

 private:
  asio::steady_timer timer_;
};

namespace events {
struct Update {
  std::shared_ptr<ServerUpdate> update;
};
struct UpdatesClosed {};
struct Accepted {
  beast::error_code error;
  std::shared_ptr<tcp::socket> socket;
};
// The opening request of a connection, read or failed.
struct Request {
  std::shared_ptr<WebSocket> ws;
  std::string address;
  beast::error_code error;
  http::request<http::string_body> request;
};
struct Message {
  std::uint64_t generation = 0;
  beast::error_code error;
  bool binary = false;
  std::vector<std::uint8_t> bytes;
};
struct Tick {};
}  // namespace events
using Event = std::variant<events::Update, events::UpdatesClosed, events::Accepted, events::Request,
                           events::Message, events::Tick>;
using Inbox = asio::experimental::channel<Strand, void(beast::error_code, std::shared_ptr<Event>)>;
using Permits = asio::experimental::channel<Strand, void(beast::error_code)>;

class Server : public std::enable_shared_from_this<Server> {
 public:
  Server(Strand strand, std::shared_ptr<ServerShared> shared)
      : strand_(strand),
        shared_(std::move(shared)),
        acceptor_(strand),
        inbox_(strand, 0),
        permits_(strand, 1),
        tick_timer_(strand) {}

  asio::awaitable<void> serve() {
    if (co_await start_up()) {
      auto self = shared_from_this();
      asio::co_spawn(strand_, self->forward_updates(), asio::detached);
      asio::co_spawn(strand_, self->accept_connections(), asio::detached);
      asio::co_spawn(strand_, self->tick(), asio::detached);
      open_slots();
      while (!ended_) {
        auto [error, event] = co_await inbox_.async_receive(tuple);
        if (error) break;
        co_await handle(*event);
        if (!ended_) co_await answer_waiting();
      }
    }
    end();
  }

 private:
  asio::awaitable<bool> start_up() {
    beast::error_code error;
    tcp::endpoint loopback(asio::ip::make_address_v4("127.0.0.1"), 0);
    acceptor_.open(loopback.protocol(), error);
    if (!error) acceptor_.bind(loopback, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      log(telemetry::Level::Error, "cannot bind the WebSocket server", {{"error", error.message()}});
      co_return false;
    }
    tcp::endpoint local = acceptor_.local_endpoint(error);
    if (error) {
      log(telemetry::Level::Error, "cannot read the address of the WebSocket server",
          {{"error", error.message()}});
      co_return false;
    }
    // Made here, on a worker, so that the crypto library starts beside the run's loading.
    secret_ = new_secret();
    auto written = shared_->marker.write(server_marker_path(local.port(), shared_->simulation_id), secret_);
    if (!written) {
      log(telemetry::Level::Error, "cannot write the server marker",
          {{"address", address_text(local)}, {"error", written.error()}});
      co_return false;
    }
    if (!*written) co_return false;
    log(telemetry::Level::Debug, "WebSocket server listening", {{"address", address_text(local)}});
    co_return true;
  }

  void end() {
    ended_ = true;
    beast::error_code ignored;
    acceptor_.close(ignored);
    tick_timer_.cancel();
    inbox_.close();
    permits_.close();
    drop_client();
    for (const std::shared_ptr<WebSocket>& ws : handshakes_)
      beast::get_lowest_layer(*ws).socket().close(ignored);
    handshakes_.clear();
    for (const events::Request& waiting : waiting_)
      beast::get_lowest_layer(*waiting.ws).socket().close(ignored);
    waiting_.clear();
    shared_->updates.close();
    shared_->commands.close();
  }

  // ---- sources (each holds the server while it runs) ----

  asio::awaitable<void> forward_updates() {
    auto self = shared_from_this();
    for (;;) {
      auto [error, update] = co_await shared_->updates.async_receive(tuple);
      auto event = error ? std::make_shared<Event>(events::UpdatesClosed{})
                         : std::make_shared<Event>(events::Update{std::move(update)});
      auto [closed] = co_await inbox_.async_send(beast::error_code(), event, tuple);
      if (error || closed) co_return;
    }
  }

  asio::awaitable<void> accept_connections() {
    auto self = shared_from_this();
    for (;;) {
      auto [no_permit] = co_await permits_.async_receive(tuple);
      if (no_permit) co_return;
      auto socket = std::make_shared<tcp::socket>(strand_);
      auto [error] = co_await acceptor_.async_accept(*socket, tuple);
      if (ended_) co_return;
      auto event = std::make_shared<Event>(events::Accepted{error, socket});
      auto [closed] = co_await inbox_.async_send(beast::error_code(), event, tuple);
      if (closed) co_return;
    }
  }

  asio::awaitable<void> tick() {
    auto self = shared_from_this();
    for (;;) {
      tick_timer_.expires_after(TICK);
      auto [cancelled] = co_await tick_timer_.async_wait(tuple);
      if (cancelled || ended_) co_return;
      auto event = std::make_shared<Event>(events::Tick{});
      auto [closed] = co_await inbox_.async_send(beast::error_code(), event, tuple);
      if (closed) co_return;
    }
  }

  // The opening request of one connection within the handshake deadline.
  asio::awaitable<void> read_request(std::shared_ptr<WebSocket> ws, std::string address) {
    auto self = shared_from_this();
    beast::get_lowest_layer(*ws).expires_after(shared_->timeouts.handshake);
    beast::flat_buffer buffer;
    auto event = std::make_shared<Event>(events::Request{ws, std::move(address), {}, {}});
    auto& read = std::get<events::Request>(*event);
    auto [error, size] = co_await http::async_read(ws->next_layer(), buffer, read.request, tuple);
    read.error = error;
    co_await inbox_.async_send(beast::error_code(), event, tuple);
  }

  asio::awaitable<void> read_client(std::shared_ptr<WebSocket> ws, std::uint64_t generation) {
    auto self = shared_from_this();
    for (;;) {
      beast::flat_buffer buffer;
      auto [error, size] = co_await ws->async_read(buffer, tuple);
      auto message = std::make_shared<Event>(events::Message{generation, error, ws->got_binary(), {}});
      if (!error) {
        auto bytes = buffer.data();
        auto* data = static_cast<const std::uint8_t*>(bytes.data());
        std::get<events::Message>(*message).bytes.assign(data, data + bytes.size());
      }
      auto [closed] = co_await inbox_.async_send(beast::error_code(), message, tuple);
      if (error || closed) co_return;
    }
  }

  // ---- handling ----

  asio::awaitable<void> handle(Event& event) {
    if (auto* update = std::get_if<events::Update>(&event)) co_await handle_update(*update->update);
    if (std::holds_alternative<events::UpdatesClosed>(event)) ended_ = true;
    if (auto* accepted = std::get_if<events::Accepted>(&event)) handle_accept(*accepted);
    if (auto* request = std::get_if<events::Request>(&event)) co_await handle_request(*request);
    if (auto* message = std::get_if<events::Message>(&event)) handle_message(*message);
    if (std::holds_alternative<events::Tick>(event)) handle_tick();
  }

  void handle_tick() {
    if (!client_) return;
    if (client_->ws->is_open()) {
      if (status_ == SimulationStatus::Running) deliver(runtime::commands::SendUpdate{});
      return;
    }
    // After a close message or a faulty frame the reading side answers with a close and waits for the
    // client to end the connection; one that keeps it open is dropped after the handshake deadline.
    auto now = std::chrono::steady_clock::now();
    if (!client_->closing_since) {
      client_->closing_since = now;
    } else if (now - *client_->closing_since >= shared_->timeouts.handshake) {
      log(telemetry::Level::Warn, "WebSocket error",
          {{"error", "the client kept the connection open after the closing handshake"}});
      client_disconnected(client_->ws);
    }
  }

  asio::awaitable<void> handle_update(ServerUpdate& update) {
    if (auto* hierarchy = std::get_if<updates::Hierarchy>(&update)) {
      hierarchy_ = std::move(hierarchy->hierarchy);
      co_await send_current_state();
    } else if (auto* events = std::get_if<updates::Events>(&update)) {
      if (!client_) co_return;
      if (events->clients_gone != clients_gone_) {
        // Collected for a client that has left: its signals and reports are left out, the time range goes
        // out.
        log(telemetry::Level::Debug, "dropping the events of a client that has left");
        events->update.signals.clear();
        events->update.reports.clear();
      }
      co_await write_pieces(event_pieces(events->update), shared_->timeouts.write);
    } else if (auto* status = std::get_if<updates::Status>(&update)) {
      log(telemetry::Level::Debug, "simulation status",
          {{"status", std::string(status_name(status->status))}});
      runner_protocol::RunnerMessage message = status_message(status->status, !status_.has_value());
      status_ = status->status;
      co_await send_to_client(message, status->ack ? shared_->timeouts.final_write : shared_->timeouts.write);
      if (status->ack) status->ack->send();
    } else if (auto* shutdown = std::get_if<updates::Shutdown>(&update)) {
      if (client_) {
        std::shared_ptr<WebSocket> ws = client_->ws;
        client_.reset();
        Watchdog watchdog(strand_, ws, shared_->timeouts.final_write);
        auto [error] = co_await ws->async_close(websocket::close_code::normal, tuple);
        if (error) log(telemetry::Level::Debug, "cannot close the connection", {{"error", error.message()}});
        beast::error_code ignored;
        beast::get_lowest_layer(*ws).socket().close(ignored);
      }
      shared_->marker.remove();
      if (shutdown->ack) shutdown->ack->send();
      ended_ = true;
    }
  }

  // The pieces of an events update. Long event runs go out from the run loop's buffers as they are; short
  // ones are copied beside the rest of the message, so that a write has few pieces however many elements
  // the update carries (a write walks its pieces once per system call).
  std::vector<asio::const_buffer> event_pieces(const runner_protocol::EncodedEventsUpdate& update) {
    runner_protocol::encode_events_update(update, outgoing_, splices_);
    staged_.clear();
    runs_.clear();
    auto stage = [&](const std::uint8_t* data, std::size_t size) {
      if (runs_.empty() || runs_.back().data != nullptr) runs_.push_back({nullptr, staged_.size(), 0});
      runs_.back().size += size;
      staged_.insert(staged_.end(), data, data + size);
    };
    std::size_t at = 0;
    for (std::size_t k = 0; k < splices_.size(); ++k) {
      stage(outgoing_.data() + at, splices_[k] - at);
      std::span<const std::uint8_t> bytes = update.signals[k].events.bytes();
      if (bytes.size() < SPLICED_RUN_MIN)
        stage(bytes.data(), bytes.size());
      else
        runs_.push_back({bytes.data(), 0, bytes.size()});
      at = splices_[k];
    }
    stage(outgoing_.data() + at, outgoing_.size() - at);
    std::vector<asio::const_buffer> pieces;
    pieces.reserve(runs_.size());
    for (const Run& run : runs_)
      pieces.push_back(asio::buffer(run.data != nullptr ? run.data : staged_.data() + run.at, run.size));
    return pieces;
  }

  static runner_protocol::RunnerMessage status_message(SimulationStatus status, bool first) {
    namespace m = runner_protocol::messages;
    switch (status) {
      case SimulationStatus::Paused:
        return m::SimulationPaused{};
      case SimulationStatus::Running:
        if (first) return m::SimulationStarted{};
        return m::SimulationResumed{};
      case SimulationStatus::Stopped:
        return m::SimulationStopped{};
    }
    return m::SimulationStopped{};
  }

  asio::awaitable<void> send_current_state() {
    if (!client_ || !hierarchy_) co_return;
    runner_protocol::RunnerMessage hierarchy{*hierarchy_};
    co_await send_to_client(hierarchy, shared_->timeouts.write);
    if (!status_) co_return;
    runner_protocol::RunnerMessage status = status_message(*status_, true);
    co_await send_to_client(status, shared_->timeouts.write);
  }

  asio::awaitable<void> send_to_client(const runner_protocol::RunnerMessage& message,
                                       std::chrono::milliseconds timeout) {
    if (!client_) co_return;
    // One buffer for every message: only this loop writes, one message at a time.
    outgoing_.clear();
    runner_protocol::encode_message(message, outgoing_);
    std::vector<asio::const_buffer> whole(1, asio::buffer(outgoing_));
    co_await write_pieces(std::move(whole), timeout);
  }

  // Writes one message made of the pieces in order.
  asio::awaitable<void> write_pieces(std::vector<asio::const_buffer> pieces,
                                     std::chrono::milliseconds timeout) {
    if (!client_ || !client_->ws->is_open()) co_return;
    std::shared_ptr<WebSocket> ws = client_->ws;
    // Bounded, so that a client that stops reading or never ends a closing handshake cannot hold the run.
    Watchdog watchdog(strand_, ws, timeout);
    auto started = std::chrono::steady_clock::now();
    auto [error, size] = co_await ws->async_write(pieces, tuple);
    if (!error) co_return;
    // The watchdog closes the socket, which may fail the pending read first and so cut the write short.
    if (std::chrono::steady_clock::now() - started >= timeout) error = beast::error::timeout;
    // Cut short because the stream is closing after a close message or a faulty frame: the end of the
    // reading side says why and drops the client.
    if (error == asio::error::operation_aborted && !ws->is_open()) co_return;
    log(telemetry::Level::Warn, "cannot send to the client", {{"error", error.message()}});
    client_disconnected(ws);
  }

  // Another connection is accepted while no client is connected and fewer than the most handshakes are
  // under way; a connection made meanwhile waits in the listen queue.
  void open_slots() {
    if (ended_ || accepting_ || client_ || handshakes_.size() + waiting_.size() >= HANDSHAKES_MAX) return;
    accepting_ = true;
    permits_.try_send(beast::error_code());
  }

  void handle_accept(events::Accepted& accepted) {
    accepting_ = false;
    if (accepted.error) {
      log(telemetry::Level::Error, "cannot accept a connection", {{"error", accepted.error.message()}});
    } else {
      beast::error_code ignored;
      // A short status right after a long update is sent at once, not after the client's acknowledgement.
      accepted.socket->set_option(tcp::no_delay(true), ignored);
      std::string address = address_text(accepted.socket->remote_endpoint(ignored));
      auto ws = std::make_shared<WebSocket>(std::move(*accepted.socket));
      handshakes_.push_back(ws);
      asio::co_spawn(strand_, shared_from_this()->read_request(ws, std::move(address)), asio::detached);
    }
    open_slots();
  }

  asio::awaitable<void> handle_request(events::Request& read) {
    std::erase(handshakes_, read.ws);
    if (read.error) {
      if (read.error == beast::error::timeout)
        log(telemetry::Level::Warn, "WebSocket handshake timed out", {{"address", read.address}});
      else
        log(telemetry::Level::Warn, "WebSocket handshake failed",
            {{"address", read.address}, {"error", read.error.message()}});
      beast::error_code ignored;
      beast::get_lowest_layer(*read.ws).socket().close(ignored);
    } else if (client_) {
      waiting_.push_back(std::move(read));
    } else {
      co_await answer(read);
    }
    open_slots();
  }

  // A request read while another client was connected is answered once the slot is free.
  asio::awaitable<void> answer_waiting() {
    while (!client_ && !waiting_.empty() && !ended_) {
      events::Request read = std::move(waiting_.front());
      waiting_.pop_front();
      co_await answer(read);
      open_slots();
    }
  }

  // Answers an opening request and makes its connection the client when it is upgraded.
  asio::awaitable<void> answer(events::Request& read) {
    std::shared_ptr<WebSocket> ws = read.ws;
    beast::error_code error = co_await upgrade(*ws, read.request);
    if (error) {
      log(telemetry::Level::Warn, "WebSocket handshake failed",
          {{"address", read.address}, {"error", error.message()}});
      beast::error_code ignored;
      beast::get_lowest_layer(*ws).socket().close(ignored);
      co_return;
    }
    beast::get_lowest_layer(*ws).expires_never();
    log(telemetry::Level::Debug, "client connected", {{"address", read.address}});
    client_ = Client{ws, ++generation_};
    asio::co_spawn(strand_, shared_from_this()->read_client(ws, generation_), asio::detached);
    co_await send_current_state();
    if (client_ && client_->ws == ws && ws->is_open()) deliver(runtime::commands::ClientConnected{});
  }

  // The answer to an opening request within the deadline: an `Authorization: Bearer <secret>` header is
  // required (401 without it) and a request from a web page, which carries `Origin`, is refused (403).
  asio::awaitable<beast::error_code> upgrade(WebSocket& ws, const http::request<http::string_body>& request) {
    beast::get_lowest_layer(ws).expires_after(shared_->timeouts.handshake);
    std::optional<http::status> refused;
    if (request.find(http::field::origin) != request.end())
      refused = http::status::forbidden;
    else if (!authorized(request))
      refused = http::status::unauthorized;
    if (refused) {
      beast::error_code error = co_await refuse(ws, request, *refused);
      co_return error;
    }
    ws.binary(true);
    // Each message in one frame: a busy run's updates would otherwise go out in 4 KiB frames, each with its
    // own write.
    ws.auto_fragment(false);
    auto [error] = co_await ws.async_accept(request, tuple);
    co_return error;
  }

  bool authorized(const http::request<http::string_body>& request) const {
    auto found = request.find(http::field::authorization);
    if (found == request.end()) return false;
    std::string expected = "Bearer " + secret_;
    std::string_view given(found->value().data(), found->value().size());
    return given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
  }

  // 403 for a request from a web page, 401 without the secret.
  asio::awaitable<beast::error_code> refuse(WebSocket& ws, const http::request<http::string_body>& request,
                                            http::status status) {
    http::response<http::string_body> response(status, request.version());
    response.set(http::field::content_type, "text/plain");
    response.keep_alive(false);
    response.body() = status == http::status::forbidden ? "the runner refuses requests from web pages\n"
                                                        : "the runner requires its secret\n";
    response.prepare_payload();
    co_await http::async_write(ws.next_layer(), response, tuple);
    co_return beast::error_code(beast::http::error::bad_target);
  }

  void handle_message(events::Message& message) {
    if (!client_ || client_->generation != message.generation) return;
    if (message.error == websocket::error::closed) {
      log(telemetry::Level::Debug, "the client closed the connection");
      client_disconnected(client_->ws);
    } else if (message.error == asio::error::eof || message.error == beast::http::error::end_of_stream) {
      log(telemetry::Level::Debug, "the WebSocket stream has ended");
      client_disconnected(client_->ws);
    } else if (message.error) {
      log(telemetry::Level::Warn, "WebSocket error", {{"error", message.error.message()}});
      client_disconnected(client_->ws);
    } else if (message.binary) {
      auto command = runner_protocol::decode_command(message.bytes);
      if (!command) {
        log(telemetry::Level::Warn, "cannot decode a command",
            {{"error", command.error().message}, {"length", std::to_string(message.bytes.size())}});
        return;
      }
      // The text of a large subscription runs to megabytes: made only when it is logged.
      if (telemetry::enabled(telemetry::Level::Debug, TARGET))
        log(telemetry::Level::Debug, "command from the client",
            {{"command", runner_protocol::command_text(*command)}});
      deliver(runtime::commands::adapter_command_of(std::move(command).value()));
    }
  }

  void deliver(AdapterCommand command) {
    if (shared_->commands.send(std::move(command))) shared_->command_pending->store(true);
  }

  void client_disconnected(const std::shared_ptr<WebSocket>& ws) {
    if (!client_ || client_->ws != ws) return;
    drop_client();
    log(telemetry::Level::Debug, "client disconnected");
    ++clients_gone_;
    deliver(runtime::commands::ClientDisconnected{});
    open_slots();
  }

  void drop_client() {
    if (!client_) return;
    beast::error_code ignored;
    beast::get_lowest_layer(*client_->ws).socket().close(ignored);
    client_.reset();
  }

  struct Client {
    std::shared_ptr<WebSocket> ws;
    std::uint64_t generation = 0;
    // When the tick first found the stream closing.
    std::optional<std::chrono::steady_clock::time_point> closing_since;
  };
  // A piece of an events update: bytes of the run loop's buffers, or `size` bytes at `at` in `staged_`.
  struct Run {
    const std::uint8_t* data = nullptr;
    std::size_t at = 0;
    std::size_t size = 0;
  };

  Strand strand_;
  std::shared_ptr<ServerShared> shared_;
  std::string secret_;
  tcp::acceptor acceptor_;
  Inbox inbox_;
  Permits permits_;
  asio::steady_timer tick_timer_;
  std::optional<Client> client_;
  bool accepting_ = false;
  std::vector<std::shared_ptr<WebSocket>> handshakes_;
  std::deque<events::Request> waiting_;
  std::uint64_t generation_ = 0;
  // The ClientDisconnected commands delivered: an events update collected before the run loop applied the
  // last of them carries a smaller count.
  std::uint64_t clients_gone_ = 0;
  std::optional<runner_protocol::DesignHierarchy> hierarchy_;
  std::optional<SimulationStatus> status_;
  std::vector<std::uint8_t> outgoing_;
  std::vector<std::size_t> splices_;
  std::vector<std::uint8_t> staged_;
  std::vector<Run> runs_;
  bool ended_ = false;
};

}  // namespace

// The task holds the server for its whole life.
asio::awaitable<void> serve_clients(std::shared_ptr<Server> server) { co_await server->serve(); }

void spawn_server(boost::asio::io_context& io, std::shared_ptr<ServerShared> shared) {
  auto strand = asio::make_strand(io);
  asio::co_spawn(strand, serve_clients(std::make_shared<Server>(strand, std::move(shared))), asio::detached);
}

}  // namespace adapter

// The server marker and the simulation id.
#include "adapter/marker.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sched.h>
#include <signal.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "runner/simulation_id.h"
#include "store/private_dir.h"
#include "telemetry/log.h"
#include "util/sha256.h"

namespace adapter {
namespace {

// The marker's path for the signal handler, which may only read it.
std::array<char, 4096> armed_path{};
std::atomic<bool> armed{false};

// The thread of a marker write in flight (0 while none), and whether the process is ending without
// unwinding: an ending process waits for the write, which then either sees the end and writes nothing or
// has armed its marker, so that its remover finds it.
std::atomic<pid_t> writing_thread{0};
std::atomic<bool> ending{false};

struct WriteInFlight {
  WriteInFlight() { writing_thread.store(::gettid()); }
  ~WriteInFlight() { writing_thread.store(0); }
};

void arm(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= armed_path.size()) return;
  std::memcpy(armed_path.data(), text.c_str(), text.size() + 1);
  armed.store(true);
}

// The first SIGINT or SIGTERM while signals are held; 0 while none came.
std::atomic<int> held{0};
std::atomic<bool> holding{false};
// The byte and bits of mark_held_signal: the bits are stored before the byte is.
std::atomic<std::atomic<std::uint8_t>*> marked{nullptr};
std::atomic<std::uint8_t> mark{0};

void set_mark() {
  if (std::atomic<std::uint8_t>* byte = marked.load()) byte->fetch_or(mark.load());
}

// Within the handler the signal stays blocked: it ends the process as the handler returns.
void end_by_default_action(int number) {
  remove_armed_marker();
  ::signal(number, SIG_DFL);
  ::raise(number);
}

extern "C" void on_signal(int number) {
  int none = 0;
  if (holding.load() && held.compare_exchange_strong(none, number)) {
    set_mark();
    return;
  }
  end_by_default_action(number);
}

}  // namespace

void remove_armed_marker() {
  ending.store(true);
  // A handler that interrupted the write on its own thread cannot wait for it; nor does a fault wait more
  // than a second or two for a writer that its own thread may block (a fault within the allocator).
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (pid_t writer = writing_thread.load(); writer != 0 && writer != ::gettid();
       writer = writing_thread.load()) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (now.tv_sec - start.tv_sec > 1) break;
    ::sched_yield();
  }
  if (armed.exchange(false)) ::unlink(armed_path.data());
}

// Read from the kernel's random source: OpenSSL's generator would start the crypto library on the main
// thread, about a millisecond of every start.
std::uint64_t new_simulation_id() {
  for (;;) {
    std::uint64_t id = 0;
    if (::getrandom(&id, sizeof id, 0) != static_cast<ssize_t>(sizeof id)) {
      auto since = std::chrono::system_clock::now().time_since_epoch();
      auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
      id = nanos > 0 ? static_cast<std::uint64_t>(nanos) : 1;
    }
    id &= runner_protocol::MAX_SIMULATION_ID;
    if (id != 0) return id;
  }
}

std::string new_secret() {
  std::array<std::uint8_t, 32> bytes{};
  TAVIK_ASSERT(RAND_bytes(bytes.data(), bytes.size()) == 1, "the system's random source gives the secret");
  return util::to_hex(bytes);
}

std::filesystem::path server_marker_dir() {
  const char* dir = std::getenv("TAVIK_SIMULATOR_DIR");
  if (dir != nullptr && *dir != '\0') return dir;
  return store::fallback_simulators_dir();
}

std::filesystem::path server_marker_path(std::uint16_t port, std::uint64_t simulation_id) {
  return server_marker_dir() / runner_protocol::marker_name(port, simulation_id);
}

util::Result<bool, std::string> MarkerState::write(std::filesystem::path path, std::string_view secret) {
  std::lock_guard lock(mutex_);
  if (state_ == State::Removed) return false;
  WriteInFlight in_flight;
  if (ending.load()) return false;
  if (auto ready = store::ensure_private_dir(path.parent_path()); !ready)
    return util::Err(ready.error().message);
  std::filesystem::path temporary =
      path.parent_path() / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()));
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return util::Err("cannot create " + temporary.string() + ": " + std::strerror(errno));
  bool written = ::write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  // Armed before the marker appears, so that a signal never leaves it behind.
  if (written) arm(path);
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    if (written) error = errno;
    armed.store(false);
    ::unlink(temporary.c_str());
    return util::Err("cannot write " + path.string() + ": " + std::strerror(error));
  }
  path_ = std::move(path);
  state_ = State::Written;
  return true;
}

void MarkerState::remove() {
  std::filesystem::path path;
  {
    std::lock_guard lock(mutex_);
    if (state_ == State::Written) {
      armed.store(false);
      path = std::move(path_);
    }
    state_ = State::Removed;
  }
  if (path.empty()) return;
  std::error_code error;
  if (!std::filesystem::remove(path, error) || error)
    telemetry::event(telemetry::Level::Warn, "tavik_runner::adapter", "cannot remove the server marker",
                     {{"path", path.string()}, {"error", error ? error.message() : "the file is gone"}});
}

bool MarkerState::removed() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Removed;
}

const std::atomic<int>& held_signal() { return held; }

void hold_signals(bool on) { holding.store(on); }

void mark_held_signal(std::atomic<std::uint8_t>* byte, std::uint8_t bits) {
  mark.store(bits);
  marked.store(byte);
  // A signal held before the byte was stored: the handler found none.
  if (held.load() != 0) set_mark();
}

void end_by_signal(int number) {
  end_by_default_action(number);
  ::_exit(128 + number);
}

void remove_marker_on_signals() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace adapter

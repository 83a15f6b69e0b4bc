// The server marker: a file `<port>-<simulation id>.server` in the simulator directory that announces the
// runner's WebSocket server, holding the secret a client must present. Written once by the server task,
// removed once by whichever side ends first.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "util/result.h"

namespace adapter {

// A new simulation id: random, from 1 to 2^53 - 1.
std::uint64_t new_simulation_id();
// 32 random bytes in lower-case hexadecimal: what a client sends as `Authorization: Bearer <secret>`.
std::string new_secret();

// `TAVIK_SIMULATOR_DIR` when set and not empty, else the private fallback of the store library.
std::filesystem::path server_marker_dir();
std::filesystem::path server_marker_path(std::uint16_t port, std::uint64_t simulation_id);

// Shared by the server task and the run loop; `Removed` is final.
class MarkerState {
 public:
  // Writes the secret into the marker (mode 0600, through an exclusively created temporary name moved into
  // place) in a private directory; false when the marker was removed before, so nothing is written.
  util::Result<bool, std::string> write(std::filesystem::path path, std::string_view secret);
  // Deletes the marker when it was written; later writes write nothing.
  void remove();
  bool removed() const;

 private:
  mutable std::mutex mutex_;
  enum class State { NotWritten, Written, Removed } state_ = State::NotWritten;
  std::filesystem::path path_;
};

// On SIGINT and SIGTERM: removes a written marker, then ends the process by the signal's default action.
void remove_marker_on_signals();
// While signals are held, the first SIGINT or SIGTERM only sets `held_signal` for the run loop, which ends
// the run between two cycles; a second one ends the process at once.
void hold_signals(bool on);
// The held signal's number; 0 while none came.
const std::atomic<int>& held_signal();
// While `byte` is set (null for none), a held signal also sets `bits` in it, at once when one came before:
// the run loop's flags, which it tests with others in one load.
void mark_held_signal(std::atomic<std::uint8_t>* byte, std::uint8_t bits);
// Removes a written marker, then ends the process by the signal's default action.
[[noreturn]] void end_by_signal(int number);
// Removes a written marker, after a write in flight on another thread, and lets no later write write one;
// safe in a signal handler, for a process that ends without unwinding.
void remove_armed_marker();

}  // namespace adapter

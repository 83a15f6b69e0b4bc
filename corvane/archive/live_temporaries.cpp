#include "archive/live_temporaries.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <utility>

namespace archive {
namespace {

// More than the threads that write at once; a path without a place is only not removed on a signal.
constexpr std::size_t SLOTS = 64;
static_assert(std::atomic<char*>::is_always_lock_free, "the signal handler reads the list without a lock");
std::array<std::atomic<char*>, SLOTS> live_paths{};

// A listed copy is at least 8-aligned; the low bits of its slot say that a removal has claimed it, then
// that the removal has finished with it.
constexpr std::uintptr_t CLAIMED = 1, REMOVED = 2;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 4, "a listed copy leaves its two low bits free");

char* marked(char* path, std::uintptr_t mark) {
  return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(path) | mark);
}

void on_ending_signal(int signal) {
  remove_live_temporaries();
  // The handler was reset to the default action on entry; the signal, blocked until the handler returns,
  // then ends the process as it would have.
  ::raise(signal);
}

}  // namespace

LiveTemporary::LiveTemporary(const std::filesystem::path& path) {
  const std::string& text = path.native();
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  for (std::size_t slot = 0; slot < SLOTS; ++slot) {
    char* expected = nullptr;
    if (live_paths[slot].compare_exchange_strong(expected, copy)) {
      slot_ = slot;
      path_ = copy;
      return;
    }
  }
  delete[] copy;
}

LiveTemporary::LiveTemporary(LiveTemporary&& other) noexcept
    : slot_(other.slot_), path_(std::exchange(other.path_, nullptr)) {}

LiveTemporary& LiveTemporary::operator=(LiveTemporary&& other) noexcept {
  if (this == &other) return *this;
  release();
  slot_ = other.slot_;
  path_ = std::exchange(other.path_, nullptr);
  return *this;
}

void LiveTemporary::release() noexcept {
  if (path_ == nullptr) return;
  char* listed = path_;
  char* removed = marked(path_, REMOVED);
  // A removal that has finished with the path gives the copy back; one still removing it is a signal's
  // handler, after which the process ends: the copy stays.
  if (live_paths[slot_].compare_exchange_strong(listed, nullptr) ||
      live_paths[slot_].compare_exchange_strong(removed, nullptr))
    delete[] path_;
  path_ = nullptr;
}

void remove_live_temporaries() noexcept {
  for (std::atomic<char*>& slot : live_paths) {
    char* path = slot.load();
    if (path == nullptr || (reinterpret_cast<std::uintptr_t>(path) & (CLAIMED | REMOVED)) != 0) continue;
    if (!slot.compare_exchange_strong(path, marked(path, CLAIMED))) continue;
    ::unlink(path);
    slot.store(marked(path, REMOVED));
  }
}

void remove_live_temporaries_on_signals() {
  struct sigaction action {};
  action.sa_handler = on_ending_signal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal that the parent has the process ignore (a background job's SIGINT, nohup) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
      ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace archive

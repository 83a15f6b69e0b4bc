// The kernel-side half of the link to a client: events of subscribed signals, reports while a client is
// connected, and the flag through which the run loop takes over between cycles.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/kernel.h"
#include "runtime/reports/report_buffer.h"
#include "runtime/time.h"

namespace runtime::observer {

struct ObservedEvent {
  Time time = 0;
  std::uint64_t delta = 0;
  std::uint64_t value = 0;
  std::uint32_t signal_id = 0;
};

struct ClientReport {
  std::string message;
  std::string file;
  std::uint32_t line = 0;  // 0 with the file when the position is unknown
  std::uint32_t column = 0;
  Time time = 0;
  std::uint64_t delta = 0;
  std::uint8_t kind = 0;  // 1 a report or assertion, 0 a run-time error
  std::uint8_t severity = 0;
};

// Receives the slots whose value changed in each cycle, after the signal update (the value dump).
struct ValueSink {
  void (*changed)(void* self, std::span<const std::uint32_t> slots, Time now, std::uint64_t delta,
                  std::span<const SignalState> signals) = nullptr;
  void* self = nullptr;
};

class EventBuffer {
 public:
  static constexpr std::uint64_t LIMIT = 0x55555;
  // The events the kernel buffers before the run loop moves them to the subscriptions: few enough to stay in
  // the processor's cache. Moved events still count towards the limit until the next update.
  static constexpr std::size_t BATCH = 8192;

  explicit EventBuffer(std::shared_ptr<std::atomic<bool>> command_pending);

  void subscribe_signal(std::uint32_t signal_id);
  // Clears a signal's bit; the run loop's unsubscription and the clearing of all subscriptions use it.
  void unsubscribe_signal(std::uint32_t signal_id);
  bool subscribed(std::uint32_t signal_index) const {
    return signal_index / 64 < bits_.size() && ((bits_[signal_index / 64] >> (signal_index % 64)) & 1) != 0;
  }
  std::uint32_t subscribed_count() const { return subscribed_count_; }
  void set_value_dump(ValueSink sink) { value_sink_ = sink; }
  // Whether the kernel hands the cycle's changed slots to `record_events`.
  bool records_events() const { return subscribed_count_ != 0 || value_sink_.changed != nullptr; }

  // Passes the changed slots to the value dump, then appends the events of the watched ones. Inline: the
  // kernel calls it once per cycle.
  void record_events(std::span<const std::uint32_t> signals_with_event, Time now, std::uint64_t delta,
                     std::span<const SignalState> signals) {
    if (value_sink_.changed != nullptr)
      value_sink_.changed(value_sink_.self, signals_with_event, now, delta, signals);
    if (subscribed_count_ == 0) return;
    for (std::uint32_t signal_id : signals_with_event) {
      std::uint32_t index = module::index_of(signal_id);
      if (subscribed(index)) pending_events.push_back({now, delta, signals[index].value, signal_id});
    }
  }
  // The sink through which flushed reports and errors reach the client while one is connected.
  const reports::ReportSink* forwarding_sink() const { return client_connected ? &forward_ : nullptr; }

  // The reports and events buffered since the last update have reached the limit.
  bool full() const { return pending_size + moved_events + pending_events.size() >= LIMIT; }
  // The kernel returns Interrupted at the start of a cycle when this holds.
  bool wants_attention() const {
    return command_pending_->load(std::memory_order_relaxed) || pending_events.size() >= BATCH || full();
  }
  void clear_pending() {
    pending_events.clear();
    pending_reports.clear();
    pending_size = 0;
    moved_events = 0;
  }

  std::vector<ObservedEvent> pending_events;
  std::vector<ClientReport> pending_reports;
  std::uint64_t pending_size = 0;
  // Events taken out of `pending_events` since the last update.
  std::uint64_t moved_events = 0;
  bool client_connected = false;

 private:
  std::vector<std::uint64_t> bits_;
  std::shared_ptr<std::atomic<bool>> command_pending_;
  std::uint32_t subscribed_count_ = 0;
  reports::ReportSink forward_;
  ValueSink value_sink_;
};

}  // namespace runtime::observer

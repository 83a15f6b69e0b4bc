// The run loop's book of subscriptions: which signal elements the client watches, the slot of each, the
// events waiting to be sent per subscription and the reports and time range of the pending update.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "runner/event_bytes.h"
#include "runner/messages.h"
#include "runtime/observer/observer.h"

namespace runtime {
class Kernel;
}

namespace adapter {

using runner_protocol::SignalElementId;

// The signal map of the exported hierarchy: signal s (1-based) owns the slot ids at positions
// offsets[s - 1] to offsets[s] - 1 of `slots`, one per scalar element in element order.
struct SignalMap {
  std::vector<std::uint32_t> offsets{0};
  std::vector<std::uint32_t> slots;
};

class Subscriptions {
 public:
  explicit Subscriptions(SignalMap map) : map_(std::move(map)) {}

  // The kernel's event buffer is told which slots to watch; `values` gives a new subscription's first event.
  void subscribe(std::span<const SignalElementId> elements, runtime::observer::EventBuffer* buffer,
                 std::span<const runtime::SignalState> values);
  void unsubscribe(std::span<const SignalElementId> elements, runtime::observer::EventBuffer* buffer);
  // Moves buffered value changes to the subscriptions of their slots; changes of other slots are dropped.
  void record_events(std::vector<runtime::observer::ObservedEvent>& events);
  // Drops every subscription, its pending events and the pending reports; the range stays.
  void clear(runtime::observer::EventBuffer* buffer);

  // The pending events of every subscription that has some, taken out.
  std::vector<runner_protocol::EncodedSignalEvents> take_events();
  std::size_t size() const { return subscriptions_.size(); }

  std::vector<runner_protocol::Report> pending_reports;
  runner_protocol::LogicalTime range_start;
  runner_protocol::LogicalTime range_end;

 private:
  struct Subscription {
    SignalElementId element;
    // Encoded as they arrive: an update then sends the bytes as they are.
    runner_protocol::EventBytes events;
  };
  struct ElementHash {
    std::size_t operator()(SignalElementId id) const {
      return std::hash<std::uint64_t>()((std::uint64_t{id.signal} << 32) | id.element);
    }
  };

  // The slot id of a valid element, or none.
  std::optional<std::uint32_t> slot_of(SignalElementId element) const;

  SignalMap map_;
  std::vector<Subscription> subscriptions_;
  std::unordered_map<SignalElementId, std::uint32_t, ElementHash> by_element_;
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> by_slot_;
};

}  // namespace adapter

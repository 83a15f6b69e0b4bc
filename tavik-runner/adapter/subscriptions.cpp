// The run loop's book of subscriptions.
#include "adapter/subscriptions.h"

#include <algorithm>
#include <limits>

#include "runtime/kernel.h"
#include "runtime/module/ids.h"
#include "telemetry/log.h"

namespace adapter {
namespace {

constexpr std::string_view TARGET = "tavik_runner::adapter::subscriptions";

void append(runner_protocol::EventBytes& bytes, std::span<const runtime::observer::ObservedEvent> events) {
  std::uint8_t* at = bytes.room(events.size());
  for (const runtime::observer::ObservedEvent& event : events)
    at = runner_protocol::EventBytes::put(at, {static_cast<std::uint64_t>(event.time), event.delta},
                                          event.value);
  bytes.commit(at, events.size());
}

}  // namespace

std::optional<std::uint32_t> Subscriptions::slot_of(SignalElementId element) const {
  const std::vector<std::uint32_t>& offsets = map_.offsets;
  std::uint32_t s = element.signal;
  if (s < 1 || s >= offsets.size()) return std::nullopt;
  std::uint32_t first = offsets[s - 1];
  std::uint32_t last = offsets[s];
  if (first > last || last > map_.slots.size() || element.element >= last - first) return std::nullopt;
  return map_.slots[first + element.element];
}

void Subscriptions::subscribe(std::span<const SignalElementId> elements,
                              runtime::observer::EventBuffer* buffer,
                              std::span<const runtime::SignalState> values) {
  for (SignalElementId element : elements) {
    if (by_element_.contains(element)) continue;
    std::optional<std::uint32_t> slot = slot_of(element);
    if (!slot) {
      telemetry::event(telemetry::Level::Warn, TARGET,
                       "ignoring the subscription of an unknown signal element",
                       {{"element", runner_protocol::element_text(element)}});
      continue;
    }
    if (telemetry::enabled(telemetry::Level::Debug, TARGET))
      telemetry::event(
          telemetry::Level::Debug, TARGET, "subscribing",
          {{"element", runner_protocol::element_text(element)}, {"slot", std::to_string(*slot)}});
    TAVIK_ASSERT(subscriptions_.size() < std::numeric_limits<std::uint32_t>::max(),
                 "subscriptions fit in u32");
    auto number = static_cast<std::uint32_t>(subscriptions_.size());
    by_element_.emplace(element, number);
    std::vector<std::uint32_t>& sharing = by_slot_[*slot];
    if (sharing.empty() && buffer != nullptr) buffer->subscribe_signal(*slot);
    sharing.push_back(number);
    std::uint32_t index = runtime::module::index_of(*slot);
    std::uint64_t value = index < values.size() ? values[index].value : 0;
    subscriptions_.push_back({element, {}});
    subscriptions_.back().events.append(range_end, value);
  }
}

void Subscriptions::unsubscribe(std::span<const SignalElementId> elements,
                                runtime::observer::EventBuffer* buffer) {
  for (SignalElementId element : elements) {
    auto found = by_element_.find(element);
    if (found == by_element_.end()) continue;
    std::uint32_t number = found->second;
    by_element_.erase(found);
    if (telemetry::enabled(telemetry::Level::Debug, TARGET))
      telemetry::event(telemetry::Level::Debug, TARGET, "unsubscribing",
                       {{"element", runner_protocol::element_text(element)}});
    std::optional<std::uint32_t> slot = slot_of(element);
    TAVIK_ASSERT(slot.has_value(), "a subscribed element has a slot");
    std::vector<std::uint32_t>& sharing = by_slot_[*slot];
    std::erase(sharing, number);
    if (sharing.empty()) {
      by_slot_.erase(*slot);
      if (buffer != nullptr) buffer->unsubscribe_signal(*slot);
    }
    auto last = static_cast<std::uint32_t>(subscriptions_.size() - 1);
    if (number != last) {
      subscriptions_[number] = std::move(subscriptions_[last]);
      by_element_[subscriptions_[number].element] = number;
      std::optional<std::uint32_t> moved_slot = slot_of(subscriptions_[number].element);
      TAVIK_ASSERT(moved_slot.has_value(), "a subscribed element has a slot");
      std::vector<std::uint32_t>& moved = by_slot_[*moved_slot];
      if (auto at = std::find(moved.begin(), moved.end(), last); at != moved.end()) *at = number;
    }
    subscriptions_.pop_back();
  }
}

void Subscriptions::record_events(std::vector<runtime::observer::ObservedEvent>& events) {
  // Consecutive events of one slot, the usual case, share one lookup and are written in one go.
  for (std::size_t first = 0; first < events.size();) {
    std::uint32_t slot = events[first].signal_id;
    std::size_t end = first + 1;
    while (end < events.size() && events[end].signal_id == slot) ++end;
    if (auto found = by_slot_.find(slot); found != by_slot_.end())
      for (std::uint32_t number : found->second)
        append(subscriptions_[number].events, std::span(events).subspan(first, end - first));
    first = end;
  }
  events.clear();
}

void Subscriptions::clear(runtime::observer::EventBuffer* buffer) {
  if (buffer != nullptr)
    for (const auto& [slot, numbers] : by_slot_) buffer->unsubscribe_signal(slot);
  by_slot_.clear();
  by_element_.clear();
  subscriptions_.clear();
  pending_reports.clear();
}

std::vector<runner_protocol::EncodedSignalEvents> Subscriptions::take_events() {
  std::vector<runner_protocol::EncodedSignalEvents> taken;
  for (Subscription& subscription : subscriptions_)
    if (!subscription.events.empty()) taken.push_back({subscription.element, subscription.events.take()});
  return taken;
}

}  // namespace adapter

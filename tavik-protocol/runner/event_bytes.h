// A signal element's events kept in their wire form as they happen, so that an update is sent without
// lists of records in between: the runner appends each event's three integers to one growing buffer.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "runner/messages.h"
#include "runner/wire.h"

namespace runner_protocol {

class EventBytes {
 public:
  // The most one event can take: three ten-byte integers.
  static constexpr std::size_t MAX_EVENT_BYTES = 30;
  // The smallest buffer: room for two events of any size.
  static constexpr std::size_t MIN_CAPACITY = 2 * MAX_EVENT_BYTES;

  EventBytes() = default;
  EventBytes(EventBytes&& other) noexcept { *this = std::move(other); }
  EventBytes& operator=(EventBytes&& other) noexcept;

  // Events are written at the place `room` gives, one `put` each, and then `commit`ted; a caller that keeps
  // the place in a local writes many events without reloading the buffer's fields.
  std::uint8_t* room(std::size_t events) {
    if (capacity_ - size_ < events * MAX_EVENT_BYTES) grow(events * MAX_EVENT_BYTES);
    return data_.get() + size_;
  }
  static std::uint8_t* put(std::uint8_t* at, LogicalTime time, std::uint64_t value) {
    at = put_varint_wide(at, time.physical);
    at = put_varint_wide(at, time.delta);
    return put_varint_wide(at, value);
  }
  // `end` is where the last `put` ended; `events` is how many were put since `room`, at most as many as it
  // made room for.
  void commit(std::uint8_t* end, std::size_t events) {
    size_ = static_cast<std::size_t>(end - data_.get());
    count_ += events;
  }
  void append(LogicalTime time, std::uint64_t value) { commit(put(room(1), time, value), 1); }

  // The events so far, leaving this empty; the next buffer starts with room for as many bytes, since a
  // busy signal's updates tend to be alike.
  EventBytes take();

  std::uint64_t count() const { return count_; }
  // The bytes the buffer holds, filled or not.
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return count_ == 0; }
  std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }

 private:
  void grow(std::size_t room);

  struct Free {
    void operator()(std::uint8_t* data) const { std::free(data); }
  };
  // From `malloc`, so that growing can extend the block in place with `realloc` rather than copy it.
  std::unique_ptr<std::uint8_t[], Free> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t expected_ = 0;  // the room to start with
  std::uint64_t count_ = 0;
};

struct EncodedSignalEvents {
  SignalElementId element_id;
  EventBytes events;
};

// An `EventsUpdate` whose events are already encoded; `encode_events_update` writes the same bytes as the
// message of the equivalent `EventsUpdate`.
struct EncodedEventsUpdate {
  LogicalTime start;
  LogicalTime end;
  std::vector<EncodedSignalEvents> signals;
  std::vector<Report> reports;
};

}  // namespace runner_protocol

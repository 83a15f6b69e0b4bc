// A signal element's events in their wire form.
#include "runner/event_bytes.h"

#include <algorithm>
#include <new>
#include <utility>

namespace runner_protocol {

EventBytes& EventBytes::operator=(EventBytes&& other) noexcept {
  data_ = std::move(other.data_);
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  expected_ = std::exchange(other.expected_, 0);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

EventBytes EventBytes::take() {
  EventBytes taken = std::move(*this);
  expected_ = taken.size_;
  return taken;
}

// Not zeroed: every byte below `size_` is written before it is read. A first buffer starts small: a client
// may subscribe to a million elements that seldom change; a busy one doubles, and its next buffer starts at
// the size of the last.
void EventBytes::grow(std::size_t room) {
  std::size_t capacity = std::max({2 * capacity_, size_ + room, expected_ + room, MIN_CAPACITY});
  auto* data = static_cast<std::uint8_t*>(std::realloc(data_.get(), capacity));
  if (data == nullptr) throw std::bad_alloc();
  (void)data_.release();
  data_.reset(data);
  capacity_ = capacity;
}

}  // namespace runner_protocol

// A channel between threads: unbounded, or bounded so that a send waits while `capacity` values wait.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace runtime::commands {

template <class T>
class Channel {
 public:
  // 0: unbounded.
  explicit Channel(std::size_t capacity = 0) : capacity_(capacity) {}

  // Waits while the channel is full; false (the value dropped) once the receiving end is closed.
  bool send(T value) {
    std::unique_lock lock(mutex_);
    space_.wait(lock, [&] { return closed_ || capacity_ == 0 || values_.size() < capacity_; });
    if (closed_) return false;
    values_.push_back(std::move(value));
    ready_.notify_one();
    return true;
  }
  std::optional<T> try_receive() {
    std::lock_guard lock(mutex_);
    return take();
  }
  // Waits for a value; none once the channel is closed and empty.
  std::optional<T> receive() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return closed_ || !values_.empty(); });
    return take();
  }
  // Waits for a value for at most `wait`; none after that, or once the channel is closed and empty.
  std::optional<T> receive_for(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, wait, [&] { return closed_ || !values_.empty(); });
    return take();
  }
  // Either end closes the channel: senders fail, receivers drain what is left.
  void close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    ready_.notify_all();
    space_.notify_all();
  }
  bool closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return values_.size();
  }

 private:
  std::optional<T> take() {
    if (values_.empty()) return std::nullopt;
    T value = std::move(values_.front());
    values_.pop_front();
    space_.notify_one();
    return value;
  }

  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable space_;
  std::deque<T> values_;
  bool closed_ = false;
};

}  // namespace runtime::commands

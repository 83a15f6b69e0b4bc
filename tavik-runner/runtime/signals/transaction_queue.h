// The pending transactions of one driver after its next one: a ring buffer of (value, time) pairs.
#pragma once

#include <cstdint>

#include "runtime/time.h"

namespace runtime::signals {

struct Transaction {
  std::uint64_t value = 0;
  Time time = NO_TIME;
  bool null = false;
};

// Capacity is a power of two, at least 4; positions wrap modulo the capacity.
class TransactionQueue {
 public:
  TransactionQueue() = default;
  TransactionQueue(TransactionQueue&& other) noexcept;
  TransactionQueue& operator=(TransactionQueue&& other) noexcept;
  TransactionQueue(const TransactionQueue&) = delete;
  TransactionQueue& operator=(const TransactionQueue&) = delete;
  ~TransactionQueue();

  std::uint64_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::uint64_t capacity() const { return capacity_; }
  Transaction& at(std::uint64_t i) { return entries_[(head_ + i) & (capacity_ - 1)]; }
  const Transaction& at(std::uint64_t i) const { return entries_[(head_ + i) & (capacity_ - 1)]; }
  Transaction& front() { return at(0); }
  Transaction& back() { return at(length_ - 1); }

  // Grows to the larger of 4 and the next power of two of the required length; fatal "capacity overflow".
  void reserve(std::uint64_t required);
  void push_back(const Transaction& transaction) {
    if (length_ == capacity_) reserve(length_ + 1);
    entries_[(head_ + length_) & (capacity_ - 1)] = transaction;
    ++length_;
  }
  void push_front(const Transaction& transaction) {
    if (length_ == capacity_) reserve(length_ + 1);
    head_ = (head_ + capacity_ - 1) & (capacity_ - 1);
    entries_[head_] = transaction;
    ++length_;
  }
  Transaction pop_front() {
    Transaction first = entries_[head_];
    head_ = (head_ + 1) & (capacity_ - 1);
    --length_;
    return first;
  }
  void pop_back() { --length_; }
  // Removes the entries [from, to) keeping the order of the others.
  void erase(std::uint64_t from, std::uint64_t to);
  // Empties the queue and keeps its allocation.
  void clear() { head_ = length_ = 0; }

 private:
  Transaction* entries_ = nullptr;
  std::uint64_t capacity_ = 0;
  std::uint64_t head_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace runtime::signals

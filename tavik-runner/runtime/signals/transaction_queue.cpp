// The pending transactions of one driver after its next one: a ring buffer of (value, time) pairs.
#include "runtime/signals/transaction_queue.h"

#include <bit>
#include <cstdlib>
#include <utility>

#include "util/fatal.h"

namespace runtime::signals {

TransactionQueue::TransactionQueue(TransactionQueue&& other) noexcept { *this = std::move(other); }

TransactionQueue& TransactionQueue::operator=(TransactionQueue&& other) noexcept {
  if (this != &other) {
    std::free(entries_);
    entries_ = std::exchange(other.entries_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    head_ = std::exchange(other.head_, 0);
    length_ = std::exchange(other.length_, 0);
  }
  return *this;
}

TransactionQueue::~TransactionQueue() { std::free(entries_); }

void TransactionQueue::reserve(std::uint64_t required) {
  if (required <= capacity_) return;
  TAVIK_ASSERT(required <= (UINT64_MAX - 24) / sizeof(Transaction) / 2, "capacity overflow");
  std::uint64_t capacity = std::max<std::uint64_t>(4, std::bit_ceil(required));
  auto* fresh = static_cast<Transaction*>(std::malloc(capacity * sizeof(Transaction)));
  TAVIK_ASSERT(fresh != nullptr, "out of memory");
  for (std::uint64_t i = 0; i < length_; ++i) fresh[i] = at(i);
  std::free(entries_);
  entries_ = fresh;
  capacity_ = capacity;
  head_ = 0;
}

void TransactionQueue::erase(std::uint64_t from, std::uint64_t to) {
  std::uint64_t removed = to - from;
  if (removed == 0) return;
  for (std::uint64_t i = to; i < length_; ++i) at(i - removed) = at(i);
  length_ -= removed;
}

}  // namespace runtime::signals

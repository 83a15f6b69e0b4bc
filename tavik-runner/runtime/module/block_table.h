// A table of entries that stay where they are as it grows: they are kept in blocks of `BLOCK` entries each,
// allocated as the table reaches them. A deque's blocks of 512 bytes hold three scope tables each, with a
// heap header per block; a block here holds many.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "util/fatal.h"

namespace runtime::module {

template <class T, std::size_t BLOCK>
class BlockTable {
  static_assert(BLOCK > 0, "a block holds at least one entry");

 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t index) {
    TAVIK_ASSERT(index < size_, "a block table is indexed below its size");
    return blocks_[index / BLOCK][index % BLOCK];
  }
  const T& operator[](std::size_t index) const {
    TAVIK_ASSERT(index < size_, "a block table is indexed below its size");
    return blocks_[index / BLOCK][index % BLOCK];
  }

  void push_back(T entry) {
    if (size_ % BLOCK == 0) blocks_.push_back(std::make_unique<T[]>(BLOCK));
    blocks_.back()[size_ % BLOCK] = std::move(entry);
    ++size_;
  }

  class Iterator {
   public:
    Iterator(const BlockTable* table, std::size_t index) : table_(table), index_(index) {}
    const T& operator*() const { return (*table_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const BlockTable* table_;
    std::size_t index_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size_}; }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace runtime::module

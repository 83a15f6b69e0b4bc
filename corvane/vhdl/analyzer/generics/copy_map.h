// Where the copies of an uninstantiated unit's nodes went: a flat table over the span of the copied source
// ids, since the nodes copied for one instance come from one unit and lie mostly together in it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "util/fatal.h"

namespace vhdl_analyzer::generics {

class CopyMap {
 public:
  // A copied node: the id value of the source node and of its copy.
  using value_type = std::pair<std::uint32_t, std::uint32_t>;

  // The copied nodes in the order of their source ids.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CopyMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = value_type;

    iterator() = default;
    value_type operator*() const {
      return {ast_core::NodeId::from_index(map_->first_ + at_).value, map_->slots_[at_]};
    }
    const value_type* operator->() const {
      held_ = **this;
      return &held_;
    }
    iterator& operator++() {
      at_ = map_->next_copied(at_ + 1);
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    friend class CopyMap;
    iterator(const CopyMap& map, std::size_t at) : map_(&map), at_(at) {}

    const CopyMap* map_ = nullptr;
    std::size_t at_ = 0;  // the slot
    mutable value_type held_{};
  };

  CopyMap() = default;
  CopyMap(std::initializer_list<value_type> copies) {
    for (const auto& [source, copy] : copies) emplace(source, copy);
  }

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  iterator begin() const { return {*this, next_copied(0)}; }
  iterator end() const { return {*this, slots_.size()}; }

  bool contains(std::uint32_t source) const { return slot_of(source) < slots_.size(); }
  iterator find(std::uint32_t source) const { return {*this, std::min(slot_of(source), slots_.size())}; }
  // The copy of a node that was copied.
  std::uint32_t at(std::uint32_t source) const {
    const std::size_t slot = slot_of(source);
    TAVIK_ASSERT(slot < slots_.size(), "the node asked for was copied");
    return slots_[slot];
  }
  // Records where a node's copy went, unless it is recorded already; false then.
  bool emplace(std::uint32_t source, std::uint32_t copy) {
    TAVIK_ASSERT(ast_core::NodeId{source}.is_some() && ast_core::NodeId{copy}.is_some(),
                 "a copy map pairs a node with its copy");
    const std::size_t index = ast_core::NodeId{source}.index();
    if (slots_.empty()) {
      first_ = index;
    } else if (index < first_) {
      slots_.insert(slots_.begin(), first_ - index, 0);
      first_ = index;
    }
    if (index - first_ >= slots_.size()) slots_.resize(index - first_ + 1, 0);
    std::uint32_t& slot = slots_[index - first_];
    if (slot != 0) return false;
    slot = copy;
    ++count_;
    return true;
  }

 private:
  // The slot of a copied node; past the end for any other.
  std::size_t slot_of(std::uint32_t source) const {
    const std::size_t index = ast_core::NodeId{source}.index();
    if (!ast_core::NodeId{source}.is_some() || index < first_ || index - first_ >= slots_.size())
      return slots_.size();
    return slots_[index - first_] != 0 ? index - first_ : slots_.size();
  }
  std::size_t next_copied(std::size_t from) const {
    while (from < slots_.size() && slots_[from] == 0) ++from;
    return from;
  }

  std::size_t first_ = 0;             // the source node index of the first slot
  std::vector<std::uint32_t> slots_;  // the copy's id value of each source node from first_ on, or 0
  std::size_t count_ = 0;
};

}  // namespace vhdl_analyzer::generics

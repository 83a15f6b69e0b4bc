// The links of an operator chain walked in a loop: the first in place, the others in chunks.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "util/fatal.h"

namespace vhdl_analyzer {

// A stack of links whose first one is never removed. An application that is no chain allocates nothing,
// and the links of a long chain never move once pushed.
template <class Link>
class ChainLinks {
 public:
  explicit ChainLinks(Link first) : first_(std::move(first)) {}

  std::size_t size() const { return 1 + (rest_ ? rest_->size() : 0); }
  Link& back() { return rest_ && !rest_->empty() ? rest_->back() : first_; }
  void push(Link link) {
    if (!rest_) rest_.emplace();
    rest_->push_back(std::move(link));
  }
  // Removes the last link, which is not the first.
  Link pop() {
    TAVIK_ASSERT(size() > 1, "the first link of a chain stays until the walk ends");
    Link link = std::move(rest_->back());
    rest_->pop_back();
    return link;
  }

 private:
  Link first_;
  std::optional<std::deque<Link>> rest_;
};

}  // namespace vhdl_analyzer

// Orderings and unions shared by the net passes: Kahn's ordering with a stack, and a union-find forest.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace design::nets {

// The ids in dependency order: nodes of in-degree 0 in input order on a stack, the last pushed taken
// first, successors in insertion order. Successors that are not nodes are ignored; none on a cycle.
std::optional<std::vector<std::uint32_t>> topological_order(
    std::span<const std::uint32_t> ids,
    const std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>& successors);

// The same ordering over dense node indexes 0..n-1 with their successor lists.
std::optional<std::vector<std::uint32_t>> topological_order_dense(
    std::span<const std::vector<std::uint32_t>> successors);

// Working storage of the dense ordering, kept from one ordering to the next.
struct OrderScratch {
  std::vector<std::uint32_t> in_degree;
  std::vector<std::uint32_t> stack;
};

// The dense ordering into `order`, which it replaces; false on a cycle, with `order` holding the nodes
// ordered before it.
bool topological_order_into(std::span<const std::vector<std::uint32_t>> successors, OrderScratch& scratch,
                            std::vector<std::uint32_t>& order);

// The heaviest path through the strongly connected components of a graph over dense nodes, where a
// component weighs the sum of its nodes' weights. Linear; the walk is iterative.
std::uint64_t heaviest_component_path(const std::vector<std::vector<std::uint32_t>>& successors,
                                      const std::vector<std::uint32_t>& weights);

// A union-find forest over dense indexes, joined by rank with path compression; the walks are iterative,
// so chains of any length are safe. Each set is represented by its smallest index (the element with the
// largest identifier), whatever the shape of its tree.
class Unions {
 public:
  explicit Unions(std::size_t size);
  // The smallest index of the set of `index`.
  std::uint32_t representative(std::uint32_t index) { return smallest_[find(index)]; }
  void join(std::uint32_t a, std::uint32_t b);

 private:
  std::uint32_t find(std::uint32_t index);

  std::vector<std::uint32_t> parent_;
  std::vector<std::uint32_t> smallest_;  // per root: the smallest index of its set
  std::vector<std::uint8_t> rank_;
};

// The representative of `id` in a parent map, with path compression; a missing id is fatal.
std::uint32_t find_representative(std::unordered_map<std::uint32_t, std::uint32_t>& parents,
                                  std::uint32_t id);

}  // namespace design::nets

// Kahn's ordering with a stack, and the union-find forests of the net passes.
#include "design/net_order.h"

#include <algorithm>

#include "util/fatal.h"

namespace design::nets {

std::optional<std::vector<std::uint32_t>> topological_order_dense(
    const std::vector<std::vector<std::uint32_t>>& successors) {
  std::size_t n = successors.size();
  std::vector<std::uint32_t> in_degree(n, 0);
  for (const auto& list : successors)
    for (std::uint32_t v : list) ++in_degree[v];
  std::vector<std::uint32_t> stack;
  for (std::uint32_t u = 0; u < n; ++u)
    if (in_degree[u] == 0) stack.push_back(u);
  std::vector<std::uint32_t> order;
  order.reserve(n);
  while (!stack.empty()) {
    std::uint32_t u = stack.back();
    stack.pop_back();
    order.push_back(u);
    for (std::uint32_t v : successors[u])
      if (--in_degree[v] == 0) stack.push_back(v);
  }
  if (order.size() < n) return std::nullopt;
  return order;
}

std::optional<std::vector<std::uint32_t>> topological_order(
    std::span<const std::uint32_t> ids,
    const std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>& successors) {
  std::unordered_map<std::uint32_t, std::uint32_t> position;
  position.reserve(ids.size());
  for (std::uint32_t k = 0; k < ids.size(); ++k) position.emplace(ids[k], k);
  std::vector<std::vector<std::uint32_t>> dense(ids.size());
  for (std::uint32_t k = 0; k < ids.size(); ++k) {
    auto found = successors.find(ids[k]);
    if (found == successors.end()) continue;
    for (std::uint32_t v : found->second)
      if (auto at = position.find(v); at != position.end()) dense[k].push_back(at->second);
  }
  auto order = topological_order_dense(dense);
  if (!order) return std::nullopt;
  for (std::uint32_t& k : *order) k = ids[k];
  return order;
}

Unions::Unions(std::size_t size) : parent_(size), smallest_(size), rank_(size, 0) {
  for (std::uint32_t k = 0; k < size; ++k) parent_[k] = smallest_[k] = k;
}

std::uint32_t Unions::find(std::uint32_t index) {
  std::uint32_t root = index;
  while (parent_[root] != root) root = parent_[root];
  while (parent_[index] != root) {
    std::uint32_t next = parent_[index];
    parent_[index] = root;
    index = next;
  }
  return root;
}

void Unions::join(std::uint32_t a, std::uint32_t b) {
  std::uint32_t ra = find(a);
  std::uint32_t rb = find(b);
  if (ra == rb) return;
  if (rank_[ra] < rank_[rb]) std::swap(ra, rb);
  parent_[rb] = ra;
  if (rank_[ra] == rank_[rb]) ++rank_[ra];
  smallest_[ra] = std::min(smallest_[ra], smallest_[rb]);
}

}  // namespace design::nets

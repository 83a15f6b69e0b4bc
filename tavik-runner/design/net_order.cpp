// Kahn's ordering with a stack, and the union-find forests of the net passes.
#include "design/net_order.h"

#include <algorithm>

#include "util/fatal.h"

namespace design::nets {

bool topological_order_into(std::span<const std::vector<std::uint32_t>> successors, OrderScratch& scratch,
                            std::vector<std::uint32_t>& order) {
  std::size_t n = successors.size();
  std::vector<std::uint32_t>& in_degree = scratch.in_degree;
  in_degree.assign(n, 0);
  for (const auto& list : successors)
    for (std::uint32_t v : list) ++in_degree[v];
  // Each node goes on the stack once at most: when nothing precedes it any more.
  std::vector<std::uint32_t>& stack = scratch.stack;
  stack.resize(n);
  std::size_t top = 0;
  for (std::uint32_t u = 0; u < n; ++u)
    if (in_degree[u] == 0) stack[top++] = u;
  order.resize(n);
  std::size_t placed = 0;
  while (top != 0) {
    std::uint32_t u = stack[--top];
    order[placed++] = u;
    for (std::uint32_t v : successors[u])
      if (--in_degree[v] == 0) stack[top++] = v;
  }
  order.resize(placed);
  return placed == n;
}

std::optional<std::vector<std::uint32_t>> topological_order_dense(
    std::span<const std::vector<std::uint32_t>> successors) {
  OrderScratch scratch;
  std::vector<std::uint32_t> order;
  if (!topological_order_into(successors, scratch, order)) return std::nullopt;
  return order;
}

std::optional<std::vector<std::uint32_t>> topological_order(
    std::span<const std::uint32_t> ids,
    const std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>& successors) {
  // Without edges every id is on the stack at once, so they come out last first.
  if (successors.empty()) return std::vector<std::uint32_t>(ids.rbegin(), ids.rend());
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

std::uint64_t heaviest_component_path(const std::vector<std::vector<std::uint32_t>>& successors,
                                      const std::vector<std::uint32_t>& weights) {
  // Tarjan's components with an explicit stack; components complete in reverse topological order.
  constexpr std::uint32_t UNSEEN = 0xFFFFFFFFu;
  std::size_t n = successors.size();
  std::vector<std::uint32_t> order(n, UNSEEN);
  std::vector<std::uint32_t> low(n, 0);
  std::vector<std::uint32_t> component(n, UNSEEN);
  std::vector<std::uint32_t> stack;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;  // (node, next successor position)
  std::vector<std::uint64_t> best;                             // per component: heaviest path starting in it
  std::uint32_t counter = 0;
  for (std::uint32_t root = 0; root < n; ++root) {
    if (order[root] != UNSEEN) continue;
    calls.emplace_back(root, 0);
    order[root] = low[root] = counter++;
    stack.push_back(root);
    while (!calls.empty()) {
      auto& [v, next] = calls.back();
      if (next < successors[v].size()) {
        std::uint32_t w = successors[v][next++];
        if (order[w] == UNSEEN) {
          order[w] = low[w] = counter++;
          stack.push_back(w);
          calls.emplace_back(w, 0);
        } else if (component[w] == UNSEEN) {
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      std::uint32_t done = v;
      calls.pop_back();
      if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[done]);
      if (low[done] != order[done]) continue;
      // A new component: every successor outside it belongs to a finished component.
      auto id = static_cast<std::uint32_t>(best.size());
      std::uint64_t weight = 0;
      std::uint64_t onward = 0;
      std::size_t first = stack.size();
      do {
        --first;
        component[stack[first]] = id;
      } while (stack[first] != done);
      for (std::size_t k = first; k < stack.size(); ++k) {
        std::uint32_t member = stack[k];
        weight += weights[member];
        for (std::uint32_t w : successors[member])
          if (component[w] != id) onward = std::max(onward, best[component[w]]);
      }
      stack.resize(first);
      best.push_back(weight + onward);
    }
  }
  std::uint64_t heaviest = 0;
  for (std::uint64_t path : best) heaviest = std::max(heaviest, path);
  return heaviest;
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

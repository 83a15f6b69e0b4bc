// Building the call graph and Tarjan's component search over it, without recursion.
#include "mir/call_graph/call_graph.h"

#include <algorithm>

#include "mir/call_graph/callees.h"
#include "util/fatal.h"

namespace mir::call_graph {

CallGraph::CallGraph(std::vector<std::vector<FunctionId>> callees, std::vector<bool> unknown)
    : unknown_(std::move(unknown)) {
  TAVIK_ASSERT(callees.size() == unknown_.size(), "one entry per function");
  starts_.reserve(callees.size() + 1);
  for (auto& list : callees) {
    edges_.insert(edges_.end(), list.begin(), list.end());
    starts_.push_back(static_cast<std::uint32_t>(edges_.size()));
  }
}

CallGraph CallGraph::from_functions(FunctionTable functions) {
  CallGraph graph;
  graph.unknown_.assign(functions.size(), false);
  graph.starts_.reserve(functions.size() + 1);
  auto count = static_cast<std::uint32_t>(std::min<std::size_t>(functions.size(), 0xFFFFFFFFu));
  std::vector<FunctionId> scan;
  for (std::size_t i = 0; i < functions.size(); ++i) {
    if (functions[i].has_code()) {
      scan.clear();
      bool unknown = false;
      constant_callees(*functions[i].code, 0, count, unknown, scan);
      // Ascending function index is descending id value.
      std::sort(scan.begin(), scan.end(), [](FunctionId a, FunctionId b) { return a.index() < b.index(); });
      scan.erase(std::unique(scan.begin(), scan.end()), scan.end());
      graph.edges_.insert(graph.edges_.end(), scan.begin(), scan.end());
      graph.unknown_[i] = unknown;
    }
    graph.starts_.push_back(static_cast<std::uint32_t>(graph.edges_.size()));
  }
  return graph;
}

std::vector<std::vector<FunctionId>> CallGraph::components() const {
  constexpr std::uint32_t UNVISITED = 0xFFFFFFFFu;
  std::size_t n = size();
  if (n >= 0xFFFFFFFFu) util::fatal("assertion failed: index < u32::MAX as usize");
  std::vector<std::uint32_t> number(n, UNVISITED);
  std::vector<std::uint32_t> low(n, 0);
  std::vector<bool> on_stack(n, false);
  std::vector<std::uint32_t> stack;
  struct Frame {
    std::uint32_t function;
    std::uint32_t next;
  };
  std::vector<Frame> search;
  std::vector<std::vector<FunctionId>> result;
  std::uint32_t counter = 0;

  auto visit = [&](std::uint32_t v) {
    number[v] = low[v] = counter++;
    on_stack[v] = true;
    stack.push_back(v);
    search.push_back({v, 0});
  };

  for (std::uint32_t root = 0; root < n; ++root) {
    if (number[root] != UNVISITED) continue;
    visit(root);
    while (!search.empty()) {
      Frame& top = search.back();
      std::uint32_t v = top.function;
      std::span<const FunctionId> edges = callees(v);
      if (top.next < edges.size()) {
        std::uint32_t w = edges[top.next++].index();
        if (number[w] == UNVISITED)
          visit(w);
        else if (on_stack[w])
          low[v] = std::min(low[v], number[w]);
        continue;
      }
      search.pop_back();
      if (!search.empty()) {
        std::uint32_t parent = search.back().function;
        low[parent] = std::min(low[parent], low[v]);
      }
      if (low[v] != number[v]) continue;
      std::vector<FunctionId>& component = result.emplace_back();
      while (true) {
        TAVIK_ASSERT(!stack.empty(), "the root is on the stack");
        std::uint32_t member = stack.back();
        stack.pop_back();
        on_stack[member] = false;
        component.push_back(FunctionId::from_index(member));
        if (member == v) break;
      }
    }
  }
  return result;
}

bool CallGraph::is_recursive(std::span<const FunctionId> component) const {
  if (component.size() >= 2) return true;
  if (component.empty()) return false;
  std::span<const FunctionId> edges = callees(component[0].index());
  return std::find(edges.begin(), edges.end(), component[0]) != edges.end();
}

}  // namespace mir::call_graph

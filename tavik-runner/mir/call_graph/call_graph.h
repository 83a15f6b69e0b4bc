// Who calls whom through constant callees, and the strongly connected components of that graph.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mir/call_graph/function_table.h"

namespace mir::call_graph {

class CallGraph {
 public:
  CallGraph() = default;
  // Per function in table order: its callees (ascending function index, no repeats) and its unknown flag.
  CallGraph(std::vector<std::vector<FunctionId>> callees, std::vector<bool> unknown);

  // For each function, the bounded callee scan of its code with the table's length as limit, sorted and free
  // of repeats; a function without code has no callees and a clear flag.
  static CallGraph from_functions(FunctionTable functions);

  std::size_t size() const { return unknown_.size(); }
  std::span<const FunctionId> callees(std::size_t function) const {
    return {edges_.data() + starts_[function], edges_.data() + starts_[function + 1]};
  }
  bool unknown_callees(std::size_t function) const { return unknown_[function]; }

  // The components in completion order of the depth-first search: callees before their callers.
  std::vector<std::vector<FunctionId>> components() const;

  // Whether a component is recursive: two or more members, or one that calls itself.
  bool is_recursive(std::span<const FunctionId> component) const;

 private:
  std::vector<std::uint32_t> starts_{0};
  std::vector<FunctionId> edges_;
  std::vector<bool> unknown_;
};

}  // namespace mir::call_graph

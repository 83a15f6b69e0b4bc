// Bounded recursion of analysis steps: a depth counted in the context, `nesting-too-deep` once per unit
// past the limit, and a fresh stack segment when little stack is left.
#pragma once

#include <cstdint>

#include "platform/stack.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/ast/node_depth.h"

namespace vhdl_analyzer {

// Analysis steps nest a few levels for each level of nodes; this is a backstop far past what a tree
// no deeper than vhdl_ast::MAX_NODE_DEPTH needs.
inline constexpr std::uint64_t MAX_NESTING_DEPTH = 16 * std::uint64_t{vhdl_ast::MAX_NODE_DEPTH};

// Reports `nesting-too-deep` at the span, once per unit; the Error node that stands for it.
EntityRef report_nesting_too_deep(Context& context, source::file::Span span);

// Runs `step` one level deeper. Past the depth limit the step does not run, the nesting is reported and
// the answer is false. Every 16th level the remaining stack is checked and the step may run on a new
// segment.
template <class F>
bool guarded_call(Context& context, source::file::Span span, F&& step) {
  std::uint64_t& depth = context.depth();
  if (depth >= MAX_NESTING_DEPTH) {
    report_nesting_too_deep(context, span);
    return false;
  }
  ++depth;
  if (depth % 16 == 0) {
    platform::stack::guarded([&] {
      step();
      return true;
    });
  } else {
    step();
  }
  --depth;
  return true;
}

}  // namespace vhdl_analyzer

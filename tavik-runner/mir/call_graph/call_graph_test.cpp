#include "mir/call_graph/call_graph.h"

#include <gtest/gtest.h>

#include "mir/code/writer.h"

namespace mir::call_graph {
namespace {

FunctionId fn(std::uint32_t index) { return FunctionId::from_index(index); }
using Components = std::vector<std::vector<FunctionId>>;

CallGraph graph(std::vector<std::vector<std::uint32_t>> edges) {
  std::vector<std::vector<FunctionId>> callees;
  for (auto& list : edges) {
    callees.emplace_back();
    for (std::uint32_t e : list) callees.back().push_back(fn(e));
  }
  return CallGraph(std::move(callees), std::vector<bool>(edges.size(), false));
}

TEST(CallGraph, Components) {
  EXPECT_TRUE(graph({}).components().empty());
  EXPECT_EQ(graph({{1}, {2}, {}}).components(), (Components{{fn(2)}, {fn(1)}, {fn(0)}}));
  // The root, visited first, is listed last.
  EXPECT_EQ(graph({{1}, {0}}).components(), (Components{{fn(1), fn(0)}}));
  EXPECT_EQ(graph({{0}, {}}).components(), (Components{{fn(0)}, {fn(1)}}));
  EXPECT_EQ(graph({{1, 3}, {2}, {1}, {}}).components(), (Components{{fn(2), fn(1)}, {fn(3)}, {fn(0)}}));
}

TEST(CallGraph, Recursion) {
  CallGraph g = graph({{0}, {}, {3}, {2}});
  Components components = g.components();
  ASSERT_EQ(components.size(), 3u);
  EXPECT_TRUE(g.is_recursive(components[0]));   // fn0 calls itself
  EXPECT_FALSE(g.is_recursive(components[1]));  // fn1 calls nothing
  EXPECT_TRUE(g.is_recursive(components[2]));   // fn2 and fn3
}

TEST(CallGraph, FromFunctionsSortsAndDropsRepeats) {
  auto call = [](ScalarSource callee) { return Instruction(ins::Call{callee, {}, {}, std::nullopt}); };
  std::vector<Instruction> list;
  for (int i = 0; i < 10; ++i) list.push_back(call(ScalarSource::immediate(2)));
  list.push_back(call(ScalarSource::immediate(1)));
  list.push_back(call(ScalarSource::local(LocalIndex{0})));
  Code caller = CodeWriter::for_thread().write(fn(0), list, 1);
  Code leaf = CodeWriter::for_thread().write(fn(1), std::vector<Instruction>{ins::Return{}}, 0);
  std::vector<FunctionEntryView> table = {{&caller, fn(0)}, {&leaf, fn(1)}, {&leaf, fn(2)}, {nullptr}};
  CallGraph g = CallGraph::from_functions(table);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(std::vector<FunctionId>(g.callees(0).begin(), g.callees(0).end()),
            (std::vector<FunctionId>{fn(1), fn(2)}));
  EXPECT_TRUE(g.unknown_callees(0));
  EXPECT_FALSE(g.unknown_callees(1));
  EXPECT_TRUE(g.callees(3).empty());
  EXPECT_FALSE(g.unknown_callees(3));
}

}  // namespace
}  // namespace mir::call_graph

#include "vhdl/ast/statement_kinds.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vhdl_ast {
namespace {

// The node table puts each statement kind in the clause of its statement part and names it a statement or
// an assignment; the groups must follow the table when kinds are added to it.
TEST(StatementKinds, FollowTheNodeTable) {
  auto named_statement = [](std::string_view name) {
    return name.ends_with("Statement") || name.ends_with("Assignment");
  };
#define X(number, Name, storage, clause)                                                     \
  {                                                                                          \
    constexpr std::string_view name = #Name;                                                 \
    constexpr std::string_view part = #clause;                                               \
    EXPECT_EQ(is_sequential_statement(NodeKind::Name),                                       \
              part == "p10_sequential_statements" && named_statement(name))                  \
        << name;                                                                             \
    EXPECT_EQ(is_concurrent_statement(NodeKind::Name),                                       \
              part == "p11_concurrent_statements" && named_statement(name))                  \
        << name;                                                                             \
    EXPECT_EQ(is_sequential_signal_assignment(NodeKind::Name),                               \
              is_sequential_statement(NodeKind::Name) && name.ends_with("Assignment") &&     \
                  name.find("Variable") == std::string_view::npos)                           \
        << name;                                                                             \
    EXPECT_EQ(is_concurrent_signal_assignment(NodeKind::Name),                               \
              is_concurrent_statement(NodeKind::Name) && name.ends_with("SignalAssignment")) \
        << name;                                                                             \
  }
  VHDL_NODE_KINDS(X)
#undef X
}

}  // namespace
}  // namespace vhdl_ast

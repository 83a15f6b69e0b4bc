// Text form of inline IEEE operations.
#include "mir/inline_builtin.h"

namespace mir {

namespace {
std::string op_text(const InlineOp& op) {
  std::string text(enum_name(op.tag));
  if (op.tag == InlineOpTag::Logic) text += "(" + std::string(enum_name(op.logic)) + ")";
  if (op.tag == InlineOpTag::Relation) text += "(" + std::string(enum_name(op.comparison)) + ")";
  return text;
}
std::string result_text(const InlineResult& result) {
  switch (result.kind) {
    case InlineResult::Kind::Array:
      return "Array(" + std::string(enum_name(result.direction)) + ")";
    case InlineResult::Kind::Boolean:
      return "Boolean";
    case InlineResult::Kind::Integer:
      return "Integer";
  }
  return "Integer";
}
}  // namespace

std::string to_text(const InlineBuiltin& builtin) {
  std::string right = builtin.right ? "Some(" + std::string(enum_name(*builtin.right)) + ")" : "None";
  return "InlineBuiltin { op: " + op_text(builtin.op) + ", sign: " + std::string(enum_name(builtin.sign)) +
         ", left: " + std::string(enum_name(builtin.left)) + ", right: " + right +
         ", result: " + result_text(builtin.result) + " }";
}

}  // namespace mir

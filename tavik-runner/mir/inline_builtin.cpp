// Text form of inline IEEE operations.
#include "mir/inline_builtin.h"

#include "mir/text.h"

namespace mir {

namespace {
std::string op_text(const InlineOp& op) {
  if (op.tag == InlineOpTag::Logic) return concat({enum_name(op.tag), "(", enum_name(op.logic), ")"});
  if (op.tag == InlineOpTag::Relation) return concat({enum_name(op.tag), "(", enum_name(op.comparison), ")"});
  if (op.arithmetic) return concat({enum_name(op.tag), "(Arithmetic)"});
  return std::string(enum_name(op.tag));
}
std::string result_text(const InlineResult& result) {
  switch (result.kind) {
    case InlineResult::Kind::Array:
      return concat({"Array(", enum_name(result.direction), ")"});
    case InlineResult::Kind::Boolean:
      return "Boolean";
    case InlineResult::Kind::Integer:
      return "Integer";
  }
  return "Integer";
}
}  // namespace

std::string to_text(const InlineBuiltin& builtin) {
  std::string right = builtin.right ? concat({"Some(", enum_name(*builtin.right), ")"}) : "None";
  return concat({"InlineBuiltin { op: ", op_text(builtin.op), ", sign: ", enum_name(builtin.sign),
                 ", left: ", enum_name(builtin.left), ", right: ", right,
                 ", result: ", result_text(builtin.result), " }"});
}

}  // namespace mir

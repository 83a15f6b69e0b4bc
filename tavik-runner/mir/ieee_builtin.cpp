// Byte form of the native IEEE operations.
#include "mir/ieee_builtin.h"

namespace mir {

namespace {

std::uint8_t logic_payload(const LogicBuiltin& logic) {
  switch (logic.tag) {
    case LogicBuiltinTag::Binary:
    case LogicBuiltinTag::VectorScalar:
    case LogicBuiltinTag::ScalarVector:
    case LogicBuiltinTag::Reduce:
      return enum_number(logic.logic);
    case LogicBuiltinTag::Shift:
      return enum_number(logic.shift);
    case LogicBuiltinTag::To01:
      return enum_number(logic.element);
    case LogicBuiltinTag::Map:
      return enum_number(logic.map);
    case LogicBuiltinTag::Not:
    case LogicBuiltinTag::ToBitVector:
    case LogicBuiltinTag::IsX:
    case LogicBuiltinTag::ToHstring:
    case LogicBuiltinTag::ToOstring:
    case LogicBuiltinTag::Resolved:
      return 0;
  }
  return 0;
}

}  // namespace

IeeeBuiltinBytes to_bytes(IeeeBuiltin builtin) {
  IeeeBuiltinBytes bytes{};
  if (builtin.is_logic) {
    const LogicBuiltin& logic = builtin.logic;
    bytes[0] = 2;
    bytes[1] = logic.tag == LogicBuiltinTag::Map ? enum_number(logic.element)
                                                 : static_cast<std::uint8_t>(enum_number(logic.tag) + 2);
    bytes[2] = logic_payload(logic);
    return bytes;
  }
  const NumericBuiltin& numeric = builtin.numeric;
  bytes[0] = enum_number(numeric.sign);
  bytes[1] = enum_number(numeric.left);
  bytes[2] = enum_number(numeric.right);
  bytes[3] = enum_number(numeric.op.tag);
  bytes[4] = numeric.op.has_logic() ? enum_number(numeric.op.logic) : 0;
  return bytes;
}

std::optional<IeeeBuiltin> ieee_builtin_from_bytes(const IeeeBuiltinBytes& bytes) {
  if (bytes[0] == 2) {
    LogicBuiltin logic;
    if (bytes[1] < 2) {
      auto element = enum_from_number<ElementKind>(bytes[1]);
      auto target = enum_from_number<MapTarget>(bytes[2]);
      if (!element || !target) return std::nullopt;
      return IeeeBuiltin::of(LogicBuiltin::map_to(*target, *element));
    }
    auto tag = enum_from_number<LogicBuiltinTag>(bytes[1] - 2u);
    if (!tag || *tag == LogicBuiltinTag::Map) return std::nullopt;
    logic.tag = *tag;
    switch (*tag) {
      case LogicBuiltinTag::Binary:
      case LogicBuiltinTag::VectorScalar:
      case LogicBuiltinTag::ScalarVector:
      case LogicBuiltinTag::Reduce: {
        auto op = enum_from_number<LogicOp>(bytes[2]);
        if (!op) return std::nullopt;
        logic.logic = *op;
        break;
      }
      case LogicBuiltinTag::Shift: {
        auto op = enum_from_number<ShiftOp>(bytes[2]);
        if (!op) return std::nullopt;
        logic.shift = *op;
        break;
      }
      case LogicBuiltinTag::To01: {
        auto element = enum_from_number<ElementKind>(bytes[2]);
        if (!element) return std::nullopt;
        logic.element = *element;
        break;
      }
      case LogicBuiltinTag::Map:
      case LogicBuiltinTag::Not:
      case LogicBuiltinTag::ToBitVector:
      case LogicBuiltinTag::IsX:
      case LogicBuiltinTag::ToHstring:
      case LogicBuiltinTag::ToOstring:
      case LogicBuiltinTag::Resolved:
        break;
    }
    return IeeeBuiltin::of(logic);
  }
  auto sign = enum_from_number<NumericSign>(bytes[0]);
  auto left = enum_from_number<NumericOperandKind>(bytes[1]);
  auto right = enum_from_number<NumericOperandKind>(bytes[2]);
  auto tag = enum_from_number<NumericOpTag>(bytes[3]);
  if (!sign || !left || !right || !tag) return std::nullopt;
  NumericOp op{*tag};
  if (op.has_logic()) {
    auto logic = enum_from_number<LogicOp>(bytes[4]);
    if (!logic) return std::nullopt;
    op.logic = *logic;
  }
  return IeeeBuiltin::of(NumericBuiltin{op, *sign, *left, *right});
}

}  // namespace mir

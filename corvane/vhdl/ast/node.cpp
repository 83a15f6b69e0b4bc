#include "vhdl/ast/node.h"

#include <array>

namespace vhdl_ast {
namespace {

constexpr std::array<std::string_view, NODE_KIND_COUNT> KIND_NAMES = {
#define X(number, Name, storage, clause) #Name,
    VHDL_NODE_KINDS(X)
#undef X
};

}  // namespace

std::string_view kind_name(NodeKind kind) { return KIND_NAMES[static_cast<std::size_t>(kind)]; }

EntityRef Node::origin() const {
  return visit([](const auto& payload) -> EntityRef {
    if constexpr (requires { payload.origin.ref; })
      return payload.origin.ref;
    else
      return EntityRef{};
  });
}

std::optional<Designator> Node::declared_name() const {
  return visit([](const auto& payload) -> std::optional<Designator> {
    if constexpr (NamedPayload<std::decay_t<decltype(payload)>>) {
      if (payload.name.is_some()) return payload.name;
    }
    return std::nullopt;
  });
}

const AttributeValueList* Node::attribute_values() const {
  return visit([](const auto& payload) -> const AttributeValueList* {
    if constexpr (NamedPayload<std::decay_t<decltype(payload)>>)
      return &payload.attributes;
    else
      return nullptr;
  });
}

AttributeValueList* Node::attribute_values_mut() {
  return visit([](auto& payload) -> AttributeValueList* {
    if constexpr (NamedPayload<std::decay_t<decltype(payload)>>)
      return &payload.attributes;
    else
      return nullptr;
  });
}

std::uint8_t Node::intrinsic() const {
  return visit([](const auto& payload) -> std::uint8_t {
    if constexpr (NamedPayload<std::decay_t<decltype(payload)>>)
      return payload.intrinsic.code;
    else
      return NOT_AN_INTRINSIC_HOLDER;
  });
}

std::uint8_t* Node::intrinsic_slot() {
  return visit([](auto& payload) -> std::uint8_t* {
    if constexpr (NamedPayload<std::decay_t<decltype(payload)>>)
      return &payload.intrinsic.code;
    else
      return nullptr;
  });
}

}  // namespace vhdl_ast

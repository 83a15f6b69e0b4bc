#include "vhdl/analyzer/configurations/small_queries.h"

#include "util/utf8.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer {

namespace {

bool is_white_space(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

EntityRef base_type_of_name(Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  switch (node.kind()) {
    case NodeKind::SimpleName: {
      Designator designator = Designator::of(node.get<vhdl_ast::SimpleName>().identifier);
      visibility::LookupResult result = visibility::lookup(context, designator, false);
      if (result.outcome != visibility::LookupResult::Outcome::Found || result.declarations.size() != 1)
        return EntityRef{};
      EntityRef declaration = result.declarations.front();
      if (!context.type_entity(declaration) || context.kind(declaration) == NodeKind::Error)
        return EntityRef{};
      return base_type(context, declaration);
    }
    case NodeKind::OperatorSymbol:
    case NodeKind::CharacterLiteral:
    case NodeKind::SelectedName:
    case NodeKind::AttributeName: {
      EntityRef target = name_target(context, context.here(name));
      return target.is_set() ? base_type(context, target) : EntityRef{};
    }
    default:
      return EntityRef{};
  }
}

}  // namespace

std::vector<EntityRef> base_types_of_names(Context& context, std::span<const NodeId> names) {
  std::vector<EntityRef> out;
  out.reserve(names.size());
  for (NodeId name : names) out.push_back(base_type_of_name(context, name));
  return out;
}

std::optional<EntityRef> first_entity_declaration(const Context& context,
                                                  std::span<const EntityRef> references) {
  for (EntityRef reference : references)
    if (context.kind(reference) == NodeKind::EntityDeclaration) return reference;
  return std::nullopt;
}

std::optional<std::pair<EntityRef, EntityRef>> first_protected_type(const Context& context,
                                                                    std::span<const EntityRef> references) {
  for (EntityRef reference : references) {
    const auto* type = context.node(reference).get_if<vhdl_ast::TypeDeclaration>();
    if (type == nullptr || !type->definition.is_some()) continue;
    EntityRef definition{reference.unit, type->definition};
    if (context.kind(definition) == NodeKind::ProtectedTypeDeclaration)
      return std::pair{reference, definition};
  }
  return std::nullopt;
}

std::string text_without_white_space(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::string_view rest = text;
    std::optional<std::uint32_t> c = util::next_code_point(rest);
    if (!c) {
      out.push_back(text.front());
      text.remove_prefix(1);
      continue;
    }
    if (!is_white_space(*c)) out.append(text.substr(0, text.size() - rest.size()));
    text = rest;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> digit_values(std::string_view text, std::uint32_t base) {
  if (base < 2 || base > 36) return std::nullopt;
  std::vector<std::uint8_t> out;
  while (!text.empty()) {
    std::optional<std::uint32_t> c = util::next_code_point(text);
    if (!c) return std::nullopt;
    if (*c == '_') continue;
    std::uint32_t value = 36;
    if (*c >= '0' && *c <= '9') value = *c - '0';
    if (*c >= 'a' && *c <= 'z') value = *c - 'a' + 10;
    if (*c >= 'A' && *c <= 'Z') value = *c - 'A' + 10;
    if (value >= base) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(value));
  }
  return out;
}

}  // namespace vhdl_analyzer

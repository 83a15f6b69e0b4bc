// Signal type queries over the node store.
#include "elaboration/signal_type_queries.h"

#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/type_environment.h"
#include "session/library_session.h"
#include "util/utf8.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using ast_core::EntityRef;
using vhdl_analyzer::TextDesignator;

std::string literal_text(const TextDesignator& literal) {
  switch (literal.tag) {
    case TextDesignator::Tag::Basic:
      return environment::identifier_text(names::Identifier::basic(literal.text));
    case TextDesignator::Tag::Extended:
      return environment::identifier_text(names::Identifier::extended(literal.text));
    case TextDesignator::Tag::Character: {
      // The client reads names as UTF-8: a character of the upper Latin-1 half takes two bytes.
      std::string text = "'";
      util::append_utf8(text, literal.character);
      text += '\'';
      return text;
    }
    case TextDesignator::Tag::Operator:
      break;
  }
  return {};
}

}  // namespace

mir::NodeRef node_ref(EntityRef entity) { return {entity.unit.value, entity.node.value}; }

EntityRef entity_ref(mir::NodeRef node) {
  return EntityRef{ast_core::UnitId{node.unit}, ast_core::NodeId{node.node}};
}

std::optional<SignalTypeQueries::ScalarType> SignalTypeQueries::scalar_type(mir::NodeRef type) const {
  EntityRef subtype = entity_ref(type);
  if (store_.vhdl_node(subtype) == nullptr) return std::nullopt;
  auto scalar = lowering::layouts::subtype_of_name(store_, subtype);
  if (!scalar.ok() || !*scalar) return std::nullopt;
  const lowering::layouts::ScalarSubtype& found = **scalar;
  ScalarType result;
  switch (found.scalar_class) {
    case lowering::layouts::ScalarClass::Enumeration: {
      result.scalar_class = ScalarClass::Enumeration;
      result.is_std_ulogic =
          environment::is_declared_in(store_, found.base, "ieee", "std_logic_1164", "std_ulogic");
      result.is_bit = environment::is_declared_in(store_, found.base, "std", "standard", "bit");
      std::vector<std::string> literals;
      for (const TextDesignator& literal : vhdl_analyzer::enumeration_literals(store_.context(), found.base))
        literals.push_back(literal_text(literal));
      result.literals = std::move(literals);
      break;
    }
    case lowering::layouts::ScalarClass::Integer:
      result.scalar_class = ScalarClass::Integer;
      break;
    case lowering::layouts::ScalarClass::Floating:
      result.scalar_class = ScalarClass::Floating;
      break;
    case lowering::layouts::ScalarClass::Physical:
      result.scalar_class = ScalarClass::Physical;
      break;
  }
  return result;
}

std::optional<SignalTypeQueries::ArrayType> SignalTypeQueries::array_type(mir::NodeRef type) const {
  EntityRef subtype = entity_ref(type);
  if (store_.vhdl_node(subtype) == nullptr) return std::nullopt;
  auto indexes = vhdl_analyzer::array_index_subtypes(store_.context(), subtype);
  EntityRef element = vhdl_analyzer::element_subtype_of(store_.context(), subtype);
  if (indexes.empty() || !element.is_set() || store_.vhdl_node(element) == nullptr) return std::nullopt;
  return ArrayType{static_cast<std::uint32_t>(indexes.size()), node_ref(element)};
}

std::optional<std::vector<SignalTypeQueries::RecordElement>> SignalTypeQueries::record_elements(
    mir::NodeRef type) const {
  EntityRef subtype = entity_ref(type);
  if (store_.vhdl_node(subtype) == nullptr) return std::nullopt;
  std::vector<RecordElement> elements;
  for (EntityRef element : vhdl_analyzer::elements_of_record(store_.context(), subtype)) {
    const vhdl_ast::Node* node = store_.vhdl_node(element);
    std::optional<vhdl_ast::Designator> name = node != nullptr ? node->declared_name() : std::nullopt;
    if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return std::nullopt;
    EntityRef element_type = vhdl_analyzer::record_element_subtype(store_.context(), subtype, element);
    if (!element_type.is_set()) element_type = vhdl_analyzer::object_subtype(store_.context(), element);
    if (!element_type.is_set() || store_.vhdl_node(element_type) == nullptr) return std::nullopt;
    elements.push_back({environment::identifier_text(name->identifier), node_ref(element_type)});
  }
  if (elements.empty()) return std::nullopt;
  return elements;
}

}  // namespace elaboration

#include "lowering/expressions/list_readers.h"

#include "lowering/environment/identifier_text.h"
#include "lowering/layouts/type_environment.h"
#include "util/utf8.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"

namespace lowering::expressions {

namespace {

using vhdl_ast::NodeId;
using vhdl_ast::NodeList;

std::vector<EntityRef> references(UnitId unit, const NodeList& list) {
  std::vector<EntityRef> refs;
  refs.reserve(list.size);
  for (NodeId id : list) refs.push_back(EntityRef{unit, id});
  return refs;
}

Waveform waveform_of(UnitId unit, const NodeList& list) {
  if (!list.present) return std::nullopt;
  return references(unit, list);
}

std::optional<EntityRef> optional_ref(UnitId unit, NodeId id) {
  if (!id.is_some()) return std::nullopt;
  return EntityRef{unit, id};
}

// Reads each node of the list as P, turning it into an item; a node of another kind fails with `wrong`.
template <class P, class Item, class Make>
Internal<std::vector<Item>> read_list(NodeStore& store, UnitId unit, const NodeList& list, const char* wrong,
                                      Make&& make) {
  std::vector<Item> items;
  items.reserve(list.size);
  for (NodeId id : list) {
    auto node = read_node(store, EntityRef{unit, id});
    if (!node.ok()) return util::Err{std::move(node).error()};
    const P* payload = (*node)->template get_if<P>();
    if (payload == nullptr) return util::Err{InternalError{wrong}};
    auto item = make(EntityRef{unit, id}, *payload);
    if (!item.ok()) return util::Err{std::move(item).error()};
    items.push_back(std::move(item).value());
  }
  return items;
}

// Whether a waveform element's after clause is missing or a static zero.
bool delay_is_zero(NodeStore& store, UnitId unit, NodeId element) {
  const auto* payload = store.vhdl_node(EntityRef{unit, element})->get_if<vhdl_ast::WaveformElement>();
  if (!payload->after.is_some()) return true;
  std::optional<vhdl_analyzer::StaticValue> delay =
      layouts::static_expression(store, EntityRef{unit, payload->after});
  return delay && delay->is_scalar() && delay->scalar().payload == 0;
}

}  // namespace

Internal<std::vector<ConditionalWaveformItem>> conditional_waveforms(NodeStore& store, UnitId unit,
                                                                     const NodeList& list) {
  return read_list<vhdl_ast::ConditionalWaveform, ConditionalWaveformItem>(
      store, unit, list, "a conditional waveform is no conditional waveform",
      [&](EntityRef, const vhdl_ast::ConditionalWaveform& part) -> Internal<ConditionalWaveformItem> {
        return ConditionalWaveformItem{waveform_of(unit, part.waveform), optional_ref(unit, part.condition)};
      });
}

Internal<std::vector<ConditionalExpressionItem>> conditional_expressions(NodeStore& store, UnitId unit,
                                                                         const NodeList& list) {
  return read_list<vhdl_ast::ConditionalExpression, ConditionalExpressionItem>(
      store, unit, list, "a conditional expression is no conditional expression",
      [&](EntityRef, const vhdl_ast::ConditionalExpression& part) -> Internal<ConditionalExpressionItem> {
        return ConditionalExpressionItem{EntityRef{unit, part.expression},
                                         optional_ref(unit, part.condition)};
      });
}

Internal<std::vector<SelectedWaveformItem>> selected_waveforms(NodeStore& store, UnitId unit,
                                                               const NodeList& list) {
  return read_list<vhdl_ast::SelectedWaveformAlternative, SelectedWaveformItem>(
      store, unit, list, "a selected waveform is no selected waveform alternative",
      [&](EntityRef, const vhdl_ast::SelectedWaveformAlternative& part) -> Internal<SelectedWaveformItem> {
        return SelectedWaveformItem{references(unit, part.choices), waveform_of(unit, part.waveform)};
      });
}

Internal<std::vector<SelectedExpressionItem>> selected_expressions(NodeStore& store, UnitId unit,
                                                                   const NodeList& list) {
  return read_list<vhdl_ast::SelectedExpressionAlternative, SelectedExpressionItem>(
      store, unit, list, "a selected expression is no selected expression alternative",
      [&](EntityRef,
          const vhdl_ast::SelectedExpressionAlternative& part) -> Internal<SelectedExpressionItem> {
        return SelectedExpressionItem{references(unit, part.choices), EntityRef{unit, part.expression}};
      });
}

Internal<std::vector<PhysicalUnitItem>> physical_units(NodeStore& store, UnitId unit, const NodeList& list) {
  return read_list<vhdl_ast::PhysicalUnit, PhysicalUnitItem>(
      store, unit, list, "a physical type definition has a node that is no unit",
      [&](EntityRef at, const vhdl_ast::PhysicalUnit& part) -> Internal<PhysicalUnitItem> {
        vhdl_analyzer::Evaluator evaluator(store.context());
        std::optional<std::int64_t> value = vhdl_analyzer::physical_unit_value(evaluator, at, 0);
        if (!value) return util::Err{InternalError{"the value of a unit is not resolved"}};
        return PhysicalUnitItem{environment::identifier_text(part.name.identifier), *value};
      });
}

Internal<std::vector<std::string>> enumeration_literal_images(NodeStore& store, UnitId unit,
                                                              const NodeList& list) {
  return read_list<vhdl_ast::EnumerationLiteral, std::string>(
      store, unit, list, "an enumeration type definition has a node that is no literal",
      [&](EntityRef, const vhdl_ast::EnumerationLiteral& literal) -> Internal<std::string> {
        switch (literal.name.kind) {
          case vhdl_ast::Designator::Kind::Identifier:
            return environment::identifier_text(literal.name.identifier);
          case vhdl_ast::Designator::Kind::Character: {
            std::string image = "'";
            util::append_utf8(image, literal.name.character);
            return image + "'";
          }
          default:
            return util::Err{InternalError{"an enumeration literal is an operator symbol"}};
        }
      });
}

Internal<bool> has_nonzero_delay(NodeStore& store, EntityRef statement) {
  auto node = read_node(store, statement);
  if (!node.ok()) return util::Err{std::move(node).error()};
  UnitId unit = statement.unit;
  std::vector<NodeId> elements;
  auto collect = [&](const NodeList& waveform) {
    if (waveform.present) elements.insert(elements.end(), waveform.begin(), waveform.end());
  };
  if (const auto* simple = (*node)->get_if<vhdl_ast::SimpleWaveformAssignment>()) {
    collect(simple->waveform);
  } else if (const auto* conditional = (*node)->get_if<vhdl_ast::ConditionalWaveformAssignment>()) {
    auto items = conditional_waveforms(store, unit, conditional->waveforms);
    if (!items.ok()) return util::Err{std::move(items).error()};
    for (const vhdl_ast::NodeId id : conditional->waveforms)
      collect(store.vhdl_node(EntityRef{unit, id})->get<vhdl_ast::ConditionalWaveform>().waveform);
  } else if (const auto* selected = (*node)->get_if<vhdl_ast::SelectedWaveformAssignment>()) {
    auto items = selected_waveforms(store, unit, selected->alternatives);
    if (!items.ok()) return util::Err{std::move(items).error()};
    for (const vhdl_ast::NodeId id : selected->alternatives)
      collect(store.vhdl_node(EntityRef{unit, id})->get<vhdl_ast::SelectedWaveformAlternative>().waveform);
  }
  for (NodeId element : elements) {
    const vhdl_ast::Node* part = store.vhdl_node(EntityRef{unit, element});
    if (part == nullptr || part->kind() != vhdl_ast::NodeKind::WaveformElement)
      return util::Err{InternalError{"a waveform has a node that is no waveform element"}};
    if (!delay_is_zero(store, unit, element)) return true;
  }
  return false;
}

}  // namespace lowering::expressions

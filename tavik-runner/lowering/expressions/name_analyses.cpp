#include "lowering/expressions/name_analyses.h"

#include <algorithm>

#include "lowering/environment/calls.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/type_environment.h"
#include "platform/stack.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/ast/traversal.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::expressions {

namespace {

using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;

// One step of a name towards its root: the prefix, and the index expressions or the slice range it applies.
struct NameStep {
  enum class Kind : std::uint8_t { None, Indexed, Element, Slice };
  Kind kind = Kind::None;
  EntityRef prefix;
  std::vector<EntityRef> indexes;  // Indexed
  EntityRef range;                 // Slice
};

bool is_subprogram_call(NodeStore& store, EntityRef node) {
  return vhdl_analyzer::callee_of(store.context(), node).is_set();
}

NameStep step_of(NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  NameStep step;
  if (node == nullptr) return step;
  auto indexes = [&](const vhdl_ast::NodeList& list) {
    for (NodeId id : list) step.indexes.push_back(EntityRef{name.unit, id});
  };
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) {
    step = {NameStep::Kind::Indexed, EntityRef{name.unit, indexed->prefix}, {}, {}};
    indexes(indexed->indexes);
  } else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) {
    if (is_subprogram_call(store, name)) return step;
    step = {NameStep::Kind::Indexed, EntityRef{name.unit, applied->prefix}, {}, {}};
    indexes(applied->arguments);
  } else if (const auto* slice = node->get_if<vhdl_ast::SliceName>()) {
    step = {
        NameStep::Kind::Slice, EntityRef{name.unit, slice->prefix}, {}, EntityRef{name.unit, slice->range}};
  } else if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) {
    step = {NameStep::Kind::Slice,
            EntityRef{name.unit, slicing->prefix},
            {},
            EntityRef{name.unit, slicing->range}};
  } else if (const auto* selected = node->get_if<vhdl_ast::SelectedName>()) {
    EntityRef target = layouts::denoted_entity(store, name);
    const vhdl_ast::Node* element = store.vhdl_node(target);
    if (element != nullptr && element->kind() == NodeKind::ElementDeclaration)
      step = {NameStep::Kind::Element, EntityRef{name.unit, selected->prefix}, {}, {}};
  }
  return step;
}

// Whether analysis found the expression static (or it has a static value).
bool is_static(NodeStore& store, EntityRef expression) {
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr || node->kind() == NodeKind::ImplicitAlias) return false;
  bool marked = false;
  node->visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.resolution)>, vhdl_ast::ResolutionSlot>)
        marked = payload.resolution.level_recorded && payload.resolution.level > 0;
  });
  return marked || layouts::static_expression(store, expression).has_value();
}

bool step_is_static(NodeStore& store, const NameStep& step) {
  switch (step.kind) {
    case NameStep::Kind::Indexed:
      return std::all_of(step.indexes.begin(), step.indexes.end(),
                         [&](EntityRef index) { return is_static(store, index); });
    case NameStep::Kind::Element:
      return true;
    case NameStep::Kind::Slice: {
      const vhdl_ast::Node* range = store.vhdl_node(step.range);
      if (range == nullptr) return false;
      if (range->kind() == NodeKind::AttributeName || range->kind() == NodeKind::ExplicitRange)
        return layouts::static_range(store, step.range).has_value();
      return true;
    }
    case NameStep::Kind::None:
      break;
  }
  return false;
}

// The index expressions and slice ranges along a name's prefix chain.
std::vector<EntityRef> index_expressions(NodeStore& store, EntityRef name) {
  std::vector<EntityRef> found;
  for (int depth = 0; depth < 4096; ++depth) {
    NameStep step = step_of(store, name);
    if (step.kind == NameStep::Kind::None) break;
    found.insert(found.end(), step.indexes.begin(), step.indexes.end());
    if (step.range.is_set()) found.push_back(step.range);
    name = step.prefix;
  }
  return found;
}

void collect(NodeStore& store, EntityRef node, std::vector<EntityRef>& list) {
  const vhdl_ast::Node* at = store.vhdl_node(node);
  if (at == nullptr) return;
  EntityRef root = environment::try_name_target(store, node);
  if (root.is_set() && environment::is_object(store, root)) {
    if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
    for (EntityRef inner : index_expressions(store, node))
      platform::stack::guarded([&] { collect(store, inner, list); });
    return;
  }
  vhdl_ast::visit_children(*at, [&](NodeId child) {
    if (child.is_some()) platform::stack::guarded([&] { collect(store, EntityRef{node.unit, child}, list); });
  });
}

}  // namespace

EntityRef longest_static_prefix(NodeStore& store, EntityRef name) {
  NameStep step = step_of(store, name);
  if (step.kind == NameStep::Kind::None) return name;
  EntityRef prefix = platform::stack::guarded([&] { return longest_static_prefix(store, step.prefix); });
  if (!step_is_static(store, step)) return prefix;
  return prefix == step.prefix ? name : prefix;
}

void collect_read_names(NodeStore& store, EntityRef expression, std::vector<EntityRef>& list) {
  collect(store, expression, list);
}

std::vector<EntityRef> collect_read_names_of(NodeStore& store, const std::vector<EntityRef>& expressions) {
  std::vector<EntityRef> list;
  for (EntityRef expression : expressions) collect_read_names(store, expression, list);
  return list;
}

bool name_calls_subprogram(NodeStore& store, EntityRef name) {
  std::vector<EntityRef> called;
  for (EntityRef inner : index_expressions(store, name))
    environment::called_subprograms(store, inner, called);
  // Predefined operations are no user-defined subprograms.
  return std::any_of(called.begin(), called.end(), [&](EntityRef callee) {
    const vhdl_ast::Node* node = store.vhdl_node(callee);
    return node != nullptr && node->kind() != NodeKind::ImplicitSubprogram &&
           node->intrinsic() == vhdl_tokenizer::NO_INTRINSIC;
  });
}

bool static_range_within(NodeStore& store, EntityRef inner, EntityRef outer) {
  std::optional<vhdl_analyzer::RangeBounds> first = layouts::static_subtype_range(store, inner);
  std::optional<vhdl_analyzer::RangeBounds> second = layouts::static_subtype_range(store, outer);
  if (!first || !second) return false;
  auto number = [](const vhdl_analyzer::ScalarValue& value) -> double {
    if (value.is(vhdl_analyzer::ScalarKind::Real)) return value.real_value();
    if (value.is(vhdl_analyzer::ScalarKind::Enumeration)) return value.position;
    return static_cast<double>(value.number());
  };
  auto integer = [](const vhdl_analyzer::ScalarValue& value) -> std::int64_t {
    return value.is(vhdl_analyzer::ScalarKind::Enumeration) ? std::int64_t{value.position} : value.number();
  };
  if (second->left.is(vhdl_analyzer::ScalarKind::Real)) {
    double low = number(first->low()), high = number(first->high());
    return low <= high && low >= number(second->low()) && high <= number(second->high());
  }
  std::int64_t low = integer(first->low()), high = integer(first->high());
  return low <= high && low >= integer(second->low()) && high <= integer(second->high());
}

std::string variable_name_text(NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* at = store.vhdl_node(node);
  const auto* variable = at != nullptr ? at->get_if<vhdl_ast::VariableDeclaration>() : nullptr;
  if (variable == nullptr || variable->name.kind != vhdl_ast::Designator::Kind::Identifier) return {};
  return environment::identifier_text(variable->name.identifier);
}

}  // namespace lowering::expressions

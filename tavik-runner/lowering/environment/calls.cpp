#include "lowering/environment/calls.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace environment {

namespace {

using vhdl_ast::NodeKind;
using vhdl_ast::NodeList;

constexpr int MAX_STEPS = 64;

// The subprogram behind a callee: substituted, aliases followed, an instantiation replaced by its instance.
EntityRef called_subprogram(NodeStore& store, EntityRef callee) {
  callee = substitute(callee);
  if (store.vhdl_node(callee) == nullptr) return {};
  callee = vhdl_analyzer::unalias(store.context(), callee);
  return vhdl_analyzer::generics::instantiated_subprogram(store.context(), callee);
}

// The parameter declarations of a subprogram, in order; none when they cannot be read.
std::optional<std::vector<EntityRef>> parameters_of(NodeStore& store, EntityRef procedure) {
  EntityRef subprogram = called_subprogram(store, procedure);
  const vhdl_ast::Node* node = store.vhdl_node(subprogram);
  if (node == nullptr) return std::nullopt;
  std::optional<NodeList> list;
  node->visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::SubprogramDeclaration> ||
                  std::is_same_v<P, vhdl_ast::SubprogramBody> ||
                  std::is_same_v<P, vhdl_ast::ImplicitSubprogram> ||
                  std::is_same_v<P, vhdl_ast::InterfaceSubprogramDeclaration>)
      list = payload.parameters;
  });
  if (!list) return std::nullopt;
  std::vector<EntityRef> parameters;
  for (NodeId parameter : *list) parameters.push_back(EntityRef{subprogram.unit, parameter});
  return parameters;
}

std::optional<names::Identifier> parameter_name(NodeStore& store, EntityRef parameter) {
  const vhdl_ast::Node* node = store.vhdl_node(parameter);
  std::optional<vhdl_ast::Designator> name = node != nullptr ? node->declared_name() : std::nullopt;
  if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return std::nullopt;
  return name->identifier;
}

// The parameter that a simple name among the formals names.
EntityRef parameter_named(NodeStore& store, EntityRef name, std::span<const EntityRef> parameters) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* simple = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr;
  if (simple == nullptr) return {};
  for (EntityRef parameter : parameters)
    if (parameter_name(store, parameter) == simple->identifier) return parameter;
  return {};
}

}  // namespace

EntityRef formal_parameter(NodeStore& store, EntityRef formal, std::span<const EntityRef> parameters) {
  EntityRef at = formal;
  for (int step = 0; step < MAX_STEPS; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (node == nullptr) return {};
    if (const auto* apply = node->get_if<vhdl_ast::ApplyArguments>())
      at.node = apply->prefix;
    else if (const auto* slicing = node->get_if<vhdl_ast::Slicing>())
      at.node = slicing->prefix;
    else if (const auto* selected = node->get_if<vhdl_ast::SelectedName>())
      at.node = selected->prefix;
    else
      break;
  }
  if (EntityRef named = parameter_named(store, at, parameters); named.is_set()) return named;
  const vhdl_ast::Node* node = store.vhdl_node(formal);
  const auto* conversion = node != nullptr ? node->get_if<vhdl_ast::ApplyArguments>() : nullptr;
  if (conversion == nullptr || conversion->arguments.size != 1) return {};
  return parameter_named(store, EntityRef{formal.unit, conversion->arguments[0]}, parameters);
}

namespace {

// The generic subprogram that a call names, with the entity analysis recorded for it; in an instance's copy
// of the call, which may name the generic's actual instead, the one that the call it was copied from names.
std::pair<EntityRef, const vhdl_ast::InterfaceSubprogramDeclaration*> called_generic(NodeStore& store,
                                                                                     EntityRef call) {
  EntityRef at = call;
  for (int step = 0; at.is_set() && step < MAX_STEPS; ++step) {
    EntityRef recorded = vhdl_analyzer::callee_of(store.context(), at);
    const vhdl_ast::Node* called = store.vhdl_node(recorded);
    if (const auto* generic =
            called != nullptr ? called->get_if<vhdl_ast::InterfaceSubprogramDeclaration>() : nullptr)
      return {recorded, generic};
    const vhdl_ast::DesignUnit* unit = store.unit(at.unit);
    std::optional<EntityRef> origin = unit != nullptr ? unit->origin(at.node) : std::nullopt;
    at = origin.value_or(EntityRef{});
  }
  return {EntityRef{}, nullptr};
}

}  // namespace

std::optional<std::size_t> generic_formal_position(NodeStore& store, EntityRef call, EntityRef formal) {
  auto [recorded, generic] = called_generic(store, call);
  if (generic == nullptr) return std::nullopt;
  std::vector<EntityRef> parameters;
  for (NodeId parameter : generic->parameters) parameters.push_back(EntityRef{recorded.unit, parameter});
  EntityRef named = parameter_named(store, formal, parameters);
  if (!named.is_set()) return std::nullopt;
  return static_cast<std::size_t>(std::find(parameters.begin(), parameters.end(), named) -
                                  parameters.begin());
}

EntityRef generic_formal_default(NodeStore& store, EntityRef call, std::size_t position) {
  auto [recorded, generic] = called_generic(store, call);
  if (generic == nullptr || position >= generic->parameters.size) return {};
  const vhdl_ast::Node* parameter =
      store.vhdl_node(EntityRef{recorded.unit, generic->parameters[static_cast<std::uint32_t>(position)]});
  const auto* object =
      parameter != nullptr ? parameter->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
  if (object == nullptr || !object->default_value.is_some()) return {};
  EntityRef value{recorded.unit, object->default_value};
  // A package instance with a unit of its own holds a copy of the default that reads its generics.
  if (const vhdl_ast::DesignUnit* unit = store.unit(call.unit))
    for (const auto& [copy, from] : unit->origins())
      if (from == value) return EntityRef{call.unit, NodeId{copy}};
  return value;
}

namespace {

bool reads_actual(NodeStore& store, EntityRef parameter) {
  const vhdl_ast::Node* node = store.vhdl_node(parameter);
  if (node == nullptr) return true;
  vhdl_ast::Mode mode = vhdl_ast::Mode::Unspecified;
  if (const auto* object = node->get_if<vhdl_ast::InterfaceObjectDeclaration>())
    mode = object->mode;
  else if (const auto* implicit = node->get_if<vhdl_ast::ImplicitParameter>())
    mode = implicit->mode;
  return mode == vhdl_ast::Mode::Unspecified || mode == vhdl_ast::Mode::In || mode == vhdl_ast::Mode::Inout;
}

std::optional<NodeList> associations_of(const vhdl_ast::Node& call) {
  if (const auto* procedure = call.get_if<vhdl_ast::ProcedureCall>()) return procedure->parameters;
  if (const auto* apply = call.get_if<vhdl_ast::ApplyArguments>()) return apply->arguments;
  if (const auto* named = call.get_if<vhdl_ast::CallFunction>()) return named->associations;
  return std::nullopt;
}

// A subprogram itself, not an alias of one.
bool is_subprogram(NodeStore& store, EntityRef entity) {
  const vhdl_ast::Node* node = store.vhdl_node(entity);
  if (node == nullptr) return false;
  switch (node->kind()) {
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::InterfaceSubprogramDeclaration:
    case NodeKind::ImplicitSubprogram:
      return true;
    default:
      return false;
  }
}

bool is_closed_to_calls(NodeKind kind) {
  return kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody ||
         kind == NodeKind::ProtectedTypeBody;
}

// The subprogram a node calls: the callee the analyzer recorded, else the subprogram that the prefix of a
// call through an alias denotes, else the function that a name without arguments calls.
EntityRef callee_at(NodeStore& store, EntityRef at, const vhdl_ast::Node& node) {
  const vhdl_analyzer::Context& context = store.context();
  if (EntityRef callee = vhdl_analyzer::callee_of(context, at); callee.is_set()) return callee;
  // Calls through an alias keep the alias as their prefix's target only.
  NodeId prefix;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) prefix = apply->prefix;
  if (const auto* named = node.get_if<vhdl_ast::CallFunction>()) prefix = named->function_name;
  if (prefix.is_some()) {
    EntityRef target = vhdl_analyzer::name_target(context, EntityRef{at.unit, prefix});
    if (store.vhdl_node(target) == nullptr) return {};
    return is_subprogram(store, vhdl_analyzer::unalias(context, target)) ? target : EntityRef{};
  }
  if (node.kind() != NodeKind::SimpleName && node.kind() != NodeKind::SelectedName &&
      node.kind() != NodeKind::OperatorSymbol)
    return {};
  // Names that call a function hold it in their resolution slot; names of subprograms that are not calls
  // (alias targets, attribute prefixes) carry only a target.
  const vhdl_ast::ResolutionSlot* slot = nullptr;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.resolution)>, vhdl_ast::ResolutionSlot>)
        slot = &payload.resolution;
  });
  if (slot == nullptr || slot->state != 1 || store.vhdl_node(slot->ref) == nullptr) return {};
  // A selected name holds the subprogram it names in its slot when it does not call it, and the subtype
  // of the result when it calls it without arguments; its target is the subprogram either way.
  if (node.kind() == NodeKind::SelectedName) {
    EntityRef target = vhdl_analyzer::name_target(context, at);
    if (target == slot->ref || !is_subprogram(store, vhdl_analyzer::unalias(context, target))) return {};
    return target;
  }
  return is_subprogram(store, vhdl_analyzer::unalias(context, slot->ref)) ? slot->ref : EntityRef{};
}

}  // namespace

std::optional<CallStatement> call_statement(const vhdl_ast::Node& node) {
  if (const auto* call = node.get_if<vhdl_ast::ProcedureCallStatement>())
    return CallStatement{call->call, call->reference};
  if (const auto* call = node.get_if<vhdl_ast::ConcurrentProcedureCallStatement>())
    return CallStatement{call->call, call->reference};
  return std::nullopt;
}

EntityRef procedure_of_call(NodeStore& store, EntityRef statement) {
  const vhdl_ast::Node* node = store.vhdl_node(statement);
  std::optional<CallStatement> call = node != nullptr ? call_statement(*node) : std::nullopt;
  if (!call) return {};
  if (EntityRef procedure = called_subprogram(store, call->reference); is_subprogram(store, procedure))
    return procedure;
  EntityRef at{statement.unit, call->call};
  const vhdl_ast::Node* name = store.vhdl_node(at);
  if (name == nullptr) return {};
  NodeId prefix = at.node;
  if (const auto* apply = name->get_if<vhdl_ast::ApplyArguments>()) prefix = apply->prefix;
  if (const auto* named = name->get_if<vhdl_ast::CallFunction>()) prefix = named->function_name;
  EntityRef target =
      called_subprogram(store, vhdl_analyzer::name_target(store.context(), EntityRef{at.unit, prefix}));
  return is_subprogram(store, target) ? target : EntityRef{};
}

namespace {

// Each association of a call with the parameter it associates (none when that cannot be determined), its
// actual and its formal part (unset for a positional association).
template <typename Visit>
void visit_associations(NodeStore& store, EntityRef call, std::span<const EntityRef> parameters,
                        NodeList associations, Visit&& visit) {
  std::size_t position = 0;
  for (NodeId element : associations) {
    EntityRef actual{call.unit, element};
    EntityRef parameter;
    EntityRef formal;
    const vhdl_ast::Node* element_node = store.vhdl_node(actual);
    const auto* association =
        element_node != nullptr ? element_node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association != nullptr && association->formal.is_some()) {
      formal = EntityRef{call.unit, association->formal};
      parameter = association->reference.is_set() ? association->reference
                                                  : formal_parameter(store, formal, parameters);
    } else {
      if (position < parameters.size()) parameter = parameters[position];
      ++position;
    }
    if (association != nullptr) actual.node = association->actual;
    visit(parameter, actual, formal);
  }
}

}  // namespace

std::vector<EntityRef> call_actual_reads(NodeStore& store, EntityRef call, EntityRef procedure) {
  const vhdl_ast::Node* node = store.vhdl_node(call);
  std::optional<NodeList> associations = node != nullptr ? associations_of(*node) : std::nullopt;
  if (!associations) return {};
  std::vector<EntityRef> parameters = parameters_of(store, procedure).value_or(std::vector<EntityRef>{});
  std::vector<EntityRef> reads;
  visit_associations(store, call, parameters, *associations,
                     [&](EntityRef parameter, EntityRef actual, EntityRef) {
                       const vhdl_ast::Node* actual_node = store.vhdl_node(actual);
                       if (actual_node == nullptr || actual_node->kind() == NodeKind::OpenActual) return;
                       if (!parameter.is_set() || reads_actual(store, parameter)) reads.push_back(actual);
                     });
  return reads;
}

std::optional<std::vector<EntityRef>> actuals_by_parameter(NodeStore& store, EntityRef call,
                                                           EntityRef procedure) {
  const vhdl_ast::Node* node = store.vhdl_node(call);
  std::optional<NodeList> associations = node != nullptr ? associations_of(*node) : std::nullopt;
  std::optional<std::vector<EntityRef>> parameters = parameters_of(store, procedure);
  if (!parameters) return std::nullopt;
  std::vector<EntityRef> actuals(parameters->size());
  bool placed = true;
  visit_associations(store, call, *parameters, associations.value_or(NodeList{}),
                     [&](EntityRef parameter, EntityRef actual, EntityRef formal) {
                       auto at = std::find(parameters->begin(), parameters->end(), parameter);
                       // The recorded formal may be the declaration's where the list is the body's.
                       if (at == parameters->end() && formal.is_set())
                         at = std::find(parameters->begin(), parameters->end(),
                                        formal_parameter(store, formal, *parameters));
                       auto index = static_cast<std::size_t>(at - parameters->begin());
                       // Parts of one formal associated apart have no one actual.
                       if (at == parameters->end() || actuals[index].is_set()) {
                         placed = false;
                         return;
                       }
                       const vhdl_ast::Node* actual_node = store.vhdl_node(actual);
                       if (actual_node != nullptr && actual_node->kind() != NodeKind::OpenActual)
                         actuals[index] = actual;
                     });
  if (!placed) return std::nullopt;
  while (!actuals.empty() && !actuals.back().is_set()) actuals.pop_back();
  return actuals;
}

void called_subprograms(NodeStore& store, EntityRef node, std::vector<EntityRef>& list) {
  std::unordered_set<EntityRef, EntityRefHash> listed(list.begin(), list.end());
  std::vector<NodeId> stack{node.node};
  while (!stack.empty()) {
    EntityRef at{node.unit, stack.back()};
    stack.pop_back();
    const vhdl_ast::Node* record = store.vhdl_node(at);
    if (record == nullptr || is_closed_to_calls(record->kind())) continue;
    if (EntityRef callee = callee_at(store, at, *record); callee.is_set()) {
      EntityRef subprogram = called_subprogram(store, callee);
      if (is_subprogram(store, subprogram) && listed.insert(subprogram).second) list.push_back(subprogram);
    }
    std::size_t first = stack.size();
    vhdl_ast::visit_children(*record, [&](NodeId child) { stack.push_back(child); });
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  }
}

EntityRef conversion_operand(NodeStore& store, EntityRef actual) {
  const vhdl_ast::Node* node = store.vhdl_node(actual);
  if (node == nullptr) return {};
  EntityRef operand;
  if (const auto* conversion = node->get_if<vhdl_ast::TypeConversion>())
    operand = EntityRef{actual.unit, conversion->operand};
  const vhdl_ast::NodeList* arguments = nullptr;
  if (const auto* call = node->get_if<vhdl_ast::FunctionCall>()) arguments = &call->parameters;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) arguments = &applied->arguments;
  EntityRef callee = follow_aliases(store, vhdl_analyzer::callee_of(store.context(), substitute(actual)));
  // Arguments applied to a type mark convert.
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>();
      applied != nullptr && !callee.is_set()) {
    const vhdl_ast::Node* mark =
        store.vhdl_node(try_name_target(store, EntityRef{actual.unit, applied->prefix}));
    if (mark == nullptr || applied->arguments.size != 1 ||
        (mark->kind() != vhdl_ast::NodeKind::TypeDeclaration &&
         mark->kind() != vhdl_ast::NodeKind::SubtypeDeclaration))
      return {};
    arguments = nullptr;
    operand = EntityRef{actual.unit, applied->arguments[0]};
  }
  if (arguments != nullptr) {
    const vhdl_ast::Node* function = store.vhdl_node(callee);
    const auto* declaration =
        function != nullptr ? function->get_if<vhdl_ast::SubprogramDeclaration>() : nullptr;
    const auto* body = function != nullptr ? function->get_if<vhdl_ast::SubprogramBody>() : nullptr;
    std::uint32_t parameters = declaration != nullptr ? declaration->parameters.size
                               : body != nullptr      ? body->parameters.size
                                                      : 0;
    if (arguments->size != 1 || parameters != 1) return {};
    operand = EntityRef{actual.unit, (*arguments)[0]};
    const vhdl_ast::Node* element = store.vhdl_node(operand);
    if (const auto* association =
            element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr) {
      if (association->formal.is_some() || !association->actual.is_some()) return {};
      operand = EntityRef{actual.unit, association->actual};
    }
  }
  return store.vhdl_node(operand) != nullptr ? operand : EntityRef{};
}

}  // namespace environment

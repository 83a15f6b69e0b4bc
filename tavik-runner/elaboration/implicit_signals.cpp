// Implicit signals.
#include "elaboration/implicit_signals.h"

#include <algorithm>
#include <optional>

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/external_names.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/shared_signal_slots.h"
#include "elaboration/static_signal_names.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/layouts/shape.h"
#include "lowering/sensitivity/signal_attributes.h"
#include "lowering/values/scalar_subtypes.h"
#include "runtime/module/constants.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

namespace {

using design::ImplicitKind;
using Outcome = util::Result<util::Unit, ElaborationError>;
using A = lowering::expressions::PredefinedAttribute;

ElaborationError exhausted() { return runtime::module::OtherError{"out of memory"}; }

std::optional<ImplicitKind> implicit_kind(const vhdl_ast::Node& node) {
  const auto* name = node.get_if<vhdl_ast::AttributeName>();
  if (name == nullptr || !lowering::sensitivity::is_signal_attribute(name->attribute)) return std::nullopt;
  switch (static_cast<A>(name->attribute.predefined)) {
    case A::Stable:
      return ImplicitKind::Stable;
    case A::Quiet:
      return ImplicitKind::Quiet;
    case A::Transaction:
      return ImplicitKind::Transaction;
    default:
      return ImplicitKind::Delayed;
  }
}

const char* kind_text(ImplicitKind kind) {
  switch (kind) {
    case ImplicitKind::Stable:
      return "'STABLE";
    case ImplicitKind::Quiet:
      return "'QUIET";
    case ImplicitKind::Transaction:
      return "'TRANSACTION";
    case ImplicitKind::Delayed:
      break;
  }
  return "'DELAYED";
}

// An alias declaration whose aliased name is the attribute name of an implicit signal.
bool aliases_implicit_signal(environment::NodeStore& store, EntityRef at, const vhdl_ast::Node& node) {
  const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>();
  if (alias == nullptr || !alias->aliased_name.is_some()) return false;
  const vhdl_ast::Node* aliased = store.vhdl_node(EntityRef{at.unit, alias->aliased_name});
  return aliased != nullptr && implicit_kind(*aliased);
}

// The attribute names of implicit signals inside the node, each after the ones inside it, and the alias
// declarations of such names, each after its name.
std::vector<EntityRef> implicit_names(environment::NodeStore& store, EntityRef root) {
  std::vector<EntityRef> names;
  std::vector<std::pair<EntityRef, bool>> stack{{root, false}};
  while (!stack.empty()) {
    auto [at, visited] = stack.back();
    stack.pop_back();
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (node == nullptr) continue;
    if (visited) {
      if (implicit_kind(*node) || aliases_implicit_signal(store, at, *node)) names.push_back(at);
      continue;
    }
    stack.emplace_back(at, true);
    std::size_t first = stack.size();
    vhdl_ast::visit_children(*node, [&](vhdl_ast::NodeId child) {
      stack.emplace_back(EntityRef{at.unit, child}, false);
    });
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  }
  return names;
}

// A driver that the kernel schedules the element's values on.
design::DriverId add_driver(Environment& environment, design::SignalId element, std::uint64_t initial,
                            bool source) {
  runtime::module::check_table_room(environment.module.drivers.size());
  runtime::module::DriverDescriptor driver;
  driver.signal_id = element;
  driver.net_id = environment.design.element(element).net;
  driver.initial = initial;
  environment.module.drivers.push_back(driver);
  design::DriverId id = design::id_of(environment.module.drivers.size() - 1);
  if (source)
    environment.design.element(element).sources.push_back({design::ResolutionSource::Kind::Driver, id});
  return id;
}

design::SignalId push_implicit_element(Environment& environment, ImplicitKind kind, std::uint64_t initial) {
  design::SignalId element = environment.design.push_element(initial);
  environment.design.element(element).kind =
      static_cast<std::uint8_t>(design::ELEMENT_IMPLICIT + static_cast<std::uint8_t>(kind));
  return element;
}

// What a new implicit signal is made of.
struct Made {
  design::SignalInfo info;
  design::SignalIdLayout ids;
  std::vector<design::DriverId> drivers;
};

// 'STABLE, 'QUIET, 'TRANSACTION and a scalar 'DELAYED: one element, its id in a cell of its own.
util::Result<Made, ElaborationError> make_scalar(Environment& environment, ImplicitKind kind,
                                                 const std::vector<design::SignalId>& prefix) {
  Made made;
  std::uint64_t initial = kind == ImplicitKind::Transaction ? 0 : 1;
  if (kind == ImplicitKind::Delayed) {
    if (prefix.size() != 1)
      return util::Err{internal_error("the scalar prefix of 'DELAYED does not have one leaf")};
    initial = environment.design.element(prefix.front()).initial;
  }
  design::SignalId element = push_implicit_element(environment, kind, initial);
  if (kind == ImplicitKind::Delayed)
    environment.design.element(element).real = environment.design.element(prefix.front()).real;
  if (kind != ImplicitKind::Transaction)
    made.drivers.push_back(add_driver(environment, element, initial, kind == ImplicitKind::Delayed));
  auto cell = runtime::module::push_u32_constant(environment.module, element);
  if (!cell) return util::Err{exhausted()};
  made.info = {element, 1, false};
  made.ids = {cell->data, cell->layout};
  return made;
}

// A composite 'DELAYED: one element per leaf of the value layout, each with the initial value and a driver
// of its own.
util::Result<Made, ElaborationError> make_composite(Environment& environment, std::uint64_t value_layout,
                                                    const std::vector<design::SignalId>& prefix) {
  runtime::module::Module& module = environment.module;
  if (design::layouts::leaf_count(module, value_layout) != prefix.size())
    return util::Err{internal_error("'DELAYED does not have as many leaves as its prefix")};
  Made made;
  std::vector<std::uint32_t> ids;
  for (std::size_t j = 0; j < prefix.size(); ++j) {
    std::uint64_t initial = environment.design.element(prefix[j]).initial;
    design::SignalId element = push_implicit_element(environment, ImplicitKind::Delayed, initial);
    environment.design.element(element).real = environment.design.element(prefix[j]).real;
    ids.push_back(element);
    made.drivers.push_back(add_driver(environment, element, initial, true));
  }
  auto id_layout = design::layouts::signal_id_layout(module, value_layout);
  if (!id_layout) return util::Err{internal_error(id_layout.error())};
  auto view = runtime::module::id_layout(module, ids, id_layout->layout);
  if (!view) return util::Err{exhausted()};
  // The 'DELAYED of a null slice has no elements: its run starts where the next signal's would.
  made.info = {ids.empty() ? design::id_of(environment.design.elements.size()) : ids.front(),
               static_cast<std::uint32_t>(ids.size()), true};
  made.ids = {view->data, view->layout};
  return made;
}

// The value layout of a composite 'DELAYED: the named part's, or the static layout of the attribute's type.
util::Result<std::uint64_t, ElaborationError> delayed_layout(Environment& environment, std::uint32_t scope,
                                                             EntityRef attribute, EntityRef type,
                                                             std::uint64_t part) {
  if (part != 0) return part;
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, type, attribute, false);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->open || !layout->layout.is_immediate() ||
      !lowering::composites::static_layout(environment.lowering, layout->layout))
    return util::Err{
        environment.lowering.not_supported(attribute, scope, "'DELAYED of composite parts of this subtype")};
  return layout->layout.immediate_word();
}

// The subtype of the implicit signal that the attribute name denotes.
EntityRef implicit_type(Environment& environment, EntityRef attribute) {
  return environment::substitute(
      vhdl_analyzer::recorded_type(environment.store.context(), environment::substitute(attribute)));
}

// The implicit signal of an external name whose object is elaborated after the statement gets an entry of
// the signal table now, which its code reads and which is filled once the name is bound. A composite
// 'DELAYED takes its value layout from the object's, which its code reads from the entry as it runs.
Outcome reserve_late_implicit(Environment& environment, std::uint32_t scope, EntityRef attribute,
                              EntityRef name) {
  lowering::LoweringContext& context = environment.lowering;
  EntityRef type = implicit_type(environment, attribute);
  auto scalar = function0::scalar_subtype_layout(environment, {attribute, scope}, type);
  if (!scalar) return util::Err{std::move(scalar).error()};
  runtime::module::ScopeTables& tables = environment.module.instance_scopes[runtime::module::index_of(scope)];
  auto slot = static_cast<std::uint32_t>(tables.signals.size());
  tables.signals.emplace_back();
  context.signals[attribute] =
      *scalar ? lowering::SignalSlot{~slot, **scalar}
              : lowering::SignalSlot{~slot, 0, std::nullopt, lowering::SignalSlot::LAYOUT_IN_ENTRY};
  environment.signal_objects.erase(attribute);
  context.late_external_signals.insert(attribute);
  external_names::implicit_of_late(environment, {scope, attribute, name, slot});
  return util::Unit{};
}

// An alias of an implicit signal denotes that signal: its uses read the attribute name's entry of the
// signal table. A prefix that named no signal elaboration knows left no entry.
void bind_alias(Environment& environment, EntityRef alias) {
  const auto& declaration = environment.store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  EntityRef attribute{alias.unit, declaration.aliased_name};
  lowering::LoweringContext& context = environment.lowering;
  if (auto slot = context.signals.find(attribute); slot != context.signals.end()) {
    lowering::SignalSlot copied = slot->second;
    context.signals[alias] = copied;
  }
  if (auto object = environment.signal_objects.find(attribute); object != environment.signal_objects.end()) {
    SignalObject copied = object->second;
    environment.signal_objects[alias] = copied;
  }
  if (context.late_external_signals.contains(attribute)) context.late_external_signals.insert(alias);
}

// An alias of an implicit signal whose prefix's external name waits for its object in the scope: it denotes
// nothing until the name is bound, when the implicit signal is elaborated and the alias bound to it.
bool defer_alias(Environment& environment, std::uint32_t scope, EntityRef alias) {
  const auto& declaration = environment.store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  EntityRef attribute{alias.unit, declaration.aliased_name};
  const auto& name = environment.store.vhdl_node(attribute)->get<vhdl_ast::AttributeName>();
  EntityRef waiting =
      external_names::waiting_signal_of(environment, scope, EntityRef{attribute.unit, name.prefix});
  if (!waiting.is_set()) return false;
  for (EntityRef unbound : {attribute, alias}) {
    environment.lowering.signals.erase(unbound);
    environment.signal_objects.erase(unbound);
  }
  // The entry is reserved now, before the region's nested scopes copy its table.
  runtime::module::ScopeTables& tables = environment.module.instance_scopes[runtime::module::index_of(scope)];
  auto slot = static_cast<std::uint32_t>(tables.signals.size());
  tables.signals.emplace_back();
  external_names::implicit_of_late(environment, {scope, attribute, waiting, slot, alias});
  return true;
}

// The aliases of implicit signals that the names inside the node denote, directly or through further
// aliases, each once.
std::vector<EntityRef> denoted_implicit_aliases(environment::NodeStore& store, EntityRef root) {
  constexpr int MAX_ALIAS_DEPTH = 64;
  std::vector<EntityRef> aliases;
  std::vector<std::pair<EntityRef, int>> stack{{root, 0}};
  while (!stack.empty()) {
    auto [at, depth] = stack.back();
    stack.pop_back();
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (node == nullptr) continue;
    EntityRef target = environment::try_name_target(store, at);
    const vhdl_ast::Node* denoted = target.is_set() && !(target == at) ? store.vhdl_node(target) : nullptr;
    if (denoted != nullptr && denoted->kind() == vhdl_ast::NodeKind::AliasDeclaration) {
      if (aliases_implicit_signal(store, target, *denoted)) {
        if (std::find(aliases.begin(), aliases.end(), target) == aliases.end()) aliases.push_back(target);
      } else if (depth < MAX_ALIAS_DEPTH) {
        const auto& alias = denoted->get<vhdl_ast::AliasDeclaration>();
        if (alias.aliased_name.is_some())
          stack.emplace_back(EntityRef{target.unit, alias.aliased_name}, depth + 1);
      }
    }
    vhdl_ast::visit_children(*node, [&](vhdl_ast::NodeId child) {
      stack.emplace_back(EntityRef{at.unit, child}, depth);
    });
  }
  return aliases;
}

// An alias of an implicit signal declared in a region before the object of its prefix's external name, and
// read by a statement that waits for that object: the statement's scope reserves the implicit signal's entry,
// filled once the name is bound, and the alias reads it.
Outcome reserve_late_aliases(Environment& environment, std::uint32_t scope, EntityRef node) {
  for (EntityRef alias : denoted_implicit_aliases(environment.store, node)) {
    const auto& declaration = environment.store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
    EntityRef attribute{alias.unit, declaration.aliased_name};
    const auto& name = environment.store.vhdl_node(attribute)->get<vhdl_ast::AttributeName>();
    if (!external_names::late_signal_of(environment, EntityRef{attribute.unit, name.prefix}).is_set())
      continue;
    if (auto done = elaborate_implicit_signal(environment, scope, attribute, std::nullopt); !done)
      return done;
    bind_alias(environment, alias);
  }
  return util::Unit{};
}

}  // namespace

EntityRef aliased_implicit_signal(environment::NodeStore& store, EntityRef alias) {
  const vhdl_ast::Node* node = store.vhdl_node(alias);
  if (node == nullptr || !aliases_implicit_signal(store, alias, *node)) return {};
  return EntityRef{alias.unit, node->get<vhdl_ast::AliasDeclaration>().aliased_name};
}

Outcome elaborate_implicit_signal(Environment& environment, std::uint32_t scope, EntityRef attribute,
                                  std::optional<std::uint32_t> reserved) {
  lowering::LoweringContext& context = environment.lowering;
  const vhdl_ast::Node& node = *environment.store.vhdl_node(attribute);
  ImplicitKind kind = *implicit_kind(node);
  const auto& name = node.get<vhdl_ast::AttributeName>();
  auto named = static_signal_leaves(environment, scope, EntityRef{attribute.unit, name.prefix});
  if (!named) return util::Err{std::move(named).error()};
  if (named->kind == StaticSignalName::Kind::NoSignal) {
    EntityRef late = external_names::late_signal_of(environment, EntityRef{attribute.unit, name.prefix});
    if (late.is_set() && !reserved) return reserve_late_implicit(environment, scope, attribute, late);
    if (reserved) return util::Err{internal_error("a bound external name denotes no signal")};
    return util::Unit{};
  }
  if (named->kind == StaticSignalName::Kind::NotStatic)
    return util::Err{context.error_at(
        attribute, scope,
        std::string("the prefix of ") + kind_text(kind) + " is not a static signal name (§ 16.2.4)")};
  std::int64_t parameter = 0;
  if (name.expression.is_some()) {
    auto value = function0::evaluate_scalar(environment, scope, EntityRef{attribute.unit, name.expression});
    if (!value) return util::Err{std::move(value).error()};
    if (*value < 0)
      return util::Err{context.error_at(
          attribute, scope, std::string("the parameter of ") + kind_text(kind) + " is negative (§ 16.2.4)")};
    parameter = *value;
  }
  EntityRef type = implicit_type(environment, attribute);
  auto scalar = function0::scalar_subtype_layout(environment, {attribute, scope}, type);
  if (!scalar) return util::Err{std::move(scalar).error()};
  std::uint64_t value_layout = 0;
  if (!*scalar) {
    if (kind != ImplicitKind::Delayed)
      return util::Err{internal_error(std::string(kind_text(kind)) + " has no scalar subtype")};
    auto layout =
        delayed_layout(environment, scope, attribute, type,
                       named->leaves.layout != 0 ? named->leaves.layout : named->leaves.slice_layout);
    if (!layout) return util::Err{std::move(layout).error()};
    value_layout = *layout;
  }
  const StaticLeaves& leaves = named->leaves;
  const design::SignalInfo prefix_signal = environment.design.signal(leaves.signal);
  std::vector<design::SignalId> prefix =
      design::leaf_ids(leaves.first, leaves.first + leaves.count, prefix_signal.first);
  auto key = std::tuple{kind, prefix, parameter, value_layout};
  design::SignalObjectId object = 0;
  if (auto found = environment.implicit_keys.find(key); found != environment.implicit_keys.end()) {
    object = environment.design.implicit_signals[found->second].signal;
  } else {
    auto made = value_layout != 0 ? make_composite(environment, value_layout, prefix)
                                  : make_scalar(environment, kind, prefix);
    if (!made) return util::Err{std::move(made).error()};
    object = environment.design.register_signal(made->info, {environment.declaration_key(attribute), scope},
                                                made->ids);
    auto index = static_cast<std::uint32_t>(environment.design.implicit_signals.size());
    environment.design.implicit_signals.push_back(
        {std::move(prefix), std::move(made->drivers), parameter, object, kind});
    environment.design.implicit_index[object] = index;
    environment.implicit_keys.emplace(std::move(key), index);
  }
  // Every attribute name has an entry of its own in the instance's signal table.
  const design::SignalIdLayout& ids = environment.design.signal_id_layouts[design::index_of(object)];
  runtime::module::ScopeTables& tables = environment.module.instance_scopes[runtime::module::index_of(scope)];
  runtime::module::IdArrayEntry entry{0, value_layout != 0 ? memory::segment_offset(value_layout) : 0,
                                      ids.address, ids.layout};
  auto slot = reserved ? *reserved : static_cast<std::uint32_t>(tables.signals.size());
  if (reserved)
    fill_shared_signal(environment, scope, slot, entry);
  else
    tables.signals.push_back(entry);
  context.signals[attribute] = lowering::SignalSlot{~slot, scalar->value_or(0), std::nullopt, value_layout};
  environment.signal_objects[attribute] = {object, type, scope};
  return util::Unit{};
}

Outcome elaborate_late_implicit(Environment& environment, const LateImplicit& implicit) {
  if (auto done = elaborate_implicit_signal(environment, implicit.scope, implicit.attribute, implicit.slot);
      !done)
    return done;
  if (implicit.alias.is_set()) bind_alias(environment, implicit.alias);
  return util::Unit{};
}

Outcome elaborate_implicit_signals(Environment& environment, std::uint32_t scope, EntityRef node) {
  // The names are the same in every instance: the node is walked once. A copy, since elaborating one may
  // walk another node.
  auto& walked = environment.implicit_attribute_names;
  auto known = walked.find(node);
  if (known == walked.end()) known = walked.emplace(node, implicit_names(environment.store, node)).first;
  std::vector<EntityRef> names = known->second;
  for (EntityRef name : names) {
    if (environment.store.vhdl_node(name)->kind() == vhdl_ast::NodeKind::AliasDeclaration) {
      if (!defer_alias(environment, scope, name)) bind_alias(environment, name);
      continue;
    }
    if (auto done = elaborate_implicit_signal(environment, scope, name, std::nullopt); !done) return done;
  }
  if (environment.lowering.late_external_signals.empty() ||
      environment.store.vhdl_node(node)->kind() == vhdl_ast::NodeKind::AliasDeclaration)
    return util::Unit{};
  return reserve_late_aliases(environment, scope, node);
}

}  // namespace elaboration

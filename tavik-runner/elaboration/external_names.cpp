// External names.
#include "elaboration/external_names.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "builtin/builtin_library.h"
#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/composite_signals.h"
#include "elaboration/external_name_subtypes.h"
#include "elaboration/function0/composite_values.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/generates.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/objects.h"
#include "elaboration/packages.h"
#include "elaboration/saved_signals.h"
#include "elaboration/shared_signal_slots.h"
#include "elaboration/signals.h"
#include "elaboration/static_signal_names.h"
#include "elaboration/user_errors.h"
#include "elaboration/watchers.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/signals/forces.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "memory/segmented_address.h"
#include "mir/layouts/queries.h"
#include "runtime/module/constants.h"
#include "runtime/module/scope_entries.h"
#include "session/library_session.h"
#include "source/file.h"
#include "vhdl/analyzer/interface_class.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace elaboration::external_names {

namespace {

using vhdl_ast::NodeKind;

// Ok(none): bound; Ok(reason): the object is not elaborated yet; Err: never bindable.
using Attempt = util::Result<std::optional<std::string>, ElaborationError>;

// The region of a path, once the regions recorded so far are entered by their scopes' paths.
const ExternalRegion* region_of(Environment& environment, std::string_view path) {
  const runtime::module::Module& module = environment.module;
  environment.external_names.index_paths(
      [&](std::uint32_t scope) -> std::string_view { return **module.instance_path(scope); });
  return environment.external_names.region(path);
}

// The path text of an instance scope (":tb:u:"), built once and kept.
const std::string& scope_path(Environment& environment, std::uint32_t scope) {
  const std::shared_ptr<const std::string>* path = environment.module.instance_path(scope);
  TAVIK_ASSERT(path != nullptr, "an instance scope has names");
  return **path;
}

std::string lower_text(const names::Identifier& identifier) {
  std::string text = environment::identifier_text(identifier);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<std::string> declared_text(Environment& environment, EntityRef node) {
  const vhdl_ast::Node* read = environment.store.vhdl_node(node);
  std::optional<vhdl_ast::Designator> name = read != nullptr ? read->declared_name() : std::nullopt;
  if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return std::nullopt;
  return lower_text(name->identifier);
}

const char* class_word(vhdl_ast::ObjectClass object_class) {
  switch (object_class) {
    case vhdl_ast::ObjectClass::Signal:
      return "signal";
    case vhdl_ast::ObjectClass::Variable:
      return "variable";
    default:
      return "constant";
  }
}

// The class of a declaration as an external name sees it.
std::optional<vhdl_ast::ObjectClass> target_class(const vhdl_ast::Node& node) {
  switch (node.kind()) {
    case NodeKind::ConstantDeclaration:
    case NodeKind::ParameterSpecification:
      return vhdl_ast::ObjectClass::Constant;
    case NodeKind::SignalDeclaration:
    case NodeKind::ImplicitSignal:  // the GUARD of a block
      return vhdl_ast::ObjectClass::Signal;
    case NodeKind::VariableDeclaration:
      if (node.get<vhdl_ast::VariableDeclaration>().shared) return vhdl_ast::ObjectClass::Variable;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The class of the object at the root of the name that an alias aliases, aliases followed.
std::optional<vhdl_ast::ObjectClass> aliased_class(Environment& environment, EntityRef alias) {
  environment::NodeStore& store = environment.store;
  EntityRef root = environment::follow_aliases(
      store, environment::try_name_target(store, environment::aliased_name(store, alias)));
  const vhdl_ast::Node* node = store.vhdl_node(root);
  if (node == nullptr) return std::nullopt;
  if (const auto* external = node->get_if<vhdl_ast::ExternalName>()) return external->object_class;
  if (node->kind() != NodeKind::InterfaceObjectDeclaration) return target_class(*node);
  return vhdl_analyzer::interface_object_class(store.context(), root);
}

// Whether the declaration is a package or a package instance, whose declarations a pathname may name.
bool is_package(Environment& environment, EntityRef declaration) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(declaration);
  return node != nullptr && (node->kind() == NodeKind::PackageDeclaration ||
                             node->kind() == NodeKind::PackageInstantiationDeclaration);
}

// The text of the index of a pathname element as generate instance names spell it: an enumeration
// literal by its name, any other value by its number.
std::string index_text(Environment& environment, EntityRef expression, std::uint64_t value) {
  const vhdl_ast::Node* literal =
      environment.store.vhdl_node(environment::try_name_target(environment.store, expression));
  if (literal != nullptr && literal->kind() == NodeKind::EnumerationLiteral) {
    const vhdl_ast::Designator& name = literal->get<vhdl_ast::EnumerationLiteral>().name;
    if (name.kind == vhdl_ast::Designator::Kind::Character)
      return "'" + std::string(1, static_cast<char>(name.character)) + "'";
    return lower_text(name.identifier);
  }
  // An enumeration value computed at elaboration, such as a generic's.
  const auto& context = environment.store.context();
  EntityRef type = vhdl_analyzer::recorded_type(context, environment::substitute(expression));
  if (type.is_set() && vhdl_analyzer::type_class_of(context, type) == strings::TypeClass::Enumeration) {
    std::vector<vhdl_analyzer::TextDesignator> literals = vhdl_analyzer::enumeration_literals(context, type);
    if (value < literals.size()) return literal_text(literals[value]);
  }
  return std::to_string(static_cast<std::int64_t>(value));
}

// The value of the index of a pathname element. A globally static index, such as a generic's value, is
// computed in the scope the name stands in; one other than a literal that analysis gave no single meaning
// is refused.
util::Result<std::uint64_t, Attempt> index_value(Environment& environment, const PendingExternalName& pending,
                                                 EntityRef expression) {
  if (std::optional<std::uint64_t> index = lowering::values::static_scalar(environment.store, expression))
    return *index;
  const auto& context = environment.store.context();
  if (!vhdl_analyzer::recorded_type(context, environment::substitute(expression)).is_set())
    return util::Err{Attempt{util::Err{environment.lowering.error_at(
        pending.node, pending.scope,
        "not yet supported: external pathnames with indexes that are not static")}}};
  auto value = function0::evaluate_scalar(environment, pending.scope, expression);
  if (!value) return util::Err{Attempt{util::Err{std::move(value).error()}}};
  return static_cast<std::uint64_t>(*value);
}

// The text of an index that is a literal of more than one visible type, as generate instance names spell it;
// none for an index of another form.
std::optional<std::string> overloaded_literal_text(Environment& environment, EntityRef expression) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(expression);
  if (const auto* name = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr)
    return lower_text(name->identifier);
  if (const auto* character = node != nullptr ? node->get_if<vhdl_ast::CharacterLiteral>() : nullptr)
    return "'" + std::string(1, static_cast<char>(character->character)) + "'";
  return std::nullopt;
}

// Whether values of a type of this class are never discrete, so never the index of a generate block.
bool never_discrete(strings::TypeClass type_class) {
  switch (type_class) {
    case strings::TypeClass::Floating:
    case strings::TypeClass::UniversalReal:
    case strings::TypeClass::Physical:
    case strings::TypeClass::Array:
    case strings::TypeClass::Record:
    case strings::TypeClass::Access:
    case strings::TypeClass::File:
    case strings::TypeClass::Protected:
      return true;
    default:
      return false;
  }
}

// Whether an index is known to be no discrete value: a form that only composite and access values take,
// a base type (a generic type's actual) that is not discrete, or a static value that is neither an integer
// nor an enumeration value.
bool never_discrete_index(Environment& environment, EntityRef expression) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(expression);
  if (node != nullptr &&
      (node->kind() == NodeKind::StringLiteral || node->kind() == NodeKind::BitStringLiteral ||
       node->kind() == NodeKind::Aggregate || node->kind() == NodeKind::NullLiteral))
    return true;
  const auto& context = environment.store.context();
  EntityRef type = lowering::layouts::base_type_of(
      environment.store, vhdl_analyzer::recorded_type(context, environment::substitute(expression)));
  if (type.is_set() && never_discrete(vhdl_analyzer::type_class_of(context, type))) return true;
  std::optional<vhdl_analyzer::StaticValue> value =
      lowering::values::static_value(environment.store, expression);
  return value && !value->is_scalar(vhdl_analyzer::ScalarKind::Integer) &&
         !value->is_scalar(vhdl_analyzer::ScalarKind::Enumeration);
}

// The text of the index of a pathname element that names a block of the statement `label` of the region at
// `path`. An index that analysis gave no single meaning, as a literal of two visible types, is the literal
// of that name of the generate statement's parameter type.
util::Result<std::string, Attempt> index_segment(Environment& environment, const PendingExternalName& pending,
                                                 const std::string& path, const std::string& label,
                                                 EntityRef expression) {
  if (never_discrete_index(environment, expression)) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(expression);
    const auto* name = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr;
    std::string index =
        name != nullptr ? "the index " + lower_text(name->identifier) : std::string("the index");
    return util::Err{Attempt{
        util::Err{environment.lowering.error_at(pending.node, pending.scope,
                                                index + " of the generate statement \"" + label +
                                                    "\" in the external pathname is not a discrete value")}}};
  }
  std::optional<std::string> literal;
  if (!lowering::values::static_scalar(environment.store, expression) &&
      !vhdl_analyzer::recorded_type(environment.store.context(), environment::substitute(expression))
           .is_set())
    literal = overloaded_literal_text(environment, expression);
  if (!literal) {
    auto index = index_value(environment, pending, expression);
    if (!index) return util::Err{std::move(index).error()};
    return index_text(environment, expression, *index);
  }
  const ExternalRegion* region = region_of(environment, path);
  if (region == nullptr || !region->statements_known)
    return util::Err{Attempt{
        std::optional<std::string>{"no declarative region \"" + label + "\" in the external pathname"}}};
  const EntityRef* statement = environment.external_names.statement(*region, label);
  const vhdl_ast::Node* named = statement != nullptr ? environment.store.vhdl_node(*statement) : nullptr;
  // An index on a statement other than a for generate statement names no block: the walk reports it.
  if (named == nullptr || named->kind() != NodeKind::ForGenerateStatement) return *literal;
  for (const vhdl_analyzer::TextDesignator& candidate : generate_literals(environment, *statement)) {
    std::string text = literal_text(candidate);
    if (candidate.tag != vhdl_analyzer::TextDesignator::Tag::Character)
      std::transform(text.begin(), text.end(), text.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == *literal) return literal_text(candidate);
  }
  return util::Err{Attempt{util::Err{
      environment.lowering.error_at(pending.node, pending.scope,
                                    "the index " + *literal + " of the generate statement \"" + label +
                                        "\" in the external pathname is no value of its parameter's type")}}};
}

// The region that a pathname names: its path text and the number of pathname elements it takes; the
// elements after those name packages declared in the region.
struct RegionPath {
  std::string path;
  std::size_t elements = 0;
};

// The region that a pathname names, or the outcome that ends the walk.
util::Result<RegionPath, Attempt> region_path(Environment& environment, const PendingExternalName& pending,
                                              const vhdl_ast::ExternalName& name) {
  auto failed = [&](std::string message) {
    return util::Err{Attempt{util::Err{environment.lowering.error_at(pending.node, pending.scope, message)}}};
  };
  std::string path;
  if (name.path_kind == vhdl_ast::PathKind::Absolute) {
    path = ":";
  } else {
    path = pending.path;
    for (std::uint32_t step = 0; step < name.up_count; ++step) {
      if (path.size() <= 1) return failed("a relative pathname leaves the design hierarchy");
      std::size_t cut = path.rfind(':', path.size() - 2);
      path.resize(cut + 1);
    }
    if (path.size() <= 1) return failed("a relative pathname leaves the design hierarchy");
  }
  for (std::size_t k = 0; k < name.elements.size; ++k) {
    const vhdl_ast::Node* node =
        environment.store.vhdl_node(EntityRef{pending.node.unit, name.elements.data[k]});
    const auto* element = node != nullptr ? node->get_if<vhdl_ast::PathnameElement>() : nullptr;
    if (element == nullptr)
      return util::Err{Attempt{util::Err{
          ElaborationError{runtime::module::OtherError{"a pathname element is no pathname element"}}}}};
    std::string label = lower_text(element->identifier);
    if (const ExternalRegion* region = region_of(environment, path);
        path != ":" && !element->index_expression.is_some() && region != nullptr)
      if (const ExternalTarget* object = environment.external_names.object(*region, label);
          object != nullptr && is_package(environment, object->declaration))
        return RegionPath{path, k};
    std::string segment = label;
    if (element->index_expression.is_some()) {
      auto index = index_segment(environment, pending, path, label,
                                 EntityRef{pending.node.unit, element->index_expression});
      if (!index) return util::Err{std::move(index).error()};
      segment += "(" + *index + ")";
    }
    std::string next = path + segment + ":";
    if (region_of(environment, next) != nullptr) {
      path = std::move(next);
      continue;
    }
    if (path == ":") {
      if (environment.external_names.regions.empty())
        return util::Err{Attempt{std::optional<std::string>{"the root is not elaborated"}}};
      return failed("no declarative region \"" + label + "\" in the external pathname");
    }
    const ExternalRegion* region = region_of(environment, path);
    const EntityRef* statement =
        region != nullptr ? environment.external_names.statement(*region, label) : nullptr;
    std::string missing = "no declarative region \"" + label + "\" in the external pathname";
    // The statements of a region whose declarations are being elaborated are not known yet.
    if (region == nullptr || !region->statements_known)
      return util::Err{Attempt{std::optional<std::string>{missing}}};
    if (statement == nullptr) return failed(missing);
    const vhdl_ast::Node* named = environment.store.vhdl_node(*statement);
    if (named != nullptr && named->kind() == NodeKind::ComponentInstantiationStatement)
      return util::Err{Attempt{std::optional<std::string>{"the component instance \"" + label +
                                                          "\" of an external pathname is not bound"}}};
    if (named != nullptr && named->kind() == NodeKind::ForGenerateStatement && segment != label)
      return util::Err{Attempt{std::optional<std::string>{
          "the generate statement \"" + label + "\" of an external pathname has no block for index " +
          segment.substr(label.size() + 1, segment.size() - label.size() - 2)}}};
    if (named != nullptr &&
        (named->kind() == NodeKind::IfGenerateStatement || named->kind() == NodeKind::CaseGenerateStatement))
      return util::Err{Attempt{std::optional<std::string>{"the generate statement \"" + label +
                                                          "\" of an external pathname generated no block"}}};
    // A block statement later in its region is elaborated after the code that names it.
    if (named != nullptr && named->kind() == NodeKind::BlockStatement)
      return util::Err{Attempt{std::optional<std::string>{missing}}};
    return failed("no declarative region \"" + label + "\" in the external pathname");
  }
  return RegionPath{path, name.elements.size};
}

// The declarations of a package or of the instance that a package instantiation made, with the unit that
// holds them.
struct PackageView {
  const vhdl_ast::PackageDeclaration* package = nullptr;
  ast_core::UnitId unit;
  bool instance = false;
};

std::optional<PackageView> package_view(Environment& environment, EntityRef declaration) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(declaration);
  bool instance = false;
  if (const auto* instantiation =
          node != nullptr ? node->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr) {
    if (!instantiation->instance.node.is_some()) return std::nullopt;
    node = environment.store.vhdl_node(EntityRef{declaration.unit, instantiation->instance.node});
    instance = true;
  }
  const auto* package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (package == nullptr) return std::nullopt;
  return PackageView{package, declaration.unit, instance};
}

// The object that elaboration made for a declaration of a package: for a further instance of a generic
// package, the declaration's own copy.
EntityRef elaborated_object(Environment& environment, EntityRef declaration) {
  auto copy = environment.substitution.find(declaration);
  return copy != environment.substitution.end() ? copy->second : declaration;
}

// The package that the pathname elements from `first` on name, from the package `view` down, at any depth.
util::Result<PackageView, Attempt> nested_package(Environment& environment,
                                                  const PendingExternalName& pending,
                                                  const vhdl_ast::ExternalName& name, std::size_t first,
                                                  PackageView view) {
  for (std::size_t k = first; k <= name.elements.size; ++k) {
    if (!view.instance && !view.package->generics.empty())
      return util::Err{Attempt{util::Err{environment.lowering.error_at(
          pending.node, pending.scope, "an external pathname names an uninstantiated package")}}};
    if (k == name.elements.size) break;
    const auto& element = environment.store.vhdl_node(EntityRef{pending.node.unit, name.elements.data[k]})
                              ->get<vhdl_ast::PathnameElement>();
    std::string label = lower_text(element.identifier);
    std::optional<PackageView> nested;
    for (ast_core::NodeId id : view.package->declarations)
      if (declared_text(environment, EntityRef{view.unit, id}) == label)
        nested = package_view(environment, EntityRef{view.unit, id});
    if (!nested)
      return util::Err{Attempt{util::Err{environment.lowering.error_at(
          pending.node, pending.scope, "no declarative region \"" + label + "\" in the external pathname")}}};
    view = *nested;
  }
  return view;
}

// The declaration of the object that an alias names as a whole, in its own subtype (aliases of aliases
// followed); none for an alias of a part of an object or with a composite subtype of its own.
std::optional<EntityRef> aliased_whole_object(Environment& environment, EntityRef alias) {
  environment::NodeStore& store = environment.store;
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(alias);
    const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::AliasDeclaration>() : nullptr;
    if (declaration == nullptr) break;
    if (declaration->subtype.is_some() &&
        lowering::layouts::shape_is_composite(store, EntityRef{alias.unit, declaration->subtype}))
      return std::nullopt;
    EntityRef aliased = environment::aliased_name(store, alias);
    const vhdl_ast::Node* named = store.vhdl_node(aliased);
    if (named == nullptr ||
        (named->kind() != NodeKind::SimpleName && named->kind() != NodeKind::SelectedName))
      return std::nullopt;
    // A selected name of a record field names a part.
    const vhdl_ast::Node* selected =
        store.vhdl_node(environment::substitute(vhdl_analyzer::name_entity(store.context(), aliased)));
    if (selected != nullptr && selected->kind() == NodeKind::ElementDeclaration) return std::nullopt;
    alias = environment::try_name_target(store, aliased);
    const vhdl_ast::Node* target = store.vhdl_node(alias);
    if (target == nullptr || target->kind() == NodeKind::ElementDeclaration) return std::nullopt;
  }
  return alias;
}

// The object of the region that an alias names as a whole (`aliased_whole_object`); none for an object of
// another region.
const ExternalTarget* aliased_target(Environment& environment, const ExternalRegion& region,
                                     EntityRef alias) {
  std::optional<EntityRef> whole = aliased_whole_object(environment, alias);
  std::optional<std::string> text = whole ? declared_text(environment, *whole) : std::nullopt;
  if (!text) return nullptr;
  const ExternalTarget* target = environment.external_names.object(region, *text);
  return target != nullptr && target->declaration == *whole ? target : nullptr;
}

// Enters the scope-table entry through which the name's code reads its signal: the slot reserved for it
// when its code was lowered before it was bound, else a new one, which the nested scopes made while the
// name waited share. Answers the slot.
std::uint32_t enter_name_signal(Environment& environment, const PendingExternalName& pending,
                                const runtime::module::IdArrayEntry& entry) {
  if (pending.reserved) {
    fill_shared_signal(environment, pending.scope, *pending.reserved, entry);
    return *pending.reserved;
  }
  return enter_shared_signal(environment, pending.scope, pending.first_waiting_copy, entry);
}

// Binds the name's slot for the code lowered after it is bound; code lowered before keeps the slot and the
// layouts of the name's own subtype that the reservation gave it, or learns the object's layout that its
// code reads from the slot.
void bind_name_slot(Environment& environment, const PendingExternalName& pending, lowering::SignalSlot slot) {
  auto& signals = environment.lowering.signals;
  if (!pending.reserved) {
    signals[pending.node] = slot;
    return;
  }
  auto reserved = signals.find(pending.node);
  if (reserved != signals.end() && reserved->second.value_layout == lowering::SignalSlot::LAYOUT_IN_ENTRY)
    reserved->second.value_layout = slot.value_layout;
}

// An external signal name of an alias of a part of a signal: the name gets an ID view of the part's
// leaves, and its drivers and watchers cover only those. A scalar part takes the layout of the name's
// subtype, which must be static. The alias is declared in the region with index `region` and scope
// `scope`, or in a library package (`NO_REGION`, any scope).
Attempt bind_signal_part(Environment& environment, const PendingExternalName& pending,
                         const vhdl_ast::ExternalName& name, std::uint32_t scope, std::uint32_t region,
                         EntityRef alias) {
  lowering::LoweringContext& context = environment.lowering;
  environment::NodeStore& store = environment.store;
  auto refused = [&] {
    return Attempt{
        util::Err{context.not_supported(pending.node, pending.scope, "external names of object aliases")}};
  };
  auto named = alias_signal_leaves(environment, scope, alias);
  if (!named) return Attempt{util::Err{std::move(named).error()}};
  if (named->kind != StaticSignalName::Kind::Leaves) return refused();
  const StaticLeaves& part = named->leaves;
  EntityRef root = environment::follow_aliases(
      store, environment::try_name_target(store, environment::aliased_name(store, alias)));
  auto object = environment.signal_objects.find(root);
  if (object == environment.signal_objects.end() || object->second.object != part.signal) return refused();
  runtime::module::Module& module = environment.module;
  const design::SignalInfo& info = environment.design.signal(part.signal);
  std::vector<design::SignalId> ids = design::leaf_ids(part.first, part.first + part.count, info.first);
  auto exhausted = [] {
    return Attempt{util::Err{ElaborationError{runtime::module::OtherError{"out of memory"}}}};
  };
  EntityRef subtype{pending.node.unit, name.subtype};
  bool composite = lowering::layouts::shape_is_composite(store, subtype);
  // The part is checked as a whole object would be; a composite part is read through the name's own
  // index ranges when its subtype gives them.
  auto checked = check_subtype(environment, pending.node, pending.scope, subtype, alias, region,
                               composite ? part.layout : 0);
  if (!checked) return Attempt{util::Err{std::move(checked).error()}};
  std::uint64_t layout = *checked != 0 ? *checked : part.layout;
  ExternalPart recorded{part.first, part.count, 0, 0};
  if (!composite) {
    auto scalar = function0::scalar_subtype_layout(environment, {pending.node, pending.scope}, subtype);
    if (!scalar) return Attempt{util::Err{std::move(scalar).error()}};
    if (!*scalar || ids.size() != 1) return refused();
    auto cell = runtime::module::push_u32_constant(module, ids.front());
    if (!cell) return exhausted();
    std::uint32_t slot = enter_name_signal(environment, pending, {0, 0, cell->data, cell->layout});
    environment.design.part_id_cells.push_back({cell->data, cell->layout});
    bind_name_slot(environment, pending, lowering::SignalSlot{~slot, **scalar, std::nullopt, 0});
  } else {
    auto id_layout = design::layouts::signal_id_layout(module, layout);
    if (!id_layout) return Attempt{util::Err{internal_error(id_layout.error())}};
    auto view = runtime::module::id_layout(module, ids, id_layout->layout);
    if (!view) return exhausted();
    std::uint32_t slot = enter_name_signal(environment, pending,
                                           {0, memory::segment_offset(layout), view->data, view->layout});
    environment.design.part_id_cells.push_back({view->data, view->layout});
    bind_name_slot(environment, pending, lowering::SignalSlot{~slot, 0, std::nullopt, layout});
    recorded.layout = layout;
    recorded.id_layout = id_layout->layout;
  }
  environment.signal_objects[pending.node] = object->second;
  environment.external_parts[pending.node] = recorded;
  context.external_signal_targets[pending.node] = root;
  return Attempt{std::nullopt};
}

// An external constant name of an alias of a part of a constant: the name takes the value of the part,
// computed in `scope`, checked as a whole object would be. The alias is declared in the region with index
// `region` and scope `scope`, or in a library package (`NO_REGION`, any scope: package objects live in the
// global tables).
Attempt bind_constant_part(Environment& environment, const PendingExternalName& pending,
                           const vhdl_ast::ExternalName& name, std::uint32_t scope, std::uint32_t region,
                           EntityRef alias) {
  environment::NodeStore& store = environment.store;
  EntityRef aliased = environment::aliased_name(store, alias);
  EntityRef subtype{pending.node.unit, name.subtype};
  function0::Site site{pending.node, scope};
  if (!lowering::layouts::shape_is_composite(store, subtype)) {
    if (auto checked = check_subtype(environment, pending.node, pending.scope, subtype, alias, region, 0);
        !checked)
      return Attempt{util::Err{std::move(checked).error()}};
    auto value = function0::scalar_of_subtype(environment, site, subtype, aliased);
    if (!value) return Attempt{util::Err{std::move(value).error()}};
    plan_constant(environment, pending.node, pending.owner);
    if (auto stored = store_constant(environment, pending.node, pending.scope, *value); !stored)
      return Attempt{util::Err{std::move(stored).error()}};
    return Attempt{std::nullopt};
  }
  auto value = function0::composite_of_expression(environment, site, aliased);
  if (!value) return Attempt{util::Err{std::move(value).error()}};
  // An alias with a constrained subtype of its own gives the part that subtype's index ranges.
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  if (EntityRef own{alias.unit, declaration.subtype};
      declaration.subtype.is_some() && lowering::layouts::shape_is_composite(store, own)) {
    auto open = lowering::layouts::is_unconstrained(store, own);
    if (open.ok() && !*open) {
      auto layout = subtype_value_layout(environment, alias, scope, own);
      if (!layout) return Attempt{util::Err{std::move(layout).error()}};
      if (mir::layouts::differ_in_lengths(design::layouts::ReadOnlyMemory(environment.module), *layout,
                                          value->layout))
        return Attempt{util::Err{environment.lowering.error_at(
            alias, scope,
            "the subtype of an alias does not have a matching element for each element of its object")}};
      value->layout = *layout;
    }
  }
  auto view = check_subtype(environment, pending.node, pending.scope, subtype, alias, region, value->layout);
  if (!view) return Attempt{util::Err{std::move(view).error()}};
  if (*view != 0) value->layout = *view;
  plan_constant(environment, pending.node, pending.owner);
  if (auto stored = store_constant(environment, pending.node, pending.scope, *value); !stored)
    return Attempt{util::Err{std::move(stored).error()}};
  return Attempt{std::nullopt};
}

// The value of the constant `declaration` when it is a composite whose value analysis knows, which has no
// stored value; none otherwise.
ast_core::NodeId static_composite_value(Environment& environment, EntityRef declaration) {
  const auto* constant = environment.store.vhdl_node(declaration)->get_if<vhdl_ast::ConstantDeclaration>();
  if (constant == nullptr || !constant->value.is_some()) return ast_core::NodeId::none();
  auto scalar = lowering::layouts::subtype_of_name(
      environment.store, lowering::values::object_subtype(environment.store, declaration));
  if (!scalar || *scalar ||
      !lowering::values::static_value(environment.store, EntityRef{declaration.unit, constant->value}))
    return ast_core::NodeId::none();
  return constant->value;
}

// Binds the external name to the composite constant `declaration`, whose value `static_composite_value`
// gives: the name takes that value. The constant is an object of the region with index `region`, or of a
// package (`NO_REGION`).
Attempt bind_static_constant(Environment& environment, const PendingExternalName& pending,
                             const vhdl_ast::ExternalName& name, EntityRef declaration,
                             std::uint32_t region) {
  auto value = function0::composite_of_declaration(
      environment, {pending.node, pending.scope}, declaration,
      EntityRef{declaration.unit, static_composite_value(environment, declaration)});
  if (!value) return Attempt{util::Err{std::move(value).error()}};
  auto view = check_subtype(environment, pending.node, pending.scope,
                            EntityRef{pending.node.unit, name.subtype}, declaration, region, value->layout);
  if (!view) return Attempt{util::Err{std::move(view).error()}};
  if (*view != 0) value->layout = *view;
  plan_constant(environment, pending.node, pending.owner);
  if (auto stored = store_constant(environment, pending.node, pending.scope, *value); !stored)
    return Attempt{util::Err{std::move(stored).error()}};
  return Attempt{std::nullopt};
}

Attempt bind(Environment& environment, const PendingExternalName& pending, const vhdl_ast::ExternalName& name,
             const ExternalRegion& region, const ExternalTarget& target) {
  lowering::LoweringContext& context = environment.lowering;
  auto failed = [&](std::string message) {
    return Attempt{util::Err{context.error_at(pending.node, pending.scope, message)}};
  };
  const vhdl_ast::Node& declaration = *environment.store.vhdl_node(target.declaration);
  if (declaration.kind() == NodeKind::AliasDeclaration) {
    const ExternalTarget* aliased = aliased_target(environment, region, target.declaration);
    if (aliased == nullptr) {
      std::optional<vhdl_ast::ObjectClass> found = aliased_class(environment, target.declaration);
      if (found && *found != name.object_class) {
        std::string word = class_word(name.object_class);
        return failed("the object denoted by an external " + word + " name is not a " + word);
      }
      if (name.object_class == vhdl_ast::ObjectClass::Signal)
        return bind_signal_part(environment, pending, name, region.scope, region.index, target.declaration);
      if (found == vhdl_ast::ObjectClass::Constant)
        return bind_constant_part(environment, pending, name, region.scope, region.index, target.declaration);
      return Attempt{
          util::Err{context.not_supported(pending.node, pending.scope, "external names of object aliases")}};
    }
    ExternalTarget copy = *aliased;  // binding may record regions, which moves the table's entries
    return bind(environment, pending, name, region, copy);
  }
  std::string word = class_word(name.object_class);
  // A port is a signal and a generic a constant of the instance.
  std::optional<vhdl_ast::ObjectClass> found_class =
      declaration.kind() != NodeKind::InterfaceObjectDeclaration ? target_class(declaration)
      : environment.signal_objects.contains(target.declaration)  ? vhdl_ast::ObjectClass::Signal
                                                                 : vhdl_ast::ObjectClass::Constant;
  if (found_class != name.object_class)
    return failed("the object denoted by an external " + word + " name is not a " + word);
  switch (name.object_class) {
    case vhdl_ast::ObjectClass::Signal: {
      if (!target.signal)
        return Attempt{util::Err{context.not_supported(pending.node, pending.scope,
                                                       "external names of objects without a scoped ID")}};
      // The object that the region bound, which a later instance of the same design entity rebinds.
      auto current = environment.signal_objects.find(target.declaration);
      TAVIK_ASSERT(target.object || current != environment.signal_objects.end(),
                   "an elaborated signal has a signal object");
      SignalObject object = target.object ? *target.object : current->second;
      // The slot recorded with the region has the layout of this instance's object.
      auto view = check_subtype(
          environment, pending.node, pending.scope, EntityRef{pending.node.unit, name.subtype},
          target.declaration, region.index,
          target.signal->value_layout != 0 ? target.signal->value_layout : target.signal->subtype);
      if (!view) return Attempt{util::Err{std::move(view).error()}};
      runtime::module::IdArrayEntry entry =
          environment.module.instance_scopes[runtime::module::index_of(region.scope)]
              .signals[~target.signal->scoped_id];
      if (*view != 0) {
        // The name reads the object's elements through its own index ranges.
        auto ids = design::layouts::signal_id_layout(environment.module, *view);
        if (!ids) return Attempt{util::Err{internal_error(std::move(ids).error())}};
        entry.word = memory::segment_offset(*view);
        entry.layout = ids->layout;
      }
      std::uint32_t slot = enter_name_signal(environment, pending, entry);
      lowering::SignalSlot bound = *target.signal;
      bound.scoped_id = ~slot;
      if (*view != 0) bound.value_layout = *view;
      bind_name_slot(environment, pending, bound);
      environment.signal_objects[pending.node] = object;
      context.external_signal_targets[pending.node] = target.declaration;
      return Attempt{std::nullopt};
    }
    case vhdl_ast::ObjectClass::Constant: {
      auto planned = context.constants.find(target.declaration);
      if (planned == context.constants.end()) {
        if (!static_composite_value(environment, target.declaration).is_some())
          return Attempt{util::Err{context.not_supported(pending.node, pending.scope,
                                                         "external names of objects without a scoped ID")}};
        return bind_static_constant(environment, pending, name, target.declaration, region.index);
      }
      const runtime::module::ConstantEntry& entry =
          runtime::module::constant_entry(environment.module, region.scope, planned->second);
      if (entry.set == 0)
        return Attempt{std::optional<std::string>{"the object of an external name is not elaborated"}};
      // A generate parameter is checked against the subtype of its range; one of a range that is no
      // subtype name against the range's type, and its value against the name's subtype.
      bool parameter = declaration.kind() == NodeKind::ParameterSpecification;
      auto view =
          check_subtype(environment, pending.node, pending.scope, EntityRef{pending.node.unit, name.subtype},
                        target.declaration, region.index,
                        entry.layout == 0 || parameter
                            ? 0
                            : mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, entry.layout));
      if (!view) return Attempt{util::Err{std::move(view).error()}};
      if (anonymous_parameter(environment.store, target.declaration))
        if (auto scalar = lowering::values::static_scalar_subtype(
                context, EntityRef{pending.node.unit, name.subtype})) {
          std::uint64_t stored = 0;
          std::memcpy(&stored,
                      design::layouts::ReadOnlyMemory(environment.module)
                          .resolve(mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, entry.value)),
                      sizeof stored);
          if (!design::layouts::word_in_layout(environment.module, scalar->layout, stored))
            return failed(
                "the subtype of an external name does not have the bounds and the direction of the subtype "
                "of "
                "its object");
        }
      runtime::module::ConstantEntry copied = entry;
      if (*view != 0) copied.layout = memory::segment_offset(*view);
      std::uint32_t id = plan_constant(environment, pending.node, pending.owner);
      runtime::module::ScopeTables& tables = environment.module.scope(pending.scope, id);
      runtime::module::set_constant_entry(tables, id, copied);
      return Attempt{std::nullopt};
    }
    case vhdl_ast::ObjectClass::Variable: {
      auto shared = context.shared_variables.find(target.declaration);
      if (shared == context.shared_variables.end())
        return Attempt{std::optional<std::string>{"the object of an external name is not elaborated"}};
      if (auto checked =
              check_subtype(environment, pending.node, pending.scope,
                            EntityRef{pending.node.unit, name.subtype}, target.declaration, region.index, 0);
          !checked)
        return Attempt{util::Err{std::move(checked).error()}};
      runtime::module::VariableEntry entry =
          environment.module.instance_scopes[runtime::module::index_of(region.scope)]
              .variables[~shared->second.scoped_id];
      auto& variables =
          environment.module.instance_scopes[runtime::module::index_of(pending.scope)].variables;
      std::uint32_t slot = runtime::module::append_variable(variables, entry);
      lowering::SharedVariableSlot bound = shared->second;
      bound.scoped_id = ~slot;
      context.shared_variables[pending.node] = bound;
      return Attempt{std::nullopt};
    }
    default:
      return Attempt{
          util::Err{context.not_supported(pending.node, pending.scope, "external variable names")}};
  }
}

// An object of a library package, `@lib.pkg.obj`: package objects live in the global tables, so the name
// reads them through the same entries.
Attempt package_object(Environment& environment, const PendingExternalName& pending,
                       const vhdl_ast::ExternalName& name) {
  lowering::LoweringContext& context = environment.lowering;
  auto failed = [&](std::string message) {
    return Attempt{util::Err{context.error_at(pending.node, pending.scope, message)}};
  };
  const session::LibrarySession& session = environment.store.session();
  session::LibraryKey library;
  if (name.library.eq_ignore_case(names::Identifier::basic("work"))) {
    if (!session.unit_exists(pending.node.unit))
      return Attempt{
          util::Err{ElaborationError{runtime::module::OtherError{"an external name has no design unit"}}}};
    library = session.unit(pending.node.unit).library;
  } else {
    library = session.find_library(name.library);
    if (!library.is_some())
      return failed("no library \"" + lower_text(name.library) + "\" for the external pathname");
  }
  if (name.elements.size == 0)
    return Attempt{
        util::Err{ElaborationError{runtime::module::OtherError{"a package pathname names no package"}}}};
  std::vector<const vhdl_ast::PathnameElement*> elements;
  for (ast_core::NodeId id : name.elements) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(EntityRef{pending.node.unit, id});
    const auto* element = node != nullptr ? node->get_if<vhdl_ast::PathnameElement>() : nullptr;
    if (element == nullptr)
      return Attempt{util::Err{
          ElaborationError{runtime::module::OtherError{"a pathname element is no pathname element"}}}};
    elements.push_back(element);
  }
  std::string label = lower_text(elements.front()->identifier);
  ast_core::UnitId unit =
      session.library(library).index.find(session::DesignUnitName::primary(elements.front()->identifier));
  const vhdl_ast::DesignUnit* design_unit = unit.is_some() ? environment.store.unit(unit) : nullptr;
  std::optional<PackageView> first =
      design_unit != nullptr ? package_view(environment, EntityRef{unit, design_unit->root()}) : std::nullopt;
  if (!first) return failed("no declarative region \"" + label + "\" in the external pathname");
  if (first->instance || first->package->generics.empty())
    if (auto done = elaborate_package_unit(environment, unit, pending.scope); !done)
      return Attempt{util::Err{std::move(done).error()}};
  auto view = nested_package(environment, pending, name, 1, *first);
  if (!view) return std::move(view).error();
  std::string object = lower_text(name.object);
  for (ast_core::NodeId id : view->package->declarations) {
    EntityRef written{view->unit, id};
    if (declared_text(environment, written) != object) continue;
    std::string word = class_word(name.object_class);
    if (environment.store.vhdl_node(written)->kind() == NodeKind::AliasDeclaration) {
      std::optional<vhdl_ast::ObjectClass> aliased = aliased_class(environment, written);
      if (aliased && *aliased != name.object_class)
        return failed("the object denoted by an external " + word + " name is not a " + word);
      if (aliased == vhdl_ast::ObjectClass::Signal)
        return bind_signal_part(environment, pending, name, pending.scope, ExternalNames::NO_REGION, written);
      if (aliased == vhdl_ast::ObjectClass::Constant)
        return bind_constant_part(environment, pending, name, pending.scope, ExternalNames::NO_REGION,
                                  written);
      // A shared variable is named through an alias of it as a whole only.
      std::optional<EntityRef> whole = aliased_whole_object(environment, written);
      if (!whole)
        return Attempt{util::Err{context.not_supported(
            pending.node, pending.scope, "external variable names of aliases of parts of shared variables")}};
      written = *whole;
    }
    const vhdl_ast::Node& found = *environment.store.vhdl_node(written);
    if (target_class(found) != name.object_class)
      return failed("the object denoted by an external " + word + " name is not a " + word);
    EntityRef declaration = elaborated_object(environment, written);
    auto signal = context.signals.find(declaration);
    std::uint64_t layout = 0;
    if (signal != context.signals.end())
      layout = signal->second.value_layout != 0 ? signal->second.value_layout : signal->second.subtype;
    if (auto checked = check_subtype(environment, pending.node, pending.scope,
                                     EntityRef{pending.node.unit, name.subtype}, declaration,
                                     ExternalNames::NO_REGION, layout);
        !checked)
      return Attempt{util::Err{std::move(checked).error()}};
    if (auto constant = context.constants.find(declaration); constant != context.constants.end()) {
      context.constants[pending.node] = constant->second;
      return Attempt{std::nullopt};
    }
    if (signal != context.signals.end()) {
      lowering::SignalSlot slot = signal->second;
      context.signals[pending.node] = slot;
      environment.signal_objects[pending.node] = environment.signal_objects.at(declaration);
      context.external_signal_targets[pending.node] = declaration;
      return Attempt{std::nullopt};
    }
    if (auto shared = context.shared_variables.find(declaration); shared != context.shared_variables.end()) {
      lowering::SharedVariableSlot slot = shared->second;
      context.shared_variables[pending.node] = slot;
      return Attempt{std::nullopt};
    }
    if (static_composite_value(environment, declaration).is_some())
      return bind_static_constant(environment, pending, name, declaration, ExternalNames::NO_REGION);
    return Attempt{std::optional<std::string>{"the object of an external name is not elaborated"}};
  }
  return failed("the external pathname has no object \"" + object + "\"");
}

// An object of a package or package instance declared in a region of the design, `.tb.u.pkg.obj`: it lives
// in the region's instance.
Attempt region_package_object(Environment& environment, const PendingExternalName& pending,
                              const vhdl_ast::ExternalName& name, const ExternalRegion& region,
                              std::size_t first) {
  const auto& element = environment.store.vhdl_node(EntityRef{pending.node.unit, name.elements.data[first]})
                            ->get<vhdl_ast::PathnameElement>();
  const ExternalTarget* package = environment.external_names.object(region, lower_text(element.identifier));
  TAVIK_ASSERT(package != nullptr, "the package of a region path is an object of the region");
  std::optional<PackageView> outer = package_view(environment, package->declaration);
  if (!outer)
    return Attempt{
        util::Err{ElaborationError{runtime::module::OtherError{"a region's package has no declarations"}}}};
  auto view = nested_package(environment, pending, name, first + 1, *outer);
  if (!view) return std::move(view).error();
  std::string object = lower_text(name.object);
  for (ast_core::NodeId id : view->package->declarations) {
    EntityRef written{view->unit, id};
    if (declared_text(environment, written) != object) continue;
    EntityRef declaration = elaborated_object(environment, written);
    ExternalTarget target{declaration, std::nullopt, std::nullopt};
    const auto& package_signals = environment.external_names.package_signals;
    if (auto signal = package_signals.find({region.index, declaration}); signal != package_signals.end())
      target.signal = signal->second;
    return bind(environment, pending, name, region, target);
  }
  return Attempt{util::Err{environment.lowering.error_at(
      pending.node, pending.scope, "the external pathname has no object \"" + object + "\"")}};
}

Attempt bind_name(Environment& environment, const PendingExternalName& pending) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(pending.node);
  const auto* name = node != nullptr ? node->get_if<vhdl_ast::ExternalName>() : nullptr;
  if (name == nullptr)
    return Attempt{
        util::Err{ElaborationError{runtime::module::OtherError{"an external name is no external name"}}}};
  if (name->path_kind == vhdl_ast::PathKind::Package) return package_object(environment, pending, *name);
  auto path = region_path(environment, pending, *name);
  if (!path) return std::move(path).error();
  const ExternalRegion* found = region_of(environment, path->path);
  TAVIK_ASSERT(found != nullptr, "the region of a region path is recorded");
  const ExternalRegion& region = *found;
  if (path->elements < name->elements.size)
    return region_package_object(environment, pending, *name, region, path->elements);
  std::string object = lower_text(name->object);
  const ExternalTarget* target = environment.external_names.object(region, object);
  if (target == nullptr) {
    std::string missing = "the external pathname has no object \"" + object + "\"";
    // A region whose statements are not known yet is still elaborating its declarations.
    if (!region.statements_known) return Attempt{std::optional<std::string>{missing}};
    return Attempt{util::Err{environment.lowering.error_at(pending.node, pending.scope, missing)}};
  }
  ExternalTarget copy = *target;  // binding may record regions, which moves the table's entries
  return bind(environment, pending, *name, region, copy);
}

// The static waits of the code lowered before the signal, a name or an implicit signal of one, was bound
// watch its object now.
Done watch_bound(Environment& environment, const RegionDeclaration& key) {
  auto& late = environment.external_names.late_watches;
  auto watches = late.find(key);
  if (watches == late.end()) return util::Unit{};
  std::vector<LateWatch> taken = std::move(watches->second);
  late.erase(watches);
  for (const LateWatch& watch : taken)
    if (auto done = watch_late(environment, key.first, watch); !done) return done;
  return util::Unit{};
}

// Elaborates the implicit signals of the name, bound in its scope just now, and watches them for the waits
// on them.
Done implicit_late(Environment& environment, const RegionDeclaration& key) {
  auto& late = environment.external_names.late_implicits;
  for (std::size_t k = 0; k < late.size();) {
    if (late[k].scope != key.first || !(late[k].name == key.second)) {
      ++k;
      continue;
    }
    LateImplicit taken = late[k];
    late.erase(late.begin() + static_cast<std::ptrdiff_t>(k));
    if (auto done = elaborate_late_implicit(environment, taken); !done) return done;
    if (auto done = watch_bound(environment, {taken.scope, taken.attribute}); !done) return done;
  }
  return util::Unit{};
}

// Adds the drivers of the processes that drive the name, bound in its scope just now, once all the late
// names that each drives are bound, each name bound as its scope bound it.
Done drive_late(Environment& environment, const RegionDeclaration& key) {
  auto& late = environment.external_names.late_drivers;
  for (std::size_t k = 0; k < late.size();) {
    LateDrivers& record = late[k];
    if (record.scope != key.first || !record.slots.contains(key.second)) {
      ++k;
      continue;
    }
    record.bound.push_back(save_signal(environment, key.second));
    if (record.bound.size() < record.slots.size()) {
      ++k;
      continue;
    }
    LateDrivers taken = std::move(record);
    late.erase(late.begin() + static_cast<std::ptrdiff_t>(k));
    std::vector<SavedSignal> current;
    for (const SavedSignal& bound : taken.bound) {
      current.push_back(save_signal(environment, bound.declaration));
      restore_signal(environment, bound, true);
    }
    auto drivers =
        target_drivers(environment, taken.targets, taken.scope, taken.process, taken.view, &taken.slots);
    for (const SavedSignal& entry : current) restore_signal(environment, entry, true);
    if (!drivers) return util::Err{std::move(drivers).error()};
  }
  return util::Unit{};
}

// Stores the mode that a force without one takes on the object of a name bound after its code was lowered.
Done store_force_mode(Environment& environment, const PendingExternalName& pending) {
  const auto& modes = environment.lowering.late_force_modes;
  auto mode = modes.find(pending.node);
  if (!pending.reserved || mode == modes.end()) return util::Unit{};
  const auto& targets = environment.lowering.external_signal_targets;
  auto target = targets.find(pending.node);
  bool out = target != targets.end() &&
             lowering::signals::object_force_mode(environment.store, target->second) == mir::ForceMode::Out;
  return store_constant_word(environment, mode->second, pending.scope, {out ? 1u : 0u, 0});
}

// Binds the name in its scope once; each instance of the region that holds it binds it again.
Attempt attempt(Environment& environment, const PendingExternalName& pending) {
  RegionDeclaration key{pending.scope, pending.node};
  if (environment.external_names.bound.contains(key)) return Attempt{std::nullopt};
  Attempt tried = bind_name(environment, pending);
  if (!tried || *tried) return tried;
  environment.external_names.bound.insert(key);
  if (auto done = watch_bound(environment, key); !done) return Attempt{util::Err{std::move(done).error()}};
  if (auto done = drive_late(environment, key); !done) return Attempt{util::Err{std::move(done).error()}};
  if (auto done = implicit_late(environment, key); !done) return Attempt{util::Err{std::move(done).error()}};
  if (auto done = store_force_mode(environment, pending); !done)
    return Attempt{util::Err{std::move(done).error()}};
  return tried;
}

// Retries the waiting names once, when a region was elaborated since the last retry.
Done resolve_pending(Environment& environment) {
  ExternalNames& names = environment.external_names;
  if (names.pending.empty() || names.draining || names.drained == names.generation) return util::Unit{};
  names.draining = true;
  names.drained = names.generation;
  std::vector<PendingExternalName> taken = std::move(names.pending);
  names.pending.clear();
  std::vector<PendingExternalName> kept;
  Done result = util::Unit{};
  for (PendingExternalName& entry : taken) {
    if (!result) {
      kept.push_back(std::move(entry));
      continue;
    }
    Attempt tried = attempt(environment, entry);
    if (!tried)
      result = util::Err{std::move(tried).error()};
    else if (*tried)
      kept.push_back(std::move(entry));
  }
  for (PendingExternalName& entry : names.pending) kept.push_back(std::move(entry));
  names.pending = std::move(kept);
  names.draining = false;
  return result;
}

// Binds one name now or leaves it waiting.
Done elaborate_name(Environment& environment, PendingExternalName pending) {
  Attempt tried = attempt(environment, pending);
  if (!tried) return util::Err{std::move(tried).error()};
  if (!*tried) return util::Unit{};
  pending.first_waiting_copy = table_copy_count(environment, pending.scope);
  environment.external_names.pending.push_back(std::move(pending));
  return util::Unit{};
}

// Depth first in the order of the children, with a stack of its own: an operator chain nests one level a
// term.
void walk_names(Environment& environment, EntityRef root, std::vector<EntityRef>& found) {
  std::vector<EntityRef> stack{root};
  std::vector<EntityRef> children;
  while (!stack.empty()) {
    EntityRef node = stack.back();
    stack.pop_back();
    const vhdl_ast::Node* read = environment.store.vhdl_node(node);
    if (read == nullptr) continue;
    if (read->kind() == NodeKind::ExternalName) {
      found.push_back(node);
      continue;
    }
    children.clear();
    vhdl_ast::visit_children(*read, [&](ast_core::NodeId child) {
      if (child.is_some()) children.push_back(EntityRef{node.unit, child});
    });
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

// Adds the external names written in the node, walked once for all instances.
void collect_names(Environment& environment, EntityRef node, std::vector<EntityRef>& found) {
  auto& written = environment.external_names.written;
  auto known = written.find(node);
  if (known == written.end()) {
    std::vector<EntityRef> names;
    walk_names(environment, node, names);
    known = written.emplace(node, std::move(names)).first;
  }
  found.insert(found.end(), known->second.begin(), known->second.end());
}

constexpr const char* NOT_ELABORATED = "the object denoted by an external name is not elaborated yet";

// The first of the names that still waits for its object.
const PendingExternalName* first_waiting(Environment& environment, const std::vector<EntityRef>& names) {
  for (const PendingExternalName& pending : environment.external_names.pending)
    if (std::find(names.begin(), names.end(), pending.node) != names.end()) return &pending;
  return nullptr;
}

// Adds the external names that the aliases named in the node alias, through aliases of aliases too.
void collect_aliased_names(Environment& environment, EntityRef node, std::vector<EntityRef>& found,
                           int depth) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* read = store.vhdl_node(node);
  if (read == nullptr || depth > 64) return;
  if (read->kind() == NodeKind::ExternalName) return;
  EntityRef target = environment::try_name_target(store, node);
  const vhdl_ast::Node* denoted = target.is_set() ? store.vhdl_node(target) : nullptr;
  if (denoted != nullptr && denoted->kind() == NodeKind::AliasDeclaration && !(target == node)) {
    EntityRef aliased = environment::aliased_name(store, target);
    if (aliased.is_set()) {
      collect_names(environment, aliased, found);
      collect_aliased_names(environment, aliased, found, depth + 1);
    }
  }
  vhdl_ast::visit_children(*read, [&](ast_core::NodeId child) {
    if (child.is_some()) collect_aliased_names(environment, EntityRef{node.unit, child}, found, depth + 1);
  });
}

// Binds the external names written in the statement and returns the first name it reads, written in it or
// through an alias, whose object is not elaborated yet.
util::Result<const PendingExternalName*, ElaborationError> bind_statement_names(Environment& environment,
                                                                                std::uint32_t scope,
                                                                                EntityRef statement,
                                                                                EntityRef owner) {
  if (auto done = resolve_pending(environment); !done) return util::Err{std::move(done).error()};
  std::vector<EntityRef> found;
  collect_names(environment, statement, found);
  for (EntityRef name : found)
    if (auto done = elaborate_name(environment, {name, scope, scope_path(environment, scope), owner}); !done)
      return util::Err{std::move(done).error()};
  if (environment.external_names.pending.empty()) return nullptr;
  collect_aliased_names(environment, statement, found, 0);
  return first_waiting(environment, found);
}

// Reserves the slot through which the code of a statement reads a signal name whose object is elaborated
// after the statement's region (or enters again the one reserved for an earlier statement of the region),
// the slot taking the layout of the name's own subtype, or, when that takes its bounds from the object,
// reading the object's layout from the slot as it runs; false for a name that cannot be read so: one of
// another class or of a library package.
util::Result<bool, ElaborationError> reserve_late(Environment& environment, PendingExternalName& pending) {
  environment::NodeStore& store = environment.store;
  const auto& name = store.vhdl_node(pending.node)->get<vhdl_ast::ExternalName>();
  if (name.object_class != vhdl_ast::ObjectClass::Signal || name.path_kind == vhdl_ast::PathKind::Package)
    return false;
  EntityRef subtype{pending.node.unit, name.subtype};
  auto layout = name_layout(environment, pending.node, pending.scope, subtype);
  if (!layout) return util::Err{std::move(layout).error()};
  bool composite = lowering::layouts::shape_is_composite(store, subtype);
  if (!*layout && !composite) return false;
  std::uint64_t value_layout = *layout ? **layout : lowering::SignalSlot::LAYOUT_IN_ENTRY;
  if (!pending.reserved) {
    auto& signals = environment.module.instance_scopes[runtime::module::index_of(pending.scope)].signals;
    pending.reserved = static_cast<std::uint32_t>(signals.size());
    signals.push_back({});
  }
  // Until it is bound in this scope the name denotes no object, not the one another instance bound it to.
  environment.signal_objects.erase(pending.node);
  environment.external_parts.erase(pending.node);
  // A force without a mode reads the mode of the object from a constant stored once the name is bound.
  if (!environment.lowering.late_force_modes.contains(pending.node))
    environment.lowering.late_force_modes.emplace(pending.node, next_constant_id(environment, pending.owner));
  environment.lowering.signals[pending.node] = lowering::SignalSlot{
      ~*pending.reserved, composite ? 0 : value_layout, std::nullopt, composite ? value_layout : 0};
  environment.lowering.late_external_signals.insert(pending.node);
  return true;
}

// A name that waits in a region around the statement's, for an alias declared there, waits in the
// statement's scope too: that scope copied the region's signal table when it was made, so the slot its code
// reads the name through is one of its own, bound like a name written in its region. The nearest region
// around whose name waits is the one the statement sees.
void wait_in_scope(Environment& environment, std::uint32_t scope, const std::vector<EntityRef>& names) {
  std::vector<PendingExternalName>& pending = environment.external_names.pending;
  const std::string& path = scope_path(environment, scope);
  for (EntityRef name : names) {
    const PendingExternalName* nearest = nullptr;
    bool own = false;
    for (const PendingExternalName& entry : pending) {
      if (!(entry.node == name)) continue;
      own = own || entry.scope == scope;
      if (entry.scope != scope && entry.path.size() < path.size() && path.starts_with(entry.path) &&
          (nearest == nullptr || entry.path.size() > nearest->path.size()))
        nearest = &entry;
    }
    if (own || nearest == nullptr || environment.external_names.bound.contains({scope, name})) continue;
    PendingExternalName copy{name,           scope,        nearest->path,
                             nearest->owner, std::nullopt, table_copy_count(environment, scope)};
    pending.push_back(std::move(copy));
  }
}

// Records the slots of the signals of a package, or package instance, declared in the region, at any depth.
void record_package_signals(Environment& environment, ExternalRegion& region, EntityRef package, int depth) {
  std::optional<PackageView> view = package_view(environment, package);
  if (!view || depth > 64) return;
  for (ast_core::NodeId id : view->package->declarations) {
    EntityRef declaration{view->unit, id};
    if (is_package(environment, declaration)) {
      record_package_signals(environment, region, declaration, depth + 1);
      continue;
    }
    EntityRef object = elaborated_object(environment, declaration);
    if (auto signal = environment.lowering.signals.find(object); signal != environment.lowering.signals.end())
      environment.external_names.package_signals.insert_or_assign({region.index, object}, signal->second);
  }
}

// The number of the identifier that a declaration or statement declares; none when it declares none.
std::optional<std::uint32_t> declared_number(Environment& environment, EntityRef node) {
  ExternalNames& names = environment.external_names;
  auto known = names.declared_names.find(node);
  if (known == names.declared_names.end()) {
    std::optional<std::string> text = declared_text(environment, node);
    known = names.declared_names.emplace(node, text ? names.number(*text) : ExternalNames::NO_NAME).first;
  }
  if (known->second == ExternalNames::NO_NAME) return std::nullopt;
  return known->second;
}

// Makes one declaration of the region findable by its name.
void record_item(Environment& environment, ExternalRegion& region, EntityRef item) {
  std::optional<std::uint32_t> name = declared_number(environment, item);
  if (!name) return;
  ExternalTarget target{item, std::nullopt, std::nullopt};
  if (auto signal = environment.lowering.signals.find(item); signal != environment.lowering.signals.end())
    target.signal = signal->second;
  if (auto object = environment.signal_objects.find(item); object != environment.signal_objects.end())
    target.object = object->second;
  if (is_package(environment, item)) record_package_signals(environment, region, item, 0);
  if (EntityRef base = substituted_base(environment, item); base.is_set())
    environment.external_names.substituted_bases.emplace(RegionDeclaration{region.index, item}, base);
  environment.external_names.object_records.emplace_back(ExternalNames::key(region, *name), target);
}

}  // namespace

namespace {

// Whether the source is one of the built-in libraries', known by its digest: they write no external name.
bool is_builtin(const source::file::SourceFile& file) {
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.digest == file.digest()) return true;
  return false;
}

}  // namespace

bool may_be_written(const session::LibrarySession& session) {
  for (std::size_t k = 0; k < session.file_count(); ++k) {
    const session::SourceFileRecord& file = session.file(session::FileKey::from_index(k));
    if (file.text == nullptr) return true;
    if (is_builtin(*file.text)) continue;
    const source::file::SourceText* text = file.text->contents();
    if (text == nullptr || text->text().find("<<") != std::string_view::npos) return true;
  }
  return false;
}

void record_objects(Environment& environment, std::uint32_t scope, ast_core::UnitId unit,
                    const vhdl_ast::NodeList& items) {
  if (!environment.external_names.recording) return;
  ExternalRegion& region = environment.external_names.recorded_region(scope);
  for (ast_core::NodeId id : items) record_item(environment, region, EntityRef{unit, id});
  ++environment.external_names.generation;
}

void record_object(Environment& environment, std::uint32_t scope, EntityRef declaration) {
  if (!environment.external_names.recording) return;
  ExternalRegion& region = environment.external_names.recorded_region(scope);
  record_item(environment, region, declaration);
  ++environment.external_names.generation;
}

void record_statements(Environment& environment, std::uint32_t scope, ast_core::UnitId unit,
                       const vhdl_ast::NodeList& statements) {
  if (!environment.external_names.recording) return;
  ExternalRegion& region = environment.external_names.recorded_region(scope);
  region.statements_known = true;
  for (ast_core::NodeId id : statements)
    if (std::optional<std::uint32_t> label = declared_number(environment, EntityRef{unit, id}))
      environment.external_names.statement_records.emplace_back(ExternalNames::key(region, *label),
                                                                EntityRef{unit, id});
  ++environment.external_names.generation;
}

Done elaborate_in_items(Environment& environment, std::uint32_t scope, ast_core::UnitId unit,
                        const vhdl_ast::NodeList& items, EntityRef owner) {
  if (auto done = resolve_pending(environment); !done) return done;
  for (ast_core::NodeId id : items) {
    // The maps of a binding indication are read when the instances it binds are elaborated.
    if (environment.store.vhdl_node(EntityRef{unit, id})->kind() == NodeKind::ConfigurationSpecification)
      continue;
    std::vector<EntityRef> found;
    collect_names(environment, EntityRef{unit, id}, found);
    for (EntityRef name : found)
      if (auto done = elaborate_name(environment, {name, scope, scope_path(environment, scope), owner});
          !done)
        return done;
    // An alias waits for its object; any other declaration reads the object at once.
    if (environment.store.vhdl_node(EntityRef{unit, id})->kind() == NodeKind::AliasDeclaration) continue;
    if (const PendingExternalName* waiting = first_waiting(environment, found))
      return util::Err{environment.lowering.error_at(waiting->node, scope, NOT_ELABORATED)};
  }
  return util::Unit{};
}

util::Result<bool, ElaborationError> statement_waits(Environment& environment, std::uint32_t scope,
                                                     EntityRef statement, EntityRef owner) {
  auto waiting = bind_statement_names(environment, scope, statement, owner);
  if (!waiting) return util::Err{std::move(waiting).error()};
  return *waiting != nullptr;
}

Done elaborate_in_statement(Environment& environment, std::uint32_t scope, EntityRef statement,
                            EntityRef owner) {
  auto waiting = bind_statement_names(environment, scope, statement, owner);
  if (!waiting) return util::Err{std::move(waiting).error()};
  if (*waiting == nullptr) return util::Unit{};
  environment::NodeStore& store = environment.store;
  // The signal names written in the statement, or aliased by aliases of its region or of the regions around
  // it, are read through slots bound when their objects are. A name retried while it waits may wait twice;
  // both entries share the slot, which the first fills.
  std::vector<EntityRef> found;
  collect_names(environment, statement, found);
  collect_aliased_names(environment, statement, found, 0);
  wait_in_scope(environment, scope, found);
  std::vector<std::pair<EntityRef, std::uint32_t>> reserved;
  for (PendingExternalName& pending : environment.external_names.pending) {
    if (pending.scope != scope || std::find(found.begin(), found.end(), pending.node) == found.end())
      continue;
    // A slot that an earlier statement of the region reserved is this statement's too.
    if (pending.reserved) {
      if (auto done = reserve_late(environment, pending); !done) return util::Err{std::move(done).error()};
      continue;
    }
    auto earlier = std::find_if(reserved.begin(), reserved.end(),
                                [&](const auto& entry) { return entry.first == pending.node; });
    if (earlier != reserved.end()) {
      pending.reserved = earlier->second;
      continue;
    }
    auto done = reserve_late(environment, pending);
    if (!done) return util::Err{std::move(done).error()};
    if (*done) reserved.emplace_back(pending.node, *pending.reserved);
  }
  for (const PendingExternalName& pending : environment.external_names.pending) {
    if (pending.scope != scope || pending.reserved ||
        std::find(found.begin(), found.end(), pending.node) == found.end())
      continue;
    // A constant name is read through its entry of the scope's constant table, filled once it is bound.
    if (store.vhdl_node(pending.node)->get<vhdl_ast::ExternalName>().object_class ==
        vhdl_ast::ObjectClass::Constant) {
      plan_constant(environment, pending.node, pending.owner);
      continue;
    }
    return util::Err{environment.lowering.not_supported(
        pending.node, scope,
        "processes that read an external name whose object is elaborated after the process's region")};
  }
  return util::Unit{};
}

EntityRef late_signal_of(Environment& environment, EntityRef name) {
  if (environment.lowering.late_external_signals.empty()) return {};
  std::vector<EntityRef> found;
  collect_names(environment, name, found);
  collect_aliased_names(environment, name, found, 0);
  auto late = std::find_if(found.begin(), found.end(), [&](EntityRef node) {
    return environment.lowering.late_external_signals.contains(node);
  });
  return late == found.end() ? EntityRef{} : *late;
}

EntityRef waiting_signal_of(Environment& environment, std::uint32_t scope, EntityRef name) {
  const std::vector<PendingExternalName>& pending = environment.external_names.pending;
  if (pending.empty()) return {};
  std::vector<EntityRef> found;
  collect_names(environment, name, found);
  collect_aliased_names(environment, name, found, 0);
  auto waiting = std::find_if(pending.begin(), pending.end(), [&](const PendingExternalName& entry) {
    return entry.scope == scope && std::find(found.begin(), found.end(), entry.node) != found.end();
  });
  return waiting == pending.end() ? EntityRef{} : waiting->node;
}

void implicit_of_late(Environment& environment, LateImplicit implicit) {
  environment.external_names.late_implicits.push_back(implicit);
}

Done resolve_remaining(Environment& environment) {
  ExternalNames& names = environment.external_names;
  names.drained = names.generation - 1;
  if (auto done = resolve_pending(environment); !done) return done;
  if (names.pending.empty()) return util::Unit{};
  const PendingExternalName& first = names.pending.front();
  Attempt tried = attempt(environment, first);
  if (!tried) return util::Err{std::move(tried).error()};
  if (!*tried) return util::Unit{};
  return util::Err{environment.lowering.error_at(first.node, first.scope, **tried)};
}

}  // namespace elaboration::external_names

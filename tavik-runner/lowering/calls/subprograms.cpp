// Subprogram calls and bodies.
#include "lowering/calls/subprograms.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "lowering/access/access_values.h"
#include "lowering/calls/elaboration_order.h"
#include "lowering/calls/formal_conversions.h"
#include "lowering/calls/ieee_scalar_calls.h"
#include "lowering/calls/individual_actuals.h"
#include "lowering/calls/instance_bodies.h"
#include "lowering/calls/pure_calls.h"
#include "lowering/composites/calls.h"
#include "lowering/composites/element_lookups.h"
#include "lowering/composites/operations.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/control/statements.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/entity_architectures.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/instance_origins.h"
#include "lowering/environment/names.h"
#include "lowering/environment/package_bodies.h"
#include "lowering/expressions/path_segments.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/files/file_objects.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/processes/declarations.h"
#include "lowering/protected/protected_types.h"
#include "lowering/sensitivity/called_reads.h"
#include "lowering/sensitivity/called_waits.h"
#include "lowering/signals/signal_formals.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_places.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/subtype_checks.h"
#include "session/library_session.h"
#include "util/fatal.h"
#include "vhdl/analyzer/calls/deferred_calls.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::calls {

namespace {

using Done = LoweringResult<util::Unit>;

FormalMode mode_of(vhdl_ast::Mode mode) {
  switch (mode) {
    case vhdl_ast::Mode::Out:
      return FormalMode::Out;
    case vhdl_ast::Mode::Inout:
      return FormalMode::InOut;
    case vhdl_ast::Mode::Buffer:
      return FormalMode::Buffer;
    case vhdl_ast::Mode::Linkage:
      return FormalMode::Linkage;
    default:
      return FormalMode::In;
  }
}

// The body of the declaration among the items, or in the body of a package declared among them.
EntityRef body_among(const vhdl_ast::DesignUnit& unit, ast_core::UnitId id, const vhdl_ast::NodeList& items,
                     EntityRef declaration, int depth) {
  for (ast_core::NodeId item : items) {
    const vhdl_ast::Node& node = unit.nodes()[item.index()];
    if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>();
        body != nullptr && body->reference == declaration)
      return EntityRef{id, item};
    if (const auto* nested = node.get_if<vhdl_ast::PackageBody>(); nested != nullptr && depth > 0)
      if (EntityRef found = body_among(unit, id, nested->declarations, declaration, depth - 1);
          found.is_set())
        return found;
  }
  return {};
}

// Packages declared in packages are searched this deep for bodies.
constexpr int NESTED_PACKAGE_DEPTH = 16;

// The body declared in the package body of the declaration's package, or in the body of a package
// declared in it.
EntityRef body_in_package_body(environment::NodeStore& store, EntityRef declaration) {
  ast_core::UnitId body_unit = environment::library_package_body(store, declaration.unit);
  const vhdl_ast::DesignUnit* unit = body_unit.is_some() ? store.unit(body_unit) : nullptr;
  if (unit == nullptr) return {};
  const auto* package_body = unit->nodes()[unit->root().index()].get_if<vhdl_ast::PackageBody>();
  if (package_body == nullptr) return {};
  return body_among(*unit, body_unit, package_body->declarations, declaration, NESTED_PACKAGE_DEPTH);
}

// The library unit of the package that declares the declaration, taking a copy made for a package
// instance as the generic package that it copies; none for declarations outside library packages.
ast_core::UnitId declaring_library_package(environment::NodeStore& store, EntityRef declaration) {
  // A copy may be made from another copy; each step goes back one copy.
  for (int step = 0; step < 64; ++step) {
    if (EntityRef origin = environment::instance_origin(store, declaration); origin.is_set()) {
      declaration = origin;
      continue;
    }
    if (store.session().unit_exists(declaration.unit)) break;
    const vhdl_ast::Node* instance = store.vhdl_node(store.place_of(declaration.unit));
    const auto* instantiation =
        instance != nullptr ? instance->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr;
    if (instantiation == nullptr) return {};
    declaration = instantiation->reference;
  }
  ast_core::UnitId package = declaration.unit;
  const vhdl_ast::DesignUnit* unit = store.unit(package);
  if (unit == nullptr || !store.session().unit_exists(package) ||
      unit->nodes()[unit->root().index()].kind() != vhdl_ast::NodeKind::PackageDeclaration)
    return {};
  return package;
}

// The body declaration of the protected type in whose declaration a subprogram or an instance of a generic
// subprogram is declared, the one that the caller unit uses; none for declarations elsewhere.
EntityRef declaring_protected_body(LoweringContext& context, EntityRef declaration, ast_core::UnitId caller) {
  const vhdl_ast::DesignUnit* unit = context.store.unit(declaration.unit);
  if (unit == nullptr || !declaration.node.is_some()) return {};
  ast_core::NodeId definition = unit->parent(declaration.node);
  // The declaration that analysis made for an instance lies in the instantiation.
  if (definition.is_some() &&
      unit->nodes()[definition.index()].kind() == vhdl_ast::NodeKind::SubprogramInstantiationDeclaration)
    definition = unit->parent(definition);
  if (!definition.is_some() ||
      unit->nodes()[definition.index()].kind() != vhdl_ast::NodeKind::ProtectedTypeDeclaration)
    return {};
  ast_core::NodeId type = unit->parent(definition);
  if (!type.is_some()) return {};
  return protected_types::protected_body(context, EntityRef{declaration.unit, type}, caller);
}

// The body of a method declared in a protected type declaration, in the type's protected type body that
// the caller unit uses.
EntityRef method_body(LoweringContext& context, EntityRef declaration, ast_core::UnitId caller) {
  environment::NodeStore& store = context.store;
  EntityRef holder = declaring_protected_body(context, declaration, caller);
  const vhdl_ast::Node* node = store.vhdl_node(holder);
  const auto* type_node = node != nullptr ? node->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  const vhdl_ast::Node* definition =
      type_node != nullptr ? store.vhdl_node(EntityRef{holder.unit, type_node->definition}) : nullptr;
  const auto* items = definition != nullptr ? definition->get_if<vhdl_ast::ProtectedTypeBody>() : nullptr;
  if (items == nullptr) return {};
  for (ast_core::NodeId id : items->declarations) {
    const vhdl_ast::Node* item = store.vhdl_node(EntityRef{holder.unit, id});
    const auto* body = item != nullptr ? item->get_if<vhdl_ast::SubprogramBody>() : nullptr;
    if (body != nullptr && environment::substitute(body->reference) == declaration)
      return EntityRef{holder.unit, id};
  }
  return {};
}

// The body that an architecture declares for a subprogram declared in its entity, which the call reaches
// from the architecture's unit.
EntityRef body_in_architecture(environment::NodeStore& store, EntityRef declaration,
                               ast_core::UnitId caller) {
  const vhdl_ast::DesignUnit* entity = store.unit(declaration.unit);
  const vhdl_ast::DesignUnit* unit = store.unit(caller);
  if (entity == nullptr || unit == nullptr ||
      entity->nodes()[entity->root().index()].kind() != vhdl_ast::NodeKind::EntityDeclaration)
    return {};
  const auto* architecture = unit->nodes()[unit->root().index()].get_if<vhdl_ast::ArchitectureBody>();
  if (architecture == nullptr) return {};
  return body_among(*unit, caller, architecture->declarations, declaration, 0);
}

// The body that an architecture of the entity declares for a subprogram of the entity, for a call from the
// entity's own statements, whose code every instance shares: found only when one architecture declares it.
EntityRef body_in_entity_architectures(environment::NodeStore& store, EntityRef declaration,
                                       ast_core::UnitId caller) {
  const vhdl_ast::DesignUnit* entity = store.unit(declaration.unit);
  if (caller != declaration.unit || entity == nullptr ||
      entity->nodes()[entity->root().index()].kind() != vhdl_ast::NodeKind::EntityDeclaration)
    return {};
  EntityRef found;
  for (ast_core::UnitId id :
       environment::entity_architectures(store, entity->library(), entity->name().first)) {
    const vhdl_ast::DesignUnit* unit = store.unit(id);
    const auto* architecture =
        unit != nullptr ? unit->nodes()[unit->root().index()].get_if<vhdl_ast::ArchitectureBody>() : nullptr;
    if (architecture == nullptr) continue;
    EntityRef body = body_among(*unit, id, architecture->declarations, declaration, 0);
    if (!body.is_set()) continue;
    if (found.is_set()) return {};
    found = body;
  }
  return found;
}

}  // namespace

namespace {

// The body found for a callee, or when that is the body of the generic subprogram that the callee is an
// instance of, the instance's copy of it.
EntityRef own_body(LoweringContext& context, EntityRef callee, EntityRef found) {
  const vhdl_ast::Node* node = context.store.vhdl_node(found);
  const auto* body = node != nullptr ? node->get_if<vhdl_ast::SubprogramBody>() : nullptr;
  if (body == nullptr || body->generics.empty() ||
      environment::instance_origin(context.store, found).is_set())
    return found;
  EntityRef own = instance_body(context, environment::follow_aliases(context.store, callee), found);
  return own.is_set() ? own : found;
}

}  // namespace

EntityRef body_of(LoweringContext& context, EntityRef callee, ast_core::UnitId caller) {
  environment::NodeStore& store = context.store;
  vhdl_analyzer::calls::RunCache& cache = context.callee_bodies;
  if (auto found = vhdl_analyzer::calls::body_of_callee(store.context(), cache, callee))
    return own_body(context, callee, found->body);
  // A subprogram of a nested package instance that was copied on its own stands for its copy.
  if (EntityRef copy = environment::substitute_fully(callee); copy != callee)
    if (auto found = vhdl_analyzer::calls::body_of_callee(store.context(), cache, copy))
      return own_body(context, callee, found->body);
  EntityRef declaration = environment::follow_aliases(store, callee);
  if (EntityRef body = body_in_package_body(store, declaration); body.is_set()) return body;
  // An instance declared in the body of a generic package instance copies the body that the instance's
  // copy of the package body holds for the generic subprogram.
  if (EntityRef generic = instantiated_subprogram(store, declaration); generic.is_set()) {
    if (auto found = vhdl_analyzer::calls::body_of_callee(store.context(), cache, generic))
      if (EntityRef own = instance_body(context, declaration, found->body); own.is_set()) return own;
    // A generic method declared in a protected type declaration has its body in the type's body.
    if (EntityRef method = method_body(context, generic, caller); method.is_set())
      if (EntityRef own = instance_body(context, declaration, method); own.is_set()) return own;
  }
  // A subprogram of a package instance has its body in the body of the uninstantiated package; one of
  // an instance declared in a generic package was copied again with each instance of that package.
  for (EntityRef origin = environment::instance_origin(store, declaration); origin.is_set();
       origin = environment::instance_origin(store, origin)) {
    // An instance of a generic subprogram of a further instance of a generic package copies the body that
    // the package instance's own copy of the package body holds, over that instance's generics.
    if (EntityRef copy = environment::substitute_fully(origin); copy != origin)
      if (auto found = vhdl_analyzer::calls::body_of_callee(store.context(), cache, copy))
        if (EntityRef own = instance_body(context, declaration, found->body); own.is_set()) return own;
    if (EntityRef body = body_in_package_body(store, origin); body.is_set()) {
      // An instance of a generic subprogram gets a body of its own.
      if (EntityRef copy = instance_body(context, declaration, body); copy.is_set()) return copy;
      return body;
    }
  }
  return method_body(context, declaration, caller);
}

namespace {

// The subtype of a function's result.
EntityRef result_subtype(environment::NodeStore& store, EntityRef body,
                         const vhdl_ast::SubprogramBody& node) {
  EntityRef result = values::object_subtype(store, body);
  if (result.is_set() || !node.return_type.is_some()) return result;
  EntityRef mark{body.unit, node.return_type};
  // A mark `x'SUBTYPE` denotes the subtype that analysis recorded on the attribute.
  if (store.vhdl_node(mark)->kind() == vhdl_ast::NodeKind::AttributeName)
    return vhdl_analyzer::type_mark_entity(store.context(), mark);
  return environment::try_name_target(store, mark);
}

}  // namespace

EntityRef function_result_subtype(LoweringContext& context, EntityRef callee, ast_core::UnitId caller) {
  EntityRef body = body_of(context, callee, caller);
  const vhdl_ast::Node* node = body.is_set() ? context.store.vhdl_node(body) : nullptr;
  const auto* function = node != nullptr ? node->get_if<vhdl_ast::SubprogramBody>() : nullptr;
  if (function == nullptr || !function->is_function) return {};
  return result_subtype(context.store, body, *function);
}

namespace {

// Whether a subtype is scalar, its range static or known only at run time.
bool is_scalar_subtype(FunctionLowering& lowering, EntityRef subtype) {
  if (values::static_scalar_subtype(lowering, subtype)) return true;
  auto scalar = layouts::subtype_of_name(lowering.context.store, subtype);
  return scalar && scalar->has_value();
}

// The entry of the callee, requesting its body on first use.
LoweringResult<const SubprogramEntry*> prepare_call(FunctionLowering& lowering, EntityRef at,
                                                    EntityRef callee) {
  environment::NodeStore& store = lowering.context.store;
  if (!callee.is_set())
    return util::Err{lowering.not_supported(at, "calls that analysis did not bind to a subprogram")};
  const vhdl_ast::Node* declaration = store.vhdl_node(environment::follow_aliases(store, callee));
  if (declaration == nullptr || (declaration->kind() != vhdl_ast::NodeKind::SubprogramDeclaration &&
                                 declaration->kind() != vhdl_ast::NodeKind::SubprogramBody))
    return util::Err{lowering.not_supported(at, "calls of predefined and implicit subprograms")};
  EntityRef body = body_of(lowering.context, callee, at.unit);
  if (!body.is_set()) body = body_in_architecture(store, environment::follow_aliases(store, callee), at.unit);
  if (!body.is_set() && lowering.context.entity_architecture.is_some() &&
      at.unit == environment::follow_aliases(store, callee).unit)
    body = body_in_architecture(store, environment::follow_aliases(store, callee),
                                lowering.context.entity_architecture);
  if (!body.is_set())
    body = body_in_entity_architectures(store, environment::follow_aliases(store, callee), at.unit);
  if (!body.is_set()) {
    ast_core::UnitId package = declaring_library_package(store, environment::follow_aliases(store, callee));
    if (package.is_some() && !environment::library_package_body(store, package).is_some())
      return util::Err{lowering.error_at(at, environment::missing_package_body_message(store, package))};
    return util::Err{lowering.not_supported(at, "calls of subprograms without a body at hand")};
  }
  auto found = lowering.context.subprograms.find(body);
  if (found != lowering.context.subprograms.end()) return &found->second;
  const auto& body_node = store.vhdl_node(body)->get<vhdl_ast::SubprogramBody>();
  // An instance of a generic subprogram is a copy whose generics are bound to the instance's actuals.
  if (!body_node.generics.empty() && !environment::instance_origin(store, body).is_set())
    return util::Err{lowering.not_supported(at, "calls of generic subprograms")};
  SubprogramEntry entry;
  entry.body = body;
  entry.is_function = body_node.is_function;
  for (ast_core::NodeId id : body_node.parameters) {
    const vhdl_ast::Node* parameter = store.vhdl_node(EntityRef{body.unit, id});
    const auto* object =
        parameter != nullptr ? parameter->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
    if (object == nullptr) return util::Err{lowering.not_supported(at, "calls with parameters of this kind")};
    if (object->object_class == vhdl_ast::ObjectClass::File) {
      entry.modes.push_back(FormalMode::In);
      entry.composite.push_back(false);
      entry.signals.push_back(false);
      entry.files.push_back(true);
      entry.objects.push_back(false);
      continue;
    }
    entry.files.push_back(false);
    EntityRef subtype = values::object_subtype(lowering, EntityRef{body.unit, id});
    bool object_formal = protected_types::protected_body(lowering.context, subtype, body.unit).is_set();
    entry.objects.push_back(object_formal);
    bool composite = !object_formal && composites::is_composite_type(lowering, subtype);
    if (!composite && !object_formal && !is_scalar_subtype(lowering, subtype) &&
        !access::is_access_type(store, subtype))
      return util::Err{lowering.not_supported(at, "calls with parameters of this kind")};
    FormalMode mode = mode_of(object->mode);
    bool signal = object->object_class == vhdl_ast::ObjectClass::Signal;
    entry.modes.push_back(mode);
    entry.composite.push_back(composite);
    entry.signals.push_back(signal);
    if (!composite && !signal && !object_formal && (mode == FormalMode::Out || mode == FormalMode::InOut))
      ++entry.copy_back;
  }
  if (entry.is_function) {
    EntityRef result = result_subtype(store, body, body_node);
    entry.composite_result = composites::is_composite_type(lowering, result);
    if (!entry.composite_result && !is_scalar_subtype(lowering, result) &&
        !access::is_access_type(store, result))
      return util::Err{lowering.not_supported(at, "functions with results of this kind")};
  }
  entry.protected_type = protected_types::method_type(store, body);
  // The copy of a generic subprogram's body, instantiated in a protected type body or declaration, is a
  // method of the type.
  if (auto home = lowering.context.package_instance_homes.find(body);
      !entry.protected_type.is_set() && home != lowering.context.package_instance_homes.end()) {
    entry.protected_type = protected_types::method_type(store, home->second);
    if (!entry.protected_type.is_set())
      entry.protected_type = declaring_protected_body(lowering.context, home->second, at.unit);
  }
  entry.owner = enclosing_frame(store, body, lowering.context.package_instance_homes).owner;
  entry.function = lowering.context.module.functions.declare();
  lowering.context.pending_subprograms.push_back(body);
  return &lowering.context.subprograms.emplace(body, std::move(entry)).first->second;
}

std::optional<vhdl_ast::NodeList> call_associations(const vhdl_ast::Node& call) {
  if (const auto* function = call.get_if<vhdl_ast::FunctionCall>()) return function->parameters;
  if (const auto* procedure = call.get_if<vhdl_ast::ProcedureCall>()) return procedure->parameters;
  if (const auto* apply = call.get_if<vhdl_ast::ApplyArguments>()) return apply->arguments;
  if (const auto* named = call.get_if<vhdl_ast::CallFunction>()) return named->associations;
  return std::nullopt;
}

// The position of the formal that a named association names, among the callee's parameters.
std::optional<std::size_t> formal_position(environment::NodeStore& store, EntityRef callee, EntityRef formal,
                                           const vhdl_ast::NodeList& body_parameters,
                                           ast_core::UnitId body_unit) {
  const vhdl_ast::Node* declaration = store.vhdl_node(environment::follow_aliases(store, callee));
  const vhdl_ast::NodeList* parameters = nullptr;
  if (declaration != nullptr) {
    if (const auto* d = declaration->get_if<vhdl_ast::SubprogramDeclaration>()) parameters = &d->parameters;
    if (const auto* b = declaration->get_if<vhdl_ast::SubprogramBody>()) parameters = &b->parameters;
  }
  EntityRef declared = environment::follow_aliases(store, callee);
  for (std::size_t i = 0; parameters != nullptr && i < parameters->size; ++i)
    if (EntityRef{declared.unit, (*parameters)[static_cast<std::uint32_t>(i)]} == formal) return i;
  for (std::size_t i = 0; i < body_parameters.size; ++i)
    if (EntityRef{body_unit, body_parameters[static_cast<std::uint32_t>(i)]} == formal) return i;
  return std::nullopt;
}

// The position of the parameter that a simple formal name names.
std::optional<std::size_t> formal_by_name(environment::NodeStore& store, EntityRef formal_name,
                                          const vhdl_ast::NodeList& parameters, ast_core::UnitId unit) {
  const vhdl_ast::Node* name = store.vhdl_node(formal_name);
  const auto* simple = name != nullptr ? name->get_if<vhdl_ast::SimpleName>() : nullptr;
  if (simple == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < parameters.size; ++i) {
    const vhdl_ast::Node* parameter =
        store.vhdl_node(EntityRef{unit, parameters[static_cast<std::uint32_t>(i)]});
    std::optional<vhdl_ast::Designator> declared =
        parameter != nullptr ? parameter->declared_name() : std::nullopt;
    if (declared && declared->kind == vhdl_ast::Designator::Kind::Identifier &&
        declared->identifier == simple->identifier)
      return i;
  }
  return std::nullopt;
}

// The position of the formal that a formal designator names a part of: an element, a slice or a field
// of the formal, at any depth.
std::optional<std::size_t> part_formal(environment::NodeStore& store, EntityRef callee, EntityRef designator,
                                       const vhdl_ast::NodeList& parameters, ast_core::UnitId unit) {
  EntityRef root = environment::designator_root(store, designator);
  if (root == designator) return std::nullopt;
  EntityRef formal = environment::try_name_target(store, root);
  if (!formal.is_set()) return std::nullopt;
  return formal_position(store, callee, formal, parameters, unit);
}

// A conversion written around a formal in a formal part (`integer(r) => k`, `to_real(f) => v`): the
// position of the formal, and the part of it that it converts (`to_int(r.a) => x`), none for the whole.
struct ConvertedFormal {
  std::size_t position = 0;
  EntityRef part;
};

std::optional<ConvertedFormal> converted_formal(environment::NodeStore& store, EntityRef callee,
                                                EntityRef formal_part, const vhdl_ast::NodeList& parameters,
                                                ast_core::UnitId unit) {
  const vhdl_ast::Node* node = store.vhdl_node(formal_part);
  const auto* apply = node != nullptr ? node->get_if<vhdl_ast::ApplyArguments>() : nullptr;
  if (apply == nullptr || apply->arguments.size != 1) return std::nullopt;
  EntityRef argument{formal_part.unit, apply->arguments[0]};
  if (const auto* association = store.vhdl_node(argument)->get_if<vhdl_ast::AssociationElement>()) {
    if (association->formal.is_some()) return std::nullopt;
    argument.node = association->actual;
  }
  // A formal that is applied to arguments is indexed, not converted.
  EntityRef prefix = environment::try_name_target(store, EntityRef{formal_part.unit, apply->prefix});
  if (formal_position(store, callee, prefix, parameters, unit)) return std::nullopt;
  if (std::optional<std::size_t> part = part_formal(store, callee, argument, parameters, unit))
    return ConvertedFormal{*part, argument};
  std::optional<std::size_t> whole =
      formal_position(store, callee, environment::try_name_target(store, argument), parameters, unit);
  if (!whole) return std::nullopt;
  return ConvertedFormal{*whole, {}};
}

// Where a scalar out or inout actual lives: a local of this frame, or a place that takes the copied-back
// value after the call (a variable of an enclosing frame, a shared variable, a designated object, an element
// or field of a composite variable). The place's indexes are evaluated before the call.
struct ActualPlace {
  std::optional<mir::LocalIndex> local;
  std::optional<values::ScalarPlace> variable;
  std::optional<composites::NamedPart> part;
  ScalarValue local_subtype;  // the layout of a local's subtype, or the constant 0 for none to check
};

LoweringResult<ActualPlace> actual_place(FunctionLowering& lowering, EntityRef actual) {
  environment::NodeStore& store = lowering.context.store;
  if (std::optional<LoweringResult<values::ScalarPlace>> designated =
          access::designated_place(lowering, actual)) {
    if (!*designated) return util::Err{std::move(*designated).error()};
    return ActualPlace{std::nullopt, **designated, std::nullopt, {}};
  }
  if (composites::is_element_name(lowering, actual)) {
    auto part = composites::lower_name_part(lowering, actual);
    if (!part) return util::Err{std::move(part).error()};
    if (part->scalar) return ActualPlace{std::nullopt, std::nullopt, *part, {}};
    return util::Err{lowering.not_supported(actual, "actuals of out and inout formals of this kind")};
  }
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, actual));
  std::optional<LoweredValue> found = bound_value(lowering, target);
  const auto* scalar = found ? std::get_if<lowered::Scalar>(&*found) : nullptr;
  if (scalar != nullptr && scalar->value.is_local())
    return ActualPlace{scalar->value.local_index(), {}, {}, scalar->subtype};
  std::optional<values::ScalarPlace> place =
      found ? values::scalar_place(lowering, *found) : values::shared_scalar_place(lowering, target);
  if (!place)
    return util::Err{lowering.not_supported(actual, "actuals of out and inout formals of this kind")};
  return ActualPlace{std::nullopt, *place, std::nullopt, {}};
}

// The layout of a scalar formal's subtype; none for an access formal, which has nothing to check.
LoweringResult<std::optional<ScalarValue>> formal_layout(FunctionLowering& lowering, EntityRef parameter,
                                                         EntityRef at) {
  EntityRef subtype = values::object_subtype(lowering, parameter);
  if (access::is_access_type(lowering.context.store, subtype)) return std::optional<ScalarValue>{};
  auto layout = expressions::scalar_subtype_layout(lowering, subtype, at);
  if (!layout) return util::Err{std::move(layout).error()};
  return std::optional<ScalarValue>{*layout};
}

// Checks a value against a subtype's layout unless it provably belongs to it.
void check_value(FunctionLowering& lowering, ScalarValue value, std::optional<ScalarValue> value_subtype,
                 ScalarValue layout) {
  values::check_scalar(lowering, value, value_subtype, layout);
}

// The value the place holds, for an inout formal.
ScalarValue read_actual(FunctionLowering& lowering, const ActualPlace& place) {
  if (place.variable) return values::read_place(lowering, *place.variable);
  mir::LocalIndex loaded = lowering.new_local();
  lowering.push(mir::ins::Load{place.part->place.base, place.part->access, loaded});
  return ScalarValue::local(loaded);
}

// Stores the copied-back value into the place, checked against its subtype.
void store_actual(FunctionLowering& lowering, const ActualPlace& place, mir::LocalIndex value) {
  if (place.variable) {
    values::store_scalar(lowering, *place.variable, ScalarValue::local(value));
    return;
  }
  lowering.push(mir::ins::CheckSubtype{ScalarValue::local(value), place.part->place.layout, lowering.site()});
  lowering.push(mir::ins::Store{value, place.part->place.base, place.part->access});
}

// An out or inout actual associated through conversions: where the converted value goes, the local that
// holds the formal's value after the call, and the conversion around the formal that the value passes
// first (none without one) with the formal that it names.
struct ConvertedCopyBack {
  std::optional<ActualPlace> place;  // none for a composite actual, assigned through the conversion
  EntityRef actual;
  mir::LocalIndex formal_value;
  EntityRef conversion;
  EntityRef formal;
  std::optional<ScalarValue> formal_layout;
};

// The local passed for a scalar out or inout formal whose actual is converted (`f => real(v)`), whose
// formal is (`integer(f) => v`), or both: an inout formal starts with the actual's converted value, and
// the formal's value goes back through the conversion around the formal, if any, into the variable.
LoweringResult<mir::LocalIndex> converted_actual(FunctionLowering& lowering, EntityRef actual,
                                                 EntityRef conversion, FormalMode mode,
                                                 std::optional<ScalarValue> layout,
                                                 std::vector<ConvertedCopyBack>& copy_backs) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef operand = environment::conversion_operand(store, actual);
  if (operand.is_set() && mode != FormalMode::InOut)
    return util::Err{lowering.error_at(actual, "the actual of an out formal is converted")};
  // A composite actual (`to_vector(n) => v`) takes the converted value by assignment after the call.
  std::optional<ActualPlace> place;
  if (!composites::is_composite_expression(lowering, operand.is_set() ? operand : actual)) {
    auto scalar_place = actual_place(lowering, operand.is_set() ? operand : actual);
    if (!scalar_place) return util::Err{std::move(scalar_place).error()};
    place = std::move(*scalar_place);
  }
  mir::LocalIndex local = lowering.new_local();
  if (mode == FormalMode::InOut) {
    auto value = values::lower_scalar(lowering, actual);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CopyScalar{*value, local});
    if (layout) check_value(lowering, ScalarValue::local(local), std::nullopt, *layout);
  }
  EntityRef formal = conversion.is_set() ? conversion_formal(store, conversion) : EntityRef{};
  copy_backs.push_back(ConvertedCopyBack{std::move(place), actual, local, conversion, formal, layout});
  return local;
}

// Stores the formal's value after the call into the actual's variable, converted on the way.
LoweringResult<util::Unit> store_converted(FunctionLowering& lowering, const ConvertedCopyBack& copy) {
  ScalarValue value = ScalarValue::local(copy.formal_value);
  lowered::Scalar formal{value, copy.formal_layout.value_or(ScalarValue::immediate(0))};
  if (!copy.place) return assign_converted(lowering, copy.formal, formal, copy.conversion, copy.actual);
  if (copy.conversion.is_set()) {
    auto converted = with_formal_bound(lowering, copy.formal, formal,
                                       [&] { return values::lower_scalar(lowering, copy.conversion); });
    if (!converted) return util::Err{std::move(converted).error()};
    value = *converted;
  }
  const ActualPlace& place = *copy.place;
  if (place.local) {
    if (!place.local_subtype.is_immediate() || place.local_subtype.immediate_word() != 0)
      lowering.push(mir::ins::CheckSubtype{value, place.local_subtype, lowering.site()});
    lowering.push(mir::ins::CopyScalar{value, *place.local});
    return util::Unit{};
  }
  store_actual(lowering, place, lowering.into_local(value));
  return util::Unit{};
}

// An actual that the call passes as TO_STRING of itself: its position and its array type.
struct StringOfActual {
  std::size_t position = 0;
  EntityRef array_type;
};

// Emits the call; the results are the function's result or the copied-back actuals.
// A call in a declarative part of a subprogram whose body comes later in it fails where it runs; the code
// after it is never reached.
void fail_early_call(FunctionLowering& lowering, EntityRef call, const SubprogramEntry& entry) {
  if (lowering.later_subprograms.contains(entry.body))
    lowering.push(mir::ins::ExecutionError{lowering.site_at(call), mir::ExecutionErrorKind::EarlyCall});
}

LoweringResult<std::optional<mir::LocalIndex>> emit_call(FunctionLowering& lowering, EntityRef call,
                                                         EntityRef callee,
                                                         const StringOfActual* as_string = nullptr) {
  auto prepared = prepare_call(lowering, call, callee);
  if (!prepared) return util::Err{std::move(prepared).error()};
  const SubprogramEntry& entry = **prepared;
  fail_early_call(lowering, call, entry);
  const auto& body = lowering.context.store.vhdl_node(entry.body)->get<vhdl_ast::SubprogramBody>();
  FormalParts parts;
  std::vector<EntityRef> conversions;
  auto actuals = actuals_of(lowering, call, callee, body.parameters, entry.body.unit, &parts, &conversions);
  if (!actuals) return util::Err{std::move(actuals).error()};
  std::vector<PartCopyBack> part_copy_backs;
  mir::ins::Call instruction;
  instruction.function = ScalarValue::immediate(runtime::module::index_of(entry.function));
  if (std::optional<std::uint32_t> scope =
          lowering.context.package_actual_scope(entry.body, lowering.frame.is_set() ? lowering.frame : call))
    instruction.scope = ScalarValue::immediate(~*scope);  // the operand holds the complement
  std::vector<mir::LocalIndex> copy_back;
  std::vector<std::pair<ActualPlace, mir::LocalIndex>> stores;
  std::vector<ConvertedCopyBack> converted_stores;
  // Copied-back locals with their own subtype and the formal's, when both are known.
  std::vector<std::tuple<mir::LocalIndex, ScalarValue, std::optional<ScalarValue>>> locals_to_check;
  if (entry.protected_type.is_set()) {
    auto object = protected_types::called_object(lowering, call, entry.protected_type);
    if (!object) return util::Err{std::move(object).error()};
    instruction.arguments.push_back(*object);
  }
  if (entry.owner.is_set()) {
    std::optional<ScalarValue> link = static_link(lowering, entry.owner);
    if (!link && entry.owner == lowering.context.frameless_process) link = ScalarValue::immediate(0);
    if (!link)
      return util::Err{lowering.not_supported(
          call, "calls of subprograms declared in a process or subprogram from outside its frame")};
    instruction.arguments.push_back(*link);
  }
  for (std::size_t i = 0; i < actuals->size(); ++i) {
    FormalMode mode = entry.modes[i];
    if (as_string != nullptr && as_string->position == i) {
      if (conversions[i].is_set() || !parts[i].empty() || !entry.composite[i] || mode != FormalMode::In)
        return util::Err{lowering.error_at(call, "an actual passed as its string is no whole value")};
      auto text = composites::lower_array_to_string(lowering, (*actuals)[i], as_string->array_type, call);
      if (!text) return util::Err{std::move(text).error()};
      instruction.arguments.push_back(text->base);
      instruction.arguments.push_back(text->layout);
      continue;
    }
    if (conversions[i].is_set() && (entry.signals[i] || entry.files[i] || entry.objects[i]))
      return util::Err{lowering.error_at(conversions[i], "a formal that is no variable is converted")};
    if (conversions[i].is_set() && mode != FormalMode::Out && mode != FormalMode::InOut)
      return util::Err{lowering.error_at(conversions[i], "a formal of mode in is converted")};
    if (conversions[i].is_set() && entry.composite[i]) {
      EntityRef parameter{entry.body.unit, body.parameters[static_cast<std::uint32_t>(i)]};
      auto passed = converted_composite_actual(lowering, parameter, (*actuals)[i], conversions[i], mode,
                                               part_copy_backs);
      if (!passed) return util::Err{std::move(passed).error()};
      instruction.arguments.push_back(passed->base);
      instruction.arguments.push_back(passed->layout);
      continue;
    }
    if (!parts[i].empty()) {
      EntityRef parameter{entry.body.unit, body.parameters[static_cast<std::uint32_t>(i)]};
      if (entry.signals[i]) {
        if (auto passed = pass_individual_signal(lowering, parameter, parts[i], mode, instruction.arguments);
            !passed)
          return util::Err{std::move(passed).error()};
        continue;
      }
      auto passed = individual_actual(lowering, parameter, parts[i], mode, part_copy_backs);
      if (!passed) return util::Err{std::move(passed).error()};
      instruction.arguments.push_back(passed->base);
      instruction.arguments.push_back(passed->layout);
      continue;
    }
    if (entry.composite[i] && entry.signals[i]) {
      EntityRef parameter{entry.body.unit, body.parameters[static_cast<std::uint32_t>(i)]};
      if (auto passed = signals::pass_composite_signal_actual(lowering, (*actuals)[i], parameter, mode,
                                                              instruction.arguments);
          !passed)
        return util::Err{std::move(passed).error()};
      continue;
    }
    if (entry.files[i]) {
      auto file = files::file_operand(lowering, (*actuals)[i]);
      if (!file) return util::Err{std::move(file).error()};
      instruction.arguments.push_back(*file);
      continue;
    }
    if (entry.composite[i]) {
      // Composites pass by reference: the actual's place for out and inout, its value for in.
      EntityRef parameter{entry.body.unit, body.parameters[static_cast<std::uint32_t>(i)]};
      bool pure = body.is_function && body.purity != vhdl_ast::Purity::Impure;
      auto passed =
          composites::composite_actual(lowering, (*actuals)[i], parameter, mode != FormalMode::In, pure);
      if (!passed) return util::Err{std::move(passed).error()};
      instruction.arguments.push_back(passed->base);
      instruction.arguments.push_back(passed->layout);
      continue;
    }
    if (entry.objects[i]) {
      auto object = protected_types::object_address(lowering, (*actuals)[i]);
      if (!object) return util::Err{std::move(object).error()};
      instruction.arguments.push_back(*object);
      continue;
    }
    if (entry.signals[i]) {
      if (auto passed = signals::pass_signal_actual(lowering, (*actuals)[i], mode, instruction.arguments);
          !passed)
        return util::Err{std::move(passed).error()};
      continue;
    }
    EntityRef parameter{entry.body.unit, body.parameters[static_cast<std::uint32_t>(i)]};
    auto layout = formal_layout(lowering, parameter, call);
    if (!layout) return util::Err{std::move(layout).error()};
    if ((mode == FormalMode::Out || mode == FormalMode::InOut) &&
        (conversions[i].is_set() ||
         environment::conversion_operand(lowering.context.store, (*actuals)[i]).is_set())) {
      auto local = converted_actual(lowering, (*actuals)[i], conversions[i], mode, *layout, converted_stores);
      if (!local) return util::Err{std::move(local).error()};
      copy_back.push_back(*local);
      instruction.arguments.push_back(mode == FormalMode::Out ? ScalarValue::immediate(0)
                                                              : ScalarValue::local(*local));
      continue;
    }
    if (mode == FormalMode::Out || mode == FormalMode::InOut) {
      auto place = actual_place(lowering, (*actuals)[i]);
      if (!place) return util::Err{std::move(place).error()};
      mir::LocalIndex local;
      if (place->local) {
        local = *place->local;
        // The copied-back value must belong to the actual's subtype.
        if (!place->local_subtype.is_immediate() || place->local_subtype.immediate_word() != 0)
          locals_to_check.emplace_back(local, place->local_subtype, *layout);
      } else {
        local = lowering.new_local();
        if (mode == FormalMode::InOut)
          lowering.push(mir::ins::CopyScalar{read_actual(lowering, *place), local});
        stores.emplace_back(std::move(*place), local);
      }
      if (mode == FormalMode::InOut && *layout)
        check_value(lowering, ScalarValue::local(local),
                    place->local ? std::optional{place->local_subtype} : std::nullopt, **layout);
      copy_back.push_back(local);
      instruction.arguments.push_back(mode == FormalMode::Out ? ScalarValue::immediate(0)
                                                              : ScalarValue::local(local));
      continue;
    }
    auto value = values::lower_scalar(lowering, (*actuals)[i]);
    if (!value) return util::Err{std::move(value).error()};
    if (*layout) check_value(lowering, *value, values::value_subtype(lowering, (*actuals)[i]), **layout);
    instruction.arguments.push_back(*value);
  }
  std::optional<mir::LocalIndex> result;
  if (entry.is_function) {
    result = lowering.new_local();
    instruction.results.push_back(*result);
    if (entry.composite_result) instruction.results.push_back(lowering.new_local());
  }
  for (mir::LocalIndex local : copy_back) instruction.results.push_back(local);
  instruction.site = lowering.site_at(call);
  lowering.push(std::move(instruction));
  for (const auto& [local, subtype, formal] : locals_to_check)
    if (!formal || !(*formal == subtype))
      lowering.push(mir::ins::CheckSubtype{ScalarValue::local(local), subtype, lowering.site()});
  for (const auto& [place, local] : stores) store_actual(lowering, place, local);
  for (const ConvertedCopyBack& converted : converted_stores)
    if (auto stored = store_converted(lowering, converted); !stored)
      return util::Err{std::move(stored).error()};
  if (auto copied = copy_back_parts(lowering, part_copy_backs); !copied)
    return util::Err{std::move(copied).error()};
  return result;
}

// The process statement that a subprogram body is declared in, at any depth; none for other bodies.
EntityRef enclosing_process(environment::NodeStore& store, EntityRef body) {
  const vhdl_ast::DesignUnit* unit = store.unit(body.unit);
  for (ast_core::NodeId at = unit != nullptr ? unit->parent(body.node) : ast_core::NodeId{}; at;
       at = unit->parent(at)) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{body.unit, at});
    if (node != nullptr && node->kind() == vhdl_ast::NodeKind::ProcessStatement)
      return EntityRef{body.unit, at};
  }
  return {};
}

// Whether the items declare code that reaches the frame around it through a link.
bool declares_nested_code(environment::NodeStore& store, ast_core::UnitId unit,
                          std::span<const ast_core::NodeId> items) {
  for (ast_core::NodeId item : items) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{unit, item});
    if (node == nullptr) continue;
    if (node->kind() == vhdl_ast::NodeKind::SubprogramBody) return true;
    // A subprogram instance's copy, a package instance's subprograms and a protected type body's methods
    // reach it too.
    if (node->kind() == vhdl_ast::NodeKind::SubprogramInstantiationDeclaration ||
        node->kind() == vhdl_ast::NodeKind::PackageInstantiationDeclaration)
      return true;
    const auto* type = node->get_if<vhdl_ast::TypeDeclaration>();
    const vhdl_ast::Node* definition = type != nullptr && type->definition.is_some()
                                           ? store.vhdl_node(EntityRef{unit, type->definition})
                                           : nullptr;
    if (definition != nullptr && definition->kind() == vhdl_ast::NodeKind::ProtectedTypeBody) return true;
  }
  return false;
}

Done lower_body(LoweringContext& context, EntityRef body_ref, std::uint32_t scope) {
  LoweringSpan span(context.statistics, context.statistics.subprogram_nanoseconds);
  ++context.statistics.subprogram_bodies;
  const SubprogramEntry entry = context.subprograms.at(body_ref);
  const auto& body = context.store.vhdl_node(body_ref)->get<vhdl_ast::SubprogramBody>();
  // A method receives its protected object first, a nested subprogram the frame around it: a method of a
  // protected type declared in a process or subprogram both, in that order.
  std::uint32_t first = (entry.protected_type.is_set() ? 1 : 0) + (entry.owner.is_set() ? 1 : 0);
  auto formals = static_cast<std::uint32_t>(entry.modes.size());
  std::uint32_t parameters = entry.parameter_words() + first;
  std::uint32_t results = entry.is_function ? (entry.composite_result ? 2 : 1) : entry.copy_back;
  FunctionLowering lowering(context, mir::FunctionId{entry.function}, scope, parameters, results);
  FunctionLowering::LocationScope location(lowering, body_ref);
  lowering.kind = entry.is_function ? FunctionLowering::Kind::Function : FunctionLowering::Kind::Procedure;
  lowering.frame = body_ref;
  // Analysis sees the waits of the procedures a function calls only in the bodies it knows.
  if (entry.is_function && !sensitivity::in_standard_library(context.store, body_ref.unit))
    if (sensitivity::CalledWait waits = sensitivity::called_wait(context, body_ref); waits.wait.is_set())
      return util::Err{lowering.error_at(
          waits.call, "the function \"" +
                          expressions::declared_name_text(context.store, body_ref).value_or("") +
                          "\" calls the procedure \"" +
                          expressions::declared_name_text(context.store, waits.callee).value_or("") +
                          "\", which reaches a wait statement")};
  if (entry.owner.is_set()) {
    auto enclosing = context.frame_bindings.find(entry.owner);
    if (enclosing == context.frame_bindings.end())
      return util::Err{lowering.error_at(body_ref, "the frame around a subprogram has no bindings")};
    enter_enclosing_bindings(lowering, enclosing->second);
  }
  if (EntityRef process = enclosing_process(context.store, body_ref); process.is_set())
    if (auto drivers = context.process_drivers.find(process); drivers != context.process_drivers.end())
      lowering.drivers = drivers->second;
  if (entry.protected_type.is_set()) {
    // A copy of a generic subprogram stands where it is instantiated.
    EntityRef at = body_ref;
    if (auto home = context.package_instance_homes.find(body_ref);
        home != context.package_instance_homes.end())
      at = home->second;
    if (auto bound = protected_types::bind_method_object(lowering, entry.protected_type, at); !bound)
      return bound;
  }
  std::vector<std::uint32_t> words;
  for (std::uint32_t i = 0, word = first; i < formals; ++i) {
    words.push_back(word);
    EntityRef parameter{body_ref.unit, body.parameters[i]};
    if (entry.composite[i] && entry.signals[i]) {
      if (auto bound = signals::bind_composite_signal_formal(lowering, parameter, entry.modes[i],
                                                             mir::LocalIndex{word});
          !bound)
        return bound;
      word += signals::composite_signal_formal_words(entry.modes[i]);
      continue;
    }
    if (entry.files[i]) {
      lowering.bindings.insert_or_assign(parameter, lowered::File{mir::LocalIndex{word}});
      ++word;
      continue;
    }
    if (entry.composite[i]) {
      if (auto bound = composites::bind_composite_formal(lowering, parameter, mir::LocalIndex{word}); !bound)
        return bound;
      word += 2;
      continue;
    }
    if (entry.objects[i]) {
      lowering.bindings.insert_or_assign(parameter, lowered::Object{mir::LocalIndex{word++}});
      continue;
    }
    // An access value has no subtype to check and starts null; a range known only at run time has its
    // layout built on entry.
    EntityRef parameter_subtype = values::object_subtype(lowering, parameter);
    auto subtype = values::static_scalar_subtype(lowering, parameter_subtype);
    ScalarValue layout = ScalarValue::immediate(subtype ? subtype->layout : 0);
    bool run_time = !subtype && !access::is_access_type(context.store, parameter_subtype);
    if (run_time) {
      auto made = expressions::scalar_subtype_layout(lowering, parameter_subtype, parameter);
      if (!made) return util::Err{std::move(made).error()};
      layout = *made;
    }
    if (entry.signals[i]) {
      word += signals::bind_signal_formal(lowering, parameter, entry.modes[i], mir::LocalIndex{word}, layout);
      continue;
    }
    if (entry.modes[i] == FormalMode::Out && run_time)
      lowering.push(mir::ins::ArrayAttribute{layout, mir::ArrayAttributeKind::Left, mir::LocalIndex{word}});
    else if (entry.modes[i] == FormalMode::Out)
      lowering.push(
          mir::ins::CopyScalar{ScalarValue::immediate(subtype ? subtype->left : 0), mir::LocalIndex{word}});
    lowering.bindings.insert_or_assign(parameter,
                                       lowered::Scalar{ScalarValue::local(mir::LocalIndex{word}), layout});
    ++word;
  }
  if (entry.is_function) {
    lowering.result = mir::LocalIndex{parameters};
    EntityRef result = result_subtype(context.store, body_ref, body);
    lowering.composite_result = entry.composite_result;
    lowering.return_type = result;
    if (entry.composite_result) {
      auto layout = composites::return_layout(lowering, result, body_ref);
      if (!layout) return util::Err{std::move(layout).error()};
      lowering.return_subtype = layout->layout;
      lowering.return_open = layout->open;
      auto shape = layouts::resolve_shape(context.store, result);
      lowering.return_array = shape.ok() && std::holds_alternative<layouts::shape::Array>(*shape);
      if (lowering.return_array && layout->open && !layout->nested_open)
        lowering.return_element_dimensions =
            static_cast<std::uint32_t>(std::get<layouts::shape::Array>(*shape).dimensions);
    } else if (access::is_access_type(context.store, result)) {
      lowering.return_access = true;
    } else {
      auto layout = expressions::scalar_subtype_layout(lowering, result, body_ref);
      if (!layout) return util::Err{std::move(layout).error()};
      lowering.return_subtype = *layout;
    }
  }
  if (auto declared = processes::lower_frame_declarations(lowering, body_ref.unit, body.declarations.items());
      !declared)
    return declared;
  if (declares_nested_code(context.store, body_ref.unit, body.declarations.items()))
    context.frame_bindings.insert_or_assign(body_ref, lowering.bindings);
  std::uint32_t declared_locals = lowering.builder.locals;
  // The bindings that nested code receives hold only locals made so far.
  lowering.builder.nested_reach = declared_locals;
  if (auto statements = control::lower_statement_list(lowering, body_ref.unit, body.statements.items());
      !statements)
    return statements;
  if (entry.is_function)
    lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::MissingReturn});
  mir::InstructionId epilogue = lowering.next_id();
  for (mir::InstructionId jump : lowering.return_jumps)
    lowering.builder.replace(jump, mir::ins::Jump{epilogue});
  // The files that the subprogram declares are closed when it returns; an alias of a file closes nothing.
  for (ast_core::NodeId item : body.declarations.items()) {
    EntityRef declared{body_ref.unit, item};
    const vhdl_ast::Node* node = context.store.vhdl_node(declared);
    if (node == nullptr || node->kind() != vhdl_ast::NodeKind::FileDeclaration) continue;
    if (auto found = lowering.bindings.find(declared); found != lowering.bindings.end())
      if (const auto* file = std::get_if<lowered::File>(&found->second))
        lowering.push(mir::ins::FileClose{ScalarValue::local(file->local)});
  }
  if (!entry.is_function) {
    std::uint32_t slot = parameters;
    for (std::uint32_t i = 0; i < formals; ++i)
      if (!entry.composite[i] && !entry.signals[i] && !entry.files[i] && !entry.objects[i] &&
          (entry.modes[i] == FormalMode::Out || entry.modes[i] == FormalMode::InOut))
        lowering.push(
            mir::ins::CopyScalar{ScalarValue::local(mir::LocalIndex{words[i]}), mir::LocalIndex{slot++}});
  }
  lowering.push(mir::ins::Return{});
  composites::merge_element_lookups(lowering.builder, declared_locals);
  context.module.functions.define(entry.function, lowering.builder.finish());
  context.module.functions.entry(entry.function).location = lowering.site_at(body_ref).value;
  return util::Unit{};
}

}  // namespace

LoweringResult<util::Unit> check_scalar_actual(FunctionLowering& lowering, ScalarValue value,
                                               EntityRef actual, EntityRef parameter, EntityRef at) {
  auto layout = formal_layout(lowering, parameter, at);
  if (!layout) return util::Err{std::move(layout).error()};
  if (*layout) check_value(lowering, value, values::value_subtype(lowering, actual), **layout);
  return util::Unit{};
}

// The actual expressions of the call in formal order; none where the formal takes its default.
LoweringResult<std::vector<EntityRef>> actuals_of(FunctionLowering& lowering, EntityRef call,
                                                  EntityRef callee, const vhdl_ast::NodeList& parameters,
                                                  ast_core::UnitId unit, FormalParts* parts,
                                                  std::vector<EntityRef>* conversions) {
  environment::NodeStore& store = lowering.context.store;
  std::vector<EntityRef> actuals(parameters.size);
  if (parts != nullptr) parts->assign(parameters.size, {});
  if (conversions != nullptr) conversions->assign(parameters.size, {});
  const vhdl_ast::Node* call_node = store.vhdl_node(call);
  // An operator's operands are its actuals in order.
  std::vector<ast_core::NodeId> operands;
  if (const auto* unary = call_node != nullptr ? call_node->get_if<vhdl_ast::UnaryOperation>() : nullptr)
    operands = {unary->operand};
  if (const auto* binary = call_node != nullptr ? call_node->get_if<vhdl_ast::BinaryOperation>() : nullptr)
    operands = {binary->left, binary->right};
  // The condition operator applied implicitly has the condition as its operand.
  if (const auto* condition =
          call_node != nullptr ? call_node->get_if<vhdl_ast::ImplicitCondition>() : nullptr)
    operands = {condition->expression};
  if (!operands.empty()) {
    if (operands.size() != actuals.size())
      return util::Err{lowering.error_at(
          call, "an operator has another number of operands than its function has parameters")};
    for (std::size_t i = 0; i < operands.size(); ++i) actuals[i] = EntityRef{call.unit, operands[i]};
    return actuals;
  }
  std::optional<vhdl_ast::NodeList> associations =
      call_node != nullptr ? call_associations(*call_node) : std::nullopt;
  std::size_t position = 0;
  for (ast_core::NodeId id : associations.value_or(vhdl_ast::NodeList{})) {
    EntityRef element{call.unit, id};
    const vhdl_ast::Node* node = store.vhdl_node(element);
    const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    EntityRef actual = association != nullptr ? EntityRef{call.unit, association->actual} : element;
    std::size_t at = position++;
    EntityRef formal_part = association != nullptr && association->formal.is_some()
                                ? EntityRef{call.unit, association->formal}
                                : EntityRef{};
    std::optional<ConvertedFormal> converted =
        formal_part.is_set() ? converted_formal(store, callee, formal_part, parameters, unit) : std::nullopt;
    if (converted && converted->part.is_set()) {
      if (parts == nullptr)
        return util::Err{lowering.not_supported(element, "associations of parts of formals")};
      (*parts)[converted->position].push_back(PartAssociation{converted->part, actual, formal_part});
      continue;
    }
    if (converted) {
      if (conversions == nullptr)
        return util::Err{lowering.not_supported(element, "conversions around the formals of these calls")};
      (*conversions)[converted->position] = formal_part;
      at = converted->position;
    } else if (formal_part.is_set()) {
      if (std::optional<std::size_t> whole =
              part_formal(store, callee, EntityRef{call.unit, association->formal}, parameters, unit)) {
        if (parts == nullptr)
          return util::Err{lowering.not_supported(element, "associations of parts of formals")};
        (*parts)[*whole].push_back(PartAssociation{EntityRef{call.unit, association->formal}, actual});
        continue;
      }
      EntityRef formal = environment::substitute(association->reference);
      if (!formal.is_set())
        formal = environment::try_name_target(store, EntityRef{call.unit, association->formal});
      std::optional<std::size_t> named = formal_position(store, callee, formal, parameters, unit);
      if (!named)
        named = environment::generic_formal_position(store, call, EntityRef{call.unit, association->formal});
      if (!named) named = formal_by_name(store, EntityRef{call.unit, association->formal}, parameters, unit);
      if (!named) return util::Err{lowering.not_supported(element, "associations of parts of formals")};
      at = *named;
    }
    if (at >= actuals.size())
      return util::Err{lowering.error_at(call, "a call has more actuals than formals")};
    actuals[at] = actual;
  }
  for (std::size_t i = 0; i < actuals.size(); ++i) {
    if (parts != nullptr && !(*parts)[i].empty()) continue;
    if (actuals[i].is_set()) {
      const vhdl_ast::Node* actual = store.vhdl_node(actuals[i]);
      if (actual != nullptr && actual->kind() != vhdl_ast::NodeKind::OpenActual) continue;
    }
    EntityRef parameter{unit, parameters[static_cast<std::uint32_t>(i)]};
    const auto& object = store.vhdl_node(parameter)->get<vhdl_ast::InterfaceObjectDeclaration>();
    // A call of a generic subprogram takes the generic's default.
    if (EntityRef generic_default = environment::generic_formal_default(store, call, i);
        generic_default.is_set()) {
      actuals[i] = generic_default;
      continue;
    }
    if (!object.default_value.is_some()) return util::Err{lowering.error_at(call, "a formal has no actual")};
    actuals[i] = EntityRef{unit, object.default_value};
  }
  return actuals;
}

LoweringResult<std::optional<std::vector<EntityRef>>> native_actuals_of(FunctionLowering& lowering,
                                                                        EntityRef call, EntityRef callee,
                                                                        const vhdl_ast::NodeList& parameters,
                                                                        ast_core::UnitId unit) {
  FormalParts parts;
  std::vector<EntityRef> conversions;
  auto actuals = actuals_of(lowering, call, callee, parameters, unit, &parts, &conversions);
  if (!actuals) return util::Err{std::move(actuals).error()};
  bool individual = std::ranges::any_of(parts, [](const auto& part) { return !part.empty(); }) ||
                    std::ranges::any_of(conversions, [](EntityRef c) { return c.is_set(); });
  if (individual) return std::optional<std::vector<EntityRef>>{};
  return std::optional<std::vector<EntityRef>>{std::move(*actuals)};
}

LoweringResult<ScalarValue> lower_function_call(FunctionLowering& lowering, EntityRef call,
                                                EntityRef callee) {
  EntityRef declaration = environment::follow_aliases(lowering.context.store, callee);
  if (std::optional<mir::ieee::Implementation> native =
          scalar_ieee_operation(lowering.context, declaration)) {
    const auto& parameters =
        lowering.context.store.vhdl_node(declaration)->get<vhdl_ast::SubprogramDeclaration>().parameters;
    auto actuals = actuals_of(lowering, call, callee, parameters, declaration.unit);
    if (!actuals) return util::Err{std::move(actuals).error()};
    if (native->kind == mir::ieee::Implementation::Kind::Edge)
      return push_edge(lowering, native->rising, actuals->front());
    std::vector<ScalarValue> operands;
    for (EntityRef actual : *actuals) {
      auto value = values::lower_scalar(lowering, actual);
      if (!value) return util::Err{std::move(value).error()};
      operands.push_back(*value);
    }
    return push_scalar_ieee_operation(lowering, *native, operands);
  }
  auto ieee = composites::lower_ieee_scalar_call(lowering, call, callee);
  if (!ieee) return util::Err{std::move(ieee).error()};
  if (*ieee) return **ieee;
  auto prepared = prepare_call(lowering, call, callee);
  if (!prepared) return util::Err{std::move(prepared).error()};
  if ((*prepared)->composite_result)
    return util::Err{lowering.error_at(call, "a composite value is no scalar expression")};
  if (lowering.later_subprograms.contains((*prepared)->body)) {
    fail_early_call(lowering, call, **prepared);
  } else if (std::optional<ScalarValue> folded = fold_pure_call(lowering, call, callee, **prepared)) {
    return *folded;
  }
  auto result = emit_call(lowering, call, callee);
  if (!result) return util::Err{std::move(result).error()};
  return ScalarValue::local(**result);
}

LoweringResult<mir::CompositeSource> lower_composite_function_call(FunctionLowering& lowering, EntityRef call,
                                                                   EntityRef callee) {
  auto prepared = prepare_call(lowering, call, callee);
  if (!prepared) return util::Err{std::move(prepared).error()};
  if (!(*prepared)->composite_result)
    return util::Err{lowering.error_at(call, "a function with a scalar result in a composite expression")};
  auto result = emit_call(lowering, call, callee);
  if (!result) return util::Err{std::move(result).error()};
  return mir::CompositeSource{ScalarValue::local(**result),
                              ScalarValue::local(mir::LocalIndex{(*result)->value + 1})};
}

namespace {

// The TEXTIO procedure that std_logic_1164's WRITE of a vector ends with, `write(L, s, JUSTIFIED, FIELD)`,
// where `s` holds the vector's characters; none when the body does not end so.
EntityRef textio_write_of_vector_write(LoweringContext& context, EntityRef callee, ast_core::UnitId caller) {
  environment::NodeStore& store = context.store;
  EntityRef body_ref = body_of(context, callee, caller);
  const vhdl_ast::Node* node = body_ref.is_set() ? store.vhdl_node(body_ref) : nullptr;
  const auto* body = node != nullptr ? node->get_if<vhdl_ast::SubprogramBody>() : nullptr;
  if (body == nullptr || body->statements.size == 0) return {};
  EntityRef last{body_ref.unit, body->statements[body->statements.size - 1]};
  EntityRef target = environment::follow_aliases(store, environment::procedure_of_call(store, last));
  if (!target.is_set() || !store.session().unit_exists(target.unit)) return {};
  const session::UnitRecord& record = store.session().unit(target.unit);
  if (!store.session().library(record.library).name.view().eq_ignore_case(names::Identifier::basic("std")) ||
      !record.name.first.view().eq_ignore_case(names::Identifier::basic("textio")))
    return {};
  return target;
}

}  // namespace

Done lower_procedure_call(FunctionLowering& lowering, EntityRef statement, EntityRef callee) {
  ast_core::NodeId call = environment::call_statement(*lowering.context.store.vhdl_node(statement))->call;
  EntityRef declaration = environment::follow_aliases(lowering.context.store, callee);
  // std_logic_1164's WRITE of a vector writes TO_STRING of the vector with TEXTIO's WRITE, as its body does
  // element by element.
  if (is_ieee_vector_write(lowering.context, declaration))
    if (EntityRef target = textio_write_of_vector_write(lowering.context, declaration, statement.unit);
        target.is_set() && environment::actuals_by_parameter(lowering.context.store,
                                                             EntityRef{statement.unit, call}, declaration)) {
      const auto& parameters =
          lowering.context.store.vhdl_node(declaration)->get<vhdl_ast::SubprogramDeclaration>().parameters;
      EntityRef value{declaration.unit, parameters[1]};
      StringOfActual as_string{1, values::object_subtype(lowering, value)};
      auto result = emit_call(lowering, EntityRef{statement.unit, call}, target, &as_string);
      if (!result) return util::Err{std::move(result).error()};
      return util::Unit{};
    }
  auto result = emit_call(lowering, EntityRef{statement.unit, call}, callee);
  if (!result) return util::Err{std::move(result).error()};
  return util::Unit{};
}

Done lower_return(FunctionLowering& lowering, EntityRef at, ast_core::NodeId expression) {
  if (lowering.kind != FunctionLowering::Kind::Function && lowering.kind != FunctionLowering::Kind::Procedure)
    return util::Err{lowering.error_at(at, "a return statement is outside a subprogram")};
  if (expression.is_some() && lowering.composite_result) {
    if (auto returned = composites::return_composite(lowering, EntityRef{at.unit, expression}); !returned)
      return returned;
  } else if (expression.is_some()) {
    auto value = values::lower_scalar(lowering, EntityRef{at.unit, expression});
    if (!value) return util::Err{std::move(value).error()};
    if (!lowering.return_access)
      values::check_scalar(lowering, *value, values::value_subtype(lowering, EntityRef{at.unit, expression}),
                           lowering.return_subtype);
    lowering.push(mir::ins::CopyScalar{*value, lowering.result});
  }
  lowering.return_jumps.push_back(lowering.push(mir::ins::Invalid{}));
  return util::Unit{};
}

Done drain_pending(LoweringContext& context, std::uint32_t scope) {
  WaitingBodies waiting(context);
  while (!context.pending_subprograms.empty()) {
    EntityRef body = context.pending_subprograms.back();
    context.pending_subprograms.pop_back();
    if (waiting.keeps(body)) continue;
    if (auto lowered = lower_body(context, body, scope); !lowered) return lowered;
  }
  return util::Unit{};
}

bool try_drain_pending(LoweringContext& context, std::uint32_t scope) {
  WaitingBodies waiting(context);
  while (!context.pending_subprograms.empty()) {
    EntityRef body = context.pending_subprograms.back();
    context.pending_subprograms.pop_back();
    if (waiting.keeps(body)) continue;
    if (!lower_body(context, body, scope)) {
      context.pending_subprograms.push_back(body);
      return false;
    }
  }
  return true;
}

LoweringResult<const SubprogramEntry*> request_subprogram(FunctionLowering& lowering, EntityRef at,
                                                          EntityRef callee) {
  return prepare_call(lowering, at, callee);
}

}  // namespace lowering::calls

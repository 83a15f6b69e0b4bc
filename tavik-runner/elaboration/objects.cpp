// Declared objects of design entities and packages.
#include "elaboration/objects.h"

#include "elaboration/files.h"
#include "elaboration/function0/composite_values.h"
#include "elaboration/function0/repeated_calls.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/initial_reads.h"
#include "elaboration/package_instances.h"
#include "elaboration/shared_variables.h"
#include "lowering/calls/elaboration_order.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/objects.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/expressions/user_attributes.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "runtime/module/constants.h"
#include "runtime/module/scope_entries.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

ElaborationError exhausted() { return runtime::module::OtherError{"out of memory"}; }

// Whether a package item that failed may wait for a use: a package holds many declarations that a design
// never uses, so one that elaboration cannot compute yet fails only where it is used.
bool waits_for_use(EntityRef owner, const ElaborationError& error) {
  const auto* located = std::get_if<runtime::module::LocatedError>(&error);
  return !owner.is_set() && located != nullptr && located->message.starts_with("not yet supported: ");
}

// Whether names of the composite constant read the value that analysis knows: not when elements or fields
// leave index ranges open, or when only evaluation gives the bounds (`x"0" & x"1"` for an unconstrained
// subtype).
bool reads_static_value(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef subtype) {
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, item, false);
  if (!layout) return true;
  return !layout->nested_open && lowering::composites::reads_static_value(scratch, item);
}

// Evaluates the value of the declaration, of the subtype, into its planned constant.
Done evaluate_constant(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef subtype,
                       EntityRef value, bool scalar, std::span<const function0::KnownValue> known = {}) {
  function0::Site site{item, scope, known};
  if (!scalar) {
    auto evaluated = function0::constant_of_call(environment, site, item, subtype, value);
    if (!evaluated) return util::Err{std::move(evaluated).error()};
    return store_constant(environment, item, scope, *evaluated);
  }
  auto evaluated = function0::scalar_of_subtype(environment, site, subtype, value);
  if (!evaluated) return util::Err{std::move(evaluated).error()};
  return store_constant(environment, item, scope, *evaluated);
}

}  // namespace

Done elaborate_constant(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner,
                        std::span<const function0::KnownValue> known) {
  const auto& constant = environment.store.vhdl_node(item)->get<vhdl_ast::ConstantDeclaration>();
  // A deferred constant takes the value of its full declaration.
  if (!constant.value.is_some()) return util::Unit{};
  EntityRef value{item.unit, constant.value};
  EntityRef subtype = lowering::values::object_subtype(environment.store, item);
  auto scalar = lowering::layouts::subtype_of_name(environment.store, subtype);
  if (!scalar) {
    if (!owner.is_set()) return util::Unit{};
    return util::Err{environment.lowering.error_at(item, scope, std::move(scalar).error().message)};
  }
  // Names of a composite constant whose value analysis knows read that value, unless elements take their
  // index ranges from the value; names of the deferred constant that it completes read the stored value.
  bool completes_deferred = constant.reference.is_set() && constant.reference != item;
  if (!*scalar && !completes_deferred && lowering::values::static_value(environment.store, value) &&
      reads_static_value(environment, item, scope, subtype))
    return util::Unit{};
  // A value that reads signals reads the values they have at elaboration.
  std::vector<function0::KnownValue> read;
  if (known.empty()) {
    auto values = elaboration_reads(environment, scope, value);
    if (!values) return util::Err{std::move(values).error()};
    read = std::move(*values);
    known = read;
  }
  std::uint32_t id = plan_constant(environment, item, owner);
  // In a package instance, names of the deferred constant name the instance's copy of it.
  EntityRef deferred_copy =
      completes_deferred ? environment::substitute_fully(constant.reference) : EntityRef{};
  if (completes_deferred) {
    environment.lowering.constants.try_emplace(constant.reference, id);
    environment.lowering.constants.try_emplace(deferred_copy, id);
  }
  Done stored = evaluate_constant(environment, item, scope, subtype, value, scalar->has_value(), known);
  if (!stored && waits_for_use(owner, stored.error())) {
    environment.lowering.constants.erase(item);
    environment.lowering.constants.erase(constant.reference);
    environment.lowering.constants.erase(deferred_copy);
    return util::Unit{};
  }
  return stored;
}

namespace {

// The value of an attribute specification that is not static, evaluated once, here, into a constant of the
// specification that the attribute's names read.
Done elaborate_attribute_value(Environment& environment, EntityRef item, std::uint32_t scope,
                               EntityRef owner) {
  if (!lowering::expressions::evaluated_when_elaborated(environment.store, item)) return util::Unit{};
  const auto& specification = environment.store.vhdl_node(item)->get<vhdl_ast::AttributeSpecification>();
  EntityRef subtype = lowering::expressions::attribute_value_subtype(environment.store, item);
  auto scalar = lowering::layouts::subtype_of_name(environment.store, subtype);
  if (!scalar)
    return util::Err{environment.lowering.error_at(item, scope, std::move(scalar).error().message)};
  plan_constant(environment, item, owner);
  Done stored = evaluate_constant(environment, item, scope, subtype,
                                  EntityRef{item.unit, specification.value}, scalar->has_value());
  if (!stored && waits_for_use(owner, stored.error())) {
    environment.lowering.constants.erase(item);
    return util::Unit{};
  }
  return stored;
}

// An alias of a scalar object with a subtype of its own must agree with the object's subtype.
Done elaborate_alias(Environment& environment, EntityRef item, std::uint32_t scope) {
  const auto& alias = environment.store.vhdl_node(item)->get<vhdl_ast::AliasDeclaration>();
  if (!alias.subtype.is_some() || !environment::is_object(environment.store, item)) return util::Unit{};
  auto scalar = lowering::layouts::subtype_of_name(environment.store, EntityRef{item.unit, alias.subtype});
  if (!scalar || !*scalar) return util::Unit{};
  function0::Function0 function(environment, {item, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  mir::InstructionId before = lowering.next_id();
  if (auto checked = lowering::composites::check_scalar_alias(lowering, item); !checked)
    return util::Err{std::move(checked).error()};
  if (lowering.next_id() == before) return util::Unit{};
  auto checked = function.run_effects();
  if (!checked) return util::Err{std::move(checked).error()};
  return util::Unit{};
}

// Whether a nested package (or the package of a nested body) is a generic package, which is elaborated
// through its instances.
bool is_generic_package(Environment& environment, EntityRef package) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(package);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  return declaration != nullptr && !declaration->generics.empty();
}

Done elaborate_items(Environment& environment, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                     std::uint32_t scope, EntityRef owner) {
  for (ast_core::NodeId id : items)
    if (auto done = elaborate_declaration(environment, EntityRef{unit, id}, scope, owner); !done) return done;
  return util::Unit{};
}

}  // namespace

std::uint32_t next_constant_id(Environment& environment, EntityRef owner) {
  if (owner.is_set()) {
    std::uint32_t& next = environment.constant_plans.next_local.try_emplace(owner, 1).first->second;
    TAVIK_ASSERT(next < 0x7FFFFFFFu, "too many scoped IDs");
    return ~next++;
  }
  std::uint32_t& next = environment.constant_plans.next_global;
  TAVIK_ASSERT(next < 0x7FFFFFFFu, "too many scoped IDs");
  return ~next++ & 0x7FFFFFFFu;
}

std::uint32_t plan_constant(Environment& environment, EntityRef declaration, EntityRef owner) {
  auto& constants = environment.lowering.constants;
  if (auto found = constants.find(declaration); found != constants.end()) return found->second;
  std::uint32_t id = next_constant_id(environment, owner);
  constants.emplace(declaration, id);
  return id;
}

namespace {

void set_constant(Environment& environment, std::uint32_t id, std::uint32_t scope,
                  const function0::CompositeWord& value) {
  TAVIK_ASSERT(~scope < environment.module.instance_scopes.size(),
               "a constant is stored in a scope of the design");
  runtime::module::ScopeTables& tables = environment.module.scope(scope, id);
  runtime::module::set_constant_entry(tables, id, {1, value.data, memory::segment_offset(value.layout)});
}

}  // namespace

Done store_constant_word(Environment& environment, std::uint32_t id, std::uint32_t scope,
                         const function0::ScalarWord& value) {
  auto cell = runtime::module::push_word_constant(environment.module, value.word);
  if (!cell) return util::Err{exhausted()};
  set_constant(environment, id, scope, function0::CompositeWord{*cell, value.layout});
  return util::Unit{};
}

Done store_constant(Environment& environment, EntityRef declaration, std::uint32_t scope,
                    const function0::ScalarWord& value) {
  auto planned = environment.lowering.constants.find(declaration);
  TAVIK_ASSERT(planned != environment.lowering.constants.end(), "a stored constant has a scoped ID");
  return store_constant_word(environment, planned->second, scope, value);
}

Done store_constant(Environment& environment, EntityRef declaration, std::uint32_t scope,
                    const function0::CompositeWord& value) {
  auto planned = environment.lowering.constants.find(declaration);
  TAVIK_ASSERT(planned != environment.lowering.constants.end(), "a stored constant has a scoped ID");
  set_constant(environment, planned->second, scope, value);
  return util::Unit{};
}

Done elaborate_declaration(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner) {
  auto node = environment.store.read(item);
  if (!node) return util::Err{ElaborationError{runtime::module::OtherError{node.error().message()}}};
  switch ((*node)->kind()) {
    case NodeKind::ConstantDeclaration:
      return elaborate_constant(environment, item, scope, owner);
    case NodeKind::AttributeSpecification:
      return elaborate_attribute_value(environment, item, scope, owner);
    case NodeKind::FileDeclaration: {
      Done done = elaborate_file(environment, item, scope, !owner.is_set());
      if (!done && waits_for_use(owner, done.error())) return util::Unit{};
      return done;
    }
    case NodeKind::VariableDeclaration:
      return elaborate_shared_variable(environment, item, scope, !owner.is_set());
    case NodeKind::AliasDeclaration: {
      // An alias of an implicit signal of the region's signals.
      if (Done implicit = elaborate_implicit_signals(environment, scope, item); !implicit) return implicit;
      Done done = elaborate_alias(environment, item, scope);
      if (!done && waits_for_use(owner, done.error())) return util::Unit{};
      return done;
    }
    case NodeKind::PackageDeclaration: {
      const auto& package = (*node)->get<vhdl_ast::PackageDeclaration>();
      if (is_generic_package(environment, item)) return util::Unit{};
      return elaborate_items(environment, item.unit, package.declarations, scope, owner);
    }
    case NodeKind::PackageInstantiationDeclaration:
      return elaborate_package_instance(environment, item, scope, owner);
    case NodeKind::SubprogramBody:
      lowering::calls::body_elaborated(environment.lowering, item);
      prepare_frame_instances(environment, item, scope, owner);
      return util::Unit{};
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::TypeDeclaration:
      prepare_frame_instances(environment, item, scope, owner);
      return util::Unit{};
    case NodeKind::PackageBody: {
      const auto& body = (*node)->get<vhdl_ast::PackageBody>();
      if (is_generic_package(environment, body.reference)) return util::Unit{};
      return elaborate_items(environment, item.unit, body.declarations, scope, owner);
    }
    default:
      return util::Unit{};
  }
}

}  // namespace elaboration

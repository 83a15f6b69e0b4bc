// Values of constant generics.
#include "elaboration/generics.h"

#include <vector>

#include "elaboration/formal_designators.h"
#include "elaboration/function0/composite_values.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/package_instances.h"
#include "elaboration/subtype_shapes.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "memory/segmented_address.h"
#include "util/utf8.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using Answer = util::Result<function0::KnownValue, ElaborationError>;

// A `NAME=VALUE` assignment split at its first "=": the name trimmed and in lower case, the value as given.
struct Assignment {
  std::string name;
  std::string_view value;
  bool has_value = false;
};

Assignment split_assignment(std::string_view text) {
  std::size_t equals = text.find('=');
  std::string_view name = text.substr(0, equals);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  Assignment assignment;
  for (char c : name) assignment.name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (equals != std::string_view::npos) {
    assignment.value = text.substr(equals + 1);
    assignment.has_value = true;
  }
  return assignment;
}

std::string generic_name(const vhdl_ast::InterfaceObjectDeclaration& generic) {
  return environment::identifier_text(generic.name.identifier);
}

// Why a generic constant of the subtype is an error, as a generic type's actual can make it: an access,
// file or protected type, or a composite with an access subelement; none otherwise.
std::optional<std::string_view> forbidden_class(Environment& environment, EntityRef subtype) {
  switch (vhdl_analyzer::type_class_of(environment.store.context(), subtype)) {
    case strings::TypeClass::Array:
    case strings::TypeClass::Record:
      if (vhdl_analyzer::contains_access_type(environment.store.context(), subtype, 0))
        return "a generic constant is of a type with an access subelement";
      return std::nullopt;
    case strings::TypeClass::File:
      return "a generic constant is of a file type";
    case strings::TypeClass::Protected:
      return "a generic constant is of a protected type";
    default:
      return "a generic constant is of an access type";
  }
}

// The value layout of an unconstrained generic associated in parts: the index ranges that the parts span,
// and the bounds of the actuals of parts of unconstrained subtypes named as a whole.
util::Result<std::uint64_t, ElaborationError> parts_layout(Environment& environment, EntityRef subtype,
                                                           const GenericActual& actual,
                                                           std::span<const function0::KnownValue> known) {
  std::vector<EntityRef> designators;
  for (const function0::NamedPart& part : actual.parts) designators.push_back(part.name);
  return individual_layout(environment, actual.scope, actual.scope, actual.formal, subtype, designators,
                           [&](std::size_t k, EntityRef named) {
                             return function0::layout_of_expression(
                                 environment, {actual.parts[k].expression, actual.scope, known}, named,
                                 actual.parts[k].expression);
                           });
}

function0::KnownValue known_composite(EntityRef generic, const function0::CompositeWord& value) {
  return function0::KnownValue{
      generic, lowering::lowered::Composite{lowering::ScalarValue::immediate(memory::make_address(
                                                memory::Segment::ReadOnlyHeap, value.data)),
                                            lowering::ScalarValue::immediate(value.layout)}};
}

function0::KnownValue known_scalar(EntityRef generic, const function0::ScalarWord& value) {
  return function0::KnownValue{generic,
                               lowering::lowered::Scalar{lowering::ScalarValue::immediate(value.word),
                                                         lowering::ScalarValue::immediate(value.layout)}};
}

}  // namespace

Answer local_generic_value(Environment& environment, EntityRef generic, const GenericActual& actual,
                           std::span<const function0::KnownValue> known) {
  EntityRef subtype = lowering::values::object_subtype(environment.store, generic);
  auto scalar = is_scalar_subtype(environment, subtype);
  if (!scalar)
    return util::Err{environment.lowering.error_at(generic, actual.scope, std::move(scalar).error().message)};
  function0::Site site{actual.expression, actual.scope, known};
  if (!*scalar) {
    auto value = function0::composite_of_declaration(environment, site, generic, actual.expression);
    if (!value) return util::Err{std::move(value).error()};
    return known_composite(generic, *value);
  }
  auto value = function0::scalar_of_subtype(environment, site, subtype, actual.expression);
  if (!value) return util::Err{std::move(value).error()};
  return known_scalar(generic, *value);
}

Answer elaborate_generic(Environment& environment, EntityRef generic, EntityRef owner, std::uint32_t scope,
                         const GenericActual& actual, std::span<const function0::KnownValue> known) {
  lowering::LoweringContext& context = environment.lowering;
  auto node = environment.store.read(generic);
  if (!node) return util::Err{ElaborationError{runtime::module::OtherError{node.error().message()}}};
  const auto* object = (*node)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (object == nullptr)
    return util::Err{context.not_supported(generic, scope, "generic types, subprograms, and packages")};
  EntityRef subtype = lowering::values::object_subtype(environment.store, generic);
  auto scalar = is_scalar_subtype(environment, subtype);
  if (!scalar) return util::Err{context.error_at(generic, scope, std::move(scalar).error().message)};
  if (!*scalar) {
    if (std::optional<std::string_view> fault = forbidden_class(environment, subtype))
      return util::Err{context.error_at(generic, scope, std::string(*fault))};
  }
  std::string name = generic_name(*object);
  // A value given as text on the command line names its generic when it fails.
  auto named = [&](ElaborationError error) {
    auto* located = std::get_if<runtime::module::LocatedError>(&error);
    std::string generic_text = "generic \"" + name + "\"";
    if (actual.kind == GenericActual::Kind::Text && located != nullptr &&
        located->message.find(generic_text) == std::string::npos)
      located->message = generic_text + ": " + located->message;
    return util::Err{std::move(error)};
  };
  bool composite = !*scalar;
  std::optional<std::uint64_t> parts_bounds;
  if (actual.kind == GenericActual::Kind::Parts) {
    if (!composite)
      return util::Err{context.error_at(actual.parts.front().name, actual.scope,
                                        "a generic association with a conversion")};
    auto open = lowering::layouts::is_unconstrained(environment.store, subtype);
    if (!open) return util::Err{context.error_at(generic, scope, std::move(open).error().message)};
    if (*open) {
      auto layout = parts_layout(environment, subtype, actual, known);
      if (!layout) return util::Err{std::move(layout).error()};
      parts_bounds = *layout;
    }
  }
  if (actual.kind == GenericActual::Kind::Open && !object->default_value.is_some())
    return util::Err{context.error_at(generic, scope, "generic \"" + name + "\" has no value")};
  plan_constant(environment, generic, owner);
  // An actual of a generic map is read in the scope of the map, with its own position.
  bool mapped = actual.kind == GenericActual::Kind::Expression;
  std::vector<function0::KnownValue> with_locals;
  if (!actual.locals.empty()) {
    with_locals.assign(known.begin(), known.end());
    with_locals.insert(with_locals.end(), actual.locals.begin(), actual.locals.end());
    known = with_locals;
  }
  function0::Site site = mapped ? function0::Site{actual.expression, actual.scope, known}
                                : function0::Site{generic, scope, known};
  if (actual.kind == GenericActual::Kind::Parts)
    site = function0::Site{actual.parts.front().name, actual.scope, known};
  EntityRef initial = mapped ? actual.expression : EntityRef{generic.unit, object->default_value};
  if (composite) {
    util::Result<function0::CompositeWord, ElaborationError> value =
        actual.kind == GenericActual::Kind::Text
            ? function0::composite_of_text(environment, site, generic, name, actual.text)
        : actual.kind == GenericActual::Kind::Parts
            ? function0::composite_of_parts(environment, site, generic, actual.formal, actual.parts,
                                            parts_bounds)
            : function0::composite_of_declaration(environment, site, generic, initial);
    if (!value) return named(std::move(value).error());
    if (auto stored = store_constant(environment, generic, scope, *value); !stored)
      return util::Err{std::move(stored).error()};
    return known_composite(generic, *value);
  }
  util::Result<function0::ScalarWord, ElaborationError> value = function0::ScalarWord{};
  if (actual.kind == GenericActual::Kind::Text) {
    std::optional<std::string> bytes = util::latin1_bytes(actual.text);
    if (!bytes)
      return util::Err{
          context.error_at(generic, scope, "the value of generic \"" + name + "\" is not Latin-1")};
    value = function0::parse_scalar(environment, site, subtype, *bytes);
  } else {
    value = function0::scalar_of_subtype(environment, site, subtype, initial);
  }
  if (!value) return named(std::move(value).error());
  if (auto stored = store_constant(environment, generic, scope, *value); !stored)
    return util::Err{std::move(stored).error()};
  return known_scalar(generic, *value);
}

Done bind_root_generics(Environment& environment, EntityRef entity, std::uint32_t scope,
                        std::span<const std::string> assignments) {
  const auto& declaration = environment.store.vhdl_node(entity)->get<vhdl_ast::EntityDeclaration>();
  std::vector<Assignment> split;
  split.reserve(assignments.size());
  for (const std::string& text : assignments) split.push_back(split_assignment(text));
  std::vector<bool> used(split.size(), false);
  std::vector<function0::KnownValue> known;
  for (ast_core::NodeId id : declaration.generics) {
    EntityRef generic{entity.unit, id};
    // Its generic subprograms stand for their defaults through the design's substitution.
    if (environment.substitution.contains(generic)) continue;
    // A generic package that gives its whole generic map is the instance of that map.
    if (instantiation_parts(environment.store, generic)) {
      if (auto done = elaborate_package_instance(environment, generic, scope, entity); !done) return done;
      continue;
    }
    GenericActual actual;
    if (const auto* object =
            environment.store.vhdl_node(generic)->get_if<vhdl_ast::InterfaceObjectDeclaration>()) {
      std::string name = generic_name(*object);
      // The last assignment that names the generic wins; the earlier ones are used up too.
      for (std::size_t i = 0; i < split.size(); ++i) {
        if (!split[i].has_value || split[i].name != name) continue;
        used[i] = true;
        actual.kind = GenericActual::Kind::Text;
        actual.text = split[i].value;
      }
    }
    auto value = elaborate_generic(environment, generic, entity, scope, actual, known);
    if (!value) return util::Err{std::move(value).error()};
    known.push_back(std::move(*value));
  }
  for (std::size_t i = 0; i < split.size(); ++i) {
    if (used[i]) continue;
    return util::Err{ElaborationError{runtime::module::LocatedError{
        "", "no generic \"" + split[i].name + "\" for -g", environment.lowering.scope_path(scope)}}};
  }
  return util::Unit{};
}

}  // namespace elaboration

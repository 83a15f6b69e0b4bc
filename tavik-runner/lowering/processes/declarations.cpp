// Frame-resident declarations.
#include "lowering/processes/declarations.h"

#include "lowering/access/access_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/objects.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/path_segments.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/expressions/user_attributes.h"
#include "lowering/files/file_objects.h"
#include "lowering/layouts/run_time_scalar_layouts.h"
#include "lowering/layouts/shape.h"
#include "lowering/protected/constructors.h"
#include "lowering/protected/protected_types.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/subtype_checks.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

namespace {

using vhdl_ast::NodeKind;

// The declared subtypes that `x'SUBTYPE` marks are followed through, at most.
constexpr int MAX_SUBTYPE_STEPS = 64;

// The record element that a name selects, also through aliases of such names; none for other names.
EntityRef selected_field(environment::NodeStore& store, EntityRef name) {
  for (int step = 0; step < MAX_SUBTYPE_STEPS; ++step) {
    EntityRef entity = environment::substitute(vhdl_analyzer::name_entity(store.context(), name));
    const vhdl_ast::Node* node = entity.is_set() ? store.vhdl_node(entity) : nullptr;
    if (node == nullptr) return {};
    if (node->kind() == NodeKind::ElementDeclaration) return entity;
    const auto* alias = node->get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr || alias->subtype.is_some()) return {};
    name = EntityRef{entity.unit, alias->aliased_name};
  }
  return {};
}

// A scalar object in a local of the frame, starting with its initial value (or its subtype's left bound).
LoweringResult<util::Unit> lower_scalar_object(FunctionLowering& lowering, EntityRef item, EntityRef subtype,
                                               EntityRef initial, std::string_view composite_phrase,
                                               bool constant, int depth = 0) {
  std::optional<values::StaticScalarSubtype> scalar = values::static_scalar_subtype(lowering, subtype);
  if (!scalar && composites::is_composite_type(lowering, subtype))
    return composites::declare_composite_object(lowering, item, subtype, initial, constant);
  const vhdl_ast::Node* mark = lowering.context.store.vhdl_node(subtype);
  if (const auto* indication = mark != nullptr ? mark->get_if<vhdl_ast::SubtypeIndication>() : nullptr)
    mark = lowering.context.store.vhdl_node(EntityRef{subtype.unit, indication->type_mark});
  // `x'SUBTYPE` of a scalar object of this frame: that object's subtype.
  std::optional<ScalarValue> object_layout;
  if (const auto* attribute = !scalar && mark != nullptr ? mark->get_if<vhdl_ast::AttributeName>() : nullptr;
      attribute != nullptr && attribute->attribute.predefined ==
                                  static_cast<std::uint8_t>(expressions::PredefinedAttribute::Subtype)) {
    EntityRef prefix = environment::follow_aliases(
        lowering.context.store,
        environment::try_name_target(lowering.context.store, EntityRef{subtype.unit, attribute->prefix}));
    if (auto bound = lowering.bindings.find(prefix); bound != lowering.bindings.end())
      if (const auto* object = std::get_if<lowered::Scalar>(&bound->second);
          object != nullptr && !(object->subtype.is_immediate() && object->subtype.immediate_word() == 0))
        object_layout = object->subtype;
  }
  if (const auto* attribute =
          !scalar && !object_layout && mark != nullptr ? mark->get_if<vhdl_ast::AttributeName>() : nullptr) {
    auto kind = static_cast<expressions::PredefinedAttribute>(attribute->attribute.predefined);
    EntityRef prefix_name{subtype.unit, attribute->prefix};
    environment::NodeStore& store = lowering.context.store;
    bool part = composites::is_element_name(lowering, prefix_name);
    EntityRef prefix = environment::follow_aliases(store, environment::try_name_target(store, prefix_name));
    EntityRef selected = selected_field(store, prefix_name);
    const auto* field =
        selected.is_set() ? store.vhdl_node(selected)->get_if<vhdl_ast::ElementDeclaration>() : nullptr;
    // `x'SUBTYPE` of a whole scalar object of another frame or region (a signal, a port, a constant), or of
    // a field of a record object: the subtype it was declared with.
    EntityRef declared = field != nullptr ? environment::substitute(EntityRef{selected.unit, field->subtype})
                         : part || !prefix.is_set() ? EntityRef{}
                                                    : values::object_subtype(lowering, prefix);
    if (declared.is_set() && kind == expressions::PredefinedAttribute::Subtype && declared != subtype &&
        !composites::is_composite_type(lowering, declared) && depth < MAX_SUBTYPE_STEPS)
      return lower_scalar_object(lowering, item, declared, initial, composite_phrase, constant, depth + 1);
    // `a'ELEMENT` of an array object: the element layout of its value.
    if (kind == expressions::PredefinedAttribute::Element) {
      auto element = composites::subtype_layout(lowering, subtype, item, false);
      if (!element) return util::Err{std::move(element).error()};
      object_layout = element->layout;
    }
    if (!object_layout)
      return util::Err{lowering.not_supported(item, "variables whose subtype is an attribute of this kind")};
  }
  // An access value starts null; its subtype has nothing to check.
  bool access = !scalar && access::is_access_type(lowering.context.store, subtype);
  ScalarValue layout = ScalarValue::immediate(0);
  std::optional<ScalarValue> left;
  if (scalar) {
    layout = ScalarValue::immediate(scalar->layout);
    left = ScalarValue::immediate(scalar->left);
  } else if (object_layout) {
    layout = *object_layout;
  } else if (access) {
    left = ScalarValue::immediate(0);
  } else {
    auto run_time = layouts::run_time_scalar_layout(lowering, subtype, item);
    if (!run_time) return util::Err{std::move(run_time).error()};
    if (!*run_time) return util::Err{lowering.not_supported(item, composite_phrase)};
    layout = **run_time;
  }
  ScalarValue start;
  if (initial.is_set()) {
    auto value = values::lower_scalar(lowering, initial);
    if (!value) return util::Err{std::move(value).error()};
    start = *value;
    if (!access) values::check_scalar(lowering, start, values::value_subtype(lowering, initial), layout);
  } else if (left) {
    start = *left;
  } else {
    mir::LocalIndex bound = lowering.new_local();
    lowering.push(mir::ins::ArrayAttribute{layout, mir::ArrayAttributeKind::Left, bound});
    start = ScalarValue::local(bound);
  }
  mir::LocalIndex local = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{start, local});
  lowering.bindings.insert_or_assign(item, lowered::Scalar{ScalarValue::local(local), layout});
  return util::Unit{};
}

// The initial value of a declaration's expression in the item's unit; none when unset.
EntityRef initial_value(EntityRef item, ast_core::NodeId expression) {
  return expression.is_some() ? EntityRef{item.unit, expression} : EntityRef{};
}

// Names of the deferred constant, also of the instance's copy of it, read the value of its full declaration.
void bind_deferred(FunctionLowering& lowering, EntityRef full, EntityRef deferred) {
  auto value = lowering.bindings.find(full);
  if (value == lowering.bindings.end()) return;
  LoweredValue bound = value->second;
  lowering.bindings.insert_or_assign(deferred, bound);
  if (EntityRef copy = environment::substitute_fully(deferred); copy != deferred)
    lowering.bindings.insert_or_assign(copy, std::move(bound));
}

// The actual that the instantiation's generic map gives the formal, else the generic's default; none
// without either.
EntityRef generic_value(environment::NodeStore& store, EntityRef instantiation,
                        const vhdl_ast::PackageInstantiationDeclaration& declaration, EntityRef generic,
                        EntityRef formal) {
  for (ast_core::NodeId id : declaration.generic_map) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{instantiation.unit, id});
    const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association == nullptr || association->reference != formal || !association->actual.is_some())
      continue;
    EntityRef actual{instantiation.unit, association->actual};
    if (const vhdl_ast::Node* value = store.vhdl_node(actual);
        value != nullptr && value->kind() != NodeKind::OpenActual)
      return actual;
  }
  const vhdl_ast::Node* node = store.vhdl_node(generic);
  const auto* interface = node != nullptr ? node->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
  return interface != nullptr ? initial_value(generic, interface->default_value) : EntityRef{};
}

// A package instance declared in a subprogram: its constant generics take their actuals, then its
// package declarations and body declare their items, all in the frame of this call.
LoweringResult<util::Unit> lower_frame_instance(FunctionLowering& lowering, EntityRef item) {
  environment::NodeStore& store = lowering.context.store;
  auto found = lowering.context.frame_instances.find(item);
  if (found == lowering.context.frame_instances.end())
    return util::Err{lowering.not_supported(item, "package instantiations here")};
  if (found->second.refusal) return util::Err{*found->second.refusal};
  const auto& declaration = store.vhdl_node(item)->get<vhdl_ast::PackageInstantiationDeclaration>();
  for (const auto& [generic, formal] : found->second.generics) {
    EntityRef value = generic_value(store, item, declaration, generic, formal);
    if (!value.is_set()) {
      std::optional<std::string> name = expressions::declared_name_text(store, formal);
      return util::Err{lowering.error_at(item, "generic \"" + name.value_or("?") + "\" has no value")};
    }
    FunctionLowering::LocationScope location(lowering, value);
    if (auto done = lower_scalar_object(lowering, generic, values::object_subtype(lowering, generic), value,
                                        "generics of this kind", true);
        !done)
      return done;
  }
  for (EntityRef region : found->second.regions) {
    const vhdl_ast::Node* node = store.vhdl_node(region);
    const vhdl_ast::NodeList* items = nullptr;
    if (const auto* package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr)
      items = &package->declarations;
    else if (const auto* body = node != nullptr ? node->get_if<vhdl_ast::PackageBody>() : nullptr)
      items = &body->declarations;
    if (items == nullptr) continue;
    if (auto done = lower_frame_declarations(lowering, region.unit, items->items()); !done) return done;
  }
  return util::Unit{};
}

// The package instances of a protected type body declared in a subprogram, made with the frame's other
// declarations on every call, for all objects of the type.
LoweringResult<util::Unit> lower_protected_body_instances(FunctionLowering& lowering, EntityRef type) {
  for (EntityRef item : protected_types::body_items(lowering.context.store, type)) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(item);
    if (node == nullptr || node->kind() != NodeKind::PackageInstantiationDeclaration) continue;
    if (auto done = lower_frame_instance(lowering, item); !done) return done;
  }
  return util::Unit{};
}

// A composite type or subtype whose bounds are known only at run time takes them where it is declared: the
// layout made here serves every later use in the frame and the frames within it. It lies on the frame's
// durable temporaries, which last as long as the frame; values that outlive the frame (returned or
// allocated ones) carry copies of their layouts. False for other declarations.
LoweringResult<bool> elaborate_composite(FunctionLowering& lowering, EntityRef declaration) {
  auto shape = layouts::resolve_shape(lowering.context.store, declaration);
  if (!shape.ok() || (!std::holds_alternative<layouts::shape::Array>(*shape) &&
                      !std::holds_alternative<layouts::shape::Record>(*shape)))
    return false;
  // The probe emits nothing: where it cannot tell, the uses build the layout as they need it.
  auto run_time = composites::has_run_time_constraints(lowering, declaration, declaration);
  if (!run_time || !*run_time) return true;
  auto layout = composites::subtype_layout(lowering, declaration, declaration, true);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!layout->open) lowering.bindings.insert_or_assign(declaration, lowered::Layout{layout->layout});
  return true;
}

// A subtype whose bounds are known only at run time takes them where it is declared; a scalar one's layout
// lies in the frame.
LoweringResult<util::Unit> elaborate_subtype(FunctionLowering& lowering, EntityRef declaration) {
  auto composite = elaborate_composite(lowering, declaration);
  if (!composite) return util::Err{std::move(composite).error()};
  if (*composite || values::static_scalar_subtype(lowering, declaration)) return util::Unit{};
  auto layout = layouts::run_time_scalar_layout(lowering, declaration, declaration);
  if (!layout) return util::Err{std::move(layout).error()};
  if (*layout) lowering.bindings.insert_or_assign(declaration, lowered::Subtype{**layout});
  return util::Unit{};
}

std::optional<std::string_view> unsupported_item(NodeKind kind) {
  switch (kind) {
    case NodeKind::SignalDeclaration:
      return "signal declarations here";
    default:
      return std::nullopt;
  }
}

}  // namespace

namespace {

LoweringResult<util::Unit> lower_frame_items(FunctionLowering& lowering, ast_core::UnitId unit,
                                             std::span<const ast_core::NodeId> items);

}  // namespace

LoweringResult<util::Unit> lower_frame_declarations(FunctionLowering& lowering, ast_core::UnitId unit,
                                                    std::span<const ast_core::NodeId> items) {
  // The bodies of the part are elaborated in order: a declaration before one calls it too early.
  std::vector<EntityRef> bodies;
  for (ast_core::NodeId id : items)
    if (const vhdl_ast::Node* node = lowering.context.store.vhdl_node(EntityRef{unit, id});
        node != nullptr && node->kind() == NodeKind::SubprogramBody &&
        lowering.later_subprograms.insert({unit, id}).second)
      bodies.push_back(EntityRef{unit, id});
  LoweringResult<util::Unit> done = lower_frame_items(lowering, unit, items);
  for (EntityRef body : bodies) lowering.later_subprograms.erase(body);
  return done;
}

namespace {

LoweringResult<util::Unit> lower_frame_items(FunctionLowering& lowering, ast_core::UnitId unit,
                                             std::span<const ast_core::NodeId> items) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    auto node = lowering.node(item);
    if (!node) return util::Err{std::move(node).error()};
    if ((*node)->kind() == NodeKind::SubprogramBody) lowering.later_subprograms.erase(item);
    FunctionLowering::StatementScope location(lowering, item);
    LoweringResult<util::Unit> done = util::Unit{};
    if (const auto* variable = (*node)->get_if<vhdl_ast::VariableDeclaration>()) {
      if (EntityRef body =
              protected_types::protected_body(lowering.context, values::object_subtype(lowering, item), unit);
          body.is_set())
        done = protected_types::declare_protected_object(lowering, item, body);
      else
        done = lower_scalar_object(lowering, item, values::object_subtype(lowering, item),
                                   initial_value(item, variable->default_value), "variables of this kind",
                                   false);
    } else if ((*node)->kind() == NodeKind::FileDeclaration) {
      done = files::lower_file_declaration(lowering, item);
    } else if (const auto* constant = (*node)->get_if<vhdl_ast::ConstantDeclaration>()) {
      // Only a package instance declares a deferred constant in a frame: its body's full declaration gives
      // the value, which names of the deferred constant read.
      if (!constant->value.is_some()) continue;
      // Elaboration evaluated a constant of a process whose value it could compute, which its names read.
      if (lowering.kind == FunctionLowering::Kind::Process && lowering.context.constants.contains(item))
        continue;
      done = lower_scalar_object(lowering, item, values::object_subtype(lowering, item),
                                 initial_value(item, constant->value), "constants of this kind", true);
      if (done && constant->reference.is_set() && constant->reference != item)
        bind_deferred(lowering, item, constant->reference);
    } else if (const auto* specification = (*node)->get_if<vhdl_ast::AttributeSpecification>()) {
      // A value that is not static is evaluated here, once, into an object that the attribute's names read.
      if (expressions::evaluated_when_elaborated(lowering.context.store, item)) {
        EntityRef subtype = expressions::attribute_value_subtype(lowering.context.store, item);
        if (!subtype.is_set())
          return util::Err{lowering.not_supported(item, "attribute values of this kind")};
        done = lower_scalar_object(lowering, item, subtype, initial_value(item, specification->value),
                                   "attribute values of this kind", true);
      }
    } else if ((*node)->kind() == NodeKind::SubtypeDeclaration) {
      done = elaborate_subtype(lowering, item);
    } else if ((*node)->kind() == NodeKind::AliasDeclaration) {
      done = composites::declare_alias(lowering, item);
    } else if ((*node)->kind() == NodeKind::PackageInstantiationDeclaration) {
      // Elaboration made the process's package instances; a subprogram's are made on every call.
      if (lowering.kind != FunctionLowering::Kind::Process) done = lower_frame_instance(lowering, item);
    } else if ((*node)->kind() == NodeKind::TypeDeclaration) {
      if (lowering.kind != FunctionLowering::Kind::Process)
        done = lower_protected_body_instances(lowering, item);
      if (done) {
        auto composite = elaborate_composite(lowering, item);
        if (!composite) return util::Err{std::move(composite).error()};
      }
    } else if (std::optional<std::string_view> phrase = unsupported_item((*node)->kind())) {
      return util::Err{lowering.not_supported(item, *phrase)};
    }
    if (!done) return done;
  }
  return util::Unit{};
}

}  // namespace

}  // namespace lowering::processes

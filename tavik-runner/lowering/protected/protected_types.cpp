// Protected types.
#include "lowering/protected/protected_types.h"

#include <algorithm>
#include <span>

#include "lowering/access/access_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/entity_architectures.h"
#include "lowering/environment/instance_origins.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/user_attributes.h"
#include "lowering/layouts/run_time_scalar_layouts.h"
#include "lowering/layouts/shape.h"
#include "lowering/values/package_actual_constants.h"
#include "lowering/values/scalar_subtypes.h"
#include "session/library_session.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::protected_types {

namespace {

using vhdl_ast::NodeKind;

constexpr int MAX_STEPS = 64;

// The definition node of a type declaration, or none.
const vhdl_ast::Node* definition_of(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  const auto* type = node != nullptr ? node->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  if (type == nullptr || !type->definition.is_some()) return nullptr;
  return store.vhdl_node(EntityRef{declaration.unit, type->definition});
}

// The units where the body of a protected type declared in the unit can be: the unit itself and, for a
// package, its package body.
std::vector<ast_core::UnitId> body_units(environment::NodeStore& store, ast_core::UnitId unit) {
  std::vector<ast_core::UnitId> units{unit};
  const session::LibrarySession& session = store.session();
  if (!session.unit_exists(unit)) return units;
  const session::UnitRecord& record = session.unit(unit);
  if (record.name.form != session::DesignUnitName::Form::Primary) return units;
  ast_core::UnitId body =
      session.library(record.library).index.find(vhdl_ast::UnitName::package_body(record.name.first.view()));
  if (body.is_some()) units.push_back(body);
  return units;
}

// The architectures of the unit when it is an entity declaration; none for other units.
std::vector<ast_core::UnitId> architectures_of_entity(environment::NodeStore& store, ast_core::UnitId unit) {
  const vhdl_ast::DesignUnit* design_unit = store.unit(unit);
  const session::LibrarySession& session = store.session();
  if (design_unit == nullptr || !session.unit_exists(unit) ||
      design_unit->node(design_unit->root()).kind() != NodeKind::EntityDeclaration)
    return {};
  const session::UnitRecord& record = session.unit(unit);
  return environment::entity_architectures(store, record.library, record.name.first.view());
}

// The type declaration in the unit that holds a protected type body completing the declaration (or its
// definition); none when the unit has no such body.
EntityRef body_in_unit(environment::NodeStore& store, ast_core::UnitId unit_id, EntityRef declaration,
                       EntityRef definition) {
  const vhdl_ast::DesignUnit* unit = store.unit(unit_id);
  if (unit == nullptr) return {};
  std::span<const vhdl_ast::Node> nodes = unit->nodes();
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    const auto* body = nodes[index].get_if<vhdl_ast::ProtectedTypeBody>();
    if (body == nullptr) continue;
    EntityRef completes = environment::substitute(body->reference);
    if (completes != declaration && completes != definition) continue;
    ast_core::NodeId holder = unit->parent(ast_core::NodeId::from_index(index));
    if (holder.is_some()) return EntityRef{unit_id, holder};
  }
  return {};
}

// The type declaration holding the protected type body that completes the declaration, found by a scan of
// the units where it can be. None when several architectures of the declaration's entity complete it: their
// bodies are then in `per_architecture`.
EntityRef find_body(environment::NodeStore& store, EntityRef declaration,
                    std::vector<EntityRef>& per_architecture) {
  const vhdl_ast::Node* declared = store.vhdl_node(declaration);
  const auto* type = declared != nullptr ? declared->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  EntityRef definition = type != nullptr ? EntityRef{declaration.unit, type->definition} : EntityRef{};
  // The type of a package instance has its body in the body of the uninstantiated package; one of an
  // instance declared in a generic package is a copy of that instance's copy.
  std::vector<ast_core::UnitId> units = body_units(store, declaration.unit);
  EntityRef origin = environment::instance_origin(store, declaration);
  for (int step = 0; step < MAX_STEPS && origin.is_set(); ++step) {
    for (ast_core::UnitId unit_id : body_units(store, origin.unit)) units.push_back(unit_id);
    origin = environment::instance_origin(store, origin);
  }
  for (ast_core::UnitId unit_id : units)
    if (EntityRef body = body_in_unit(store, unit_id, declaration, definition); body.is_set()) return body;
  // A type declared in an entity may be completed in an architecture, or in several of them, each of its
  // instances then using the body of its own architecture.
  for (ast_core::UnitId unit_id : architectures_of_entity(store, declaration.unit))
    if (EntityRef body = body_in_unit(store, unit_id, declaration, definition); body.is_set())
      per_architecture.push_back(body);
  if (per_architecture.size() != 1) return {};
  EntityRef found = per_architecture.front();
  per_architecture.clear();
  return found;
}

// Among the bodies that architectures give a type, the one of the architecture the unit is, or else of the
// architecture whose entity statements are being lowered; none when neither has one.
EntityRef architecture_body(std::span<const EntityRef> bodies, ast_core::UnitId user,
                            ast_core::UnitId entity_architecture) {
  for (ast_core::UnitId architecture : {user, entity_architecture})
    for (EntityRef body : bodies)
      if (architecture.is_some() && body.unit == architecture) return body;
  return {};
}

// The items of a protected type body, or none when the declaration holds no body.
const vhdl_ast::ProtectedTypeBody* body_definition(environment::NodeStore& store, EntityRef body) {
  const vhdl_ast::Node* definition = definition_of(store, body);
  return definition != nullptr ? definition->get_if<vhdl_ast::ProtectedTypeBody>() : nullptr;
}

// The subtype of a field: of the object a declaration declares, or of the attribute whose value an
// `attribute ... is` item gives each object when its value is not static. None for other items.
EntityRef field_subtype(environment::NodeStore& store, EntityRef item, const vhdl_ast::Node& node) {
  switch (node.kind()) {
    case NodeKind::VariableDeclaration:
    case NodeKind::ConstantDeclaration:
      return values::object_subtype(store, item);
    case NodeKind::AttributeSpecification:
      return expressions::evaluated_when_elaborated(store, item)
                 ? expressions::attribute_value_subtype(store, item)
                 : EntityRef{};
    default:
      return {};
  }
}

// A scalar subtype, whose range may be known only at run time.
bool is_scalar(environment::NodeStore& store, EntityRef subtype) {
  auto shape = layouts::resolve_shape(store, subtype);
  return shape.ok() && std::holds_alternative<layouts::shape::Scalar>(*shape);
}

// Appends the items of the list to `out`, those of a package declaration or body in their place.
void append_items(environment::NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                  std::vector<EntityRef>& out) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = store.vhdl_node(item);
    if (const auto* package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr)
      append_items(store, unit, package->declarations, out);
    else if (const auto* package_body = node != nullptr ? node->get_if<vhdl_ast::PackageBody>() : nullptr)
      append_items(store, unit, package_body->declarations, out);
    else
      out.push_back(item);
  }
}

// The number of items of the body before the one that holds the node (the node itself, or a subprogram
// or package around it); all of them when no item does.
std::size_t items_before(environment::NodeStore& store, std::span<const EntityRef> items, EntityRef at) {
  const vhdl_ast::DesignUnit* unit = store.unit(at.unit);
  ast_core::NodeId node = at.node;
  for (int step = 0; unit != nullptr && node.is_some() && step < MAX_STEPS; ++step) {
    auto found = std::find(items.begin(), items.end(), EntityRef{at.unit, node});
    if (found != items.end()) return static_cast<std::size_t>(found - items.begin());
    node = unit->parent(node);
  }
  return items.size();
}

// The layout of a scalar subtype from the range kept in the object: the direction, left and right bound
// in the words from `first`.
LoweringResult<ScalarValue> stored_range_layout(FunctionLowering& lowering, ScalarValue object,
                                                EntityRef subtype, EntityRef declaration,
                                                std::uint32_t first) {
  auto word = [&](std::uint32_t slot) {
    mir::LocalIndex at = lowering.new_local();
    lowering.push(mir::ins::OffsetPointer{object, ScalarValue::immediate(8 * slot), at});
    mir::LocalIndex value = lowering.new_local();
    lowering.push(mir::ins::Load{ScalarValue::local(at), mir::AccessType::U64, value});
    return ScalarValue::local(value);
  };
  return layouts::scalar_layout_of_range(lowering, subtype, declaration, word(first + 1), word(first + 2),
                                         word(first));
}

}  // namespace

std::vector<EntityRef> body_items(environment::NodeStore& store, EntityRef body) {
  std::vector<EntityRef> items;
  if (const vhdl_ast::ProtectedTypeBody* definition = body_definition(store, body))
    append_items(store, body.unit, definition->declarations, items);
  return items;
}

EntityRef protected_body(LoweringContext& context, EntityRef type, ast_core::UnitId user) {
  environment::NodeStore& store = context.store;
  EntityRef declaration = environment::substitute_fully(
      vhdl_analyzer::base_type(store.context(), environment::substitute_fully(type)));
  const vhdl_ast::Node* definition = definition_of(store, declaration);
  if (definition == nullptr) return {};
  if (definition->kind() == NodeKind::ProtectedTypeBody) return declaration;
  if (definition->kind() != NodeKind::ProtectedTypeDeclaration) return {};
  auto [found, inserted] = context.protected_bodies.try_emplace(declaration);
  if (inserted) {
    std::vector<EntityRef> per_architecture;
    found->second = find_body(store, declaration, per_architecture);
    if (!per_architecture.empty())
      context.architecture_protected_bodies.insert_or_assign(declaration, std::move(per_architecture));
  }
  if (found->second.is_set()) return found->second;
  auto bodies = context.architecture_protected_bodies.find(declaration);
  if (bodies == context.architecture_protected_bodies.end()) return {};
  return architecture_body(bodies->second, user, context.entity_architecture);
}

LoweringResult<const ProtectedLayout*> lower_protected_type(LoweringContext& context, EntityRef body,
                                                            std::uint32_t scope) {
  if (auto found = context.protected_types.find(body); found != context.protected_types.end())
    return &found->second;
  environment::NodeStore& store = context.store;
  const vhdl_ast::ProtectedTypeBody* items = body_definition(store, body);
  if (items == nullptr)
    return util::Err{LoweringError{
        runtime::module::OtherError{environment::node_reference_text(body) + " is no protected type body"}}};
  ProtectedLayout layout;
  layout.body = body;
  std::uint32_t slot = 1;
  for (EntityRef item : body_items(store, body)) {
    const vhdl_ast::Node* node = store.vhdl_node(item);
    if (node == nullptr) continue;
    switch (node->kind()) {
      case NodeKind::VariableDeclaration:
      case NodeKind::ConstantDeclaration:
      case NodeKind::AttributeSpecification: {
        EntityRef subtype = field_subtype(store, item, *node);
        if (!subtype.is_set()) break;
        if (EntityRef nested = protected_body(context, subtype, body.unit); nested.is_set()) {
          auto inner = lower_protected_type(context, nested, scope);
          if (!inner) return util::Err{std::move(inner).error()};
          ProtectedField field{ProtectedField::Kind::Object, slot, 0, nested};
          slot += (*inner)->slot_count;
          layout.fields.emplace(item, field);
          break;
        }
        if (std::optional<std::uint64_t> word = access::word_layout(context, subtype)) {
          layout.fields.emplace(item, ProtectedField{ProtectedField::Kind::Scalar, slot, *word, {}});
        } else if (layouts::shape_is_composite(store, subtype)) {
          layout.fields.emplace(item, ProtectedField{ProtectedField::Kind::Composite, slot, 0, {}});
        } else if (is_scalar(store, subtype)) {
          // A range known only at run time: its bounds, fixed when the object is made, follow.
          layout.fields.emplace(item, ProtectedField{ProtectedField::Kind::Scalar, slot, 0, {}});
          slot += 2;
        } else {
          return util::Err{context.not_supported(item, scope, "fields of protected types of this kind")};
        }
        slot += 2;
        break;
      }
      case NodeKind::SubtypeDeclaration:
      case NodeKind::TypeDeclaration:
        // A subtype whose bounds are known only at run time keeps the ones its object was made with: a
        // scalar one its range, a composite one its layout (whether there are such bounds is told when the
        // constructor and methods are lowered).
        if (layouts::shape_is_composite(store, item)) {
          layout.fields.emplace(item, ProtectedField{ProtectedField::Kind::Layout, slot, 0, {}});
          slot += 2;
        } else if (node->kind() == NodeKind::SubtypeDeclaration &&
                   !values::static_scalar_subtype(context, item) && is_scalar(store, item)) {
          layout.fields.emplace(item, ProtectedField{ProtectedField::Kind::Subtype, slot, 0, {}});
          slot += 4;
        }
        break;
      case NodeKind::FileDeclaration:
        layout.fields.emplace(item, ProtectedField{ProtectedField::Kind::File, slot, 0, {}});
        slot += 1;
        break;
      case NodeKind::PackageInstantiationDeclaration: {
        // Not a field: the instance is made once for all objects of the type, by elaboration or, for a type
        // declared in a subprogram, by each call; or it kept the error that making it met.
        auto frame = context.frame_instances.find(item);
        if (frame != context.frame_instances.end() && frame->second.refusal)
          return util::Err{*frame->second.refusal};
        break;
      }
      default:
        break;
    }
  }
  layout.path_name_slot = slot;
  layout.instance_name_slot = slot + 2;
  layout.slot_count = slot + 4;
  return &context.protected_types.emplace(body, std::move(layout)).first->second;
}

EntityRef method_type(environment::NodeStore& store, EntityRef subprogram_body) {
  const vhdl_ast::DesignUnit* unit = store.unit(subprogram_body.unit);
  if (unit == nullptr || !subprogram_body.node.is_some()) return {};
  ast_core::NodeId at = subprogram_body.node;
  for (int step = 0; step < MAX_STEPS; ++step) {
    at = unit->parent(at);
    if (!at.is_some() || at.index() >= unit->size()) return {};
    NodeKind kind = unit->nodes()[at.index()].kind();
    if (kind == NodeKind::SubprogramBody || kind == NodeKind::ProcessStatement) return {};
    if (kind == NodeKind::ProtectedTypeBody) {
      ast_core::NodeId holder = unit->parent(at);
      return holder.is_some() ? EntityRef{subprogram_body.unit, holder} : EntityRef{};
    }
  }
  return {};
}

LoweringResult<util::Unit> bind_field(FunctionLowering& lowering, ScalarValue object, EntityRef declaration,
                                      const ProtectedField& field) {
  mir::LocalIndex address = lowering.new_local();
  lowering.push(mir::ins::OffsetPointer{object, ScalarValue::immediate(8 * field.slot), address});
  switch (field.kind) {
    case ProtectedField::Kind::Scalar: {
      ScalarValue subtype = ScalarValue::immediate(field.subtype);
      if (field.subtype == 0) {
        const vhdl_ast::Node* node = lowering.context.store.vhdl_node(declaration);
        auto layout = stored_range_layout(
            lowering, object,
            node != nullptr ? field_subtype(lowering.context.store, declaration, *node) : EntityRef{},
            declaration, field.slot + 1);
        if (!layout) return util::Err{std::move(layout).error()};
        subtype = *layout;
      }
      lowering.bindings.insert_or_assign(declaration, lowered::At{ScalarValue::local(address), subtype});
      return util::Unit{};
    }
    case ProtectedField::Kind::Subtype: {
      auto layout = stored_range_layout(lowering, object, declaration, declaration, field.slot + 1);
      if (!layout) return util::Err{std::move(layout).error()};
      lowering.bindings.insert_or_assign(declaration, lowered::Subtype{*layout});
      return util::Unit{};
    }
    case ProtectedField::Kind::Layout: {
      auto run_time = composites::has_run_time_constraints(lowering, declaration, declaration);
      if (!run_time || !*run_time) return util::Unit{};
      mir::LocalIndex allocation = lowering.new_local();
      lowering.push(mir::ins::Load{ScalarValue::local(address), mir::AccessType::U64, allocation});
      mir::CompositeTarget value{lowering.new_local(), lowering.new_local()};
      lowering.push(mir::ins::AllocationLookup{ScalarValue::local(allocation), value, mir::SiteId{}});
      lowering.bindings.insert_or_assign(declaration, lowered::Layout{ScalarValue::local(value.layout)});
      return util::Unit{};
    }
    case ProtectedField::Kind::Composite: {
      mir::LocalIndex allocation = lowering.new_local();
      lowering.push(mir::ins::Load{ScalarValue::local(address), mir::AccessType::U64, allocation});
      mir::CompositeTarget value{lowering.new_local(), lowering.new_local()};
      lowering.push(mir::ins::AllocationLookup{ScalarValue::local(allocation), value, mir::SiteId{}});
      lowering.bindings.insert_or_assign(
          declaration, lowered::Composite{ScalarValue::local(value.base), ScalarValue::local(value.layout)});
      return util::Unit{};
    }
    case ProtectedField::Kind::File: {
      mir::LocalIndex file = lowering.new_local();
      lowering.push(mir::ins::Load{ScalarValue::local(address), mir::AccessType::U64, file});
      lowering.bindings.insert_or_assign(declaration, lowered::File{file});
      return util::Unit{};
    }
    case ProtectedField::Kind::Object:
      lowering.bindings.insert_or_assign(declaration, lowered::Object{address});
      return util::Unit{};
  }
  return util::Unit{};
}

LoweringResult<util::Unit> bind_method_object(FunctionLowering& lowering, EntityRef body, EntityRef at) {
  auto layout = lower_protected_type(lowering.context, body, lowering.scope);
  if (!layout) return util::Err{std::move(layout).error()};
  environment::NodeStore& store = lowering.context.store;
  mir::LocalIndex object{0};
  lowering.bindings.insert_or_assign(body, lowered::Object{object});
  // In declaration order, as a field's subtype may read an earlier field.
  std::vector<EntityRef> items = body_items(store, body);
  items.resize(items_before(store, items, at));
  for (EntityRef item : items) {
    auto field = (*layout)->fields.find(item);
    if (field == (*layout)->fields.end()) continue;
    if (auto bound = bind_field(lowering, ScalarValue::local(object), item, field->second); !bound)
      return bound;
  }
  return util::Unit{};
}

LoweringResult<ScalarValue> object_address(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef object = environment::follow_aliases(store, environment::try_name_target(store, name));
  if (std::optional<LoweredValue> bound = bound_value(lowering, object))
    if (const auto* local = std::get_if<lowered::Object>(&*bound)) return ScalarValue::local(local->local);
  if (auto shared = lowering.context.shared_variables.find(object);
      shared != lowering.context.shared_variables.end() && shared->second.type.is_set()) {
    // A shared variable of a package instance that another design entity holds lives in that one's tables.
    if (std::optional<ScalarValue> held =
            values::package_actual_object(lowering, name, object, shared->second.scoped_id))
      return *held;
    mir::LocalIndex address = lowering.new_local();
    mir::LocalIndex layout = lowering.new_local();
    lowering.push(mir::ins::VariableLookup{ScalarValue::immediate(shared->second.scoped_id),
                                           mir::CompositeTarget{address, layout}});
    return ScalarValue::local(address);
  }
  return util::Err{lowering.not_supported(name, "protected objects named this way")};
}

LoweringResult<ScalarValue> called_object(FunctionLowering& lowering, EntityRef call, EntityRef body) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef name = call;
  if (const vhdl_ast::Node* node = store.vhdl_node(call)) {
    if (const auto* procedure = node->get_if<vhdl_ast::ProcedureCall>())
      name.node = procedure->procedure_name;
    else if (const auto* function = node->get_if<vhdl_ast::FunctionCall>())
      name.node = function->function_name;
    else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>())
      name.node = applied->prefix;
    else if (const auto* named = node->get_if<vhdl_ast::CallFunction>())
      name.node = named->function_name;
  }
  // A call through an alias calls the method of the object that the aliased name names.
  for (int step = 0; step < MAX_STEPS; ++step) {
    EntityRef target = environment::try_name_target(store, name);
    const vhdl_ast::Node* alias = store.vhdl_node(target);
    if (alias == nullptr || alias->kind() != vhdl_ast::NodeKind::AliasDeclaration) break;
    name = environment::aliased_name(store, target);
  }
  const vhdl_ast::Node* name_node = store.vhdl_node(name);
  // A subprogram of a package declared in the body, named through the package, is one of the object's own.
  if (const auto* selected = name_node != nullptr ? name_node->get_if<vhdl_ast::SelectedName>() : nullptr) {
    EntityRef prefix{name.unit, selected->prefix};
    const vhdl_ast::Node* package = store.vhdl_node(environment::try_name_target(store, prefix));
    if (package == nullptr || (package->kind() != vhdl_ast::NodeKind::PackageDeclaration &&
                               package->kind() != vhdl_ast::NodeKind::PackageInstantiationDeclaration))
      return object_address(lowering, prefix);
  }
  if (std::optional<LoweredValue> own = bound_value(lowering, body))
    if (const auto* object = std::get_if<lowered::Object>(&*own)) return ScalarValue::local(object->local);
  return util::Err{lowering.error_at(call, "a method is called without its protected object")};
}

}  // namespace lowering::protected_types

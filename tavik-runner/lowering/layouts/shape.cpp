#include "lowering/layouts/shape.h"

#include "lowering/environment/identifier_text.h"
#include "lowering/layouts/type_environment.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::layouts {

namespace {

using vhdl_ast::NodeKind;

constexpr int MAX_STEPS = 64;

InternalError fail(std::string message) { return InternalError{std::move(message)}; }
std::string ref_text(EntityRef ref) { return environment::node_reference_text(ref); }

Internal<Shape> shape_of_element_subtype(NodeStore& store, EntityRef base, EntityRef constraint);

// Whether a RangeTypeDefinition's left bound is a floating-point value.
bool range_is_float(NodeStore& store, EntityRef definition, const vhdl_ast::RangeTypeDefinition& range) {
  auto& known = store.floating_ranges();
  if (auto found = known.find(definition); found != known.end()) return found->second;
  EntityRef range_node{definition.unit, range.range};
  bool floating = false;
  if (std::optional<vhdl_analyzer::RangeBounds> bounds = static_range(store, range_node))
    floating = bounds->left.is(vhdl_analyzer::ScalarKind::Real);
  else
    floating = vhdl_analyzer::definition_view(store.context(), definition).code ==
               vhdl_analyzer::DefinitionCode::Floating;
  known.emplace(definition, floating);
  return floating;
}

bool same_designator(const vhdl_ast::Designator& a, names::Identifier name) {
  return a.kind == vhdl_ast::Designator::Kind::Identifier && vhdl_analyzer::names_element(name, a);
}

}  // namespace

std::string to_text(const Shape& shape) {
  auto refs = [](const std::vector<EntityRef>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + ref_text(list[i]);
    return text + "]";
  };
  if (const auto* scalar = std::get_if<shape::Scalar>(&shape))
    return std::string("Scalar { float: ") + (scalar->is_float ? "true" : "false") +
           ", access: " + (scalar->is_access ? "true" : "false") + " }";
  if (const auto* array = std::get_if<shape::Array>(&shape))
    return "Array { constraints: " + refs(array->constraints) + ", element: " + ref_text(array->element) +
           ", dimensions: " + std::to_string(array->dimensions) + " }";
  if (const auto* record = std::get_if<shape::Record>(&shape))
    return "Record(" + refs(record->elements) + ")";
  return "Other(\"" + std::string(std::get<shape::Other>(shape).name) + "\")";
}

Internal<Shape> resolve_shape(NodeStore& store, EntityRef node) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    auto read = read_node(store, node);
    if (!read.ok()) return util::Err{std::move(read).error()};
    const vhdl_ast::Node& at = **read;
    switch (at.kind()) {
      case NodeKind::TypeDeclaration: {
        const auto& declaration = at.get<vhdl_ast::TypeDeclaration>();
        EntityRef definition{node.unit, declaration.definition};
        const vhdl_ast::Node* defined = store.vhdl_node(definition);
        if (defined != nullptr && defined->kind() == NodeKind::IncompleteTypeDefinition &&
            declaration.reference.is_set() && declaration.reference != node) {
          node = declaration.reference;
          continue;
        }
        return type_definition_shape(store, definition, true);
      }
      case NodeKind::SubtypeDeclaration:
        node = EntityRef{node.unit, at.get<vhdl_ast::SubtypeDeclaration>().subtype};
        continue;
      case NodeKind::SubtypeIndication: {
        const auto& indication = at.get<vhdl_ast::SubtypeIndication>();
        auto mark = denoted_subtype(store, EntityRef{node.unit, indication.type_mark});
        if (!mark.ok()) return util::Err{std::move(mark).error()};
        if (!indication.constraint.is_some()) {
          node = *mark;
          continue;
        }
        return constrain_shape(store, *mark, EntityRef{node.unit, indication.constraint});
      }
      case NodeKind::InterfaceTypeDeclaration:
        if (std::optional<EntityRef> actual = generic_type_actual(store, node)) {
          node = *actual;
          continue;
        }
        return Shape{shape::Other{"generic type"}};
      case NodeKind::AttributeName: {
        // `x'SUBTYPE` as a generic type's actual: the declared subtype of x; the layouts read x's bounds.
        auto mark = denoted_subtype(store, node);
        if (!mark.ok()) return util::Err{std::move(mark).error()};
        node = *mark;
        continue;
      }
      case NodeKind::AliasDeclaration: {
        EntityRef aliased =
            denoted_entity(store, EntityRef{node.unit, at.get<vhdl_ast::AliasDeclaration>().aliased_name});
        if (!aliased.is_set()) return util::Err{fail("a type alias denotes no type")};
        node = aliased;
        continue;
      }
      case NodeKind::AnonymousType: {
        EntityRef cause = at.get<vhdl_ast::AnonymousType>().origin.ref;
        const vhdl_ast::Node* declaration = store.vhdl_node(cause);
        if (declaration == nullptr || declaration->kind() != NodeKind::TypeDeclaration)
          return util::Err{fail("the cause of an anonymous type is no type declaration")};
        return type_definition_shape(
            store, EntityRef{cause.unit, declaration->get<vhdl_ast::TypeDeclaration>().definition}, false);
      }
      case NodeKind::AnonymousSubtype: {
        const auto& anonymous = at.get<vhdl_ast::AnonymousSubtype>();
        if (anonymous.constraint.ref.is_set())
          return constrain_shape(store, anonymous.base.ref, anonymous.constraint.ref);
        node = anonymous.base.ref;
        continue;
      }
      case NodeKind::SliceSubtype: {
        const auto& slice = at.get<vhdl_ast::SliceSubtype>();
        auto prefix = resolve_shape(store, slice.base.ref);
        if (!prefix.ok()) return prefix;
        auto* array = std::get_if<shape::Array>(&*prefix);
        if (array == nullptr) return util::Err{fail("the prefix of a slice is not an array")};
        return Shape{shape::Array{{slice.range.ref}, array->element, 1}};
      }
      case NodeKind::ElementSubtype: {
        const auto& element = at.get<vhdl_ast::ElementSubtype>();
        return shape_of_element_subtype(store, element.base.ref, element.element.ref);
      }
      default:
        return util::Err{fail(std::string(vhdl_ast::kind_name(at.kind())) + " is not a subtype")};
    }
  }
  return util::Err{fail("the subtype chain of " + ref_text(node) + " is too long")};
}

namespace {

Internal<Shape> shape_of_element_subtype(NodeStore& store, EntityRef base, EntityRef constraint) {
  auto shape = resolve_shape(store, base);
  if (!shape.ok()) return shape;
  if (const auto* scalar = std::get_if<shape::Scalar>(&*shape); scalar != nullptr && scalar->is_access)
    return util::Err{fail("element constraints on access elements")};
  return constrain_shape(store, base, constraint);
}

// Fails for an element whose shape is an access type, which an element constraint cannot narrow.
util::Status<InternalError> refuse_access_element(NodeStore& store, EntityRef element) {
  auto shape = resolve_shape(store, element);
  if (!shape.ok()) return util::Err{std::move(shape).error()};
  if (const auto* scalar = std::get_if<shape::Scalar>(&*shape); scalar != nullptr && scalar->is_access)
    return util::Err{fail("element constraints on access elements")};
  return util::Unit{};
}

}  // namespace

Internal<Shape> type_definition_shape(NodeStore& store, EntityRef definition, bool constrained) {
  auto read = read_node(store, definition);
  if (!read.ok()) return util::Err{std::move(read).error()};
  const vhdl_ast::Node& at = **read;
  switch (at.kind()) {
    case NodeKind::EnumerationTypeDefinition:
    case NodeKind::PhysicalTypeDefinition:
      return Shape{shape::Scalar{}};
    case NodeKind::RangeTypeDefinition:
      return Shape{
          shape::Scalar{range_is_float(store, definition, at.get<vhdl_ast::RangeTypeDefinition>()), false}};
    case NodeKind::AccessTypeDefinition:
    case NodeKind::IncompleteTypeDefinition:
      return Shape{shape::Scalar{false, true}};
    case NodeKind::FileTypeDefinition:
      return Shape{shape::Other{"file type"}};
    case NodeKind::ProtectedTypeDeclaration:
    case NodeKind::ProtectedTypeBody:
      return Shape{shape::Other{"protected type"}};
    case NodeKind::UnboundedArrayDefinition: {
      const auto& array = at.get<vhdl_ast::UnboundedArrayDefinition>();
      return Shape{
          shape::Array{{}, EntityRef{definition.unit, array.element_subtype}, array.index_types.size}};
    }
    case NodeKind::ConstrainedArrayDefinition: {
      const auto& array = at.get<vhdl_ast::ConstrainedArrayDefinition>();
      shape::Array shape{{}, EntityRef{definition.unit, array.element_subtype}, array.index_ranges.size};
      if (constrained)
        for (vhdl_ast::NodeId range : array.index_ranges)
          shape.constraints.push_back(EntityRef{definition.unit, range});
      return Shape{std::move(shape)};
    }
    case NodeKind::RecordTypeDefinition: {
      shape::Record record;
      for (vhdl_ast::NodeId id : at.get<vhdl_ast::RecordTypeDefinition>().elements) {
        const vhdl_ast::Node* element = store.vhdl_node(EntityRef{definition.unit, id});
        const auto* declaration =
            element != nullptr ? element->get_if<vhdl_ast::ElementDeclaration>() : nullptr;
        if (declaration == nullptr)
          return util::Err{fail("a record type definition has a node that is no element declaration")};
        record.elements.push_back(EntityRef{definition.unit, declaration->subtype});
      }
      return Shape{std::move(record)};
    }
    default:
      return util::Err{fail(std::string(vhdl_ast::kind_name(at.kind())) + " is not a type definition")};
  }
}

Internal<Shape> constrain_shape(NodeStore& store, EntityRef base, EntityRef constraint) {
  auto shape = resolve_shape(store, base);
  if (!shape.ok()) return shape;
  auto read = read_node(store, constraint);
  if (!read.ok()) return util::Err{std::move(read).error()};
  const vhdl_ast::Node& at = **read;
  auto* scalar = std::get_if<shape::Scalar>(&*shape);
  if (at.kind() == NodeKind::RangeConstraint && scalar != nullptr) return shape;
  if ((at.kind() == NodeKind::ArrayConstraint || at.kind() == NodeKind::RecordConstraint) &&
      scalar != nullptr && scalar->is_access)
    return shape;
  if (auto* array = std::get_if<shape::Array>(&*shape);
      array != nullptr && at.kind() == NodeKind::ArrayConstraint) {
    const auto& narrowing = at.get<vhdl_ast::ArrayConstraint>();
    if (narrowing.index_ranges.present) {
      array->constraints.clear();
      for (vhdl_ast::NodeId range : narrowing.index_ranges)
        array->constraints.push_back(EntityRef{constraint.unit, range});
    }
    if (narrowing.element_constraint.is_some())
      if (auto refused = refuse_access_element(store, array->element); !refused.ok())
        return util::Err{std::move(refused).error()};
    if (narrowing.analysis.state == 1 && narrowing.analysis.node.is_some())
      array->element = EntityRef{constraint.unit, narrowing.analysis.node};
    return shape;
  }
  if (auto* record = std::get_if<shape::Record>(&*shape);
      record != nullptr && at.kind() == NodeKind::RecordConstraint) {
    auto names = record_base(store, base);
    if (!names.ok()) return util::Err{std::move(names).error()};
    for (vhdl_ast::NodeId id : at.get<vhdl_ast::RecordConstraint>().elements) {
      const vhdl_ast::Node* element = store.vhdl_node(EntityRef{constraint.unit, id});
      const auto* narrowing =
          element != nullptr ? element->get_if<vhdl_ast::RecordElementConstraint>() : nullptr;
      if (narrowing == nullptr)
        return util::Err{fail("a record constraint has a node that is no record element constraint")};
      std::size_t position = 0;
      while (position < names->size() && !same_designator((*names)[position], narrowing->element_name))
        ++position;
      if (position == names->size() || position >= record->elements.size())
        return util::Err{fail("a record element constraint names no element")};
      if (auto refused = refuse_access_element(store, record->elements[position]); !refused.ok())
        return util::Err{std::move(refused).error()};
      if (narrowing->analysis.state == 1 && narrowing->analysis.node.is_some())
        record->elements[position] = EntityRef{constraint.unit, narrowing->analysis.node};
    }
    return shape;
  }
  return util::Err{fail("a constraint does not fit the shape " + to_text(*shape))};
}

Internal<std::vector<vhdl_ast::Designator>> record_base(NodeStore& store, EntityRef subtype) {
  EntityRef base = base_type_of(store, subtype);
  const vhdl_ast::Node* node = store.vhdl_node(base);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  if (declaration == nullptr) return util::Err{fail("the base of a record subtype is no type declaration")};
  const vhdl_ast::Node* definition = store.vhdl_node(EntityRef{base.unit, declaration->definition});
  const auto* record = definition != nullptr ? definition->get_if<vhdl_ast::RecordTypeDefinition>() : nullptr;
  if (record == nullptr) return util::Err{fail("the base of a record subtype is no record type")};
  std::vector<vhdl_ast::Designator> names;
  for (vhdl_ast::NodeId id : record->elements) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{base.unit, id});
    const auto* element_declaration =
        element != nullptr ? element->get_if<vhdl_ast::ElementDeclaration>() : nullptr;
    names.push_back(element_declaration != nullptr ? element_declaration->name
                                                   : vhdl_ast::Designator::none());
  }
  return names;
}

bool shape_is_composite(NodeStore& store, EntityRef node) {
  auto shape = resolve_shape(store, node);
  return shape.ok() &&
         (std::holds_alternative<shape::Array>(*shape) || std::holds_alternative<shape::Record>(*shape));
}

bool shape_is_access(NodeStore& store, EntityRef node) {
  auto shape = resolve_shape(store, node);
  const auto* scalar = shape.ok() ? std::get_if<shape::Scalar>(&*shape) : nullptr;
  return scalar != nullptr && scalar->is_access;
}

Internal<bool> is_unconstrained(NodeStore& store, EntityRef node) {
  auto shape = resolve_shape(store, node);
  if (!shape.ok()) return util::Err{std::move(shape).error()};
  if (const auto* array = std::get_if<shape::Array>(&*shape)) {
    if (array->constraints.empty()) return true;
    return is_unconstrained(store, array->element);
  }
  if (const auto* record = std::get_if<shape::Record>(&*shape)) {
    for (EntityRef element : record->elements) {
      auto open = is_unconstrained(store, element);
      if (!open.ok() || *open) return open;
    }
  }
  return false;
}

Internal<bool> has_index_constraint(NodeStore& store, EntityRef node) {
  auto shape = resolve_shape(store, node);
  if (!shape.ok()) return util::Err{std::move(shape).error()};
  if (const auto* array = std::get_if<shape::Array>(&*shape)) {
    if (!array->constraints.empty()) return true;
    return has_index_constraint(store, array->element);
  }
  if (const auto* record = std::get_if<shape::Record>(&*shape)) {
    for (EntityRef element : record->elements) {
      auto fixed = has_index_constraint(store, element);
      if (!fixed.ok() || *fixed) return fixed;
    }
  }
  return false;
}

bool shape_is_static(NodeStore& store, EntityRef node) {
  auto shape = resolve_shape(store, node);
  if (!shape.ok()) return false;
  if (const auto* scalar = std::get_if<shape::Scalar>(&*shape); scalar != nullptr && !scalar->is_access)
    return static_subtype_range(store, node).has_value();
  return shape_is_static(store, *shape);
}

bool shape_is_static(NodeStore& store, const Shape& shape) {
  if (const auto* array = std::get_if<shape::Array>(&shape)) {
    if (array->constraints.size() != array->dimensions) return false;
    for (EntityRef constraint : array->constraints) {
      const vhdl_ast::Node* node = store.vhdl_node(constraint);
      if (node == nullptr) return false;
      if (node->kind() == NodeKind::SubtypeIndication) {
        if (!shape_is_static(store, constraint)) return false;
      } else if (node->kind() == NodeKind::ExplicitRange) {
        if (!static_range(store, constraint)) return false;
      } else {
        return false;
      }
    }
    return shape_is_static(store, array->element);
  }
  if (const auto* record = std::get_if<shape::Record>(&shape)) {
    for (EntityRef element : record->elements)
      if (!shape_is_static(store, element)) return false;
    return true;
  }
  if (const auto* scalar = std::get_if<shape::Scalar>(&shape)) return scalar->is_access;
  return false;
}

}  // namespace lowering::layouts

#include "lowering/layouts/scalar_storage.h"

#include <algorithm>

#include "lowering/layouts/type_environment.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::layouts {

namespace {

using mir::AccessType;
using vhdl_ast::NodeKind;

InternalError fail(std::string message) { return InternalError{std::move(message)}; }
std::string ref_text(EntityRef ref) { return environment::node_reference_text(ref); }

// The access type of an integer range given by its two static bounds; U64 when either is not static.
AccessType static_bounds_access_type(NodeStore& store, EntityRef range) {
  std::optional<vhdl_analyzer::RangeBounds> bounds = static_range(store, range);
  if (!bounds || !bounds->left.is(vhdl_analyzer::ScalarKind::Integer) ||
      !bounds->right.is(vhdl_analyzer::ScalarKind::Integer))
    return AccessType::U64;
  std::int64_t left = bounds->left.number();
  std::int64_t right = bounds->right.number();
  return range_access_type(std::min(left, right), std::max(left, right));
}

}  // namespace

AccessType range_access_type(std::int64_t low, std::int64_t high) {
  if (low >= 0) {
    if (high < 256) return AccessType::U8;
    if (high < 65536) return AccessType::U16;
    if (high < (std::int64_t{1} << 32)) return AccessType::U32;
    return AccessType::U64;
  }
  if (low >= -128 && high < 128) return AccessType::I8;
  if (low >= -32768 && high < 32768) return AccessType::I16;
  if (low >= -(std::int64_t{1} << 31) && high < (std::int64_t{1} << 31)) return AccessType::I32;
  return AccessType::U64;
}

Internal<AccessType> scalar_access_type(NodeStore& store, EntityRef subtype) {
  auto scalar = subtype_of_name(store, subtype);
  if (!scalar.ok()) return util::Err{std::move(scalar).error()};
  if (!*scalar) {
    auto shape = resolve_shape(store, subtype);
    if (!shape.ok()) return util::Err{std::move(shape).error()};
    if (const auto* leaf = std::get_if<shape::Scalar>(&*shape); leaf != nullptr && leaf->is_access)
      return AccessType::U64;
    return util::Err{fail("leaf encoding of a composite type")};
  }
  const vhdl_ast::Node* base = store.vhdl_node((*scalar)->base);
  const auto* declaration = base != nullptr ? base->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  if (declaration == nullptr) return util::Err{fail("the base of a scalar subtype is no type declaration")};
  EntityRef definition{(*scalar)->base.unit, declaration->definition};
  const vhdl_ast::Node* defined = store.vhdl_node(definition);
  if (defined == nullptr) return AccessType::U64;
  switch (defined->kind()) {
    case NodeKind::EnumerationTypeDefinition: {
      std::uint64_t count = defined->get<vhdl_ast::EnumerationTypeDefinition>().literals.size;
      if (count <= 256) return AccessType::U8;
      if (count <= 65536) return AccessType::U16;
      if (count <= (std::uint64_t{1} << 32)) return AccessType::U32;
      return AccessType::U64;
    }
    case NodeKind::RangeTypeDefinition:
      if ((*scalar)->scalar_class != ScalarClass::Integer) return AccessType::U64;
      return static_bounds_access_type(
          store, EntityRef{definition.unit, defined->get<vhdl_ast::RangeTypeDefinition>().range});
    case NodeKind::PhysicalTypeDefinition: {
      EntityRef range{definition.unit, defined->get<vhdl_ast::PhysicalTypeDefinition>().range};
      const vhdl_ast::Node* range_node = store.vhdl_node(range);
      if (range_node != nullptr && range_node->kind() == NodeKind::RangeConstraint)
        range = EntityRef{range.unit, range_node->get<vhdl_ast::RangeConstraint>().range};
      const vhdl_ast::Node* explicit_range = store.vhdl_node(range);
      if (explicit_range == nullptr || explicit_range->kind() != NodeKind::ExplicitRange)
        return AccessType::U64;
      return static_bounds_access_type(store, range);
    }
    default:
      return AccessType::U64;
  }
}

Internal<std::uint8_t> alignment_log2(NodeStore& store, EntityRef subtype) {
  auto shape = resolve_shape(store, subtype);
  if (!shape.ok()) return util::Err{std::move(shape).error()};
  if (std::holds_alternative<shape::Scalar>(*shape)) {
    auto access = scalar_access_type(store, subtype);
    if (!access.ok()) return util::Err{std::move(access).error()};
    return access_alignment_log2(*access);
  }
  if (const auto* array = std::get_if<shape::Array>(&*shape)) return alignment_log2(store, array->element);
  if (const auto* record = std::get_if<shape::Record>(&*shape)) {
    std::uint8_t largest = 0;
    for (EntityRef element : record->elements) {
      auto alignment = alignment_log2(store, element);
      if (!alignment.ok()) return alignment;
      largest = std::max(largest, *alignment);
    }
    return largest;
  }
  return util::Err{fail("alignment of a " + std::string(std::get<shape::Other>(*shape).name))};
}

Internal<std::optional<AccessType>> vector_element_access_type(NodeStore& store, EntityRef subtype) {
  auto shape = resolve_shape(store, subtype);
  if (!shape.ok()) return util::Err{std::move(shape).error()};
  const auto* array = std::get_if<shape::Array>(&*shape);
  if (array == nullptr || array->dimensions != 1) return std::optional<AccessType>();
  auto element = resolve_shape(store, array->element);
  if (!element.ok()) return util::Err{std::move(element).error()};
  const auto* scalar = std::get_if<shape::Scalar>(&*element);
  if (scalar == nullptr || scalar->is_access) return std::optional<AccessType>();
  auto access = scalar_access_type(store, array->element);
  if (!access.ok()) return util::Err{std::move(access).error()};
  return std::optional<AccessType>(*access);
}

Internal<EntityRef> array_index_subtype(NodeStore& store, EntityRef subtype, std::uint64_t index) {
  EntityRef base = base_type_of(store, subtype);
  const vhdl_ast::Node* node = store.vhdl_node(base);
  const vhdl_ast::TypeDeclaration* declaration = nullptr;
  if (node != nullptr && node->kind() == NodeKind::AnonymousType) {
    base = node->get<vhdl_ast::AnonymousType>().origin.ref;
    node = store.vhdl_node(base);
  }
  if (node != nullptr) declaration = node->get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr)
    return util::Err{fail("the base of " + ref_text(subtype) + " is no type declaration")};
  EntityRef definition{base.unit, declaration->definition};
  const vhdl_ast::Node* defined = store.vhdl_node(definition);
  if (defined != nullptr && defined->kind() == NodeKind::UnboundedArrayDefinition) {
    const auto& array = defined->get<vhdl_ast::UnboundedArrayDefinition>();
    if (index >= array.index_types.size) return util::Err{fail("an array type has no such index")};
    EntityRef index_type{definition.unit, array.index_types[static_cast<std::uint32_t>(index)]};
    const vhdl_ast::Node* index_node = store.vhdl_node(index_type);
    // An index subtype definition `T range <>` is written as a subtype indication or a bare type mark.
    if (index_node != nullptr && index_node->kind() == NodeKind::SubtypeIndication)
      return denoted_subtype(
          store, EntityRef{index_type.unit, index_node->get<vhdl_ast::SubtypeIndication>().type_mark});
    return denoted_subtype(store, index_type);
  }
  if (defined != nullptr && defined->kind() == NodeKind::ConstrainedArrayDefinition) {
    vhdl_analyzer::SmallList<EntityRef, 2> indexes =
        vhdl_analyzer::array_index_subtypes(store.context(), base);
    if (index >= indexes.size() || !indexes[index].is_set())
      return util::Err{fail("the index subtype of a constrained array type is not resolved")};
    return indexes[index];
  }
  return util::Err{fail(ref_text(subtype) + " is not an array subtype")};
}

Internal<std::optional<AccessConstraint>> access_constraint_of(NodeStore& store, EntityRef subtype) {
  EntityRef node = subtype;
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* at = store.vhdl_node(node);
    if (at == nullptr) return std::optional<AccessConstraint>();
    if (const auto* declaration = at->get_if<vhdl_ast::SubtypeDeclaration>()) {
      node = EntityRef{node.unit, declaration->subtype};
      continue;
    }
    const auto* indication = at->get_if<vhdl_ast::SubtypeIndication>();
    if (indication == nullptr) return std::optional<AccessConstraint>();
    auto mark = denoted_subtype(store, EntityRef{node.unit, indication->type_mark});
    if (!mark.ok()) return std::optional<AccessConstraint>();
    if (!indication->constraint.is_some()) {
      node = *mark;
      continue;
    }
    EntityRef constraint{node.unit, indication->constraint};
    const vhdl_ast::Node* constraint_node = store.vhdl_node(constraint);
    if (constraint_node == nullptr ||
        (constraint_node->kind() != NodeKind::ArrayConstraint &&
         constraint_node->kind() != NodeKind::RecordConstraint) ||
        !shape_is_access(store, *mark))
      return std::optional<AccessConstraint>();
    EntityRef base = base_type_of(store, *mark);
    const vhdl_ast::Node* base_node = store.vhdl_node(base);
    const auto* declaration = base_node != nullptr ? base_node->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
    if (declaration == nullptr) return util::Err{fail(ref_text(base) + " is no type declaration")};
    const vhdl_ast::Node* definition = store.vhdl_node(EntityRef{base.unit, declaration->definition});
    const auto* access =
        definition != nullptr ? definition->get_if<vhdl_ast::AccessTypeDefinition>() : nullptr;
    if (access == nullptr) return util::Err{fail(ref_text(base) + " is not an access type")};
    return std::optional<AccessConstraint>(
        AccessConstraint{EntityRef{base.unit, access->subtype}, constraint});
  }
  return util::Err{fail("the subtype chain of " + ref_text(subtype) + " is too long")};
}

}  // namespace lowering::layouts

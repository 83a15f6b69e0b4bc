// The checks of an external name's subtype against its object.
#include "elaboration/external_name_subtypes.h"

#include <bit>
#include <optional>

#include "design/layouts.h"
#include "elaboration/composite_signals.h"
#include "elaboration/function0/scalar_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"

namespace elaboration::external_names {

namespace {

namespace layouts = mir::layouts;

// The base type beneath a subtype, or none when it is not known here (a generic type of another instance).
EntityRef known_base(environment::NodeStore& store, EntityRef subtype) {
  EntityRef base = lowering::layouts::base_type_of(store, subtype);
  const vhdl_ast::Node* node = base.is_set() ? store.vhdl_node(base) : nullptr;
  if (node == nullptr || node->kind() == vhdl_ast::NodeKind::InterfaceTypeDeclaration) return {};
  return base;
}

}  // namespace

util::Result<std::optional<std::uint64_t>, ElaborationError> name_layout(Environment& environment,
                                                                         EntityRef node, std::uint32_t scope,
                                                                         EntityRef subtype) {
  if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype))
    return std::optional<std::uint64_t>{scalar->layout};
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, node, false);
  if (!layout || layout->open || layout->nested_open) return std::optional<std::uint64_t>{};
  if (lowering::composites::static_layout(environment.lowering, layout->layout))
    return std::optional<std::uint64_t>{layout->layout.immediate_word()};
  auto scalar = lowering::layouts::subtype_of_name(environment.store, subtype);
  if (scalar && *scalar) {
    auto word = function0::scalar_of_subtype(environment, {node, scope}, subtype, {});
    if (!word) return util::Err{std::move(word).error()};
    return std::optional<std::uint64_t>{word->layout};
  }
  auto computed = subtype_value_layout(environment, node, scope, subtype);
  if (!computed) return util::Err{std::move(computed).error()};
  return std::optional<std::uint64_t>{*computed};
}

namespace {

// The subtype of the object: for a generate parameter the subtype that its range names, or the type of
// another range, whose own bounds no subtype indication can name; for an alias without a subtype of its
// own the subtype of the name it aliases.
EntityRef declared_subtype(Environment& environment, std::uint32_t scope, EntityRef declaration) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (const auto* alias = node != nullptr ? node->get_if<vhdl_ast::AliasDeclaration>() : nullptr;
      alias != nullptr && !alias->subtype.is_some()) {
    lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
    return lowering::composites::expression_type(scratch, environment::aliased_name(store, declaration));
  }
  const auto* parameter = node != nullptr ? node->get_if<vhdl_ast::ParameterSpecification>() : nullptr;
  if (parameter == nullptr) return lowering::values::object_subtype(store, declaration);
  EntityRef type = environment::substitute(
      vhdl_analyzer::loop_parameter_type(store.context(), environment::substitute(declaration)));
  if (anonymous_parameter(store, declaration)) return lowering::layouts::base_type_of(store, type);
  return type;
}

bool same_range(const layouts::LayoutHeader& a, const layouts::LayoutHeader& b) {
  if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&a)) {
    const auto& other = std::get<layouts::DiscreteLayout>(b);
    return discrete->left == other.left && discrete->right == other.right &&
           discrete->ascending == other.ascending;
  }
  const auto& fp = std::get<layouts::FpLayout>(a);
  const auto& other = std::get<layouts::FpLayout>(b);
  return std::bit_cast<std::uint64_t>(fp.left) == std::bit_cast<std::uint64_t>(other.left) &&
         std::bit_cast<std::uint64_t>(fp.right) == std::bit_cast<std::uint64_t>(other.right) &&
         fp.ascending == other.ascending;
}

}  // namespace

EntityRef substituted_base(Environment& environment, EntityRef declaration) {
  if (!environment::substitutes_any()) return {};
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr) return {};
  switch (node->kind()) {
    case vhdl_ast::NodeKind::SignalDeclaration:
    case vhdl_ast::NodeKind::ConstantDeclaration:
    case vhdl_ast::NodeKind::VariableDeclaration:
    case vhdl_ast::NodeKind::InterfaceObjectDeclaration:
      break;
    default:
      return {};
  }
  EntityRef base = known_base(store, lowering::values::object_subtype(store, declaration));
  if (!base.is_set()) return {};
  EntityRef actual = environment::substitute_fully(base);
  return actual != base ? actual : EntityRef{};
}

bool anonymous_parameter(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  const auto* parameter = node != nullptr ? node->get_if<vhdl_ast::ParameterSpecification>() : nullptr;
  if (parameter == nullptr) return false;
  const vhdl_ast::Node* range = store.vhdl_node(EntityRef{declaration.unit, parameter->range});
  return range != nullptr && (range->kind() == vhdl_ast::NodeKind::ExplicitRange ||
                              range->kind() == vhdl_ast::NodeKind::AttributeName);
}

util::Result<std::uint64_t, ElaborationError> check_subtype(Environment& environment, EntityRef node,
                                                            std::uint32_t scope, EntityRef subtype,
                                                            EntityRef declaration, std::uint32_t region,
                                                            std::uint64_t object_layout) {
  environment::NodeStore& store = environment.store;
  auto fails = [&](const char* message) {
    return util::Err{environment.lowering.error_at(node, scope, message)};
  };
  EntityRef own = known_base(store, subtype);
  EntityRef object_type = declared_subtype(environment, scope, declaration);
  EntityRef object = known_base(store, object_type);
  const auto& substituted = environment.external_names.substituted_bases;
  if (auto found = substituted.find({region, declaration}); found != substituted.end())
    object = found->second;
  if (own.is_set() && object.is_set() && own != object && environment::substitute_fully(own) != object)
    return fails(
        "the base type of the object denoted by an external name is not that of its subtype indication");
  if (anonymous_parameter(store, declaration)) return std::uint64_t{0};
  if (object_layout == 0)
    if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, object_type))
      object_layout = scalar->layout;
  if (object_layout == 0) return std::uint64_t{0};
  auto layout = name_layout(environment, node, scope, subtype);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!*layout || **layout == object_layout) return std::uint64_t{0};
  design::layouts::ReadOnlyMemory memory(environment.module);
  layouts::LayoutHeader a = layouts::read_layout(memory, **layout);
  layouts::LayoutHeader b = layouts::read_layout(memory, object_layout);
  if (layouts::is_scalar(a) && layouts::is_scalar(b)) {
    if (a.index() == b.index() && same_range(a, b)) return std::uint64_t{0};
    return fails(
        "the subtype of an external name does not have the bounds and the direction of the subtype of its "
        "object");
  }
  if (layouts::is_scalar(a) || layouts::is_scalar(b)) return std::uint64_t{0};
  if (layouts::differ_in_lengths(memory, **layout, object_layout))
    return fails(
        "the subtype of an external name does not have a matching element for each element of its object");
  return **layout;
}

}  // namespace elaboration::external_names

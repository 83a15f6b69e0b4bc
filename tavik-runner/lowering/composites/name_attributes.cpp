#include "lowering/composites/name_attributes.h"

#include "lowering/composites/constant_values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/expressions/path_segments.h"
#include "lowering/expressions/region_paths.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/protected/object_names.h"
#include "lowering/protected/protected_types.h"
#include "mir/layouts/records.h"
#include "runtime/module/region_names.h"
#include "util/utf8.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

using A = expressions::PredefinedAttribute;
using expressions::RegionPath;

bool generic_package(environment::NodeStore& store, EntityRef package) {
  const vhdl_ast::Node* node = store.vhdl_node(package);
  if (node != nullptr && node->kind() == vhdl_ast::NodeKind::PackageBody)
    node = store.vhdl_node(node->get<vhdl_ast::PackageBody>().reference);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  return declaration != nullptr && !declaration->generics.empty();
}

// In the generic package's own unit or its body, or in an instance's copy of them.
bool written_in_generic_package(environment::NodeStore& store, EntityRef at) {
  if (EntityRef place = store.place_of(at.unit); place.is_set()) {
    const vhdl_ast::Node* node = store.vhdl_node(place);
    return node != nullptr && node->kind() == vhdl_ast::NodeKind::PackageInstantiationDeclaration;
  }
  const vhdl_ast::DesignUnit* unit = store.unit(at.unit);
  return unit != nullptr && generic_package(store, EntityRef{at.unit, unit->root()});
}

LoweringResult<mir::CompositeSource> string_value(FunctionLowering& lowering, EntityRef attribute,
                                                  std::string_view text) {
  std::optional<std::string> bytes = util::latin1_bytes(text);
  if (!bytes) return util::Err{lowering.error_at(attribute, "a path that is not Latin-1")};
  return constant_string(lowering.context.module, *bytes);
}

bool serves_every_caller(const FunctionLowering& lowering) {
  return lowering.kind == FunctionLowering::Kind::Function ||
         lowering.kind == FunctionLowering::Kind::Procedure;
}

// The names of the elaborated region that holds the path: the nearest scope of that region around the
// function's own. Only processes and function 0 run in one scope.
const runtime::module::InstanceNames* hierarchy_region(FunctionLowering& lowering, EntityRef region) {
  return runtime::module::region_instance(lowering.context.module, lowering.scope, region_word(region));
}

// A subprogram serves callers in every instance: it reads the names of the region around the instance it
// runs in and appends the suffix.
LoweringResult<mir::CompositeSource> running_region_name(FunctionLowering& lowering, EntityRef attribute,
                                                         const RegionPath& path, bool instance) {
  auto suffix = string_value(lowering, attribute, path.suffix);
  if (!suffix) return util::Err{std::move(suffix).error()};
  mir::ArrayResult result{mir::CompositeTarget{lowering.new_local(), lowering.new_local()}, std::nullopt};
  lowering.push(mir::ins::CallPredefined1c1sTo1c{
      instance ? mir::Predefined1c1sTo1c::RegionInstanceName : mir::Predefined1c1sTo1c::RegionPathName,
      *suffix, ScalarValue::immediate(region_word(path.region)), result});
  return mir::CompositeSource{ScalarValue::local(result.target.base),
                              ScalarValue::local(result.target.layout)};
}

// A name declared in a protected type body: the names stored in the object that the function works on (a
// method, the constructor, or a subprogram nested in one) followed by the suffix.
LoweringResult<mir::CompositeSource> protected_object_name(FunctionLowering& lowering, EntityRef at,
                                                           const RegionPath& path, bool instance) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::DesignUnit* unit = store.unit(path.region.unit);
  ast_core::NodeId holder = unit != nullptr ? unit->parent(path.region.node) : ast_core::NodeId{};
  EntityRef body = holder.is_some()
                       ? protected_types::protected_body(
                             lowering.context, EntityRef{path.region.unit, holder}, path.region.unit)
                       : EntityRef{};
  if (!body.is_set()) return util::Err{lowering.error_at(at, "a protected type without a body")};
  std::optional<LoweredValue> bound = bound_value(lowering, body);
  const auto* object = bound ? std::get_if<lowered::Object>(&*bound) : nullptr;
  if (object == nullptr)
    return util::Err{
        lowering.not_supported(at, "name attributes of names of a protected type body outside the body")};
  auto layout = protected_types::lower_protected_type(lowering.context, body, lowering.scope);
  if (!layout) return util::Err{std::move(layout).error()};
  mir::CompositeSource base =
      protected_types::stored_name(lowering, ScalarValue::local(object->local), **layout, instance);
  return path_text(lowering, at, base, path.suffix);
}

// Inside its own body the label of a for generate statement names the running iteration (`:tb:g(0):`),
// whose elaborated region holds that name; elsewhere it is named as the statement.
std::optional<RegionPath> iteration_path(environment::NodeStore& store, EntityRef at, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr || node->kind() != vhdl_ast::NodeKind::ForGenerateStatement ||
      at.unit != declaration.unit)
    return std::nullopt;
  const vhdl_ast::DesignUnit* unit = store.unit(at.unit);
  ast_core::NodeId body = node->get<vhdl_ast::ForGenerateStatement>().body;
  for (ast_core::NodeId walk = at.node; walk.is_some(); walk = unit->parent(walk))
    if (walk == body) return RegionPath{.suffix = {}, .region = EntityRef{at.unit, body}};
  return std::nullopt;
}

}  // namespace

LoweringResult<mir::CompositeSource> lower_name_attribute(FunctionLowering& lowering, EntityRef attribute) {
  environment::NodeStore& store = lowering.context.store;
  const auto& name = store.vhdl_node(attribute)->get<vhdl_ast::AttributeName>();
  bool simple = name.attribute.predefined == static_cast<std::uint8_t>(A::SimpleName);
  EntityRef prefix{attribute.unit, name.prefix};
  const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
  if (prefix_node != nullptr && prefix_node->kind() == vhdl_ast::NodeKind::AttributeName)
    return util::Err{
        lowering.error_at(attribute, simple ? "'SIMPLE_NAME of a predefined attribute"
                                            : "'PATH_NAME or 'INSTANCE_NAME of a predefined attribute")};
  EntityRef declaration = layouts::denoted_entity(store, prefix);
  if (simple) {
    if (!declaration.is_set())
      return util::Err{lowering.not_supported(attribute, "'SIMPLE_NAME of names without a declaration")};
    std::optional<std::string> text = expressions::declared_name_text(store, declaration);
    if (!text) {
      const vhdl_ast::Node* node = store.vhdl_node(declaration);
      return util::Err{lowering.not_supported(
          attribute,
          "'SIMPLE_NAME of " + std::string(node != nullptr ? vhdl_ast::kind_name(node->kind()) : "nothing"))};
    }
    return string_value(lowering, attribute, *text);
  }
  if (!declaration.is_set())
    return util::Err{lowering.not_supported(attribute, "name attributes of names outside a scope region")};
  return lower_declared_name(lowering, attribute, declaration,
                             name.attribute.predefined == static_cast<std::uint8_t>(A::InstanceName));
}

LoweringResult<mir::CompositeSource> lower_declared_name(FunctionLowering& lowering, EntityRef at,
                                                         EntityRef declaration, bool instance) {
  environment::NodeStore& store = lowering.context.store;
  Internal<std::optional<RegionPath>> path = iteration_path(store, at, declaration);
  // A name written in a generic package or its body keeps the package's path in every instance.
  if (!*path && written_in_generic_package(store, at))
    path = expressions::region_path(store, declaration, nullptr, expressions::InstanceCopies::AsWritten);
  if (!*path) path = expressions::region_path(store, declaration, &lowering.context.package_instance_homes);
  if (!path) return util::Err{lowering.error_at(at, path.error().message)};
  if (!*path) return util::Err{lowering.not_supported(at, "name attributes of names outside a scope region")};
  switch ((*path)->kind) {
    case RegionPath::Kind::Package:
      return string_value(lowering, at, (*path)->prefix + (*path)->suffix);
    case RegionPath::Kind::Hierarchy: {
      if (serves_every_caller(lowering)) return running_region_name(lowering, at, **path, instance);
      const runtime::module::InstanceNames* region = hierarchy_region(lowering, (*path)->region);
      if (region == nullptr)
        return util::Err{lowering.not_supported(at, "name attributes of names of other regions")};
      const runtime::module::InstanceNameTable& names = lowering.context.module.instance_name_table;
      return string_value(lowering, at,
                          (instance ? names.instance_name(*region) : names.path(*region)) + (*path)->suffix);
    }
    case RegionPath::Kind::ProtectedBody:
      return protected_object_name(lowering, at, **path, instance);
  }
  return util::Err{lowering.error_at(at, "a region path of no kind")};
}

LoweringResult<mir::CompositeSource> path_text(FunctionLowering& lowering, EntityRef at,
                                               mir::CompositeSource base, std::string_view text) {
  if (text.empty()) return base;
  auto suffix = string_value(lowering, at, text);
  if (!suffix) return util::Err{std::move(suffix).error()};
  const runtime::module::Module& module = lowering.context.module;
  auto builtin = [&](runtime::module::BuiltinLayout layout) {
    return ScalarValue::immediate(
        mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, module.builtin_layout(layout)));
  };
  mir::ArrayResult result{mir::CompositeTarget{lowering.new_local(), lowering.new_local()}, std::nullopt};
  lowering.push(mir::ins::Concatenate{mir::ConcatOperand::array(base), mir::ConcatOperand::array(*suffix),
                                      builtin(runtime::module::BuiltinLayout::Positive),
                                      builtin(runtime::module::BuiltinLayout::Character), lowering.site(),
                                      result});
  return mir::CompositeSource{ScalarValue::local(result.target.base),
                              ScalarValue::local(result.target.layout)};
}

}  // namespace lowering::composites

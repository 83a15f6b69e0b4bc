#include "vhdl/analyzer/associations/formal_packages.h"

#include <vector>

#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::associations {

namespace {

struct GenericActuals {
  EntityRef package;               // the uninstantiated package declaration
  std::vector<EntityRef> actuals;  // per generic, none when not associated
};

EntityRef uninstantiated(Context& context, EntityRef declaration, NodeId name) {
  if (!name.is_some()) return {};
  EntityRef target = name_target(context, EntityRef{declaration.unit, name});
  if (!target.is_set()) return {};
  context.ensure_loaded(target.unit);
  target = unalias(context, target);
  return context.kind(target) == NodeKind::PackageDeclaration ? target : EntityRef{};
}

// What each generic of the uninstantiated package is associated with by an instance's or a formal
// package's map; none for a formal package with `generic map (<>)` or an unknown package.
std::optional<GenericActuals> generic_actuals(Context& context, EntityRef declaration) {
  const Node& node = context.node(declaration);
  NodeId name;
  vhdl_ast::NodeList associations;
  bool defaults_only = false;
  if (const auto* instance = node.get_if<vhdl_ast::PackageInstantiationDeclaration>()) {
    name = instance->uninstantiated_name;
    associations = instance->generic_map;
  } else if (const auto* formal = node.get_if<vhdl_ast::InterfacePackageDeclaration>()) {
    if (formal->generic_map.kind == vhdl_ast::PackageGenericMap::Kind::Box) return std::nullopt;
    name = formal->uninstantiated_name;
    associations = formal->generic_map.associations;
    defaults_only = formal->generic_map.kind == vhdl_ast::PackageGenericMap::Kind::Default;
  } else {
    return std::nullopt;
  }
  GenericActuals out;
  out.package = uninstantiated(context, declaration, name);
  if (!out.package.is_set()) return std::nullopt;
  const auto& package = context.node(out.package).get<vhdl_ast::PackageDeclaration>();
  std::vector<EntityRef> generics;
  for (NodeId generic : package.generics) {
    EntityRef ref{out.package.unit, generic};
    generics.push_back(ref);
    const auto* object = context.node(ref).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    out.actuals.push_back(object != nullptr && object->default_value.is_some()
                              ? EntityRef{out.package.unit, object->default_value}
                              : EntityRef{});
  }
  if (defaults_only) return out;
  std::size_t position = 0;
  for (NodeId item : associations) {
    const auto* element =
        context.node(EntityRef{declaration.unit, item}).get_if<vhdl_ast::AssociationElement>();
    if (element == nullptr) return std::nullopt;
    std::optional<std::size_t> index;
    if (!element->formal.is_some()) {
      index = position;
    } else if (const auto* simple = context.node(EntityRef{declaration.unit, element->formal})
                                        .get_if<vhdl_ast::SimpleName>()) {
      Designator designator = Designator::of(simple->identifier);
      for (std::size_t i = 0; i < generics.size() && !index; ++i)
        if (std::optional<Designator> own = context.node(generics[i]).declared_name();
            own && same_designator(*own, designator))
          index = i;
    }
    ++position;
    if (!index || *index >= out.actuals.size() || !element->actual.is_some()) continue;
    out.actuals[*index] = EntityRef{declaration.unit, element->actual};
  }
  return out;
}

// The subtype an actual of a generic type stands for: a subtype indication, or the declaration a type mark
// is bound to; none for a generic type or what is not known.
EntityRef actual_subtype(const Context& context, EntityRef actual) {
  EntityRef subtype =
      context.kind(actual) == NodeKind::SubtypeIndication ? actual : name_target(context, actual);
  if (!subtype.is_set() || !context.type_entity(subtype)) return {};
  EntityRef base = base_type(context, subtype);
  if (!base.is_set() || context.kind(base) == NodeKind::Error ||
      context.kind(base) == NodeKind::InterfaceTypeDeclaration)
    return {};
  return subtype;
}

bool same_range(const RangeBounds& a, const RangeBounds& b) {
  return a.direction == b.direction && same_scalar(a.left, b.left) && same_scalar(a.right, b.right);
}

// Whether two subtypes of one base type surely differ in their static range or first index range.
bool ranges_differ(Context& context, EntityRef a, EntityRef b) {
  Evaluator evaluator(context);
  DefinitionCode code = base_type_definition(context, a).code;
  std::optional<RangeBounds> left;
  std::optional<RangeBounds> right;
  if (code == DefinitionCode::Array) {
    left = array_first_dimension_range(evaluator, a, 0);
    right = array_first_dimension_range(evaluator, b, 0);
  } else if (code != DefinitionCode::Record && code != DefinitionCode::Access &&
             code != DefinitionCode::File && code != DefinitionCode::Protected) {
    left = subtype_bounds(evaluator, a, 0);
    right = subtype_bounds(evaluator, b, 0);
  }
  return left && right && !same_range(*left, *right);
}

bool differ(Context& context, EntityRef generic, EntityRef a, EntityRef b) {
  NodeKind kind = context.kind(generic);
  if (kind == NodeKind::InterfaceObjectDeclaration) {
    if (context.kind(a) == NodeKind::OpenActual || context.kind(b) == NodeKind::OpenActual) return false;
    StaticResult left = evaluate_static(context, a);
    StaticResult right = evaluate_static(context, b);
    return left && right && !(*left == *right);
  }
  if (kind == NodeKind::InterfaceTypeDeclaration) {
    EntityRef left = actual_subtype(context, a);
    EntityRef right = actual_subtype(context, b);
    if (!left.is_set() || !right.is_set() || left == right) return false;
    return base_type(context, left) != base_type(context, right) || ranges_differ(context, left, right);
  }
  return false;
}

}  // namespace

void check_formal_package(Context& context, const PackageActual& actual) {
  std::optional<GenericActuals> formal = generic_actuals(context, actual.formal);
  if (!formal) return;
  std::optional<GenericActuals> instance = generic_actuals(context, actual.instance);
  if (!instance || instance->package != formal->package) return;
  const auto& package = context.node(formal->package).get<vhdl_ast::PackageDeclaration>();
  std::vector<NodeId> generics(package.generics.begin(), package.generics.end());
  for (std::size_t i = 0; i < generics.size() && i < formal->actuals.size() && i < instance->actuals.size();
       ++i) {
    EntityRef a = formal->actuals[i];
    EntityRef b = instance->actuals[i];
    if (!a.is_set() || !b.is_set() || a == b) continue;
    if (differ(context, EntityRef{formal->package.unit, generics[i]}, a, b)) {
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(actual.actual), VhdlDiagnosticKind::GenericMapMismatch));
      return;
    }
  }
}

EntityRef formal_package_type_actual(Context& context, EntityRef formal, EntityRef instance, EntityRef type) {
  const auto* interface = context.node(formal).get_if<vhdl_ast::InterfacePackageDeclaration>();
  if (interface == nullptr) return {};
  EntityRef wanted = uninstantiated(context, formal, interface->uninstantiated_name);
  std::optional<GenericActuals> given = generic_actuals(context, instance);
  // A formal package of the same package with `generic map (<>)`, as a component's given to its entity's,
  // gives each generic type its own copy's.
  EntityRef open_copy;
  if (!given) {
    const auto* other = context.node(instance).get_if<vhdl_ast::InterfacePackageDeclaration>();
    if (other == nullptr || other->generic_map.kind != vhdl_ast::PackageGenericMap::Kind::Box ||
        uninstantiated(context, instance, other->uninstantiated_name) != wanted)
      return {};
    open_copy = generics::instance_root(context, instance);
    if (!open_copy.is_set()) return {};
  } else if (wanted != given->package) {
    return {};
  }
  // The type is named as the copy's generic or as the uninstantiated package's own.
  EntityRef copy = generics::instance_root(context, formal);
  EntityRef owner = copy.is_set() && copy.unit == type.unit ? copy : wanted;
  const auto* package = context.node(owner).get_if<vhdl_ast::PackageDeclaration>();
  if (package == nullptr || owner.unit != type.unit) return {};
  std::size_t index = 0;
  for (NodeId generic : package->generics) {
    if (generic == type.node) {
      if (open_copy.is_set()) {
        const auto* open = context.node(open_copy).get_if<vhdl_ast::PackageDeclaration>();
        return open != nullptr && index < open->generics.size
                   ? EntityRef{open_copy.unit, open->generics.data[index]}
                   : EntityRef{};
      }
      return index < given->actuals.size() && given->actuals[index].is_set()
                 ? actual_subtype(context, given->actuals[index])
                 : EntityRef{};
    }
    ++index;
  }
  return {};
}

EntityRef formal_package_declaration_actual(Context& context, EntityRef formal, EntityRef instance,
                                            EntityRef declaration) {
  EntityRef copy = generics::instance_root(context, formal);
  if (!copy.is_set() || copy.unit != declaration.unit) return {};
  EntityRef given = generics::instance_root(context, unalias(context, instance));
  const auto* own = context.node(copy).get_if<vhdl_ast::PackageDeclaration>();
  const auto* other = given.is_set() ? context.node(given).get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (own == nullptr || other == nullptr || own->declarations.size != other->declarations.size) return {};
  for (std::size_t i = 0; i < own->declarations.size; ++i)
    if (own->declarations.data[i] == declaration.node)
      return EntityRef{given.unit, other->declarations.data[i]};
  // A declaration of a formal package of the copy is the one of the package the instance gives it.
  const auto* interface = context.node(formal).get_if<vhdl_ast::InterfacePackageDeclaration>();
  EntityRef package =
      interface != nullptr ? uninstantiated(context, formal, interface->uninstantiated_name) : EntityRef{};
  const auto* generic_package =
      package.is_set() ? context.node(package).get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (generic_package == nullptr || generic_package->generics.size != own->generics.size) return {};
  EntityRef through = unalias(context, instance);
  for (std::size_t i = 0; i < own->generics.size; ++i) {
    EntityRef nested{copy.unit, own->generics.data[i]};
    if (context.kind(nested) != NodeKind::InterfacePackageDeclaration) continue;
    EntityRef generic{package.unit, generic_package->generics.data[i]};
    EntityRef actual = generics::package_seen_through_instance(context, through, generic);
    if (actual == generic) continue;
    if (EntityRef found = formal_package_declaration_actual(context, nested, actual, declaration);
        found.is_set())
      return found;
  }
  return {};
}

}  // namespace vhdl_analyzer::associations

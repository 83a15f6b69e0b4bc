#include "vhdl/analyzer/staticness/levels.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/eval/aggregate_nodes.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::staticness {

namespace {

// Deeper nestings than this count as locally static.
constexpr std::uint32_t MAX_DEPTH = 256;
constexpr int MAX_PREFIX_STEPS = 64;
// Predefined attributes DELAYED to DRIVING_VALUE: signals and signal functions, never static.
constexpr std::uint8_t FIRST_SIGNAL_ATTRIBUTE = 19;
constexpr std::uint8_t LAST_SIGNAL_ATTRIBUTE = 29;

// Predefined attributes of an array's index ranges: LEFT to ASCENDING, RANGE, REVERSE_RANGE and LENGTH.
bool is_array_attribute(std::uint8_t predefined) {
  return (predefined >= 1 && predefined <= 5) || (predefined >= 15 && predefined <= 17);
}

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

bool is_expression_kind(NodeKind kind) {
  return kind >= NodeKind::SimpleName && kind <= NodeKind::ImplicitCondition;
}

const vhdl_ast::ResolutionSlot* slot_of(const Node& node) {
  const vhdl_ast::ResolutionSlot* slot = nullptr;
  if (!is_expression_kind(node.kind())) return slot;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.resolution)>, vhdl_ast::ResolutionSlot>)
        slot = &payload.resolution;
  });
  return slot;
}
vhdl_ast::ResolutionSlot* slot_of(Node& node) {
  return const_cast<vhdl_ast::ResolutionSlot*>(slot_of(std::as_const(node)));
}

// Whether the unit is one of the IEEE packages whose operations keep an expression locally static:
// STD_LOGIC_1164, NUMERIC_BIT, NUMERIC_STD, NUMERIC_BIT_UNSIGNED, NUMERIC_STD_UNSIGNED.
bool is_static_ieee_package(Context& context, ast_core::UnitId id) {
  const vhdl_ast::DesignUnit* unit = context.unit(id);
  if (unit == nullptr || !unit->library().is_some()) return false;
  const auto* package = unit->node(ROOT).get_if<vhdl_ast::PackageDeclaration>();
  if (package == nullptr || package->name.identifier.is_extended()) return false;
  names::Identifier library = context.loader().library(unit->library()).name;
  if (library.is_extended() || !library.eq_ignore_case(names::Identifier::basic("ieee"))) return false;
  for (const char* name :
       {"std_logic_1164", "numeric_bit", "numeric_std", "numeric_bit_unsigned", "numeric_std_unsigned"})
    if (package->name.identifier.eq_ignore_case(names::Identifier::basic(name))) return true;
  return false;
}

bool in_static_ieee_package(Context& context, EntityRef subprogram) {
  auto [known, inserted] = context.static_ieee_units().try_emplace(subprogram.unit.value, false);
  if (inserted) known->second = is_static_ieee_package(context, subprogram.unit);
  return known->second;
}

// The level an operation leaves: not static for an impure function (NOW among them), locally static for
// implicitly defined operations and those of the IEEE packages above, globally static for every other
// function.
std::uint8_t operation_level(Context& context, EntityRef subprogram) {
  if (!subprogram.is_set()) return LOCALLY_STATIC;
  NodeKind kind = context.kind(subprogram);
  if (kind == NodeKind::ImplicitSubprogram || kind == NodeKind::Error) return LOCALLY_STATIC;
  if (is_impure_function(context, subprogram)) return NOT_STATIC;
  return in_static_ieee_package(context, subprogram) ? LOCALLY_STATIC : GLOBALLY_STATIC;
}

// The level computation. Parts are read through `of`, which takes a recorded level as it stands, except
// for the copies that a rederivation has pending: those are derived again, once each.
class Levels {
 public:
  explicit Levels(Context& context, const std::unordered_set<std::uint32_t>* pending = nullptr,
                  const GenericBindings* generics = nullptr)
      : context_(context), pending_(pending), generics_(generics) {}

  std::uint8_t of(EntityRef expression, std::uint32_t depth) {
    if (depth > MAX_DEPTH || !expression.is_set()) return LOCALLY_STATIC;
    const Node& node = context_.node(expression);
    const vhdl_ast::ResolutionSlot* slot = slot_of(node);
    if (slot != nullptr && pending_ != nullptr && expression.unit == context_.current().id() &&
        pending_->contains(expression.node.value))
      return rederived(expression, *slot, depth);
    if (slot != nullptr && slot->state == 1 && slot->level_recorded) return slot->level;
    return step(expression, depth);
  }

  // The actual that a package instance named by `prefix` associates with the generic `generic` as a
  // whole; none when the prefix names no instance or the generic keeps its default.
  EntityRef instance_actual(EntityRef prefix, EntityRef generic) {
    if (context_.kind(generic) != NodeKind::InterfaceObjectDeclaration) return EntityRef{};
    EntityRef instance = unalias(context_, name_target(context_, prefix));
    if (!instance.is_set()) return EntityRef{};
    const auto* instantiation = context_.node(instance).get_if<vhdl_ast::PackageInstantiationDeclaration>();
    if (instantiation == nullptr) return EntityRef{};
    for (NodeId item : instantiation->generic_map) {
      const auto* element =
          context_.node(EntityRef{instance.unit, item}).get_if<vhdl_ast::AssociationElement>();
      if (element == nullptr || element->reference != generic || !element->actual.is_some()) continue;
      const NodeId formal = element->formal;
      const bool whole =
          !formal.is_some() || context_.kind(EntityRef{instance.unit, formal}) == NodeKind::SimpleName;
      const bool open = context_.kind(EntityRef{instance.unit, element->actual}) == NodeKind::OpenActual;
      return whole && !open ? EntityRef{instance.unit, element->actual} : EntityRef{};
    }
    return EntityRef{};
  }

  // The level found from the node's parts.
  std::uint8_t step(EntityRef expression, std::uint32_t depth) {
    const Node& node = context_.node(expression);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
        return entity(name_target(context_, expression), depth);
      case NodeKind::SelectedName: {
        const auto& selected = node.get<vhdl_ast::SelectedName>();
        if (context_.kind(selected.target) == NodeKind::ElementDeclaration)
          return of(at(expression, selected.prefix), depth + 1);
        if (EntityRef actual = instance_actual(at(expression, selected.prefix), selected.target);
            actual.is_set())
          return std::max(GLOBALLY_STATIC, of(actual, depth + 1));
        return entity(selected.target, depth);
      }
      case NodeKind::AttributeName: {
        const auto& attribute = node.get<vhdl_ast::AttributeName>();
        std::uint8_t predefined = attribute.attribute.predefined;
        if (predefined >= FIRST_SIGNAL_ATTRIBUTE && predefined <= LAST_SIGNAL_ATTRIBUTE) return NOT_STATIC;
        if (is_array_attribute(predefined) &&
            designates_unconstrained_array(at(expression, attribute.prefix)))
          return NOT_STATIC;
        if (is_array_attribute(predefined))
          if (std::uint8_t level = array_prefix_level(at(expression, attribute.prefix), depth);
              level != LOCALLY_STATIC)
            return level;
        std::uint8_t bounds = scalar_subtype_level(at(expression, attribute.prefix), depth);
        if (bounds == NOT_STATIC || !attribute.expression.is_some()) return bounds;
        return std::min(bounds, of(at(expression, attribute.expression), depth + 1));
      }
      case NodeKind::ExternalName:
        return node.get<vhdl_ast::ExternalName>().object_class == vhdl_ast::ObjectClass::Constant
                   ? GLOBALLY_STATIC
                   : NOT_STATIC;
      case NodeKind::NumericLiteral:
      case NodeKind::PhysicalLiteral:
      case NodeKind::StringLiteral:
      case NodeKind::BitStringLiteral:
      case NodeKind::NullLiteral:
        return LOCALLY_STATIC;
      case NodeKind::Allocator:
      case NodeKind::Dereference:
      case NodeKind::ImplicitDereference:
        return NOT_STATIC;
      case NodeKind::FunctionCall: {
        const auto& call = node.get<vhdl_ast::FunctionCall>();
        EntityRef function = call.reference.is_set()
                                 ? call.reference
                                 : name_target(context_, at(expression, call.function_name));
        std::uint8_t level = operation_level(context_, unalias(context_, function));
        for (NodeId parameter : call.parameters) {
          if (level == NOT_STATIC) break;
          level = std::min(level, part(at(expression, parameter), depth));
        }
        return level;
      }
      case NodeKind::UnaryOperation:
      case NodeKind::BinaryOperation:
      case NodeKind::ImplicitCondition: {
        EntityRef reference;
        node.visit([&](const auto& payload) {
          if constexpr (requires { payload.reference; }) reference = payload.reference;
        });
        return std::min(operation_level(context_, unalias(context_, reference)), parts(expression, depth));
      }
      case NodeKind::Aggregate: {
        // `others` takes its bounds from the aggregate's subtype, which must then be locally static too.
        std::uint8_t level = parts(expression, depth);
        const vhdl_ast::DesignUnit* unit = context_.unit(expression.unit);
        if (level != LOCALLY_STATIC || unit == nullptr || !aggregate_has_others(*unit, expression.node))
          return level;
        EntityRef subtype = recorded_type(context_, expression);
        return subtype.is_set() ? index_constraint_level(subtype, depth) : level;
      }
      default:
        return parts(expression, depth);
    }
  }

  // The level of a name that denotes the entity.
  std::uint8_t entity(EntityRef target, std::uint32_t depth) {
    if (!target.is_set() || depth > MAX_DEPTH) return LOCALLY_STATIC;
    const Node& node = context_.node(target);
    switch (node.kind()) {
      case NodeKind::AliasDeclaration: {
        NodeId aliased = node.get<vhdl_ast::AliasDeclaration>().aliased_name;
        return aliased.is_some() ? of(at(target, aliased), depth + 1) : LOCALLY_STATIC;
      }
      case NodeKind::ImplicitAlias:
        return entity(node.get<vhdl_ast::ImplicitAlias>().aliased.ref, depth + 1);
      case NodeKind::ConstantDeclaration: {
        NodeId value = node.get<vhdl_ast::ConstantDeclaration>().value;
        if (!value.is_some()) return GLOBALLY_STATIC;
        return std::max(GLOBALLY_STATIC, of(at(target, value), depth + 1));
      }
      case NodeKind::InterfaceObjectDeclaration: {
        if (interface_list(target) != InterfaceList::Generics) return NOT_STATIC;
        // The generic of an instance is bound to its actual.
        if (generics_ != nullptr)
          if (auto bound = generics_->find(target); bound != generics_->end())
            return std::max(GLOBALLY_STATIC, of(bound->second, depth + 1));
        const auto& generic = node.get<vhdl_ast::InterfaceObjectDeclaration>();
        if (generic.resolution.state == 1 && generic.resolution.ref.is_set() &&
            is_expression_kind(context_.kind(generic.resolution.ref)))
          return std::max(GLOBALLY_STATIC, of(generic.resolution.ref, depth + 1));
        return GLOBALLY_STATIC;
      }
      case NodeKind::ParameterSpecification:
        // A loop parameter is not static, a generate parameter globally static. Loop parameters are
        // named only inside their loop, whose region is then open.
        for (const DeclarativeRegion& region : context_.regions().regions())
          for (EntityRef owner : region.owners)
            if (const auto* loop = context_.node(owner).get_if<vhdl_ast::LoopStatement>())
              if (owner.unit == target.unit && loop->scheme == target.node) return NOT_STATIC;
        return GLOBALLY_STATIC;
      case NodeKind::SignalDeclaration:
      case NodeKind::ImplicitSignal:
      case NodeKind::VariableDeclaration:
      case NodeKind::FileDeclaration:
        return NOT_STATIC;
      case NodeKind::SubprogramDeclaration:
      case NodeKind::SubprogramBody:
        return operation_level(context_, target);
      default:
        return LOCALLY_STATIC;
    }
  }

  std::uint8_t range(EntityRef range, std::uint32_t depth) {
    const Node& node = context_.node(range);
    if (const auto* explicit_range = node.get_if<vhdl_ast::ExplicitRange>())
      return std::min(of(at(range, explicit_range->left), depth + 1),
                      of(at(range, explicit_range->right), depth + 1));
    if (node.kind() == NodeKind::AttributeName) return of(range, depth + 1);
    return LOCALLY_STATIC;
  }

 private:
  enum class InterfaceList : std::uint8_t { Generics, Ports, Parameters };

  // The list that declares an interface object, found through its parent, the open regions that own it or the
  // unit's parent map; by its class when neither tells (signals, variables and files are no generics).
  InterfaceList interface_list(EntityRef object) {
    std::optional<InterfaceList> found;
    auto search = [&](EntityRef owner) {
      context_.node(owner).visit([&](const auto& payload) {
        auto holds = [&](const vhdl_ast::NodeList& list) {
          return std::find(list.begin(), list.end(), object.node) != list.end();
        };
        if constexpr (requires { payload.generics; })
          if (holds(payload.generics)) found = InterfaceList::Generics;
        if constexpr (requires { payload.ports; })
          if (holds(payload.ports)) found = InterfaceList::Ports;
        if constexpr (requires { payload.parameters; })
          if constexpr (std::is_same_v<std::decay_t<decltype(payload.parameters)>, vhdl_ast::NodeList>)
            if (holds(payload.parameters)) found = InterfaceList::Parameters;
      });
    };
    if (const vhdl_ast::DesignUnit* unit = context_.unit(object.unit))
      if (NodeId parent = unit->parent(object.node); parent.is_some()) search(EntityRef{object.unit, parent});
    if (!found)
      for (const DeclarativeRegion& region : context_.regions().regions())
        for (EntityRef owner : region.owners)
          if (!found && owner.unit == object.unit) search(owner);
    // Rarely needed (formals named outside their declaration): the parent map costs a walk of the unit.
    if (!found) {
      if (NodeId parent = context_.parent_map(object.unit).parent(object.node); parent.is_some())
        search(EntityRef{object.unit, parent});
    }
    if (found) return *found;
    switch (context_.node(object).get<vhdl_ast::InterfaceObjectDeclaration>().object_class) {
      case vhdl_ast::ObjectClass::Signal:
        return InterfaceList::Ports;
      case vhdl_ast::ObjectClass::Variable:
      case vhdl_ast::ObjectClass::File:
        return InterfaceList::Parameters;
      default:
        return InterfaceList::Generics;
    }
  }

  // Whether the prefix names an array that an access value designates with bounds of its allocation: the
  // access type's designated subtype is unconstrained, and the prefix is `p.all` or a name of the access
  // value, which an array attribute dereferences implicitly.
  bool designates_unconstrained_array(EntityRef prefix) {
    if (!prefix.is_set()) return false;
    const Node& node = context_.node(prefix);
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
        selected != nullptr && selected->suffix_all)
      prefix = at(prefix, selected->prefix);
    EntityRef type = prefix.is_set() ? recorded_type(context_, prefix) : EntityRef{};
    if (!type.is_set() || type_class_of(context_, type) != strings::TypeClass::Access) return false;
    EntityRef designated = designated_subtype(context_, type);
    return designated.is_set() && type_class_of(context_, designated) == strings::TypeClass::Array &&
           !is_constrained_composite(context_, designated);
  }

  // The level that an array attribute takes from an object it is applied to: globally static when the
  // object is a port or a parameter of an unconstrained array type, whose bounds come from its actual;
  // the lowest level of its subtype's index ranges when constrained (locally static for prefixes other
  // than object names, left to the attribute's resolution).
  std::uint8_t array_prefix_level(EntityRef prefix, std::uint32_t depth) {
    if (!prefix.is_set()) return LOCALLY_STATIC;
    if (context_.kind(prefix) != NodeKind::SimpleName) return part_prefix_level(prefix);
    EntityRef target = name_target(context_, prefix);
    // An alias with a constrained subtype has that subtype; one without names the subtype of its object,
    // followed here only through simple names.
    for (int step = 0; step < MAX_PREFIX_STEPS && target.is_set(); ++step) {
      const Node& node = context_.node(target);
      if (const auto* implicit = node.get_if<vhdl_ast::ImplicitAlias>()) {
        target = implicit->aliased.ref;
        continue;
      }
      const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>();
      if (alias == nullptr) break;
      EntityRef subtype = at(target, alias->subtype);
      if (subtype.is_set() && is_constrained_composite(context_, subtype))
        return type_class_of(context_, subtype) == strings::TypeClass::Array
                   ? index_constraint_level(subtype, depth)
                   : LOCALLY_STATIC;
      EntityRef aliased = at(target, alias->aliased_name);
      if (!aliased.is_set() || context_.kind(aliased) != NodeKind::SimpleName) return LOCALLY_STATIC;
      target = name_target(context_, aliased);
    }
    NodeKind kind = context_.kind(target);
    // A type mark of an array subtype: the level of its index ranges.
    if (kind == NodeKind::SubtypeDeclaration || kind == NodeKind::TypeDeclaration)
      return type_class_of(context_, target) == strings::TypeClass::Array
                 ? index_constraint_level(target, depth)
                 : LOCALLY_STATIC;
    bool formal = kind == NodeKind::InterfaceObjectDeclaration;
    if (!formal && kind != NodeKind::VariableDeclaration && kind != NodeKind::SignalDeclaration &&
        kind != NodeKind::ConstantDeclaration)
      return LOCALLY_STATIC;
    EntityRef subtype = object_subtype(context_, target);
    if (!subtype.is_set() || type_class_of(context_, subtype) != strings::TypeClass::Array)
      return LOCALLY_STATIC;
    if (!is_constrained_composite(context_, subtype))
      return formal && interface_list(target) != InterfaceList::Generics ? GLOBALLY_STATIC : LOCALLY_STATIC;
    return index_constraint_level(subtype, depth);
  }

  // The level that an array attribute takes from an element or a field of an object (`d(0)`, `r.data`):
  // globally static when its subtype leaves index ranges open and the object is a port or a parameter,
  // whose actual gives them; locally static otherwise, left to the attribute's resolution.
  std::uint8_t part_prefix_level(EntityRef prefix) {
    EntityRef subtype = recorded_type(context_, prefix);
    if (!subtype.is_set() || type_class_of(context_, subtype) != strings::TypeClass::Array ||
        is_constrained_composite(context_, subtype))
      return LOCALLY_STATIC;
    EntityRef root = prefix;
    for (int step = 0; step < MAX_PREFIX_STEPS && root.is_set(); ++step) {
      const Node& node = context_.node(root);
      if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) {
        root = at(root, indexed->prefix);
        continue;
      }
      if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>()) {
        root = at(root, applied->prefix);
        continue;
      }
      const auto* selected = node.get_if<vhdl_ast::SelectedName>();
      if (selected == nullptr || context_.kind(selected->target) != NodeKind::ElementDeclaration) break;
      root = at(root, selected->prefix);
    }
    if (!root.is_set() || context_.kind(root) != NodeKind::SimpleName) return LOCALLY_STATIC;
    EntityRef target = name_target(context_, root);
    if (context_.kind(target) != NodeKind::InterfaceObjectDeclaration ||
        interface_list(target) == InterfaceList::Generics)
      return LOCALLY_STATIC;
    // Only an object declared of a type mark of the type itself leaves every part open; a constraint or a
    // subtype on the way may fix them (`c : slv_array(open)(3 downto 0)`).
    EntityRef declared = object_subtype(context_, target);
    if (!declared.is_set()) return LOCALLY_STATIC;
    EntityRef mark = declared;
    if (const auto* indication = context_.node(declared).get_if<vhdl_ast::SubtypeIndication>()) {
      if (indication->constraint.is_some() || indication->resolution_indication.is_some())
        return LOCALLY_STATIC;
      mark = at(declared, indication->type_mark);
    }
    NodeKind mark_kind = context_.kind(mark);
    if (mark_kind == NodeKind::SimpleName || mark_kind == NodeKind::SelectedName)
      mark = name_target(context_, mark);
    return mark.is_set() && context_.kind(mark) == NodeKind::TypeDeclaration ? GLOBALLY_STATIC
                                                                             : LOCALLY_STATIC;
  }

  // The level of the bounds of the named scalar subtype, found through subtype declarations: that of its
  // nearest range constraint (globally static for bounds given by generics), and not static when any range
  // constraint on the way has a bound that is not static (a variable or a parameter); locally static for
  // other prefixes, which leaves the level to the attribute's other parts.
  std::uint8_t scalar_subtype_level(EntityRef prefix, std::uint32_t depth) {
    if (!prefix.is_set()) return LOCALLY_STATIC;
    NodeKind kind = context_.kind(prefix);
    if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return LOCALLY_STATIC;
    EntityRef subtype = unalias(context_, name_target(context_, prefix));
    std::optional<std::uint8_t> nearest;
    for (int step = 0; step < MAX_PREFIX_STEPS && subtype.is_set(); ++step) {
      const Node& node = context_.node(subtype);
      if (const auto* declaration = node.get_if<vhdl_ast::SubtypeDeclaration>()) {
        subtype = at(subtype, declaration->subtype);
        continue;
      }
      const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>();
      if (indication == nullptr) break;
      if (indication->constraint.is_some()) {
        EntityRef constraint = at(subtype, indication->constraint);
        if (const auto* scalar = context_.node(constraint).get_if<vhdl_ast::RangeConstraint>()) {
          std::uint8_t level = range(at(constraint, scalar->range), depth + 1);
          if (level == NOT_STATIC) return NOT_STATIC;
          if (!nearest) nearest = level;
        }
      }
      EntityRef mark = at(subtype, indication->type_mark);
      if (!mark.is_set()) break;
      subtype = unalias(context_, name_target(context_, mark));
    }
    return nearest.value_or(LOCALLY_STATIC);
  }

  // The lowest level of the index ranges of the array subtype's first constraint, found through subtype
  // declarations.
  std::uint8_t index_constraint_level(EntityRef subtype, std::uint32_t depth) {
    auto ranges_level = [&](EntityRef owner, const vhdl_ast::NodeList& ranges) {
      std::uint8_t level = LOCALLY_STATIC;
      for (NodeId index_range : ranges) level = std::min(level, range(at(owner, index_range), depth + 1));
      return level;
    };
    for (int step = 0; step < MAX_PREFIX_STEPS && subtype.is_set(); ++step) {
      const Node& node = context_.node(subtype);
      NodeKind kind = node.kind();
      if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>()) {
        const Node* constraint =
            indication->constraint.is_some() ? &context_.node(at(subtype, indication->constraint)) : nullptr;
        if (const auto* array =
                constraint != nullptr ? constraint->get_if<vhdl_ast::ArrayConstraint>() : nullptr)
          if (!array->index_ranges.empty()) return ranges_level(subtype, array->index_ranges);
        subtype = at(subtype, indication->type_mark);
        continue;
      }
      // A subtype is named by its type mark or, as recorded for an expression, by its declaration.
      bool declared_here = kind == NodeKind::SubtypeDeclaration || kind == NodeKind::TypeDeclaration;
      if (!declared_here && kind != NodeKind::SimpleName && kind != NodeKind::SelectedName)
        return LOCALLY_STATIC;
      EntityRef declaration = declared_here ? subtype : unalias(context_, name_target(context_, subtype));
      const Node& declared = context_.node(declaration);
      if (const auto* subtype_declaration = declared.get_if<vhdl_ast::SubtypeDeclaration>()) {
        subtype = at(declaration, subtype_declaration->subtype);
        continue;
      }
      const auto* type = declared.get_if<vhdl_ast::TypeDeclaration>();
      const Node* definition = type != nullptr && type->definition.is_some()
                                   ? &context_.node(at(declaration, type->definition))
                                   : nullptr;
      const auto* array =
          definition != nullptr ? definition->get_if<vhdl_ast::ConstrainedArrayDefinition>() : nullptr;
      return array != nullptr ? ranges_level(declaration, array->index_ranges) : LOCALLY_STATIC;
    }
    return LOCALLY_STATIC;
  }

  // One part of an expression: an association stands for its actual.
  std::uint8_t part(EntityRef child, std::uint32_t depth) {
    const Node& node = context_.node(child);
    if (const auto* association = node.get_if<vhdl_ast::AssociationElement>())
      return association->actual.is_some() ? part(at(child, association->actual), depth) : LOCALLY_STATIC;
    if (node.kind() == NodeKind::SubtypeIndication || node.kind() == NodeKind::OthersChoice ||
        node.kind() == NodeKind::OpenActual)
      return LOCALLY_STATIC;
    if (is_expression_kind(node.kind())) return of(child, depth + 1);
    if (depth > MAX_DEPTH) return LOCALLY_STATIC;
    return parts(child, depth + 1);
  }

  // The lowest level of the node's parts; type marks and called names are not parts.
  std::uint8_t parts(EntityRef expression, std::uint32_t depth) {
    const Node& node = context_.node(expression);
    NodeId skipped;
    if (const auto* conversion = node.get_if<vhdl_ast::TypeConversion>()) skipped = conversion->type_mark;
    if (const auto* qualified = node.get_if<vhdl_ast::QualifiedExpression>()) skipped = qualified->type_mark;
    if (const auto* call = node.get_if<vhdl_ast::CallFunction>()) skipped = call->function_name;
    std::uint8_t level = LOCALLY_STATIC;
    vhdl_ast::visit_children(node, [&](NodeId child) {
      if (level == NOT_STATIC || !child.is_some() || child == skipped) return;
      level = std::min(level, part(at(expression, child), depth));
    });
    return level;
  }

  // The derivation of a pending copy: a globally static copy whose parts are now all locally static is
  // raised; a copy reached again while it is derived stays where it is.
  std::uint8_t rederived(EntityRef expression, const vhdl_ast::ResolutionSlot& slot, std::uint32_t depth) {
    if (auto known = memo_.find(expression.node.value); known != memo_.end()) return known->second;
    if (slot.state != 1 || !slot.level_recorded || slot.level != GLOBALLY_STATIC)
      return slot.state == 1 && slot.level_recorded ? slot.level : step(expression, depth);
    memo_[expression.node.value] = GLOBALLY_STATIC;
    std::uint8_t derived = step(expression, depth + 1);
    std::uint8_t level = derived == LOCALLY_STATIC ? LOCALLY_STATIC : GLOBALLY_STATIC;
    if (level == LOCALLY_STATIC)
      if (vhdl_ast::ResolutionSlot* written = slot_of(context_.current().node_mut(expression.node)))
        written->level = LOCALLY_STATIC;
    memo_[expression.node.value] = level;
    return level;
  }

  Context& context_;
  const std::unordered_set<std::uint32_t>* pending_;
  const GenericBindings* generics_;
  std::unordered_map<std::uint32_t, std::uint8_t> memo_;
};

}  // namespace

std::uint8_t expression_level(Context& context, EntityRef expression) {
  return Levels(context).of(expression, 0);
}

std::uint8_t name_static_level(Context& context, EntityRef entity) {
  return Levels(context).entity(entity, 0);
}

std::uint8_t range_level(Context& context, EntityRef range) { return Levels(context).range(range, 0); }

void record_levels(Context& context, NodeId root) {
  if (!root.is_some()) return;
  Levels levels(context);
  vhdl_ast::DesignUnit& unit = context.current();
  // Parts first, so that each node reads the levels just recorded in its parts.
  SmallList<std::pair<NodeId, bool>, 32> pending;
  pending.push_back({root, false});
  while (!pending.empty()) {
    auto [node, expanded] = pending[pending.size() - 1];
    pending.pop_back();
    if (!expanded) {
      pending.push_back({node, true});
      vhdl_ast::visit_children(unit.node(node), [&](NodeId child) {
        if (child.is_some()) pending.push_back({child, false});
      });
      continue;
    }
    const vhdl_ast::ResolutionSlot* slot = slot_of(std::as_const(unit).node(node));
    if (slot == nullptr || slot->state != 1) continue;
    std::uint8_t level = levels.step(context.here(node), 0);
    vhdl_ast::ResolutionSlot* written = slot_of(unit.node_mut(node));
    written->level = level;
    written->level_recorded = true;
  }
}

void record_remaining_levels(Context& context) {
  Levels levels(context);
  vhdl_ast::DesignUnit& unit = context.current();
  // In node order, which puts the parts of an expression before it.
  for (std::size_t i = 0; i < unit.size(); ++i) {
    NodeId node = NodeId::from_index(i);
    const vhdl_ast::ResolutionSlot* slot = slot_of(std::as_const(unit).node(node));
    if (slot == nullptr || slot->state != 1 || slot->level_recorded) continue;
    std::uint8_t level = levels.step(context.here(node), 0);
    vhdl_ast::ResolutionSlot* written = slot_of(unit.node_mut(node));
    written->level = level;
    written->level_recorded = true;
  }
}

bool slot_level_at_least(Context& context, NodeId node, std::uint8_t level) {
  if (!node.is_some()) return true;
  EntityRef ref = context.here(node);
  const vhdl_ast::ResolutionSlot* slot = slot_of(context.node(ref));
  if (slot == nullptr) return true;
  if (slot->state == 1 && slot->ref.is_set() && context.kind(slot->ref) == NodeKind::Error) return true;
  return expression_level(context, ref) >= level;
}

namespace {

NodeId actual_of(Context& context, NodeId argument) {
  if (const auto* association = context.current().node(argument).get_if<vhdl_ast::AssociationElement>())
    return association->actual;
  return argument;
}

// Whether a name applied to arguments denotes a function or a type: a call or a conversion.
bool calls_or_converts(Context& context, NodeId prefix) {
  EntityRef target = name_target(context, context.here(prefix));
  if (!target.is_set()) return false;
  target = unalias(context, target);
  return context.subprogram_entity(target).has_value() || context.type_entity(target).has_value();
}

// The range constraint of a discrete range that is a subtype of this unit: written in place
// (`integer range n to 2`) or named (`r`, declared by `subtype r is integer range n to 2`); none otherwise.
NodeId constrained_range(Context& context, NodeId range) {
  const vhdl_ast::DesignUnit& unit = context.current();
  for (int step = 0; step < MAX_PREFIX_STEPS && range.is_some(); ++step) {
    const Node& node = unit.node(range);
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>()) {
      if (indication->constraint.is_some())
        if (const auto* constraint = unit.node(indication->constraint).get_if<vhdl_ast::RangeConstraint>())
          return constraint->range;
      range = indication->type_mark;
      continue;
    }
    if (node.kind() != NodeKind::SimpleName) return {};
    EntityRef target = name_target(context, context.here(range));
    if (target.unit != context.here(range).unit) return {};
    const auto* declaration = unit.node(target.node).get_if<vhdl_ast::SubtypeDeclaration>();
    if (declaration == nullptr) return {};
    range = declaration->subtype;
  }
  return {};
}

// A discrete range of a slice: an explicit range by its bounds, a range attribute by itself, a subtype of
// this unit by the range of its constraint; other subtypes are not examined.
bool range_at_least(Context& context, NodeId range, std::uint8_t level) {
  if (!range.is_some()) return true;
  const Node& node = context.current().node(range);
  if (const auto* explicit_range = node.get_if<vhdl_ast::ExplicitRange>())
    return slot_level_at_least(context, explicit_range->left, level) &&
           slot_level_at_least(context, explicit_range->right, level);
  if (node.kind() == NodeKind::AttributeName) return slot_level_at_least(context, range, level);
  NodeId constraint = constrained_range(context, range);
  return !constraint.is_some() || constraint == range || range_at_least(context, constraint, level);
}

}  // namespace

bool prefix_chain_level_at_least(Context& context, NodeId name, std::uint8_t level) {
  NodeId at_node = name;
  for (int step = 0; step < MAX_PREFIX_STEPS && at_node.is_some(); ++step) {
    const Node& node = context.current().node(at_node);
    switch (node.kind()) {
      case NodeKind::IndexedName: {
        const auto& indexed = node.get<vhdl_ast::IndexedName>();
        for (NodeId index : indexed.indexes)
          if (!slot_level_at_least(context, index, level)) return false;
        at_node = indexed.prefix;
        break;
      }
      case NodeKind::SliceName: {
        const auto& slice = node.get<vhdl_ast::SliceName>();
        if (!range_at_least(context, slice.range, level)) return false;
        at_node = slice.prefix;
        break;
      }
      case NodeKind::ApplyArguments: {
        // Indexing; a call or a conversion ends the chain and is left to the checks of that form.
        const auto& apply = node.get<vhdl_ast::ApplyArguments>();
        if (calls_or_converts(context, apply.prefix)) return true;
        for (NodeId argument : apply.arguments) {
          NodeId index = actual_of(context, argument);
          bool passes = index.is_some() && context.current().node(index).kind() == NodeKind::ExplicitRange
                            ? range_at_least(context, index, level)
                            : slot_level_at_least(context, index, level);
          if (!passes) return false;
        }
        at_node = apply.prefix;
        break;
      }
      case NodeKind::Slicing: {
        const auto& slicing = node.get<vhdl_ast::Slicing>();
        if (!range_at_least(context, slicing.range, level)) return false;
        at_node = slicing.prefix;
        break;
      }
      case NodeKind::SelectedName:
        at_node = node.get<vhdl_ast::SelectedName>().prefix;
        break;
      case NodeKind::AttributeName:
        at_node = node.get<vhdl_ast::AttributeName>().prefix;
        break;
      default:
        // The root name, or a form that is no name at all: left to the checks of that form.
        return true;
    }
  }
  return true;
}

void rederive_levels(Context& context, std::span<const NodeId> copies, const GenericBindings& generics) {
  if (copies.empty()) return;
  std::unordered_set<std::uint32_t> pending;
  for (NodeId copy : copies) pending.insert(copy.value);
  Levels levels(context, &pending, &generics);
  for (NodeId copy : copies)
    if (is_expression_kind(context.current().node(copy).kind())) levels.of(context.here(copy), 0);
}

}  // namespace vhdl_analyzer::staticness

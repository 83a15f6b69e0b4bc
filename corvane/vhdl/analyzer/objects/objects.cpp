#include "vhdl/analyzer/objects/objects.h"

#include <algorithm>
#include <iterator>

#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::objects {

namespace {

constexpr int MAX_STEPS = 64;

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

bool holds(const vhdl_ast::NodeList& list, NodeId node) {
  for (NodeId item : list)
    if (item == node) return true;
  return false;
}

bool is_read_root_kind(NodeKind kind) {
  switch (kind) {
    case NodeKind::SimpleName:
    case NodeKind::SelectedName:
    case NodeKind::AttributeName:
    case NodeKind::IndexedName:
    case NodeKind::SliceName:
    case NodeKind::Slicing:
    case NodeKind::FunctionCall:
    case NodeKind::ProcedureCall:
    case NodeKind::TypeConversion:
    case NodeKind::QualifiedExpression:
    case NodeKind::ParenthesizedExpression:
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::Aggregate:
    case NodeKind::ImplicitCondition:
      return true;
    default:
      return false;
  }
}

// The target of an assignment statement and the class it must have; none for other nodes.
struct Assignment {
  NodeId target;
  ObjectClass required = ObjectClass::None;
};

Assignment assignment_of(const Node& node) {
  Assignment out;
  node.visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::SimpleVariableAssignment> ||
                  std::is_same_v<P, vhdl_ast::ConditionalVariableAssignment> ||
                  std::is_same_v<P, vhdl_ast::SelectedVariableAssignment>) {
      out = {payload.target, ObjectClass::Variable};
    } else if constexpr (std::is_same_v<P, vhdl_ast::SimpleWaveformAssignment> ||
                         std::is_same_v<P, vhdl_ast::ConditionalWaveformAssignment> ||
                         std::is_same_v<P, vhdl_ast::SelectedWaveformAssignment> ||
                         std::is_same_v<P, vhdl_ast::ConcurrentSimpleSignalAssignment> ||
                         std::is_same_v<P, vhdl_ast::ConcurrentConditionalSignalAssignment> ||
                         std::is_same_v<P, vhdl_ast::ConcurrentSelectedSignalAssignment>) {
      out = {payload.target, ObjectClass::Signal};
    }
  });
  return out;
}

// The target of a force or release assignment, which is not read; none for other nodes. Its class is checked
// with the force mode where the statement is analysed.
NodeId force_target_of(const Node& node) {
  NodeId target;
  node.visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::SimpleForceAssignment> ||
                  std::is_same_v<P, vhdl_ast::SimpleReleaseAssignment> ||
                  std::is_same_v<P, vhdl_ast::ConditionalForceAssignment> ||
                  std::is_same_v<P, vhdl_ast::SelectedForceAssignment>)
      target = payload.target;
  });
  return target;
}

// Parents whose expression children are read where they stand.
bool reads_children(const Context& context, EntityRef parent) {
  NodeKind kind = context.kind(parent);
  switch (kind) {
    case NodeKind::ProcessStatement:
    case NodeKind::BlockStatement:
    case NodeKind::ComponentInstantiationStatement:
    case NodeKind::WaitStatement:
      return false;
    case NodeKind::WaveformElement:
    case NodeKind::ConditionalWaveform:
    case NodeKind::ConditionalExpression:
    case NodeKind::WhileScheme:
    case NodeKind::SignalDeclaration:
    case NodeKind::VariableDeclaration:
    case NodeKind::ConstantDeclaration:
      return true;
    default:
      return context.sequential_statement(parent).has_value() ||
             context.concurrent_statement(parent).has_value();
  }
}

// Names of an element, a slice or an expanded name of an object: an alias of one has the class and the
// writability of the object that the name leads to.
bool is_object_part(NodeKind kind) {
  switch (kind) {
    case NodeKind::SelectedName:
    case NodeKind::IndexedName:
    case NodeKind::ApplyArguments:
    case NodeKind::SliceName:
    case NodeKind::Slicing:
      return true;
    default:
      return false;
  }
}

}  // namespace

NodeId AccessChecker::parent_in(EntityRef node) {
  const vhdl_ast::DesignUnit* unit = context_.unit(node.unit);
  if (unit == nullptr) return NodeId{};
  NodeId stored = unit->parent(node.node);
  if (stored.is_some()) return stored;
  return context_.lasting_parent(node);
}

Mode AccessChecker::interface_mode(EntityRef object) const {
  const Node& node = context_.node(object);
  vhdl_ast::Mode mode = vhdl_ast::Mode::Unspecified;
  if (const auto* interface = node.get_if<vhdl_ast::InterfaceObjectDeclaration>()) mode = interface->mode;
  if (const auto* implicit = node.get_if<vhdl_ast::ImplicitParameter>()) mode = implicit->mode;
  switch (mode) {
    case vhdl_ast::Mode::Unspecified:
    case vhdl_ast::Mode::In:
      return Mode::In;
    case vhdl_ast::Mode::Out:
      return Mode::Out;
    case vhdl_ast::Mode::Inout:
      return Mode::Inout;
    case vhdl_ast::Mode::Buffer:
      return Mode::Buffer;
    case vhdl_ast::Mode::Linkage:
      return Mode::Linkage;
  }
  return Mode::None;
}

ObjectClass AccessChecker::interface_class(EntityRef object) {
  const auto* interface = context_.node(object).get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (interface == nullptr) return ObjectClass::None;
  switch (interface->object_class) {
    case vhdl_ast::ObjectClass::Constant:
      return ObjectClass::Constant;
    case vhdl_ast::ObjectClass::Signal:
      return ObjectClass::Signal;
    case vhdl_ast::ObjectClass::Variable:
      return ObjectClass::Variable;
    case vhdl_ast::ObjectClass::File:
      return ObjectClass::File;
    case vhdl_ast::ObjectClass::Unspecified:
      break;
  }
  NodeId parent = parent_in(object);
  if (!parent.is_some()) return ObjectClass::None;
  const Node& owner = context_.node(EntityRef{object.unit, parent});
  ObjectClass found = ObjectClass::None;
  owner.visit([&](const auto& payload) {
    if constexpr (requires { payload.ports; })
      if (holds(payload.ports, object.node)) found = ObjectClass::Signal;
    if constexpr (requires { payload.generics; })
      if (holds(payload.generics, object.node)) found = ObjectClass::Constant;
    if constexpr (requires { payload.parameters; })
      if (holds(payload.parameters, object.node))
        found = interface_mode(object) == Mode::In ? ObjectClass::Constant : ObjectClass::Variable;
  });
  return found;
}

ObjectClass AccessChecker::entity_class(EntityRef entity) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context_.node(entity);
    switch (node.kind()) {
      case NodeKind::ConstantDeclaration:
      case NodeKind::ParameterSpecification:
        return ObjectClass::Constant;
      case NodeKind::SignalDeclaration:
      case NodeKind::ImplicitSignal:
        return ObjectClass::Signal;
      case NodeKind::VariableDeclaration:
        return ObjectClass::Variable;
      case NodeKind::FileDeclaration:
        return ObjectClass::File;
      case NodeKind::InterfaceObjectDeclaration:
        return interface_class(entity);
      case NodeKind::ImplicitParameter:
        return interface_mode(entity) == Mode::In ? ObjectClass::Constant : ObjectClass::Variable;
      case NodeKind::AliasDeclaration: {
        EntityRef aliased = at(entity, node.get<vhdl_ast::AliasDeclaration>().aliased_name);
        if (is_object_part(context_.kind(aliased))) return target_class(aliased);
        EntityRef next = name_target(context_, aliased);
        if (!next.is_set() || next == entity) return ObjectClass::None;
        entity = next;
        break;
      }
      case NodeKind::EnumerationLiteral:
      case NodeKind::PhysicalUnit:
        return ObjectClass::Value;
      default:
        return ObjectClass::None;
    }
  }
  return ObjectClass::None;
}

ObjectClass AccessChecker::target_class(EntityRef name) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context_.node(name);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral: {
        EntityRef target = name_target(context_, name);
        return target.is_set() ? entity_class(target) : ObjectClass::None;
      }
      case NodeKind::SelectedName: {
        const auto& selected = node.get<vhdl_ast::SelectedName>();
        if (selected.suffix_all) return ObjectClass::Variable;
        if (!selected.target.is_set()) return ObjectClass::None;
        if (context_.kind(selected.target) != NodeKind::ElementDeclaration)
          return entity_class(selected.target);
        name = at(name, selected.prefix);
        if (dereferences(name)) return ObjectClass::Variable;
        if (names_function(name)) return ObjectClass::Value;
        break;
      }
      case NodeKind::IndexedName:
        name = at(name, node.get<vhdl_ast::IndexedName>().prefix);
        if (dereferences(name)) return ObjectClass::Variable;
        if (names_function(name)) return ObjectClass::Value;
        break;
      case NodeKind::ApplyArguments: {
        // An indexed name not rewritten by resolution; a call or a conversion gives a value.
        const auto& apply = node.get<vhdl_ast::ApplyArguments>();
        if (callee_of(context_, name).is_set()) return ObjectClass::Value;
        name = at(name, apply.prefix);
        if (dereferences(name)) return ObjectClass::Variable;
        if (names_type(name) || names_function(name)) return ObjectClass::Value;
        break;
      }
      case NodeKind::SliceName:
        name = at(name, node.get<vhdl_ast::SliceName>().prefix);
        if (dereferences(name)) return ObjectClass::Variable;
        if (names_function(name)) return ObjectClass::Value;
        break;
      case NodeKind::Slicing:
        name = at(name, node.get<vhdl_ast::Slicing>().prefix);
        if (dereferences(name)) return ObjectClass::Variable;
        if (names_function(name)) return ObjectClass::Value;
        break;
      case NodeKind::Dereference:
      case NodeKind::ImplicitDereference:
        return ObjectClass::Variable;
      // A call or a conversion gives a value, no object: `f(1) := 2`, `integer(r) := 2`.
      case NodeKind::FunctionCall:
      case NodeKind::TypeConversion:
      case NodeKind::QualifiedExpression:
        return ObjectClass::Value;
      case NodeKind::ExternalName: {
        switch (node.get<vhdl_ast::ExternalName>().object_class) {
          case vhdl_ast::ObjectClass::Constant:
            return ObjectClass::Constant;
          case vhdl_ast::ObjectClass::Signal:
            return ObjectClass::Signal;
          case vhdl_ast::ObjectClass::Variable:
            return ObjectClass::Variable;
          default:
            return ObjectClass::None;
        }
      }
      default:
        return ObjectClass::None;
    }
  }
  return ObjectClass::None;
}

bool AccessChecker::names_function(EntityRef name) {
  NodeKind kind = context_.kind(name);
  if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return false;
  EntityRef target = name_target(context_, name);
  if (!target.is_set()) return false;
  NodeKind declared = context_.kind(target);
  return declared == NodeKind::SubprogramDeclaration || declared == NodeKind::SubprogramBody;
}

bool AccessChecker::names_type(EntityRef name) {
  EntityRef target = name_target(context_, name);
  if (!target.is_set()) return false;
  NodeKind kind = context_.kind(target);
  return kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration ||
         kind == NodeKind::InterfaceTypeDeclaration;
}

bool AccessChecker::dereferences(EntityRef prefix) {
  return prefix.is_set() && designated_subtype(context_, recorded_type(context_, prefix)).is_set();
}

bool AccessChecker::is_signal_parameter(EntityRef object) {
  if (interface_class(object) != ObjectClass::Signal) return false;
  NodeId parent = parent_in(object);
  NodeKind kind = parent.is_some() ? context_.kind(EntityRef{object.unit, parent}) : NodeKind::Error;
  return kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody ||
         kind == NodeKind::InterfaceSubprogramDeclaration;
}

bool AccessChecker::is_readable(EntityRef entity) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context_.node(entity);
    if (const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>()) {
      EntityRef next = name_target(context_, at(entity, alias->aliased_name));
      if (!next.is_set() || next == entity) return true;
      entity = next;
      continue;
    }
    if (node.kind() != NodeKind::InterfaceObjectDeclaration) return true;
    Mode mode = interface_mode(entity);
    if (mode == Mode::Linkage) return false;
    return !(mode == Mode::Out && is_signal_parameter(entity));
  }
  return true;
}

bool AccessChecker::is_writable(EntityRef name) {
  EntityRef entity = name;
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context_.node(entity);
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
      if (selected->suffix_all) return true;
      if (context_.kind(selected->target) == NodeKind::ElementDeclaration) {
        entity = at(entity, selected->prefix);
        if (dereferences(entity)) return true;
        continue;
      }
      entity = selected->target;
      continue;
    }
    if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) {
      entity = at(entity, indexed->prefix);
      if (dereferences(entity)) return true;
      continue;
    }
    if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      entity = at(entity, apply->prefix);
      if (dereferences(entity)) return true;
      continue;
    }
    if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
      entity = at(entity, slice->prefix);
      if (dereferences(entity)) return true;
      continue;
    }
    if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      entity = at(entity, slicing->prefix);
      if (dereferences(entity)) return true;
      continue;
    }
    if (node.kind() == NodeKind::SimpleName) {
      entity = name_target(context_, entity);
      if (!entity.is_set()) return true;
      continue;
    }
    if (const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>()) {
      // An alias of an element or a slice (`alias x is c(0)`) is as writable as the object it is part of.
      EntityRef aliased = at(entity, alias->aliased_name);
      if (is_object_part(context_.kind(aliased))) {
        entity = aliased;
        continue;
      }
      EntityRef next = name_target(context_, aliased);
      if (!next.is_set() || next == entity) return true;
      entity = next;
      continue;
    }
    switch (node.kind()) {
      case NodeKind::SignalDeclaration:
      case NodeKind::VariableDeclaration:
      case NodeKind::FileDeclaration:
      case NodeKind::Error:
      case NodeKind::Dereference:
      case NodeKind::ImplicitDereference:
      case NodeKind::ExternalName:
        return true;
      case NodeKind::InterfaceObjectDeclaration: {
        Mode mode = interface_mode(entity);
        return interface_class(entity) != ObjectClass::Constant &&
               (mode == Mode::Out || mode == Mode::Inout || mode == Mode::Buffer);
      }
      case NodeKind::ImplicitParameter: {
        Mode mode = interface_mode(entity);
        return mode != Mode::In && mode != Mode::Linkage;
      }
      default:
        return false;
    }
  }
  return true;
}

void AccessChecker::check_reads(NodeId start, bool start_not_read) {
  struct Entry {
    NodeId node;
    bool not_read;
  };
  SmallList<Entry, 16> stack;
  stack.push_back({start, start_not_read});
  std::vector<NodeId> unreadable;
  auto check_name = [&](NodeId name, EntityRef target) {
    if (!target.is_set()) return;
    NodeKind kind = context_.kind(target);
    if ((kind == NodeKind::AliasDeclaration || kind == NodeKind::InterfaceObjectDeclaration) &&
        !is_readable(target))
      unreadable.push_back(name);
  };
  auto push_actuals = [&](const vhdl_ast::NodeList& associations, bool not_read) {
    for (NodeId id : associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::AssociationElement>();
      if (association == nullptr || !association->reference.is_set()) continue;
      Mode mode = interface_mode(association->reference);
      bool formal_reads = !(mode == Mode::Out || mode == Mode::Linkage);
      stack.push_back({association->actual, not_read || !formal_reads});
    }
  };
  while (!stack.empty()) {
    Entry entry = stack.back();
    stack.pop_back();
    if (!entry.node.is_some()) continue;
    const Node& node = context_.current().node(entry.node);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
        if (!entry.not_read) check_name(entry.node, name_target(context_, context_.here(entry.node)));
        break;
      case NodeKind::SelectedName: {
        const auto& selected = node.get<vhdl_ast::SelectedName>();
        if (!entry.not_read) check_name(entry.node, selected.target);
        stack.push_back({selected.prefix, entry.not_read});
        break;
      }
      case NodeKind::AttributeName: {
        // The attributes of an object that cannot be read (its range, its length) may still be asked:
        // only the expressions inside the prefix and the argument are read.
        const auto& attribute = node.get<vhdl_ast::AttributeName>();
        stack.push_back({attribute.prefix, true});
        stack.push_back({attribute.expression, false});
        break;
      }
      case NodeKind::ApplyArguments: {
        // An indexed name or a call not rewritten by resolution: the prefix is read as the whole name is,
        // indexes and the actuals of a function are read.
        const auto& apply = node.get<vhdl_ast::ApplyArguments>();
        stack.push_back({apply.prefix, entry.not_read});
        for (NodeId argument : apply.arguments) {
          const auto* association = context_.current().node(argument).get_if<vhdl_ast::AssociationElement>();
          stack.push_back({association != nullptr ? association->actual : argument, false});
        }
        break;
      }
      case NodeKind::Slicing: {
        const auto& slicing = node.get<vhdl_ast::Slicing>();
        stack.push_back({slicing.prefix, entry.not_read});
        stack.push_back({slicing.range, false});
        break;
      }
      case NodeKind::CallFunction:
      case NodeKind::Error:
        break;
      case NodeKind::FunctionCall:
        push_actuals(node.get<vhdl_ast::FunctionCall>().parameters, entry.not_read);
        break;
      case NodeKind::ProcedureCall:
        push_actuals(node.get<vhdl_ast::ProcedureCall>().parameters, false);
        break;
      case NodeKind::IndexedName: {
        const auto& indexed = node.get<vhdl_ast::IndexedName>();
        stack.push_back({indexed.prefix, entry.not_read});
        for (NodeId index : indexed.indexes) stack.push_back({index, false});
        break;
      }
      case NodeKind::SliceName: {
        const auto& slice = node.get<vhdl_ast::SliceName>();
        stack.push_back({slice.prefix, entry.not_read});
        stack.push_back({slice.range, false});
        break;
      }
      case NodeKind::TypeConversion:
        stack.push_back({node.get<vhdl_ast::TypeConversion>().operand, entry.not_read});
        break;
      case NodeKind::ParenthesizedExpression:
        stack.push_back({node.get<vhdl_ast::ParenthesizedExpression>().expression, entry.not_read});
        break;
      case NodeKind::Aggregate:
        if (entry.not_read) {
          for (NodeId element : node.get<vhdl_ast::Aggregate>().associations) {
            const auto* association = context_.current().node(element).get_if<vhdl_ast::ElementAssociation>();
            if (association == nullptr) continue;
            for (NodeId choice : association->choices) stack.push_back({choice, false});
            stack.push_back({association->expression, true});
          }
          break;
        }
        [[fallthrough]];
      default:
        vhdl_ast::visit_children(node, [&](NodeId child) { stack.push_back({child, false}); });
        break;
    }
  }
  for (NodeId name : unreadable) {
    if (!reported_.insert(name.value).second) continue;
    context_.push_diagnostic(
        context_.make_diagnostic(context_.node_span(name), VhdlDiagnosticKind::NotReadable));
  }
}

namespace {

// Literals and operations stand for values, never for objects that an aggregate target could name.
bool is_value_expression(NodeKind kind) {
  switch (kind) {
    case NodeKind::NumericLiteral:
    case NodeKind::PhysicalLiteral:
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral:
    case NodeKind::NullLiteral:
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::Allocator:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool AccessChecker::check_target(NodeId target, ObjectClass required) {
  ObjectClass found = target_class(context_.here(target));
  if (found == ObjectClass::None && is_value_expression(context_.current().node(target).kind()))
    found = ObjectClass::Value;
  // An attribute name denotes a value, a type or an implicit signal: none of them can be assigned.
  if (found == ObjectClass::None && context_.current().node(target).kind() == NodeKind::AttributeName &&
      !resolve::bound_error(context_, target).is_set()) {
    context_.push_diagnostic(
        context_.make_diagnostic(context_.node_span(target), VhdlDiagnosticKind::NotWritable));
    return false;
  }
  if (found == ObjectClass::None) return false;
  if (found != ObjectClass::Constant && found != required) {
    vhdl_ast::EntityClass word =
        required == ObjectClass::Signal ? vhdl_ast::EntityClass::Signal : vhdl_ast::EntityClass::Variable;
    context_.push_diagnostic(context_.make_diagnostic(
        context_.node_span(target), VhdlDiagnosticKind::WrongClass, {}, vhdl_diagnostic::WrongClass{word}));
    return false;
  }
  if (is_writable(context_.here(target))) return true;
  context_.push_diagnostic(
      context_.make_diagnostic(context_.node_span(target), VhdlDiagnosticKind::NotWritable));
  return false;
}

namespace {

// The declaration that the simple or expanded name at the root of an attribute's prefix denotes, through
// indexes, slices and element selections (`p(0)'driving`, `r.f'stable`); unset when it denotes none.
EntityRef prefix_root_object(Context& context, NodeId prefix) {
  const vhdl_ast::DesignUnit& unit = context.current();
  for (int step = 0; step < MAX_STEPS && prefix.is_some(); ++step) {
    const Node& node = unit.node(prefix);
    if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) {
      prefix = indexed->prefix;
    } else if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>()) {
      prefix = applied->prefix;
    } else if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
      prefix = slice->prefix;
    } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      prefix = slicing->prefix;
    } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
               selected != nullptr && selected->target.is_set() && !selected->suffix_all &&
               context.kind(selected->target) == NodeKind::ElementDeclaration) {
      prefix = selected->prefix;
    } else {
      if (node.kind() != NodeKind::SimpleName && node.kind() != NodeKind::SelectedName) return {};
      return name_target(context, context.here(prefix));
    }
  }
  return {};
}

// The interface object that an attribute's prefix names; unset when it names none.
EntityRef prefix_interface_object(Context& context, NodeId prefix) {
  EntityRef target = prefix_root_object(context, prefix);
  return target.is_set() && context.kind(target) == NodeKind::InterfaceObjectDeclaration ? target
                                                                                         : EntityRef{};
}

// Whether S'DRIVING or S'DRIVING_VALUE may stand here: within a process or a concurrent statement that
// stands for one, or within a subprogram; a subprogram outside a process may ask only about its own
// signal parameters (or those of a subprogram around it).
bool driving_allowed(Context& context, AccessChecker& checker, const unevaluated::ParentMap& parents,
                     NodeId node, NodeId prefix) {
  bool in_subprogram = false;
  for (NodeId at = parents.parent(node); at.is_some(); at = parents.parent(at)) {
    switch (context.current().node(at).kind()) {
      case NodeKind::ProcessStatement:
      case NodeKind::ConcurrentProcedureCallStatement:
      case NodeKind::ConcurrentAssertionStatement:
      case NodeKind::ConcurrentSimpleSignalAssignment:
      case NodeKind::ConcurrentConditionalSignalAssignment:
      case NodeKind::ConcurrentSelectedSignalAssignment:
        return true;
      case NodeKind::SubprogramBody:
        in_subprogram = true;
        break;
      default:
        break;
    }
  }
  EntityRef target = prefix_root_object(context, prefix);
  // A prefix through an alias, or one not bound, is left alone.
  if (!target.is_set() || context.kind(target) == NodeKind::AliasDeclaration ||
      context.kind(target) == NodeKind::Error)
    return true;
  return in_subprogram && checker.is_signal_parameter(target);
}

// The prefix of a signal attribute is a static name: an index or a slice bound that is a variable, a
// parameter or the parameter of a sequential loop is `not-static` at the prefix.
bool check_static_signal_prefix(Context& context, const vhdl_ast::AttributeName& attribute,
                                std::string_view name) {
  static constexpr std::string_view signal_attributes[] = {
      "delayed",    "stable",      "quiet",      "transaction", "event",        "active",
      "last_event", "last_active", "last_value", "driving",     "driving_value"};
  if (std::find(std::begin(signal_attributes), std::end(signal_attributes), name) ==
          std::end(signal_attributes) ||
      attribute.attribute_resolution.state != 1 || !attribute.prefix.is_some() ||
      staticness::prefix_chain_level_at_least(context, attribute.prefix, staticness::GLOBALLY_STATIC))
    return true;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(attribute.prefix), VhdlDiagnosticKind::NotStatic));
  return false;
}

// S'EVENT, S'ACTIVE, S'LAST_EVENT, S'LAST_ACTIVE and S'LAST_VALUE read the history of S, which a signal
// parameter of mode out or a port of mode linkage does not give: `not-readable` at the attribute name.
bool check_history_readable(Context& context, AccessChecker& checker,
                            const vhdl_ast::AttributeName& attribute, std::string_view name, NodeId node) {
  if (name != "event" && name != "active" && name != "last_event" && name != "last_active" &&
      name != "last_value")
    return true;
  if (attribute.attribute_resolution.state != 1) return true;
  EntityRef target = prefix_interface_object(context, attribute.prefix);
  if (!target.is_set() || checker.interface_class(target) != ObjectClass::Signal) return true;
  Mode mode = checker.interface_mode(target);
  if (mode != Mode::Linkage && !(mode == Mode::Out && checker.is_signal_parameter(target))) return true;
  context.push_diagnostic(context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::NotReadable));
  return false;
}

// S'DELAYED, S'STABLE, S'QUIET and S'TRANSACTION of a formal signal parameter of a subprogram, and
// S'DRIVING and S'DRIVING_VALUE of an interface signal of mode in or linkage, which has no driver, or
// outside the processes and subprograms that may ask for them: `attribute-not-applicable` at the
// attribute name.
void check_signal_attribute_prefix(Context& context, AccessChecker& checker,
                                   const unevaluated::ParentMap& parents, NodeId node) {
  const auto& attribute = context.current().node(node).get<vhdl_ast::AttributeName>();
  std::uint8_t code = attribute.attribute.predefined;
  std::string_view name =
      code == names::USER_ATTRIBUTE ? std::string_view{} : names::predefined_attribute_name(code);
  if (!check_static_signal_prefix(context, attribute, name)) return;
  if (!check_history_readable(context, checker, attribute, name, node)) return;
  bool implicit_signal = name == "delayed" || name == "stable" || name == "quiet" || name == "transaction";
  bool driving = name == "driving" || name == "driving_value";
  if (!implicit_signal && !driving) return;
  if (driving && attribute.attribute_resolution.state == 1 &&
      !driving_allowed(context, checker, parents, node, attribute.prefix)) {
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::AttributeNotApplicable));
    return;
  }
  EntityRef target = prefix_interface_object(context, attribute.prefix);
  if (!target.is_set()) return;
  Mode mode = checker.interface_mode(target);
  bool undriven =
      checker.interface_class(target) == ObjectClass::Signal && (mode == Mode::In || mode == Mode::Linkage);
  if (implicit_signal ? !checker.is_signal_parameter(target) : !undriven) return;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::AttributeNotApplicable));
}

// The prefix of an array attribute should be an object or an array subtype: a call of a function with an
// array result (`f(x)'length`, or `f'length` without parameters) is the warning `attribute-not-applicable`,
// as designs use the attributes of a call's result.
void check_array_attribute_prefix(Context& context, NodeId node) {
  const auto& attribute = context.current().node(node).get<vhdl_ast::AttributeName>();
  std::uint8_t code = attribute.attribute.predefined;
  std::string_view name =
      code == names::USER_ATTRIBUTE ? std::string_view{} : names::predefined_attribute_name(code);
  if (name != "left" && name != "right" && name != "high" && name != "low" && name != "range" &&
      name != "reverse_range" && name != "length" && name != "ascending")
    return;
  if (attribute.attribute_resolution.state != 1 || !attribute.prefix.is_some()) return;
  EntityRef prefix = context.here(attribute.prefix);
  EntityRef callee = callee_of(context, prefix);
  NodeKind kind = context.kind(prefix);
  if (!callee.is_set() && (kind == NodeKind::SimpleName || kind == NodeKind::SelectedName)) {
    EntityRef target = name_target(context, prefix);
    if (target.is_set() && context.kind(target) != NodeKind::Error && context.subprogram_entity(target))
      callee = target;
  }
  if (!callee.is_set()) return;
  EntityRef result = cached_type_profile(context, callee).result;
  if (!result.is_set() || base_type_definition(context, result).code != DefinitionCode::Array) return;
  vhdl_diagnostic::Diagnostic diagnostic =
      context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::AttributeNotApplicable);
  diagnostic.severity = vhdl_diagnostic::Severity::Warning;
  context.push_diagnostic(std::move(diagnostic));
}

}  // namespace

void AccessChecker::check_unit(const unevaluated::ParentMap& parents) {
  const vhdl_ast::DesignUnit& unit = context_.current();
  for (NodeId node : parents.nodes()) {
    if (unit.node(node).kind() == NodeKind::AttributeName) {
      check_signal_attribute_prefix(context_, *this, parents, node);
      check_array_attribute_prefix(context_, node);
    }
    Assignment assignment = assignment_of(unit.node(node));
    if (assignment.target.is_some()) {
      std::vector<NodeId> leaves;
      std::vector<NodeId> pending{assignment.target};
      while (!pending.empty()) {
        NodeId current = pending.back();
        pending.pop_back();
        if (const auto* aggregate = unit.node(current).get_if<vhdl_ast::Aggregate>()) {
          std::vector<NodeId> elements(aggregate->associations.begin(), aggregate->associations.end());
          for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (const auto* association = unit.node(*it).get_if<vhdl_ast::ElementAssociation>())
              pending.push_back(association->expression);
          continue;
        }
        leaves.push_back(current);
      }
      for (NodeId leaf : leaves) check_target(leaf, assignment.required);
      check_reads(assignment.target, true);
    }
    if (NodeId forced = force_target_of(unit.node(node)); forced.is_some()) check_reads(forced, true);
    NodeId parent = parents.parent(node);
    if (!parent.is_some() || !is_read_root_kind(unit.node(node).kind())) continue;
    if (!reads_children(context_, context_.here(parent)) || is_read_root_kind(unit.node(parent).kind()))
      continue;
    if (assignment_of(unit.node(parent)).target == node || force_target_of(unit.node(parent)) == node)
      continue;
    check_reads(node, false);
  }
}

bool is_literal_or_operation(NodeKind kind) {
  switch (kind) {
    case NodeKind::NumericLiteral:
    case NodeKind::PhysicalLiteral:
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral:
    case NodeKind::CharacterLiteral:
    case NodeKind::NullLiteral:
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::QualifiedExpression:
    case NodeKind::Allocator:
      return true;
    default:
      return false;
  }
}

}  // namespace vhdl_analyzer::objects

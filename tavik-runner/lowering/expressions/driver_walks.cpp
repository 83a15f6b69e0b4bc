#include "lowering/expressions/driver_walks.h"

#include <algorithm>

#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/list_readers.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/layouts/type_environment.h"
#include "platform/stack.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/traversal.h"

namespace lowering::expressions {

namespace {

using ast_core::UnitId;
using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;
using vhdl_ast::NodeList;
using Status = util::Status<InternalError>;

std::vector<EntityRef> references(UnitId unit, const NodeList& list) {
  std::vector<EntityRef> refs;
  refs.reserve(list.size);
  for (NodeId id : list) refs.push_back(EntityRef{unit, id});
  return refs;
}

bool any_waveform(const auto& items) {
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return item.waveform.has_value(); });
}

// The object class of an interface object, derived from its parent when analysis stored none.
vhdl_ast::ObjectClass interface_class(NodeStore& store, EntityRef formal,
                                      const vhdl_ast::InterfaceObjectDeclaration& object) {
  if (object.object_class != vhdl_ast::ObjectClass::Unspecified) return object.object_class;
  const vhdl_ast::DesignUnit* unit = store.unit(formal.unit);
  const vhdl_ast::Node* parent =
      unit != nullptr ? store.vhdl_node(EntityRef{formal.unit, unit->parent(formal.node)}) : nullptr;
  if (parent == nullptr) return vhdl_ast::ObjectClass::Unspecified;
  switch (parent->kind()) {
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::InterfaceSubprogramDeclaration:
      return object.mode == vhdl_ast::Mode::In || object.mode == vhdl_ast::Mode::Unspecified
                 ? vhdl_ast::ObjectClass::Constant
                 : vhdl_ast::ObjectClass::Variable;
    default:
      return vhdl_ast::ObjectClass::Unspecified;
  }
}

class DriverWalk {
 public:
  DriverWalk(NodeStore& store, std::vector<DriverEntry>& out) : store_(store), out_(out) {}

  Status statements(std::span<const EntityRef> statements) {
    for (EntityRef statement : statements)
      if (Status done = platform::stack::guarded([&] { return this->statement(statement); }); !done.ok())
        return done;
    return util::Unit{};
  }

  Status declarations(std::span<const EntityRef> items) {
    for (EntityRef item : items)
      if (Status done = platform::stack::guarded([&] { return declaration(item); }); !done.ok()) return done;
    return util::Unit{};
  }

 private:
  Status nested(UnitId unit, const NodeList& list) { return statements(references(unit, list)); }
  Status nested_declarations(UnitId unit, const NodeList& list) {
    return declarations(references(unit, list));
  }

  Status driven(EntityRef statement, NodeId target) {
    auto delayed = has_nonzero_delay(store_, statement);
    if (!delayed.ok()) return util::Err{std::move(delayed).error()};
    for (EntityRef part : target_parts(store_, EntityRef{statement.unit, target}))
      out_.push_back(DriverEntry{
          part, *delayed ? DriverEntry::Kind::DelayedAssignment : DriverEntry::Kind::Assignment, {}});
    return util::Unit{};
  }

  // The parameters of the procedure that a call statement calls, in order; empty when unresolved.
  std::vector<EntityRef> parameters_of(EntityRef statement) {
    EntityRef procedure = environment::procedure_of_call(store_, statement);
    if (!procedure.is_set()) return {};
    procedure = vhdl_analyzer::unalias(store_.context(), procedure);
    const vhdl_ast::Node* node = store_.vhdl_node(procedure);
    std::vector<EntityRef> parameters;
    if (node == nullptr) return parameters;
    node->visit([&](const auto& payload) {
      if constexpr (requires { payload.parameters; })
        if constexpr (std::is_same_v<std::decay_t<decltype(payload.parameters)>, NodeList>)
          for (NodeId id : payload.parameters) parameters.push_back(EntityRef{procedure.unit, id});
    });
    return parameters;
  }

  Status procedure_call(EntityRef statement, NodeId call) {
    auto read = read_node(store_, EntityRef{statement.unit, call});
    if (!read.ok()) return util::Err{std::move(read).error()};
    // Analysis keeps a resolved call in the form it was written: with or without named associations.
    NodeList associations;
    if (const auto* procedure = (*read)->get_if<vhdl_ast::ProcedureCall>())
      associations = procedure->parameters;
    else if (const auto* applied = (*read)->get_if<vhdl_ast::ApplyArguments>())
      associations = applied->arguments;
    else if (const auto* named = (*read)->get_if<vhdl_ast::CallFunction>())
      associations = named->associations;
    else
      return util::Unit{};
    std::vector<EntityRef> parameters;
    std::size_t position = 0;
    for (NodeId id : associations) {
      auto element = read_node(store_, EntityRef{statement.unit, id});
      if (!element.ok()) return util::Err{std::move(element).error()};
      // A positional argument may stand alone or in an association element without a formal.
      const auto* association = (*element)->get_if<vhdl_ast::AssociationElement>();
      EntityRef formal = association != nullptr ? association->reference : EntityRef{};
      if (association == nullptr || !association->formal.is_some()) {
        if (parameters.empty() && position == 0) parameters = parameters_of(statement);
        if (!formal.is_set() && position < parameters.size()) formal = parameters[position];
        ++position;
      } else if (!formal.is_set()) {
        // A named association whose formal analysis did not record: the parameter its formal part names.
        if (parameters.empty()) parameters = parameters_of(statement);
        formal =
            environment::formal_parameter(store_, EntityRef{statement.unit, association->formal}, parameters);
      }
      // A formal associated in parts is named at the root of the formal part.
      if (!formal.is_set() && association != nullptr && association->formal.is_some())
        formal = environment::try_name_target(
            store_, environment::designator_root(store_, EntityRef{statement.unit, association->formal}));
      if (!formal.is_set()) continue;
      formal = environment::substitute(formal);
      auto formal_node = read_node(store_, formal);
      if (!formal_node.ok()) return util::Err{std::move(formal_node).error()};
      const auto* object = (*formal_node)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
      if (object == nullptr || interface_class(store_, formal, *object) != vhdl_ast::ObjectClass::Signal ||
          (object->mode != vhdl_ast::Mode::Out && object->mode != vhdl_ast::Mode::Inout))
        continue;
      EntityRef actual{statement.unit, association != nullptr ? association->actual : id};
      auto actual_node = read_node(store_, actual);
      if (!actual_node.ok()) return util::Err{std::move(actual_node).error()};
      if ((*actual_node)->kind() == NodeKind::OpenActual) continue;
      out_.push_back(DriverEntry{actual, DriverEntry::Kind::ProcedureActual, formal});
    }
    return util::Unit{};
  }

  Status statement(EntityRef at) {
    auto read = read_node(store_, at);
    if (!read.ok()) return util::Err{std::move(read).error()};
    const vhdl_ast::Node& node = **read;
    UnitId unit = at.unit;
    switch (node.kind()) {
      case NodeKind::SimpleWaveformAssignment: {
        const auto& assignment = node.get<vhdl_ast::SimpleWaveformAssignment>();
        if (!assignment.waveform.present) return util::Unit{};
        return driven(at, assignment.target);
      }
      case NodeKind::ConditionalWaveformAssignment: {
        const auto& assignment = node.get<vhdl_ast::ConditionalWaveformAssignment>();
        auto items = conditional_waveforms(store_, unit, assignment.waveforms);
        if (!items.ok()) return util::Err{std::move(items).error()};
        return any_waveform(*items) ? driven(at, assignment.target) : Status(util::Unit{});
      }
      case NodeKind::SelectedWaveformAssignment: {
        const auto& assignment = node.get<vhdl_ast::SelectedWaveformAssignment>();
        auto items = selected_waveforms(store_, unit, assignment.alternatives);
        if (!items.ok()) return util::Err{std::move(items).error()};
        return any_waveform(*items) ? driven(at, assignment.target) : Status(util::Unit{});
      }
      case NodeKind::ProcedureCallStatement:
        return procedure_call(at, node.get<vhdl_ast::ProcedureCallStatement>().call);
      case NodeKind::ConcurrentProcedureCallStatement:
        return procedure_call(at, node.get<vhdl_ast::ConcurrentProcedureCallStatement>().call);
      case NodeKind::IfStatement:
        for (const vhdl_ast::IfBranch& branch : node.get<vhdl_ast::IfStatement>().branches)
          if (Status done = nested(unit, branch.statements); !done.ok()) return done;
        return util::Unit{};
      case NodeKind::CaseStatement:
        for (NodeId id : node.get<vhdl_ast::CaseStatement>().alternatives) {
          auto alternative = read_node(store_, EntityRef{unit, id});
          if (!alternative.ok()) return util::Err{std::move(alternative).error()};
          const auto* payload = (*alternative)->get_if<vhdl_ast::CaseStatementAlternative>();
          if (payload == nullptr)
            return util::Err{InternalError{"a case alternative is no case statement alternative"}};
          if (Status done = nested(unit, payload->statements); !done.ok()) return done;
        }
        return util::Unit{};
      case NodeKind::LoopStatement:
        return nested(unit, node.get<vhdl_ast::LoopStatement>().statements);
      case NodeKind::WaitStatement:
      case NodeKind::AssertionStatement:
      case NodeKind::ReportStatement:
      case NodeKind::SimpleForceAssignment:
      case NodeKind::SimpleReleaseAssignment:
      case NodeKind::ConditionalForceAssignment:
      case NodeKind::SelectedForceAssignment:
      case NodeKind::SimpleVariableAssignment:
      case NodeKind::ConditionalVariableAssignment:
      case NodeKind::SelectedVariableAssignment:
      case NodeKind::NextStatement:
      case NodeKind::ExitStatement:
      case NodeKind::ReturnStatement:
      case NodeKind::NullStatement:
        return util::Unit{};
      default:
        return util::Err{
            InternalError{std::string(vhdl_ast::kind_name(node.kind())) + " is not a sequential statement"}};
    }
  }

  Status declaration(EntityRef at) {
    auto read = read_node(store_, at);
    if (!read.ok()) return util::Err{std::move(read).error()};
    const vhdl_ast::Node& node = **read;
    UnitId unit = at.unit;
    switch (node.kind()) {
      case NodeKind::TypeDeclaration: {
        auto definition =
            read_node(store_, EntityRef{unit, node.get<vhdl_ast::TypeDeclaration>().definition});
        if (!definition.ok()) return util::Err{std::move(definition).error()};
        if (const auto* body = (*definition)->get_if<vhdl_ast::ProtectedTypeBody>())
          return nested_declarations(unit, body->declarations);
        return util::Unit{};
      }
      case NodeKind::SubprogramBody: {
        const auto& body = node.get<vhdl_ast::SubprogramBody>();
        if (Status done = nested_declarations(unit, body.declarations); !done.ok()) return done;
        return nested(unit, body.statements);
      }
      case NodeKind::PackageDeclaration:
        return nested_declarations(unit, node.get<vhdl_ast::PackageDeclaration>().declarations);
      case NodeKind::PackageBody:
        return nested_declarations(unit, node.get<vhdl_ast::PackageBody>().declarations);
      case NodeKind::SubprogramDeclaration:
      case NodeKind::SubprogramInstantiationDeclaration:
      case NodeKind::PackageInstantiationDeclaration:
      case NodeKind::SubtypeDeclaration:
      case NodeKind::ConstantDeclaration:
      case NodeKind::SignalDeclaration:
      case NodeKind::VariableDeclaration:
      case NodeKind::FileDeclaration:
      case NodeKind::AliasDeclaration:
      case NodeKind::AttributeDeclaration:
      case NodeKind::ComponentDeclaration:
      case NodeKind::AttributeSpecification:
      case NodeKind::ConfigurationSpecification:
      case NodeKind::DisconnectionSpecification:
      case NodeKind::GroupTemplateDeclaration:
      case NodeKind::GroupDeclaration:
      case NodeKind::UseClause:
        return util::Unit{};
      default:
        return util::Err{
            InternalError{std::string(vhdl_ast::kind_name(node.kind())) + " is not a declarative item"}};
    }
  }

  NodeStore& store_;
  std::vector<DriverEntry>& out_;
};

// Whether the node, or any node below it, satisfies the test; the test sees each node once.
template <class Test>
bool any_below(NodeStore& store, EntityRef node, Test& test) {
  const vhdl_ast::Node* at = store.vhdl_node(node);
  if (at == nullptr) return false;
  if (test(node, *at)) return true;
  bool found = false;
  vhdl_ast::visit_children(*at, [&](NodeId child) {
    if (!found && child.is_some())
      found = platform::stack::guarded([&] { return any_below(store, EntityRef{node.unit, child}, test); });
  });
  return found;
}

bool is_name(NodeKind kind) {
  return kind == NodeKind::SimpleName || kind == NodeKind::SelectedName ||
         kind == NodeKind::CharacterLiteral || kind == NodeKind::OperatorSymbol;
}

}  // namespace

std::vector<EntityRef> target_parts(NodeStore& store, EntityRef target) {
  std::vector<EntityRef> parts;
  auto visit = [&](auto& self, EntityRef name) -> void {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    const auto* aggregate = node != nullptr ? node->get_if<vhdl_ast::Aggregate>() : nullptr;
    if (aggregate == nullptr) {
      parts.push_back(name);
      return;
    }
    for (NodeId id : aggregate->associations) {
      const vhdl_ast::Node* element = store.vhdl_node(EntityRef{name.unit, id});
      const auto* association =
          element != nullptr ? element->get_if<vhdl_ast::ElementAssociation>() : nullptr;
      EntityRef part{name.unit, association != nullptr ? association->expression : id};
      platform::stack::guarded([&] {
        self(self, part);
        return 0;
      });
    }
  };
  visit(visit, target);
  return parts;
}

util::Status<InternalError> statement_drivers(NodeStore& store, std::span<const EntityRef> statements,
                                              std::vector<DriverEntry>& out) {
  return DriverWalk(store, out).statements(statements);
}

util::Status<InternalError> declaration_drivers(NodeStore& store, std::span<const EntityRef> items,
                                                std::vector<DriverEntry>& out) {
  return DriverWalk(store, out).declarations(items);
}

bool mentions_declaration(NodeStore& store, EntityRef expression, std::span<const EntityRef> declarations) {
  if (declarations.empty()) return false;
  auto test = [&](EntityRef at, const vhdl_ast::Node& node) {
    if (!is_name(node.kind())) return false;
    EntityRef denoted = layouts::denoted_entity(store, at);
    return denoted.is_set() &&
           std::find(declarations.begin(), declarations.end(), denoted) != declarations.end();
  };
  return any_below(store, expression, test);
}

namespace {

// Whether the entity is declared inside the region (a process, a subprogram body), at any depth.
bool declared_inside(NodeStore& store, EntityRef entity, EntityRef region) {
  if (entity.unit != region.unit) return false;
  const vhdl_ast::DesignUnit* unit = store.unit(region.unit);
  if (unit == nullptr) return false;
  NodeId climb = entity.node;
  for (std::size_t step = 0; step <= unit->size() && climb.is_some() && climb.index() < unit->size();
       ++step) {
    if (climb == region.node) return true;
    climb = unit->parent(climb);
  }
  return false;
}

bool is_subprogram(const vhdl_ast::Node* node) {
  return node != nullptr &&
         (node->kind() == NodeKind::SubprogramDeclaration || node->kind() == NodeKind::SubprogramBody ||
          node->kind() == NodeKind::SubprogramInstantiationDeclaration);
}

}  // namespace

bool may_read_object(NodeStore& store, EntityRef expression, EntityRef object, EntityRef region) {
  // The subprograms of a package declared or instantiated in the region may see the object from a unit of
  // their own.
  auto package = [](EntityRef, const vhdl_ast::Node& node) {
    return node.kind() == NodeKind::PackageDeclaration ||
           node.kind() == NodeKind::PackageInstantiationDeclaration;
  };
  if (any_below(store, region, package)) return true;
  auto test = [&](EntityRef at, const vhdl_ast::Node& node) {
    EntityRef callee = vhdl_analyzer::callee_of(store.context(), at);
    if (callee.is_set() && declared_inside(store, environment::substitute(callee), region)) return true;
    if (!is_name(node.kind())) return false;
    EntityRef denoted = layouts::denoted_entity(store, at);
    if (!denoted.is_set()) return false;
    // An alias may name a part of the object; a subprogram of the region, named without arguments, may
    // read it.
    const vhdl_ast::Node* declaration = store.vhdl_node(denoted);
    return denoted == object ||
           (declaration != nullptr && declaration->kind() == NodeKind::AliasDeclaration) ||
           (is_subprogram(declaration) && declared_inside(store, environment::substitute(denoted), region));
  };
  return any_below(store, expression, test);
}

bool calls_process_subprogram(NodeStore& store, EntityRef expression, EntityRef process) {
  if (!process.is_set()) return false;
  auto test = [&](EntityRef at, const vhdl_ast::Node&) {
    EntityRef callee = vhdl_analyzer::callee_of(store.context(), at);
    return callee.is_set() && declared_inside(store, environment::substitute(callee), process);
  };
  return any_below(store, expression, test);
}

bool reads_driver_values(NodeStore& store, EntityRef statement) {
  auto test = [](EntityRef, const vhdl_ast::Node& node) {
    const auto* attribute = node.get_if<vhdl_ast::AttributeName>();
    return attribute != nullptr &&
           (attribute->attribute.predefined == static_cast<std::uint8_t>(PredefinedAttribute::Driving) ||
            attribute->attribute.predefined == static_cast<std::uint8_t>(PredefinedAttribute::DrivingValue));
  };
  return any_below(store, statement, test);
}

}  // namespace lowering::expressions

// Declaration categories, read-only objects and alias resolution of the query index.
#include <array>
#include <type_traits>

#include "session/query/design_units.h"
#include "session/query/unit_collections.h"
#include "vhdl/ast/statement_kinds.h"

namespace session {
namespace {

using vhdl_ast::NodeKind;

constexpr std::array<std::string_view, 43> CATEGORY_NAMES = {
    "library",
    "entity",
    "architecture",
    "configuration",
    "context",
    "package",
    "package body",
    "package instance",
    "type",
    "protected type",
    "protected type body",
    "subtype",
    "enumeration literal",
    "physical unit",
    "record element",
    "constant",
    "signal",
    "variable",
    "shared variable",
    "file",
    "port",
    "generic",
    "generic type",
    "generic subprogram",
    "generic package",
    "parameter",
    "loop parameter",
    "generate parameter",
    "function",
    "procedure",
    "alias",
    "attribute",
    "predefined attribute",
    "component",
    "group template",
    "group",
    "process",
    "block",
    "generate statement",
    "generate alternative",
    "instance",
    "loop",
    "statement",
};

enum class InterfaceClass : std::uint8_t { Port, Generic, Parameter };

bool contains(const vhdl_ast::NodeList& list, NodeId node) {
  for (NodeId each : list)
    if (each == node) return true;
  return false;
}

InterfaceClass interface_class(const vhdl_ast::DesignUnit& unit, NodeId node) {
  NodeId owner = unit.parent(node);
  if (!owner || owner.index() >= unit.size()) return InterfaceClass::Parameter;
  const vhdl_ast::Node& found = unit.node(owner);
  auto port_or_generic = [&](const vhdl_ast::NodeList& ports) {
    return contains(ports, node) ? InterfaceClass::Port : InterfaceClass::Generic;
  };
  auto parameter_or_generic = [&](const vhdl_ast::NodeList& parameters) {
    return contains(parameters, node) ? InterfaceClass::Parameter : InterfaceClass::Generic;
  };
  if (const auto* p = found.get_if<vhdl_ast::EntityDeclaration>()) return port_or_generic(p->ports);
  if (const auto* p = found.get_if<vhdl_ast::ComponentDeclaration>()) return port_or_generic(p->ports);
  if (const auto* p = found.get_if<vhdl_ast::BlockStatement>()) return port_or_generic(p->ports);
  if (const auto* p = found.get_if<vhdl_ast::SubprogramDeclaration>())
    return parameter_or_generic(p->parameters);
  if (const auto* p = found.get_if<vhdl_ast::SubprogramBody>()) return parameter_or_generic(p->parameters);
  if (found.kind() == NodeKind::InterfaceSubprogramDeclaration) return InterfaceClass::Parameter;
  return InterfaceClass::Generic;
}

bool is_function(const vhdl_ast::Node& node) {
  bool function = false;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.is_function; }) function = payload.is_function;
  });
  return function;
}

}  // namespace

std::string_view category_name(std::uint8_t category) {
  return category < CATEGORY_NAMES.size() ? CATEGORY_NAMES[category] : std::string_view{};
}

std::uint8_t DesignUnits::declaration_category(UnitKey unit, NodeId node) const {
  const vhdl_ast::Node* found = node_of(unit, node);
  if (!found) return NO_CATEGORY;
  switch (found->kind()) {
    case NodeKind::LibraryReference:
      return 0;
    case NodeKind::EntityDeclaration:
      return 1;
    case NodeKind::ArchitectureBody:
      return 2;
    case NodeKind::ConfigurationDeclaration:
      return 3;
    case NodeKind::ContextDeclaration:
      return 4;
    case NodeKind::PackageDeclaration:
      return 5;
    case NodeKind::PackageBody:
      return 6;
    case NodeKind::PackageInstantiationDeclaration:
      return 7;
    case NodeKind::TypeDeclaration: {
      const vhdl_ast::Node* definition = node_of(unit, found->get<vhdl_ast::TypeDeclaration>().definition);
      if (definition && definition->kind() == NodeKind::ProtectedTypeDeclaration) return 9;
      if (definition && definition->kind() == NodeKind::ProtectedTypeBody) return 10;
      return 8;
    }
    case NodeKind::SubtypeDeclaration:
      return 11;
    case NodeKind::EnumerationLiteral:
      return 12;
    case NodeKind::PhysicalUnit:
      return 13;
    case NodeKind::ElementDeclaration:
      return 14;
    case NodeKind::ConstantDeclaration:
      return 15;
    case NodeKind::SignalDeclaration:
    case NodeKind::ImplicitSignal:
      return 16;
    case NodeKind::VariableDeclaration:
      return found->get<vhdl_ast::VariableDeclaration>().shared ? 18 : 17;
    case NodeKind::FileDeclaration:
      return 19;
    case NodeKind::InterfaceObjectDeclaration:
      switch (interface_class(*unit_slot(unit), node)) {
        case InterfaceClass::Port:
          return 20;
        case InterfaceClass::Generic:
          return 21;
        case InterfaceClass::Parameter:
          return 25;
      }
      return 25;
    case NodeKind::InterfaceTypeDeclaration:
      return 22;
    case NodeKind::InterfaceSubprogramDeclaration:
      return 23;
    case NodeKind::InterfacePackageDeclaration:
      return 24;
    case NodeKind::ImplicitParameter:
      return 25;
    case NodeKind::ParameterSpecification: {
      const vhdl_ast::Node* owner = node_of(unit, unit_slot(unit)->parent(node));
      return owner && owner->kind() == NodeKind::ForGenerateStatement ? 27 : 26;
    }
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::ImplicitSubprogram:
      return is_function(*found) ? 28 : 29;
    case NodeKind::AliasDeclaration:
    case NodeKind::ImplicitAlias:
      return 30;
    case NodeKind::AttributeDeclaration:
      return 31;
    case NodeKind::ComponentDeclaration:
      return 33;
    case NodeKind::GroupTemplateDeclaration:
      return 34;
    case NodeKind::GroupDeclaration:
      return 35;
    case NodeKind::ProcessStatement:
      return 36;
    case NodeKind::BlockStatement:
      return 37;
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return 38;
    case NodeKind::GenerateStatementBody:
      return 39;
    case NodeKind::ComponentInstantiationStatement:
      return 40;
    case NodeKind::LoopStatement:
      return 41;
    default:
      // The other statements, sequential and concurrent, share one category.
      return vhdl_ast::is_statement(found->kind()) ? 42 : NO_CATEGORY;
  }
}

bool DesignUnits::is_read_only(UnitKey unit, NodeId node) const {
  const vhdl_ast::Node* found = node_of(unit, node);
  if (!found) return false;
  switch (found->kind()) {
    case NodeKind::ConstantDeclaration:
    case NodeKind::ParameterSpecification:
      return true;
    case NodeKind::ImplicitParameter: {
      vhdl_ast::Mode mode = found->get<vhdl_ast::ImplicitParameter>().mode;
      return mode == vhdl_ast::Mode::Unspecified || mode == vhdl_ast::Mode::In;
    }
    case NodeKind::InterfaceObjectDeclaration: {
      if (interface_class(*unit_slot(unit), node) == InterfaceClass::Generic) return true;
      const auto& declaration = found->get<vhdl_ast::InterfaceObjectDeclaration>();
      return declaration.object_class == vhdl_ast::ObjectClass::Constant ||
             declaration.mode == vhdl_ast::Mode::In || declaration.mode == vhdl_ast::Mode::Unspecified;
    }
    default:
      return false;
  }
}

std::optional<DeclarationRef> DesignUnits::alias_target(UnitKey unit, NodeId node) const {
  const vhdl_ast::Node* found = node_of(unit, node);
  if (!found) return std::nullopt;
  if (const auto* implicit = found->get_if<vhdl_ast::ImplicitAlias>())
    return DeclarationRef{implicit->aliased.ref.unit, implicit->aliased.ref.node};
  const auto* alias = found->get_if<vhdl_ast::AliasDeclaration>();
  if (!alias) return std::nullopt;
  const vhdl_ast::DesignUnit& design_unit = *unit_slot(unit);
  NodeId current = alias->aliased_name;
  for (int step = 0; step < 16; ++step) {
    const vhdl_ast::Node* name = node_of(unit, current);
    if (!name) return std::nullopt;
    switch (name->kind()) {
      case NodeKind::ApplyArguments:
      case NodeKind::IndexedName:
      case NodeKind::Slicing:
      case NodeKind::SliceName:
      case NodeKind::Dereference:
      case NodeKind::ImplicitDereference:
        name->visit([&](const auto& payload) {
          if constexpr (requires { payload.prefix; })
            if constexpr (std::is_same_v<std::decay_t<decltype(payload.prefix)>, NodeId>)
              current = payload.prefix;
        });
        continue;
      case NodeKind::FunctionCall:
        current = name->get<vhdl_ast::FunctionCall>().function_name;
        continue;
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
      case NodeKind::SelectedName: {
        std::optional<DeclarationRef> target = resolved_declaration(design_unit, current);
        if (!target) return std::nullopt;
        const vhdl_ast::Node* declaration = node_of(target->unit, target->node);
        if (!declaration || declaration->kind() == NodeKind::Error) return std::nullopt;
        if (name->kind() == NodeKind::SelectedName && declaration->kind() == NodeKind::ElementDeclaration) {
          current = name->get<vhdl_ast::SelectedName>().prefix;
          continue;
        }
        return target;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

DeclarationRef DesignUnits::unalias(UnitKey unit, NodeId node) const {
  DeclarationRef current{unit, node};
  for (int move = 0; move < 8; ++move) {
    if (declaration_category(current.unit, current.node) != 30) break;
    std::optional<DeclarationRef> target = alias_target(current.unit, current.node);
    if (!target) break;
    current = *target;
  }
  return current;
}

bool DesignUnits::denotes_object(UnitKey unit, NodeId node) const {
  DeclarationRef current{unit, node};
  for (int move = 0;; ++move) {
    const vhdl_ast::Node* found = node_of(current.unit, current.node);
    if (!found) return false;
    if (found->kind() != NodeKind::AliasDeclaration) {
      switch (found->kind()) {
        case NodeKind::ElementDeclaration:
        case NodeKind::ConstantDeclaration:
        case NodeKind::SignalDeclaration:
        case NodeKind::VariableDeclaration:
        case NodeKind::FileDeclaration:
        case NodeKind::InterfaceObjectDeclaration:
        case NodeKind::ParameterSpecification:
        case NodeKind::ImplicitParameter:
        case NodeKind::ImplicitSignal:
          return true;
        default:
          return false;
      }
    }
    if (move == 15) return false;
    std::optional<DeclarationRef> target = alias_target(current.unit, current.node);
    if (!target) return false;
    current = *target;
  }
}

}  // namespace session

#include "lowering/expressions/path_segments.h"

#include "lowering/environment/identifier_text.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::expressions {

namespace {

using vhdl_ast::Designator;
using vhdl_ast::NodeKind;

std::string text_of(const Designator& designator) {
  switch (designator.kind) {
    case Designator::Kind::Identifier:
      return environment::identifier_text(designator.identifier);
    case Designator::Kind::Operator:
      return std::string(names::spelling(designator.op));
    case Designator::Kind::Character: {
      std::string text = "'";
      text.push_back(static_cast<char>(designator.character));
      return text + "'";
    }
    case Designator::Kind::None:
      break;
  }
  return {};
}

std::string label_of(const vhdl_ast::Node& node) {
  std::optional<Designator> name = node.declared_name();
  return name ? text_of(*name) : std::string();
}

// Whether a variable's type is a protected type.
bool is_protected_variable(NodeStore& store, EntityRef variable,
                           const vhdl_ast::VariableDeclaration& declaration) {
  EntityRef base = layouts::base_type_of(store, EntityRef{variable.unit, declaration.subtype});
  auto shape = layouts::resolve_shape(store, base);
  const auto* other = shape.ok() ? std::get_if<layouts::shape::Other>(&*shape) : nullptr;
  return other != nullptr && other->name == "protected type";
}

bool is_statement_with_label(NodeKind kind) {
  return kind >= NodeKind::WaitStatement && kind <= NodeKind::NullStatement &&
         kind != NodeKind::CaseStatementAlternative && kind != NodeKind::WhileScheme &&
         kind != NodeKind::ParameterSpecification;
}

// Whether the node is a sequential statement or a concurrent one (which stands for a process).
bool is_statement(NodeKind kind) {
  return is_statement_with_label(kind) ||
         (kind >= NodeKind::ProcessStatement && kind <= NodeKind::ConcurrentSelectedSignalAssignment);
}

// The actuals that the instantiation gives the generics of its copy of a generic subprogram; empty for a
// subprogram that is no such copy.
environment::GenericSubstitution instance_actuals(NodeStore& store, EntityRef subprogram) {
  environment::GenericSubstitution actuals;
  const vhdl_ast::DesignUnit* unit = store.unit(subprogram.unit);
  if (unit == nullptr || !subprogram.node.is_some()) return actuals;
  const vhdl_ast::Node* parent = store.vhdl_node(EntityRef{subprogram.unit, unit->parent(subprogram.node)});
  if (const auto* instantiation =
          parent != nullptr ? parent->get_if<vhdl_ast::SubprogramInstantiationDeclaration>() : nullptr)
    for (const vhdl_ast::RefPair& pair : instantiation->pairs)
      actuals.insert_or_assign(pair.first, pair.second);
  return actuals;
}

}  // namespace

std::optional<PathSegment> path_segment(NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* at = store.vhdl_node(node);
  if (at == nullptr) return std::nullopt;
  switch (at->kind()) {
    case NodeKind::EntityDeclaration:
    case NodeKind::ArchitectureBody:
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageBody:
    case NodeKind::PackageInstantiationDeclaration:
    case NodeKind::ProtectedTypeBody:
    case NodeKind::GenerateStatementBody:
      return PathSegment{{}, true};
    case NodeKind::VariableDeclaration: {
      const auto& variable = at->get<vhdl_ast::VariableDeclaration>();
      return PathSegment{{designator_text(store, node).value_or("")},
                         is_protected_variable(store, node, variable)};
    }
    case NodeKind::LoopStatement:
    case NodeKind::ProcessStatement:
    case NodeKind::BlockStatement:
    case NodeKind::ComponentInstantiationStatement:
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return PathSegment{{label_of(*at)}, true};
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
      return PathSegment{{subprogram_signature(store, node)}, true};
    case NodeKind::SubprogramInstantiationDeclaration: {
      // The instance is the copy of the generic subprogram that the instantiation made.
      EntityRef copy = vhdl_analyzer::generics::instance_root(store.context(), node);
      return PathSegment{{copy.is_set() ? subprogram_signature(store, copy) : label_of(*at)}, true};
    }
    case NodeKind::EnumerationLiteral:
    case NodeKind::PhysicalUnit:
    case NodeKind::GroupTemplateDeclaration:
    case NodeKind::GroupDeclaration:
      return PathSegment{{declared_name_text(store, node).value_or("")}, false};
    default:
      // The label of any other statement is a region of its own, like a process's.
      if (is_statement(at->kind()))
        if (std::optional<Designator> label = at->declared_name(); label && label->is_some())
          return PathSegment{{text_of(*label)}, true};
      if (std::optional<std::string> name = designator_text(store, node)) return PathSegment{{*name}, false};
      return PathSegment{{}, false};
  }
}

std::string join_path(std::span<const std::optional<std::string>> segments, bool trailing) {
  std::string path;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!segments[i]) break;
    path += *segments[i];
    if (i + 1 < segments.size() || trailing) path += ':';
  }
  return path;
}

std::string subprogram_signature(NodeStore& store, EntityRef subprogram, const std::string* name,
                                 const environment::GenericSubstitution* map) {
  const vhdl_ast::Node* at = store.vhdl_node(subprogram);
  if (at == nullptr) return {};
  const vhdl_ast::NodeList* parameters = nullptr;
  vhdl_ast::NodeId result;
  Designator designator;
  if (const auto* declaration = at->get_if<vhdl_ast::SubprogramDeclaration>()) {
    parameters = &declaration->parameters;
    result = declaration->return_type;
    designator = declaration->name;
  } else if (const auto* body = at->get_if<vhdl_ast::SubprogramBody>()) {
    parameters = &body->parameters;
    result = body->return_type;
    designator = body->name;
  } else {
    return {};
  }
  // A copy made for a subprogram instance shows the actuals of its generic types.
  environment::GenericSubstitution actuals;
  if (map == nullptr) {
    actuals = instance_actuals(store, subprogram);
    if (!actuals.empty()) map = &actuals;
  }
  std::string text = name != nullptr ? *name : text_of(designator);
  text += '[';
  bool first = true;
  for (vhdl_ast::NodeId id : *parameters) {
    const vhdl_ast::Node* parameter = store.vhdl_node(EntityRef{subprogram.unit, id});
    const auto* object =
        parameter != nullptr ? parameter->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
    if (object == nullptr) continue;
    if (!first) text += ',';
    first = false;
    text += type_mark_text(store, EntityRef{subprogram.unit, object->subtype}, map);
  }
  if (result.is_some()) text += " return " + type_mark_text(store, EntityRef{subprogram.unit, result}, map);
  return text + ']';
}

std::string type_mark_text(NodeStore& store, EntityRef mark, const environment::GenericSubstitution* map) {
  const vhdl_ast::Node* at = store.vhdl_node(mark);
  if (at == nullptr) return {};
  if (const auto* indication = at->get_if<vhdl_ast::SubtypeIndication>()) {
    mark = EntityRef{mark.unit, indication->type_mark};
    at = store.vhdl_node(mark);
    if (at == nullptr) return {};
  }
  if (map != nullptr && (at->kind() == NodeKind::SimpleName || at->kind() == NodeKind::SelectedName)) {
    EntityRef declaration = vhdl_analyzer::name_target(store.context(), mark);
    const vhdl_ast::Node* generic = store.vhdl_node(declaration);
    if (generic != nullptr && generic->kind() == NodeKind::InterfaceTypeDeclaration) {
      if (auto actual = map->find(declaration); actual != map->end()) {
        if (std::optional<std::string> text = designator_text(store, actual->second)) return *text;
        return type_mark_text(store, actual->second, nullptr);
      }
    } else if (std::optional<std::string> text = designator_text(store, declaration)) {
      // In an instance's copy a generic type mark already denotes its actual.
      return *text;
    }
  }
  if (const auto* simple = at->get_if<vhdl_ast::SimpleName>())
    return environment::identifier_text(simple->identifier);
  if (const auto* selected = at->get_if<vhdl_ast::SelectedName>();
      selected != nullptr && selected->suffix.kind == Designator::Kind::Identifier)
    return environment::identifier_text(selected->suffix.identifier);
  EntityRef denoted = layouts::denoted_entity(store, mark);
  return denoted.is_set() ? designator_text(store, denoted).value_or("") : std::string();
}

std::optional<std::string> designator_text(NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* at = store.vhdl_node(declaration);
  if (at == nullptr) return std::nullopt;
  switch (at->kind()) {
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::ConstantDeclaration:
    case NodeKind::SignalDeclaration:
    case NodeKind::VariableDeclaration:
    case NodeKind::FileDeclaration:
    case NodeKind::InterfaceObjectDeclaration:
    case NodeKind::AttributeDeclaration:
    case NodeKind::ComponentDeclaration:
    case NodeKind::ParameterSpecification:
    case NodeKind::AliasDeclaration:
      return label_of(*at);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> declared_name_text(NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* at = store.vhdl_node(node);
  if (at == nullptr) return std::nullopt;
  switch (at->kind()) {
    case NodeKind::EntityDeclaration:
    case NodeKind::ArchitectureBody:
    case NodeKind::ConfigurationDeclaration:
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageBody:
    case NodeKind::PackageInstantiationDeclaration:
    case NodeKind::PhysicalUnit:
    case NodeKind::InterfacePackageDeclaration:
    case NodeKind::GroupTemplateDeclaration:
    case NodeKind::GroupDeclaration:
    case NodeKind::ContextDeclaration:
    case NodeKind::ElementDeclaration:
    case NodeKind::InterfaceTypeDeclaration:
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::InterfaceSubprogramDeclaration:
    case NodeKind::EnumerationLiteral:
    case NodeKind::BlockStatement:
    case NodeKind::ComponentInstantiationStatement:
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return label_of(*at);
    default:
      break;
  }
  bool statement = is_statement(at->kind()) || at->kind() == NodeKind::GenerateStatementBody;
  if (statement)
    if (std::optional<Designator> label = at->declared_name(); label && label->is_some())
      return text_of(*label);
  return designator_text(store, node);
}

}  // namespace lowering::expressions

#include "vhdl/ast/views.h"

#include <array>
#include <initializer_list>

namespace vhdl_ast {
namespace {

using Table = std::array<std::uint8_t, NODE_KIND_COUNT>;
constexpr std::uint8_t NONE = 255;

constexpr Table make_table(std::initializer_list<NodeKind> kinds) {
  Table table{};
  for (auto& entry : table) entry = NONE;
  std::uint8_t alternative = 0;
  for (NodeKind kind : kinds) table[static_cast<std::size_t>(kind)] = alternative++;
  return table;
}

constexpr Table range_table(std::initializer_list<std::pair<NodeKind, NodeKind>> ranges) {
  Table table{};
  for (auto& entry : table) entry = NONE;
  std::uint8_t alternative = 0;
  for (auto [first, last] : ranges)
    for (std::size_t k = static_cast<std::size_t>(first); k <= static_cast<std::size_t>(last); ++k)
      table[k] = alternative++;
  return table;
}

using K = NodeKind;

constexpr Table EXPRESSION = range_table({{K::SimpleName, K::ExternalName},
                                          {K::ApplyArguments, K::Aggregate},
                                          {K::ParenthesizedExpression, K::ImplicitCondition},
                                          {K::Error, K::Error}});

constexpr Table ACTUAL = range_table({{K::SimpleName, K::ExternalName},
                                      {K::ApplyArguments, K::Aggregate},
                                      {K::ParenthesizedExpression, K::ImplicitCondition},
                                      {K::SubtypeIndication, K::SubtypeIndication},
                                      {K::OpenActual, K::InertialActual},
                                      {K::Error, K::Error}});

constexpr Table SEQUENTIAL_STATEMENT = range_table({{K::WaitStatement, K::CaseStatement},
                                                    {K::LoopStatement, K::LoopStatement},
                                                    {K::NextStatement, K::NullStatement},
                                                    {K::Error, K::Error}});

constexpr Table DESIGN_UNIT_ROOT = make_table(
    {K::EntityDeclaration, K::ArchitectureBody, K::PackageDeclaration, K::PackageBody,
     K::PackageInstantiationDeclaration, K::ConfigurationDeclaration, K::ContextDeclaration, K::Error});

constexpr Table NAMED_ENTITY = make_table({K::EntityDeclaration,
                                           K::ArchitectureBody,
                                           K::PackageDeclaration,
                                           K::PackageBody,
                                           K::PackageInstantiationDeclaration,
                                           K::ConfigurationDeclaration,
                                           K::ContextDeclaration,
                                           K::TypeDeclaration,
                                           K::SubtypeDeclaration,
                                           K::ConstantDeclaration,
                                           K::SignalDeclaration,
                                           K::VariableDeclaration,
                                           K::FileDeclaration,
                                           K::AliasDeclaration,
                                           K::AttributeDeclaration,
                                           K::ComponentDeclaration,
                                           K::SubprogramDeclaration,
                                           K::SubprogramBody,
                                           K::SubprogramInstantiationDeclaration,
                                           K::GroupTemplateDeclaration,
                                           K::GroupDeclaration,
                                           K::InterfaceObjectDeclaration,
                                           K::InterfaceTypeDeclaration,
                                           K::InterfaceSubprogramDeclaration,
                                           K::InterfacePackageDeclaration,
                                           K::ElementDeclaration,
                                           K::EnumerationLiteral,
                                           K::PhysicalUnit,
                                           K::ParameterSpecification,
                                           K::GenerateStatementBody,
                                           K::WaitStatement,
                                           K::AssertionStatement,
                                           K::ReportStatement,
                                           K::SimpleWaveformAssignment,
                                           K::SimpleForceAssignment,
                                           K::SimpleReleaseAssignment,
                                           K::ConditionalWaveformAssignment,
                                           K::ConditionalForceAssignment,
                                           K::SelectedWaveformAssignment,
                                           K::SelectedForceAssignment,
                                           K::SimpleVariableAssignment,
                                           K::ConditionalVariableAssignment,
                                           K::SelectedVariableAssignment,
                                           K::ProcedureCallStatement,
                                           K::IfStatement,
                                           K::CaseStatement,
                                           K::LoopStatement,
                                           K::NextStatement,
                                           K::ExitStatement,
                                           K::ReturnStatement,
                                           K::NullStatement,
                                           K::BlockStatement,
                                           K::ProcessStatement,
                                           K::ConcurrentProcedureCallStatement,
                                           K::ConcurrentAssertionStatement,
                                           K::ConcurrentSimpleSignalAssignment,
                                           K::ConcurrentConditionalSignalAssignment,
                                           K::ConcurrentSelectedSignalAssignment,
                                           K::ComponentInstantiationStatement,
                                           K::ForGenerateStatement,
                                           K::IfGenerateStatement,
                                           K::CaseGenerateStatement,
                                           K::LibraryReference,
                                           K::ImplicitSubprogram,
                                           K::ImplicitParameter,
                                           K::ImplicitAlias,
                                           K::ImplicitSignal,
                                           K::Error});

std::optional<NodeView> view(const Table& table, const Node& node) {
  std::uint8_t alternative = table[static_cast<std::size_t>(node.kind())];
  if (alternative == NONE) return std::nullopt;
  return NodeView{alternative, &node};
}

}  // namespace

std::optional<NodeView> as_expression(const Node& node) { return view(EXPRESSION, node); }
std::optional<NodeView> as_actual(const Node& node) { return view(ACTUAL, node); }
std::optional<NodeView> as_sequential_statement(const Node& node) { return view(SEQUENTIAL_STATEMENT, node); }
std::optional<NodeView> as_design_unit_root(const Node& node) { return view(DESIGN_UNIT_ROOT, node); }
std::optional<NodeView> as_entity(const Node& node) { return view(NAMED_ENTITY, node); }

}  // namespace vhdl_ast

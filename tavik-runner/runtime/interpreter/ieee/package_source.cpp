// Reading the function declarations of the IEEE packages out of their analysed design units.
#include "runtime/interpreter/ieee/package_source.h"

#include <algorithm>
#include <optional>
#include <string>

#include "session/query/unit_collections.h"
#include "util/utf8.h"

namespace runtime::interpreter::ieee {

namespace {

using vhdl_ast::DesignUnit;
using vhdl_ast::NodeId;

// A basic identifier in lower case; an extended one as it is written.
std::string canonical_name(names::Identifier identifier) {
  if (identifier.is_extended()) return identifier.display();
  std::string text(identifier.text());
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::optional<std::string> designator_text(const vhdl_ast::Designator& designator) {
  switch (designator.kind) {
    case vhdl_ast::Designator::Kind::Identifier:
      return canonical_name(designator.identifier);
    case vhdl_ast::Designator::Kind::Operator:
      return std::string(names::spelling(designator.op));
    case vhdl_ast::Designator::Kind::Character: {
      std::string text;
      util::append_utf8(text, designator.character);
      return text;
    }
    case vhdl_ast::Designator::Kind::None:
      break;
  }
  return std::nullopt;
}

// The name of the type or subtype declaration that a bare type mark denotes; none for a subtype indication
// with a constraint or resolution indication, or a mark that denotes anything else.
std::optional<std::string> type_mark_name(const session::LibrarySession& session, const DesignUnit& unit,
                                          NodeId node) {
  if (!node || node.index() >= unit.size()) return std::nullopt;
  NodeId mark = node;
  if (const auto* indication = unit.node(node).get_if<vhdl_ast::SubtypeIndication>()) {
    if (indication->constraint || indication->resolution_indication) return std::nullopt;
    mark = indication->type_mark;
  }
  std::optional<session::DeclarationRef> target = session::resolved_declaration(unit, mark);
  if (!target) return std::nullopt;
  const DesignUnit* target_unit = target->unit == unit.id() ? &unit : session.unit_syntax(target->unit);
  if (!target_unit || !target->node || target->node.index() >= target_unit->size()) return std::nullopt;
  const vhdl_ast::Node& declaration = target_unit->node(target->node);
  if (const auto* type = declaration.get_if<vhdl_ast::TypeDeclaration>()) return designator_text(type->name);
  if (const auto* subtype = declaration.get_if<vhdl_ast::SubtypeDeclaration>())
    return designator_text(subtype->name);
  return std::nullopt;
}

PackageFunction function_of(const session::LibrarySession& session, const DesignUnit& unit, NodeId node,
                            const vhdl_ast::SubprogramDeclaration& declaration) {
  PackageFunction function;
  function.declaration = declaration_key(unit.id(), node);
  function.designator = designator_text(declaration.name).value_or("");
  for (NodeId parameter : declaration.parameters) {
    const auto* object = unit.node(parameter).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    std::optional<std::string> name = object ? type_mark_name(session, unit, object->subtype) : std::nullopt;
    if (!name) {
      function.reason = "a parameter of " + function.designator + " has no type mark";
      return function;
    }
    function.parameters.push_back(std::move(*name));
  }
  std::optional<std::string> result = type_mark_name(session, unit, declaration.return_type);
  if (!result) {
    function.reason = "the result of " + function.designator + " has no type mark";
    return function;
  }
  function.result = std::move(*result);
  return function;
}

PackageSource unusable(std::string reason) { return PackageSource{std::move(reason), {}}; }

PackageSource find_package(const session::LibrarySession& session, session::LibraryKey ieee,
                           std::span<const session::UnitKey> design_units, std::string_view name) {
  if (!ieee) return unusable("there is no library ieee");
  session::UnitKey key =
      session.find_unit(ieee, session::DesignUnitName::primary(names::Identifier::basic(name)));
  vhdl_analyzer::SharedUnit unit;
  if (key && session.unit(key).state == session::UnitState::Analysed) unit = session.analyzed_vhdl_unit(key);
  if (!unit) return unusable("the package is not analyzed");
  if (std::find(design_units.begin(), design_units.end(), key) == design_units.end())
    return unusable("the package is not in the design");
  return package_source(session, *unit);
}

}  // namespace

DeclarationKey declaration_key(vhdl_ast::UnitId unit, vhdl_ast::NodeId node) {
  return DeclarationKey{unit.value} << 32 | node.value;
}

PackageSource package_source(const session::LibrarySession& session, const DesignUnit& unit) {
  NodeId root = unit.root();
  const auto* package =
      root && root.index() < unit.size() ? unit.node(root).get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (!package) return unusable("the design unit is no package");
  PackageSource source;
  for (NodeId node : package->declarations) {
    const auto* declaration = unit.node(node).get_if<vhdl_ast::SubprogramDeclaration>();
    if (!declaration || !declaration->is_function) continue;
    source.functions.push_back(function_of(session, unit, node, *declaration));
  }
  return source;
}

IeeePackageSources ieee_package_sources(const session::LibrarySession& session,
                                        std::span<const session::UnitKey> design_units) {
  session::LibraryKey ieee = session.find_library(names::Identifier::basic("ieee"));
  return {find_package(session, ieee, design_units, "std_logic_1164"),
          find_package(session, ieee, design_units, "numeric_std")};
}

}  // namespace runtime::interpreter::ieee

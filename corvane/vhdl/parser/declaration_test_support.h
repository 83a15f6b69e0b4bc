// Test helpers of the declaration rules: parse a unit or a declarative part from a text and print the
// declaration nodes it built.
#pragma once

#include <string>
#include <vector>

#include "vhdl/ast/diagnostic_message.h"
#include "vhdl/parser/expression_test_support.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser::testing {

// A compact S-expression of declaration nodes; other nodes as shape_of prints them.
namespace detail {

inline std::string name_of(const vhdl_ast::Designator& designator) {
  return detail::designator_text(designator);
}

}  // namespace detail

inline std::string declaration_shape(const Builder& builder, NodeId node) {
  using namespace vhdl_ast;
  if (!node) return "0";
  auto child = [&](NodeId id) { return declaration_shape(builder, id); };
  auto list = [&](const NodeList& items) {
    std::string out;
    for (NodeId item : items) out += " " + child(item);
    return out;
  };
  auto opt = [&](NodeId id) { return id ? " " + child(id) : std::string(); };
  return builder.node(node).visit([&](const auto& payload) -> std::string {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, ConstantDeclaration>) {
      return "(constant " + detail::name_of(payload.name) + " " + child(payload.subtype) +
             opt(payload.value) + ")";
    } else if constexpr (std::is_same_v<P, SignalDeclaration>) {
      static constexpr const char* KINDS[] = {"", " register", " bus"};
      return "(signal " + detail::name_of(payload.name) + " " + child(payload.subtype) +
             KINDS[static_cast<int>(payload.signal_kind)] + opt(payload.default_value) + ")";
    } else if constexpr (std::is_same_v<P, VariableDeclaration>) {
      return std::string(payload.shared ? "(shared " : "(variable ") + detail::name_of(payload.name) + " " +
             child(payload.subtype) + opt(payload.default_value) + ")";
    } else if constexpr (std::is_same_v<P, FileDeclaration>) {
      return "(file " + detail::name_of(payload.name) + " " + child(payload.subtype) +
             opt(payload.open_information) + ")";
    } else if constexpr (std::is_same_v<P, FileOpenInformation>) {
      return "(open" + opt(payload.open_kind) + " " + child(payload.logical_name) + ")";
    } else if constexpr (std::is_same_v<P, InterfaceObjectDeclaration>) {
      static constexpr const char* CLASSES[] = {"", "constant ", "signal ", "variable ", "file "};
      static constexpr const char* MODES[] = {"", " in", " out", " inout", " buffer", " linkage"};
      return std::string("(port ") + CLASSES[static_cast<int>(payload.object_class)] +
             detail::name_of(payload.name) + MODES[static_cast<int>(payload.mode)] + " " +
             child(payload.subtype) + (payload.bus ? " bus" : "") + opt(payload.default_value) + ")";
    } else if constexpr (std::is_same_v<P, InterfaceTypeDeclaration>) {
      return "(type " + detail::name_of(payload.name) + ")";
    } else if constexpr (std::is_same_v<P, InterfaceSubprogramDeclaration>) {
      static constexpr const char* DEFAULTS[] = {"", " is", " is <>"};
      std::string out = "(subprogram " + detail::name_of(payload.name) + list(payload.parameters) +
                        opt(payload.return_type) +
                        DEFAULTS[static_cast<int>(payload.default_subprogram.kind)];
      return out + opt(payload.default_subprogram.name) + ")";
    } else if constexpr (std::is_same_v<P, InterfacePackageDeclaration>) {
      static constexpr const char* MAPS[] = {"", " <>", " default"};
      return "(package " + detail::name_of(payload.name) + " " + child(payload.uninstantiated_name) +
             MAPS[static_cast<int>(payload.generic_map.kind)] + list(payload.generic_map.associations) + ")";
    } else if constexpr (std::is_same_v<P, TypeDeclaration>) {
      return "(type " + detail::name_of(payload.name) + " " + child(payload.definition) + ")";
    } else if constexpr (std::is_same_v<P, SubtypeDeclaration>) {
      return "(subtype " + detail::name_of(payload.name) + " " + child(payload.subtype) + ")";
    } else if constexpr (std::is_same_v<P, IncompleteTypeDefinition>) {
      return "incomplete";
    } else if constexpr (std::is_same_v<P, EnumerationTypeDefinition>) {
      return "(enum" + list(payload.literals) + ")";
    } else if constexpr (std::is_same_v<P, EnumerationLiteral>) {
      return detail::name_of(payload.name);
    } else if constexpr (std::is_same_v<P, RangeTypeDefinition>) {
      return "(range " + child(payload.range) + ")";
    } else if constexpr (std::is_same_v<P, PhysicalTypeDefinition>) {
      return "(physical " + child(payload.range) + list(payload.units) + ")";
    } else if constexpr (std::is_same_v<P, PhysicalUnit>) {
      return payload.literal ? "(" + detail::name_of(payload.name) + " = " + child(payload.literal) + ")"
                             : detail::name_of(payload.name);
    } else if constexpr (std::is_same_v<P, UnboundedArrayDefinition>) {
      return "(array" + list(payload.index_types) + " <> of " + child(payload.element_subtype) + ")";
    } else if constexpr (std::is_same_v<P, ConstrainedArrayDefinition>) {
      return "(array" + list(payload.index_ranges) + " of " + child(payload.element_subtype) + ")";
    } else if constexpr (std::is_same_v<P, RecordTypeDefinition>) {
      return "(record" + list(payload.elements) + ")";
    } else if constexpr (std::is_same_v<P, ElementDeclaration>) {
      return "(" + detail::name_of(payload.name) + " " + child(payload.subtype) + ")";
    } else if constexpr (std::is_same_v<P, AccessTypeDefinition>) {
      return "(access " + child(payload.subtype) + ")";
    } else if constexpr (std::is_same_v<P, FileTypeDefinition>) {
      return "(file-of " + child(payload.type_mark) + ")";
    } else if constexpr (std::is_same_v<P, ProtectedTypeDeclaration>) {
      return "(protected" + list(payload.declarations) + ")";
    } else if constexpr (std::is_same_v<P, ProtectedTypeBody>) {
      return "(protected-body" + list(payload.declarations) + ")";
    } else if constexpr (std::is_same_v<P, AliasDeclaration>) {
      return "(alias " + detail::name_of(payload.name) + opt(payload.subtype) + " " +
             child(payload.aliased_name) + opt(payload.signature) + ")";
    } else if constexpr (std::is_same_v<P, AttributeDeclaration>) {
      return "(attribute " + detail::name_of(payload.name) + " " + child(payload.type_mark) + ")";
    } else if constexpr (std::is_same_v<P, AttributeSpecification>) {
      static constexpr const char* KINDS[] = {"", " others", " all"};
      return "(attribute-specification " + child(payload.attribute) +
             KINDS[static_cast<int>(payload.entities.kind)] + list(payload.entities.names) + " : " +
             std::to_string(static_cast<int>(payload.entity_class)) + " " + child(payload.value) + ")";
    } else if constexpr (std::is_same_v<P, EntityDesignator>) {
      return detail::name_of(payload.tag) + opt(payload.signature);
    } else if constexpr (std::is_same_v<P, ComponentDeclaration>) {
      return "(component " + detail::name_of(payload.name) + " (generic" + list(payload.generics) +
             ") (port" + list(payload.ports) + "))";
    } else if constexpr (std::is_same_v<P, GroupTemplateDeclaration>) {
      std::string out = "(group-template " + detail::name_of(payload.name);
      for (const EntityClassEntry& entry : payload.entries)
        out += " " + std::to_string(static_cast<int>(entry.entity_class)) + (entry.box ? "<>" : "");
      return out + ")";
    } else if constexpr (std::is_same_v<P, GroupDeclaration>) {
      return "(group " + detail::name_of(payload.name) + " " + child(payload.template_name) +
             list(payload.constituents) + ")";
    } else if constexpr (std::is_same_v<P, DisconnectionSpecification>) {
      static constexpr const char* KINDS[] = {"", " others", " all"};
      return "(disconnect" + std::string(KINDS[static_cast<int>(payload.signals.kind)]) +
             list(payload.signals.names) + " " + child(payload.type_mark) + " " + child(payload.time) + ")";
    } else if constexpr (std::is_same_v<P, ConfigurationSpecification>) {
      return "(for " + child(payload.component_specification) + " " + child(payload.binding_indication) +
             list(payload.verification_units) + ")";
    } else if constexpr (std::is_same_v<P, SubprogramDeclaration>) {
      return std::string(payload.is_function ? "(function " : "(procedure ") + detail::name_of(payload.name) +
             list(payload.parameters) + opt(payload.return_type) + ")";
    } else if constexpr (std::is_same_v<P, SubprogramBody>) {
      return std::string(payload.is_function ? "(function-body " : "(procedure-body ") +
             detail::name_of(payload.name) + list(payload.parameters) + opt(payload.return_type) + " (decls" +
             list(payload.declarations) + ") (stmts " + std::to_string(payload.statements.size) + "))";
    } else if constexpr (std::is_same_v<P, SubprogramInstantiationDeclaration>) {
      return "(instance " + detail::name_of(payload.name) + " " + child(payload.uninstantiated_name) +
             opt(payload.signature) + list(payload.generic_map) + ")";
    } else if constexpr (std::is_same_v<P, UseClause>) {
      return "(use" + list(payload.names) + ")";
    } else if constexpr (std::is_same_v<P, LibraryClause>) {
      std::string out = "(library";
      for (const LibraryName& library : payload.names) out += " " + library.name.display();
      return out + ")";
    } else if constexpr (std::is_same_v<P, ContextReference>) {
      return "(context" + list(payload.names) + ")";
    } else if constexpr (std::is_same_v<P, PackageDeclaration>) {
      return "(package " + detail::name_of(payload.name) + " (generic" + list(payload.generics) + ")" +
             list(payload.declarations) + ")";
    } else if constexpr (std::is_same_v<P, PackageInstantiationDeclaration>) {
      return "(package-instance " + detail::name_of(payload.name) + " " + child(payload.uninstantiated_name) +
             list(payload.generic_map) + ")";
    } else if constexpr (std::is_same_v<P, BlockConfiguration>) {
      return "(block-config " + child(payload.block_specification) + list(payload.use_clauses) +
             list(payload.items) + ")";
    } else if constexpr (std::is_same_v<P, ComponentConfiguration>) {
      return "(component-config " + child(payload.component_specification) + opt(payload.binding_indication) +
             list(payload.verification_units) + opt(payload.block_configuration) + ")";
    } else {
      return shape_of(builder, node);
    }
  });
}

// One text parsed by a declaration rule.
struct DeclarationFixture : Fixture {
  using Fixture::Fixture;

  // The design unit at the start of the text.
  NodeId unit() { return parse_design_unit(p()); }
  // A declarative part of an architecture: the shapes of its nodes.
  std::vector<std::string> items(DeclarativeRegion region = DeclarativeRegion::Architecture) {
    std::vector<std::string> out;
    std::optional<NodeList> list = declarative_part(p(), region);
    if (!list) return {"<failed>"};
    for (NodeId node : *list) out.push_back(declaration_shape(builder(), node));
    return out;
  }
  std::string shape_of_node(NodeId node) const { return declaration_shape(builder(), node); }
  // The reported diagnostics as messages with their spans, for failure output.
  std::string messages() const {
    std::string out;
    for (const auto& entry : builder().diagnostics()) {
      out += session::diagnostic_message(entry.diagnostic) + " @" +
             std::to_string(entry.diagnostic.span.start) + "\n";
    }
    return out;
  }
};

}  // namespace vhdl_parser::testing

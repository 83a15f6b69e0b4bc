// Grammar rules for design units, context clauses, declarative parts and items, interface lists,
// subprograms, specifications, configurations and type definitions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ast-core/names.h"
#include "vhdl/ast/fields.h"
#include "vhdl/parser/builder.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser {

class Parser;

using vhdl_ast::NodeId;
using vhdl_ast::NodeList;

// Rules return NodeId{} (0) or an empty optional on failure; the reason is the parser's pending failure.

// ---- Identifiers, designators, labels and closing names -------------------------------------------

// Identifiers of an identifier list with their tokens (IdentifierItem: builder.h).
using IdentifierList = std::vector<IdentifierItem>;

// A designator read from tokens [first, end); `invalid` is set for a string that spells no operator
// (the designator then is the quoted text as an extended identifier).
struct DeclaredDesignator {
  vhdl_ast::Designator designator;
  TokenIndex first = 0;
  TokenIndex end = 0;
  std::optional<InvalidOperatorText> invalid;
};

// A statement label with the index of its identifier token.
struct Label {
  names::Identifier name;
  TokenIndex token = 0;
};

// The identifier at the cursor (its text copied into the unit's arena), or nothing with the failure
// pending.
std::optional<names::Identifier> identifier(Parser& p);
// identifier { , identifier }
std::optional<IdentifierList> identifier_list(Parser& p);
// An identifier or a string literal (operator symbol).
std::optional<DeclaredDesignator> designator(Parser& p);
// The operator code of the string literal at the cursor, or 255; consumes and notes nothing.
std::uint8_t operator_symbol(const Parser& p);
// `identifier :` or nothing (nothing consumed).
std::optional<Label> statement_label(Parser& p);
// An optional identifier after `end ...` that does not begin the next line's statement.
std::optional<EndName> closing_simple_name(Parser& p);
// As closing_simple_name, also taking a reserved word followed by `;` that spells the expected name.
std::optional<EndName> end_simple_name(Parser& p, names::Identifier expected);
// An optional designator after `end [function | procedure]`.
std::optional<EndName> end_designator(Parser& p, const vhdl_ast::Designator& expected);
// The `;` that ends a declaration; after a repair by skipping (`skipped`) it is optional and silent.
// Returns false when it fails.
bool finish_item(Parser& p, bool skipped);

// ---- Design units, packages and context clauses ---------------------------------------------------

// Context clause and one library unit; the root node or 0.
NodeId parse_design_unit(Parser& p);

// Result of the closing `end [keyword] [name] ;` of a library unit or `end keyword [name]` of a type.
struct UnitEnd {
  bool failed = false;
  std::optional<EndName> name;
};
// end [keyword] [simple_name] ; of a library unit.
UnitEnd design_unit_end(Parser& p, TokenKind keyword, names::Identifier name);
// end keyword [simple_name] of a record, physical or protected type (the `;` is the caller's).
UnitEnd type_definition_end(Parser& p, TokenKind keyword, names::Identifier name);

// Package declaration, body or instantiation starting at token `start`, given the context items.
NodeId package_unit(Parser& p, TokenIndex start, NodeList context);

// Context items until one cannot start; stops before a context declaration. Empty optional only under
// speculation.
std::optional<NodeList> context_clause(Parser& p, TokenSet recovery);
// use selected_name { , selected_name } ;
NodeId use_clause(Parser& p);
// selected_name { , selected_name }
std::optional<NodeList> selected_name_list(Parser& p);

// ---- Declarative parts and items -------------------------------------------------------------------

// Which construct a declarative part belongs to; selects its terminators.
enum class DeclarativeRegion : std::uint8_t {
  Architecture = 0,  // also block, process, generate body, subprogram body
  Entity = 1,
  Package = 2,  // also protected type declaration and body
  Configuration = 3,
};

// Declarative items until the region ends; an unparsable stretch becomes an Error node. Empty optional
// only under speculation. `closing_name` is the package's name (for the stray-`begin` scan).
std::optional<NodeList> declarative_part(Parser& p, DeclarativeRegion region,
                                         std::optional<names::Identifier> closing_name = std::nullopt);
// One declarative item, appending its nodes (one per declared identifier) to `out`; false on failure.
bool parse_declarative_item(Parser& p, std::vector<NodeId>& out);

// Alternatives of the declarative item.
bool parse_object_declaration(Parser& p, std::vector<NodeId>& out);
NodeId parse_subprogram_item(Parser& p);
NodeId parse_attribute_specification(Parser& p);
NodeId parse_disconnection_specification(Parser& p);
NodeId parse_configuration_specification(Parser& p);
NodeId parse_component_declaration(Parser& p);
NodeId parse_group_declaration(Parser& p);
NodeId parse_type_declaration(Parser& p);
NodeId parse_subtype_declaration(Parser& p);
NodeId parse_alias_declaration(Parser& p);
// attribute identifier : type_mark ;
NodeId attribute_declaration(Parser& p);
// group identifier is ( entity_class_entry { , entity_class_entry } ) ;
NodeId group_template_declaration(Parser& p);
// One entity class keyword, or nothing with the failure pending.
std::optional<vhdl_ast::EntityClass> entity_class(Parser& p);
// entity_tag [signature]
NodeId entity_designator(Parser& p);

// ---- Interfaces and clauses ------------------------------------------------------------------------

// One interface element; one node per declared identifier appended to `out`; false on failure.
bool interface_declaration(Parser& p, std::vector<NodeId>& out);
// [:= expression]: `failed` when the expression failed; `value` is 0 when there is no `:=`.
struct DefaultExpression {
  bool failed = false;
  NodeId value;
};
DefaultExpression default_expression(Parser& p);

// generic ( interface_list ) ;  /  port ( interface_list ) ;  A broken clause is reported and yields an
// empty list; empty optional only under speculation.
std::optional<NodeList> parse_generic_clause(Parser& p);
std::optional<NodeList> parse_port_clause(Parser& p);
// generic map aspect of a package header with its `;`, recovering like the clauses.
std::optional<NodeList> parse_package_header_generic_map(Parser& p);
// name { , name }, without recovery.
std::optional<NodeList> parse_name_list(Parser& p);

// ---- Subprograms --------------------------------------------------------------------------------

struct SubprogramSpecification {
  DeclaredDesignator designator;
  NodeList generics;
  NodeList generic_map;
  NodeList parameters;
  TokenIndex start = 0;
  NodeId return_type;
  bool is_function = false;
  bool parameter_keyword = false;
  vhdl_ast::Purity purity = vhdl_ast::Purity::Unspecified;
};
// procedure / [pure | impure] function designator [header] [[parameter] (list)] [return type_mark]
std::optional<SubprogramSpecification> subprogram_specification(Parser& p, bool header_allowed);
// procedure | function designator is new name [signature] [generic_map_aspect] ;
NodeId subprogram_instantiation_declaration(Parser& p);

// ---- Configurations and types ----------------------------------------------------------------------

// for block_specification {use_clause} {configuration_item} end for ;
NodeId block_configuration(Parser& p);

// Failure slot of a type declaration's definition part: set once a diagnostic was reported for it.
struct TypeDefinitionSlot {
  bool reported = false;
  vhdl_ast::DiagnosticId diagnostic;
};
// `is` type_definition, ending where a declaration may end; recovers into an Error node.
NodeId parse_type_definition_part(Parser& p, TypeDefinitionSlot& slot, names::Identifier type_name);
// The type definition after `is`.
NodeId type_definition(Parser& p, names::Identifier type_name);
NodeId enumeration_literal(Parser& p);
// type_mark range <> ; the type mark's node.
NodeId index_subtype_definition(Parser& p);
// One ElementDeclaration per identifier, sharing the subtype indication, over tokens [first, end).
NodeList element_declarations(Parser& p, const IdentifierList& names, NodeId subtype, TokenIndex first,
                              TokenIndex end);

// ---- Recovering wrappers ----------------------------------------------------------------------------

// A parameter specification or, outside speculation, an Error node over the skipped text.
NodeId parse_parameter_specification_or_error(Parser& p, TokenSet stop);
// A block configuration or, outside speculation, an Error node (skipping to `end`).
NodeId parse_block_configuration_or_error(Parser& p);
// At an `end` that closes no open construct: reports it and returns an Error node up to its `;`.
// `failed` only under speculation.
struct StrayEnd {
  bool failed = false;
  NodeId node;
};
StrayEnd skip_stray_end(Parser& p, TokenSet stop);

}  // namespace vhdl_parser

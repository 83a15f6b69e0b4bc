// Token sets and small helpers shared by the statement rules.
#pragma once

#include <optional>

#include "ast-core/names.h"
#include "vhdl/ast/fields.h"
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser::statement_sets {

using K = TokenKind;

// Sets the declaration rules define too.
using declaration_sets::SEMICOLON;
using declaration_sets::STATEMENTS_FOLLOW;
// The kinds that can begin a sequential statement, and the words that end a statement part.
inline constexpr TokenSet PROCESS_BODY = declaration_sets::STATEMENTS_FOLLOW;
// Where a broken map aspect of a block header stops skipping.
inline constexpr TokenSet MAP_ASPECT_FOLLOW = declaration_sets::CLAUSE_RECOVERY;
// The kinds that can begin a concurrent statement, and `end`.
inline constexpr TokenSet CONCURRENT_BODY = declaration_sets::CONCURRENT_STATEMENTS_FOLLOW;

// Where a broken block header part stops skipping.
inline constexpr TokenSet BLOCK_HEADER_FOLLOW{
    K::Alias,  K::Attribute, K::Begin,   K::Component, K::Constant,  K::Disconnect,
    K::End,    K::File,      K::For,     K::Function,  K::Generic,   K::Group,
    K::Impure, K::Is,        K::Package, K::Port,      K::Procedure, K::Pure,
    K::Signal, K::Shared,    K::Subtype, K::Type,      K::Use,       K::Variable};

// What may follow the `generate` or `=>` that opens a generate body.
inline constexpr TokenSet BODY_START{K::StringLiteral,
                                     K::CharacterLiteral,
                                     K::LeftParenthesis,
                                     K::Identifier,
                                     K::DoubleLess,
                                     K::Alias,
                                     K::Assert,
                                     K::Attribute,
                                     K::Begin,
                                     K::Block,
                                     K::Case,
                                     K::Component,
                                     K::Configuration,
                                     K::Constant,
                                     K::Disconnect,
                                     K::Else,
                                     K::Elsif,
                                     K::End,
                                     K::Entity,
                                     K::File,
                                     K::For,
                                     K::Function,
                                     K::Group,
                                     K::If,
                                     K::Impure,
                                     K::Package,
                                     K::Postponed,
                                     K::Procedure,
                                     K::Process,
                                     K::Pure,
                                     K::Signal,
                                     K::Shared,
                                     K::Subtype,
                                     K::Type,
                                     K::Use,
                                     K::Variable,
                                     K::When,
                                     K::With};

// Where a broken process sensitivity list stops skipping.
inline constexpr TokenSet SENSITIVITY_RECOVERY{
    K::Alias, K::Attribute, K::Begin,  K::Component, K::Constant, K::Disconnect, K::File,
    K::For,   K::Function,  K::Group,  K::Impure,    K::Is,       K::Package,    K::Procedure,
    K::Pure,  K::Signal,    K::Shared, K::Subtype,   K::Type,     K::Use,        K::Variable};

}  // namespace vhdl_parser::statement_sets

namespace vhdl_parser::statement_construct {

// Constructs the statement rules open besides those the frame names.
inline constexpr ConstructId GENERIC_MAP_ASPECT = 44;
inline constexpr ConstructId PORT_MAP_ASPECT = 45;
inline constexpr ConstructId VARIABLE_ASSIGNMENT = 58;
inline constexpr ConstructId REPORT_STATEMENT = 61;
inline constexpr ConstructId WAIT_STATEMENT = 62;
inline constexpr ConstructId NEXT_STATEMENT = 63;
inline constexpr ConstructId EXIT_STATEMENT = 64;
inline constexpr ConstructId RETURN_STATEMENT = 65;
inline constexpr ConstructId NULL_STATEMENT = 66;

}  // namespace vhdl_parser::statement_construct

namespace vhdl_parser {

// The designator a statement node carries for its label.
inline vhdl_ast::Designator label_designator(std::optional<names::Identifier> label) {
  return label ? vhdl_ast::Designator::of(*label) : vhdl_ast::Designator::none();
}

// A failed optional part: outside speculation the pending failure is reported and the cursor skips from
// `first` past the failure to a token of `follow`. Returns the diagnostic, or nothing under speculation.
std::optional<DiagnosticIndex> report_part_failure(Parser& p, TokenIndex first, TokenSet follow);

// Outside speculation reports a statement label missing before the cursor (naming the construct that
// requires it) and returns the diagnostic; under speculation records that failure and returns nothing.
std::optional<DiagnosticIndex> report_missing_label(Parser& p, ConstructId construct);

// The nodes of a conditional list, in order, as a node list of the unit.
NodeList part_nodes(Parser& p, const ConditionalParts& parts);

// The single ConditionalWaveform of a list without conditions (its waveform, absent for `unaffected`, is
// what a simple assignment carries); null otherwise.
const vhdl_ast::ConditionalWaveform* single_unconditional_waveform(const Parser& p,
                                                                   const ConditionalParts& parts);

// A closing name read after `end`, in the form the end checks take.
EndLabel end_label_of(const EndName& closing);

}  // namespace vhdl_parser

// Grammar rules for statements: statement lists, sequential and concurrent statements, assignments,
// waveforms, block, generate and process statements, component instantiations.
#pragma once

#include <cstdint>
#include <optional>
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

// ---- Statement lists ---------------------------------------------------------------------------------

// { sequential_statement } until a token of `stop` (or a recovery point). An unparsable statement becomes
// an Error node. Empty optional only under speculation (or when a stray `end` cannot be skipped).
std::optional<NodeList> sequence_of_statements(Parser& p, TokenSet stop);
// { concurrent_statement } until a token of `stop`, recovering like sequence_of_statements.
std::optional<NodeList> concurrent_statement_part(Parser& p, TokenSet stop);

// ---- Sequential statements ---------------------------------------------------------------------------

// One labelled or unlabelled sequential statement; the statement list has opened construct 17 and raised
// the nesting counter.
NodeId sequential_statement(Parser& p);

// The rest of a signal or variable assignment (simple, conditional, force, release) after its target; the
// cursor is on `:=` or `<=`. `start` is the statement's first token (its label when there is one).
NodeId assignment_tail(Parser& p, TokenIndex start, std::optional<names::Identifier> label, NodeId target);
// [in | out] after `force` or `release`.
vhdl_ast::ForceMode force_mode(Parser& p);
// [transport | [reject time] inertial]; empty optional on failure.
std::optional<vhdl_ast::DelayMechanism> delay_mechanism(Parser& p);

// ---- Waveforms, conditional and selected forms -------------------------------------------------------

// `unaffected` (an absent list) or waveform_element { , waveform_element }; empty optional on failure.
std::optional<NodeList> waveform(Parser& p);
// value_expression [after time_expression]
NodeId waveform_element(Parser& p);

// ConditionalWaveform or ConditionalExpression nodes, each with whether it has a `when` condition.
using ConditionalParts = std::vector<ConditionalPart>;
// waveform [when condition] { else waveform [when condition] }
std::optional<ConditionalParts> conditional_waveforms(Parser& p);
// expression [when condition] { else expression [when condition] }
std::optional<ConditionalParts> conditional_expressions(Parser& p);
// waveform when choices { , waveform when choices }; a bad alternative becomes an Error node.
std::optional<NodeList> selected_waveforms(Parser& p);
// expression when choices { , expression when choices }; a bad alternative becomes an Error node.
std::optional<NodeList> selected_expressions(Parser& p);
// waveform when choices
NodeId selected_waveform_alternative(Parser& p);
// expression when choices
NodeId selected_expression_alternative(Parser& p);

// ---- Concurrent statements ---------------------------------------------------------------------------

// One concurrent statement with its label; the statement list has opened construct 18 and raised the
// nesting counter. A statement whose required label is missing is reported and yields an Error node.
NodeId concurrent_statement(Parser& p);

// assert condition [report expression] [severity expression] ;  A condition of 0 means failure.
struct AssertionParts {
  NodeId condition;
  NodeId report;
  NodeId severity;
};
AssertionParts assertion(Parser& p);

// Concurrent assertion, selected, conditional or simple signal assignment, or procedure call.
NodeId concurrent_assertion_call_or_assignment(Parser& p, TokenIndex start,
                                               std::optional<names::Identifier> label, bool postponed);
// label : block [( guard )] [is] header declarations begin statements end block [label] ;
NodeId block_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
// label : for | if | case ... generate ... end generate [label] ;
NodeId generate_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
// [postponed] process [( all | sensitivity_list )] [is] declarations begin statements end ... ;
NodeId process_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
// label : [component] name | entity name [( architecture )] | configuration name, maps, ;
NodeId component_instantiation_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
// [declarations begin] {concurrent_statement} [end [alternative_label] ;] of one generate alternative.
// `label_token` is the alternative label's token (used only when `alternative_label` is set).
NodeId generate_statement_body(Parser& p, std::optional<names::Identifier> alternative_label,
                               TokenIndex label_token, TokenSet stop);

// identifier in discrete_range
NodeId parameter_specification(Parser& p);

// The closing `end keyword [label] ;` of a compound statement. `failed` only when the parse cannot go on;
// a missing `end` (reported) leaves `label` empty.
struct StatementEnd {
  bool failed = false;
  std::optional<EndLabel> label;
};
StatementEnd end_of_construct(Parser& p, TokenKind keyword, std::optional<names::Identifier> label);

}  // namespace vhdl_parser

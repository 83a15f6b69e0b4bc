// The syntax-tree builder of one design unit: spans, node pushes, Error nodes, diagnostics, queries and
// checks.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "ast-core/names.h"
#include "source/file.h"
#include "util/result.h"
#include "vhdl/ast/construct.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/ast/node.h"
#include "vhdl/lexer/document.h"
#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser {

using source::file::Span;
using vhdl_ast::NodeId;
// Index of a token of the document; the end of a token range is one past its last token.
using TokenIndex = std::uint32_t;
// Index of a diagnostic in the builder's list.
using DiagnosticIndex = std::uint32_t;

// What a sub-rule hands back instead of a node: the offending tokens and the construct it expected.
struct ParseFailure {
  TokenIndex first = 0;
  TokenIndex end = 0;
  vhdl_ast::ConstructId expected = vhdl_ast::NO_CONSTRUCT;
  friend bool operator==(const ParseFailure&, const ParseFailure&) = default;
};
using NodeOutcome = util::Result<NodeId, ParseFailure>;
using ListOutcome = util::Result<std::vector<NodeId>, ParseFailure>;

// One builder diagnostic: the node it belongs to (none: 0) and the record.
struct BuilderDiagnostic {
  NodeId node;
  vhdl_diagnostic::Diagnostic diagnostic;
};

// Designator-span slots: 0 the naming token, 1 the name after `end`, 2 an architecture in parentheses.
inline constexpr std::uint8_t NAME_SLOT = 0;
inline constexpr std::uint8_t END_NAME_SLOT = 1;
inline constexpr std::uint8_t ARCHITECTURE_SLOT = 2;
// Further spans of nodes by (node id, slot), ordered by key: appended while building and sorted on the first
// lookup after an append; a later span under the same key replaces an earlier one.
class DesignatorSpans {
 public:
  using Key = std::pair<std::uint32_t, std::uint8_t>;
  using Entry = std::pair<Key, Span>;
  using const_iterator = std::vector<Entry>::const_iterator;

  DesignatorSpans() = default;
  // Entries sorted by key, each key once.
  static DesignatorSpans from_sorted(std::vector<Entry> entries);
  void insert_or_assign(Key key, Span span);
  const_iterator find(Key key) const;
  bool contains(Key key) const { return find(key) != end(); }
  // The span under a key that is present.
  const Span& at(Key key) const;
  const_iterator begin() const;
  const_iterator end() const;
  std::size_t size() const;
  bool empty() const { return entries_.empty(); }
  // The entries as stored, in no set order: under one key a later entry replaces an earlier one.
  std::span<const Entry> unordered() const { return entries_; }

 private:
  void normalise() const;
  mutable std::vector<Entry> entries_;
  mutable bool sorted_ = true;
};

// One parsed element of a parenthesized list.
struct ElementValue {
  enum class Kind : std::uint32_t { Expression, Range, SubtypeIndication, Open, Inertial, Others, Error };
  Kind kind = Kind::Expression;
  NodeId node;
  TokenIndex first = 0;
  TokenIndex end = 0;
};

// An element with what stands before its arrow (choices or the formal part; empty when positional).
struct AssociationItem {
  std::vector<ElementValue> choices;
  ElementValue value;
};

// One suffix of a name; `end` is one past the suffix's last token.
struct NameSuffix {
  enum class Kind : std::uint8_t { Selected, Parenthesized, Attribute };
  Kind kind = Kind::Selected;
  TokenIndex end = 0;
  // Selected: the suffix as a SelectedName stores it, its tokens, the text of a string that spells no
  // operator (kept in the unit), and the suffix token.
  vhdl_ast::Designator suffix;
  bool suffix_all = false;
  TokenIndex suffix_first = 0;
  TokenIndex suffix_end = 0;
  std::optional<std::string_view> invalid_operator;
  TokenIndex suffix_token = 0;
  // Parenthesized.
  std::vector<AssociationItem> items;
  // Attribute: the designator, its signature and expression (none: 0), the designator token.
  vhdl_ast::AttributeDesignator attribute;
  NodeId signature;
  NodeId expression;
  TokenIndex designator_token = 0;
};

// A part of a conditional waveform or expression list and whether it has a `when` condition.
struct ConditionalPart {
  NodeId node;
  bool has_condition = false;
};

// The designator of a string literal: an operator, or a text that spells none with its tokens.
struct StringDesignator {
  std::optional<names::Operator> op;
  std::string text;
  TokenIndex first = 0;
  TokenIndex end = 0;
};

// One step along a name's prefix chain (type_mark_step).
struct TypeMarkStep {
  bool proceed = false;
  NodeId next;
  bool ends_in_simple_name = false;
  // The step passed 'SUBTYPE or 'ELEMENT: what follows names an object, which may be indexed or sliced.
  bool object_below = false;
};

// An identifier of an identifier list and its token.
struct IdentifierItem {
  vhdl_ast::Designator name;
  TokenIndex token = 0;
};

// The declaration class of declare_each.
enum class DeclarationClass : std::uint8_t { Signal, File, Constant, Variable, InterfaceObject, Element };

// Everything of a declaration with an identifier list but the names, shared by its nodes.
struct SharedDeclarationParts {
  vhdl_ast::ObjectClass object_class = vhdl_ast::ObjectClass::Unspecified;
  vhdl_ast::Mode mode = vhdl_ast::Mode::Unspecified;
  bool bus = false;
  NodeId subtype;
  NodeId default_value;
  vhdl_ast::SignalKind signal_kind = vhdl_ast::SignalKind::None;
  NodeId open_information;
  bool shared = false;
};

// A name written after `end`, with its tokens.
struct EndName {
  vhdl_ast::Designator designator;
  TokenIndex first = 0;
  TokenIndex end = 0;
};
// A label written after `end`, with its tokens.
struct EndLabel {
  names::Identifier identifier;
  TokenIndex first = 0;
  TokenIndex end = 0;
};
// `function` or `procedure` written after `end`.
struct EndWord {
  bool is_function = false;
  TokenIndex first = 0;
  TokenIndex end = 0;
};
// A string used as a designator that spells no operator.
struct InvalidOperatorText {
  TokenIndex first = 0;
  TokenIndex end = 0;
  std::string_view text;
};
// An alternative of an if- or case-generate statement: its label (none when empty) and the label token.
struct AlternativeLabel {
  std::optional<names::Identifier> label;
  TokenIndex token = 0;
};

// What the builder hands to the driver at the end of a unit's parse.
struct BuiltUnit {
  vhdl_ast::DesignUnit unit;
  std::vector<BuilderDiagnostic> diagnostics;
  DesignatorSpans designator_spans;
};

class Builder {
 public:
  explicit Builder(const vhdl_lexer::Document& document);
  Builder(Builder&&) noexcept = default;
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  const vhdl_lexer::Document& document() const { return *document_; }
  // The shared nesting-depth counter of the grammar rules.
  std::uint32_t& nesting_depth() { return nesting_depth_; }
  std::uint32_t nesting_depth() const { return nesting_depth_; }

  // ---- Spans -----------------------------------------------------------------------------------------
  // From the start of token `first` to the end of token end-1 (the text length past the table).
  Span span_of_tokens(TokenIndex first, TokenIndex end) const;
  Span single_token_span(TokenIndex token) const { return span_of_tokens(token, token + 1); }
  // As span_of_tokens, but an empty range after token first-1 sits at that token's end.
  Span error_span(TokenIndex first, TokenIndex end) const;

  // ---- Nodes -----------------------------------------------------------------------------------------
  // Pushes a node spanning the tokens [first, end).
  template <vhdl_ast::Payload P>
  NodeId build(const P& payload, TokenIndex first, TokenIndex end) {
    return push(payload, span_of_tokens(first, end));
  }
  // Pushes a node with a given span.
  template <vhdl_ast::Payload P>
  NodeId push(const P& payload, Span span) {
    ArenaWrite guard(arena_flag_);
    return unit_.push(payload, span);
  }
  // Copies a list of children into the unit.
  vhdl_ast::NodeList list(std::span<const NodeId> ids);
  // Copies small records (branches, library names, entity classes) into the unit.
  template <class T>
  vhdl_ast::ArenaArray<T> array(std::span<const T> values) {
    return vhdl_ast::ArenaArray<T>::of(unit_.arena().copy(values));
  }
  // Copies a text or an identifier into the unit, so it outlives the document.
  std::string_view text(std::string_view text);
  names::Identifier identifier(names::Identifier id);
  vhdl_ast::Designator designator(vhdl_ast::Designator designator);
  const vhdl_ast::Node& node(NodeId id) const;
  vhdl_ast::NodeKind kind(NodeId id) const { return node(id).kind(); }
  Span node_span(NodeId id) const;
  std::size_t node_count() const { return unit_.size(); }
  // Makes room for `nodes` nodes ahead of the parse.
  void reserve_nodes(std::size_t nodes) { unit_.reserve(nodes); }
  const vhdl_ast::DesignUnit& unit() const { return unit_; }

  // ---- Designator spans ------------------------------------------------------------------------------
  // The span of one token under (node, 0); nothing for an Error node.
  void set_designator_span(NodeId node, TokenIndex token);
  // The span of [first, end) under (node, slot).
  void record_designator_span(NodeId node, std::uint8_t slot, TokenIndex first, TokenIndex end);
  const DesignatorSpans& designator_spans() const { return designator_spans_; }

  // ---- Error nodes and diagnostics -------------------------------------------------------------------
  // An Error node over [first, end) referring to diagnostic `index`.
  NodeId build_error(DiagnosticIndex index, TokenIndex first, TokenIndex end);
  // An Error node and the diagnostic it refers to, linked both ways.
  NodeId build_error_with(vhdl_diagnostic::Diagnostic diagnostic, TokenIndex first, TokenIndex end);
  // A failure becomes an invalid-construct diagnostic and an Error node, unless the context is 254.
  NodeOutcome node_or_error(vhdl_ast::ConstructId context, NodeOutcome outcome);
  DiagnosticIndex push_diagnostic(NodeId node, vhdl_diagnostic::Diagnostic diagnostic);
  // Replaces a diagnostic (the missing-end upgrade of a missing-token diagnostic).
  void replace_diagnostic(DiagnosticIndex index, vhdl_diagnostic::Diagnostic diagnostic);
  // The kind and payload of a diagnostic; none past the end of the list.
  std::optional<std::pair<vhdl_diagnostic::VhdlDiagnosticKind, vhdl_diagnostic::Payload>> diagnostic_kind(
      DiagnosticIndex index) const;
  const vhdl_diagnostic::Diagnostic& diagnostic(DiagnosticIndex index) const;
  std::size_t diagnostic_count() const { return diagnostics_.size(); }
  std::span<const BuilderDiagnostic> diagnostics() const { return diagnostics_; }

  // ---- Node queries ----------------------------------------------------------------------------------
  // The node when it is a SimpleName, SelectedName, AttributeName, Dereference or Error.
  NodeId name_kind_check(NodeId node) const;
  // One step down a type mark's prefix chain; `object` when the step is below 'SUBTYPE or 'ELEMENT.
  TypeMarkStep type_mark_step(NodeId node, bool object = false) const;
  // The node when it is a `range` or `reverse_range` attribute name.
  NodeId range_attribute(NodeId node) const;
  // The waveform elements of a single unconditional ConditionalWaveform.
  std::optional<std::vector<NodeId>> unconditional_waveform(std::span<const ConditionalPart> parts) const;
  // The value of a single unconditional ConditionalExpression.
  std::optional<NodeId> unconditional_expression(std::span<const ConditionalPart> parts) const;
  // The node when it is a name (kinds 64-69, 71-80) or an Error node; none otherwise.
  NodeId name_node(NodeId node) const;

  // ---- Token readers ---------------------------------------------------------------------------------
  // The identifier of an identifier token (copied into the unit); empty basic otherwise.
  names::Identifier token_identifier(TokenIndex token);
  StringDesignator string_designator(TokenIndex token, TokenIndex first, TokenIndex end) const;
  std::uint32_t character_of(TokenIndex token) const;
  // The extended identifier "text" (with quotes).
  names::Identifier operator_designator(std::string_view text);

  // ---- Compound builders -----------------------------------------------------------------------------
  NodeOutcome apply_name_suffixes(NodeId prefix, TokenIndex first, std::span<NameSuffix> suffixes,
                                  vhdl_ast::ConstructId context);
  NodeOutcome build_association_element(const AssociationItem& item);
  ListOutcome collect_association_elements(std::span<const AssociationItem> items,
                                           vhdl_ast::ConstructId context);
  ListOutcome collect_element_associations(std::span<const AssociationItem> items,
                                           vhdl_ast::ConstructId context);
  ListOutcome collect_choices(std::span<const ElementValue> values, vhdl_ast::ConstructId context);
  ListOutcome collect_associations(std::span<const AssociationItem> items, vhdl_ast::ConstructId context);
  NodeOutcome build_parenthesized(std::span<const AssociationItem> items, TokenIndex first, TokenIndex end,
                                  vhdl_ast::ConstructId context);
  NodeOutcome build_element_association(const AssociationItem& item, vhdl_ast::ConstructId context);
  NodeOutcome build_choice(const ElementValue& value, vhdl_ast::ConstructId context);
  NodeId build_abstract_literal(
      const util::Result<vhdl_lexer::AbstractValue, vhdl_lexer::ValueError>& literal, NodeId unit,
      TokenIndex first, TokenIndex end);
  NodeId build_bit_string_literal(TokenIndex token, TokenIndex first, TokenIndex end);
  NodeId build_unary_operation(names::Operator op, TokenIndex operator_token, NodeId operand,
                               TokenIndex first, TokenIndex end);
  NodeId build_binary_operation(names::Operator op, TokenIndex operator_token, NodeId left, NodeId right,
                                TokenIndex first, TokenIndex end);
  // One declaration node per identifier, all over [first, end), each with its own name span.
  std::vector<NodeId> declare_each(std::span<const IdentifierItem> items, const SharedDeclarationParts& parts,
                                   DeclarationClass declaration_class, TokenIndex first, TokenIndex end);

  // ---- End checks ------------------------------------------------------------------------------------
  void check_end_name(NodeId node, vhdl_ast::Designator declared, std::optional<EndName> end_name);
  void check_end_label(NodeId node, std::optional<names::Identifier> label,
                       std::optional<EndLabel> end_label);
  void check_end_subprogram_kind(NodeId node, bool is_function, std::optional<EndWord> end_word);
  void check_end_postponed(NodeId node, bool process_postponed, bool end_postponed, TokenIndex token);
  void check_end_case_marker(NodeId node, bool matching, bool end_marked, TokenIndex token);
  void report_invalid_operator_symbol(NodeId node, std::optional<InvalidOperatorText> text);
  // `pure` or `impure` at `token` before a subprogram instantiation declaration.
  void report_instance_purity(NodeId node, TokenIndex token);
  void check_duplicate_alternative_labels(NodeId node, std::span<const AlternativeLabel> alternatives);

  // Hands the unit, its diagnostics and designator spans over (the builder is spent).
  BuiltUnit take() &&;

 private:
  // Write access to the arena for one operation; a second writer is an internal error.
  class ArenaWrite {
   public:
    explicit ArenaWrite(std::int32_t& flag);
    ~ArenaWrite() { flag_ = 0; }
    ArenaWrite(const ArenaWrite&) = delete;
    ArenaWrite& operator=(const ArenaWrite&) = delete;

   private:
    std::int32_t& flag_;
  };
  void report_unexpected(NodeId node, vhdl_diagnostic::TokenDescription found,
                         std::vector<vhdl_diagnostic::TokenDescription> expected,
                         vhdl_ast::ConstructId context, Span span);

  const vhdl_lexer::Document* document_;
  std::uint32_t nesting_depth_ = 0;
  std::int32_t arena_flag_ = 0;
  vhdl_ast::DesignUnit unit_;
  std::int32_t diagnostics_flag_ = 0;
  std::vector<BuilderDiagnostic> diagnostics_;
  DesignatorSpans designator_spans_;
};

// Keeps the nodes reachable from the root, renumbered in pre-order, the diagnostics that still matter
// (moved into the unit), and the designator spans of kept nodes.
void compact_unit(BuiltUnit& built, NodeId root);

}  // namespace vhdl_parser

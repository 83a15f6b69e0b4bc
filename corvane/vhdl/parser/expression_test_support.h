// Test helpers of the expression rules: run one rule over a text and print the nodes it built.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "vhdl/parser/bracket_table.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser::testing {

// One text, its tokens and a fresh parser at its first token.
struct Fixture {
  explicit Fixture(std::string text)
      : document(std::make_unique<vhdl_lexer::Document>(vhdl_tokenizer::lex_and_tokenize(std::move(text)))),
        brackets(std::make_unique<BracketTable>(BracketTable::build(*document))),
        parser(std::make_unique<Parser>(*document, *brackets, 0)) {}

  Parser& p() { return *parser; }
  const Builder& builder() const { return parser->builder(); }

  // The codes of the reported diagnostics, in order.
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const auto& entry : builder().diagnostics())
      out.emplace_back(vhdl_diagnostic::code(entry.diagnostic.kind));
    return out;
  }
  // The pending failure's code, or "" when none is pending.
  std::string pending_code() const {
    auto failure = parser->pending_failure();
    return failure ? std::string(vhdl_diagnostic::code(failure->kind)) : std::string();
  }
  // The expected items of the pending failure, as printed ("`)`", "expression").
  std::vector<std::string> pending_expected() const;

  std::string shape(NodeId node) const;

  std::unique_ptr<vhdl_lexer::Document> document;
  std::unique_ptr<BracketTable> brackets;
  std::unique_ptr<Parser> parser;
};

namespace detail {

inline std::string identifier_text(names::Identifier id) { return id.display(); }

inline std::string designator_text(const vhdl_ast::Designator& d) {
  switch (d.kind) {
    case vhdl_ast::Designator::Kind::None:
      return "-";
    case vhdl_ast::Designator::Kind::Identifier:
      return identifier_text(d.identifier);
    case vhdl_ast::Designator::Kind::Character:
      return "'" + std::string(1, static_cast<char>(d.character)) + "'";
    case vhdl_ast::Designator::Kind::Operator:
      return "\"" + std::string(names::spelling(d.op)) + "\"";
  }
  return "?";
}

}  // namespace detail

// A compact S-expression of a node and its children: (+ a (* b c)), (apply f x), (agg (=> (others) 0)).
inline std::string shape_of(const Builder& builder, NodeId node) {
  using namespace vhdl_ast;
  if (!node) return "0";
  auto list = [&](const NodeList& items) {
    std::string out;
    for (NodeId item : items) out += " " + shape_of(builder, item);
    return out;
  };
  auto child = [&](NodeId id) { return shape_of(builder, id); };
  return builder.node(node).visit([&](const auto& payload) -> std::string {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, SimpleName>) {
      return detail::identifier_text(payload.identifier);
    } else if constexpr (std::is_same_v<P, OperatorSymbol>) {
      return "(op " + std::string(names::spelling(payload.op)) + ")";
    } else if constexpr (std::is_same_v<P, CharacterLiteral>) {
      return "'" + std::string(1, static_cast<char>(payload.character)) + "'";
    } else if constexpr (std::is_same_v<P, SelectedName>) {
      return "(sel " + child(payload.prefix) + " " +
             (payload.suffix_all ? "all" : detail::designator_text(payload.suffix)) + ")";
    } else if constexpr (std::is_same_v<P, AttributeName>) {
      std::string out =
          "(attr " + child(payload.prefix) + " " + detail::identifier_text(payload.attribute.name);
      if (payload.signature) out += " " + child(payload.signature);
      if (payload.expression) out += " " + child(payload.expression);
      return out + ")";
    } else if constexpr (std::is_same_v<P, ExternalName>) {
      static constexpr const char* CLASSES[] = {"?", "constant", "signal", "variable", "file"};
      static constexpr const char* PATHS[] = {"@", ".", "^"};
      std::string out = std::string("(ext ") + CLASSES[static_cast<int>(payload.object_class)] + " " +
                        PATHS[static_cast<int>(payload.path_kind)];
      if (payload.path_kind == PathKind::Relative) out += std::to_string(payload.up_count);
      if (payload.path_kind == PathKind::Package) out += detail::identifier_text(payload.library);
      return out + list(payload.elements) + " " + detail::identifier_text(payload.object) + " " +
             child(payload.subtype) + ")";
    } else if constexpr (std::is_same_v<P, PathnameElement>) {
      std::string out = detail::identifier_text(payload.identifier);
      if (payload.index_expression) out += "(" + child(payload.index_expression) + ")";
      return out;
    } else if constexpr (std::is_same_v<P, ApplyArguments>) {
      return "(apply " + child(payload.prefix) + list(payload.arguments) + ")";
    } else if constexpr (std::is_same_v<P, Slicing>) {
      return "(slice " + child(payload.prefix) + " " + child(payload.range) + ")";
    } else if constexpr (std::is_same_v<P, CallFunction>) {
      return "(call " + child(payload.function_name) + list(payload.associations) + ")";
    } else if constexpr (std::is_same_v<P, AssociationElement>) {
      return "(=> " + child(payload.formal) + " " + child(payload.actual) + ")";
    } else if constexpr (std::is_same_v<P, OpenActual>) {
      return "open";
    } else if constexpr (std::is_same_v<P, InertialActual>) {
      return "(inertial " + child(payload.expression) + ")";
    } else if constexpr (std::is_same_v<P, NumericLiteral>) {
      return payload.value.kind == AbstractValue::Kind::Integer ? std::to_string(payload.value.integer)
                                                                : std::to_string(payload.value.real);
    } else if constexpr (std::is_same_v<P, PhysicalLiteral>) {
      return "(phys " + std::to_string(payload.value.integer) + " " + child(payload.unit) + ")";
    } else if constexpr (std::is_same_v<P, StringLiteral>) {
      return "\"" + std::string(payload.text) + "\"";
    } else if constexpr (std::is_same_v<P, BitStringLiteral>) {
      return "b\"" + std::string(payload.bits) + "\"";
    } else if constexpr (std::is_same_v<P, NullLiteral>) {
      return "null";
    } else if constexpr (std::is_same_v<P, Aggregate>) {
      return "(agg" + list(payload.associations) + ")";
    } else if constexpr (std::is_same_v<P, ElementAssociation>) {
      if (payload.choices.empty()) return child(payload.expression);
      return "(=>" + list(payload.choices) + " " + child(payload.expression) + ")";
    } else if constexpr (std::is_same_v<P, ExpressionChoice>) {
      return child(payload.expression);
    } else if constexpr (std::is_same_v<P, RangeChoice>) {
      return child(payload.range);
    } else if constexpr (std::is_same_v<P, OthersChoice>) {
      return "others";
    } else if constexpr (std::is_same_v<P, ParenthesizedExpression>) {
      return "(paren " + child(payload.expression) + ")";
    } else if constexpr (std::is_same_v<P, UnaryOperation>) {
      return "(" + std::string(names::spelling(payload.op)) + " " + child(payload.operand) + ")";
    } else if constexpr (std::is_same_v<P, BinaryOperation>) {
      return "(" + std::string(names::spelling(payload.op)) + " " + child(payload.left) + " " +
             child(payload.right) + ")";
    } else if constexpr (std::is_same_v<P, QualifiedExpression>) {
      return "(qual " + child(payload.type_mark) + " " + child(payload.operand) + ")";
    } else if constexpr (std::is_same_v<P, Allocator>) {
      return "(new " + child(payload.subject) + ")";
    } else if constexpr (std::is_same_v<P, ExplicitRange>) {
      return "(" + child(payload.left) + (payload.direction == RangeDirection::To ? " to " : " downto ") +
             child(payload.right) + ")";
    } else if constexpr (std::is_same_v<P, SubtypeIndication>) {
      std::string out = "(si";
      if (payload.resolution_indication) out += " " + child(payload.resolution_indication);
      out += " " + child(payload.type_mark);
      if (payload.constraint) out += " " + child(payload.constraint);
      return out + ")";
    } else if constexpr (std::is_same_v<P, RangeConstraint>) {
      return "(range " + child(payload.range) + ")";
    } else if constexpr (std::is_same_v<P, ArrayConstraint>) {
      std::string out = payload.index_ranges.present ? "(index" + list(payload.index_ranges) : "(index open";
      if (payload.element_constraint) out += " " + child(payload.element_constraint);
      return out + ")";
    } else if constexpr (std::is_same_v<P, RecordConstraint>) {
      return "(record" + list(payload.elements) + ")";
    } else if constexpr (std::is_same_v<P, RecordElementConstraint>) {
      return "(" + detail::identifier_text(payload.element_name) + " " + child(payload.constraint) + ")";
    } else if constexpr (std::is_same_v<P, ResolutionFunction>) {
      return "(resolve " + child(payload.function_name) + ")";
    } else if constexpr (std::is_same_v<P, ElementResolution>) {
      return "(element " + child(payload.resolution) + ")";
    } else if constexpr (std::is_same_v<P, RecordResolution>) {
      return "(records" + list(payload.elements) + ")";
    } else if constexpr (std::is_same_v<P, RecordElementResolution>) {
      return "(" + detail::identifier_text(payload.element_name) + " " +
             child(payload.resolution_indication) + ")";
    } else if constexpr (std::is_same_v<P, Signature>) {
      std::string out = "[" + list(payload.parameter_types);
      if (payload.return_type) out += " return " + child(payload.return_type);
      return out + " ]";
    } else if constexpr (std::is_same_v<P, BindingIndication>) {
      return "(binding " + child(payload.entity_aspect) + " (generic" + list(payload.generic_map) +
             ") (port" + list(payload.port_map) + "))";
    } else if constexpr (std::is_same_v<P, EntityAspectEntity>) {
      std::string out = "(entity " + child(payload.entity_name);
      if (!payload.architecture.empty()) out += " " + detail::identifier_text(payload.architecture);
      return out + ")";
    } else if constexpr (std::is_same_v<P, EntityAspectConfiguration>) {
      return "(configuration " + child(payload.configuration_name) + ")";
    } else if constexpr (std::is_same_v<P, EntityAspectOpen>) {
      return "open";
    } else if constexpr (std::is_same_v<P, ComponentSpecification>) {
      static constexpr const char* KINDS[] = {"", "others", "all"};
      return std::string("(spec ") + KINDS[static_cast<int>(payload.labels.kind)] +
             list(payload.labels.names) + " : " + child(payload.component_name) + ")";
    } else if constexpr (std::is_same_v<P, Error>) {
      return "error";
    } else {
      return std::string(kind_name(P::KIND));
    }
  });
}

inline std::string Fixture::shape(NodeId node) const { return shape_of(builder(), node); }

inline std::vector<std::string> Fixture::pending_expected() const {
  std::vector<std::string> out;
  auto failure = parser->pending_failure();
  if (!failure) return out;
  const auto* unexpected = std::get_if<vhdl_diagnostic::UnexpectedToken>(&failure->payload);
  if (!unexpected) return out;
  for (const auto& item : unexpected->expected) {
    switch (item.tag) {
      case vhdl_diagnostic::TokenDescription::Tag::Text:
        out.push_back("`" + item.text + "`");
        break;
      case vhdl_diagnostic::TokenDescription::Tag::Construct:
        out.emplace_back(vhdl_ast::construct_name(item.construct));
        break;
      case vhdl_diagnostic::TokenDescription::Tag::EndOfFile:
        out.emplace_back("end of file");
        break;
    }
  }
  return out;
}

// One rule applied to a text: the tree it gives and the tokens left after it (0: all consumed).
struct ShapeCase {
  const char* text;
  const char* shape;
  std::uint32_t left = 0;
};

// Each text parses with the rule, without diagnostics, into the expected shape.
inline void expect_shapes(const std::vector<ShapeCase>& cases, NodeRule rule) {
  for (const ShapeCase& c : cases) {
    Fixture f(c.text);
    NodeId node = rule(f.p());
    ASSERT_TRUE(node) << c.text << ": " << f.pending_code();
    EXPECT_EQ(f.shape(node), c.shape) << c.text;
    EXPECT_EQ(f.p().token_count() - f.p().cursor(), c.left) << c.text;
    EXPECT_TRUE(f.codes().empty()) << c.text;
  }
}

}  // namespace vhdl_parser::testing

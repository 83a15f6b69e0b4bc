#include "vhdl/parser/builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/ast/diagnostic_message.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser {
namespace {

using vhdl_ast::NodeKind;
using Kind = ElementValue::Kind;

struct Fixture {
  explicit Fixture(std::string text)
      : document(vhdl_tokenizer::lex_and_tokenize(std::move(text))), builder(document) {}
  vhdl_lexer::Document document;
  Builder builder;

  Span token(TokenIndex i) const { return document.token_spans()[i]; }
  std::uint32_t length() const { return static_cast<std::uint32_t>(document.text().size()); }
  NodeId name(TokenIndex i) {
    vhdl_ast::SimpleName payload;
    payload.identifier = builder.token_identifier(i);
    return builder.build(payload, i, i + 1);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const BuilderDiagnostic& d : builder.diagnostics())
      out.push_back(session::diagnostic_message(d.diagnostic));
    return out;
  }
};

TEST(BuilderSpans, TokenRangesAndErrorSpans) {
  Fixture f("ab cd ef");
  Builder& b = f.builder;
  EXPECT_EQ(b.span_of_tokens(0, 2), (Span{0, 5}));
  EXPECT_EQ(b.span_of_tokens(1, 1), (Span{3, 3}));
  EXPECT_EQ(b.span_of_tokens(3, 4), (Span{f.length(), f.length()}));
  EXPECT_EQ(b.span_of_tokens(1, 9), (Span{3, 3}));  // last token past the table
  EXPECT_EQ(b.error_span(2, 2), (Span{5, 5}));      // behind the previous token
  EXPECT_EQ(b.error_span(0, 0), (Span{0, 0}));
  EXPECT_EQ(b.error_span(3, 3), (Span{8, 8}));
  EXPECT_EQ(b.error_span(5, 5), (Span{f.length(), f.length()}));
}

TEST(BuilderErrors, NodeOrErrorTurnsAFailureIntoAnInvalidConstruct) {
  Fixture f("ab cd ef");
  Builder& b = f.builder;
  NodeOutcome outcome = b.node_or_error(50, util::Err{ParseFailure{1, 1, 9}});
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(b.kind(outcome.value()), NodeKind::Error);
  EXPECT_EQ(b.node_span(outcome.value()), (Span{2, 2}));
  ASSERT_EQ(b.diagnostic_count(), 1u);
  EXPECT_EQ(b.diagnostic(0).span, (Span{3, 3}));
  EXPECT_EQ(f.messages(), std::vector<std::string>{"expected an expression in a process statement"});
  EXPECT_EQ(b.node(outcome.value()).get<vhdl_ast::Error>().diagnostic, vhdl_ast::DiagnosticId::from_index(0));
}

TEST(BuilderErrors, SpeculativeContextHandsTheFailureBack) {
  Fixture f("ab");
  NodeOutcome outcome = f.builder.node_or_error(254, util::Err{ParseFailure{0, 1, 9}});
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.error(), (ParseFailure{0, 1, 9}));
  EXPECT_EQ(f.builder.diagnostic_count(), 0u);
  EXPECT_EQ(f.builder.node_count(), 0u);
}

TEST(BuilderErrors, ErrorWithDiagnosticIsLinkedBothWays) {
  Fixture f("ab cd");
  f.builder.push_diagnostic(NodeId::none(), vhdl_diagnostic::Diagnostic{});
  vhdl_diagnostic::Diagnostic d;
  d.kind = vhdl_diagnostic::VhdlDiagnosticKind::LiteralOverflow;
  NodeId error = f.builder.build_error_with(d, 1, 2);
  EXPECT_EQ(f.builder.node(error).get<vhdl_ast::Error>().diagnostic, vhdl_ast::DiagnosticId::from_index(1));
  EXPECT_EQ(f.builder.diagnostics()[1].node, error);
  EXPECT_EQ(f.builder.diagnostics()[1].diagnostic.span, f.token(1));
  EXPECT_FALSE(f.builder.diagnostic_kind(2));
  EXPECT_EQ(f.builder.diagnostic_kind(1)->first, vhdl_diagnostic::VhdlDiagnosticKind::LiteralOverflow);
}

TEST(BuilderSpans, DesignatorSpansReplaceAndSkipErrorNodes) {
  Fixture f("ab cd");
  NodeId node = f.name(0);
  f.builder.set_designator_span(node, 0);
  f.builder.set_designator_span(node, 1);
  EXPECT_EQ(f.builder.designator_spans().size(), 1u);
  EXPECT_EQ(f.builder.designator_spans().at({node.value, NAME_SLOT}), f.token(1));
  NodeId error = f.builder.build_error(0, 0, 1);
  f.builder.record_designator_span(error, END_NAME_SLOT, 0, 2);
  EXPECT_EQ(f.builder.designator_spans().size(), 1u);
}

TEST(BuilderLists, DeclareEachSharesChildrenAndSpans) {
  Fixture f("signal a, b, c : bit;");
  NodeId subtype = f.name(7);
  std::vector<IdentifierItem> items;
  for (TokenIndex t : {1u, 3u, 5u})
    items.push_back({vhdl_ast::Designator::of(f.builder.token_identifier(t)), t});
  SharedDeclarationParts parts;
  parts.subtype = subtype;
  std::vector<NodeId> ids = f.builder.declare_each(items, parts, DeclarationClass::Signal, 0, 9);
  ASSERT_EQ(ids.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& signal = f.builder.node(ids[i]).get<vhdl_ast::SignalDeclaration>();
    EXPECT_EQ(signal.subtype, subtype);
    EXPECT_EQ(f.builder.node_span(ids[i]), f.builder.span_of_tokens(0, 9));
    EXPECT_EQ(f.builder.designator_spans().at({ids[i].value, NAME_SLOT}), f.token(items[i].token));
  }
  EXPECT_EQ(f.builder.node(ids[1]).get<vhdl_ast::SignalDeclaration>().name.identifier.text(), "b");
}

TEST(BuilderQueries, NameNodeAndNameKindCheck) {
  Fixture f("a b");
  NodeId simple = f.name(0);
  vhdl_ast::SelectedName selected;
  selected.prefix = simple;
  NodeId sel = f.builder.build(selected, 0, 2);
  NodeId path = f.builder.build(vhdl_ast::PathnameElement{}, 0, 1);
  NodeId literal = f.builder.build(vhdl_ast::NullLiteral{}, 0, 1);
  NodeId error = f.builder.build_error(0, 0, 1);
  EXPECT_EQ(f.builder.name_node(sel), sel);
  EXPECT_FALSE(f.builder.name_node(path));
  EXPECT_FALSE(f.builder.name_node(literal));
  EXPECT_EQ(f.builder.name_node(error), error);
  EXPECT_EQ(f.builder.name_kind_check(sel), sel);
  EXPECT_FALSE(f.builder.name_kind_check(literal));
}

NodeId attribute(Fixture& f, NodeId prefix, std::uint8_t code, NodeId expression = NodeId::none()) {
  vhdl_ast::AttributeName payload;
  payload.prefix = prefix;
  payload.attribute.predefined = code;
  payload.expression = expression;
  return f.builder.build(payload, 0, 1);
}

TEST(BuilderQueries, TypeMarkStepAndRangeAttribute) {
  Fixture f("t p");
  NodeId t = f.name(0);
  NodeId base = attribute(f, t, 0);
  NodeId base_with_argument = attribute(f, t, 0, t);
  NodeId high = attribute(f, t, 3);
  vhdl_ast::SelectedName selected;
  selected.prefix = t;
  selected.suffix = vhdl_ast::Designator::of(names::Identifier::basic("t"));
  NodeId p_t = f.builder.build(selected, 0, 2);
  selected.suffix = vhdl_ast::Designator::of_operator(names::Operator::And);
  NodeId p_and = f.builder.build(selected, 0, 2);

  EXPECT_EQ(f.builder.type_mark_step(base).next, t);
  EXPECT_TRUE(f.builder.type_mark_step(base).proceed);
  EXPECT_FALSE(f.builder.type_mark_step(base_with_argument).proceed);
  EXPECT_FALSE(f.builder.type_mark_step(high).ends_in_simple_name);
  EXPECT_TRUE(f.builder.type_mark_step(p_t).proceed);
  EXPECT_FALSE(f.builder.type_mark_step(p_and).proceed);
  EXPECT_TRUE(f.builder.type_mark_step(t).ends_in_simple_name);

  NodeId reverse = attribute(f, t, 16);
  EXPECT_EQ(f.builder.range_attribute(reverse), reverse);
  NodeId range = attribute(f, t, 15, t);
  EXPECT_EQ(f.builder.range_attribute(range), range);
  EXPECT_FALSE(f.builder.range_attribute(attribute(f, t, 17)));
  EXPECT_FALSE(f.builder.range_attribute(f.builder.build(vhdl_ast::ExplicitRange{}, 0, 1)));
}

TEST(BuilderQueries, UnconditionalParts) {
  Fixture f("a");
  NodeId value = f.name(0);
  NodeId element = f.builder.build(vhdl_ast::WaveformElement{value, NodeId::none()}, 0, 1);
  vhdl_ast::ConditionalWaveform waveform;
  std::vector<NodeId> elements{element};
  waveform.waveform = f.builder.list(elements);
  NodeId wave = f.builder.build(waveform, 0, 1);
  NodeId expression = f.builder.build(vhdl_ast::ConditionalExpression{value, NodeId::none()}, 0, 1);

  std::vector<ConditionalPart> single{{wave, false}};
  EXPECT_EQ(f.builder.unconditional_waveform(single), std::optional(elements));
  std::vector<ConditionalPart> conditioned{{wave, true}};
  EXPECT_FALSE(f.builder.unconditional_waveform(conditioned));
  std::vector<ConditionalPart> two{{wave, false}, {wave, false}};
  EXPECT_FALSE(f.builder.unconditional_waveform(two));
  EXPECT_FALSE(f.builder.unconditional_waveform({}));
  std::vector<ConditionalPart> expressions{{expression, false}};
  EXPECT_EQ(f.builder.unconditional_expression(expressions), std::optional(value));
  EXPECT_FALSE(f.builder.unconditional_expression(single));
}

TEST(BuilderReaders, TokenValues) {
  Fixture f("\"AND\" \"==\" ; signal abc \\Ext\\");
  StringDesignator op = f.builder.string_designator(0, 0, 1);
  EXPECT_EQ(op.op, names::Operator::And);
  StringDesignator text = f.builder.string_designator(1, 1, 2);
  EXPECT_FALSE(text.op);
  EXPECT_EQ(text.text, "==");
  EXPECT_EQ(f.builder.string_designator(2, 2, 3).text, "");
  EXPECT_EQ(f.builder.character_of(0), 0u);
  EXPECT_TRUE(f.builder.token_identifier(3).empty());
  EXPECT_EQ(f.builder.token_identifier(4), names::Identifier::basic("ABC"));
  EXPECT_EQ(f.builder.token_identifier(5), names::Identifier::extended("Ext"));
  Fixture characters("( 'x' , '\xC3\xA9'");
  EXPECT_EQ(characters.builder.character_of(1), 120u);
  EXPECT_EQ(characters.builder.character_of(3), 0xE9u);
  names::Identifier quoted = f.builder.operator_designator("abc");
  EXPECT_TRUE(quoted.is_extended());
  EXPECT_EQ(quoted.text(), "\"abc\"");
}

ElementValue expression_value(NodeId node, TokenIndex first) {
  return {Kind::Expression, node, first, first + 1};
}

TEST(BuilderCompound, AssociationElements) {
  Fixture f("p x \"and\" \"abc\" r");
  NodeId p = f.name(0);
  NodeId x = f.name(1);
  NodeId and_string = f.builder.build(vhdl_ast::StringLiteral{f.builder.text("and"), {}}, 2, 3);
  NodeId abc_string = f.builder.build(vhdl_ast::StringLiteral{f.builder.text("abc"), {}}, 3, 4);
  ElementValue actual = expression_value(x, 1);

  NodeOutcome named = f.builder.build_association_element({{expression_value(p, 0)}, actual});
  ASSERT_TRUE(named.ok());
  EXPECT_EQ(f.builder.node(named.value()).get<vhdl_ast::AssociationElement>().formal, p);

  NodeOutcome op = f.builder.build_association_element({{expression_value(and_string, 2)}, actual});
  ASSERT_TRUE(op.ok());
  NodeId formal = f.builder.node(op.value()).get<vhdl_ast::AssociationElement>().formal;
  EXPECT_EQ(f.builder.node(formal).get<vhdl_ast::OperatorSymbol>().op, names::Operator::And);

  struct Failing {
    AssociationItem item;
    ParseFailure failure;
  };
  std::vector<Failing> failing = {
      {{{expression_value(abc_string, 3)}, actual}, {3, 4, 14}},
      {{{expression_value(p, 0), expression_value(x, 1)}, actual}, {0, 1, 14}},
      {{{}, {Kind::Range, p, 4, 5}}, {4, 5, 15}},
      {{{}, {Kind::Others, p, 4, 5}}, {4, 5, 15}},
  };
  for (const Failing& c : failing) {
    NodeOutcome outcome = f.builder.build_association_element(c.item);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), c.failure);
  }
  NodeId error = f.builder.build_error(0, 0, 1);
  EXPECT_EQ(
      f.builder.build_association_element({{expression_value(p, 0)}, {Kind::Error, error, 0, 1}}).value(),
      error);
}

TEST(BuilderCompound, ParenthesizedExpressionsAndAggregates) {
  Fixture f("( x , y ) open");
  NodeId x = f.name(1);
  NodeId y = f.name(3);
  std::vector<AssociationItem> one{{{}, expression_value(x, 1)}};
  NodeOutcome parenthesized = f.builder.build_parenthesized(one, 0, 5, 9);
  ASSERT_TRUE(parenthesized.ok());
  EXPECT_EQ(f.builder.kind(parenthesized.value()), NodeKind::ParenthesizedExpression);
  EXPECT_EQ(f.builder.node_span(parenthesized.value()), f.builder.span_of_tokens(0, 5));

  std::vector<AssociationItem> two{{{}, expression_value(x, 1)}, {{}, expression_value(y, 3)}};
  NodeOutcome aggregate = f.builder.build_parenthesized(two, 0, 5, 9);
  ASSERT_TRUE(aggregate.ok());
  const auto& associations = f.builder.node(aggregate.value()).get<vhdl_ast::Aggregate>().associations;
  ASSERT_EQ(associations.size, 2u);
  EXPECT_EQ(f.builder.kind(associations[0]), NodeKind::ElementAssociation);

  NodeId open = f.builder.build(vhdl_ast::OpenActual{}, 5, 6);
  std::vector<AssociationItem> opened{{{}, {Kind::Open, open, 5, 6}}};
  EXPECT_FALSE(f.builder.build_parenthesized(opened, 4, 6, 254).ok());
  EXPECT_EQ(f.builder.diagnostic_count(), 0u);
  NodeOutcome reported = f.builder.build_parenthesized(opened, 4, 6, 52);
  ASSERT_TRUE(reported.ok());
  EXPECT_EQ(f.builder.kind(reported.value()), NodeKind::Error);
  EXPECT_EQ(f.messages(), std::vector<std::string>{"expected an expression in an if statement"});
}

TEST(BuilderCompound, Choices) {
  Fixture f("a b c");
  NodeId a = f.name(0);
  NodeId range = attribute(f, a, 15);
  NodeId others = f.builder.build(vhdl_ast::OthersChoice{}, 2, 3);
  std::vector<ElementValue> values{expression_value(a, 0),
                                   expression_value(range, 0),
                                   {Kind::Range, a, 1, 2},
                                   {Kind::Others, others, 2, 3}};
  ListOutcome choices = f.builder.collect_choices(values, 9);
  ASSERT_TRUE(choices.ok());
  std::vector<NodeKind> kinds;
  for (NodeId id : choices.value()) kinds.push_back(f.builder.kind(id));
  EXPECT_EQ(kinds, (std::vector<NodeKind>{NodeKind::ExpressionChoice, NodeKind::RangeChoice,
                                          NodeKind::RangeChoice, NodeKind::OthersChoice}));
  std::vector<ElementValue> failing{{Kind::Open, a, 0, 1}, expression_value(a, 0)};
  EXPECT_FALSE(f.builder.collect_choices(failing, 254).ok());
}

TEST(BuilderCompound, NameSuffixes) {
  Fixture f("a . b . c ' length");
  NodeId a = f.name(0);
  std::vector<NameSuffix> suffixes(3);
  suffixes[0].suffix = vhdl_ast::Designator::of(names::Identifier::basic("b"));
  suffixes[0].suffix_token = 2;
  suffixes[0].end = 3;
  suffixes[1].suffix = vhdl_ast::Designator::of(names::Identifier::basic("c"));
  suffixes[1].suffix_token = 4;
  suffixes[1].end = 5;
  suffixes[2].kind = NameSuffix::Kind::Attribute;
  suffixes[2].attribute.predefined = 17;
  suffixes[2].designator_token = 6;
  suffixes[2].end = 7;
  NodeOutcome name = f.builder.apply_name_suffixes(a, 0, suffixes, 7);
  ASSERT_TRUE(name.ok());
  const auto& attribute_name = f.builder.node(name.value()).get<vhdl_ast::AttributeName>();
  const auto& c = f.builder.node(attribute_name.prefix).get<vhdl_ast::SelectedName>();
  EXPECT_EQ(f.builder.node(c.prefix).get<vhdl_ast::SelectedName>().prefix, a);
  EXPECT_EQ(f.builder.node_span(name.value()), f.builder.span_of_tokens(0, 7));
  EXPECT_EQ(f.builder.node_span(c.prefix), f.builder.span_of_tokens(0, 3));
  EXPECT_EQ(f.builder.designator_spans().at({name.value().value, NAME_SLOT}), f.token(6));
  EXPECT_EQ(f.builder.designator_spans().at({attribute_name.prefix.value, NAME_SLOT}), f.token(4));
}

TEST(BuilderCompound, ParenthesizedSuffixes) {
  Fixture f("f ( x , y ) p");
  NodeId fn = f.name(0);
  NodeId x = f.name(2);
  NodeId y = f.name(4);
  NodeId p = f.name(6);
  auto call = [&](std::vector<AssociationItem> items, vhdl_ast::ConstructId context) {
    std::vector<NameSuffix> suffixes(1);
    suffixes[0].kind = NameSuffix::Kind::Parenthesized;
    suffixes[0].items = std::move(items);
    suffixes[0].end = 6;
    return f.builder.apply_name_suffixes(fn, 0, suffixes, context);
  };
  NodeOutcome apply = call({{{}, expression_value(x, 2)}, {{}, expression_value(y, 4)}}, 7);
  ASSERT_TRUE(apply.ok());
  EXPECT_EQ(f.builder.node(apply.value()).get<vhdl_ast::ApplyArguments>().arguments.size, 2u);

  NodeOutcome slice = call({{{}, expression_value(attribute(f, x, 15), 2)}}, 7);
  EXPECT_EQ(f.builder.kind(slice.value()), NodeKind::Slicing);
  NodeOutcome length = call({{{}, expression_value(attribute(f, x, 17), 2)}}, 7);
  EXPECT_EQ(f.builder.kind(length.value()), NodeKind::ApplyArguments);

  NodeOutcome named = call({{{expression_value(p, 6)}, expression_value(x, 2)}}, 7);
  ASSERT_TRUE(named.ok());
  EXPECT_EQ(f.builder.kind(named.value()), NodeKind::CallFunction);

  NodeOutcome failing = call({{{}, {Kind::Others, p, 6, 7}}, {{}, expression_value(x, 2)}}, 254);
  ASSERT_FALSE(failing.ok());
  EXPECT_EQ(failing.error().expected, 15);
  NodeOutcome recovered = call({{{}, {Kind::Others, p, 6, 7}}, {{}, expression_value(x, 2)}}, 7);
  ASSERT_TRUE(recovered.ok());
  const auto& associations = f.builder.node(recovered.value()).get<vhdl_ast::CallFunction>().associations;
  EXPECT_EQ(f.builder.kind(associations[0]), NodeKind::Error);
  EXPECT_EQ(f.builder.kind(associations[1]), NodeKind::AssociationElement);
}

TEST(BuilderCompound, LiteralsAndOperations) {
  Fixture f("1 + 2 X\"1F\" 9999999999999999999999");
  NodeId one = f.builder.build_abstract_literal(
      vhdl_lexer::abstract_literal_value(f.document, f.document.tokens()[0]), NodeId::none(), 0, 1);
  EXPECT_EQ(f.builder.node(one).get<vhdl_ast::NumericLiteral>().value.integer, 1u);
  NodeId two = f.builder.build_abstract_literal(
      vhdl_lexer::abstract_literal_value(f.document, f.document.tokens()[2]), NodeId::none(), 2, 3);
  NodeId sum = f.builder.build_binary_operation(names::Operator::Plus, 1, one, two, 0, 3);
  EXPECT_EQ(f.builder.designator_spans().at({sum.value, NAME_SLOT}), f.token(1));
  NodeId bits = f.builder.build_bit_string_literal(3, 3, 4);
  EXPECT_EQ(f.builder.node(bits).get<vhdl_ast::BitStringLiteral>().bits, "00011111");
  NodeId overflow = f.builder.build_abstract_literal(
      vhdl_lexer::abstract_literal_value(f.document, f.document.tokens()[4]), NodeId::none(), 4, 5);
  EXPECT_EQ(f.builder.kind(overflow), NodeKind::Error);
  EXPECT_EQ(f.builder.diagnostics().back().node, overflow);
  EXPECT_EQ(f.messages().back(), "literal out of range");
}

TEST(BuilderChecks, EndNamesAndLabels) {
  Fixture f("E q p \"+\" \"-\"");
  NodeId node = f.name(0);
  auto designator = [&](TokenIndex t) { return vhdl_ast::Designator::of(f.builder.token_identifier(t)); };
  vhdl_ast::Designator e = vhdl_ast::Designator::of(names::Identifier::basic("e"));
  f.builder.check_end_name(node, e, EndName{designator(0), 0, 1});
  EXPECT_EQ(f.builder.designator_spans().at({node.value, END_NAME_SLOT}), f.token(0));
  f.builder.check_end_name(node, vhdl_ast::Designator::of(names::Identifier::extended("e")),
                           EndName{designator(0), 0, 1});
  vhdl_ast::Designator plus = vhdl_ast::Designator::of_operator(names::Operator::Plus);
  f.builder.check_end_name(node, plus, EndName{plus, 3, 4});
  f.builder.check_end_name(node, plus,
                           EndName{vhdl_ast::Designator::of_operator(names::Operator::Minus), 4, 5});
  f.builder.check_end_name(node, plus, std::nullopt);

  names::Identifier p = f.builder.token_identifier(2);
  names::Identifier q = f.builder.token_identifier(1);
  f.builder.check_end_label(node, p, EndLabel{q, 1, 2});
  f.builder.check_end_label(node, std::nullopt, EndLabel{q, 1, 2});
  f.builder.check_end_label(node, p, std::nullopt);
  f.builder.check_end_label(node, p, EndLabel{p, 2, 3});
  EXPECT_EQ(f.messages(),
            (std::vector<std::string>{
                "the name after `end` must be `e`", "the name after `end` must be `\"+\"`",
                "the name after `end` must be `p`", "the statement has no label to repeat after `end`"}));
  EXPECT_EQ(f.builder.diagnostics()[2].diagnostic.span, f.token(1));
  EXPECT_EQ(f.builder.designator_spans().at({node.value, END_NAME_SLOT}), f.token(2));
}

TEST(BuilderChecks, EndWordsAndCaseMarkers) {
  Fixture f("function postponed ; ?");
  NodeId node = f.name(0);
  f.builder.check_end_subprogram_kind(node, false, EndWord{true, 0, 1});
  f.builder.check_end_subprogram_kind(node, false, std::nullopt);
  f.builder.check_end_subprogram_kind(node, true, EndWord{true, 0, 1});
  f.builder.check_end_postponed(node, false, true, 1);
  f.builder.check_end_postponed(node, true, false, 1);
  f.builder.check_end_case_marker(node, true, false, 2);
  f.builder.check_end_case_marker(node, false, true, 3);
  f.builder.check_end_case_marker(node, true, true, 3);
  EXPECT_EQ(f.messages(),
            (std::vector<std::string>{"unexpected `function` in a subprogram body, expected `procedure`",
                                      "unexpected `postponed` in a process statement, expected `process`",
                                      "unexpected `;` in a case statement, expected `?`",
                                      "unexpected `?` in a case statement, expected `;` or an identifier"}));
}

TEST(BuilderChecks, DuplicateAlternativeLabelsAndOperatorSymbols) {
  Fixture f("a A a \\a\\");
  NodeId node = f.name(0);
  std::vector<AlternativeLabel> labels{{f.builder.token_identifier(0), 0},
                                       {std::nullopt, 1},
                                       {f.builder.token_identifier(1), 1},
                                       {f.builder.token_identifier(2), 2},
                                       {f.builder.token_identifier(3), 3}};
  f.builder.check_duplicate_alternative_labels(node, labels);
  f.builder.report_invalid_operator_symbol(node, InvalidOperatorText{0, 1, "abc"});
  f.builder.report_invalid_operator_symbol(node, std::nullopt);
  EXPECT_EQ(f.messages(), (std::vector<std::string>{"duplicate declaration", "duplicate declaration",
                                                    "`\"abc\"` is not an operator symbol"}));
  EXPECT_EQ(f.builder.diagnostics()[0].diagnostic.span, f.token(1));
  EXPECT_EQ(f.builder.diagnostics()[1].diagnostic.span, f.token(2));
}

TEST(BuilderCompaction, KeepsReachableNodesInPreOrderWithTheirDiagnostics) {
  Fixture f("a b c d");
  NodeId abandoned = f.name(3);
  NodeId a = f.name(0);
  NodeId b = f.name(1);
  vhdl_diagnostic::Diagnostic note;
  note.kind = vhdl_diagnostic::VhdlDiagnosticKind::InvalidNumber;
  f.builder.push_diagnostic(abandoned, note);       // dropped with its node
  f.builder.push_diagnostic(NodeId::none(), note);  // kept: it belongs to no node
  note.kind = vhdl_diagnostic::VhdlDiagnosticKind::MissingEnd;
  DiagnosticIndex explained = f.builder.push_diagnostic(abandoned, note);  // kept: an Error node refers to it
  NodeId error = f.builder.build_error(explained, 2, 3);
  vhdl_ast::ApplyArguments apply;
  apply.prefix = a;
  std::vector<NodeId> arguments{b, error, b};
  apply.arguments = f.builder.list(arguments);
  NodeId root = f.builder.build(apply, 0, 4);
  f.builder.set_designator_span(b, 1);
  f.builder.set_designator_span(abandoned, 3);

  BuiltUnit built = std::move(f.builder).take();
  compact_unit(built, root);
  const vhdl_ast::DesignUnit& unit = built.unit;
  ASSERT_EQ(unit.size(), 4u);
  NodeId new_root = NodeId::from_index(0);
  EXPECT_EQ(unit.root(), new_root);
  const auto& kept = unit.node(new_root).get<vhdl_ast::ApplyArguments>();
  EXPECT_EQ(kept.prefix, NodeId::from_index(1));
  EXPECT_EQ(kept.arguments[0], NodeId::from_index(2));
  EXPECT_EQ(kept.arguments[1], NodeId::from_index(3));
  EXPECT_EQ(kept.arguments[2], NodeId::from_index(2));
  EXPECT_EQ(unit.span(NodeId::from_index(2)), f.token(1));
  ASSERT_EQ(unit.diagnostics().size(), 2u);
  EXPECT_EQ(unit.diagnostics()[0].kind, vhdl_diagnostic::VhdlDiagnosticKind::InvalidNumber);
  EXPECT_EQ(unit.node(NodeId::from_index(3)).get<vhdl_ast::Error>().diagnostic,
            vhdl_ast::DiagnosticId::from_index(1));
  EXPECT_EQ(built.designator_spans.size(), 1u);
  EXPECT_EQ(built.designator_spans.at({NodeId::from_index(2).value, NAME_SLOT}), f.token(1));
}

TEST(BuilderCompaction, NotesTheParserParentOfEachNodeUnlessTwoNodesHoldIt) {
  Fixture f("a b");
  NodeId a = f.name(0);
  NodeId b = f.name(1);
  vhdl_ast::ApplyArguments inner;
  inner.prefix = a;
  std::vector<NodeId> twice{b, b};
  inner.arguments = f.builder.list(twice);
  NodeId built_inner = f.builder.build(inner, 0, 2);
  vhdl_ast::ApplyArguments outer;
  outer.prefix = built_inner;
  std::vector<NodeId> shared{a};
  outer.arguments = f.builder.list(shared);
  NodeId root = f.builder.build(outer, 0, 2);

  BuiltUnit built = std::move(f.builder).take();
  compact_unit(built, root);
  vhdl_ast::DesignUnit& unit = built.unit;
  ASSERT_EQ(unit.size(), 4u);
  // Pre-order: the outer call, the inner call, `a`, `b`.
  EXPECT_FALSE(unit.parsed_parent(NodeId::from_index(0)).is_some());
  EXPECT_EQ(unit.parsed_parent(NodeId::from_index(1)), NodeId::from_index(0));
  EXPECT_FALSE(unit.parsed_parent(NodeId::from_index(2)).is_some());  // held by both calls
  EXPECT_EQ(unit.parsed_parent(NodeId::from_index(3)), NodeId::from_index(1));
  EXPECT_FALSE(unit.parsed_parent(NodeId::from_index(4)).is_some());  // past the nodes
  // Reordering the nodes again drops them.
  std::vector<std::uint32_t> same{0, 1, 2, 3};
  unit.permute_nodes(same, 4);
  EXPECT_FALSE(unit.parsed_parent(NodeId::from_index(1)).is_some());
}

}  // namespace
}  // namespace vhdl_parser

namespace vhdl_parser {
namespace {

TEST(BuilderSpans, DesignatorSpansKeepTheLastSpanPerKeyInKeyOrder) {
  DesignatorSpans spans;
  spans.insert_or_assign({9, 0}, Span{1, 2});
  spans.insert_or_assign({3, 1}, Span{3, 4});
  spans.insert_or_assign({9, 0}, Span{5, 6});
  spans.insert_or_assign({3, 0}, Span{7, 8});
  spans.insert_or_assign({3, 1}, Span{9, 10});
  std::vector<DesignatorSpans::Entry> entries(spans.begin(), spans.end());
  EXPECT_EQ(entries, (std::vector<DesignatorSpans::Entry>{
                         {{3, 0}, Span{7, 8}}, {{3, 1}, Span{9, 10}}, {{9, 0}, Span{5, 6}}}));
  EXPECT_FALSE(spans.contains({4, 0}));
  spans.insert_or_assign({1, 2}, Span{0, 1});
  EXPECT_EQ(spans.at({1, 2}), (Span{0, 1}));
  EXPECT_EQ(spans.size(), 4u);
}

}  // namespace
}  // namespace vhdl_parser

// Test support: parses a statement list from a text and reads back its nodes and diagnostics.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vhdl/ast/diagnostic.h"
#include "vhdl/ast/node.h"
#include "vhdl/parser/bracket_table.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser::testing {

enum class ListOf : std::uint8_t { Sequential, Concurrent };

// One parse of a whole text as a statement list, inside a process (sequential) or an architecture
// (concurrent) whose `end` is the end of the text.
class StatementParse {
 public:
  StatementParse(std::string text, ListOf list)
      : document_(std::make_unique<vhdl_lexer::Document>(vhdl_tokenizer::lex_and_tokenize(std::move(text)))),
        brackets_(std::make_unique<BracketTable>(BracketTable::build(*document_))),
        parser_(std::make_unique<Parser>(*document_, *brackets_, 0)) {
    parser_->push_construct(construct::ARCHITECTURE_BODY, 0);
    if (list == ListOf::Sequential) parser_->push_construct(construct::PROCESS_STATEMENT, 0);
    const TokenSet stop{TokenKind::End};
    result_ = list == ListOf::Sequential ? sequence_of_statements(*parser_, stop)
                                         : concurrent_statement_part(*parser_, stop);
  }

  bool ok() const { return result_.has_value(); }
  std::vector<NodeId> statements() const {
    if (!result_) return {};
    return {result_->begin(), result_->end()};
  }
  Parser& parser() { return *parser_; }
  const Builder& builder() const { return parser_->builder(); }
  const vhdl_ast::Node& node(NodeId id) const { return builder().node(id); }
  vhdl_ast::NodeKind kind(NodeId id) const { return builder().kind(id); }
  template <class P>
  const P& payload(NodeId id) const {
    const P* payload = node(id).get_if<P>();
    if (!payload) throw std::runtime_error("unexpected node kind " + std::string(kind_name(kind(id))));
    return *payload;
  }
  // The text a node's span covers.
  std::string_view text_of(NodeId id) const {
    const source::file::Span span = builder().node_span(id);
    return document_->text().substr(span.start, span.end - span.start);
  }
  // The kebab-case codes of the reported diagnostics, in order.
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const auto& entry : builder().diagnostics())
      out.emplace_back(vhdl_diagnostic::code(entry.diagnostic.kind));
    return out;
  }
  TokenIndex cursor() const { return parser_->cursor(); }
  std::uint32_t token_count() const { return document_->token_count(); }

 private:
  std::unique_ptr<vhdl_lexer::Document> document_;
  std::unique_ptr<BracketTable> brackets_;
  std::unique_ptr<Parser> parser_;
  std::optional<NodeList> result_;
};

// The text of an identifier as a std::string.
inline std::string text(names::Identifier id) { return std::string(id.text()); }

// A text that parses as exactly one statement of the kind, covering it whole, without diagnostics.
struct KindCase {
  const char* text;
  vhdl_ast::NodeKind kind;
};

inline void expect_one_statement(ListOf list, const KindCase& c) {
  StatementParse parsed(c.text, list);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.codes(), std::vector<std::string>{});
  ASSERT_EQ(parsed.statements().size(), 1u);
  EXPECT_EQ(kind_name(parsed.kind(parsed.statements()[0])), kind_name(c.kind));
  EXPECT_EQ(parsed.cursor(), parsed.token_count());
  EXPECT_EQ(parsed.text_of(parsed.statements()[0]), c.text);
}

// A text whose parse reports the codes and leaves statements of the kinds, consuming every token.
struct DiagnosticCase {
  const char* text;
  std::vector<std::string> codes;
  std::vector<vhdl_ast::NodeKind> kinds;
};

inline void expect_recovery(ListOf list, const DiagnosticCase& c) {
  StatementParse parsed(c.text, list);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.codes(), c.codes);
  std::vector<std::string> kinds;
  for (vhdl_ast::NodeId id : parsed.statements()) kinds.emplace_back(kind_name(parsed.kind(id)));
  std::vector<std::string> expected;
  for (vhdl_ast::NodeKind kind : c.kinds) expected.emplace_back(kind_name(kind));
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(parsed.cursor(), parsed.token_count());
}

}  // namespace vhdl_parser::testing

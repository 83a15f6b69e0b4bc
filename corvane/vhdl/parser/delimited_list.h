// The parenthesised-list algorithm shared by element groups, constraint groups and interface lists.
#pragma once

#include <optional>
#include <vector>

#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

// What varies between the lists that share the group algorithm.
struct ListShape {
  TokenKind separator = TokenKind::Comma;
  // Identifier followed by this kind starts the next element (a missing separator).
  TokenKind next_element_marker = TokenKind::Arrow;
  // Construct named by a missing-separator diagnostic; NO_CONSTRUCT: the innermost open one.
  ConstructId missing_context = NO_CONSTRUCT;
  // Stop set of the recovery after a bad element.
  TokenSet recovery_stop;
};

// ( element { separator element } ). `parse(p, out)` appends one element and returns false on failure;
// `error(node, first, end)` makes the entry of an element that failed.
template <class Element, class Parse, class ErrorEntry>
std::optional<DelimitedList<Element>> delimited_list(Parser& p, const ListShape& shape, Parse parse,
                                                     ErrorEntry error) {
  TokenIndex open = p.cursor();
  if (!p.at(TokenKind::LeftParenthesis)) {
    p.note_failure();
    return std::nullopt;
  }
  OpenGroup group = open_group(p);
  const std::optional<TokenIndex>& partner = group.partner;
  TokenKind separator = shape.separator;

  DelimitedList<Element> list;
  list.open = open;
  bool failed = false;
  if (p.speculating()) {
    failed = !parse(p, list.elements);
    while (!failed) {
      p.note(separator);
      if (p.at_end() || !p.is_kind_at(p.cursor(), separator)) break;
      p.advance();
      failed = !parse(p, list.elements);
    }
  } else {
    for (;;) {
      TokenIndex first = p.cursor();
      // A separator right before the end of the group: the last element is missing.
      if (p.at_end() && first > 0 && p.token(first - 1).kind == separator) {
        DiagnosticIndex diagnostic;
        if (partner && *partner == first) {
          diagnostic = p.report_trailing_separator();
        } else if (!partner) {
          diagnostic = p.report(first, p.unclosed_delimiter(open));
        } else {
          diagnostic = p.report(first, p.unexpected_token());
        }
        list.elements.push_back(error(p.builder().build_error(diagnostic, first, first), first, first));
        break;
      }
      bool ok;
      {
        RecoveryScope scope(p, p.innermost_recovery());
        ok = parse(p, list.elements);
      }
      if (!ok) {
        NodeId node = p.recover(first, shape.recovery_stop, TokenSet{separator});
        list.elements.push_back(error(node, first, p.cursor()));
        if (p.cursor() > first && p.token(p.cursor() - 1).kind == separator) continue;
        break;
      }
      p.note(separator);
      if (p.at_end()) break;
      if (p.is_kind_at(p.cursor(), separator)) {
        p.advance();
        continue;
      }
      bool line_break = line_break_before(p.document(), p.cursor());
      bool next_element = p.is_kind_at(p.cursor(), TokenKind::Identifier) &&
                          p.is_kind_at(p.cursor() + 1, shape.next_element_marker);
      if ((line_break && partner) || next_element) {
        TokenDescription missing = *description(separator);
        if (shape.missing_context != NO_CONSTRUCT) {
          ConstructScope scope(p, shape.missing_context, p.cursor());
          p.report_missing(missing);
        } else {
          p.report_missing(missing);
        }
        continue;
      }
      if (line_break) break;
      // A stray token: report it and skip to the next separator.
      p.note(p.group_closer());
      p.report_furthest_failure();
      p.skip_to(p.cursor(), p.cursor(), TokenSet{separator});
      p.note(separator);
      if (!p.is_kind_at(p.cursor(), separator)) break;
      p.advance();
    }
  }
  leave_group(p, group);
  if (failed || !close_group(p, group, TokenKind::RightParenthesis)) return std::nullopt;
  list.end = p.cursor();
  return list;
}

// The entry of a failed element of a node list: its Error node.
inline NodeId node_error(NodeId node, TokenIndex, TokenIndex) { return node; }

}  // namespace vhdl_parser

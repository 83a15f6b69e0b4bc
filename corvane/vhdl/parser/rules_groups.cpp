// Parenthesised lists: element groups, index and record constraint groups, interface lists, bracketed lists,
// a single expression in parentheses, and aggregates.
#include <algorithm>
#include <unordered_map>

#include "vhdl/parser/delimited_list.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

// Element groups read under speculation, by the index of their "(".
struct GroupMemo final : SpeculationMemo {
  std::unordered_map<TokenIndex, DelimitedList<AssociationItem>> groups;
  TokenIndex highest = 0;
};

GroupMemo& group_memo(Parser& p) {
  auto& memo = p.speculation_memo();
  if (!memo) memo = std::make_unique<GroupMemo>();
  auto* groups = dynamic_cast<GroupMemo*>(memo.get());
  TAVIK_ASSERT(groups != nullptr, "the speculation memo holds element groups");
  return *groups;
}

ListShape comma_list(TokenSet recovery_stop = TokenSet{}) {
  ListShape shape;
  shape.recovery_stop = recovery_stop;
  return shape;
}

// A node rule as the element rule of a list of nodes.
auto node_element(NodeRule rule) {
  return [rule](Parser& p, std::vector<NodeId>& out) {
    NodeId node = rule(p);
    if (!node) return false;
    out.push_back(node);
    return true;
  };
}

}  // namespace

std::optional<DelimitedList<AssociationItem>> parse_element_group(Parser& p, bool subtype_parts) {
  TokenIndex open = p.cursor();
  // The memo holds groups read with subtype parts only.
  bool remembered = subtype_parts;
  if (remembered && p.speculation_memo()) {
    GroupMemo& memo = group_memo(p);
    if (!p.speculating() && open > memo.highest) {
      // Outside speculation the parse has passed every remembered group: none can be read again.
      memo.groups.clear();
    } else if (auto found = memo.groups.find(open); found != memo.groups.end()) {
      p.set_cursor(found->second.end);
      return found->second;
    }
  }
  auto parse = [subtype_parts](Parser& parser, std::vector<AssociationItem>& out) {
    auto element = parse_group_element(parser, subtype_parts);
    if (!element) return false;
    out.push_back(std::move(*element));
    return true;
  };
  auto error = [](NodeId node, TokenIndex first, TokenIndex end) {
    AssociationItem item;
    item.value = ElementValue{ElementValue::Kind::Error, node, first, end};
    return item;
  };
  auto list = delimited_list<AssociationItem>(p, comma_list(), parse, error);
  if (remembered && list && p.speculating()) {
    GroupMemo& memo = group_memo(p);
    memo.groups.insert_or_assign(open, *list);
    memo.highest = std::max(memo.highest, open);
  }
  return list;
}

std::optional<DelimitedList<NodeId>> parse_index_constraint_group(Parser& p) {
  return delimited_list<NodeId>(p, comma_list(), node_element(discrete_range), node_error);
}

std::optional<DelimitedList<NodeId>> parse_record_constraint_group(Parser& p) {
  return delimited_list<NodeId>(p, comma_list(), node_element(record_element_constraint), node_error);
}

std::optional<NodeList> bracketed_list(Parser& p, NodeRule element, TokenSet stop) {
  auto list = delimited_list<NodeId>(p, comma_list(stop), node_element(element), node_error);
  if (!list) return std::nullopt;
  return p.builder().list(list->elements);
}

ExpressionInParentheses parse_expression_in_parentheses(Parser& p) {
  TokenIndex open = p.cursor();
  if (!p.at(TokenKind::LeftParenthesis)) {
    p.note_failure();
    return {};
  }
  OpenGroup group = open_group(p);
  NodeId node = parse_expression(p);
  leave_group(p, group);
  if (!node || !close_group(p, group, TokenKind::RightParenthesis)) return {};
  return {node, open, p.cursor()};
}

NodeId parse_aggregate(Parser& p) {
  ConstructScope scope(p, expression_construct::AGGREGATE, p.cursor());
  auto group = parse_element_group(p);
  if (!group) return NodeId{};
  auto outcome = p.builder().build_parenthesized(group->elements, group->open, group->end, list_context(p));
  if (!outcome) {
    const ParseFailure& failure = outcome.error();
    p.fail_construct(failure.expected, failure.first, failure.end);
    return NodeId{};
  }
  return *outcome;
}

}  // namespace vhdl_parser

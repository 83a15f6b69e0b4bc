// Declarative parts: the loop over declarative items with its recovery, stray `begin` and stray `end`.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser {

using K = TokenKind;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

TokenSet terminators(DeclarativeRegion region) {
  switch (region) {
    case DeclarativeRegion::Architecture:
    case DeclarativeRegion::Entity:
      return TokenSet{K::Begin, K::End};
    case DeclarativeRegion::Package:
      return TokenSet{K::End};
    case DeclarativeRegion::Configuration:
      return TokenSet{K::Begin, K::End, K::For};
  }
  return TokenSet{K::End};
}

// Declaration keywords after which a stray `begin` is only stepped over.
constexpr TokenSet BEGIN_THEN_DECLARATION{
    K::Alias,     K::Attribute, K::Constant, K::Disconnect, K::File,    K::Function, K::Group, K::Impure,
    K::Procedure, K::Pure,      K::Signal,   K::Shared,     K::Subtype, K::Type,     K::Use,   K::Variable};

// Tokens that begin a statement part written without `begin`.
constexpr TokenSet STATEMENT_WITHOUT_BEGIN{K::LeftParenthesis,
                                           K::DoubleLess,
                                           K::Assert,
                                           K::Block,
                                           K::Case,
                                           K::Exit,
                                           K::If,
                                           K::Loop,
                                           K::Next,
                                           K::Null,
                                           K::Postponed,
                                           K::Process,
                                           K::Report,
                                           K::Return,
                                           K::Wait,
                                           K::While,
                                           K::With};
// What may follow an identifier that begins a statement.
constexpr TokenSet AFTER_STATEMENT_IDENTIFIER{
    K::LeftParenthesis, K::LessEqual, K::Tick, K::VariableAssign, K::Semicolon, K::Colon, K::Dot,
    K::Generic,         K::Port};

bool in_set(const Parser& p, TokenIndex i, TokenSet set) { return set.contains_byte(p.kind_byte_at(i)); }

// The innermost open construct that has end keywords, if any.
const OpenConstruct* innermost_with_end_keywords(const Parser& p) {
  std::span<const OpenConstruct> stack = p.construct_stack();
  for (std::size_t i = stack.size(); i-- > 0;) {
    if (!construct_end_keywords(stack[i].construct).empty()) return &stack[i];
  }
  return nullptr;
}

TokenSet all_end_keywords(const Parser& p) {
  TokenSet all;
  for (const OpenConstruct& open : p.construct_stack())
    all.insert_all(construct_end_keywords(open.construct));
  return all;
}

// Scans from the token after a stray `begin` for the `end` that closes the package or protected type;
// returns its index, or records how far the scan got.
std::optional<TokenIndex> scan_region_end(Parser& p, std::optional<names::Identifier> closing_name) {
  const OpenConstruct* open = innermost_with_end_keywords(p);
  if (open == nullptr) return std::nullopt;
  TokenKind closing;
  switch (open->construct) {
    case construct::PACKAGE_DECLARATION:
    case construct::PACKAGE_BODY:
      closing = K::Package;
      break;
    case construct::PROTECTED_TYPE_DECLARATION:
    case construct::PROTECTED_TYPE_BODY:
      closing = K::Protected;
      closing_name.reset();
      break;
    default:
      return std::nullopt;
  }
  TokenSet end_keywords = all_end_keywords(p);
  TokenIndex limit = std::min(p.end(), p.token_count());
  std::uint32_t depth = 0;
  TokenIndex i = p.cursor() + 1;
  while (i < limit && !starts_design_unit(p.document(), i)) {
    if (p.is_kind_at(i, K::Protected) && p.is_kind_at(i - 1, K::Is)) {
      ++depth;
    } else if (p.is_kind_at(i, K::End)) {
      if (p.is_kind_at(i + 1, closing)) {
        if (depth == 0) return i;
        --depth;
        i += 2;
        continue;
      }
      if (closing_name && depth == 0 && p.token_spells(i + 1, *closing_name) &&
          p.is_kind_at(i + 2, K::Semicolon)) {
        return i;
      }
      if (in_set(p, i + 1, end_keywords)) break;
    }
    i = p.step_over(i);
  }
  p.set_begin_scan_mark(i);
  return std::nullopt;
}

// A `begin` inside a package or protected type. True when it was handled (the loop starts again).
bool stray_begin(Parser& p, TokenSet ends, std::optional<names::Identifier> closing_name,
                 std::vector<NodeId>& items) {
  TokenIndex begin = p.cursor();
  const OpenConstruct* open = innermost_with_end_keywords(p);
  bool closes_open = open != nullptr && p.is_kind_at(begin + 1, K::End) &&
                     in_set(p, begin + 2, construct_end_keywords(open->construct));
  TokenSet expected = ends | construct_first_tokens(construct::DECLARATIVE_ITEM);
  if (closes_open || in_set(p, begin + 1, BEGIN_THEN_DECLARATION)) {
    p.note_expected(expected);
    p.report_furthest_failure();
    p.advance();
    return true;
  }
  if (begin < p.begin_scan_mark()) return false;
  std::optional<TokenIndex> region_end = scan_region_end(p, closing_name);
  if (!region_end) return false;
  p.note_expected(expected);
  DiagnosticIndex diagnostic = p.report_furthest_failure();
  p.set_cursor(*region_end);
  items.push_back(p.builder().build_error(diagnostic, begin, *region_end));
  return true;
}

// In an architecture-like region: the statement part has begun without `begin`.
bool statement_begins(const Parser& p) {
  TokenIndex i = p.cursor();
  if (in_set(p, i, STATEMENT_WITHOUT_BEGIN)) return true;
  return p.is_kind_at(i, K::Identifier) && in_set(p, i + 1, AFTER_STATEMENT_IDENTIFIER);
}

}  // namespace

std::optional<NodeList> declarative_part(Parser& p, DeclarativeRegion region,
                                         std::optional<names::Identifier> closing_name) {
  TokenSet ends = terminators(region);
  std::vector<NodeId> items;
  while (true) {
    if (region == DeclarativeRegion::Package && !p.speculating() && support::current_is(p, K::Begin) &&
        stray_begin(p, ends, closing_name, items)) {
      continue;
    }
    if (p.at_stray_end()) {
      StrayEnd stray = skip_stray_end(p, ends);
      if (stray.failed) return std::nullopt;
      items.push_back(stray.node);
      continue;
    }
    if (p.at_follow(ends, false)) break;
    if (support::current_is(p, K::Use) && p.is_kind_at(p.cursor() + 1, K::Vunit)) break;
    if (p.at_construct(construct::DECLARATIVE_ITEM)) {
      TokenIndex start = p.cursor();
      bool parsed;
      {
        RecoveryScope recovery(p, ends | p.innermost_recovery());
        ConstructScope open(p, construct::DECLARATIVE_ITEM, start);
        NestingGuard nesting(p);
        parsed = nesting.ok() && parse_declarative_item(p, items);
      }
      if (parsed) continue;
      if (p.speculating()) return std::nullopt;
      items.push_back(p.recover(start, ends, sets::SEMICOLON));
      continue;
    }
    if (p.speculating()) break;
    if (region == DeclarativeRegion::Package && support::current_is(p, K::Begin)) {
      p.report_furthest_failure();
      p.advance();
      continue;
    }
    if (region == DeclarativeRegion::Architecture && statement_begins(p)) break;
    TokenIndex start = p.cursor();
    {
      RecoveryScope recovery(p, ends | p.innermost_recovery());
      p.note_failure();
    }
    items.push_back(p.recover(start, ends, sets::SEMICOLON));
  }
  return p.builder().list(items);
}

}  // namespace vhdl_parser

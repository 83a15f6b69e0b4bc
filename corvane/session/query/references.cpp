// References, rename support and semantic tokens of the query index.
#include <algorithm>
#include <deque>
#include <set>

#include "session/query/design_units.h"
#include "vhdl/lexer/token_value.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace session {
namespace {

using Span = source::file::Span;
using vhdl_ast::NodeKind;

bool is_predefined_kind(NodeKind kind) {
  switch (kind) {
    case NodeKind::LibraryReference:
    case NodeKind::ImplicitSubprogram:
    case NodeKind::ImplicitParameter:
    case NodeKind::ImplicitAlias:
    case NodeKind::ImplicitSignal:
    case NodeKind::AnonymousType:
    case NodeKind::AnonymousSubtype:
    case NodeKind::SliceSubtype:
    case NodeKind::ElementSubtype:
      return true;
    default:
      return false;
  }
}

bool is_interface(NodeKind kind) {
  return kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::InterfaceTypeDeclaration ||
         kind == NodeKind::InterfaceSubprogramDeclaration || kind == NodeKind::InterfacePackageDeclaration;
}

bool same_target(const FollowResult& found, const FollowResult& target) {
  return found.found && found.unit == target.unit && found.node == target.node;
}

// Whether a token's text may be coloured: it starts with a letter or a backslash, holds no line end.
bool colourable(std::string_view text) {
  if (text.empty() || text.find_first_of("\r\n") != std::string_view::npos) return false;
  unsigned char first = static_cast<unsigned char>(text[0]);
  if (first == '\\' || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) return true;
  // UTF-8: the Latin-1 letters from U+00AA upwards, and the characters beyond Latin-1.
  if (first == 0xC2 && text.size() > 1) {
    unsigned char second = static_cast<unsigned char>(text[1]);
    return second == 0xAA || second == 0xB5 || second == 0xBA;
  }
  if (first == 0xC3 && text.size() > 1) {
    unsigned char second = static_cast<unsigned char>(text[1]);
    return second != 0x97 && second != 0xB7;
  }
  return first >= 0xC4;
}

}  // namespace

std::optional<OwnedIdentifier> parse_new_name(std::string_view text) {
  vhdl_lexer::Document document = vhdl_tokenizer::lex_and_tokenize(std::string(text));
  if (!document.tokenizer_diagnostics().empty()) return std::nullopt;
  std::span<const vhdl_tokenizer::Token> tokens = document.tokens();
  std::span<const Span> spans = document.token_spans();
  std::optional<OwnedIdentifier> found;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (spans[i].start == spans[i].end && spans[i].start == text.size()) continue;  // the end of the text
    if (found || tokens[i].kind != vhdl_parser::TokenKind::Identifier) return std::nullopt;
    if (spans[i].start != 0 || spans[i].end != text.size()) return std::nullopt;
    std::optional<vhdl_lexer::IdentifierValue> value = vhdl_lexer::identifier_of(document, tokens[i]);
    if (!value) return std::nullopt;
    found = OwnedIdentifier::of(value->view());
  }
  return found;
}

FollowResult DesignUnits::follow_occurrence(const Occurrence& occurrence) const {
  if (occurrence.kind != Occurrence::DENOTES || occurrence.name_mismatch) return {};
  if (!occurrence.target_unit) return {true, UnitKey::none(), occurrence.target_node};
  return follow_node(occurrence.target_unit, occurrence.target_node);
}

std::vector<Reference> DesignUnits::references_in(std::span<const UnitKey> units, FollowResult target) const {
  std::vector<Reference> out;
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> taken;
  for (UnitKey unit : units) {
    if (!unit_slot(unit)) continue;
    std::span<const Occurrence> found = occurrences(unit);
    std::span<const Target> followed = targets(unit);
    std::size_t count = std::min(found.size(), followed.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (!same_target(followed[i], target)) continue;
      if (!taken.insert({unit.value, found[i].span.start, found[i].span.end}).second) continue;
      out.push_back({unit, found[i]});
    }
  }
  return out;
}

std::vector<Reference> DesignUnits::references(FollowResult target) const {
  std::vector<UnitKey> search;
  if (!target.unit) {
    for (std::size_t i = 0; i < units_.size(); ++i)
      if (unit_slot(UnitKey::from_index(i))) search.push_back(UnitKey::from_index(i));
    return references_in(search, target);
  }
  std::vector<UnitKey> seeds;
  for (DeclarationRef each : equivalents({target.unit, target.node})) seeds.push_back(each.unit);
  const vhdl_ast::Node* found = node_of(target.unit, target.node);
  if (const auto* architecture = found ? found->get_if<vhdl_ast::ArchitectureBody>() : nullptr)
    if (architecture->reference.unit) seeds.push_back(architecture->reference.unit);
  auto by_value = [](UnitKey a, UnitKey b) { return a.value < b.value; };
  std::ranges::sort(seeds, by_value);
  seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());
  std::unordered_set<UnitKey> visited(seeds.begin(), seeds.end());
  std::deque<UnitKey> queue(seeds.begin(), seeds.end());
  const auto& table = dependents();
  while (!queue.empty()) {
    UnitKey unit = queue.front();
    queue.pop_front();
    search.push_back(unit);
    auto it = table.find(unit);
    if (it == table.end()) continue;
    for (UnitKey dependent : it->second)
      if (visited.insert(dependent).second) queue.push_back(dependent);
  }
  std::ranges::sort(search, by_value);
  return references_in(search, target);
}

std::vector<DeclarationRef> DesignUnits::equivalents(DeclarationRef target) const {
  if (!target.unit) return {};
  std::vector<DeclarationRef> out{target};
  for (DeclarationRef completion : completions(target.unit, target.node)) out.push_back(completion);
  const vhdl_ast::Node* found = node_of(target.unit, target.node);
  if (!found || !is_interface(found->kind())) return out;
  NodeId owner = unit_slot(target.unit)->parent(target.node);
  const vhdl_ast::Node* owner_node = node_of(target.unit, owner);
  if (!owner_node || (owner_node->kind() != NodeKind::SubprogramDeclaration &&
                      owner_node->kind() != NodeKind::SubprogramBody))
    return out;
  for (DeclarationRef completion : completions(target.unit, owner))
    if (auto matched = matching_interface(target, completion)) out.push_back(*matched);
  return out;
}

RenameStatus DesignUnits::rename_status(FollowResult target) const {
  if (!target.unit) return RenameStatus::Library;
  const vhdl_ast::Node* found = node_of(target.unit, target.node);
  if (!found) return RenameStatus::NoSourceName;
  if (is_predefined_kind(found->kind())) return RenameStatus::Predefined;
  if (is_builtin_library(unit_slot(target.unit)->library())) return RenameStatus::Predefined;
  std::optional<vhdl_ast::Designator> name = found->declared_name();
  if (!name || !name->is_some()) return RenameStatus::NoSourceName;
  if (name->kind != vhdl_ast::Designator::Kind::Identifier) return RenameStatus::OperatorOrCharacter;
  DeclarationLocation location = declaration_location(target.unit, target.node);
  return location.kind == DeclarationLocation::WITH_NAME ? RenameStatus::Renameable
                                                         : RenameStatus::NoSourceName;
}

std::vector<SemanticToken> DesignUnits::semantic_tokens(std::span<const UnitKey> units) const {
  std::vector<SemanticToken> tokens;
  for (UnitKey unit : units) {
    const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
    const source::file::SourceFile* file = design_unit ? design_unit->source_file() : nullptr;
    const source::file::SourceText* text = file ? file->contents() : nullptr;
    if (!text) continue;
    std::optional<Span> last;
    for (const Occurrence& occurrence : occurrences(unit)) {
      if (last && *last == occurrence.span) continue;
      if (occurrence.span.end > text->length()) continue;
      if (!colourable(text->slice(occurrence.span.start, occurrence.span.end))) continue;
      if (occurrence.node && occurrence.node.index() < design_unit->size()) {
        NodeKind kind = design_unit->node(occurrence.node).kind();
        if (kind == NodeKind::UnaryOperation || kind == NodeKind::BinaryOperation) continue;
      }
      SemanticToken token;
      token.span = occurrence.span;
      if (occurrence.kind == Occurrence::UNRESOLVED) continue;
      if (occurrence.kind == Occurrence::DENOTES) {
        // A library name has no declaration node to take a category from.
        if (!occurrence.target_unit) continue;
        {
          DeclarationRef final = unalias(occurrence.target_unit, occurrence.target_node);
          token.category = declaration_category(final.unit, final.node);
          if (token.category == NO_CATEGORY) continue;
          DeclarationRef first = follow_completions({occurrence.target_unit, occurrence.target_node});
          token.builtin = is_builtin_library(unit_slot(first.unit)->library());
          DeclarationRef read_only = follow_completions(final);
          token.read_only = is_read_only(read_only.unit, read_only.node);
        }
        token.declaration = occurrence.role == Occurrence::DEFINING;
      } else {
        token.category = CATEGORY_PREDEFINED_ATTRIBUTE;
        token.builtin = 1;
      }
      tokens.push_back(token);
      last = occurrence.span;
    }
  }
  std::ranges::stable_sort(tokens, [](const SemanticToken& a, const SemanticToken& b) {
    return a.span.start != b.span.start ? a.span.start < b.span.start : a.span.end < b.span.end;
  });
  std::vector<SemanticToken> kept;
  for (const SemanticToken& token : tokens)
    if (kept.empty() || token.span.start >= kept.back().span.end) kept.push_back(token);
  return kept;
}

}  // namespace session

#include "session/query/unit_collections.h"

#include <algorithm>
#include <type_traits>

namespace session {

std::optional<DeclarationRef> resolved_declaration(const vhdl_ast::DesignUnit& unit, NodeId name) {
  if (!name || name.index() >= unit.size()) return std::nullopt;
  ast_core::EntityRef target;
  unit.node(name).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::SimpleName> || std::is_same_v<P, vhdl_ast::OperatorSymbol> ||
                  std::is_same_v<P, vhdl_ast::CharacterLiteral> || std::is_same_v<P, vhdl_ast::SelectedName>)
      target = payload.target;
  });
  if (!target.is_set()) return std::nullopt;
  return DeclarationRef{target.unit, target.node};
}

}  // namespace session

namespace ide {
namespace {

using session::DeclarationRef;
using session::Occurrence;
using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;
using Span = source::file::Span;

// The node that an expression node names as its prefix, or none.
NodeId prefix_of(const vhdl_ast::Node& node) {
  NodeId prefix;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.prefix; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.prefix)>, NodeId>) prefix = payload.prefix;
  });
  return prefix;
}

// The assignment target of a statement node, or none.
NodeId assignment_target(const vhdl_ast::Node& node) {
  NodeId target;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.target; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.target)>, NodeId>) target = payload.target;
  });
  return target;
}

// Whether the name is (the prefix chain of) the target of an assignment.
bool is_assigned(const vhdl_ast::DesignUnit& unit, NodeId name) {
  NodeId current = name;
  for (int depth = 0; depth < 64; ++depth) {
    NodeId parent = unit.parent(current);
    if (!parent || parent.index() >= unit.size()) return false;
    const vhdl_ast::Node& node = unit.node(parent);
    if (assignment_target(node) == current) return true;
    if (prefix_of(node) != current) return false;
    current = parent;
  }
  return false;
}

// The span of the suffix of a selected name: what follows its last dot, read from the source text.
std::optional<Span> suffix_span(const vhdl_ast::DesignUnit& unit, NodeId name,
                                const vhdl_ast::SelectedName& selected) {
  const source::file::SourceFile* file = unit.source_file();
  const source::file::SourceText* text = file ? file->contents() : nullptr;
  Span span = unit.span(name);
  if (!text || span.end > text->length() || span.start >= span.end) return std::nullopt;
  std::string_view written = text->slice(span.start, span.end);
  std::size_t start = 0;
  if (selected.suffix.kind == vhdl_ast::Designator::Kind::Character) {
    if (written.size() < 3) return std::nullopt;
    start = written.size() - 3;
  } else if (written.back() == '\\') {
    std::size_t p = written.size() - 1;
    while (p > 0) {
      --p;
      if (written[p] != '\\') continue;
      if (p > 0 && written[p - 1] == '\\') {
        --p;
        continue;
      }
      break;
    }
    start = p;
  } else {
    std::size_t dot = written.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    start = dot + 1;
    while (start < written.size() && (written[start] == ' ' || written[start] == '\t' ||
                                      written[start] == '\n' || written[start] == '\r'))
      ++start;
  }
  if (start >= written.size()) return std::nullopt;
  return Span{span.start + static_cast<std::uint32_t>(start), span.end};
}

// Whether the name as written differs from the declared name of what it denotes.
bool name_mismatch(const DesignUnits& index, const vhdl_ast::Node& name, DeclarationRef target) {
  const vhdl_ast::Node* declaration = index.node_of(target.unit, target.node);
  if (!declaration) return false;
  std::optional<vhdl_ast::Designator> declared = declaration->declared_name();
  if (!declared) return false;
  if (const auto* simple = name.get_if<vhdl_ast::SimpleName>())
    return declared->kind != vhdl_ast::Designator::Kind::Identifier ||
           !(declared->identifier == simple->identifier);
  if (const auto* selected = name.get_if<vhdl_ast::SelectedName>()) {
    if (selected->suffix.kind != declared->kind) return true;
    if (declared->kind == vhdl_ast::Designator::Kind::Identifier)
      return !(declared->identifier == selected->suffix.identifier);
  }
  return false;
}

// The span of the attribute designator of an attribute name: the word after the apostrophe that follows
// the prefix (and the signature), read from the source text.
std::optional<Span> attribute_designator_span(const vhdl_ast::DesignUnit& unit, NodeId name,
                                              const vhdl_ast::AttributeName& attribute) {
  const source::file::SourceFile* file = unit.source_file();
  const source::file::SourceText* text = file ? file->contents() : nullptr;
  Span span = unit.span(name);
  if (!text || span.end > text->length() || span.start >= span.end) return std::nullopt;
  std::uint32_t from = span.start;
  for (NodeId part : {attribute.prefix, attribute.signature})
    if (part && part.index() < unit.size()) from = std::max(from, unit.span(part).end);
  if (from >= span.end) return std::nullopt;
  std::string_view rest = text->slice(from, span.end);
  std::size_t tick = rest.find('\'');
  if (tick == std::string_view::npos) return std::nullopt;
  std::size_t start = tick + 1;
  while (start < rest.size() && (rest[start] == ' ' || rest[start] == '\t')) ++start;
  std::size_t end = start;
  auto word = [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x80 || u == '_' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') ||
           (u >= 'A' && u <= 'Z');
  };
  while (end < rest.size() && word(rest[end])) ++end;
  if (end == start) return std::nullopt;
  return Span{from + static_cast<std::uint32_t>(start), from + static_cast<std::uint32_t>(end)};
}

void add_library_clause_names(const DesignUnits& index, const vhdl_ast::LibraryClause& clause,
                              std::vector<Occurrence>& out) {
  for (const vhdl_ast::LibraryName& name : clause.names) {
    if (!name.ref.is_set() || name.start >= name.end) continue;
    const vhdl_ast::Node* target = index.node_of(name.ref.unit, name.ref.node);
    const auto* reference = target ? target->get_if<vhdl_ast::LibraryReference>() : nullptr;
    if (!reference) continue;
    Occurrence occurrence;
    occurrence.kind = Occurrence::DENOTES;
    occurrence.target_node = NodeId{reference->library.value};
    occurrence.span = Span{name.start, name.end};
    occurrence.role = Occurrence::DEFINING;
    out.push_back(occurrence);
  }
}

}  // namespace

std::vector<Occurrence> unit_occurrences(const DesignUnits& index, UnitKey,
                                         const vhdl_ast::DesignUnit& unit) {
  std::vector<Occurrence> out;
  if (unit.size() == 0) return out;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    NodeId id = NodeId::from_index(i);
    const vhdl_ast::Node& node = unit.node(id);
    if (const auto* clause = node.get_if<vhdl_ast::LibraryClause>()) {
      add_library_clause_names(index, *clause, out);
      continue;
    }
    if (const auto* attribute = node.get_if<vhdl_ast::AttributeName>()) {
      std::optional<Span> designator = attribute_designator_span(unit, id, *attribute);
      if (!designator) continue;
      Occurrence occurrence;
      occurrence.node = id;
      occurrence.span = *designator;
      const ast_core::EntityRef declared = attribute->attribute_resolution.ref;
      if (attribute->attribute.predefined == 255) {
        if (attribute->attribute_resolution.state != 1 || !index.node_of(declared.unit, declared.node))
          continue;
        occurrence.kind = Occurrence::DENOTES;
        occurrence.target_unit = declared.unit;
        occurrence.target_node = declared.node;
      }
      out.push_back(occurrence);
      continue;
    }
    std::optional<DeclarationRef> target = session::resolved_declaration(unit, id);
    if (!target) continue;
    Span span = unit.span(id);
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
      if (selected->suffix_all) continue;
      std::optional<Span> suffix = suffix_span(unit, id, *selected);
      if (!suffix) continue;
      span = *suffix;
    }
    if (span.start >= span.end) continue;
    Occurrence occurrence;
    occurrence.node = id;
    occurrence.span = span;
    const vhdl_ast::Node* declaration = index.node_of(target->unit, target->node);
    if (!declaration) continue;
    if (declaration->kind() == NodeKind::Error) {
      occurrence.kind = Occurrence::UNRESOLVED;
      occurrence.target_unit = target->unit;
      occurrence.target_node = target->node;
    } else if (const auto* library = declaration->get_if<vhdl_ast::LibraryReference>()) {
      occurrence.kind = Occurrence::DENOTES;
      occurrence.target_node = NodeId{library->library.value};
    } else {
      occurrence.kind = Occurrence::DENOTES;
      occurrence.target_unit = target->unit;
      occurrence.target_node = target->node;
      occurrence.name_mismatch = name_mismatch(index, node, *target);
      if (index.denotes_object(target->unit, target->node))
        occurrence.access = is_assigned(unit, id) ? Occurrence::WRITE : Occurrence::READ;
    }
    out.push_back(occurrence);
  }
  // Names that the analyzer copied from elsewhere carry spans of other texts.
  Span whole = unit.span(NodeId::from_index(0));
  std::erase_if(out,
                [&](const Occurrence& o) { return o.span.start < whole.start || o.span.end > whole.end; });
  std::ranges::stable_sort(out, [](const Occurrence& a, const Occurrence& b) {
    return a.span.start != b.span.start ? a.span.start < b.span.start : a.span.end < b.span.end;
  });
  return out;
}

std::vector<Occurrence> occurrences_at(std::span<const Occurrence> ordered, std::uint32_t offset) {
  std::vector<Occurrence> holding, ending;
  for (const Occurrence& occurrence : ordered) {
    if (occurrence.span.start > offset) break;
    if (offset < occurrence.span.end)
      holding.push_back(occurrence);
    else if (occurrence.span.end == offset)
      ending.push_back(occurrence);
  }
  return holding.empty() ? ending : holding;
}

session::CompletionMaps completion_maps(const DesignUnits& index, UnitKey key,
                                        const vhdl_ast::DesignUnit& unit) {
  session::CompletionMaps maps;
  auto record = [&](ast_core::EntityRef completed, NodeId node) {
    if (!completed.is_set() || (completed.unit == key && completed.node == node)) return;
    std::uint64_t packed = (std::uint64_t{completed.unit.value} << 32) | completed.node.value;
    maps.completing[packed].push_back(node);
  };
  for (std::size_t i = 0; i < unit.size(); ++i) {
    NodeId id = NodeId::from_index(i);
    const vhdl_ast::Node& node = unit.node(id);
    if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) record(body->reference, id);
    if (const auto* body = node.get_if<vhdl_ast::PackageBody>()) record(body->reference, id);
    if (const auto* constant = node.get_if<vhdl_ast::ConstantDeclaration>()) record(constant->reference, id);
    if (const auto* type = node.get_if<vhdl_ast::TypeDeclaration>()) {
      const vhdl_ast::Node* definition = index.node_of(key, type->definition);
      if (const auto* body = definition ? definition->get_if<vhdl_ast::ProtectedTypeBody>() : nullptr)
        record(body->reference, id);
    }
  }
  return maps;
}

std::vector<session::UnitSymbol> unit_symbols(const DesignUnits& index, UnitKey key,
                                              const vhdl_ast::DesignUnit& unit) {
  std::vector<bool> is_symbol(unit.size(), false);
  std::vector<session::UnitSymbol> out;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    NodeId id = NodeId::from_index(i);
    const vhdl_ast::Node& node = unit.node(id);
    std::uint8_t category = index.declaration_category(key, id);
    if (category == session::NO_CATEGORY) continue;
    switch (node.kind()) {
      case NodeKind::LibraryReference:
      case NodeKind::ImplicitSubprogram:
      case NodeKind::ImplicitParameter:
      case NodeKind::ImplicitAlias:
      case NodeKind::ImplicitSignal:
        continue;
      default:
        break;
    }
    std::optional<vhdl_ast::Designator> name = node.declared_name();
    Span span = unit.span(id);
    if (!name || !name->is_some() || span.start >= span.end) continue;
    session::UnitSymbol symbol;
    switch (name->kind) {
      case vhdl_ast::Designator::Kind::Identifier:
        symbol.name = name->identifier.display();
        break;
      case vhdl_ast::Designator::Kind::Operator:
        symbol.name = "\"" + std::string(names::spelling(name->op)) + "\"";
        break;
      default:
        if (name->character < 0x80) symbol.name = std::string{'\'', static_cast<char>(name->character), '\''};
        break;
    }
    symbol.category = category;
    symbol.node = id;
    symbol.span = span;
    is_symbol[i] = true;
    out.push_back(std::move(symbol));
  }
  for (session::UnitSymbol& symbol : out) {
    NodeId parent = unit.parent(symbol.node);
    for (int depth = 0; parent && parent.index() < unit.size() && depth < 256; ++depth) {
      if (is_symbol[parent.index()]) {
        symbol.container = parent;
        break;
      }
      parent = unit.parent(parent);
    }
  }
  std::ranges::stable_sort(out, [](const session::UnitSymbol& a, const session::UnitSymbol& b) {
    return a.span.start != b.span.start ? a.span.start < b.span.start : a.span.end < b.span.end;
  });
  return out;
}

}  // namespace ide

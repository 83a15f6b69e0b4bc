#include "vhdl/ast/design_unit.h"

#include <string>
#include <vector>

#include "util/fatal.h"
#include "vhdl/lexer/lexer.h"

namespace vhdl_ast {

UnitAttachment::~UnitAttachment() = default;

UnitAttachment& AttachmentSlot::get(std::unique_ptr<UnitAttachment> (*make)()) const {
  UnitAttachment* present = value_.load(std::memory_order_acquire);
  if (present != nullptr) return *present;
  std::unique_ptr<UnitAttachment> made = make();
  TAVIK_ASSERT(made != nullptr, "an attachment is made");
  if (value_.compare_exchange_strong(present, made.get(), std::memory_order_acq_rel,
                                     std::memory_order_acquire))
    return *made.release();
  return *present;
}

NodeId DesignUnit::push_node(const Node& node, std::uint32_t start, std::uint32_t end) {
  // The three arrays keep one length: the node's key check covers the other two.
  NodeId id = nodes_.push(node);
  spans_.storage().push_back(Span{start, end});
  slots_.storage().push_back(0);
  return id;
}

void DesignUnit::adopt_nodes(std::vector<Node> nodes, std::vector<Span> spans) {
  TAVIK_ASSERT(nodes_.size() == 0, "nodes are adopted by a unit without nodes");
  TAVIK_ASSERT(nodes.size() == spans.size() && nodes.size() < entity_map::MAX_ENTRIES,
               "adopted nodes come with one span each and fit the keys");
  nodes_.storage() = std::move(nodes);
  spans_.storage() = std::move(spans);
  slots_.storage().assign(nodes_.size(), 0);
}

DiagnosticId DesignUnit::push_diagnostic(vhdl_diagnostic::Diagnostic diagnostic) {
  return diagnostics_.push(std::move(diagnostic));
}

NodeId DesignUnit::push_error(vhdl_diagnostic::Diagnostic diagnostic) {
  Span span = diagnostic.span;
  DiagnosticId id = push_diagnostic(std::move(diagnostic));
  return push(Error{id}, span);
}

void DesignUnit::permute_nodes(std::span<std::uint32_t> sources, std::size_t kept) {
  std::vector<Node>& nodes = nodes_.storage();
  std::vector<Span>& spans = spans_.storage();
  TAVIK_ASSERT(sources.size() == nodes.size() && kept <= nodes.size(), "the permutation covers every node");
  // Follow each cycle once, moving every node a single time; a placed position becomes a fixed point.
  for (std::size_t start = 0; start < sources.size(); ++start) {
    if (sources[start] == start) continue;
    Node node = nodes[start];
    Span span = spans[start];
    std::size_t position = start;
    for (;;) {
      std::size_t source = sources[position];
      TAVIK_ASSERT(source < sources.size(), "a permutation source names a node");
      sources[position] = static_cast<std::uint32_t>(position);
      if (source == start) {
        nodes[position] = node;
        spans[position] = span;
        break;
      }
      nodes[position] = nodes[source];
      spans[position] = spans[source];
      position = source;
    }
  }
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(kept), nodes.end());
  spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(kept), spans.end());
  slots_.storage().assign(kept, 0);
  parsed_parents_ = {};
  diagnostics_.storage().clear();
}

std::uint32_t DesignUnit::set_node_slot(NodeId node, std::uint32_t value) {
  slots_[node] = value;
  return value;
}

NodeList DesignUnit::list(std::span<const NodeId> ids) {
  std::span<NodeId> copy = arena_.copy(ids);
  return NodeList{copy.data(), static_cast<std::uint32_t>(copy.size()), true};
}

void DesignUnit::set_name(const UnitName& name) {
  auto copy = [&](names::Identifier id) { return id.empty() ? id : id.copy_to(arena_); };
  name_ = UnitName{name.form, copy(name.first), copy(name.second)};
}

namespace {

bool is_trivia(vhdl_lexer::LexemeKind kind) {
  using K = vhdl_lexer::LexemeKind;
  return kind == K::Whitespace || kind == K::LineBreak ||
         (kind >= K::LineCommentStart && kind <= K::BlockCommentEnd);
}

// Where the node's own text starts: for a library unit, its first word after its context clause.
std::uint32_t own_start(const DesignUnit& unit, NodeId id, std::string_view text) {
  Span span = unit.span(id);
  NodeId last;
  unit.node(id).visit([&](const auto& payload) {
    if constexpr (requires { payload.context_items; })
      if (!payload.context_items.empty()) last = payload.context_items.items().back();
  });
  if (!last.is_some()) return span.start;
  std::uint32_t from = unit.span(last).end;
  if (from < span.start || from >= span.end) return span.start;
  vhdl_lexer::Lexer lexer(text.substr(from, span.end - from));
  while (std::optional<vhdl_lexer::Lexeme> lexeme = lexer.next())
    if (!is_trivia(lexeme->kind)) return from + static_cast<std::uint32_t>(lexeme->offset);
  return span.start;
}

}  // namespace

Span DesignUnit::first_line_span(NodeId id) const {
  Span span = spans_[id];
  const source::file::SourceText* text = source_ ? source_->contents() : nullptr;
  if (text == nullptr) return Span{span.start, span.start};
  if (span.end < span.start || span.end > text->length()) return span;
  span.start = own_start(*this, id, text->text());
  std::string_view bytes = text->text().substr(span.start, span.end - span.start);
  std::size_t cut = bytes.find_first_of("\r\n");
  if (cut == std::string_view::npos) return span;
  return Span{span.start, span.start + static_cast<std::uint32_t>(cut)};
}

NodeId DesignUnit::report_error(Span span, vhdl_diagnostic::VhdlDiagnosticKind kind,
                                vhdl_diagnostic::Payload payload) {
  vhdl_diagnostic::Diagnostic diagnostic;
  diagnostic.kind = kind;
  diagnostic.payload = std::move(payload);
  diagnostic.span = span;
  return push_error(std::move(diagnostic));
}

void DesignUnit::set_region(NodeId id, std::span<const ScopeEntry> entries) {
  ++tables_set_;
  Node& record = nodes_[id];
  record.visit([&](auto& payload) {
    if constexpr (requires { payload.scope.table; }) {
      std::span<ScopeEntry> copy = arena_.copy(entries);
      payload.scope.table = arena_.make<ScopeTable>(ScopeTable{ArenaArray<ScopeEntry>::of(copy)});
    }
  });
}

const ScopeTable* DesignUnit::declared_names(NodeId id) const {
  return nodes_[id].visit([](const auto& payload) -> const ScopeTable* {
    if constexpr (requires { payload.scope.table; })
      return payload.scope.table;
    else
      return nullptr;
  });
}

std::optional<EntityRef> DesignUnit::origin(NodeId id) const {
  auto found = origins_.find(id.value);
  if (found == origins_.end()) return std::nullopt;
  return found->second;
}

UnitName unit_name_of_root(const DesignUnit& unit) {
  if (unit.size() == 0) return {};
  const Node& root = unit.node(NodeId::from_index(0));
  auto identifier = [](const Designator& name) -> std::optional<names::Identifier> {
    if (name.kind != Designator::Kind::Identifier) return std::nullopt;
    return name.identifier;
  };
  if (const auto* architecture = root.get_if<ArchitectureBody>()) {
    std::optional<names::Identifier> own = identifier(architecture->name);
    if (!own || !architecture->entity_name.is_some()) return {};
    const Node& entity = unit.node(architecture->entity_name);
    if (const auto* simple = entity.get_if<SimpleName>())
      return UnitName::architecture(simple->identifier, *own);
    if (const auto* selected = entity.get_if<SelectedName>()) {
      if (std::optional<names::Identifier> suffix = identifier(selected->suffix);
          suffix && !selected->suffix_all)
        return UnitName::architecture(*suffix, *own);
    }
    return {};
  }
  if (const auto* body = root.get_if<PackageBody>()) {
    std::optional<names::Identifier> package = identifier(body->name);
    return package ? UnitName::package_body(*package) : UnitName{};
  }
  switch (root.kind()) {
    case NodeKind::EntityDeclaration:
    case NodeKind::ConfigurationDeclaration:
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageInstantiationDeclaration:
    case NodeKind::ContextDeclaration:
      if (std::optional<Designator> name = root.declared_name())
        if (std::optional<names::Identifier> primary = identifier(*name)) return UnitName::primary(*primary);
      return {};
    default:
      return {};
  }
}

namespace typed_detail {

void not_of_type(NodeId id, NodeKind found, std::string_view type_path) {
  util::fatal(id.to_string() + " is a " + std::string(kind_name(found)) + " node, which does not belong to " +
              std::string(type_path));
}

void not_of_kind(NodeId id, NodeKind found, NodeKind expected) {
  util::fatal(id.to_string() + " is a " + std::string(kind_name(found)) + " node, not a " +
              std::string(kind_name(expected)));
}

}  // namespace typed_detail

NodeView design_unit_root(const DesignUnit& unit, NodeId id) {
  const Node& node = unit.node(id);
  if (auto view = as_design_unit_root(node)) return *view;
  typed_detail::not_of_type(id, node.kind(), "corvane_vhdl_ast::DesignUnitRoot");
}

}  // namespace vhdl_ast

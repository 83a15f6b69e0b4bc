#include "archive/codec/design_unit_codec.h"

#include <algorithm>

#include "archive/codec/diagnostic_codec.h"
#include "archive/codec/names_codec.h"
#include "archive/codec/node_codec.h"
#include "util/fatal.h"
#include "vhdl/ast/traversal.h"

namespace archive::codec {

using namespace vhdl_ast;

namespace {

// The kind of a unit whose root is the given node.
std::uint8_t root_kind(const Node& root) {
  switch (root.kind()) {
    case NodeKind::EntityDeclaration:
      return 0;
    case NodeKind::ArchitectureBody:
      return 1;
    case NodeKind::PackageDeclaration:
      return 2;
    case NodeKind::PackageBody:
      return 3;
    case NodeKind::PackageInstantiationDeclaration:
      return 4;
    case NodeKind::ConfigurationDeclaration:
      return 5;
    case NodeKind::ContextDeclaration:
      return 6;
    default:
      return UNIT_KIND_COUNT - 1;
  }
}

}  // namespace

std::uint8_t unit_kind(const DesignUnit& unit) {
  return unit.size() == 0 ? UNIT_KIND_COUNT - 1 : root_kind(unit.node(NodeId::from_index(0)));
}

Encoded encode_unit_name(Writer& w, const UnitName& name) {
  switch (name.form) {
    case UnitName::Form::Primary:
      w.byte(0);
      return encode_identifier(w, name.first);
    case UnitName::Form::Architecture:
      w.byte(1);
      if (auto e = encode_identifier(w, name.first); !e) return e;
      return encode_identifier(w, name.second);
    case UnitName::Form::PackageBody:
      w.byte(2);
      return encode_identifier(w, name.first);
    case UnitName::Form::None:
      w.byte(3);
      return util::Unit{};
  }
  return refuse("a unit name of no form");
}

Decoded<UnitName> decode_unit_name(Reader& r, util::Arena& arena) {
  auto variant = r.variant(4);
  if (!variant) return fail(variant.error().kind);
  if (*variant == 3) return UnitName{};
  auto first = decode_identifier(r, arena);
  if (!first) return fail(first.error().kind);
  if (*variant == 0) return UnitName::primary(*first);
  if (*variant == 2) return UnitName::package_body(*first);
  auto second = decode_identifier(r, arena);
  if (!second) return fail(second.error().kind);
  return UnitName::architecture(*first, *second);
}

namespace {

// The node links in ascending node index (the stored keys descend), each value as its unit key and node key.
Encoded encode_node_links(Writer& w, const std::map<std::uint32_t, EntityRef>& links) {
  w.u64(links.size());
  for (auto it = links.rbegin(); it != links.rend(); ++it) {
    if (it->first == 0) return refuse("a node link of no node");
    if (!it->second.unit || !it->second.node)
      return refuse("the node link of " + NodeId{it->first}.to_string() + " leads to no node");
    w.key(it->first);
    if (auto e = encode_unit_node(w, it->second); !e) return e;
  }
  return util::Unit{};
}

// The span table, the largest run of small fields, written in one reservation: each span as the difference
// of its start from the start of the node before it and of its end from its start, small numbers where the
// nodes follow the text in preorder.
template <class SpanOf>
void encode_node_spans(Writer& w, std::size_t count, SpanOf span_of) {
  w.reserved(count * 2 * MAX_U32_BYTES, [&](std::uint8_t* at) {
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Span span = span_of(i);
      at = put_i64(at, std::int64_t{span.start} - previous);
      at = put_i64(at, std::int64_t{span.end} - span.start);
      previous = span.start;
    }
    return at;
  });
}

// Reads the spans that encode_node_spans wrote, as many as `spans` holds.
bool get_node_spans(Reader& r, std::span<Span> spans, DecodeKind& error) {
  std::uint32_t previous = 0;
  for (Span& span : spans) {
    if (!r.get_u32_from(previous, span.start, error) || !r.get_u32_from(span.start, span.end, error))
      return false;
    previous = span.start;
  }
  return true;
}

}  // namespace

Encoded encode_design_unit(Writer& w, const DesignUnit& unit, const util::Sha256Digest& digest) {
  if (!unit.id()) return refuse("a design unit of no key");
  if (!w.unit_key(unit.id().value)) return unmapped_unit(unit.id().value);
  if (!unit.library()) return refuse("a design unit of no library");
  if (!w.library_key(unit.library().value))
    return refuse("no mapping for library " + unit.library().to_string());
  // The reader takes node 0 for the root.
  if (unit.root() && unit.root().index() != 0)
    return refuse("the root " + unit.root().to_string() + " of a design unit is not its first node");
  w.byte(unit_kind(unit));
  if (auto e = encode_unit_name(w, unit.name()); !e) return e;
  encode_span(w, unit.size() > 0 ? unit.span(NodeId::from_index(0)) : Span{});
  std::span<const ast_core::UnitId> dependencies = unit.dependencies();
  w.u64(dependencies.size());
  for (ast_core::UnitId dependency : dependencies) {
    if (!dependency) return refuse("a dependency on no unit");
    if (!w.unit_key(dependency.value)) return unmapped_unit(dependency.value);
  }
  w.bytes(digest);
  std::span<const Node> nodes = unit.nodes();
  w.u64(nodes.size());
  for (const Node& node : nodes)
    if (auto e = encode_node(w, node); !e) return e;
  w.u64(nodes.size());
  encode_node_spans(w, nodes.size(), [&](std::size_t i) { return unit.span(NodeId::from_index(i)); });
  w.u64(0);                                            // static values: kept in the nodes' slots
  auto& mutable_unit = const_cast<DesignUnit&>(unit);  // the map accessor is not const; nothing is changed
  if (auto e = encode_node_links(w, mutable_unit.origins()); !e) return e;
  w.u64(0);  // role spans: none recorded
  return encode_diagnostics(w, unit.diagnostics());
}

namespace {

// At most this many nodes are reserved before they are read (about 16 MiB).
constexpr std::size_t NODE_RESERVATION = (std::size_t{16} << 20) / sizeof(Node);

// An entity map's count: each value takes at least one byte, and a map holds at most 0xFFFFFFFF values.
Decoded<std::size_t> map_count(Reader& r) {
  auto count = r.count();
  if (!count) return fail(count.error().kind);
  if (*count > r.remaining()) return fail(DecodeKind::EndOfInput);
  if (*count > 0xFFFFFFFFu) return fail(DecodeKind::Refused);
  return static_cast<std::size_t>(*count);
}

// Node links keyed in ascending node index, each leading to a node of some unit.
Decoded<std::map<std::uint32_t, EntityRef>> decode_node_links(Reader& r) {
  auto count = map_count(r);
  if (!count) return fail(count.error().kind);
  std::map<std::uint32_t, EntityRef> links;
  for (std::size_t i = 0; i < *count; ++i) {
    auto node = r.key();
    if (!node) return fail(node.error().kind);
    // Ascending index is descending stored key; the map's first key is the lowest stored key so far.
    if (!links.empty() && *node >= links.begin()->first) return r.refused("node links out of node order");
    auto target = decode_unit_node(r);
    if (!target) return fail(target.error().kind);
    links.emplace_hint(links.begin(), *node, *target);
  }
  return links;
}

// Role spans, read and checked; gives their count, since a unit has no place for them.
Decoded<std::size_t> read_role_spans(Reader& r) {
  auto count = map_count(r);
  if (!count) return fail(count.error().kind);
  std::uint32_t previous = 0;
  std::uint32_t previous_role = 0;
  for (std::size_t i = 0; i < *count; ++i) {
    auto node = r.key();
    if (!node) return fail(node.error().kind);
    auto role = r.variant(NODE_ROLE_COUNT);
    if (!role) return fail(role.error().kind);
    if (i > 0 && (~*node < ~previous || (*node == previous && *role <= previous_role)))
      return r.refused("role spans out of node order");
    previous = *node;
    previous_role = *role;
    auto span = decode_span(r);
    if (!span) return fail(span.error().kind);
  }
  return *count;
}

}  // namespace

Decoded<UnitHeader> decode_unit_header(Reader& r, util::Arena& arena) {
  UnitHeader header;
  auto id = r.key();
  if (!id) return fail(id.error().kind);
  header.id = ast_core::UnitId{*id};
  auto library = r.key();
  if (!library) return fail(library.error().kind);
  header.library = ast_core::LibraryId{*library};
  auto kind = r.variant(UNIT_KIND_COUNT);
  if (!kind) return fail(kind.error().kind);
  header.kind = static_cast<std::uint8_t>(*kind);
  auto name = decode_unit_name(r, arena);
  if (!name) return fail(name.error().kind);
  header.name = *name;
  auto span = decode_span(r);
  if (!span) return fail(span.error().kind);
  header.span = *span;
  auto dependency_count = map_count(r);
  if (!dependency_count) return fail(dependency_count.error().kind);
  header.dependencies.reserve(*dependency_count);
  for (std::size_t i = 0; i < *dependency_count; ++i) {
    auto key = r.key();
    if (!key) return fail(key.error().kind);
    header.dependencies.push_back(ast_core::UnitId{*key});
  }
  auto digest = r.take(header.digest.size());
  if (!digest) return fail(digest.error().kind);
  std::copy(digest->begin(), digest->end(), header.digest.begin());
  auto node_count = map_count(r);
  if (!node_count) return fail(node_count.error().kind);
  header.node_count = *node_count;
  return header;
}

Decoded<DecodedUnit> decode_design_unit(Reader& r, ReferenceVisitor* references) {
  DecodedUnit decoded;
  decoded.unit = std::make_shared<DesignUnit>();
  DesignUnit& unit = *decoded.unit;
  auto header = decode_unit_header(r, unit.arena());
  if (!header) return fail(header.error().kind);
  unit.set_id(header->id);
  unit.set_library(header->library);
  decoded.kind = header->kind;
  unit.set_name(header->name);
  decoded.span = header->span;
  unit.set_dependencies(std::move(header->dependencies));
  decoded.digest = header->digest;

  // Every node takes at least one byte, so the count is bounded by the input; the reservation is
  // bounded as well.
  std::vector<Node> nodes;
  nodes.reserve(std::min<std::size_t>(header->node_count, NODE_RESERVATION));
  for (std::size_t i = 0; i < header->node_count; ++i) {
    DecodeKind error;
    if (!decode_node_into(r, unit.arena(), nodes.emplace_back(), error, references)) return fail(error);
  }
  auto span_count = map_count(r);
  if (!span_count) return fail(span_count.error().kind);
  if (*span_count != nodes.size()) return fail(DecodeKind::Refused);
  std::vector<Span> spans(nodes.size());
  if (DecodeKind error; !get_node_spans(r, spans, error)) return fail(error);
  const bool any = !nodes.empty();
  unit.adopt_nodes(std::move(nodes), std::move(spans));
  if (any) unit.set_root(NodeId::from_index(0));
  auto static_values = map_count(r);
  if (!static_values) return fail(static_values.error().kind);
  if (*static_values != 0) return r.refused("the unit has static values, which are kept in node slots here");
  auto links = decode_node_links(r);
  if (!links) return fail(links.error().kind);
  unit.origins() = std::move(*links);
  auto role_spans = read_role_spans(r);
  if (!role_spans) return fail(role_spans.error().kind);
  auto diagnostics = decode_diagnostics(r);
  if (!diagnostics) return fail(diagnostics.error().kind);
  for (vhdl_diagnostic::Diagnostic& diagnostic : *diagnostics) unit.push_diagnostic(std::move(diagnostic));
  if (*role_spans != 0) return r.refused("the unit has role spans, which no node keeps here");
  return decoded;
}

util::Status<std::string> transcode_design_unit(Reader& r, Writer& w, const RecordRekey& rekey) {
  auto failed = [&](DecodeKind kind) -> util::Status<std::string> {
    return util::Err{std::string(r.refusal() ? r.refusal() : message(DecodeError{kind}))};
  };
  util::Arena arena;
  auto header = decode_unit_header(r, arena);
  if (!header) return failed(header.error().kind);
  std::vector<Node> nodes;
  nodes.reserve(std::min<std::size_t>(header->node_count, NODE_RESERVATION));
  for (std::size_t i = 0; i < header->node_count; ++i) {
    DecodeKind error;
    if (!decode_node_into(r, arena, nodes.emplace_back(), error)) return failed(error);
    rekey.node(nodes.back());
  }
  auto span_count = map_count(r);
  if (!span_count) return failed(span_count.error().kind);
  if (*span_count != nodes.size()) return failed(DecodeKind::Refused);
  std::vector<Span> spans(nodes.size());
  if (DecodeKind error; !get_node_spans(r, spans, error)) return failed(error);
  auto static_values = map_count(r);
  if (!static_values) return failed(static_values.error().kind);
  if (*static_values != 0) return util::Err{std::string("the unit has static values")};
  auto links = decode_node_links(r);
  if (!links) return failed(links.error().kind);
  for (auto& [node, ref] : *links)
    if (ref.unit) ref.unit.value = rekey.unit_key(ref.unit.value);
  auto role_spans = read_role_spans(r);
  if (!role_spans) return failed(role_spans.error().kind);
  if (*role_spans != 0) return util::Err{std::string("the unit has role spans")};
  auto diagnostics = decode_diagnostics(r);
  if (!diagnostics) return failed(diagnostics.error().kind);
  if (r.remaining() != 0)
    return util::Err{"the record is followed by " + std::to_string(r.remaining()) + " bytes"};

  // As encode_design_unit writes the unit that the record decodes to.
  auto refused = [](const EncodeError& error) -> util::Status<std::string> {
    return util::Err{message(error)};
  };
  if (!w.unit_key(rekey.unit)) return refused(unmapped_unit(rekey.unit).error);
  if (!w.library_key(rekey.library)) return util::Err{std::string("no mapping for the unit's library")};
  w.byte(nodes.empty() ? UNIT_KIND_COUNT - 1 : root_kind(nodes[0]));
  if (auto e = encode_unit_name(w, header->name); !e) return refused(e.error());
  encode_span(w, spans.empty() ? Span{} : spans[0]);
  std::vector<ast_core::UnitId> dependencies;
  for (ast_core::UnitId dependency : header->dependencies)
    dependencies.push_back(ast_core::UnitId{rekey.unit_key(dependency.value)});
  std::sort(dependencies.begin(), dependencies.end(),
            [](ast_core::UnitId a, ast_core::UnitId b) { return a.index() < b.index(); });
  dependencies.erase(std::unique(dependencies.begin(), dependencies.end()), dependencies.end());
  w.u64(dependencies.size());
  for (ast_core::UnitId dependency : dependencies) {
    if (!dependency) return util::Err{std::string("a dependency on no unit")};
    if (!w.unit_key(dependency.value)) return refused(unmapped_unit(dependency.value).error);
  }
  w.bytes(header->digest);
  w.u64(nodes.size());
  for (const Node& node : nodes)
    if (auto e = encode_node(w, node); !e) return refused(e.error());
  w.u64(spans.size());
  encode_node_spans(w, spans.size(), [&](std::size_t i) { return spans[i]; });
  w.u64(0);
  if (auto e = encode_node_links(w, *links); !e) return refused(e.error());
  w.u64(0);
  for (vhdl_diagnostic::Diagnostic& diagnostic : *diagnostics) rekey.diagnostic(diagnostic);
  if (auto e = encode_diagnostics(w, *diagnostics); !e) return refused(e.error());
  return util::Unit{};
}

namespace {

// At most this many passes are made over the child lists before the general check takes over.
constexpr int SETTLING_PASSES = 4;

// Whether the children form no cycle and nest no deeper than MAX_NODE_DEPTH, shown cheaply for the order
// that freezing gives, depth-first preorder: a node's children come after it, but for those it shares
// with nodes after it. Each pass in index order raises every child's depth to one below its parent's; a
// raise along a forward link is seen later in the same pass, and only one along a link back asks for
// another. A pass that raises nothing along a link back leaves every link satisfied, which a cycle never
// allows. False when the depths do not settle within a few passes or some node nests too deep: the general
// check then finds what is wrong, if anything.
bool depths_settle(std::span<const std::uint32_t> children, std::span<const std::uint32_t> starts) {
  const std::size_t count = starts.size() - 1;
  std::vector<std::uint32_t> depth(count, 0);
  for (int pass = 0; pass < SETTLING_PASSES; ++pass) {
    bool raised_back = false;
    for (std::size_t node = 0; node < count; ++node) {
      const std::uint32_t below = depth[node] + 1;
      if (below > MAX_NODE_DEPTH) return false;
      for (std::uint32_t k = starts[node]; k < starts[node + 1]; ++k) {
        const std::uint32_t child = children[k];
        if (depth[child] >= below) continue;
        depth[child] = below;
        raised_back |= child <= node;
      }
    }
    if (!raised_back) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> check_unit(const DesignUnit& unit, std::vector<std::uint32_t>* first_parents) {
  const std::size_t count = unit.size();
  if (count == 0) return std::string("a design unit needs a root node");
  if (unit.root() && unit.root().index() >= count)
    return "the root " + unit.root().to_string() + " is not a node of the unit";
  std::span<const Node> nodes = unit.nodes();
  const std::size_t diagnostics = unit.diagnostics().size();
  // Every child must name a node. The child lists are gathered once, with each node's count of parents.
  std::vector<std::uint32_t> children;
  std::vector<std::uint32_t> starts;
  std::vector<std::uint32_t> parents(count, 0);
  if (first_parents) first_parents->assign(count, 0);
  children.reserve(2 * count);
  starts.reserve(count + 1);
  for (std::size_t i = 0; i < count; ++i) {
    NodeId id = NodeId::from_index(i);
    Span span = unit.span(id);
    if (span.start > span.end) return "node " + id.to_string() + " has a span that ends before it starts";
    starts.push_back(static_cast<std::uint32_t>(children.size()));
    NodeId missing;
    visit_children(nodes[i], [&](NodeId child) {
      if (child.index() >= count) {
        missing = child;
        return;
      }
      children.push_back(child.index());
      ++parents[child.index()];
      if (first_parents && child.index() != 0 && (*first_parents)[child.index()] == 0)
        (*first_parents)[child.index()] = id.value;
    });
    if (missing) return "node " + id.to_string() + " has the missing child " + missing.to_string();
    if (const auto* error = nodes[i].get_if<Error>())
      if (error->diagnostic && error->diagnostic.index() >= diagnostics)
        return "error node " + id.to_string() + " refers to missing diagnostic " +
               error->diagnostic.to_string();
  }
  starts.push_back(static_cast<std::uint32_t>(children.size()));
  // The links are ordered by node: the last key is the largest.
  auto& links = const_cast<DesignUnit&>(unit).origins();  // the accessor is not const; nothing is changed
  if (!links.empty() && NodeId{links.begin()->first}.index() >= count)
    return "a node link is keyed by the missing node " + NodeId{links.begin()->first}.to_string();
  for (const auto& [node, target] : links)
    if (target.unit == unit.id() && target.node.index() >= count)
      return "reference to missing node " + target.node.to_string();
  if (depths_settle(children, starts)) return std::nullopt;
  // Take nodes whose parents are all taken; nodes left over lie on a cycle or below one. A node's depth is
  // final when it is taken, since all its parents were taken before it.
  std::vector<std::uint32_t> ready;
  std::vector<std::uint32_t> depth(count, 0);
  for (std::size_t i = 0; i < count; ++i)
    if (parents[i] == 0) ready.push_back(static_cast<std::uint32_t>(i));
  std::size_t taken = 0;
  while (!ready.empty()) {
    std::uint32_t node = ready.back();
    ready.pop_back();
    ++taken;
    if (depth[node] > MAX_NODE_DEPTH)
      return "node " + NodeId::from_index(node).to_string() + " nests deeper than " +
             std::to_string(MAX_NODE_DEPTH) + " levels";
    for (std::uint32_t k = starts[node]; k < starts[node + 1]; ++k) {
      std::uint32_t child = children[k];
      depth[child] = std::max(depth[child], depth[node] + 1);
      if (--parents[child] == 0) ready.push_back(child);
    }
  }
  if (taken != count) {
    for (std::size_t i = 0; i < count; ++i)
      if (parents[i] != 0)
        return "node " + NodeId::from_index(i).to_string() + " lies on or below a cycle of children";
  }
  return std::nullopt;
}

void rebuild_parents(DesignUnit& unit) {
  const std::size_t count = unit.size();
  std::vector<std::uint32_t> first_parents(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    NodeId parent = NodeId::from_index(i);
    visit_children(unit.node(parent), [&](NodeId child) {
      if (child.index() != 0 && first_parents[child.index()] == 0)
        first_parents[child.index()] = parent.value;
    });
  }
  rebuild_parents(unit, first_parents);
}

void rebuild_parents(DesignUnit& unit, std::span<const std::uint32_t> first_parents) {
  const std::size_t count = unit.size();
  TAVIK_ASSERT(first_parents.size() == count, "a unit's first parents cover its nodes");
  for (std::size_t i = 0; i < count; ++i) unit.set_node_slot(NodeId::from_index(i), first_parents[i]);
  for (std::size_t i = 1; i < count; ++i) {
    NodeId id = NodeId::from_index(i);
    if (unit.slot(id) != 0) continue;
    EntityRef anchor = unit.node(id).origin();
    if (!anchor.is_set()) anchor = unit.origin(id).value_or(EntityRef{});
    if (anchor.unit == unit.id() && anchor.node && anchor.node.index() < count && anchor.node != id)
      unit.set_node_slot(id, anchor.node.value);
  }
}

}  // namespace archive::codec

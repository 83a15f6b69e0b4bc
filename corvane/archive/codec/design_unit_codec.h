// The design-unit record of a VHDL unit: keys, kind, name, span, dependencies, digest, node table, span
// table, node-keyed maps and diagnostics; and the consistency check of a decoded unit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive/codec/node_codec.h"
#include "archive/codec/wire.h"
#include "util/sha256.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node_depth.h"

namespace archive::codec {

// 0 entity, 1 architecture, 2 package, 3 package body, 4 package instance, 5 configuration, 6 context,
// 7 erroneous.
inline constexpr std::uint8_t UNIT_KIND_COUNT = 8;

// The kind of a unit, read from its root node (node 0).
std::uint8_t unit_kind(const vhdl_ast::DesignUnit& unit);

// Roles of the extra spans that a node may carry, 0 to 2.
inline constexpr std::uint8_t NODE_ROLE_COUNT = 3;

// The unit's name: 0 primary, 1 architecture (entity first), 2 package body, 3 erroneous.
Encoded encode_unit_name(Writer& w, const vhdl_ast::UnitName& name);
Decoded<vhdl_ast::UnitName> decode_unit_name(Reader& r, util::Arena& arena);

struct DecodedUnit {
  std::shared_ptr<vhdl_ast::DesignUnit> unit;
  std::uint8_t kind = UNIT_KIND_COUNT - 1;
  vhdl_ast::Span span;
  util::Sha256Digest digest{};
};

// The unit's key and its library's key, kind, name, span, dependencies, the digest, the node table (the
// root first), the span table, the static values, node links and role spans keyed by node, and the
// diagnostics. The unit holds no static values or role spans of its own: the analyzer keeps static values
// in the nodes' slots and the parser records no role spans, so both maps are written empty, and a reader
// refuses entries it has no place for. The node links are the unit's origins.
Encoded encode_design_unit(Writer& w, const vhdl_ast::DesignUnit& unit, const util::Sha256Digest& digest);
// The visitor, when given, sees the references of the nodes as they are decoded.
Decoded<DecodedUnit> decode_design_unit(Reader& r, ReferenceVisitor* references = nullptr);

// The fields of a unit record before its node table, and the node table's count: what installation checks
// of a unit before its nodes are decoded. The name's identifiers live in the given arena.
struct UnitHeader {
  ast_core::UnitId id;
  ast_core::LibraryId library;
  std::uint8_t kind = UNIT_KIND_COUNT - 1;
  vhdl_ast::UnitName name;
  vhdl_ast::Span span;
  std::vector<ast_core::UnitId> dependencies;
  util::Sha256Digest digest{};
  std::size_t node_count = 0;
};
Decoded<UnitHeader> decode_unit_header(Reader& r, util::Arena& arena);

// How the keys of a unit record read from one archive become the session's before it is written again: the
// unit's own key and its library's, a rewrite of each stored unit key (0 for none), and a rewrite of each
// node and diagnostic in place.
struct RecordRekey {
  std::uint32_t unit = 0;
  std::uint32_t library = 0;
  std::function<std::uint32_t(std::uint32_t)> unit_key;
  std::function<void(vhdl_ast::Node&)> node;
  std::function<void(vhdl_diagnostic::Diagnostic&)> diagnostic;
};

// Reads one unit record and writes, through the writer's translation, what encode_design_unit writes of the
// unit that the record decodes to once its keys are the session's, without building that unit. Gives the
// message of the first failure to read or write.
util::Status<std::string> transcode_design_unit(Reader& r, Writer& w, const RecordRekey& rekey);

using vhdl_ast::MAX_NODE_DEPTH;

// What installation checks of a decoded unit: it has nodes and its root names one, child ids name nodes of
// the unit, the children form a forest (no cycle) no deeper than MAX_NODE_DEPTH, Error nodes name
// diagnostics of the unit, spans do not run backwards, and the node links are keyed by nodes of the unit
// and lead to nodes of it when they stay in it.
// Gives the first violation's message. When `first_parents` is given, it receives for each node the stored
// id of the first node that lists it as a child (0 for none), for rebuild_parents.
std::optional<std::string> check_unit(const vhdl_ast::DesignUnit& unit,
                                      std::vector<std::uint32_t>* first_parents = nullptr);

// Rebuilds the parent of every node of a unit that passed check_unit, as freezing set it: the first node
// that lists it as a child, else (derived nodes) its anchor in this unit; the root has none.
void rebuild_parents(vhdl_ast::DesignUnit& unit);
// The same from the first parents that check_unit gathered.
void rebuild_parents(vhdl_ast::DesignUnit& unit, std::span<const std::uint32_t> first_parents);

}  // namespace archive::codec

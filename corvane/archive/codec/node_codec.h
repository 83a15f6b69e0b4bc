// Archive records of VHDL syntax nodes: the kind's index, then the payload's fields in the order of
// node_kinds.def; names and expressions end with their resolution slot and its staticness level.
#pragma once

#include "archive/codec/wire.h"
#include "util/arena.h"
#include "vhdl/ast/node.h"

namespace archive::codec {

Encoded encode_node(Writer& w, const vhdl_ast::Node& node);
// Decodes one node; lists, texts and boxed payloads are allocated in the arena, at most a fixed multiple
// of the bytes consumed.
Decoded<vhdl_ast::Node> decode_node(Reader& r, util::Arena& arena);
// Sees each reference of a node that names a unit as the node is decoded, in the order the record holds
// them, and may rewrite it; a false answer stops the decoding as refused.
class ReferenceVisitor {
 public:
  virtual bool visit(ast_core::EntityRef& ref) = 0;

 protected:
  ~ReferenceVisitor() = default;
};

// The same into a node in place: false on failure, with its kind in `error`. The visitor, when given, sees
// the node's references.
bool decode_node_into(Reader& r, util::Arena& arena, vhdl_ast::Node& node, DecodeKind& error,
                      ReferenceVisitor* references = nullptr);

// A reference to a node of any unit: 0 none, 1 unit and node, 2 a unit without a node.
Encoded encode_reference(Writer& w, ast_core::EntityRef ref);
Decoded<ast_core::EntityRef> decode_reference(Reader& r);
// A node of any unit as its unit key, then its node key; a reference without both is refused.
Encoded encode_unit_node(Writer& w, ast_core::EntityRef ref);
Decoded<ast_core::EntityRef> decode_unit_node(Reader& r);
bool get_reference(Reader& r, ast_core::EntityRef& ref, DecodeKind& error);

}  // namespace archive::codec

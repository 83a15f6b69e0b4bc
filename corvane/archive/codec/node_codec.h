// Archive records of VHDL syntax nodes: the kind's index, then the payload's fields in the order of
// node_kinds.def.
#pragma once

#include "archive/codec/wire.h"
#include "util/arena.h"
#include "vhdl/ast/node.h"

namespace archive::codec {

Encoded encode_node(Writer& w, const vhdl_ast::Node& node);
// Decodes one node; lists, texts and boxed payloads are allocated in the arena, at most a fixed multiple
// of the bytes consumed.
Decoded<vhdl_ast::Node> decode_node(Reader& r, util::Arena& arena);

// A reference to a node of any unit: 0 none, 1 unit and node, 2 a unit without a node.
Encoded encode_reference(Writer& w, ast_core::EntityRef ref);
Decoded<ast_core::EntityRef> decode_reference(Reader& r);

}  // namespace archive::codec

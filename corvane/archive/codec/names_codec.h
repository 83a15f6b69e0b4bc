// Archive records of VHDL names: identifiers, designators, operators, attribute designators, entity
// classes and delay mechanisms.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive/codec/wire.h"
#include "util/arena.h"
#include "vhdl/ast/fields.h"

namespace archive::codec {

// Whether a text (UTF-8) is a valid basic identifier, or the inner text of a valid extended one.
bool is_basic_identifier(std::string_view text);
bool is_extended_identifier_text(std::string_view inner);

// An identifier as its display text; refuses one that is not a valid identifier.
Encoded encode_identifier(Writer& w, names::Identifier id);
// Rebuilds an identifier from its display text into the arena; a refused text is kind 14.
Decoded<names::Identifier> decode_identifier(Reader& r, util::Arena& arena);
// The identifier rule on a text already read: backslash-enclosed texts are extended.
Decoded<names::Identifier> identifier_from_text(std::string_view text, util::Arena& arena);
Decoded<names::OwnedIdentifier> decode_owned_identifier(Reader& r);

// A designator that names something: identifier (0), operator (1) or character (2).
Encoded encode_designator(Writer& w, const vhdl_ast::Designator& designator);
Decoded<vhdl_ast::Designator> decode_designator(Reader& r, util::Arena& arena);

// The same record for a designator that owns its text (diagnostics).
Encoded encode_owned_designator(Writer& w, const names::OwnedDesignator& designator);
Decoded<names::OwnedDesignator> decode_owned_designator(Reader& r);

void encode_operator(Writer& w, names::Operator op);
Decoded<names::Operator> decode_operator(Reader& r);

// A predefined attribute as its lower-case name, a user-defined one as its identifier.
Encoded encode_attribute_designator(Writer& w, const vhdl_ast::AttributeDesignator& attribute);
Decoded<vhdl_ast::AttributeDesignator> decode_attribute_designator(Reader& r, util::Arena& arena);

void encode_entity_class(Writer& w, vhdl_ast::EntityClass entity_class);
Decoded<vhdl_ast::EntityClass> decode_entity_class(Reader& r);

// The optional delay mechanism of a signal assignment: tag, then 0 transport or 1 inertial with an
// optional reject time.
void encode_delay(Writer& w, const vhdl_ast::DelayMechanism& delay);
Decoded<vhdl_ast::DelayMechanism> decode_delay(Reader& r);

}  // namespace archive::codec

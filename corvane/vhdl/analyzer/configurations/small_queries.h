// Short queries over lists of declarations and names, and character-level operations on literal texts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

// The base type each name of the current unit denotes, in order; unit 0 where a name gives none. A simple
// name must denote exactly one visible type; other names are taken by their resolved target.
std::vector<EntityRef> base_types_of_names(Context& context, std::span<const NodeId> names);
// The first reference that is an entity declaration, or none.
std::optional<EntityRef> first_entity_declaration(const Context& context,
                                                  std::span<const EntityRef> references);
// The first type declaration of a protected type with the reference of its definition, or none.
std::optional<std::pair<EntityRef, EntityRef>> first_protected_type(const Context& context,
                                                                    std::span<const EntityRef> references);
// The text without its Unicode white space; bytes that are no UTF-8 sequence are kept.
std::string text_without_white_space(std::string_view text);
// The value of every digit of a digit sequence in a base from 2 to 36, underscores skipped; none when a
// character is no digit of the base.
std::optional<std::vector<std::uint8_t>> digit_values(std::string_view text, std::uint32_t base);

}  // namespace vhdl_analyzer

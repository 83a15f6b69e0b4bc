// The character literals of an enumeration type by character code, read once per type and analysis: a
// string literal is checked against its element type's literals for each of its characters.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ast-core/ids.h"

namespace vhdl_analyzer {

class Context;

// The first literal of each character code; codes up to 255 (every character of VHDL's character set) are
// read from a table.
struct CharacterLiterals {
  std::array<ast_core::EntityRef, 256> latin1{};
  std::vector<std::pair<std::uint32_t, ast_core::EntityRef>> others;

  void emplace(std::uint32_t code, ast_core::EntityRef literal) {
    if (code < latin1.size()) {
      if (!latin1[code].is_set()) latin1[code] = literal;
      return;
    }
    for (const auto& [known, _] : others)
      if (known == code) return;
    others.emplace_back(code, literal);
  }
  ast_core::EntityRef find(std::uint32_t code) const {
    if (code < latin1.size()) return latin1[code];
    for (const auto& [known, literal] : others)
      if (known == code) return literal;
    return ast_core::EntityRef{};
  }
};

// The character literals of the base type of `type`; none for a type that is not an enumeration type.
// Shared, so that it outlives the cache being emptied by a unit loaded meanwhile.
std::shared_ptr<const CharacterLiterals> character_literals(const Context& context, ast_core::EntityRef type);

}  // namespace vhdl_analyzer

// VHDL identifiers and operator symbols as designators and labels carry them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/arena.h"

namespace names {

// A basic or extended identifier. A view: its text lives in an arena or in static storage.
// Basic identifiers compare without regard to ASCII case, extended ones exactly.
class Identifier {
 public:
  constexpr Identifier() = default;
  static constexpr Identifier basic(std::string_view text) { return Identifier(text, false); }
  // The text between the backslashes, doubled backslashes already collapsed.
  static constexpr Identifier extended(std::string_view text) { return Identifier(text, true); }

  std::string_view text() const { return {data_, size_}; }
  bool is_extended() const { return extended_; }
  bool empty() const { return size_ == 0; }

  // Same texts ignoring ASCII letter case, same length.
  bool eq_ignore_case(Identifier other) const;
  friend bool operator==(Identifier a, Identifier b);

  Identifier copy_to(util::Arena& arena) const { return Identifier(arena.copy(text()), extended_); }
  // Basic identifiers as written; extended ones between backslashes with backslashes doubled.
  std::string display() const;

 private:
  constexpr Identifier(std::string_view text, bool extended)
      : data_(text.data()), size_(static_cast<std::uint32_t>(text.size())), extended_(extended) {}

  const char* data_ = nullptr;
  std::uint32_t size_ = 0;
  bool extended_ = false;
};

// The 35 operator symbols; codes are stored in nodes and archives.
enum class Operator : std::uint8_t {
  Condition = 0,  // ??
  And,
  Or,
  Xor,
  Nand,
  Nor,
  Xnor,
  Equal,
  NotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  MatchEqual,
  MatchNotEqual,
  MatchLess,
  MatchLessEqual,
  MatchGreater,
  MatchGreaterEqual,
  Sll,
  Srl,
  Sla,
  Sra,
  Rol,
  Ror,
  Plus,
  Minus,
  Concat,
  Times,
  Divide,
  Mod,
  Rem,
  Power,
  Abs,
  Not,
};

inline constexpr std::uint8_t OPERATOR_COUNT = 35;

// "??", "and", ..., "not" (reserved words in lower case).
std::string_view spelling(Operator op);
// The operator a designator text spells, letters in any case.
std::optional<Operator> operator_from_designator(std::string_view text);

}  // namespace names

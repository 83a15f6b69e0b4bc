// VHDL identifiers, designators, operator symbols and attribute designators: spelling, comparison and
// display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/arena.h"

namespace names {

// Whether two basic identifier texts (UTF-8, characters 0 to 255) are equal up to letter case: ASCII
// letters and the Latin-1 letter pairs (192-222 with 224-254, except 215 and 247).
bool eq_ignore_case(std::string_view a, std::string_view b);

// A basic or extended identifier. A view: its text lives in an arena or in static storage.
// Basic identifiers compare by eq_ignore_case, extended ones byte for byte, and never equal each other.
class Identifier {
 public:
  constexpr Identifier() = default;
  static constexpr Identifier basic(std::string_view text) { return Identifier(text, false); }
  // The text between the backslashes, doubled backslashes already collapsed.
  static constexpr Identifier extended(std::string_view text) { return Identifier(text, true); }

  std::string_view text() const { return {data_, size_}; }
  bool is_extended() const { return extended_; }
  bool empty() const { return size_ == 0; }

  bool eq_ignore_case(Identifier other) const { return names::eq_ignore_case(text(), other.text()); }
  friend bool operator==(Identifier a, Identifier b);

  Identifier copy_to(util::Arena& arena) const { return Identifier(arena.copy(text()), extended_); }
  // The plain form: the text, an extended identifier without its backslashes.
  std::string_view plain() const { return text(); }
  // The source form: a basic identifier as written; an extended one between backslashes with every
  // backslash doubled. The archive stores identifiers in this form.
  std::string display() const;

 private:
  constexpr Identifier(std::string_view text, bool extended)
      : data_(text.data()), size_(static_cast<std::uint32_t>(text.size())), extended_(extended) {}

  const char* data_ = nullptr;
  std::uint32_t size_ = 0;
  bool extended_ = false;
};

// A hash that agrees with identifier equality (letters folded for basic identifiers).
std::size_t hash_value(Identifier id);

struct IdentifierHash {
  std::size_t operator()(Identifier id) const { return hash_value(id); }
};

// An identifier that owns its text, for values that outlive every arena (diagnostics, archive reading).
class OwnedIdentifier {
 public:
  OwnedIdentifier() = default;
  explicit OwnedIdentifier(Identifier id) : text_(id.text()), extended_(id.is_extended()) {}

  // Reads an identifier's source form back; none when the text is not a valid identifier.
  static std::optional<OwnedIdentifier> from_archived_text(std::string_view text);

  Identifier view() const { return extended_ ? Identifier::extended(text_) : Identifier::basic(text_); }
  friend bool operator==(const OwnedIdentifier& a, const OwnedIdentifier& b) { return a.view() == b.view(); }

 private:
  std::string text_;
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
// The operator a designator text spells (without its quotes): word operators in any ASCII letter case,
// symbols exactly.
std::optional<Operator> operator_from_designator(std::string_view text);

// What a declaration is called, held by value: numbers as stored, 0 basic identifier, 1 extended
// identifier, 2 operator symbol, 3 character literal.
class OwnedDesignator {
 public:
  enum class Kind : std::uint8_t { Basic = 0, Extended = 1, Operator = 2, Character = 3 };

  OwnedDesignator() = default;
  static OwnedDesignator of(Identifier id);
  static OwnedDesignator of_operator(Operator op);
  static OwnedDesignator of_character(char32_t character);

  Kind kind() const { return kind_; }
  Identifier identifier() const;
  Operator op() const { return op_; }
  char32_t character() const { return character_; }

  // An identifier in its plain form, an operator symbol between double quotes ("and"), a character
  // literal between single quotes ('a').
  std::string plain() const;
  // As plain, an extended identifier in its source form.
  std::string source_form() const;

  friend bool operator==(const OwnedDesignator& a, const OwnedDesignator& b);

 private:
  std::string render(bool source) const;

  Kind kind_ = Kind::Basic;
  Operator op_ = Operator::Condition;
  char32_t character_ = 0;
  std::string text_;
};

// Attribute designators: a predefined attribute by its code 0 to 32 (base ... path_name), or a
// user-defined attribute (USER_ATTRIBUTE) that keeps its identifier.
inline constexpr std::uint8_t PREDEFINED_ATTRIBUTE_COUNT = 33;
inline constexpr std::uint8_t USER_ATTRIBUTE = 255;

// The lower-case name of a predefined attribute ("base", "reverse_range").
std::string_view predefined_attribute_name(std::uint8_t code);
// The predefined code a name spells (ASCII letters folded, nothing else), or USER_ATTRIBUTE; an extended
// identifier always names a user-defined attribute.
std::uint8_t attribute_code(Identifier name);
// The identifier an attribute designator is stored by: the predefined name, or the user's identifier.
Identifier attribute_name(std::uint8_t code, Identifier user_name);

}  // namespace names

// The name table of a closed declarative region: its declarations in order and, per designator, the
// positions of the declarations with that designator.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ast-core/ids.h"
#include "vhdl/ast/fields.h"

namespace vhdl_ast::semantic {

// A designator that owns its text: basic identifiers equal ignoring letter case (Latin-1 letters
// included), extended identifiers byte for byte, operators and characters by code.
struct DesignatorKey {
  enum class Form : std::uint8_t { Basic, Extended, Operator, Character };
  Form form = Form::Basic;
  std::string text;
  std::uint32_t code = 0;

  static DesignatorKey of(const Designator& designator);
  friend bool operator==(const DesignatorKey& a, const DesignatorKey& b);
};

struct DesignatorKeyHash {
  std::size_t operator()(const DesignatorKey& key) const;
};

struct DeclarationEntry {
  Designator designator;
  ast_core::EntityRef declaration;
};

class Region {
 public:
  // Builds the table over the entries, which the region keeps in their order.
  static Region from_declarations(std::vector<DeclarationEntry> entries);

  std::span<const DeclarationEntry> entries() const { return entries_; }
  // The positions of the entries with that designator, in increasing order; empty when there are none.
  std::span<const std::uint32_t> positions(const Designator& designator) const;

 private:
  using Positions = std::vector<std::uint32_t>;
  std::vector<DeclarationEntry> entries_;
  std::unordered_map<DesignatorKey, Positions, DesignatorKeyHash> table_;
};

}  // namespace vhdl_ast::semantic

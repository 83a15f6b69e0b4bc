// The IEEE std_logic_1164 and numeric_std subprograms that run natively, with their implementations.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mir/enums.h"
#include "mir/ieee_builtin.h"

namespace mir::ieee {

enum class Package : std::uint8_t { std_logic_1164, numeric_std };

struct Implementation {
  enum class Kind : std::uint8_t { Numeric, Logic, Predefined1s, Predefined2s, Edge };
  Kind kind = Kind::Logic;
  NumericBuiltin numeric;
  LogicBuiltin logic;
  Predefined1sTo1s predefined1s = Predefined1sTo1s::IntegerAbsolute;
  Predefined2sTo1s predefined2s = Predefined2sTo1s::IntegerPlus;
  bool rising = false;  // Edge

  static Implementation of(NumericBuiltin builtin) { return {Kind::Numeric, builtin}; }
  static Implementation of(LogicBuiltin builtin) { return {Kind::Logic, {}, builtin}; }
  static Implementation of(Predefined1sTo1s operation) { return {Kind::Predefined1s, {}, {}, operation}; }
  static Implementation of(Predefined2sTo1s operation) {
    return {Kind::Predefined2s, {}, {}, Predefined1sTo1s::IntegerAbsolute, operation};
  }
  static Implementation edge(bool rising) {
    return {Kind::Edge, {}, {}, Predefined1sTo1s::IntegerAbsolute, Predefined2sTo1s::IntegerPlus, rising};
  }
  // The operand of CallIeee for the Numeric and Logic kinds.
  std::optional<IeeeBuiltin> builtin() const;

  friend bool operator==(const Implementation& a, const Implementation& b);
};

// One row: a subprogram by name, parameter type marks and result type mark (all lower case).
struct KnownOperation {
  std::string_view name;
  std::vector<std::string_view> parameters;
  std::string_view result;
  Implementation implementation;
  Package package = Package::std_logic_1164;

  friend bool operator==(const KnownOperation&, const KnownOperation&) = default;
};

// The 299 rows: 67 of std_logic_1164, then 232 of numeric_std.
std::vector<KnownOperation> known_operations();

// Appends the six rows of one binary numeric_std operation on unsigned and signed vectors, naturals and
// integers; the result marks default to "unresolved_unsigned" and "unresolved_signed".
void push_numeric_binary(std::vector<KnownOperation>& rows, std::string_view name, NumericOp op,
                         std::string_view unsigned_result = "unresolved_unsigned",
                         std::string_view signed_result = "unresolved_signed");

}  // namespace mir::ieee

// The table of natively implemented IEEE operations, in its fixed order.
#include "mir/ieee/known_operations.h"

#include <utility>

namespace mir::ieee {

namespace {

constexpr std::string_view U = "unresolved_unsigned";
constexpr std::string_view S = "unresolved_signed";
constexpr std::string_view SUL = "std_ulogic";
constexpr std::string_view SULV = "std_ulogic_vector";

using Kind = NumericOperandKind;

NumericBuiltin numeric(NumericOp op, NumericSign sign, Kind left, Kind right) {
  return {op, sign, left, right};
}

struct Rows {
  std::vector<KnownOperation>& list;
  Package package;

  void add(std::string_view name, std::vector<std::string_view> parameters, std::string_view result,
           Implementation implementation) {
    list.push_back(KnownOperation{name, std::move(parameters), result, implementation, package});
  }
  void add(std::string_view name, std::vector<std::string_view> parameters, std::string_view result,
           NumericBuiltin builtin) {
    add(name, std::move(parameters), result, Implementation::of(builtin));
  }
};

constexpr std::pair<std::string_view, LogicOp> LOGIC_NAMES[] = {
    {"and", LogicOp::And}, {"nand", LogicOp::Nand}, {"or", LogicOp::Or},
    {"nor", LogicOp::Nor}, {"xor", LogicOp::Xor},   {"xnor", LogicOp::Xnor}};

void std_logic_1164_rows(std::vector<KnownOperation>& list) {
  Rows rows{list, Package::std_logic_1164};
  rows.add("resolved", {SULV}, SUL, Implementation::of(LogicBuiltin::plain(LogicBuiltinTag::Resolved)));
  constexpr Predefined2sTo1s SCALAR[] = {Predefined2sTo1s::StdUlogicAnd, Predefined2sTo1s::StdUlogicNand,
                                         Predefined2sTo1s::StdUlogicOr,  Predefined2sTo1s::StdUlogicNor,
                                         Predefined2sTo1s::StdUlogicXor, Predefined2sTo1s::StdUlogicXnor};
  for (std::size_t i = 0; i < std::size(LOGIC_NAMES); ++i) {
    auto [name, k] = LOGIC_NAMES[i];
    rows.add(name, {SUL, SUL}, "ux01", Implementation::of(SCALAR[i]));
    rows.add(name, {SULV, SULV}, SULV, Implementation::of(LogicBuiltin::binary(k)));
    rows.add(name, {SULV, SUL}, SULV, Implementation::of(LogicBuiltin::vector_scalar(k)));
    rows.add(name, {SUL, SULV}, SULV, Implementation::of(LogicBuiltin::scalar_vector(k)));
    rows.add(name, {SULV}, SUL, Implementation::of(LogicBuiltin::reduce(k)));
  }
  rows.add("not", {SUL}, "ux01", Implementation::of(Predefined1sTo1s::StdUlogicNot));
  rows.add("not", {SULV}, SULV, Implementation::of(LogicBuiltin::plain(LogicBuiltinTag::Not)));
  constexpr std::pair<std::string_view, ShiftOp> SHIFTS[] = {
      {"sll", ShiftOp::Sll}, {"srl", ShiftOp::Srl}, {"rol", ShiftOp::Rol}, {"ror", ShiftOp::Ror}};
  for (auto [name, op] : SHIFTS)
    rows.add(name, {SULV, "integer"}, SULV, Implementation::of(LogicBuiltin::shift_by(op)));
  rows.add("to_bit", {SUL, "bit"}, "bit", Implementation::of(Predefined2sTo1s::StdUlogicToBit));
  rows.add("to_bitvector", {SULV, "bit"}, "bit_vector",
           Implementation::of(LogicBuiltin::plain(LogicBuiltinTag::ToBitVector)));
  rows.add("to_stdulogic", {"bit"}, SUL, Implementation::of(Predefined1sTo1s::BitToStdUlogic));
  auto to_vector = [](ElementKind element) {
    return Implementation::of(LogicBuiltin::map_to(MapTarget::ToStdUlogicVector, element));
  };
  rows.add("to_stdlogicvector", {"bit_vector"}, "std_logic_vector", to_vector(ElementKind::Bit));
  rows.add("to_stdlogicvector", {SULV}, "std_logic_vector", to_vector(ElementKind::StdUlogic));
  rows.add("to_stdulogicvector", {"bit_vector"}, SULV, to_vector(ElementKind::Bit));
  rows.add("to_stdulogicvector", {"std_logic_vector"}, SULV, to_vector(ElementKind::StdUlogic));
  rows.add("to_01", {SULV, SUL}, SULV, Implementation::of(LogicBuiltin::to_01(ElementKind::StdUlogic)));
  rows.add("to_01", {SUL, SUL}, SUL, Implementation::of(Predefined2sTo1s::StdUlogicTo01));
  rows.add("to_01", {"bit_vector", SUL}, SULV, Implementation::of(LogicBuiltin::to_01(ElementKind::Bit)));
  rows.add("to_01", {"bit", SUL}, SUL, Implementation::of(Predefined1sTo1s::BitToStdUlogic));
  struct Conversion {
    std::string_view name;
    MapTarget target;
    std::string_view result;
    Predefined1sTo1s from_ulogic;
    Predefined1sTo1s from_bit;
  };
  constexpr Conversion CONVERSIONS[] = {
      {"to_x01", MapTarget::ToX01, "x01", Predefined1sTo1s::StdUlogicToX01, Predefined1sTo1s::BitToX01},
      {"to_x01z", MapTarget::ToX01Z, "x01z", Predefined1sTo1s::StdUlogicToX01Z, Predefined1sTo1s::BitToX01Z},
      {"to_ux01", MapTarget::ToUX01, "ux01", Predefined1sTo1s::StdUlogicToUX01, Predefined1sTo1s::BitToUX01}};
  for (const Conversion& c : CONVERSIONS) {
    rows.add(c.name, {SULV}, SULV,
             Implementation::of(LogicBuiltin::map_to(c.target, ElementKind::StdUlogic)));
    rows.add(c.name, {SUL}, c.result, Implementation::of(c.from_ulogic));
    rows.add(c.name, {"bit_vector"}, SULV,
             Implementation::of(LogicBuiltin::map_to(c.target, ElementKind::Bit)));
    rows.add(c.name, {"bit"}, c.result, Implementation::of(c.from_bit));
  }
  rows.add("??", {SUL}, "boolean", Implementation::of(Predefined1sTo1s::StdUlogicCondition));
  rows.add("rising_edge", {SUL}, "boolean", Implementation::edge(true));
  rows.add("falling_edge", {SUL}, "boolean", Implementation::edge(false));
  rows.add("is_x", {SULV}, "boolean", Implementation::of(LogicBuiltin::plain(LogicBuiltinTag::IsX)));
  rows.add("is_x", {SUL}, "boolean", Implementation::of(Predefined1sTo1s::StdUlogicIsX));
  rows.add("to_ostring", {SULV}, "string",
           Implementation::of(LogicBuiltin::plain(LogicBuiltinTag::ToOstring)));
  rows.add("to_hstring", {SULV}, "string",
           Implementation::of(LogicBuiltin::plain(LogicBuiltinTag::ToHstring)));
}

void numeric_std_rows(std::vector<KnownOperation>& list) {
  Rows rows{list, Package::numeric_std};
  constexpr auto UNS = NumericSign::Unsigned;
  constexpr auto SIG = NumericSign::Signed;
  for (auto [name, tag] : {std::pair{std::string_view("+"), NumericOpTag::Add}, {"-", NumericOpTag::Sub}}) {
    NumericOp op{tag};
    push_numeric_binary(list, name, op);
    rows.add(name, {U, SUL}, U, numeric(op, UNS, Kind::Vector, Kind::Ulogic));
    rows.add(name, {SUL, U}, U, numeric(op, UNS, Kind::Ulogic, Kind::Vector));
    rows.add(name, {S, SUL}, S, numeric(op, SIG, Kind::Vector, Kind::Ulogic));
    rows.add(name, {SUL, S}, S, numeric(op, SIG, Kind::Ulogic, Kind::Vector));
  }
  constexpr std::pair<std::string_view, NumericOpTag> ARITHMETIC[] = {
      {"*", NumericOpTag::Mul},   {"/", NumericOpTag::Div},           {"rem", NumericOpTag::Rem},
      {"mod", NumericOpTag::Mod}, {"minimum", NumericOpTag::Minimum}, {"maximum", NumericOpTag::Maximum}};
  for (auto [name, tag] : ARITHMETIC) push_numeric_binary(list, name, NumericOp{tag});
  constexpr std::pair<std::string_view, NumericOpTag> RELATIONS[] = {
      {">", NumericOpTag::Gt},  {"<", NumericOpTag::Lt}, {"<=", NumericOpTag::Le},
      {">=", NumericOpTag::Ge}, {"=", NumericOpTag::Eq}, {"/=", NumericOpTag::Ne}};
  for (auto [name, tag] : RELATIONS) push_numeric_binary(list, name, NumericOp{tag}, "boolean", "boolean");
  constexpr std::pair<std::string_view, NumericOpTag> MATCHES[] = {
      {"?>", NumericOpTag::MatchGt},  {"?<", NumericOpTag::MatchLt}, {"?<=", NumericOpTag::MatchLe},
      {"?>=", NumericOpTag::MatchGe}, {"?=", NumericOpTag::MatchEq}, {"?/=", NumericOpTag::MatchNe}};
  for (auto [name, tag] : MATCHES) push_numeric_binary(list, name, NumericOp{tag}, SUL, SUL);
  rows.add("abs", {S}, S, numeric({NumericOpTag::Abs}, SIG, Kind::Vector, Kind::None));
  rows.add("-", {S}, S, numeric({NumericOpTag::Neg}, SIG, Kind::Vector, Kind::None));
  for (auto [name, tag] : {std::pair{std::string_view("find_leftmost"), NumericOpTag::FindLeftmost},
                           {"find_rightmost", NumericOpTag::FindRightmost}}) {
    rows.add(name, {U, SUL}, "integer", numeric({tag}, UNS, Kind::Vector, Kind::Ulogic));
    rows.add(name, {S, SUL}, "integer", numeric({tag}, SIG, Kind::Vector, Kind::Ulogic));
  }
  constexpr std::pair<std::string_view, NumericOpTag> SHIFTS[] = {
      {"shift_left", NumericOpTag::ShiftLeft},
      {"shift_right", NumericOpTag::ShiftRight},
      {"rotate_left", NumericOpTag::RotateLeft},
      {"rotate_right", NumericOpTag::RotateRight}};
  for (auto [name, tag] : SHIFTS) {
    rows.add(name, {U, "natural"}, U, numeric({tag}, UNS, Kind::Vector, Kind::Natural));
    rows.add(name, {S, "natural"}, S, numeric({tag}, SIG, Kind::Vector, Kind::Natural));
  }
  constexpr std::pair<std::string_view, NumericOpTag> SHIFT_OPERATORS[] = {
      {"sll", NumericOpTag::Sll}, {"srl", NumericOpTag::Srl}, {"rol", NumericOpTag::Rol},
      {"ror", NumericOpTag::Ror}, {"sla", NumericOpTag::Sla}, {"sra", NumericOpTag::Sra}};
  for (auto [name, tag] : SHIFT_OPERATORS) {
    rows.add(name, {U, "integer"}, U, numeric({tag}, UNS, Kind::Vector, Kind::Integer));
    rows.add(name, {S, "integer"}, S, numeric({tag}, SIG, Kind::Vector, Kind::Integer));
  }
  const NumericOp resize{NumericOpTag::Resize};
  rows.add("resize", {S, "natural"}, S, numeric(resize, SIG, Kind::Vector, Kind::Natural));
  rows.add("resize", {U, "natural"}, U, numeric(resize, UNS, Kind::Vector, Kind::Natural));
  rows.add("resize", {U, U}, U, numeric(resize, UNS, Kind::Vector, Kind::SizeOf));
  rows.add("resize", {S, S}, S, numeric(resize, SIG, Kind::Vector, Kind::SizeOf));
  const NumericOp to_integer{NumericOpTag::ToInteger};
  rows.add("to_integer", {U}, "natural", numeric(to_integer, UNS, Kind::Vector, Kind::None));
  rows.add("to_integer", {S}, "integer", numeric(to_integer, SIG, Kind::Vector, Kind::None));
  const NumericOp to_vector{NumericOpTag::ToVector};
  rows.add("to_unsigned", {"natural", "natural"}, U, numeric(to_vector, UNS, Kind::Natural, Kind::Natural));
  rows.add("to_signed", {"integer", "natural"}, S, numeric(to_vector, SIG, Kind::Integer, Kind::Natural));
  rows.add("to_unsigned", {"natural", U}, U, numeric(to_vector, UNS, Kind::Natural, Kind::SizeOf));
  rows.add("to_signed", {"integer", S}, S, numeric(to_vector, SIG, Kind::Integer, Kind::SizeOf));
  const NumericOp not_op{NumericOpTag::Not};
  rows.add("not", {U}, U, numeric(not_op, UNS, Kind::Vector, Kind::None));
  rows.add("not", {S}, S, numeric(not_op, SIG, Kind::Vector, Kind::None));
  for (auto [name, k] : LOGIC_NAMES) {
    const NumericOp logic{NumericOpTag::Logic, k};
    const NumericOp reduce{NumericOpTag::Reduce, k};
    rows.add(name, {U, U}, U, numeric(logic, UNS, Kind::Vector, Kind::Vector));
    rows.add(name, {S, S}, S, numeric(logic, SIG, Kind::Vector, Kind::Vector));
    rows.add(name, {SUL, U}, U, numeric(logic, UNS, Kind::Ulogic, Kind::Vector));
    rows.add(name, {U, SUL}, U, numeric(logic, UNS, Kind::Vector, Kind::Ulogic));
    rows.add(name, {SUL, S}, S, numeric(logic, SIG, Kind::Ulogic, Kind::Vector));
    rows.add(name, {S, SUL}, S, numeric(logic, SIG, Kind::Vector, Kind::Ulogic));
    rows.add(name, {U}, SUL, numeric(reduce, UNS, Kind::Vector, Kind::None));
    rows.add(name, {S}, SUL, numeric(reduce, SIG, Kind::Vector, Kind::None));
  }
  const NumericOp std_match{NumericOpTag::StdMatch};
  rows.add("std_match", {SUL, SUL}, "boolean", Implementation::of(Predefined2sTo1s::StdUlogicStdMatch));
  rows.add("std_match", {U, U}, "boolean", numeric(std_match, UNS, Kind::Vector, Kind::Vector));
  rows.add("std_match", {S, S}, "boolean", numeric(std_match, SIG, Kind::Vector, Kind::Vector));
  rows.add("std_match", {SULV, SULV}, "boolean", numeric(std_match, UNS, Kind::Vector, Kind::Vector));
  const NumericOp to_01{NumericOpTag::To01};
  rows.add("to_01", {U, SUL}, U, numeric(to_01, UNS, Kind::Vector, Kind::Ulogic));
  rows.add("to_01", {S, SUL}, S, numeric(to_01, SIG, Kind::Vector, Kind::Ulogic));
  constexpr std::pair<std::string_view, NumericOpTag> UNARY[] = {
      {"to_x01", NumericOpTag::ToX01}, {"to_x01z", NumericOpTag::ToX01Z}, {"to_ux01", NumericOpTag::ToUX01}};
  for (auto [name, tag] : UNARY) {
    rows.add(name, {U}, U, numeric({tag}, UNS, Kind::Vector, Kind::None));
    rows.add(name, {S}, S, numeric({tag}, SIG, Kind::Vector, Kind::None));
  }
  rows.add("is_x", {U}, "boolean", numeric({NumericOpTag::IsX}, UNS, Kind::Vector, Kind::None));
  rows.add("is_x", {S}, "boolean", numeric({NumericOpTag::IsX}, SIG, Kind::Vector, Kind::None));
  for (auto [name, tag] : {std::pair{std::string_view("to_ostring"), NumericOpTag::ToOstring},
                           {"to_hstring", NumericOpTag::ToHstring}}) {
    rows.add(name, {U}, "string", numeric({tag}, UNS, Kind::Vector, Kind::None));
    rows.add(name, {S}, "string", numeric({tag}, SIG, Kind::Vector, Kind::None));
  }
}

}  // namespace

std::optional<IeeeBuiltin> Implementation::builtin() const {
  switch (kind) {
    case Kind::Numeric:
      return IeeeBuiltin::of(numeric);
    case Kind::Logic:
      return IeeeBuiltin::of(logic);
    case Kind::Predefined1s:
    case Kind::Predefined2s:
    case Kind::Edge:
      return std::nullopt;
  }
  return std::nullopt;
}

bool operator==(const Implementation& a, const Implementation& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Implementation::Kind::Numeric:
      return a.numeric == b.numeric;
    case Implementation::Kind::Logic:
      return a.logic == b.logic;
    case Implementation::Kind::Predefined1s:
      return a.predefined1s == b.predefined1s;
    case Implementation::Kind::Predefined2s:
      return a.predefined2s == b.predefined2s;
    case Implementation::Kind::Edge:
      return a.rising == b.rising;
  }
  return false;
}

void push_numeric_binary(std::vector<KnownOperation>& rows, std::string_view name, NumericOp op,
                         std::string_view unsigned_result, std::string_view signed_result) {
  Rows add{rows, Package::numeric_std};
  constexpr auto UNS = NumericSign::Unsigned;
  constexpr auto SIG = NumericSign::Signed;
  add.add(name, {U, U}, unsigned_result, numeric(op, UNS, Kind::Vector, Kind::Vector));
  add.add(name, {S, S}, signed_result, numeric(op, SIG, Kind::Vector, Kind::Vector));
  add.add(name, {"natural", U}, unsigned_result, numeric(op, UNS, Kind::Natural, Kind::Vector));
  add.add(name, {"integer", S}, signed_result, numeric(op, SIG, Kind::Integer, Kind::Vector));
  add.add(name, {U, "natural"}, unsigned_result, numeric(op, UNS, Kind::Vector, Kind::Natural));
  add.add(name, {S, "integer"}, signed_result, numeric(op, SIG, Kind::Vector, Kind::Integer));
}

std::vector<KnownOperation> known_operations() {
  std::vector<KnownOperation> rows;
  rows.reserve(299);
  std_logic_1164_rows(rows);
  numeric_std_rows(rows);
  return rows;
}

}  // namespace mir::ieee

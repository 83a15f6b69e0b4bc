// numeric_std relations: one word for operands up to 64 bits, packed numbers beyond.
#include "runtime/interpreter/ieee/numeric_std/relations.h"

#include <string>

#include "runtime/interpreter/ieee/bits.h"
#include "runtime/interpreter/ieee/numeric_std/conversions.h"
#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::ieee::numeric_std {

using mir::NumericOpTag;
using namespace ulogic;

namespace {

std::string_view symbol(NumericOpTag operation) {
  switch (operation) {
    case NumericOpTag::Eq:
      return "=";
    case NumericOpTag::Ne:
      return "/=";
    case NumericOpTag::Lt:
      return "<";
    case NumericOpTag::Le:
      return "<=";
    case NumericOpTag::Gt:
      return ">";
    case NumericOpTag::Ge:
      return ">=";
    case NumericOpTag::MatchEq:
      return "?=";
    case NumericOpTag::MatchNe:
      return "?/=";
    case NumericOpTag::MatchLt:
      return "?<";
    case NumericOpTag::MatchLe:
      return "?<=";
    case NumericOpTag::MatchGt:
      return "?>";
    case NumericOpTag::MatchGe:
      return "?>=";
    default:
      return {};
  }
}

std::string quoted(NumericOpTag operation, std::string_view rest) {
  return "NUMERIC_STD.\"" + std::string(symbol(operation)) + "\": " + std::string(rest);
}

bool operand_word(const Operand& operand, bool is_signed, std::uint64_t& word) {
  if (!operand.is_vector()) {
    word = static_cast<std::uint64_t>(operand.value);
    return true;
  }
  if (!pack_word(operand.elements, word)) return false;
  if (is_signed && !operand.elements.empty())
    word = static_cast<std::uint64_t>(sign_extend(word, operand.elements.size()));
  return true;
}

std::optional<PackedBits> operand_bits(const Operand& operand, std::uint64_t width, bool is_signed) {
  if (!operand.is_vector()) return PackedBits::from_integer(operand.value, width);
  auto bits = PackedBits::pack(operand.elements);
  if (!bits) return std::nullopt;
  return PackedBits::extend(*bits, width, is_signed);
}

std::uint64_t width_of(const Operand& operand) { return operand.is_vector() ? operand.elements.size() : 64; }

bool holds(NumericOpTag operation, NumericOrdering ordering) {
  switch (operation) {
    case NumericOpTag::Eq:
    case NumericOpTag::MatchEq:
      return ordering == NumericOrdering::Equal;
    case NumericOpTag::Ne:
    case NumericOpTag::MatchNe:
      return ordering != NumericOrdering::Equal;
    case NumericOpTag::Lt:
    case NumericOpTag::MatchLt:
      return ordering == NumericOrdering::Less;
    case NumericOpTag::Le:
    case NumericOpTag::MatchLe:
      return ordering != NumericOrdering::Greater;
    case NumericOpTag::Gt:
    case NumericOpTag::MatchGt:
      return ordering == NumericOrdering::Greater;
    case NumericOpTag::Ge:
    case NumericOpTag::MatchGe:
      return ordering != NumericOrdering::Less;
    default:
      util::fatal(std::string(mir::enum_name(operation)) + " is no relation");
  }
}

bool has_dont_care(Codes elements) {
  return std::find(elements.begin(), elements.end(), DC) != elements.end();
}

}  // namespace

NumericOrdering compare(bool is_signed, const Operand& left, const Operand& right) {
  if (width_of(left) <= 64 && width_of(right) <= 64) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (!operand_word(left, is_signed, a) || !operand_word(right, is_signed, b))
      return NumericOrdering::Unknown;
    bool less = is_signed ? static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b) : a < b;
    if (less) return NumericOrdering::Less;
    return a == b ? NumericOrdering::Equal : NumericOrdering::Greater;
  }
  std::uint64_t width = std::max(width_of(left), width_of(right));
  auto a = operand_bits(left, width, is_signed);
  auto b = operand_bits(right, width, is_signed);
  if (!a || !b) return NumericOrdering::Unknown;
  switch (PackedBits::compare(*a, *b, is_signed)) {
    case Ordering::Less:
      return NumericOrdering::Less;
    case Ordering::Equal:
      return NumericOrdering::Equal;
    case Ordering::Greater:
      return NumericOrdering::Greater;
  }
  return NumericOrdering::Unknown;
}

ScalarResult relation(NumericOpTag operation, bool is_signed, const Operand& left, const Operand& right,
                      const WarningSink& sink) {
  if (left.kind == Operand::Kind::Ulogic || right.kind == Operand::Kind::Ulogic) {
    util::fatal(std::string(mir::enum_name(operation)) + " has no STD_ULOGIC operand");
  }
  // Equality of two vectors of one length compares their bits without packing them.
  if ((operation == NumericOpTag::Eq || operation == NumericOpTag::Ne) && left.is_vector() &&
      right.is_vector() && left.elements.size() == right.elements.size() && !left.elements.empty()) {
    bool strong = false;
    bool equal = same_bits(left.elements, right.elements, strong);
    if (strong) return ScalarResult::of(equal == (operation == NumericOpTag::Eq) ? 1 : 0);
  }
  std::uint64_t fallback = operation == NumericOpTag::Ne ? 1 : 0;
  auto warn = [&](std::string_view what) {
    std::string text =
        quoted(operation, std::string(what) + (fallback == 1 ? ", returning TRUE" : ", returning FALSE"));
    return sink.warn(text) ? ScalarResult::stopped() : ScalarResult::of(fallback);
  };
  if ((left.is_vector() && left.elements.empty()) || (right.is_vector() && right.elements.empty())) {
    return warn("null argument detected");
  }
  NumericOrdering ordering = compare(is_signed, left, right);
  if (ordering == NumericOrdering::Unknown) return warn("metavalue detected");
  return ScalarResult::of(holds(operation, ordering) ? 1 : 0);
}

ScalarResult match_relation(NumericOpTag operation, bool is_signed, const Operand& left, const Operand& right,
                            const WarningSink& sink) {
  if (symbol(operation).substr(0, 1) != "?") {
    util::fatal(std::string(mir::enum_name(operation)) + " is no matching relation");
  }
  VectorResult converted;
  Codes a = left.elements;
  Codes b = right.elements;
  if (left.is_vector() && right.kind == Operand::Kind::Integer) {
    converted = to_vector(right.value, left.elements.size(), is_signed, sink);
    b = converted.elements;
  } else if (right.is_vector() && left.kind == Operand::Kind::Integer) {
    converted = to_vector(left.value, right.elements.size(), is_signed, sink);
    a = converted.elements;
  } else if (!left.is_vector() || !right.is_vector()) {
    util::fatal(std::string(mir::enum_name(operation)) + " on these operands is no matching relation");
  }
  if (converted.failed()) return ScalarResult::failure(converted.error);
  if (a.empty() || b.empty()) {
    return sink.warn(quoted(operation, "null detected, returning X")) ? ScalarResult::stopped()
                                                                      : ScalarResult::of(X);
  }
  for (Codes side : {a, b}) {
    for (std::uint8_t element : side) {
      if (element > 8) util::fatal("STD_ULOGIC position " + std::to_string(element) + " is out of range");
    }
  }
  if (operation != NumericOpTag::MatchEq && operation != NumericOpTag::MatchNe) {
    if (has_dont_care(a) || has_dont_care(b)) {
      bool stop =
          sink.report(ReportKind::Report, Severity::Error, quoted(operation, "'-' found in compare string"));
      return stop ? ScalarResult::stopped() : ScalarResult::of(X);
    }
    NumericOrdering ordering = compare(is_signed, Operand::vector(a), Operand::vector(b));
    if (ordering == NumericOrdering::Unknown) return ScalarResult::of(X);
    return ScalarResult::of(holds(operation, ordering) ? ONE : ZERO);
  }
  std::size_t length = std::max(a.size(), b.size());
  VectorResult wide_a = resize(a, length, is_signed);
  VectorResult wide_b = resize(b, length, is_signed);
  bool unknown = false;
  bool differs = false;
  for (std::size_t i = 0; i < length; ++i) {
    std::uint8_t e = MATCH_EQUAL_TABLE[wide_a.elements[i]][wide_b.elements[i]];
    if (e == U) return ScalarResult::of(U);
    unknown = unknown || e == X;
    differs = differs || e == ZERO;
  }
  if (unknown) return ScalarResult::of(X);
  bool equal = !differs;
  return ScalarResult::of((operation == NumericOpTag::MatchEq) == equal ? ONE : ZERO);
}

}  // namespace runtime::interpreter::ieee::numeric_std

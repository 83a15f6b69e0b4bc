// std_logic_1164 vector operations: word-wise on '0', '1', 'L', 'H', through the tables otherwise.
#include "runtime/interpreter/ieee/std_logic_1164.h"

#include <array>
#include <bit>
#include <string>

#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::ieee {

using namespace ulogic;
using mir::LogicOp;

namespace {

constexpr std::uint64_t STRONG_ONES = 0x0303030303030303ull;

std::uint8_t checked(std::uint8_t position) {
  if (position > 8) util::fatal("STD_ULOGIC position " + std::to_string(position) + " is out of range");
  return position;
}

// Each byte of a vector as a bit of a TO_HSTRING or TO_OSTRING digit: a one, neither '0' nor '1' after
// TO_X01Z, 'Z' after it, or no STD_ULOGIC position at all.
enum : std::uint8_t { DIGIT_ONE = 1, DIGIT_UNKNOWN = 2, DIGIT_Z = 4, DIGIT_INVALID = 8 };
constexpr std::array<std::uint8_t, 256> DIGIT_CLASS = [] {
  std::array<std::uint8_t, 256> classes{};
  classes.fill(DIGIT_INVALID | DIGIT_UNKNOWN);
  for (std::uint8_t position = 0; position <= DC; ++position) {
    std::uint8_t code = TO_X01Z[position];
    classes[position] = code == ONE    ? DIGIT_ONE
                        : code == ZERO ? 0
                        : code == Z    ? DIGIT_UNKNOWN | DIGIT_Z
                                       : DIGIT_UNKNOWN;
  }
  return classes;
}();

// The operation on the low bits of two words of strong codes, as a word of '0' and '1' codes.
std::uint64_t word_logic(LogicOp operation, std::uint64_t a, std::uint64_t b) {
  std::uint64_t bits = 0;
  switch (operation) {
    case LogicOp::And:
      bits = a & b;
      break;
    case LogicOp::Nand:
      bits = ~(a & b);
      break;
    case LogicOp::Or:
      bits = a | b;
      break;
    case LogicOp::Nor:
      bits = ~(a | b);
      break;
    case LogicOp::Xor:
      bits = a ^ b;
      break;
    case LogicOp::Xnor:
      bits = ~(a ^ b);
      break;
  }
  return (bits & BYTE_LOW_BITS) | STRONG_ZEROS;
}

const Table2& base_table(LogicOp operation) {
  switch (operation) {
    case LogicOp::And:
    case LogicOp::Nand:
      return AND_TABLE;
    case LogicOp::Or:
    case LogicOp::Nor:
      return OR_TABLE;
    case LogicOp::Xor:
    case LogicOp::Xnor:
      return XOR_TABLE;
  }
  util::fatal("a logic operation is one of and, nand, or, nor, xor, xnor");
}

bool inverted(LogicOp operation) {
  return operation == LogicOp::Nand || operation == LogicOp::Nor || operation == LogicOp::Xnor;
}

// Applies `word_rule` to each group of eight elements (a shorter last group padded with '0') and
// `element_rule` to the elements of groups that hold a metavalue, writing `n` elements to `out`. Each group
// is read before it is written, so `out` may be the start of an operand.
template <class WordRule, class ElementRule>
void map_groups(std::size_t n, std::uint8_t* out, WordRule word_rule, ElementRule element_rule) {
  for (std::size_t i = 0; i < n; i += 8) {
    std::size_t count = std::min<std::size_t>(8, n - i);
    std::uint64_t word = 0;
    if (word_rule(i, count, word)) {
      if (count == 8) {
        store_word(out + i, word);
      } else {
        std::memcpy(out + i, &word, count);
      }
      continue;
    }
    for (std::size_t j = i; j < i + count; ++j) out[j] = element_rule(j);
  }
}

template <class WordRule, class ElementRule>
Elements map_groups(std::size_t n, WordRule word_rule, ElementRule element_rule) {
  Elements result;
  result.resize_uninitialised(n);
  map_groups(n, result.data(), word_rule, element_rule);
  return result;
}

std::uint64_t load_group(Codes codes, std::size_t i, std::size_t count) {
  return count == 8 ? load_word(codes.data() + i) : load_partial(codes.data() + i, count, ZERO);
}

}  // namespace

std::uint8_t logic_scalar(LogicOp operation, std::uint8_t left, std::uint8_t right) {
  std::uint8_t value = base_table(operation)[checked(left)][checked(right)];
  return inverted(operation) ? NOT_TABLE[value] : value;
}

namespace {

// One operation per instantiation, so that the word loop carries no choice of operation. Each group is read
// before it is written, so `out` may be the start of an operand.
template <LogicOp OPERATION>
void logic_vectors_with(Codes left, Codes right, std::uint8_t* out) {
  std::size_t n = left.size();
  const std::uint8_t* a = left.data();
  const std::uint8_t* b = right.data();
  auto elements = [&](std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) out[j] = logic_scalar(OPERATION, a[j], b[j]);
  };
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x = load_word(a + i);
    std::uint64_t y = load_word(b + i);
    if ((((x ^ STRONG_ZEROS) | (y ^ STRONG_ZEROS)) & STRONG_MASK) == 0) {
      store_word(out + i, word_logic(OPERATION, x, y));
    } else {
      elements(i, i + 8);
    }
  }
  if (i == n) return;
  std::uint64_t x = load_partial(a + i, n - i, ZERO);
  std::uint64_t y = load_partial(b + i, n - i, ZERO);
  if (all_strong(x) && all_strong(y)) {
    std::uint64_t word = word_logic(OPERATION, x, y);
    std::memcpy(out + i, &word, n - i);
  } else {
    elements(i, n);
  }
}

}  // namespace

void logic_vectors_into(LogicOp operation, Codes left, Codes right, std::uint8_t* out) {
  TAVIK_ASSERT(left.size() == right.size(), "the operands of a vector logic operation have one length");
  switch (operation) {
    case LogicOp::And:
      return logic_vectors_with<LogicOp::And>(left, right, out);
    case LogicOp::Nand:
      return logic_vectors_with<LogicOp::Nand>(left, right, out);
    case LogicOp::Or:
      return logic_vectors_with<LogicOp::Or>(left, right, out);
    case LogicOp::Nor:
      return logic_vectors_with<LogicOp::Nor>(left, right, out);
    case LogicOp::Xor:
      return logic_vectors_with<LogicOp::Xor>(left, right, out);
    case LogicOp::Xnor:
      return logic_vectors_with<LogicOp::Xnor>(left, right, out);
  }
  util::fatal("a logic operation is one of and, nand, or, nor, xor, xnor");
}

Elements logic_vectors(LogicOp operation, Codes left, Codes right) {
  Elements result;
  result.resize_uninitialised(left.size());
  logic_vectors_into(operation, left, right, result.data());
  return result;
}

Elements logic_vector_scalar(LogicOp operation, std::uint8_t scalar, Codes vector, bool scalar_on_right) {
  checked(scalar);
  bool strong_scalar = scalar == ZERO || scalar == ONE || scalar == L || scalar == H;
  std::uint64_t scalar_word = scalar * BYTE_LOW_BITS;
  return map_groups(
      vector.size(),
      [&](std::size_t i, std::size_t count, std::uint64_t& word) {
        if (!strong_scalar) return false;
        std::uint64_t v = load_group(vector, i, count);
        if (!all_strong(v)) return false;
        word =
            scalar_on_right ? word_logic(operation, v, scalar_word) : word_logic(operation, scalar_word, v);
        return true;
      },
      [&](std::size_t j) {
        return scalar_on_right ? logic_scalar(operation, vector[j], scalar)
                               : logic_scalar(operation, scalar, vector[j]);
      });
}

Elements not_vector(Codes vector) {
  Elements result;
  result.resize_uninitialised(vector.size());
  not_vector_into(vector, result.data());
  return result;
}

void not_vector_into(Codes vector, std::uint8_t* out) {
  map_groups(
      vector.size(), out,
      [&](std::size_t i, std::size_t count, std::uint64_t& word) {
        std::uint64_t v = load_group(vector, i, count);
        if (!all_strong(v)) return false;
        word = (v & BYTE_LOW_BITS) ^ STRONG_ONES;
        return true;
      },
      [&](std::size_t j) { return NOT_TABLE[checked(vector[j])]; });
}

std::uint8_t reduce_vector(LogicOp operation, Codes vector) {
  std::size_t n = vector.size();
  std::size_t ones = 0;
  bool strong = true;
  for (std::size_t i = 0; i < n && strong; i += 8) {
    std::size_t count = std::min<std::size_t>(8, n - i);
    std::uint64_t v = load_group(vector, i, count);
    strong = all_strong(v);
    ones += static_cast<std::size_t>(std::popcount(v & BYTE_LOW_BITS));
  }
  if (strong) {
    bool value = false;
    switch (operation) {
      case LogicOp::And:
      case LogicOp::Nand:
        value = ones == n;
        break;
      case LogicOp::Or:
      case LogicOp::Nor:
        value = ones > 0;
        break;
      case LogicOp::Xor:
      case LogicOp::Xnor:
        value = (ones & 1) != 0;
        break;
    }
    return value != inverted(operation) ? ONE : ZERO;
  }
  const Table2& table = base_table(operation);
  std::uint8_t result = operation == LogicOp::And || operation == LogicOp::Nand ? ONE : ZERO;
  for (std::size_t i = n; i-- > 0;) result = table[checked(vector[i])][result];
  return inverted(operation) ? NOT_TABLE[result] : result;
}

Elements map_vector(mir::MapTarget conversion, mir::ElementKind element, Codes vector) {
  Elements result = make_elements(vector.size(), ZERO);
  if (element == mir::ElementKind::Bit) {
    for (std::size_t i = 0; i < vector.size(); ++i) result[i] = vector[i] == 0 ? ZERO : ONE;
    return result;
  }
  const std::uint8_t* table = nullptr;
  switch (conversion) {
    case mir::MapTarget::ToX01:
      table = TO_X01;
      break;
    case mir::MapTarget::ToX01Z:
      table = TO_X01Z;
      break;
    case mir::MapTarget::ToUX01:
      table = TO_UX01;
      break;
    case mir::MapTarget::ToStdUlogicVector:
      for (std::size_t i = 0; i < vector.size(); ++i) result[i] = checked(vector[i]);
      return result;
  }
  for (std::size_t i = 0; i < vector.size(); ++i) result[i] = table[checked(vector[i])];
  return result;
}

Elements to_01_vector(Codes vector, std::uint8_t xmap) {
  Elements result = make_elements(vector.size(), ZERO);
  for (std::size_t i = 0; i < vector.size(); ++i) {
    std::uint8_t value = TO_X01[checked(vector[i])];
    if (value == X) return make_elements(vector.size(), xmap);
    result[i] = value;
  }
  return result;
}

Elements to_bit_vector(Codes vector, std::uint8_t xmap_bit) {
  Elements result = make_elements(vector.size(), 0);
  for (std::size_t i = 0; i < vector.size(); ++i) {
    std::uint8_t value = TO_X01[checked(vector[i])];
    result[i] = value == ONE ? 1 : value == ZERO ? 0 : xmap_bit;
  }
  return result;
}

VectorOrError shift_vector(mir::ShiftOp operation, Codes vector, std::int64_t amount) {
  using mir::ShiftOp;
  if (amount < -2147483647) return {{}, "value does not belong to subtype"};
  if (amount < 0) {
    amount = -amount;
    switch (operation) {
      case ShiftOp::Sll:
        operation = ShiftOp::Srl;
        break;
      case ShiftOp::Srl:
        operation = ShiftOp::Sll;
        break;
      case ShiftOp::Rol:
        operation = ShiftOp::Ror;
        break;
      case ShiftOp::Ror:
        operation = ShiftOp::Rol;
        break;
    }
  }
  std::size_t n = vector.size();
  Elements result = make_elements(n, ZERO);
  if (operation == ShiftOp::Rol || operation == ShiftOp::Ror) {
    if (n == 0) return {std::move(result), {}};
    auto k = static_cast<std::size_t>(static_cast<std::uint64_t>(amount) % n);
    for (std::size_t i = 0; i < n; ++i) {
      if (operation == ShiftOp::Rol) {
        result[i] = vector[(i + k) % n];
      } else {
        result[(i + k) % n] = vector[i];
      }
    }
    return {std::move(result), {}};
  }
  // The bodies of sll and srl form the bound r + 1, which leaves INTEGER for r = INTEGER'HIGH.
  if (amount > 2147483646) return {{}, "value does not belong to subtype"};
  std::size_t k = std::min(static_cast<std::size_t>(amount), n);
  if (operation == ShiftOp::Sll) {
    std::copy(vector.begin() + static_cast<std::ptrdiff_t>(k), vector.end(), result.begin());
  } else {
    std::copy(vector.begin(), vector.end() - static_cast<std::ptrdiff_t>(k), result.begin() + k);
  }
  return {std::move(result), {}};
}

VectorOrError to_digit_string(Codes vector, std::uint32_t bits_per_digit) {
  TAVIK_ASSERT(bits_per_digit == 3 || bits_per_digit == 4, "a digit holds three or four bits");
  if (vector.empty()) return {{}, "index does not belong to the index range"};
  std::size_t pad = (bits_per_digit - vector.size() % bits_per_digit) % bits_per_digit;
  std::uint8_t fill = DIGIT_CLASS[checked(vector[0]) == Z ? Z : ZERO];
  std::size_t digits = (vector.size() + pad) / bits_per_digit;
  Elements text = make_elements(digits, '0');
  const std::uint8_t* next = vector.data();
  std::uint8_t seen = 0;
  for (std::size_t d = 0; d < digits; ++d) {
    std::uint8_t any = 0;
    std::uint8_t all = DIGIT_Z;
    unsigned value = 0;
    for (std::size_t b = 0; b < bits_per_digit; ++b) {
      std::uint8_t bit = d == 0 && b < pad ? fill : DIGIT_CLASS[*next++];
      any |= bit;
      all &= bit;
      value = value * 2 + (bit & DIGIT_ONE);
    }
    seen |= any;
    text[d] = (all & DIGIT_Z) != 0 ? 'Z' : (any & DIGIT_UNKNOWN) != 0 ? 'X' : "0123456789ABCDEF"[value];
  }
  if ((seen & DIGIT_INVALID) != 0) {
    for (std::uint8_t element : vector) checked(element);
  }
  return {std::move(text), {}};
}

bool has_metavalue(Codes vector) {
  std::size_t n = vector.size();
  for (std::size_t i = 0; i < n; i += 8) {
    if (!all_strong(load_group(vector, i, std::min<std::size_t>(8, n - i)))) return true;
  }
  return false;
}

std::uint8_t resolve_vector(Codes drivers) {
  if (drivers.empty()) return Z;
  if (drivers.size() == 1) return drivers[0];
  std::uint8_t result = Z;
  for (std::uint8_t driver : drivers) result = RESOLUTION_TABLE[result][checked(driver)];
  return result;
}

std::optional<std::uint8_t> resolve_words(std::span<const std::uint64_t> drivers) {
  for (std::uint64_t driver : drivers)
    if (driver > 8) return std::nullopt;
  if (drivers.empty()) return Z;
  if (drivers.size() == 1) return static_cast<std::uint8_t>(drivers[0]);
  std::uint8_t result = Z;
  for (std::uint64_t driver : drivers) result = RESOLUTION_TABLE[result][driver];
  return result;
}

}  // namespace runtime::interpreter::ieee

// Range facts over one block.
#include "jit/known_ranges.h"

#include <algorithm>

#include "mir/optimize/access.h"

namespace jit {

namespace {

using P = mir::Predefined2sTo1s;

// INTEGER mod and rem by a constant c other than 0: mod takes the sign of c, rem that of the dividend.
std::optional<KnownRange> remainder_range(P op, const mir::ScalarSource& divisor) {
  if (!divisor.is_immediate()) return std::nullopt;
  auto c = static_cast<std::int64_t>(divisor.immediate_word());
  if (c == 0 || c == INT64_MIN) return std::nullopt;
  std::int64_t magnitude = (c < 0 ? -c : c) - 1;
  switch (op) {
    case P::IntegerMod:
      return c > 0 ? KnownRange{0, magnitude} : KnownRange{-magnitude, 0};
    case P::IntegerRem:
      return KnownRange{-magnitude, magnitude};
    default:
      return std::nullopt;
  }
}

// A load of fewer than eight bytes widens the value it reads: every value of that width, and no other.
std::optional<KnownRange> loaded_range(mir::AccessType access) {
  switch (access) {
    case mir::AccessType::U8:
      return KnownRange{0, UINT8_MAX};
    case mir::AccessType::I8:
      return KnownRange{INT8_MIN, INT8_MAX};
    case mir::AccessType::U16:
      return KnownRange{0, UINT16_MAX};
    case mir::AccessType::I16:
      return KnownRange{INT16_MIN, INT16_MAX};
    case mir::AccessType::U32:
      return KnownRange{0, UINT32_MAX};
    case mir::AccessType::I32:
      return KnownRange{INT32_MIN, INT32_MAX};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<KnownRange> KnownRanges::of(const mir::ScalarSource& source) const {
  if (source.is_immediate()) {
    auto value = static_cast<std::int64_t>(source.immediate_word());
    return KnownRange{value, value};
  }
  std::uint32_t local = source.local_index().value;
  for (const auto& [l, range] : facts_)
    if (l == local) return range;
  return std::nullopt;
}

std::optional<KnownRange> KnownRanges::produced(const mir::Instruction& instruction) const {
  if (const auto* copy = instruction.get_if<mir::ins::CopyScalar>()) return of(copy->source);
  if (const auto* call = instruction.get_if<mir::ins::CallPredefined2sTo1s>())
    return remainder_range(call->implicit, call->rhs);
  if (const auto* call = instruction.get_if<mir::ins::CallPredefined2sTo1sChecked>())
    return remainder_range(call->implicit, call->rhs);
  if (const auto* load = instruction.get_if<mir::ins::Load>()) return loaded_range(load->source_type);
  if (const auto* lookup = instruction.get_if<mir::ins::IndexLookupScalar>())
    return loaded_range(lookup->access_type);
  return std::nullopt;
}

void KnownRanges::after(const mir::Instruction& instruction) {
  std::optional<KnownRange> range = produced(instruction);
  std::optional<std::uint32_t> result;
  if (const auto* copy = instruction.get_if<mir::ins::CopyScalar>()) result = copy->target.value;
  if (const auto* call = instruction.get_if<mir::ins::CallPredefined2sTo1s>()) result = call->result.value;
  if (const auto* call = instruction.get_if<mir::ins::CallPredefined2sTo1sChecked>())
    result = call->result.value;
  if (const auto* load = instruction.get_if<mir::ins::Load>()) result = load->result.value;
  if (const auto* lookup = instruction.get_if<mir::ins::IndexLookupScalar>()) result = lookup->result.value;
  optimize::writes(instruction, [&](mir::LocalIndex l) {
    std::erase_if(facts_, [&](const auto& fact) { return fact.first == l.value; });
  });
  if (range && result) facts_.emplace_back(*result, *range);
}

}  // namespace jit

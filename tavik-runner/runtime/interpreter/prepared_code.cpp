// One walk over the encoded code: instruction starts, handler numbers, and branch targets that start no
// instruction sent to a trap.
#include "runtime/interpreter/prepared_code.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "memory/segmented_address.h"
#include "mir/instruction.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/ieee/call_ieee.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/proven_fields.h"
#include "runtime/module/module.h"

namespace runtime::interpreter {

namespace {

using mir::Opcode;

constexpr std::uint32_t header_word(std::uint16_t handler) { return 1u << 16 | handler; }

// The word positions, after the header, of the branch or resume target of the kinds that have one.
std::uint32_t target_field(Opcode opcode) {
  switch (opcode) {
    case Opcode::Branch:
    case Opcode::Jump:
      return 1;
    case Opcode::BranchOn1s:
    case Opcode::BranchOnSignalProperty:
      return 4;
    case Opcode::BranchOn2s:
      return 5;
    case Opcode::Wait:
      return 6;
    default:
      return 0;
  }
}

struct Fields {
  std::span<const std::uint32_t> words;
  std::uint32_t pool_count = 0;
  std::uint32_t locals = 0;

  bool local(std::uint32_t i) const { return words[i] < locals; }
  bool constant(std::uint32_t i) const {
    return words[i] & mir::POOL_BIT && (words[i] & ~mir::POOL_BIT) < pool_count;
  }
  bool operand(std::uint32_t i) const {
    std::uint32_t w = words[i];
    return w & mir::POOL_BIT ? (w & ~mir::POOL_BIT) < pool_count : w < locals;
  }
};

// Whether a CallIeee with a vector result of `arguments` argument words has its operands, result locals and
// result area all in the frame or the pool: its header, descriptor, site, result flag, two result locals,
// capacity, first area local and the argument words.
bool ieee_fields_proven(const Fields& fields, std::uint32_t arguments) {
  if (fields.words.size() != mir::head_words(Opcode::CallIeee) + arguments) return false;
  if ((fields.words[2] >> 16) != arguments || fields.words[4] == 0) return false;
  if (!fields.local(5) || !fields.local(6)) return false;
  for (std::uint32_t i = 0; i < arguments; ++i)
    if (!fields.operand(9 + i)) return false;
  // The area: a 40-byte layout record and the elements, from its first local.
  std::uint64_t capacity = fields.words[7];
  return capacity == 0 || std::uint64_t{fields.words[8]} + (capacity + 7) / 8 + 5 <= fields.locals;
}

// The checked form of a CallIeee: "+" or "-" of a vector and an integer (three arguments) or a two-vector
// logic operator (four), with their fields proven; else the general handler.
std::uint16_t ieee_handler(const Fields& fields) {
  if (ieee::integer_sum_form(fields.words[1]) && ieee_fields_proven(fields, 3))
    return prepared_number(PreparedHandler::IeeeIntegerSum);
  if (ieee::logic_vectors_form(fields.words[1]) && ieee_fields_proven(fields, 4))
    return prepared_number(PreparedHandler::IeeeLogicVectors);
  return mir::opcode_number(Opcode::CallIeee);
}

// The handler of a floating operation, or of a branch on a floating relation or integer equality; nothing for
// other operations.
std::optional<PreparedHandler> floating_handler(std::uint32_t operation, bool relation) {
  using mir::Predefined2sTo1s;
  const auto is = [operation](Predefined2sTo1s candidate) {
    return operation == static_cast<std::uint32_t>(candidate);
  };
  if (relation && is(Predefined2sTo1s::IntegerEquality)) return PreparedHandler::BranchEqual;
  if (!relation) {
    if (is(Predefined2sTo1s::FloatingPlus)) return PreparedHandler::FloatingPlus;
    if (is(Predefined2sTo1s::FloatingMinus)) return PreparedHandler::FloatingMinus;
    if (is(Predefined2sTo1s::FloatingMul)) return PreparedHandler::FloatingMul;
    if (is(Predefined2sTo1s::FloatingDiv)) return PreparedHandler::FloatingDiv;
    return std::nullopt;
  }
  if (is(Predefined2sTo1s::FloatingLess)) return PreparedHandler::BranchFloatingLess;
  if (is(Predefined2sTo1s::FloatingLessEqual)) return PreparedHandler::BranchFloatingLessEqual;
  if (is(Predefined2sTo1s::FloatingGreater)) return PreparedHandler::BranchFloatingGreater;
  if (is(Predefined2sTo1s::FloatingGreaterEqual)) return PreparedHandler::BranchFloatingGreaterEqual;
  return std::nullopt;
}

// The checked range form of a CheckSubtype whose subtype is a constant naming a scalar layout record on the
// read-only heap, with the range's low and high bound as words.
struct RangeCheck {
  PreparedHandler handler;
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};
std::optional<RangeCheck> range_check(const Fields& fields, const mir::Code& code,
                                      std::span<const std::byte> read_only) {
  if (fields.words.size() != mir::head_words(Opcode::CheckSubtype) || !fields.operand(1) ||
      !fields.constant(2))
    return std::nullopt;
  std::uint64_t subtype = code.pool_entry(fields.words[2] & ~mir::POOL_BIT);
  std::uint64_t offset = memory::segment_offset(subtype);
  if (memory::segment_tag(subtype) != static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap) ||
      offset > read_only.size() || read_only.size() - offset < mir::layouts::LAYOUT_RECORD_BYTES)
    return std::nullopt;
  const std::byte* record = read_only.data() + offset;
  std::uint32_t kind = mir::layouts::layout_kind_word(record);
  if (kind == static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete)) {
    mir::layouts::DiscreteLayout range = read_discrete_layout(record);
    std::int64_t low = range.ascending ? range.left : range.right;
    std::int64_t high = range.ascending ? range.right : range.left;
    return RangeCheck{PreparedHandler::CheckDiscreteRange, static_cast<std::uint64_t>(low),
                      static_cast<std::uint64_t>(high)};
  }
  if (kind == static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp)) {
    auto range = std::get<mir::layouts::FpLayout>(mir::layouts::read_layout(record));
    double low = range.ascending ? range.left : range.right;
    double high = range.ascending ? range.right : range.left;
    return RangeCheck{PreparedHandler::CheckFloatingRange, std::bit_cast<std::uint64_t>(low),
                      std::bit_cast<std::uint64_t>(high)};
  }
  return std::nullopt;
}

// Whether the words at `at` hold a CopyScalar of `source` into a local of the frame.
bool copies_into_local(std::span<const std::uint32_t> words, std::uint64_t at, std::uint32_t source,
                       std::uint32_t locals) {
  constexpr std::uint32_t length = mir::head_words(Opcode::CopyScalar);
  return at + length <= words.size() &&
         words[at] == (length << 16 | mir::opcode_number(Opcode::CopyScalar)) && words[at + 1] == source &&
         words[at + 2] < locals;
}

// The read-only heap addresses of the value and the layout of the global constant that a ConstantLookup with
// its ID as a constant and both results in the frame names, when elaboration set it before this preparation;
// a set global constant keeps its entry.
std::optional<std::array<std::uint64_t, 2>> set_global_constant(const Fields& fields, const mir::Code& code,
                                                                const module::ScopeTables* globals) {
  if (globals == nullptr || fields.words.size() != mir::head_words(Opcode::ConstantLookup) ||
      !fields.constant(1) || !fields.local(2) || !fields.local(3))
    return std::nullopt;
  auto id = static_cast<std::uint32_t>(code.pool_entry(fields.words[1] & ~mir::POOL_BIT));
  if (id == 0xFFFFFFFFu || module::is_instance_local(id)) return std::nullopt;
  std::uint32_t index = module::scoped_index(id);
  if (index >= globals->constants.size() || globals->constants[index].set == 0) return std::nullopt;
  const module::ConstantEntry& entry = globals->constants[index];
  return std::array{memory::make_address(memory::Segment::ReadOnlyHeap, entry.value),
                    memory::make_address(memory::Segment::ReadOnlyHeap, entry.layout)};
}

// The words by which the handler of a set constant's lookup and the scalar index lookup into it after it
// reads an element: the bounds of the array, its left bound and the step in bytes from left to right. The
// lookup must read the lookup's results, index by an operand and write a local; the layout must be an array
// record.
std::optional<std::array<std::uint64_t, 4>> element_of_set_constant(std::span<const std::uint32_t> words,
                                                                    std::uint64_t at, const Fields& lookup,
                                                                    std::uint64_t layout,
                                                                    std::span<const std::byte> read_only) {
  constexpr std::uint32_t length = mir::head_words(Opcode::IndexLookupScalar);
  if (at + length > words.size() ||
      words[at] != (length << 16 | mir::opcode_number(Opcode::IndexLookupScalar)))
    return std::nullopt;
  Fields index{words.subspan(at, length), lookup.pool_count, lookup.locals};
  if (index.words[1] != lookup.words[2] || index.words[2] != lookup.words[3] || !index.operand(3) ||
      !index.local(6))
    return std::nullopt;
  std::uint64_t offset = memory::segment_offset(layout);
  if (offset > read_only.size() || read_only.size() - offset < mir::layouts::LAYOUT_RECORD_BYTES)
    return std::nullopt;
  const std::byte* record = read_only.data() + offset;
  if (mir::layouts::layout_kind_word(record) != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array))
    return std::nullopt;
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int64_t stride = 0;
  std::memcpy(&left, record + 8, 4);
  std::memcpy(&right, record + 12, 4);
  std::memcpy(&stride, record + 16, 8);
  bool ascending = (std::to_integer<std::uint8_t>(record[24]) & 1) != 0;
  std::uint64_t step =
      stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride) : static_cast<std::uint64_t>(stride);
  std::int64_t low = ascending ? left : right;
  std::int64_t high = ascending ? right : left;
  return std::array{static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high),
                    static_cast<std::uint64_t>(std::int64_t{left}),
                    ascending ? step : std::uint64_t{0} - step};
}

// Whether a Call has its callee, scope and arguments in the pool or the frame and its results in the frame,
// and the length its counts give.
bool call_fields_proven(const Fields& fields) {
  constexpr std::uint32_t head = mir::head_words(Opcode::Call);
  if (fields.words.size() < head) return false;
  std::uint32_t arguments = fields.words[2] & 0xFFFF;
  std::uint32_t results = fields.words[2] >> 16;
  if (fields.words.size() != head + arguments + results) return false;
  if (!fields.operand(1) || (fields.words[3] != mir::ABSENT_WORD && !fields.operand(3))) return false;
  for (std::uint32_t i = 0; i < arguments; ++i)
    if (!fields.operand(head + i)) return false;
  for (std::uint32_t i = 0; i < results; ++i)
    if (!fields.local(head + arguments + i)) return false;
  return true;
}

// The handler of CallPredefined2sTo1sChecked of an integer operation with a handler of its own; physical
// values compute as their integer words.
std::optional<PreparedHandler> checked_integer_handler(std::uint32_t operation) {
  switch (static_cast<mir::Predefined2sTo1s>(operation)) {
    case mir::Predefined2sTo1s::IntegerPlus:
    case mir::Predefined2sTo1s::PhysicalPlus:
      return PreparedHandler::CheckedPlus;
    case mir::Predefined2sTo1s::IntegerMinus:
    case mir::Predefined2sTo1s::PhysicalMinus:
      return PreparedHandler::CheckedMinus;
    case mir::Predefined2sTo1s::IntegerMul:
    case mir::Predefined2sTo1s::PhysicalIntegerMul:
    case mir::Predefined2sTo1s::IntegerPhysicalMul:
      return PreparedHandler::CheckedMul;
    case mir::Predefined2sTo1s::IntegerDiv:
    case mir::Predefined2sTo1s::PhysicalIntegerDiv:
    case mir::Predefined2sTo1s::PhysicalPhysicalDiv:
      return PreparedHandler::CheckedDiv;
    case mir::Predefined2sTo1s::IntegerMod:
    case mir::Predefined2sTo1s::PhysicalMod:
      return PreparedHandler::CheckedMod;
    case mir::Predefined2sTo1s::IntegerRem:
    case mir::Predefined2sTo1s::PhysicalRem:
      return PreparedHandler::CheckedRem;
    default:
      return std::nullopt;
  }
}

// The checked form of the instruction at the start of `fields`, or its opcode.
std::uint16_t handler_of(Opcode opcode, const Fields& fields) {
  if (opcode == Opcode::CallIeee) return ieee_handler(fields);
  std::uint32_t length = fields.words[0] >> 16;
  if (length != mir::head_words(opcode)) return mir::opcode_number(opcode);
  auto one_of = [&](PreparedHandler handler, bool checked) {
    return checked ? prepared_number(handler) : mir::opcode_number(opcode);
  };
  switch (opcode) {
    case Opcode::CopyScalar:
      return one_of(PreparedHandler::CopyScalar, fields.operand(1) && fields.local(2));
    case Opcode::CallPredefined2sTo1s: {
      bool plus = (fields.words[1] & 0xFF) == static_cast<std::uint32_t>(mir::Predefined2sTo1s::IntegerPlus);
      if (plus && fields.local(2) && fields.local(3) && fields.local(4))
        return prepared_number(PreparedHandler::AddLocals);
      if (plus && fields.local(2) && fields.constant(3) && fields.local(4))
        return prepared_number(PreparedHandler::AddConstant);
      PreparedHandler checked =
          plus ? PreparedHandler::AddIntegers
               : floating_handler(fields.words[1] & 0xFF, false).value_or(PreparedHandler::Binary);
      return one_of(checked, fields.operand(2) && fields.operand(3) && fields.local(4));
    }
    case Opcode::CallPredefined2sTo1sChecked: {
      std::optional<PreparedHandler> checked = checked_integer_handler(fields.words[1] & 0xFF);
      if (!checked) return mir::opcode_number(opcode);
      return one_of(*checked, fields.operand(2) && fields.operand(3) && fields.local(5));
    }
    case Opcode::CallPredefined1sTo1s:
      return one_of(PreparedHandler::Unary, fields.operand(2) && fields.local(3));
    case Opcode::BranchOn2s: {
      bool less =
          (fields.words[1] & 0xFFFF) == static_cast<std::uint32_t>(mir::Predefined2sTo1s::IntegerLess);
      if (less && fields.local(2) && fields.local(3) && fields.local(4))
        return prepared_number(PreparedHandler::LessLocals);
      if (less && fields.local(2) && fields.constant(3) && fields.local(4))
        return prepared_number(PreparedHandler::LessConstant);
      PreparedHandler checked =
          less ? PreparedHandler::BranchLess
               : floating_handler(fields.words[1] & 0xFF, true).value_or(PreparedHandler::BranchOnBinary);
      return one_of(checked, fields.operand(2) && fields.operand(3) && fields.local(4));
    }
    case Opcode::BranchOn1s:
      return one_of(PreparedHandler::BranchOnUnary, fields.operand(2) && fields.local(3));
    case Opcode::Branch:
      return one_of(PreparedHandler::Branch, fields.operand(2));
    case Opcode::IndexLookupScalar:
      return one_of(PreparedHandler::IndexLookupScalar,
                    fields.operand(1) && fields.operand(2) && fields.operand(3) && fields.local(6));
    default:
      return mir::opcode_number(opcode);
  }
}

}  // namespace

PreparedCode prepare_code(const mir::Code& code, std::uint32_t locals, std::span<const std::byte> read_only,
                          const module::ScopeTables* globals) {
  std::span<const std::uint32_t> original = code.words();
  const auto end = static_cast<std::uint32_t>(original.size());
  const std::uint32_t trap = end + 1;
  std::vector<std::uint32_t> words(original.begin(), original.end());
  words.push_back(header_word(mir::opcode_number(Opcode::Invalid)));
  words.push_back(header_word(prepared_number(PreparedHandler::BadTarget)));

  PreparedCode prepared;
  prepared.starts.assign(end, false);
  std::vector<std::uint32_t> starts;
  std::uint64_t at = 0;
  while (at < end) {
    auto start = static_cast<std::uint32_t>(at);
    prepared.starts[start] = true;
    starts.push_back(start);
    std::uint32_t length = original[start] >> 16;
    if (length == 0 || at + length > end) {
      words[start] = (original[start] & 0xFFFF0000u) | prepared_number(PreparedHandler::Overrun);
      break;
    }
    at += length;
  }

  // The bounds of the range checks and the addresses of the looked-up constants, added after the code's own
  // pool entries.
  std::vector<std::uint64_t> bounds;
  // The checked Calls' pool words in `bounds` and their site words, pointed at their sites at the end.
  std::vector<std::pair<std::size_t, std::uint32_t>> calls;
  prepared.proven = !starts.empty();
  for (std::uint32_t start : starts) {
    std::uint32_t header = original[start];
    auto opcode = mir::opcode_from_number(header & 0xFFFF);
    if (!opcode) {
      words[start] = (header & 0xFFFF0000u) | prepared_number(PreparedHandler::BadOpcode);
      prepared.proven = false;
      continue;
    }
    if ((words[start] & 0xFFFF) == prepared_number(PreparedHandler::Overrun)) {
      prepared.proven = false;
      continue;
    }
    Fields fields{original.subspan(start, header >> 16), code.pool_count(), locals};
    prepared.proven = prepared.proven && fields_proven(*opcode, fields.words, code.pool_count(), locals);
    std::uint16_t handler = handler_of(*opcode, fields);
    if (*opcode == Opcode::CheckSubtype) {
      if (std::optional<RangeCheck> range = range_check(fields, code, read_only)) {
        bool copy = copies_into_local(original, start + fields.words.size(), fields.words[1], locals);
        bool floating = range->handler == PreparedHandler::CheckFloatingRange;
        handler = prepared_number(!copy      ? range->handler
                                  : floating ? PreparedHandler::CheckFloatingRangeAndCopy
                                             : PreparedHandler::CheckDiscreteRangeAndCopy);
        auto low = static_cast<std::int32_t>(code.pool_count() + bounds.size());
        words[start + 2] = static_cast<std::uint32_t>(-1 - low);
        bounds.push_back(range->low);
        bounds.push_back(range->high);
      }
    }
    if (*opcode == Opcode::ConstantLookup) {
      if (std::optional<std::array<std::uint64_t, 2>> addresses =
              set_global_constant(fields, code, globals)) {
        handler = prepared_number(PreparedHandler::SetConstant);
        auto value = static_cast<std::int32_t>(code.pool_count() + bounds.size());
        words[start + 1] = static_cast<std::uint32_t>(-1 - value);
        bounds.push_back((*addresses)[0]);
        bounds.push_back((*addresses)[1]);
        if (std::optional<std::array<std::uint64_t, 4>> element = element_of_set_constant(
                original, start + fields.words.size(), fields, (*addresses)[1], read_only)) {
          handler = prepared_number(PreparedHandler::SetConstantElement);
          bounds.insert(bounds.end(), element->begin(), element->end());
        }
      }
    }
    if (*opcode == Opcode::Call && call_fields_proven(fields)) {
      handler = prepared_number(PreparedHandler::Call);
      auto site = static_cast<std::int32_t>(code.pool_count() + bounds.size());
      calls.emplace_back(bounds.size(), fields.words[mir::ins::Call::SITE_WORD]);
      words[start + mir::ins::Call::SITE_WORD] = static_cast<std::uint32_t>(-1 - site);
      bounds.push_back(0);
    }
    words[start] = (header & 0xFFFF0000u) | handler;
    // The constant of the two constant forms, as the signed index of its 64-bit word from the code.
    if (handler == prepared_number(PreparedHandler::AddConstant) ||
        handler == prepared_number(PreparedHandler::LessConstant))
      words[start + 3] =
          static_cast<std::uint32_t>(-1 - static_cast<std::int32_t>(fields.words[3] & ~mir::POOL_BIT));
    std::uint32_t field = target_field(*opcode);
    if (field == 0 || field >= fields.words.size()) continue;
    std::uint32_t target = fields.words[field];
    if (*opcode == Opcode::Wait && target == mir::ABSENT_WORD) continue;
    // The Invalid after the code is a start too.
    bool starts_one = target == end || (target < end && prepared.starts[target]);
    if (!starts_one) words[start + field] = trap;
    // A jump back to a wait closes a loop that suspends on every round: it keeps the plain handler.
    if (starts_one && target <= start && handler == mir::opcode_number(Opcode::Jump) &&
        (header >> 16) == mir::head_words(Opcode::Jump) &&
        (original[target] & 0xFFFF) != mir::opcode_number(Opcode::Wait))
      words[start] = (header & 0xFFFF0000u) | prepared_number(PreparedHandler::JumpBack);
  }

  if (!calls.empty()) {
    prepared.call_sites = std::make_unique<CallSite[]>(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      prepared.call_sites[i].site = calls[i].second;
      bounds[calls[i].first] = reinterpret_cast<std::uintptr_t>(&prepared.call_sites[i]);
    }
  }
  std::vector<std::uint64_t> pool;
  pool.reserve(code.pool_count() + bounds.size());
  for (std::uint32_t k = 0; k < code.pool_count(); ++k) pool.push_back(code.pool_entry(k));
  pool.insert(pool.end(), bounds.begin(), bounds.end());
  prepared.code = mir::Code::from_parts(pool, words);
  prepared.words = prepared.code.code_pointer();
  return prepared;
}

const PreparedCode& prepared_code(module::Module& module, std::uint32_t function_id) {
  module::FunctionEntry& entry = module.functions.entry(function_id);
  if (!entry.prepared)
    entry.prepared = std::make_shared<const PreparedCode>(
        prepare_code(entry.code, entry.locals, {module.read_only_heap.base(), module.read_only_heap.length()},
                     &module.global_scope));
  return *entry.prepared;
}

}  // namespace runtime::interpreter

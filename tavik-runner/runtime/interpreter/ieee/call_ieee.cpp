// CallIeee: decoding of the argument words by the descriptor, dispatch to the std_logic_1164 and numeric_std
// natives, and the layout of vector results.
#include "runtime/interpreter/ieee/call_ieee.h"

#include <cstring>
#include <string>
#include <tuple>

#include "mir/layouts/records.h"
#include "runtime/api/api.h"
#include "runtime/interpreter/ieee/bits.h"
#include "runtime/interpreter/ieee/numeric_std/arithmetic.h"
#include "runtime/interpreter/ieee/numeric_std/conversions.h"
#include "runtime/interpreter/ieee/numeric_std/relations.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter::ieee {

namespace {

using mir::NumericOperandKind;
using mir::NumericOpTag;
namespace layouts = mir::layouts;

memory::SegmentBases bases_of(const InterpreterContext& context) {
  memory::SegmentBases bases = context.module->bases();
  if (context.temp.has_reservation()) bases.temp_stack = context.temp.base();
  bases.call_stack = reinterpret_cast<std::byte*>(context.stack.slots());
  return bases;
}

layouts::ArrayLayout array_layout_at(const InterpreterContext& context, std::uint64_t layout) {
  auto header = layouts::read_layout(memory::resolve(bases_of(context), layout));
  const auto* array = std::get_if<layouts::ArrayLayout>(&header);
  if (array == nullptr) util::fatal("expected an array operand");
  return *array;
}

std::uint64_t length_of(const layouts::ArrayLayout& array) {
  std::int64_t low = array.ascending() ? array.left : array.right;
  std::int64_t high = array.ascending() ? array.right : array.left;
  return high < low ? 0 : static_cast<std::uint64_t>(high - low + 1);
}

std::uint8_t ulogic_position(std::uint64_t word) {
  if (word > 8) util::fatal("STD_ULOGIC position " + std::to_string(word) + " is out of range");
  return static_cast<std::uint8_t>(word);
}

bool report_through_api(void* site, ReportKind kind, Severity severity, std::string_view text) {
  return api::report(kind == ReportKind::Report, static_cast<std::uint8_t>(severity), text,
                     *static_cast<const std::uint32_t*>(site));
}

// One numeric operand with the words it came from.
struct NumericOperand {
  NumericOperandKind kind = NumericOperandKind::None;
  VectorView view;
  std::uint64_t word = 0;

  Operand operand() const {
    switch (kind) {
      case NumericOperandKind::Vector:
      case NumericOperandKind::SizeOf:
        return Operand::vector(view.elements);
      case NumericOperandKind::Ulogic:
        return Operand::ulogic(ulogic_position(word));
      case NumericOperandKind::Natural:
      case NumericOperandKind::Integer:
      case NumericOperandKind::None:
        return Operand::integer(static_cast<std::int64_t>(word));
    }
    return Operand::integer(0);
  }
  bool is_vector() const { return kind == NumericOperandKind::Vector || kind == NumericOperandKind::SizeOf; }
  std::uint64_t length() const { return is_vector() ? view.elements.size() : word; }
  std::uint64_t scalar() const {
    if (is_vector()) util::fatal("expected a scalar actual");
    return word;
  }
  VectorBounds bounds() const {
    if (!is_vector()) util::fatal("expected a vector actual");
    return {view.left, view.ascending};
  }
};

NumericOperand take_operand(const InterpreterContext& context, NumericOperandKind kind,
                            std::span<const std::uint64_t> words, std::size_t& at) {
  NumericOperand operand;
  operand.kind = kind;
  switch (kind) {
    case NumericOperandKind::Vector:
    case NumericOperandKind::SizeOf:
      if (at >= words.size()) util::fatal("the base of a vector");
      if (at + 1 >= words.size()) util::fatal("the layout of a vector");
      operand.view = read_vector_operand(context, words[at], words[at + 1]);
      at += 2;
      break;
    case NumericOperandKind::Natural:
    case NumericOperandKind::Integer:
    case NumericOperandKind::Ulogic:
      if (at >= words.size()) util::fatal("a scalar");
      operand.word = words[at++];
      break;
    case NumericOperandKind::None:
      break;
  }
  return operand;
}

NativeResult scalar(std::uint64_t word) {
  NativeResult result;
  result.word = word;
  return result;
}

NativeResult vector(Elements elements, NativeResult::RangeKind range,
                    NativeResult::ElementKind element = NativeResult::ElementKind::StdUlogic) {
  NativeResult result;
  result.tag = NativeResult::Tag::Vector;
  result.elements = std::move(elements);
  result.range = range;
  result.element = element;
  return result;
}

NativeResult error(std::optional<std::string> message) {
  NativeResult result;
  result.tag = NativeResult::Tag::Error;
  result.error = std::move(message);
  return result;
}

NativeResult from_vector_result(VectorResult answer) {
  if (answer.failed()) {
    return error(answer.error.empty() ? std::nullopt : std::optional<std::string>(std::string(answer.error)));
  }
  if (answer.kind == VectorResult::Kind::Fresh) {
    return vector(std::move(answer.elements), NativeResult::RangeKind::Descending);
  }
  NativeResult result = vector(std::move(answer.elements), NativeResult::RangeKind::Explicit);
  result.left = answer.left;
  result.right = answer.right;
  result.ascending = answer.ascending;
  return result;
}

NativeResult from_scalar_result(const ScalarResult& answer) {
  if (answer.failed) {
    return error(answer.error.empty() ? std::nullopt : std::optional<std::string>(std::string(answer.error)));
  }
  return scalar(answer.value);
}

NativeResult from_digits(VectorOrError digits) {
  if (!digits.error.empty()) return error(std::string(digits.error));
  return vector(std::move(digits.elements), NativeResult::RangeKind::OneToN,
                NativeResult::ElementKind::Character);
}

NativeResult call_logic(const InterpreterContext& context, const mir::LogicBuiltin& builtin,
                        std::span<const std::uint64_t> words, const WarningSink& sink) {
  using Tag = mir::LogicBuiltinTag;
  using Range = NativeResult::RangeKind;
  auto word = [&](std::size_t i) {
    if (i >= words.size()) util::fatal("a scalar");
    return words[i];
  };
  auto view = [&](std::size_t i) {
    if (i >= words.size()) util::fatal("the base of a vector");
    if (i + 1 >= words.size()) util::fatal("the layout of a vector");
    return read_vector_operand(context, words[i], words[i + 1]);
  };
  switch (builtin.tag) {
    case Tag::Binary: {
      VectorView left = view(0);
      VectorView right = view(2);
      VectorResult answer = checked_logic_vectors(builtin.logic, left.elements, right.elements, sink);
      if (answer.failed()) return error(std::nullopt);
      return vector(std::move(answer.elements), Range::OneToN);
    }
    case Tag::VectorScalar: {
      std::uint8_t s = ulogic_position(word(2));
      return vector(logic_vector_scalar(builtin.logic, s, view(0).elements, true), Range::OneToN);
    }
    case Tag::ScalarVector: {
      std::uint8_t s = ulogic_position(word(0));
      return vector(logic_vector_scalar(builtin.logic, s, view(1).elements, false), Range::OneToN);
    }
    case Tag::Not:
      return vector(not_vector(view(0).elements), Range::OneToN);
    case Tag::Reduce:
      return scalar(reduce_vector(builtin.logic, view(0).elements));
    case Tag::Shift: {
      VectorOrError shifted =
          shift_vector(builtin.shift, view(0).elements, static_cast<std::int64_t>(word(2)));
      if (!shifted.error.empty()) return error(std::string(shifted.error));
      return vector(std::move(shifted.elements), Range::OneToN);
    }
    case Tag::Map: {
      Range range = builtin.map == mir::MapTarget::ToStdUlogicVector ? Range::Descending : Range::OneToN;
      return vector(map_vector(builtin.map, builtin.element, view(0).elements), range);
    }
    case Tag::To01: {
      VectorView v = view(0);
      if (builtin.element == mir::ElementKind::Bit) {
        return vector(map_vector(mir::MapTarget::ToX01, mir::ElementKind::Bit, v.elements),
                      Range::Descending);
      }
      return vector(to_01_vector(v.elements, ulogic_position(word(2))), Range::Descending);
    }
    case Tag::ToBitVector:
      return vector(to_bit_vector(view(0).elements, static_cast<std::uint8_t>(word(2) != 0)),
                    Range::Descending, NativeResult::ElementKind::Bit);
    case Tag::IsX:
      return scalar(has_metavalue(view(0).elements) ? 1 : 0);
    case Tag::ToHstring:
      return from_digits(to_digit_string(view(0).elements, 4));
    case Tag::ToOstring:
      return from_digits(to_digit_string(view(0).elements, 3));
    case Tag::Resolved:
      return scalar(resolve_vector(view(0).elements));
  }
  util::fatal("a logic built-in is one of its variants");
}

NativeResult call_numeric(const InterpreterContext& context, const mir::NumericBuiltin& builtin,
                          std::span<const std::uint64_t> words, const WarningSink& sink) {
  std::size_t at = 0;
  NumericOperand left = take_operand(context, builtin.left, words, at);
  NumericOperand right = take_operand(context, builtin.right, words, at);
  bool is_signed = builtin.sign == mir::NumericSign::Signed;
  NumericOpTag op = builtin.op.tag;
  switch (op) {
    case NumericOpTag::Add:
    case NumericOpTag::Sub:
    case NumericOpTag::Mul:
    case NumericOpTag::Div:
    case NumericOpTag::Rem:
    case NumericOpTag::Mod:
    case NumericOpTag::Minimum:
    case NumericOpTag::Maximum:
      return from_vector_result(
          numeric_std::arithmetic(op, is_signed, left.operand(), right.operand(), sink));
    case NumericOpTag::Abs:
    case NumericOpTag::Neg:
      return from_vector_result(numeric_std::negate_or_abs(op, left.view.elements));
    case NumericOpTag::Eq:
    case NumericOpTag::Ne:
    case NumericOpTag::Lt:
    case NumericOpTag::Le:
    case NumericOpTag::Gt:
    case NumericOpTag::Ge:
      return from_scalar_result(numeric_std::relation(op, is_signed, left.operand(), right.operand(), sink));
    case NumericOpTag::MatchEq:
    case NumericOpTag::MatchNe:
    case NumericOpTag::MatchLt:
    case NumericOpTag::MatchLe:
    case NumericOpTag::MatchGt:
    case NumericOpTag::MatchGe:
      return from_scalar_result(
          numeric_std::match_relation(op, is_signed, left.operand(), right.operand(), sink));
    case NumericOpTag::ShiftLeft:
    case NumericOpTag::ShiftRight:
    case NumericOpTag::RotateLeft:
    case NumericOpTag::RotateRight:
    case NumericOpTag::Sll:
    case NumericOpTag::Srl:
    case NumericOpTag::Sla:
    case NumericOpTag::Sra:
    case NumericOpTag::Rol:
    case NumericOpTag::Ror:
      return from_vector_result(numeric_std::shift(op, left.view.elements, left.bounds(),
                                                   static_cast<std::int64_t>(right.scalar()), is_signed));
    case NumericOpTag::Not:
    case NumericOpTag::Logic:
      return from_vector_result(logical_vector(builtin.op, left.operand(), right.operand(), sink));
    case NumericOpTag::Reduce:
      return scalar(reduce_vector(builtin.op.logic, left.view.elements));
    case NumericOpTag::Resize:
      if (!fits_temp_stack(context, right.length())) return error(std::string(TEMP_STACK_ERROR));
      return from_vector_result(numeric_std::resize(left.view.elements, right.length(), is_signed));
    case NumericOpTag::ToInteger:
      return from_scalar_result(numeric_std::to_integer(left.view.elements, is_signed, sink));
    case NumericOpTag::ToVector:
      if (!fits_temp_stack(context, right.length())) return error(std::string(TEMP_STACK_ERROR));
      return from_vector_result(
          numeric_std::to_vector(static_cast<std::int64_t>(left.scalar()), right.length(), is_signed, sink));
    case NumericOpTag::To01:
      return from_vector_result(
          numeric_std::to_01(left.view.elements, ulogic_position(right.scalar()), is_signed, sink));
    case NumericOpTag::ToX01:
    case NumericOpTag::ToX01Z:
    case NumericOpTag::ToUX01: {
      mir::MapTarget target = op == NumericOpTag::ToX01    ? mir::MapTarget::ToX01
                              : op == NumericOpTag::ToX01Z ? mir::MapTarget::ToX01Z
                                                           : mir::MapTarget::ToUX01;
      return vector(map_vector(target, mir::ElementKind::StdUlogic, left.view.elements),
                    NativeResult::RangeKind::OneToN);
    }
    case NumericOpTag::IsX:
      return scalar(has_metavalue(left.view.elements) ? 1 : 0);
    case NumericOpTag::StdMatch:
      return from_scalar_result(numeric_std::std_match(left.view.elements, right.view.elements, sink));
    case NumericOpTag::FindLeftmost:
    case NumericOpTag::FindRightmost:
      return scalar(static_cast<std::uint64_t>(numeric_std::find_extreme(left.view.elements, left.bounds(),
                                                                         ulogic_position(right.scalar()),
                                                                         op == NumericOpTag::FindLeftmost)));
    case NumericOpTag::ToHstring:
      return from_digits(numeric_std::to_digit_string(left.view.elements, 4, is_signed));
    case NumericOpTag::ToOstring:
      return from_digits(numeric_std::to_digit_string(left.view.elements, 3, is_signed));
  }
  util::fatal("a numeric built-in is one of its operations");
}

// The layout record of a vector result of `n` elements.
layouts::ArrayLayout result_layout(const module::Module& module, std::uint64_t n,
                                   NativeResult::RangeKind range, NativeResult::ElementKind element,
                                   std::int32_t left, std::int32_t right, bool ascending) {
  if (n > 0x7FFFFFFFu) util::fatal("vector length fits in an index");
  layouts::ArrayLayout layout;
  switch (range) {
    case NativeResult::RangeKind::OneToN:
      layout.left = 1;
      layout.right = static_cast<std::int32_t>(n);
      layout.size_direction = n * 2 + 1;
      break;
    case NativeResult::RangeKind::Descending:
      layout.left = static_cast<std::int32_t>(n) - 1;
      layout.right = 0;
      layout.size_direction = n * 2;
      break;
    case NativeResult::RangeKind::Explicit:
      layout.left = left;
      layout.right = right;
      layout.size_direction = n * 2 + (ascending ? 1 : 0);
      break;
  }
  layout.stride = (layout.size_direction & 1) != 0 ? 1 : -1;
  module::BuiltinLayout inner =
      element == NativeResult::ElementKind::StdUlogic ? module::BuiltinLayout::StdUlogic
      : element == NativeResult::ElementKind::Bit     ? module::BuiltinLayout::Bit
                                                      : module::BuiltinLayout::Character;
  layout.inner_layout = memory::make_address(memory::Segment::ReadOnlyHeap, module.builtin_layout(inner));
  return layout;
}

// Where the elements of a vector result go: behind the layout record in the result area when it holds them,
// else on the temp stack.
struct ResultPlace {
  std::uint8_t* elements = nullptr;
  std::uint64_t elements_address = 0;
  // Where the layout record goes: the start of the result area, or the temp stack behind the elements.
  std::byte* record = nullptr;
  std::uint64_t record_address = 0;
};

// None when the temp stack has no room for the elements and the layout record behind them.
std::optional<ResultPlace> reserve_result(InterpreterContext& context, const memory::SegmentBases& bases,
                                          ResultArea area, std::uint64_t n) {
  ResultPlace place;
  place.elements_address = layouts::make_address(layouts::REGION_READ_ONLY, 0);
  if (area.address != 0 && area.capacity >= n) {
    place.record = memory::resolve(bases, area.address);
    place.record_address = area.address;
    if (n != 0) {
      place.elements = reinterpret_cast<std::uint8_t*>(place.record) + layouts::LAYOUT_RECORD_BYTES;
      place.elements_address = area.address + layouts::LAYOUT_RECORD_BYTES;
    }
    return place;
  }
  if (!fits_temp_stack(context, n)) return std::nullopt;
  // One allocation for the elements and the record behind them, at the places two would give.
  std::uint64_t padded = (n + 7) / 8 * 8;
  auto allocation = context.temp.allocate(padded + layouts::LAYOUT_RECORD_BYTES);
  if (!allocation) util::fatal(std::string(allocation.error().message));
  if (n != 0) {
    place.elements = reinterpret_cast<std::uint8_t*>(allocation->pointer);
    place.elements_address = allocation->address;
  }
  place.record = allocation->pointer + padded;
  place.record_address = allocation->address + padded;
  return place;
}

// The fields of an array layout record at their places in its 40 bytes: the kind word at 0 (bytes 4 to 7
// reserved), the bounds at 8 and 12, the stride at 16, size and direction at 24, the element layout at 32.
// Read field by field: the direct path stays clear of copies of whole records just written.
template <class T>
T record_field(const std::byte* record, std::size_t offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// Writes the layout record of elements already in place at the record's reserved place.
void finish_result(const ResultPlace& place, const layouts::ArrayLayout& layout, std::uint64_t& elements,
                   std::uint64_t& layout_address) {
  elements = place.elements_address;
  layouts::write_array_layout(place.record, layout);
  layout_address = place.record_address;
}

// Marks a call whose vector result the temp stack has no room for as failed; true, for the direct paths to
// return.
bool fail_for_temp_stack(CallIeeeWords& out) {
  out.failed = true;
  out.error = std::string(TEMP_STACK_ERROR);
  return true;
}

// The elements of a vector operand that are bytes with a unit stride, read in place; false for a null or
// any other operand, which the general path reads or refuses.
bool direct_elements(const module::Module& module, const memory::SegmentBases& bases, std::uint64_t base,
                     std::uint64_t layout, Codes& elements) {
  if (base == 0 || layout == 0) return false;
  const std::byte* record = memory::resolve(bases, layout);
  if (record_field<std::uint32_t>(record, 0) != static_cast<std::uint32_t>(layouts::LayoutKind::Array))
    return false;
  auto stride = record_field<std::int64_t>(record, 16);
  auto inner = record_field<std::uint64_t>(record, 32);
  if (stride != 1 && stride != -1) return false;
  if (inner != memory::make_address(memory::Segment::ReadOnlyHeap,
                                    module.builtin_layout(module::BuiltinLayout::StdUlogic)) &&
      inner != memory::make_address(memory::Segment::ReadOnlyHeap,
                                    module.builtin_layout(module::BuiltinLayout::Bit))) {
    return false;
  }
  layouts::ArrayLayout array;
  array.left = record_field<std::int32_t>(record, 8);
  array.right = record_field<std::int32_t>(record, 12);
  array.size_direction = record_field<std::uint64_t>(record, 24);
  std::uint64_t n = length_of(array);
  if (n == 0) return false;
  elements = Codes(reinterpret_cast<const std::uint8_t*>(memory::resolve(bases, base)), n);
  return true;
}

// Whether `n` bytes at `out` share a byte with `operand` without starting where it starts.
bool overlaps_shifted(Codes operand, const std::uint8_t* out, std::size_t n) {
  const std::uint8_t* begin = operand.data();
  return out != begin && out < begin + operand.size() && begin < out + n;
}

enum class DirectForm : std::uint8_t { Arithmetic, Relation, NumericLogic, Logic, NumericNot, LogicNot };

// RESIZE of a vector of bytes to a NATURAL length or to the length of a second vector of bytes, computed into
// the result place; false when the call takes the general path (a null argument or result, or a result area
// that overlaps the argument), before anything is placed.
bool call_resize(InterpreterContext& context, bool is_signed, bool size_of,
                 std::span<const std::uint64_t> words, ResultArea area, CallIeeeWords& out) {
  if (words.size() < (size_of ? 4u : 3u)) return false;
  const module::Module& module = *context.module;
  memory::SegmentBases bases = bases_of(context);
  Codes vector;
  if (!direct_elements(module, bases, words[0], words[1], vector)) return false;
  std::uint64_t n = words[2];
  if (size_of) {
    Codes size;
    if (!direct_elements(module, bases, words[2], words[3], size)) return false;
    n = size.size();
  }
  if (n == 0 || n > 0x7FFFFFFFu) return false;
  if (area.address != 0 && area.capacity >= n) {
    const std::uint8_t* target = reinterpret_cast<const std::uint8_t*>(memory::resolve(bases, area.address)) +
                                 layouts::LAYOUT_RECORD_BYTES;
    if (target < vector.data() + vector.size() && vector.data() < target + n) return false;
  }
  std::optional<ResultPlace> place = reserve_result(context, bases, area, n);
  if (!place) return fail_for_temp_stack(out);
  numeric_std::resize_into(vector, n, is_signed, place->elements);
  finish_result(*place,
                result_layout(module, n, NativeResult::RangeKind::Descending,
                              NativeResult::ElementKind::StdUlogic, 0, 0, true),
                out.first, out.second);
  return true;
}

// TO_UNSIGNED and TO_SIGNED of a value that fits a result of 1 to 64 elements, computed into the result
// place; false when the call takes the general path (a null or longer result, or a value that the result
// truncates, which warns), before anything is placed.
bool call_to_vector(InterpreterContext& context, bool is_signed, bool size_of,
                    std::span<const std::uint64_t> words, ResultArea area, CallIeeeWords& out) {
  if (words.size() < (size_of ? 3u : 2u)) return false;
  const module::Module& module = *context.module;
  memory::SegmentBases bases = bases_of(context);
  std::uint64_t n = words[1];
  if (size_of) {
    Codes size;
    if (!direct_elements(module, bases, words[1], words[2], size)) return false;
    n = size.size();
  }
  auto value = static_cast<std::int64_t>(words[0]);
  if (n == 0 || n > 64 || (n < 64 && numeric_std::truncates(value, n, is_signed))) return false;
  std::optional<ResultPlace> place = reserve_result(context, bases, area, n);
  if (!place) return fail_for_temp_stack(out);
  unpack_word_into(static_cast<std::uint64_t>(value), n, place->elements);
  finish_result(*place,
                result_layout(module, n, NativeResult::RangeKind::Descending,
                              NativeResult::ElementKind::StdUlogic, 0, 0, true),
                out.first, out.second);
  return true;
}

// "+" and "-" of a non-null vector of bytes and a NATURAL or INTEGER, computed into the result place; General
// when the call takes the general path, before anything is reported or placed.
FastCallStatus integer_sum_into_place(InterpreterContext& context, IntegerSumForm form, std::uint64_t base,
                                      std::uint64_t layout, std::int64_t integer, const WarningSink& sink,
                                      ResultArea area, std::uint64_t& elements,
                                      std::uint64_t& layout_address) {
  const module::Module& module = *context.module;
  memory::SegmentBases bases = bases_of(context);
  Codes vector;
  if (!direct_elements(module, bases, base, layout, vector) || vector.size() > 0x7FFFFFFFu) {
    return FastCallStatus::General;
  }
  std::size_t n = vector.size();
  if (n < 64 && numeric_std::truncates(integer, n, form.is_signed) &&
      sink.warn(numeric_std::truncation_text(form.is_signed))) {
    return FastCallStatus::Stopped;
  }
  std::optional<ResultPlace> place = reserve_result(context, bases, area, n);
  if (!place) return FastCallStatus::NoRoom;
  numeric_std::integer_sum_into(form.op, form.is_signed, vector, integer, form.vector_left, place->elements);
  finish_result(*place,
                result_layout(module, n, NativeResult::RangeKind::Descending,
                              NativeResult::ElementKind::StdUlogic, 0, 0, true),
                elements, layout_address);
  return FastCallStatus::Placed;
}

bool call_integer_sum(InterpreterContext& context, IntegerSumForm form, std::span<const std::uint64_t> words,
                      const WarningSink& sink, ResultArea area, CallIeeeWords& out) {
  if (words.size() < 3) return false;
  std::size_t at = form.vector_left ? 0 : 1;
  auto integer = static_cast<std::int64_t>(words[form.vector_left ? 2 : 0]);
  switch (integer_sum_into_place(context, form, words[at], words[at + 1], integer, sink, area, out.first,
                                 out.second)) {
    case FastCallStatus::Placed:
      return true;
    case FastCallStatus::Stopped:
      out.failed = true;
      return true;
    case FastCallStatus::NoRoom:
      return fail_for_temp_stack(out);
    case FastCallStatus::General:
      return false;
  }
  return false;
}

// A reduction ("and" to "xnor" of one vector, as a parity or an all-ones test) of a vector of bytes, read in
// place; false for other operands and a null vector, which the general path takes.
bool call_reduce(const InterpreterContext& context, std::optional<mir::LogicOp> op,
                 std::span<const std::uint64_t> words, bool array_result, CallIeeeWords& out) {
  Codes vector;
  if (!op || array_result || words.size() < 2 ||
      !direct_elements(*context.module, bases_of(context), words[0], words[1], vector)) {
    return false;
  }
  out.first = reduce_vector(*op, vector);
  return true;
}

// The common operations on vectors of bytes ("+", "-", "*", MINIMUM, MAXIMUM, the relations, the logic
// operators, the reductions, "not" and RESOLVED), "+" and "-" of a vector and an integer, RESIZE, TO_UNSIGNED
// and TO_SIGNED, computed into their result place; false when the call takes the general path, before
// anything is reported or placed.
bool call_direct(InterpreterContext& context, const mir::IeeeBuiltinBytes& bytes,
                 std::span<const std::uint64_t> words, const WarningSink& sink, bool array_result,
                 ResultArea area, CallIeeeWords& out) {
  constexpr std::uint8_t VECTOR = mir::enum_number(NumericOperandKind::Vector);
  constexpr std::uint8_t NATURAL = mir::enum_number(NumericOperandKind::Natural);
  constexpr std::uint8_t INTEGER = mir::enum_number(NumericOperandKind::Integer);
  constexpr std::uint8_t SIZE_OF = mir::enum_number(NumericOperandKind::SizeOf);
  constexpr std::uint8_t LOGIC_BINARY = 2 + mir::enum_number(mir::LogicBuiltinTag::Binary);
  constexpr std::uint8_t LOGIC_NOT = 2 + mir::enum_number(mir::LogicBuiltinTag::Not);
  constexpr std::uint8_t LOGIC_RESOLVED = 2 + mir::enum_number(mir::LogicBuiltinTag::Resolved);
  constexpr std::uint8_t LOGIC_REDUCE = 2 + mir::enum_number(mir::LogicBuiltinTag::Reduce);
  DirectForm form = DirectForm::Arithmetic;
  NumericOpTag op = NumericOpTag::Add;
  std::optional<mir::LogicOp> logic;
  bool is_signed = bytes[0] == 1;
  if (bytes[0] <= 1) {
    auto tag = mir::enum_from_number<NumericOpTag>(bytes[3]);
    if (!tag) return false;
    op = *tag;
    auto integer = [](std::uint8_t kind) { return kind == NATURAL || kind == INTEGER; };
    switch (op) {
      case NumericOpTag::Add:
      case NumericOpTag::Sub:
        if (array_result &&
            ((bytes[1] == VECTOR && integer(bytes[2])) || (integer(bytes[1]) && bytes[2] == VECTOR))) {
          return call_integer_sum(context, IntegerSumForm{op, is_signed, bytes[1] == VECTOR}, words, sink,
                                  area, out);
        }
        break;
      case NumericOpTag::Mul:
      case NumericOpTag::Minimum:
      case NumericOpTag::Maximum:
        break;
      case NumericOpTag::Eq:
      case NumericOpTag::Ne:
      case NumericOpTag::Lt:
      case NumericOpTag::Le:
      case NumericOpTag::Gt:
      case NumericOpTag::Ge:
        form = DirectForm::Relation;
        break;
      case NumericOpTag::Logic:
        form = DirectForm::NumericLogic;
        logic = mir::enum_from_number<mir::LogicOp>(bytes[4]);
        if (!logic) return false;
        break;
      case NumericOpTag::Not:
        form = DirectForm::NumericNot;
        break;
      case NumericOpTag::Reduce:
        if (bytes[1] != VECTOR) return false;
        return call_reduce(context, mir::enum_from_number<mir::LogicOp>(bytes[4]), words, array_result, out);
      case NumericOpTag::Resize:
        if (!array_result || bytes[1] != VECTOR || (bytes[2] != NATURAL && bytes[2] != SIZE_OF)) return false;
        return call_resize(context, is_signed, bytes[2] == SIZE_OF, words, area, out);
      case NumericOpTag::ToVector:
        if (!array_result || !integer(bytes[1]) || (bytes[2] != NATURAL && bytes[2] != SIZE_OF)) return false;
        return call_to_vector(context, is_signed, bytes[2] == SIZE_OF, words, area, out);
      default:
        return false;
    }
    if (bytes[1] != VECTOR || (form != DirectForm::NumericNot && bytes[2] != VECTOR)) return false;
  } else if (bytes[0] == 2 && bytes[1] == LOGIC_BINARY) {
    form = DirectForm::Logic;
    logic = mir::enum_from_number<mir::LogicOp>(bytes[2]);
    if (!logic) return false;
  } else if (bytes[0] == 2 && bytes[1] == LOGIC_NOT) {
    form = DirectForm::LogicNot;
  } else if (bytes[0] == 2 && bytes[1] == LOGIC_REDUCE) {
    return call_reduce(context, mir::enum_from_number<mir::LogicOp>(bytes[2]), words, array_result, out);
  } else if (bytes[0] == 2 && bytes[1] == LOGIC_RESOLVED) {
    // RESOLVED of a vector of bytes, as a resolution function over record elements calls it bit by bit.
    Codes drivers;
    if (array_result || words.size() < 2 ||
        !direct_elements(*context.module, bases_of(context), words[0], words[1], drivers)) {
      return false;
    }
    out.first = resolve_vector(drivers);
    return true;
  } else {
    return false;
  }
  bool unary = form == DirectForm::NumericNot || form == DirectForm::LogicNot;
  if (words.size() < (unary ? 2u : 4u) || (form != DirectForm::Relation && !array_result)) return false;
  const module::Module& module = *context.module;
  memory::SegmentBases bases = bases_of(context);
  Codes left;
  Codes right;
  if (!direct_elements(module, bases, words[0], words[1], left) ||
      (!unary && !direct_elements(module, bases, words[2], words[3], right))) {
    return false;
  }
  if (form == DirectForm::Relation) {
    ScalarResult answer =
        numeric_std::relation(op, is_signed, Operand::vector(left), Operand::vector(right), sink);
    out.failed = answer.failed;
    if (answer.failed && !answer.error.empty()) out.error = std::string(answer.error);
    out.first = answer.value;
    return true;
  }
  bool arithmetic = form == DirectForm::Arithmetic;
  if (!arithmetic && !unary && left.size() != right.size()) return false;
  std::size_t n =
      arithmetic ? numeric_std::vector_arithmetic_length(op, left.size(), right.size()) : left.size();
  // The logic operators and "not" write group by group, which is sound only in place of an operand or apart
  // from it; the arithmetic reads both operands before it writes.
  if (!arithmetic && area.address != 0 && area.capacity >= n) {
    const std::uint8_t* target = reinterpret_cast<const std::uint8_t*>(memory::resolve(bases, area.address)) +
                                 layouts::LAYOUT_RECORD_BYTES;
    if (overlaps_shifted(left, target, n) || overlaps_shifted(right, target, n)) return false;
  }
  std::optional<ResultPlace> place = reserve_result(context, bases, area, n);
  if (!place) return fail_for_temp_stack(out);
  if (arithmetic) {
    numeric_std::vector_arithmetic_into(op, is_signed, left, right, place->elements);
  } else if (unary) {
    not_vector_into(left, place->elements);
  } else {
    logic_vectors_into(*logic, left, right, place->elements);
  }
  bool one_to_n = form == DirectForm::Logic || form == DirectForm::LogicNot;
  finish_result(
      *place,
      result_layout(module, n,
                    one_to_n ? NativeResult::RangeKind::OneToN : NativeResult::RangeKind::Descending,
                    NativeResult::ElementKind::StdUlogic, 0, 0, true),
      out.first, out.second);
  return true;
}

}  // namespace

VectorView read_vector_operand(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout) {
  if (base == 0) util::fatal("vector base pointer should be non-null");
  if (layout == 0) util::fatal("vector layout pointer should be non-null");
  layouts::ArrayLayout array = array_layout_at(context, layout);
  VectorView view;
  view.left = array.left;
  view.right = array.right;
  view.ascending = array.ascending();
  std::uint64_t length = length_of(array);
  if (length == 0) return view;
  const module::Module& module = *context.module;
  bool bytes =
      array.inner_layout == memory::make_address(memory::Segment::ReadOnlyHeap,
                                                 module.builtin_layout(module::BuiltinLayout::StdUlogic)) ||
      array.inner_layout == memory::make_address(memory::Segment::ReadOnlyHeap,
                                                 module.builtin_layout(module::BuiltinLayout::Bit));
  mir::AccessType access = mir::AccessType::U8;
  if (!bytes) {
    auto element = layouts::read_layout(memory::resolve(bases_of(context), array.inner_layout));
    if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&element)) {
      access = discrete->access_type;
    } else if (std::holds_alternative<layouts::FpLayout>(element)) {
      access = mir::AccessType::U64;
    } else {
      util::fatal("expected a scalar (discrete or floating-point) layout");
    }
  }
  const std::byte* at = memory::resolve(bases_of(context), base);
  std::uint64_t stride = static_cast<std::uint64_t>(array.stride < 0 ? -array.stride : array.stride);
  if (access == mir::AccessType::U8 && stride == 1) {
    view.elements = Codes(reinterpret_cast<const std::uint8_t*>(at), length);
    return view;
  }
  static constexpr std::size_t WIDTH[] = {1, 1, 2, 2, 4, 4, 8};
  std::size_t width = WIDTH[static_cast<std::size_t>(access)];
  view.owned.resize_uninitialised(length);
  for (std::uint64_t i = 0; i < length; ++i) {
    std::uint64_t value = 0;
    std::memcpy(&value, at + i * stride, width);
    if (value > 255) util::fatal("a STD_ULOGIC or BIT position");
    view.owned[i] = static_cast<std::uint8_t>(value);
  }
  view.elements = view.owned;
  return view;
}

NativeResult call_ieee(const InterpreterContext& context, const mir::IeeeBuiltin& builtin,
                       std::span<const std::uint64_t> words, std::uint32_t site) {
  WarningSink sink(&site, report_through_api);
  return builtin.is_logic ? call_logic(context, builtin.logic, words, sink)
                          : call_numeric(context, builtin.numeric, words, sink);
}

namespace {

// call_ieee and store_ieee_result for the calls that the direct path leaves; out of line, so that the direct
// path keeps a small frame.
[[gnu::noinline]] CallIeeeWords call_general(InterpreterContext& context, const mir::IeeeBuiltinBytes& bytes,
                                             std::span<const std::uint64_t> words, std::uint32_t site,
                                             bool array_result, ResultArea area) {
  auto builtin = mir::ieee_builtin_from_bytes(bytes);
  if (!builtin) util::fatal("a CallIeee names a built-in");
  NativeResult answer = call_ieee(context, *builtin, words, site);
  CallIeeeWords out;
  if (answer.tag == NativeResult::Tag::Error) {
    out.failed = true;
    out.error = std::move(answer.error);
  } else if (!array_result) {
    out.first = answer.word;
  } else if (auto stored = store_ieee_result(context, answer, area.address, area.capacity)) {
    std::tie(out.first, out.second) = *stored;
  } else {
    fail_for_temp_stack(out);
  }
  return out;
}

}  // namespace

CallIeeeWords run_call_ieee(InterpreterContext& context, const mir::IeeeBuiltinBytes& bytes,
                            std::span<const std::uint64_t> words, std::uint32_t site, bool array_result,
                            ResultArea area) {
  CallIeeeWords out;
  WarningSink sink(&site, report_through_api);
  if (!call_direct(context, bytes, words, sink, array_result, area, out)) {
    out = call_general(context, bytes, words, site, array_result, area);
  }
  return out;
}

FastCallStatus call_integer_sum(InterpreterContext& context, IntegerSumForm form, std::uint64_t base,
                                std::uint64_t layout, std::int64_t integer, std::uint32_t site,
                                ResultArea area, std::uint64_t& elements, std::uint64_t& layout_address) {
  WarningSink sink(&site, report_through_api);
  return integer_sum_into_place(context, form, base, layout, integer, sink, area, elements, layout_address);
}

FastCallStatus call_logic_vectors(InterpreterContext& context, mir::LogicOp op, std::uint64_t left,
                                  std::uint64_t left_layout, std::uint64_t right, std::uint64_t right_layout,
                                  ResultArea area, std::uint64_t& elements, std::uint64_t& layout_address) {
  const module::Module& module = *context.module;
  memory::SegmentBases bases = bases_of(context);
  Codes a;
  Codes b;
  if (!direct_elements(module, bases, left, left_layout, a) ||
      !direct_elements(module, bases, right, right_layout, b) || a.size() != b.size()) {
    return FastCallStatus::General;
  }
  std::size_t n = a.size();
  // Written group by group: sound only in place of an operand or apart from it.
  if (area.address != 0 && area.capacity >= n) {
    const std::uint8_t* target = reinterpret_cast<const std::uint8_t*>(memory::resolve(bases, area.address)) +
                                 layouts::LAYOUT_RECORD_BYTES;
    if (overlaps_shifted(a, target, n) || overlaps_shifted(b, target, n)) return FastCallStatus::General;
  }
  std::optional<ResultPlace> place = reserve_result(context, bases, area, n);
  if (!place) return FastCallStatus::NoRoom;
  logic_vectors_into(op, a, b, place->elements);
  finish_result(*place,
                result_layout(module, n, NativeResult::RangeKind::OneToN,
                              NativeResult::ElementKind::StdUlogic, 0, 0, true),
                elements, layout_address);
  return FastCallStatus::Placed;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> store_ieee_result(InterpreterContext& context,
                                                                         const NativeResult& result,
                                                                         std::uint64_t area,
                                                                         std::uint32_t capacity) {
  if (result.tag == NativeResult::Tag::Scalar) return std::pair{result.word, std::uint64_t{0}};
  TAVIK_ASSERT(result.tag == NativeResult::Tag::Vector, "an error result is raised, not stored");
  std::uint64_t n = result.elements.size();
  layouts::ArrayLayout layout = result_layout(*context.module, n, result.range, result.element, result.left,
                                              result.right, result.ascending);
  memory::SegmentBases bases = bases_of(context);
  std::optional<ResultPlace> place = reserve_result(context, bases, {area, capacity}, n);
  if (!place) return std::nullopt;
  if (n != 0) std::memcpy(place->elements, result.elements.data(), n);
  std::pair<std::uint64_t, std::uint64_t> words;
  finish_result(*place, layout, words.first, words.second);
  return words;
}

}  // namespace runtime::interpreter::ieee

// The "&" operator on one-dimensional arrays: arrays and elements joined under the VHDL-2008 bounds rule.
#include "runtime/interpreter/concatenate.h"

#include <cstring>
#include <optional>

#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/composite_signals.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/layouts.h"
#include "util/fatal.h"

namespace runtime::interpreter::array_ops {

namespace layouts = mir::layouts;

namespace {

bool is_array(const ArrayOperand& operand) {
  return operand.form == ArrayOperand::Form::Array || operand.form == ArrayOperand::Form::Signal;
}

std::uint64_t length_of(const ArrayOperand& operand) {
  if (!is_array(operand)) return 1;
  return range_length(operand.array.left, operand.array.right, operand.array.ascending());
}

// Copies one operand to `target` (its first element place); answers the place after it.
std::uint64_t place_operand(InterpreterContext& context, const ArrayOperand& operand, std::uint64_t target,
                            std::uint64_t element_layout, std::uint64_t element_size) {
  switch (operand.form) {
    case ArrayOperand::Form::Scalar: {
      std::uint32_t access =
          scalar_access_of(native_pointer(context, element_layout, "layout pointer should be non-null"));
      write_discrete(native_pointer(context, target, "concatenation target should be non-null"), access,
                     operand.base);
      return target + element_size;
    }
    case ArrayOperand::Form::Element: {
      CopyPlan plan = copy_plan(context, operand.layout, element_layout);
      if (plan.same_storage) {
        copy_bytes(context, operand.base, target, plan.size);
      } else {
        copy_walk(context, make_cursor(context, operand.base, operand.layout),
                  make_cursor(context, target, element_layout));
      }
      return target + element_size;
    }
    case ArrayOperand::Form::Signal:
      store_signal_vector(context, operand.base, operand.array, target, element_layout, element_size);
      return target + length_of(operand) * element_size;
    case ArrayOperand::Form::Array:
      break;
  }
  std::uint64_t length = length_of(operand);
  if (length == 0) return target;
  if (layouts_same_storage(context, operand.array.inner_layout, element_layout)) {
    copy_bytes(context, operand.base, target, operand.array.size_direction >> 1);
  } else {
    ValueCursor source = make_cursor(context, operand.base, operand.layout);
    std::uint64_t stride = source.element_stride();
    ValueCursor from = element_cursor(context, source, 0);
    ValueCursor to = make_cursor(context, target, element_layout);
    for (std::uint64_t k = 0; k < length; ++k) {
      from.value = source.value + k * stride;
      to.value =
          native_pointer(context, target + k * element_size, "concatenation target should be non-null");
      copy_walk(context, from, to);
    }
  }
  return target + length * element_size;
}

// Whether the operand's bytes are elements of the scalar element layout (of layout kind `kind` and access
// `access`) as they are: a scalar, or an array whose elements have that layout or one stored alike, such as
// an image's CHARACTER elements joined to a STRING of another CHARACTER layout record.
bool plain_operand(const InterpreterContext& context, const ArrayOperand& operand,
                   std::uint64_t element_layout, std::uint32_t kind, std::uint32_t access) {
  if (operand.form == ArrayOperand::Form::Scalar) return true;
  if (operand.form != ArrayOperand::Form::Array) return false;
  if (operand.array.inner_layout == element_layout) return true;
  const std::byte* inner =
      native_pointer(context, operand.array.inner_layout, "layout pointer should be non-null");
  if (layouts::layout_kind_word(inner) != kind) return false;
  return kind == static_cast<std::uint32_t>(layouts::LayoutKind::Fp) || scalar_access_of(inner) == access;
}

// place_operand for a plain operand, with the element's access and the target resolved once.
std::byte* place_plain(const InterpreterContext& context, const ArrayOperand& operand, std::byte* target,
                       std::uint32_t access, std::uint64_t element_size) {
  if (operand.form == ArrayOperand::Form::Scalar) {
    write_discrete(target, access, operand.base);
    return target + element_size;
  }
  std::uint64_t bytes = operand.array.size_direction >> 1;
  if (bytes == 0) return target;
  std::memmove(target, native_pointer(context, operand.base, "source address pointer should be non-null"),
               bytes);
  return target + bytes;
}

// Two null arrays join to the right one; a signal view has no value, so its bounds get a null value of
// the element layout.
Concatenation null_right(InterpreterContext& context, const ArrayOperand& right,
                         std::uint64_t element_layout) {
  if (right.form != ArrayOperand::Form::Signal) return {right.base, right.layout, {}};
  layouts::ArrayLayout body = right.array;
  std::uint64_t element_size =
      layout_size(native_pointer(context, element_layout, "layout pointer should be non-null"));
  body.stride =
      body.stride < 0 ? -static_cast<std::int64_t>(element_size) : static_cast<std::int64_t>(element_size);
  body.size_direction = body.size_direction & 1;
  body.inner_layout = element_layout;
  return {right.base, place_array_layout(context, body, LayoutStorage{}), {}};
}

// The bounds of a result of n > 0 elements, from the left bound of the index subtype on.
struct Bounds {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool ascending = true;
  std::string_view error;  // empty when the n elements fit the subtype
};
Bounds result_bounds(const InterpreterContext& context, std::uint64_t index_subtype, std::uint64_t n) {
  const std::byte* subtype = native_pointer(context, index_subtype, "layout pointer should be non-null");
  if (layouts::layout_kind_word(subtype) != static_cast<std::uint32_t>(layouts::LayoutKind::Discrete))
    util::fatal("the index subtype of a concatenation is discrete");
  const layouts::DiscreteLayout index = read_discrete_layout(subtype);
  Bounds bounds{index.left, 0, index.ascending, {}};
  auto steps = static_cast<std::int64_t>(n - 1);
  bool overflow = index.ascending ? __builtin_add_overflow(bounds.first, steps, &bounds.last)
                                  : __builtin_sub_overflow(bounds.first, steps, &bounds.last);
  bool null = index.ascending ? index.right < index.left : index.left < index.right;
  bool beyond = index.ascending ? bounds.last > index.right : bounds.last < index.right;
  auto fits = [](std::int64_t bound) { return bound >= INT32_MIN && bound <= INT32_MAX; };
  if (overflow || null || beyond) {
    bounds.error = CONCATENATION_BOUND_ERROR;
  } else if (!fits(bounds.first) || !fits(bounds.last)) {
    bounds.error = ARRAY_BOUND_ERROR;
  }
  return bounds;
}

// Where a result of `bytes` of elements goes: the destination when it holds them, else the temp stack with
// the layout record behind the elements, in one allocation.
struct Target {
  std::uint64_t elements = 0;
  std::uint64_t record = 0;
  std::byte* elements_pointer = nullptr;  // on the temp stack; resolved by the caller in a destination
  std::byte* record_pointer = nullptr;
  std::string_view error;
};
Target result_target(InterpreterContext& context, std::uint64_t bytes, std::uint64_t destination,
                     std::uint64_t capacity) {
  if (destination != 0 && capacity >= bytes)
    return {destination + layouts::LAYOUT_RECORD_BYTES, destination, nullptr, nullptr, {}};
  if (!fits_temp_stack(context, bytes)) return {0, 0, nullptr, nullptr, TEMP_STACK_ERROR};
  std::uint64_t padded = (bytes + 7) / 8 * 8;
  auto allocation = context.temp.allocate(padded + layouts::LAYOUT_RECORD_BYTES);
  if (!allocation) util::fatal(allocation.error().message);
  return {allocation->address,
          allocation->address + padded,
          allocation->pointer,
          allocation->pointer + padded,
          {}};
}

// The result's layout record, written once its elements are in place.
Concatenation finish(const InterpreterContext& context, const Target& target, const Bounds& bounds,
                     std::uint64_t bytes, std::uint64_t element_size, std::uint64_t element_layout) {
  layouts::ArrayLayout body;
  body.left = static_cast<std::int32_t>(bounds.first);
  body.right = static_cast<std::int32_t>(bounds.last);
  body.stride =
      bounds.ascending ? static_cast<std::int64_t>(element_size) : -static_cast<std::int64_t>(element_size);
  body.size_direction = bytes * 2 + (bounds.ascending ? 1 : 0);
  body.inner_layout = element_layout;
  std::byte* record_pointer =
      target.record_pointer != nullptr
          ? target.record_pointer
          : native_pointer(context, target.record, "concatenation target should be non-null");
  layouts::write_array_layout(record_pointer, body);
  return {target.elements, target.record, {}};
}

// memmove of `n` bytes, the short runs of most string pieces by loads that all precede the stores.
void move_bytes(std::byte* to, const std::byte* from, std::uint64_t n) {
  auto two = [&](auto word) {
    decltype(word) head;
    decltype(word) tail;
    std::memcpy(&head, from, sizeof word);
    std::memcpy(&tail, from + n - sizeof word, sizeof word);
    std::memcpy(to, &head, sizeof word);
    std::memcpy(to + n - sizeof word, &tail, sizeof word);
  };
  if (n > 16) {
    std::memmove(to, from, n);
  } else if (n >= 8) {
    two(std::uint64_t{});
  } else if (n >= 4) {
    two(std::uint32_t{});
  } else if (n >= 2) {
    two(std::uint16_t{});
  } else if (n == 1) {
    *to = *from;
  }
}

// One operand of `concatenate_scalars`: the value of a scalar, or the bytes of an array.
struct Piece {
  bool scalar = false;
  const std::byte* from = nullptr;
  std::uint64_t value = 0;
  std::uint64_t length = 0;
  std::uint64_t bytes = 0;
};
// The piece of a scalar or of an array whose elements are stored as the element layout's; false for any
// other operand, which `concatenate` places.
bool plain_piece(const InterpreterContext& context, const OperandWords& operand, std::uint64_t element_layout,
                 std::uint32_t kind, std::uint32_t access, std::uint64_t element_size, Piece& piece) {
  if (operand.form == static_cast<std::uint32_t>(ArrayOperand::Form::Scalar)) {
    piece = {true, nullptr, operand.base, 1, element_size};
    return true;
  }
  if (operand.form != static_cast<std::uint32_t>(ArrayOperand::Form::Array) || operand.base == 0 ||
      operand.layout == 0)
    return false;
  const std::byte* record = resolved_pointer(context, operand.layout);
  if (layouts::layout_kind_word(record) != static_cast<std::uint32_t>(layouts::LayoutKind::Array))
    return false;
  const layouts::ArrayLayout array = layouts::read_array_layout(record);
  if (array.inner_layout != element_layout) {
    if (array.inner_layout == 0) return false;
    const std::byte* inner = resolved_pointer(context, array.inner_layout);
    if (layouts::layout_kind_word(inner) != kind) return false;
    if (kind != static_cast<std::uint32_t>(layouts::LayoutKind::Fp) && scalar_access_of(inner) != access)
      return false;
  }
  piece.length = range_length(array.left, array.right, array.ascending());
  piece.bytes = array.size_direction >> 1;
  if (piece.bytes != 0) piece.from = resolved_pointer(context, operand.base);
  return true;
}

}  // namespace

ArrayOperand array_operand(const InterpreterContext& context, std::uint32_t form, std::uint64_t base,
                           std::uint64_t layout) {
  ArrayOperand operand;
  if (form > 3) util::fatal("a concatenation operand is an array, an element, a scalar or a signal view");
  operand.form = static_cast<ArrayOperand::Form>(form);
  operand.base = base;
  if (operand.form == ArrayOperand::Form::Scalar) return operand;
  if (base == 0) util::fatal("composite base pointer should be non-null");
  operand.layout = layout;
  const std::byte* record = native_pointer(context, layout, "layout pointer should be non-null");
  if (is_array(operand)) {
    if (layouts::layout_kind_word(record) != static_cast<std::uint32_t>(layouts::LayoutKind::Array))
      util::fatal("expected an array operand");
    operand.array = layouts::read_array_layout(record);
  }
  return operand;
}

Concatenation concatenate(InterpreterContext& context, const ArrayOperand& left, const ArrayOperand& right,
                          std::uint64_t index_subtype, std::uint64_t element_layout,
                          std::uint64_t destination, std::uint64_t capacity) {
  std::uint64_t left_length = length_of(left);
  std::uint64_t right_length = length_of(right);
  if (is_array(left) && is_array(right) && left_length == 0 && right_length == 0)
    return null_right(context, right, element_layout);
  Bounds bounds = result_bounds(context, index_subtype, left_length + right_length);
  if (!bounds.error.empty()) return {0, 0, bounds.error};
  const std::byte* element_record =
      native_pointer(context, element_layout, "layout pointer should be non-null");
  std::uint64_t element_size = layout_size(element_record);
  std::uint64_t bytes = 0;
  if (__builtin_mul_overflow(element_size, left_length + right_length, &bytes))
    return {0, 0, ARRAY_BOUND_ERROR};
  Target target = result_target(context, bytes, destination, capacity);
  if (!target.error.empty()) return {0, 0, target.error};
  std::uint32_t kind = layouts::layout_kind_word(element_record);
  bool scalar_elements = kind == static_cast<std::uint32_t>(layouts::LayoutKind::Discrete) ||
                         kind == static_cast<std::uint32_t>(layouts::LayoutKind::Fp);
  std::uint32_t access = scalar_elements ? scalar_access_of(element_record) : 0;
  if (scalar_elements && plain_operand(context, left, element_layout, kind, access) &&
      plain_operand(context, right, element_layout, kind, access)) {
    // Strings and vectors: bytes copied as they are, the common case.
    std::byte* to = native_pointer(context, target.elements, "concatenation target should be non-null");
    place_plain(context, right, place_plain(context, left, to, access, element_size), access, element_size);
  } else {
    std::uint64_t next = place_operand(context, left, target.elements, element_layout, element_size);
    place_operand(context, right, next, element_layout, element_size);
  }
  return finish(context, target, bounds, bytes, element_size, element_layout);
}

std::optional<Concatenation> concatenate_scalars(InterpreterContext& context, const OperandWords& left,
                                                 const OperandWords& right, std::uint64_t index_subtype,
                                                 std::uint64_t element_layout, std::uint64_t destination,
                                                 std::uint64_t capacity) {
  if (element_layout == 0) return std::nullopt;
  const std::byte* element_record = resolved_pointer(context, element_layout);
  std::uint32_t kind = layouts::layout_kind_word(element_record);
  if (kind != static_cast<std::uint32_t>(layouts::LayoutKind::Discrete) &&
      kind != static_cast<std::uint32_t>(layouts::LayoutKind::Fp))
    return std::nullopt;
  std::uint32_t access = scalar_access_of(element_record);
  std::uint64_t element_size = layout_size(element_record);
  Piece pieces[2];
  if (!plain_piece(context, left, element_layout, kind, access, element_size, pieces[0]) ||
      !plain_piece(context, right, element_layout, kind, access, element_size, pieces[1]))
    return std::nullopt;
  std::uint64_t n = pieces[0].length + pieces[1].length;
  // Two null arrays join to the right one, as `concatenate` answers.
  if (n == 0) return Concatenation{right.base, right.layout, {}};
  Bounds bounds = result_bounds(context, index_subtype, n);
  if (!bounds.error.empty()) return Concatenation{0, 0, bounds.error};
  std::uint64_t bytes = pieces[0].bytes + pieces[1].bytes;
  Target target = result_target(context, bytes, destination, capacity);
  if (!target.error.empty()) return Concatenation{0, 0, target.error};
  std::byte* to = target.elements_pointer != nullptr
                      ? target.elements_pointer
                      : native_pointer(context, target.elements, "concatenation target should be non-null");
  for (const Piece& piece : pieces) {
    if (piece.scalar) {
      write_discrete(to, access, piece.value);
    } else {
      move_bytes(to, piece.from, piece.bytes);
    }
    to += piece.bytes;
  }
  return finish(context, target, bounds, bytes, element_size, element_layout);
}

}  // namespace runtime::interpreter::array_ops

// Value attributes of scalar types folded on static values.
#include "vhdl/analyzer/eval/attribute_values.h"

#include <cmath>
#include <limits>

#include "util/utf8.h"
#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/strings/parse_value.h"

namespace vhdl_analyzer {
namespace {

using strings::TypeClass;

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

StaticResult checked(const ScalarValue& v, const std::optional<RangeBounds>& bounds) {
  StaticValue value(v);
  if (auto error = scalar_in_bounds(bounds, value)) return fail(*error);
  return value;
}

// The enumeration position that 'VALUE gives a parsed identifier or character.
StaticResult enumeration_value(const strings::ParsedValue& parsed, std::span<const TextDesignator> literals) {
  std::optional<std::size_t> position;
  if (parsed.tag == strings::ParsedValue::Tag::TextDesignator) {
    position = position_of_designator(literals, parsed.designator);
  } else {
    if (strings::is_letter(parsed.character)) {
      std::string letter;
      util::append_utf8(letter, parsed.character);
      position = position_of_designator(literals, TextDesignator::basic(letter));
    }
    if (!position)
      position = position_of_designator(literals, TextDesignator::of_character(parsed.character));
  }
  if (!position) return fail(StaticError::CheckFailed);
  if (*position > 0xFFFFFFFFu) return fail(StaticError::Overflow);
  return StaticValue(ScalarValue::enumeration(static_cast<std::uint32_t>(*position)));
}

StaticResult physical_value(const strings::ParsedValue& parsed, std::span<const UnitEntry> units) {
  const UnitEntry* unit = nullptr;
  for (const UnitEntry& entry : units) {
    if (entry.name.matches(parsed.designator)) {
      unit = &entry;
      break;
    }
  }
  if (unit == nullptr) return fail(StaticError::CheckFailed);
  if (!unit->value) return fail(StaticError::NotStatic);
  const std::int64_t u = *unit->value;
  if (!parsed.number) return StaticValue(ScalarValue::physical(u));
  if (parsed.number->kind == strings::AbstractLiteral::Kind::Integer) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(parsed.number->integer, u, &product)) return fail(StaticError::CheckFailed);
    return StaticValue(ScalarValue::physical(product));
  }
  const double r = parsed.number->real;
  IntegerResult scaled = scale_real_to_physical(std::fabs(r), u);
  if (!scaled.ok()) return fail(StaticError::CheckFailed);
  std::int64_t count = *scaled;
  if (r < 0) {
    if (count == std::numeric_limits<std::int64_t>::min()) return fail(StaticError::CheckFailed);
    count = -count;
  }
  return StaticValue(ScalarValue::physical(count));
}

}  // namespace

StaticResult bounds_attribute(BoundsAttribute attribute, const RangeBounds& range) {
  switch (attribute) {
    case BoundsAttribute::Left:
      return StaticValue(range.left);
    case BoundsAttribute::Right:
      return StaticValue(range.right);
    case BoundsAttribute::High:
      return StaticValue(range.high());
    case BoundsAttribute::Low:
      return StaticValue(range.low());
    case BoundsAttribute::Ascending:
      return StaticValue(ScalarValue::boolean(range.ascending()));
    case BoundsAttribute::Length: {
      OffsetResult length = range_length(range);
      if (!length.ok()) return fail(length.error());
      // A length fits: length_between answers at most the largest signed 64-bit value.
      return StaticValue(ScalarValue::integer(static_cast<std::int64_t>(*length)));
    }
  }
  return fail(StaticError::NotStatic);
}

util::Result<std::uint32_t, StaticError> attribute_dimension(const StaticValue& argument) {
  if (!argument.is_scalar(ScalarKind::Integer)) return fail(StaticError::NotStatic);
  const std::int64_t n = argument.scalar().number();
  if (n < 1 || n - 1 > 0xFFFFFFFFll) return fail(StaticError::NotStatic);
  return static_cast<std::uint32_t>(n - 1);
}

StaticResult step_attribute(StepAttribute attribute, const StaticValue& value,
                            const std::optional<RangeBounds>& bounds) {
  if (!value.is_scalar() || !bounds) return fail(StaticError::NotStatic);
  if (auto error = scalar_in_bounds(bounds, value)) return fail(*error);
  const ScalarValue v = value.scalar();
  const bool up = bounds->ascending();
  const ScalarValue* limit = nullptr;
  std::int64_t step = 0;
  switch (attribute) {
    case StepAttribute::Succ:
      limit = &bounds->high(), step = 1;
      break;
    case StepAttribute::Pred:
      limit = &bounds->low(), step = -1;
      break;
    case StepAttribute::Leftof:
      limit = &bounds->left, step = up ? -1 : 1;
      break;
    case StepAttribute::Rightof:
      limit = &bounds->right, step = up ? 1 : -1;
      break;
  }
  if (same_scalar(v, *limit)) return fail(StaticError::CheckFailed);
  // A real has no next value to step to: the attribute is reported where it is resolved.
  if (v.kind == ScalarKind::Real) return fail(StaticError::NotStatic);
  std::optional<ScalarValue> stepped = offset_scalar(v, step, false);
  if (!stepped) return fail(StaticError::Overflow);
  return StaticValue(*stepped);
}

StaticResult pos_attribute(const StaticValue& value, const std::optional<RangeBounds>& bounds) {
  if (auto error = scalar_in_bounds(bounds, value)) return fail(*error);
  if (!value.is_scalar() || value.scalar().kind == ScalarKind::Real) return fail(StaticError::NotStatic);
  return StaticValue(ScalarValue::integer(ordinal(value.scalar())));
}

StaticResult val_attribute(const StaticValue& value, const ScalarTypeFacts& type) {
  if (!value.is_scalar(ScalarKind::Integer)) return fail(StaticError::NotStatic);
  const std::int64_t n = value.scalar().number();
  switch (type.type_class) {
    case TypeClass::Enumeration:
      if (n < 0 || n > 0xFFFFFFFFll) return fail(StaticError::CheckFailed);
      return checked(ScalarValue::enumeration(static_cast<std::uint32_t>(n)), type.bounds);
    case TypeClass::Physical:
      return checked(ScalarValue::physical(n), type.bounds);
    default:
      return checked(ScalarValue::integer(n), type.bounds);
  }
}

StaticResult image_attribute(const StaticValue& value, const ScalarTypeFacts& type, ElementBudget& budget) {
  if (auto error = scalar_in_bounds(type.bounds, value)) return fail(*error);
  if (!value.is_scalar()) return fail(StaticError::NotStatic);
  std::span<const TextDesignator> names =
      type.type_class == TypeClass::Physical ? std::span<const TextDesignator>{} : type.literals;
  std::optional<TextDesignator> primary;
  if (type.type_class == TypeClass::Physical && !type.units.empty()) {
    primary = type.units.front().name;
    names = std::span<const TextDesignator>(&*primary, 1);
  }
  std::optional<std::string> image = strings::value_image(type.type_class, names, value.scalar(), false);
  if (!image) return fail(StaticError::NotStatic);
  return text_to_character_array(*image, budget);
}

StaticResult value_attribute(const StaticValue& text, const ScalarTypeFacts& type) {
  if (!text.is_array()) return fail(StaticError::NotStatic);
  TextResult decoded = code_point_text(text.elements());
  if (!decoded.ok()) return fail(decoded.error());
  std::optional<strings::ParsedValue> parsed = strings::parse_value(*decoded, type.type_class);
  if (!parsed) return fail(StaticError::CheckFailed);
  StaticResult value = fail(StaticError::NotStatic);
  switch (parsed->tag) {
    case strings::ParsedValue::Tag::Number:
      value = parsed->number->kind == strings::AbstractLiteral::Kind::Integer
                  ? StaticValue(ScalarValue::integer(parsed->number->integer))
                  : StaticValue(ScalarValue::real(parsed->number->real));
      break;
    case strings::ParsedValue::Tag::TextDesignator:
    case strings::ParsedValue::Tag::Character:
      value = enumeration_value(*parsed, type.literals);
      break;
    case strings::ParsedValue::Tag::PhysicalBasic:
    case strings::ParsedValue::Tag::PhysicalExtended:
      value = physical_value(*parsed, type.units);
      break;
  }
  if (!value.ok()) return value;
  if (auto error = scalar_in_bounds(type.bounds, *value)) return fail(*error);
  return value;
}

}  // namespace vhdl_analyzer

// Static string values to and from text, and the TO_STRING family.
#include "vhdl/analyzer/eval/text_values.h"

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "util/utf8.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/strings/real_format.h"

namespace vhdl_analyzer {
namespace {

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

TextResult text_or_not_static(std::optional<std::string> text) {
  if (!text) return fail(StaticError::NotStatic);
  return std::move(*text);
}

}  // namespace

StaticResult text_to_character_array(std::string_view text, ElementBudget& budget) {
  std::vector<StaticValue> elements;
  elements.reserve(text.size());
  while (!text.empty()) {
    std::optional<std::uint32_t> c = util::next_code_point(text);
    if (!c || *c >= 256) return fail(StaticError::NotStatic);
    elements.emplace_back(ScalarValue::enumeration(*c));
  }
  if (!budget.take(elements.size())) return fail(StaticError::NotStatic);
  return StaticValue::array(std::move(elements));
}

TextResult code_point_text(std::span<const StaticValue> elements) {
  std::string out;
  out.reserve(elements.size());
  for (const StaticValue& e : elements) {
    if (!e.is_scalar(ScalarKind::Enumeration) || !util::is_scalar_value(e.scalar().position)) {
      return fail(StaticError::NotStatic);
    }
    util::append_utf8(out, e.scalar().position);
  }
  return out;
}

std::optional<std::string> string_value_text(std::span<const TextDesignator> literals,
                                             std::span<const StaticValue> elements) {
  std::string out;
  for (const StaticValue& e : elements) {
    if (!e.is_scalar(ScalarKind::Enumeration)) return std::nullopt;
    const std::uint32_t p = e.scalar().position;
    if (p >= literals.size() || literals[p].tag != TextDesignator::Tag::Character) return std::nullopt;
    util::append_utf8(out, literals[p].character);
  }
  return out;
}

CharacterPositions::CharacterPositions(std::span<const TextDesignator> literals) {
  latin1_.fill(NONE);
  for (std::size_t i = 0; i < literals.size(); ++i) {
    if (literals[i].tag != TextDesignator::Tag::Character) continue;
    const std::uint32_t code = literals[i].character;
    if (code < latin1_.size()) {
      if (latin1_[code] == NONE) latin1_[code] = i;
      continue;
    }
    bool known = false;
    for (const auto& [other, _] : others_) known = known || other == code;
    if (!known) others_.emplace_back(code, i);
  }
}

std::optional<std::size_t> CharacterPositions::find(std::uint32_t code) const {
  if (code < latin1_.size()) return latin1_[code] == NONE ? std::nullopt : std::optional(latin1_[code]);
  for (const auto& [other, at] : others_)
    if (other == code) return at;
  return std::nullopt;
}

StaticResult string_literal_value(std::string_view text, const CharacterPositions& positions,
                                  ElementBudget& budget) {
  std::vector<StaticValue> elements;
  elements.reserve(text.size());
  while (!text.empty()) {
    // ASCII, the usual content, needs no decoding.
    std::optional<std::uint32_t> c;
    if (const auto byte = static_cast<unsigned char>(text.front()); byte < 0x80) {
      c = byte;
      text.remove_prefix(1);
    } else {
      c = util::next_code_point(text);
    }
    if (!c) return fail(StaticError::NotStatic);
    std::optional<std::size_t> found = positions.find(*c);
    if (!found) return fail(StaticError::NotStatic);
    if (*found > 0xFFFFFFFFu) return fail(StaticError::Overflow);
    elements.emplace_back(ScalarValue::enumeration(static_cast<std::uint32_t>(*found)));
  }
  if (!budget.take(elements.size())) return fail(StaticError::NotStatic);
  return StaticValue::array(std::move(elements));
}

std::optional<std::size_t> position_of_designator(std::span<const TextDesignator> entries,
                                                  const TextDesignator& designator) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].matches(designator)) return i;
  }
  return std::nullopt;
}

const UnitEntry* unit_with_value(std::span<const UnitEntry> units, std::int64_t value) {
  for (const UnitEntry& unit : units) {
    if (unit.value && *unit.value == value) return &unit;
  }
  return nullptr;
}

std::optional<TextResult> fold_to_string(std::uint8_t code, std::span<const StaticValue> args,
                                         const ToStringTypes& types) {
  switch (code) {
    case op::TO_STRING: {
      if (args.size() != 1 || types.type_class == strings::TypeClass::NotAType) return std::nullopt;
      const StaticValue& v = args[0];
      if (v.is_scalar())
        return text_or_not_static(strings::value_image(types.type_class, types.literals, v.scalar(), true));
      if (v.is_array() && types.type_class == strings::TypeClass::Array) {
        return text_or_not_static(string_value_text(types.literals, v.elements()));
      }
      return TextResult(fail(StaticError::NotStatic));
    }
    case op::TO_STRING_DIGITS: {
      if (args.size() != 2 || !args[0].is_scalar(ScalarKind::Real) ||
          !args[1].is_scalar(ScalarKind::Integer)) {
        return std::nullopt;
      }
      const std::int64_t digits = args[1].scalar().number();
      const double x = args[0].scalar().real_value();
      if (digits < 0 || digits > strings::MAX_PRECISION) return TextResult(fail(StaticError::NotStatic));
      if (digits == 0) return TextResult(strings::format_image(x));
      return TextResult(strings::format_fixed(x, static_cast<std::uint32_t>(digits)));
    }
    case op::TO_STRING_FORMAT: {
      if (args.size() != 2 || !args[0].is_scalar(ScalarKind::Real) || !args[1].is_array())
        return std::nullopt;
      TextResult format = code_point_text(args[1].elements());
      if (!format.ok()) return format;
      return text_or_not_static(strings::format_real(args[0].scalar().real_value(), *format));
    }
    case op::TO_STRING_UNIT: {
      if (args.size() != 2 || !args[0].is_scalar(ScalarKind::Physical) ||
          !args[1].is_scalar(ScalarKind::Physical) || !types.time_units) {
        return std::nullopt;
      }
      const UnitEntry* unit = unit_with_value(*types.time_units, args[1].scalar().number());
      if (unit == nullptr) return TextResult(fail(StaticError::CheckFailed));
      return text_or_not_static(strings::physical_in_unit(args[0].scalar().number(), *unit->value,
                                                          strings::designator_image(unit->name, true)));
    }
    case op::TO_OSTRING:
    case op::TO_HSTRING: {
      if (args.size() != 1 || !args[0].is_array()) return std::nullopt;
      std::vector<std::uint8_t> bits;
      bits.reserve(args[0].size());
      for (const StaticValue& e : args[0].elements()) {
        if (!e.is_scalar(ScalarKind::Enumeration)) return TextResult(fail(StaticError::NotStatic));
        bits.push_back(e.scalar().position != 0 ? 1 : 0);
      }
      return text_or_not_static(strings::group_bits(bits, code == op::TO_OSTRING ? 3 : 4));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace vhdl_analyzer

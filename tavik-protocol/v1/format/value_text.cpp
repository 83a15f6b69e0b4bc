#include "v1/format/value_text.h"

#include <algorithm>

#include "v1/format/natural.h"
#include "v1/format/real.h"
#include "v1/json_text.h"

namespace v1::format {

namespace {

using Leaves = std::span<const std::optional<Value>>;
using Result = util::Result<std::string, FormatError>;

std::string leaf_json(const Value& leaf) {
  std::string text;
  write_json(Value::Codec::write(leaf), text);
  return text;
}

FormatError mismatch(const Value& leaf, std::string_view expected) {
  return FormatError{FormatError::Kind::Mismatch, 0, leaf_json(leaf), expected};
}

const Value* leaf_at(Leaves leaves, std::uint64_t index) {
  if (index >= leaves.size() || !leaves[index]) return nullptr;
  return &*leaves[index];
}

std::uint32_t saturating_leaf(std::uint64_t first, std::uint64_t offset) {
  std::uint64_t index = first + offset;
  return index > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(index);
}

bool is_character_literal(std::string_view literal) {
  if (literal.size() < 3 || literal.front() != '\'' || literal.back() != '\'') return false;
  std::string_view inner = literal.substr(1, literal.size() - 2);
  std::size_t characters = 0;
  for (char c : inner) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters == 1;
}

std::string elements_note(std::uint64_t count) { return "… (" + std::to_string(count) + " elements)"; }

class Formatter {
 public:
  Formatter(const TypeRegistry& registry, Leaves leaves, Radix integer_radix, Radix vector_radix)
      : registry_(registry), leaves_(leaves), integer_radix_(integer_radix), vector_radix_(vector_radix) {}

  util::Status<FormatError> format(std::uint32_t type_id, std::uint32_t first, std::string& out) {
    if (depth_ >= MAX_TYPE_DEPTH) return util::Err(FormatError{FormatError::Kind::TooDeep, type_id, {}, {}});
    if (++nodes_ > MAX_FORMATTED_NODES)
      return util::Err(FormatError{FormatError::Kind::TooLarge, type_id, {}, {}});
    ++depth_;
    util::Status<FormatError> status = format_node(type_id, first, out);
    --depth_;
    return status;
  }

 private:
  util::Status<FormatError> format_node(std::uint32_t type_id, std::uint32_t first, std::string& out) {
    const TypeDescription* type = registry_.type_of(type_id);
    if (!type) return util::Err(FormatError{FormatError::Kind::UnknownType, type_id, {}, {}});
    switch (type->kind) {
      case TypeDescription::Kind::Array:
        return type->vector ? format_vector(*type, first, out) : format_array(*type, first, out);
      case TypeDescription::Kind::Record:
        return format_record(*type, first, out);
      case TypeDescription::Kind::Unsupported:
        out += leaf_at(leaves_, first) ? "?" : "null";
        return util::Unit{};
      default:
        break;
    }
    const Value* leaf = leaf_at(leaves_, first);
    if (!leaf) {
      out += "null";
      return util::Unit{};
    }
    switch (type->kind) {
      case TypeDescription::Kind::Bit:
      case TypeDescription::Kind::Logic:
        if (leaf->kind != Value::Kind::Text)
          return util::Err(mismatch(*leaf, type->kind == TypeDescription::Kind::Bit ? "bit" : "logic"));
        out += leaf->text;
        return util::Unit{};
      case TypeDescription::Kind::Integer:
        return format_integer(*leaf, out);
      case TypeDescription::Kind::Real:
        if (leaf->kind == Value::Kind::Text) return util::Err(mismatch(*leaf, "real"));
        append_real(leaf->kind == Value::Kind::Real ? leaf->real : static_cast<double>(leaf->index), out);
        return util::Unit{};
      case TypeDescription::Kind::Enumeration: {
        if (leaf->kind != Value::Kind::Index) return util::Err(mismatch(*leaf, "enumeration"));
        out += literal_text(type_id, *type, leaf->index);
        return util::Unit{};
      }
      default:
        return util::Unit{};
    }
  }

  std::string literal_text(std::uint32_t type_id, const TypeDescription& type, std::uint32_t position) {
    if (position < type.literals.size()) return type.literals[position];
    if (auto literal = registry_.literal(type_id, position)) return *literal;
    return "#" + std::to_string(position);
  }

  util::Status<FormatError> format_integer(const Value& leaf, std::string& out) {
    if (leaf.kind != Value::Kind::Text) return util::Err(mismatch(leaf, "integer"));
    std::string_view text = leaf.text;
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return util::Err(mismatch(leaf, "integer"));
    auto number = Natural::parse(text, 10);
    if (!number) return util::Err(mismatch(leaf, "integer"));
    unsigned radix = integer_radix_ == Radix::Binary ? 2 : integer_radix_ == Radix::Hexadecimal ? 16 : 10;
    if (negative && !number->is_zero()) out += '-';
    out += number->to_string(radix);
    return util::Unit{};
  }

  util::Status<FormatError> format_vector(const TypeDescription& type, std::uint32_t first,
                                          std::string& out) {
    std::uint64_t count = type.element_count;
    std::string digits;
    if (count > 0) {
      const Value* head = leaf_at(leaves_, first);
      if (count > 1 && head && head->kind == Value::Kind::Text && head->text.size() == count) {
        digits = head->text;
      } else {
        for (std::uint64_t i = 0; i < count; ++i) {
          const Value* leaf = leaf_at(leaves_, std::uint64_t{first} + i);
          if (!leaf) {
            out += "null";
            return util::Unit{};
          }
          if (leaf->kind != Value::Kind::Text) return util::Err(mismatch(*leaf, "vector"));
          digits += leaf->text;
        }
      }
    }
    out += vector_text(digits, vector_radix_);
    return util::Unit{};
  }

  util::Status<FormatError> format_array(const TypeDescription& type, std::uint32_t first, std::string& out) {
    const TypeDescription* element = registry_.type_of(type.element_type);
    if (!element) return util::Err(FormatError{FormatError::Kind::UnknownType, type.element_type, {}, {}});
    std::uint64_t length = type.length;
    std::uint64_t shown = std::min(length, MAX_SHOWN_ELEMENTS);
    std::uint64_t stride = length == 0 ? 0 : type.element_count / length;
    if (element->kind == TypeDescription::Kind::Enumeration &&
        std::any_of(element->literals.begin(), element->literals.end(), is_character_literal)) {
      std::string text;
      bool all = true;
      for (std::uint64_t j = 0; j < shown && all; ++j) {
        const Value* leaf = leaf_at(leaves_, saturating_leaf(first, j * stride));
        if (!leaf || leaf->kind != Value::Kind::Index) {
          all = false;
          break;
        }
        std::string literal = literal_text(type.element_type, *element, leaf->index);
        if (!is_character_literal(literal)) {
          all = false;
          break;
        }
        std::string_view character = std::string_view(literal).substr(1, literal.size() - 2);
        if (character == "\"")
          text += "\"\"";
        else
          text += character;
      }
      if (all) {
        out += '"';
        out += text;
        out += '"';
        if (shown < length) out += " " + elements_note(length);
        return util::Unit{};
      }
    }
    out += '(';
    for (std::uint64_t j = 0; j < shown; ++j) {
      if (j > 0) out += ", ";
      if (auto status = format(type.element_type, saturating_leaf(first, j * stride), out); !status)
        return status;
    }
    if (shown < length) out += ", " + elements_note(length);
    out += ')';
    return util::Unit{};
  }

  util::Status<FormatError> format_record(const TypeDescription& type, std::uint32_t first,
                                          std::string& out) {
    out += '(';
    std::uint64_t written = std::min<std::uint64_t>(type.fields.size(), MAX_SHOWN_ELEMENTS);
    for (std::uint64_t i = 0; i < written; ++i) {
      const TypeField& field = type.fields[i];
      if (i > 0) out += ", ";
      out += field.name;
      out += " => ";
      if (auto status = format(field.type_id, saturating_leaf(first, field.element_offset), out); !status)
        return status;
    }
    if (type.field_count > written) {
      if (written > 0) out += ", ";
      out += elements_note(type.field_count);
    }
    out += ')';
    return util::Unit{};
  }

  const TypeRegistry& registry_;
  Leaves leaves_;
  Radix integer_radix_;
  Radix vector_radix_;
  std::uint32_t depth_ = 0;
  std::uint64_t nodes_ = 0;
};

}  // namespace

std::string FormatError::render() const {
  if (kind == Kind::UnknownType) return "The type " + std::to_string(type_id) + " is unknown.";
  if (kind == Kind::TooDeep)
    return "The type " + std::to_string(type_id) + " nests deeper than " + std::to_string(MAX_TYPE_DEPTH) +
           " levels.";
  if (kind == Kind::TooLarge)
    return "The value has more than " + std::to_string(MAX_FORMATTED_NODES) + " parts to show.";
  if (expected == "real") return "A real value must be a number, not " + found + ".";
  if (expected == "integer") return "An integer value must be a decimal string, not " + found + ".";
  if (expected == "enumeration") return "An enumeration value must be a position, not " + found + ".";
  return "A " + std::string(expected) + " value must be a string, not " + found + ".";
}

std::string vector_text(std::string_view digits, Radix radix) {
  auto binary = [&] {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '1'; });
  };
  switch (radix) {
    case Radix::Binary:
      return std::string(digits);
    case Radix::Hexadecimal: {
      std::string out;
      std::size_t first = digits.size() % 4 == 0 ? 4 : digits.size() % 4;
      for (std::size_t start = 0; start < digits.size(); start += start == 0 ? first : 4) {
        std::string_view group = digits.substr(start, start == 0 ? first : 4);
        bool bits = std::all_of(group.begin(), group.end(), [](char c) { return c == '0' || c == '1'; });
        if (bits) {
          unsigned value = 0;
          for (char c : group) value = value * 2 + static_cast<unsigned>(c - '0');
          out += "0123456789abcdef"[value];
        } else if (std::all_of(group.begin(), group.end(), [&](char c) { return c == group[0]; })) {
          out += group[0];
        } else {
          out += 'X';
        }
      }
      return out;
    }
    case Radix::UnsignedDecimal:
    case Radix::SignedDecimal: {
      if (digits.empty()) return "0";
      if (!binary()) return "X";
      // Wider than the natural numbers' cap: the digits themselves rather than a quadratic conversion.
      if (digits.size() > MAX_NATURAL_BITS) return std::string(digits);
      Natural value = *Natural::parse(digits, 2);
      if (radix == Radix::SignedDecimal && digits[0] == '1')
        return "-" + Natural::sub(Natural::power_of_two(digits.size()), value).to_string(10);
      return value.to_string(10);
    }
  }
  return std::string(digits);
}

util::Result<std::string, FormatError> format_value(std::uint32_t type_id, const TypeRegistry& registry,
                                                    std::span<const std::optional<Value>> leaves,
                                                    Radix integer_radix, Radix vector_radix) {
  std::string out;
  Formatter formatter(registry, leaves, integer_radix, vector_radix);
  if (auto status = formatter.format(type_id, 0, out); !status) return util::Err(std::move(status).error());
  return out;
}

}  // namespace v1::format

// The scalar formats of the module: the literal texts of enumeration types and the units of physical types.
#include "runtime/scalar_format.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/scalar_parse.h"
#include "util/fatal.h"

namespace runtime::scalar_format {

namespace {

// The code points of UTF-8 text; each must be Latin-1.
template <class Emit>
void each_latin1(std::string_view text, Emit emit) {
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::uint32_t code = lead;
    std::size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0 && i + 1 < text.size()) {
      code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      length = 2;
    } else if (lead >= 0x80) {
      util::fatal("enumeration literal is Latin-1");
    }
    if (code > 0xFF) util::fatal("enumeration literal is Latin-1");
    emit(static_cast<char>(code));
    i += length;
  }
}

// The first code point of UTF-8 text and its length in bytes.
std::pair<std::uint32_t, std::size_t> first_code(std::string_view text) {
  auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0xC0 && lead < 0xE0 && text.size() >= 2)
    return {(lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text[1]) & 0x3Fu), 2};
  if (lead >= 0xE0 && lead < 0xF0 && text.size() >= 3) return {0x800, 3};
  if (lead >= 0xF0 && text.size() >= 4) return {0x10000, 4};
  return {lead, 1};
}

template <class Image>
ScalarFormat build(std::span<const Literal> literals, std::uint32_t count, Image image) {
  std::vector<std::optional<std::string>> slots(count);
  ScalarFormat format;
  format.kinds.assign(count, 0);
  for (const Literal& literal : literals) {
    if (literal.position >= count)
      util::fatal("enumeration position " + std::to_string(literal.position) + " is outside 0.." +
                  std::to_string(count));
    if (slots[literal.position])
      util::fatal("duplicate enumeration position " + std::to_string(literal.position));
    slots[literal.position] = image(literal);
    char first = literal.text.empty() ? '\0' : literal.text[0];
    format.kinds[literal.position] = first == '\'' ? 2 : first == '\\' ? 1 : 0;
  }
  format.offsets.push_back(0);
  for (const auto& slot : slots) {
    if (!slot) util::fatal("enumeration positions are not dense");
    format.images += *slot;
    if (format.images.size() > 0xFFFFFFFFu) util::fatal("enumeration images fit in u32");
    format.offsets.push_back(static_cast<std::uint32_t>(format.images.size()));
  }
  return format;
}

const ScalarFormat& checked_enumeration(const ScalarFormat& format) {
  if (!format.is_enumeration()) util::fatal("expected an enumeration format");
  return format;
}

const ScalarFormat& checked_physical(const ScalarFormat& format) {
  if (format.is_enumeration()) util::fatal("expected a physical format");
  return format;
}

std::uint64_t magnitude(std::int64_t value) {
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string latin1_text(std::string_view text) {
  std::string out;
  each_latin1(text, [&](char c) { out += c; });
  return out;
}

std::string literal_text(std::string_view text) {
  if (text.size() >= 2 && text.front() == '\\' && text.back() == '\\') {
    std::string body = latin1_text(text.substr(1, text.size() - 2));
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
      out += body[i];
      if (body[i] == '\\') ++i;
    }
    return out;
  }
  return latin1_text(text);
}

std::string integer_text(std::int64_t value) {
  std::string digits = std::to_string(magnitude(value));
  return value < 0 ? "-" + digits : digits;
}

ScalarFormat build_to_string_format(std::span<const Literal> literals, std::uint32_t count,
                                    bool is_character) {
  ScalarFormat format = build(literals, count, [&](const Literal& literal) {
    if (is_character) {
      if (literal.position > 255) util::fatal("character position fits in a byte");
      return std::string(1, static_cast<char>(literal.position));
    }
    std::string_view t = literal.text;
    if (t.size() >= 3 && t.front() == '\'' && t.back() == '\'') {
      auto [code, length] = first_code(t.substr(1));
      if (length + 2 == t.size()) {
        if (code > 0xFF) util::fatal("enumeration literal is Latin-1");
        return std::string(1, static_cast<char>(code));
      }
    }
    return literal_text(t);
  });
  if (is_character) {
    for (const Literal& literal : literals) {
      if (format.kinds[literal.position] == 0)
        format.names.emplace_back(literal.position, latin1_text(literal.text));
    }
  }
  return format;
}

ScalarFormat build_image_format(std::span<const Literal> literals, std::uint32_t count) {
  return build(literals, count, [](const Literal& literal) { return latin1_text(literal.text); });
}

std::string_view enumeration_text(const ScalarFormat& format, std::uint64_t position) {
  checked_enumeration(format);
  if (position >= format.positions())
    util::fatal("an enumeration position names a literal of its type (" + std::to_string(position) + " of " +
                std::to_string(format.positions()) + ")");
  return format.text(static_cast<std::size_t>(position));
}

std::string array_images(const ScalarFormat& format, std::span<const std::uint64_t> positions) {
  std::string out;
  for (std::uint64_t position : positions) out += enumeration_text(format, position);
  return out;
}

std::string physical_text(const ScalarFormat& format, std::int64_t value) {
  return integer_text(value) + " " + checked_physical(format).primary_unit;
}

TextOrError time_text(const ScalarFormat& format, std::int64_t value, std::int64_t unit) {
  checked_physical(format);
  const std::pair<std::string, std::int64_t>* found = nullptr;
  for (const auto& candidate : format.units) {
    if (candidate.second != 0 && candidate.second == unit) {
      found = &candidate;
      break;
    }
  }
  if (found == nullptr) return {{}, "TO_STRING unit is not a unit of TIME"};
  std::uint64_t v = magnitude(value);
  std::uint64_t u = magnitude(unit);
  std::string text = value != 0 && (value < 0) != (unit < 0) ? "-" : "";
  text += std::to_string(v / u);
  __extension__ typedef unsigned __int128 Wide;
  Wide remainder = v % u;
  if (remainder != 0) {
    text += '.';
    // A fraction that does not end (100 sec in min) is cut after 40 digits, as static folding cuts it.
    for (int digits = 0; remainder != 0 && digits < 40; ++digits) {
      text += static_cast<char>('0' + static_cast<int>(remainder * 10 / u));
      remainder = remainder * 10 % u;
    }
  }
  return {text + " " + found->first, {}};
}

std::optional<std::uint32_t> find_extended_identifier(const ScalarFormat& format, std::string_view text) {
  checked_enumeration(format);
  for (std::size_t p = 0; p < format.positions(); ++p)
    if (format.kinds[p] == 1 && format.text(p) == text) return static_cast<std::uint32_t>(p);
  return std::nullopt;
}

std::optional<std::uint32_t> find_character_literal(const ScalarFormat& format, std::uint8_t byte) {
  checked_enumeration(format);
  for (std::size_t p = 0; p < format.positions(); ++p)
    if (format.kinds[p] == 2 && format.text(p) == std::string_view(reinterpret_cast<const char*>(&byte), 1))
      return static_cast<std::uint32_t>(p);
  return std::nullopt;
}

std::optional<std::uint32_t> find_identifier(const ScalarFormat& format, std::string_view text) {
  checked_enumeration(format);
  std::string folded(text);
  for (char& c : folded) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b | 0x20);
  }
  if (!format.names.empty()) {
    for (const auto& [position, name] : format.names)
      if (name == folded) return position;
    return std::nullopt;
  }
  for (std::size_t p = 0; p < format.positions(); ++p)
    if (format.kinds[p] == 0 && format.text(p) == folded) return static_cast<std::uint32_t>(p);
  return std::nullopt;
}

std::optional<std::int64_t> parse_enumeration_value(const ScalarFormat& format, std::string_view text) {
  checked_enumeration(format);
  // The literals as the design writes them, which the parser of literals reads. Basic identifiers are read
  // where they are; extended identifiers and character literals are written out with their delimiters into
  // storage reserved for all of them, so that the views stay valid.
  std::vector<std::string_view> views(format.positions());
  std::vector<std::string> decorated;
  decorated.reserve(static_cast<std::size_t>(
      std::count_if(format.kinds.begin(), format.kinds.end(), [](std::uint8_t kind) { return kind != 0; })));
  for (std::size_t p = 0; p < views.size(); ++p) {
    std::string_view body = format.text(p);
    if (format.kinds[p] == 0) {
      views[p] = body;
      continue;
    }
    std::string written;
    if (format.kinds[p] == 2) {
      written = "'" + std::string(body) + "'";
    } else {
      written = "\\";
      for (char c : body) written += c == '\\' ? std::string("\\\\") : std::string(1, c);
      written += "\\";
    }
    decorated.push_back(std::move(written));
    views[p] = decorated.back();
  }
  for (const auto& [position, name] : format.names) views[position] = name;
  return parse_enumeration(EnumerationLiterals{views}, text);
}

std::optional<std::int64_t> parse_physical_value(const ScalarFormat& format, std::string_view text) {
  checked_physical(format);
  std::vector<PhysicalUnit> units;
  units.reserve(format.units.size());
  for (const auto& [name, value] : format.units) units.push_back(PhysicalUnit{name, value});
  return parse_physical(units, text);
}

}  // namespace runtime::scalar_format

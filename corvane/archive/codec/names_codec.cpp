#include "archive/codec/names_codec.h"

#include <array>
#include <string>

namespace archive::codec {

namespace {

constexpr std::uint8_t ENTITY_CLASS_COUNT = 19;

// Reads one code point of valid UTF-8 at text[i] (validity is checked by the caller or the reader).
std::uint32_t next_code_point(std::string_view text, std::size_t& i) {
  auto b0 = static_cast<std::uint8_t>(text[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t length = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : 4;
  std::uint32_t c = b0 & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
    c = (c << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3F);
  i += length;
  return c;
}

bool is_letter(std::uint32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

bool is_graphic(std::uint32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF); }

bool valid_utf8(std::string_view text) {
  return is_utf8(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Classes of bytes in basic identifiers: a letter or a digit, an underscore, a byte of a multi-byte UTF-8
// sequence, anything else.
enum ByteClass : std::uint8_t { OTHER, WORD, UNDERSCORE, NON_ASCII };
constexpr std::array<ByteClass, 256> BYTE_CLASSES = [] {
  std::array<ByteClass, 256> classes{};
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = WORD;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = WORD;
  for (int c = '0'; c <= '9'; ++c) classes[c] = WORD;
  classes['_'] = UNDERSCORE;
  for (int c = 0x80; c < 0x100; ++c) classes[c] = NON_ASCII;
  return classes;
}();

}  // namespace

bool is_basic_identifier(std::string_view text) {
  if (text.empty()) return false;
  // The common case: ASCII letters, digits and single underscores, beginning with a letter.
  bool ascii = true;
  bool underscore = false;
  auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80 && !((first | 0x20) >= 'a' && (first | 0x20) <= 'z')) return false;
  for (char ch : text) {
    ByteClass kind = BYTE_CLASSES[static_cast<unsigned char>(ch)];
    if (kind == WORD) {
      underscore = false;
    } else if (kind == UNDERSCORE && !underscore) {
      underscore = true;
    } else if (kind == NON_ASCII) {
      ascii = false;
      break;
    } else {
      return false;
    }
  }
  if (ascii) return !underscore;
  if (!valid_utf8(text)) return false;
  std::size_t i = 0;
  if (!is_letter(next_code_point(text, i))) return false;
  underscore = false;
  while (i < text.size()) {
    std::uint32_t c = next_code_point(text, i);
    if (c == '_') {
      if (underscore) return false;
      underscore = true;
      continue;
    }
    if (!is_letter(c) && !(c >= '0' && c <= '9')) return false;
    underscore = false;
  }
  return !underscore;
}

bool is_extended_identifier_text(std::string_view inner) {
  if (inner.empty() || !valid_utf8(inner)) return false;
  std::size_t i = 0;
  while (i < inner.size())
    if (!is_graphic(next_code_point(inner, i))) return false;
  return true;
}

Encoded encode_identifier(Writer& w, names::Identifier id) {
  if (!id.is_extended()) {
    if (!is_basic_identifier(id.text())) return refuse("the identifier \"" + std::string(id.text()) + "\"");
    w.string(id.text());
    return util::Unit{};
  }
  if (!is_extended_identifier_text(id.text()))
    return refuse("the extended identifier \"" + std::string(id.text()) + "\"");
  w.string(id.display());
  return util::Unit{};
}

namespace {

// Checks a display text; an extended identifier's inner text, doubled backslashes collapsed, goes to `inner`.
bool read_identifier_text(std::string_view text, bool& extended, std::string& inner) {
  extended = text.size() >= 2 && text.front() == '\\' && text.back() == '\\';
  if (!extended) return is_basic_identifier(text);
  std::string_view body = text.substr(1, text.size() - 2);
  inner.clear();
  inner.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\') {
      if (i + 1 >= body.size() || body[i + 1] != '\\') return false;
      ++i;
    }
    inner.push_back(body[i]);
  }
  return is_extended_identifier_text(inner);
}

}  // namespace

Decoded<names::Identifier> identifier_from_text(std::string_view text, util::Arena& arena) {
  bool extended = false;
  std::string inner;
  if (!read_identifier_text(text, extended, inner)) return fail(DecodeKind::Refused);
  if (extended) return names::Identifier::extended(arena.copy(inner));
  return names::Identifier::basic(arena.copy(text));
}

Decoded<names::OwnedIdentifier> decode_owned_identifier(Reader& r) {
  auto text = r.string();
  if (!text) return fail(text.error().kind);
  bool extended = false;
  std::string inner;
  if (!read_identifier_text(*text, extended, inner)) return fail(DecodeKind::Refused);
  return names::OwnedIdentifier(extended ? names::Identifier::extended(inner)
                                         : names::Identifier::basic(*text));
}

Decoded<names::Identifier> decode_identifier(Reader& r, util::Arena& arena) {
  auto length = r.u64();
  if (!length) return fail(length.error().kind);
  auto bytes = r.take(*length);
  if (!bytes) return fail(bytes.error().kind);
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // An ASCII basic identifier needs no UTF-8 check and no rebuilding.
  if (!text.empty() && text.front() != '\\' && is_basic_identifier(text))
    return names::Identifier::basic(arena.copy(text));
  if (!is_utf8(*bytes)) return fail(DecodeKind::InvalidUtf8);
  return identifier_from_text(text, arena);
}

void encode_operator(Writer& w, names::Operator op) { w.byte(static_cast<std::uint8_t>(op)); }

Decoded<names::Operator> decode_operator(Reader& r) {
  auto index = r.variant(names::OPERATOR_COUNT);
  if (!index) return fail(index.error().kind);
  return static_cast<names::Operator>(*index);
}

Encoded encode_designator(Writer& w, const vhdl_ast::Designator& designator) {
  using Kind = vhdl_ast::Designator::Kind;
  switch (designator.kind) {
    case Kind::Identifier:
      w.byte(0);
      return encode_identifier(w, designator.identifier);
    case Kind::Operator:
      w.byte(1);
      encode_operator(w, designator.op);
      return util::Unit{};
    case Kind::Character:
      if (designator.character > 0x10FFFF ||
          (designator.character >= 0xD800 && designator.character <= 0xDFFF))
        return refuse("the character U+" + std::to_string(designator.character));
      w.byte(2);
      encode_char(w, designator.character);
      return util::Unit{};
    case Kind::None:
      break;
  }
  return refuse("a designator without a name");
}

Decoded<vhdl_ast::Designator> decode_designator(Reader& r, util::Arena& arena) {
  auto variant = r.variant(3);
  if (!variant) return fail(variant.error().kind);
  switch (*variant) {
    case 0: {
      auto id = decode_identifier(r, arena);
      if (!id) return fail(id.error().kind);
      return vhdl_ast::Designator::of(*id);
    }
    case 1: {
      auto op = decode_operator(r);
      if (!op) return fail(op.error().kind);
      return vhdl_ast::Designator::of_operator(*op);
    }
    default: {
      auto c = decode_char(r);
      if (!c) return fail(c.error().kind);
      return vhdl_ast::Designator::of_character(*c);
    }
  }
}

Encoded encode_owned_designator(Writer& w, const names::OwnedDesignator& designator) {
  using Kind = names::OwnedDesignator::Kind;
  switch (designator.kind()) {
    case Kind::Basic:
    case Kind::Extended:
      return encode_designator(w, vhdl_ast::Designator::of(designator.identifier()));
    case Kind::Operator:
      return encode_designator(w, vhdl_ast::Designator::of_operator(designator.op()));
    case Kind::Character:
      return encode_designator(w, vhdl_ast::Designator::of_character(designator.character()));
  }
  return refuse("a designator of no kind");
}

Decoded<names::OwnedDesignator> decode_owned_designator(Reader& r) {
  auto variant = r.variant(3);
  if (!variant) return fail(variant.error().kind);
  switch (*variant) {
    case 0: {
      auto id = decode_owned_identifier(r);
      if (!id) return fail(id.error().kind);
      return names::OwnedDesignator::of(id->view());
    }
    case 1: {
      auto op = decode_operator(r);
      if (!op) return fail(op.error().kind);
      return names::OwnedDesignator::of_operator(*op);
    }
    default: {
      auto c = decode_char(r);
      if (!c) return fail(c.error().kind);
      return names::OwnedDesignator::of_character(*c);
    }
  }
}

Encoded encode_attribute_designator(Writer& w, const vhdl_ast::AttributeDesignator& attribute) {
  if (attribute.predefined < names::PREDEFINED_ATTRIBUTE_COUNT) {
    w.string(names::predefined_attribute_name(attribute.predefined));
    return util::Unit{};
  }
  if (attribute.predefined != names::USER_ATTRIBUTE)
    return refuse("the attribute code " + std::to_string(attribute.predefined));
  // A node whose attribute was never named keeps the empty text.
  if (attribute.name.empty() && !attribute.name.is_extended()) {
    w.string("");
    return util::Unit{};
  }
  return encode_identifier(w, attribute.name);
}

Decoded<vhdl_ast::AttributeDesignator> decode_attribute_designator(Reader& r, util::Arena& arena) {
  auto text = r.string();
  if (!text) return fail(text.error().kind);
  if (text->empty()) return vhdl_ast::AttributeDesignator{};
  if (!(text->size() >= 2 && text->front() == '\\' && text->back() == '\\')) {
    for (std::uint8_t code = 0; code < names::PREDEFINED_ATTRIBUTE_COUNT; ++code) {
      std::string_view name = names::predefined_attribute_name(code);
      if (name.size() != text->size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < name.size() && same; ++i) {
        char c = (*text)[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        same = c == name[i];
      }
      if (same) return vhdl_ast::AttributeDesignator{code, names::Identifier::basic(name)};
    }
  }
  auto id = identifier_from_text(*text, arena);
  if (!id) return fail(id.error().kind);
  return vhdl_ast::AttributeDesignator{names::USER_ATTRIBUTE, *id};
}

void encode_entity_class(Writer& w, vhdl_ast::EntityClass entity_class) {
  w.byte(static_cast<std::uint8_t>(entity_class));
}

Decoded<vhdl_ast::EntityClass> decode_entity_class(Reader& r) {
  auto index = r.variant(ENTITY_CLASS_COUNT);
  if (!index) return fail(index.error().kind);
  return static_cast<vhdl_ast::EntityClass>(*index);
}

void encode_delay(Writer& w, const vhdl_ast::DelayMechanism& delay) {
  using Kind = vhdl_ast::DelayMechanism::Kind;
  if (delay.kind == Kind::None) {
    w.byte(0);
    return;
  }
  w.byte(1);
  if (delay.kind == Kind::Transport) {
    w.byte(0);
    return;
  }
  w.byte(1);
  if (!delay.reject) {
    w.byte(0);
    return;
  }
  w.byte(1);
  w.key(delay.reject.value);
}

Decoded<vhdl_ast::DelayMechanism> decode_delay(Reader& r) {
  using Kind = vhdl_ast::DelayMechanism::Kind;
  auto present = r.tag();
  if (!present) return fail(present.error().kind);
  vhdl_ast::DelayMechanism delay;
  if (!*present) return delay;
  auto variant = r.variant(2);
  if (!variant) return fail(variant.error().kind);
  if (*variant == 0) {
    delay.kind = Kind::Transport;
    return delay;
  }
  delay.kind = Kind::Inertial;
  auto has_reject = r.tag();
  if (!has_reject) return fail(has_reject.error().kind);
  if (*has_reject) {
    auto key = r.key();
    if (!key) return fail(key.error().kind);
    delay.reject.value = *key;
  }
  return delay;
}

}  // namespace archive::codec

#include "vhdl/analyzer/associations/relex.h"

#include <optional>

#include "util/real_literal.h"
#include "util/utf8.h"

namespace vhdl_analyzer {

namespace {

struct Char {
  std::size_t offset;
  std::uint32_t code;
};

std::vector<Char> decode(std::string_view text) {
  std::vector<Char> out;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t offset = text.size() - rest.size();
    std::optional<std::uint32_t> code = util::next_code_point(rest);
    if (!code) {
      // A byte that is no UTF-8 stands for itself (a Latin-1 character).
      code = static_cast<unsigned char>(rest.front());
      rest.remove_prefix(1);
    }
    out.push_back({offset, *code});
  }
  return out;
}

bool is_space(std::uint32_t c) {
  return (c >= 9 && c <= 13) || c == 32 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}
bool is_ascii_letter(std::uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(std::uint32_t c) { return c >= '0' && c <= '9'; }
// Letters above ASCII: the Latin-1 letters and every character past Latin-1.
bool is_wide_letter(std::uint32_t c) {
  return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool is_wide_digit(std::uint32_t c) {
  return c == 0xB2 || c == 0xB3 || c == 0xB9 || c == 0xBC || c == 0xBD || c == 0xBE;
}

std::uint32_t to_lower(std::uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::string lower_text(const std::vector<Char>& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) util::append_utf8(out, to_lower(chars[i].code));
  return out;
}

std::optional<int> digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<std::int32_t> exponent_of(std::string_view text) {
  if (text.empty()) return 0;
  bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (!is_digit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void set_malformed(LexToken& token, std::string written) {
  token.kind = LexToken::Kind::Malformed;
  token.text = std::move(written);
}

// The value of an abstract literal's normalised text (no `_`, lower case, `#` as base mark).
void read_literal(LexToken& token, const std::string& text, std::string written) {
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  for (std::size_t at; (at = rest.find('#')) != std::string_view::npos;) {
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  parts.push_back(rest);
  unsigned base = 10;
  std::string_view mantissa;
  std::optional<std::int32_t> exponent;
  if (parts.size() == 1) {
    std::size_t e = text.find('e');
    mantissa = std::string_view(text).substr(0, e);
    std::string_view written_exponent =
        e == std::string::npos ? std::string_view() : std::string_view(text).substr(e + 1);
    bool bare = e != std::string::npos &&
                (written_exponent.empty() || written_exponent == "+" || written_exponent == "-");
    exponent = bare ? std::nullopt : exponent_of(written_exponent);
  } else if (parts.size() == 3) {
    unsigned value = 0;
    for (char c : parts[0]) {
      if (!is_digit(static_cast<unsigned char>(c)) || value > 100)
        return set_malformed(token, std::move(written));
      value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (parts[0].empty() || value < 2 || value > 16) return set_malformed(token, std::move(written));
    base = value;
    mantissa = parts[1];
    std::string_view tail = parts[2];
    if (!tail.empty() && tail.front() == 'e')
      tail.remove_prefix(1);
    else if (!tail.empty())
      return set_malformed(token, std::move(written));
    exponent = exponent_of(tail);
  } else {
    return set_malformed(token, std::move(written));
  }
  if (!exponent || mantissa.empty()) return set_malformed(token, std::move(written));
  if (std::size_t point = mantissa.find('.'); point != std::string_view::npos) {
    std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction = mantissa.substr(point + 1);
    if (whole.size() + fraction.size() == 0) return set_malformed(token, std::move(written));
    util::Result<double, util::RealLiteralError> value =
        util::real_literal_value(whole, fraction, base, *exponent);
    if (!value) return set_malformed(token, std::move(written));
    token.kind = LexToken::Kind::Real;
    token.real = value.value();
    return;
  }
  LexInteger value = 0;
  const LexInteger limit = ~static_cast<LexInteger>(0);
  for (char c : mantissa) {
    std::optional<int> digit = digit_value(c);
    if (!digit || static_cast<unsigned>(*digit) >= base) return set_malformed(token, std::move(written));
    if (value > (limit - static_cast<unsigned>(*digit)) / base)
      return set_malformed(token, std::move(written));
    value = value * base + static_cast<unsigned>(*digit);
  }
  if (*exponent < 0) return set_malformed(token, std::move(written));
  LexInteger power = 1;
  LexInteger square = base;
  for (std::uint32_t e = static_cast<std::uint32_t>(*exponent); e != 0; e >>= 1) {
    if (e & 1) {
      if (square != 0 && power > limit / square) return set_malformed(token, std::move(written));
      power *= square;
    }
    if (e > 1) {
      if (square > limit / square) return set_malformed(token, std::move(written));
      square *= square;
    }
  }
  if (power != 0 && value > limit / power) return set_malformed(token, std::move(written));
  token.kind = LexToken::Kind::Integer;
  token.integer = value * power;
}

class Relexer {
 public:
  Relexer(std::string_view text, std::uint64_t base) : text_(text), base_(base), chars_(decode(text)) {}

  std::vector<LexToken> run() {
    while (at_ < chars_.size()) step();
    return std::move(tokens_);
  }

 private:
  std::uint32_t code(std::size_t i) const { return i < chars_.size() ? chars_[i].code : 0; }
  std::size_t byte(std::size_t i) const { return i < chars_.size() ? chars_[i].offset : text_.size(); }
  std::uint32_t offset(std::size_t i) const {
    std::uint64_t value = base_ + byte(i);
    return value > UINT32_MAX ? 0 : static_cast<std::uint32_t>(value);
  }

  void push(LexToken::Kind kind, std::string text, std::size_t from, std::size_t to) {
    LexToken token;
    token.kind = kind;
    token.text = std::move(text);
    token.start = offset(from);
    token.end = offset(to);
    tokens_.push_back(std::move(token));
  }

  std::string written(std::size_t from, std::size_t to) const {
    return std::string(text_.substr(byte(from), byte(to) - byte(from)));
  }

  // The end of a string that starts at `from` with its delimiter.
  std::size_t string_end(std::size_t from) const {
    std::uint32_t delimiter = code(from);
    std::size_t i = from + 1;
    while (i < chars_.size()) {
      if (code(i) == delimiter) {
        if (code(i + 1) == delimiter) {
          i += 2;
          continue;
        }
        return i + 1;
      }
      ++i;
    }
    return chars_.size();
  }

  void step() {
    std::uint32_t c = code(at_);
    if (is_space(c)) {
      ++at_;
      return;
    }
    if (c == '-' && code(at_ + 1) == '-') {
      while (at_ < chars_.size() && code(at_) != '\n') ++at_;
      return;
    }
    if (is_ascii_letter(c) || is_wide_letter(c)) return identifier();
    if (is_digit(c)) return literal();
    if (c == '"' || c == '%' || c == '\\') return string();
    if (c == '\'' && code(at_ + 2) == '\'' && at_ + 2 < chars_.size() && !after_name()) {
      push(LexToken::Kind::Text, written(at_, at_ + 3), at_, at_ + 3);
      at_ += 3;
      return;
    }
    delimiter();
  }

  bool after_name() const {
    if (tokens_.empty()) return false;
    const LexToken& last = tokens_.back();
    return last.kind == LexToken::Kind::Identifier ||
           (last.kind == LexToken::Kind::Text && (last.text == ")" || last.text == "]"));
  }

  void identifier() {
    std::size_t from = at_;
    while (at_ < chars_.size()) {
      std::uint32_t c = code(at_);
      if (!(is_ascii_letter(c) || is_digit(c) || c == '_' || is_wide_letter(c) || is_wide_digit(c))) break;
      ++at_;
    }
    std::string name = lower_text(chars_, from, at_);
    if (code(at_) == '"' || code(at_) == '%') {
      std::size_t end = string_end(at_);
      push(LexToken::Kind::Text, name + written(at_, end), from, end);
      at_ = end;
      return;
    }
    push(LexToken::Kind::Identifier, std::move(name), from, at_);
  }

  void literal() {
    std::size_t from = at_;
    while (at_ < chars_.size()) {
      std::uint32_t c = code(at_);
      if (is_digit(c) || is_ascii_letter(c) || c == '#' || c == ':' || c == '_') {
        ++at_;
      } else if ((c == '+' || c == '-') && at_ > from + 1 && (code(at_ - 1) == 'e' || code(at_ - 1) == 'E')) {
        ++at_;
      } else if (c == '.' && (is_digit(code(at_ + 1)) || is_ascii_letter(code(at_ + 1)))) {
        ++at_;
      } else {
        break;
      }
    }
    std::string normal;
    for (std::size_t i = from; i < at_; ++i) {
      std::uint32_t c = to_lower(code(i));
      if (c == '_') continue;
      normal.push_back(c == ':' ? '#' : static_cast<char>(c));
    }
    LexToken token;
    token.start = offset(from);
    token.end = offset(at_);
    read_literal(token, normal, written(from, at_));
    tokens_.push_back(std::move(token));
  }

  void string() {
    std::size_t from = at_;
    std::size_t end = string_end(at_);
    std::string text = written(from, end);
    bool symbol_position =
        !tokens_.empty() &&
        ((tokens_.back().kind == LexToken::Kind::Identifier && tokens_.back().text == "function") ||
         (tokens_.back().kind == LexToken::Kind::Text && tokens_.back().text == "."));
    if (code(from) != '\\' && symbol_position) text = lower_text(chars_, from, end);
    push(LexToken::Kind::Text, std::move(text), from, end);
    at_ = end;
  }

  void delimiter() {
    static constexpr std::string_view THREE[] = {"?/=", "?<=", "?>="};
    static constexpr std::string_view TWO[] = {"**", "/=", ":=", "<=", ">=", "=>", ">>",
                                               "<<", "<>", "?=", "?<", "?>", "??"};
    auto matches = [&](std::string_view delimiter) {
      for (std::size_t i = 0; i < delimiter.size(); ++i)
        if (code(at_ + i) != static_cast<unsigned char>(delimiter[i])) return false;
      return true;
    };
    for (std::string_view three : THREE)
      if (matches(three)) return take(3);
    for (std::string_view two : TWO)
      if (matches(two)) return take(2);
    take(1);
  }

  void take(std::size_t count) {
    push(LexToken::Kind::Text, written(at_, at_ + count), at_, at_ + count);
    at_ += count;
  }

  std::string_view text_;
  std::uint64_t base_;
  std::vector<Char> chars_;
  std::vector<LexToken> tokens_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<LexToken> relex(std::string_view text, std::uint64_t base) { return Relexer(text, base).run(); }

}  // namespace vhdl_analyzer

#include "session/names.h"

#include <array>

namespace names {
namespace {

constexpr std::array<std::string_view, OPERATOR_COUNT> SPELLINGS = {
    "??",  "and", "or",  "xor", "nand", "nor", "xnor", "=",   "/=",  "<",   "<=",  ">",
    ">=",  "?=",  "?/=", "?<",  "?<=",  "?>",  "?>=",  "sll", "srl", "sla", "sra", "rol",
    "ror", "+",   "-",   "&",   "*",    "/",   "mod",  "rem", "**",  "abs", "not"};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

bool Identifier::eq_ignore_case(Identifier other) const { return equal_ignore_case(text(), other.text()); }

bool operator==(Identifier a, Identifier b) {
  if (a.extended_ != b.extended_) return false;
  return a.extended_ ? a.text() == b.text() : a.eq_ignore_case(b);
}

std::string Identifier::display() const {
  if (!extended_) return std::string(text());
  std::string out = "\\";
  for (char c : text()) {
    out.push_back(c);
    if (c == '\\') out.push_back('\\');
  }
  out.push_back('\\');
  return out;
}

std::string_view spelling(Operator op) { return SPELLINGS[static_cast<std::size_t>(op)]; }

std::optional<Operator> operator_from_designator(std::string_view text) {
  for (std::size_t i = 0; i < SPELLINGS.size(); ++i)
    if (equal_ignore_case(SPELLINGS[i], text)) return static_cast<Operator>(i);
  return std::nullopt;
}

}  // namespace names

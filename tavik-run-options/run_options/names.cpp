// The top design name `[library.]entity[(architecture)]` and the generic assignments `NAME=VALUE`.
#include "run_options/names.h"

#include "run_options/text.h"

namespace run_options::names {
namespace {

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the run of name characters at the start of `text`.
std::size_t name_length(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && is_name_char(text[length])) ++length;
  return length;
}

}  // namespace

std::string TopName::display() const {
  std::string text;
  if (library) text += *library + ".";
  text += entity;
  if (architecture) text += "(" + *architecture + ")";
  return text;
}

util::Result<TopName, std::string> parse_top(std::string_view text) {
  const util::Err<std::string> refused(std::string("Invalid format for design entity name"));
  std::string_view rest = text::trim(text);
  TopName top;
  std::size_t first = name_length(rest);
  if (first == 0) return refused;
  if (first < rest.size() && rest[first] == '.') {
    top.library = std::string(rest.substr(0, first));
    rest.remove_prefix(first + 1);
    first = name_length(rest);
    if (first == 0) return refused;
  }
  top.entity = std::string(rest.substr(0, first));
  rest.remove_prefix(first);
  if (rest.empty()) return top;
  if (rest.front() != '(' || rest.back() != ')') return refused;
  const std::string_view architecture = rest.substr(1, rest.size() - 2);
  if (architecture.empty() || name_length(architecture) != architecture.size()) return refused;
  top.architecture = std::string(architecture);
  return top;
}

}  // namespace run_options::names

namespace run_options {

util::Result<std::string, std::string> parse_generic(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return util::Err(std::string("expected NAME=VALUE"));
  if (text::trim(text.substr(0, equals)).empty()) return util::Err(std::string("the generic name is empty"));
  return std::string(text);
}

}  // namespace run_options

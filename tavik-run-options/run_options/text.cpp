// Small text helpers of the run options: Unicode-aware trimming, splitting and edit distance.
#include "run_options/text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "util/utf8.h"

namespace run_options::text {
namespace {

// The code point starting at `at` and its length in bytes; a malformed byte counts as one character.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
  std::string_view rest = text.substr(at);
  if (std::optional<std::uint32_t> code = util::next_code_point(rest))
    return {*code, text.size() - at - rest.size()};
  return {static_cast<std::uint8_t>(text[at]), 1};
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < text.size();) {
    auto [code, length] = decode(text, at);
    points.push_back(code);
    at += length;
  }
  return points;
}

}  // namespace

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    auto [code, length] = decode(text, begin);
    if (!is_white_space(code)) break;
    begin += length;
  }
  std::size_t end = begin;
  for (std::size_t at = begin; at < text.size();) {
    auto [code, length] = decode(text, at);
    at += length;
    if (!is_white_space(code)) end = at;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

bool valid_utf8(std::string_view text) {
  while (!text.empty())
    if (!util::next_code_point(text)) return false;
  return true;
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
  const std::vector<char32_t> x = code_points(a);
  const std::vector<char32_t> y = code_points(b);
  std::vector<std::size_t> row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[y.size()];
}

}  // namespace run_options::text

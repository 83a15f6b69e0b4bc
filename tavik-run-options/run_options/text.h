// Small text helpers of the run options: Unicode-aware trimming, splitting and edit distance.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace run_options::text {

// Removes Unicode white space (ASCII and the UTF-8 encoded spaces) from both ends.
std::string_view trim(std::string_view text);
// The pieces between separators; n separators give n + 1 pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
// Well-formed UTF-8 (no stray continuation bytes, no truncated sequences).
bool valid_utf8(std::string_view text);
// Levenshtein distance over Unicode characters (UTF-8 code points).
std::size_t edit_distance(std::string_view a, std::string_view b);

}  // namespace run_options::text

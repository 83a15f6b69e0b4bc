// The top design name `[library.]entity[(architecture)]` and the generic assignments `NAME=VALUE`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace run_options::names {

// Each part is a basic identifier, kept with its case as written.
struct TopName {
  std::optional<std::string> library;
  std::string entity;
  std::optional<std::string> architecture;

  std::string display() const;
  friend bool operator==(const TopName&, const TopName&) = default;
};

util::Result<TopName, std::string> parse_top(std::string_view text);

}  // namespace run_options::names

namespace run_options {

// Checks one `NAME=VALUE` assignment and returns its text unchanged.
util::Result<std::string, std::string> parse_generic(std::string_view text);

}  // namespace run_options

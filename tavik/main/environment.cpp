// Environment variables as `tavik` reads them: set, valid Unicode and not empty, or unset.
#include "main/environment.h"

#include <charconv>
#include <cstdlib>

#include "run_options/text.h"

namespace main_program {
std::optional<std::string> env_text(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] == '\0' || !run_options::text::valid_utf8(value)) return std::nullopt;
  return std::string(value);
}

util::Result<std::optional<std::uint32_t>, std::string> env_positive(const char* name,
                                                                     std::string_view option) {
  const std::optional<std::string> value = env_text(name);
  if (!value) return std::optional<std::uint32_t>();
  std::string_view digits = run_options::text::trim(*value);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number == 0)
    return util::Err("invalid value '" + *value + "' of " + name + " for '" + std::string(option) +
                     "': expected a positive integer");
  return std::optional<std::uint32_t>(number);
}

bool ci_is_set() {
  const char* value = std::getenv("CI");
  return value != nullptr && value[0] != '\0';
}

}  // namespace main_program

// Filter directives of the runner's log: `warn`, `tavik_runner::adapter=debug`, comma-separated.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "telemetry/log.h"

namespace telemetry {

struct Directive {
  std::string target;          // empty: every target
  std::optional<Level> level;  // none: `off`
  friend bool operator==(const Directive&, const Directive&) = default;
};

class Filter {
 public:
  // Parses comma-separated directives; one that does not parse is skipped and its text listed in `skipped`.
  // Without any directive left the filter is `warn`.
  static Filter parse(std::string_view text, std::vector<std::string>* skipped = nullptr);
  static std::optional<Directive> parse_directive(std::string_view text);

  // Adds a directive, replacing one with the same target.
  void add(Directive directive);
  // The most specific directive whose target is the event's target or a module-path prefix of it decides;
  // nothing matches: not recorded.
  bool enabled(Level level, std::string_view target) const;
  // The lowest level any directive lets through, for a quick check.
  std::optional<Level> most_verbose() const;

  const std::vector<Directive>& directives() const { return directives_; }

 private:
  std::vector<Directive> directives_;
};

}  // namespace telemetry

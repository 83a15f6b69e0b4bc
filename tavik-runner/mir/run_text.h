// Small texts of the runner: change sets, simulation times, statistics pairs and the version text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "mir/ids.h"

namespace mir {

// What a design pass changed in the elaborated design.
struct DesignChanges {
  static constexpr std::uint8_t TAPES = 1;
  static constexpr std::uint8_t NUMBERING = 2;
  static constexpr std::uint8_t DRIVERS = 4;
  static constexpr std::uint8_t BODIES = 8;
  static constexpr std::uint8_t WATCHERS = 16;
  std::uint8_t bits = 0;

  friend constexpr bool operator==(DesignChanges, DesignChanges) = default;
};

// Names of the optimiser's change flags CFG 1, INSTRS 2, FRAME 4, in flag order.
inline constexpr std::string_view OPTIMIZER_CHANGE_NAMES[] = {"CFG", "INSTRS", "FRAME"};
inline constexpr std::string_view DESIGN_CHANGE_NAMES[] = {"TAPES", "NUMBERING", "DRIVERS", "BODIES",
                                                           "WATCHERS"};

// The names of the set flags (flag i has the value 2^i), joined by " | "; "NONE" when none is set.
std::string flag_set_text(std::uint32_t bits, std::span<const std::string_view> names);
std::string optimizer_changes_text(std::uint8_t bits);
std::string design_changes_text(DesignChanges changes);

// The line written after a selected optimiser pass: "after <pass> (<changes>) in <function>:" and a line
// feed.
std::string after_pass_header(std::string_view pass, std::uint8_t changes, FunctionId function);
// The same after a design pass, without the function: "after <pass> (<changes>):" and a line feed.
std::string after_design_pass_header(std::string_view pass, DesignChanges changes);
// Reported when the design cannot be printed after a pass.
std::string cannot_print_design_message(std::string_view pass);

// A failure to create or write a dump file; the input/output error stays attached as its cause.
struct DumpFileError {
  enum class Kind : std::uint8_t { CreateCodeDump, WriteCodeDump, CreateValueDump, WriteValueDump };
  Kind kind = Kind::CreateCodeDump;
  std::string path;
  std::error_code cause;

  // "cannot create the code dump <path>" and its three siblings; the cause is not part of the text.
  std::string render() const;
};

// A time in femtoseconds: "<count> fs", or the infinity sign for a negative time.
std::string time_text(std::int64_t femtoseconds);

// Each pair (name, count) becomes "name=count".
std::vector<std::string> statistics_texts(std::span<const std::pair<std::string, std::uint64_t>> pairs);

inline constexpr std::uint32_t RUN_OPTIONS_FORMAT_VERSION = 2;

// The runner's three-line version text, built on first use and shared afterwards.
const std::string& version_text();

}  // namespace mir

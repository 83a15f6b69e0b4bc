// The table of optional optimisations, pass switches, their resolution against a preset, and the help.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run_options/values.h"
#include "util/result.h"

namespace run_options::opt {

enum class Contract : std::uint8_t { Invisible, Batch };

struct OptRow {
  std::string_view name;
  std::string_view summary;
  std::span<const std::uint8_t> requires_rows;
  Contract contract;
  bool default_on;
  bool check;
  bool hidden;
};

struct OptGroup {
  std::string_view name;
  std::string_view summary;
  std::span<const std::uint8_t> rows;
  bool hidden;
};

inline constexpr std::size_t ROW_COUNT = 9;

std::span<const OptRow> rows();
std::span<const OptGroup> groups();
// The contract's name in the help ("Invisible") and in the catalogue ("invisible").
std::string_view contract_help_name(Contract contract);
std::string_view contract_catalog_name(Contract contract);

struct OptSwitch {
  std::string name;
  OptMode mode;
};

// Switches by name, iterated in ascending byte order.
using SwitchMap = std::map<std::string, OptMode>;

// Why a row has its mode.
struct DecidedBy {
  enum class Kind : std::uint8_t { Preset, RowSwitch, GroupSwitch, Requirement, OptCheck };
  Kind kind;
  Preset preset = Preset::Off;  // Preset
  std::string_view name;        // GroupSwitch: the group; Requirement: the required row
};

struct RowSelection {
  OptMode mode;
  DecidedBy decided_by;
};

// The mode and reason of each row, in table order.
using OptSelection = std::array<RowSelection, ROW_COUNT>;

// Where the settings came from, for the help only ("-O", "TAVIK_OPT", ...).
struct OptOrigins {
  std::optional<std::string> preset;
  std::optional<std::string> opt_check;
  std::map<std::string, std::string> switches;
};

// "NAME=MODE" into a checked switch.
util::Result<OptSwitch, std::string> parse_switch(std::string_view text);
// The comma-separated list of TAVIK_OPT; empty items are skipped.
util::Result<std::vector<OptSwitch>, std::string> parse_switch_list(std::string_view value);
// The name is a row or a group that allows the mode.
util::Status<std::string> check_switch(std::string_view name, OptMode mode);
util::Result<OptSelection, std::string> select(Preset preset, const SwitchMap& switches, bool opt_check);
// The preset of a run that names none.
Preset default_preset(bool interactive);

struct HelpRequest {
  std::optional<Preset> preset;
  bool interactive = false;
  const SwitchMap* switches = nullptr;
  bool opt_check = false;
  const OptOrigins* origins = nullptr;
  bool all = false;  // --opt=help-all lists the hidden rows
};
// The text of `--opt=help`/`--opt=help-all`, or the message that refused the settings.
util::Result<std::string, std::string> help_text(const HelpRequest& request);

// The catalogue of presets, rows and groups, as its JSON object text.
std::string catalog_json();

}  // namespace run_options::opt

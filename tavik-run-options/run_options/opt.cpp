// The table of optional optimisations, pass switches, their resolution against a preset, and the help.
#include "run_options/opt.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "run_options/text.h"

namespace run_options::opt {
namespace {

constexpr std::array<OptRow, ROW_COUNT> ROWS{{
    {"mir.propagate", "copy propagation and constant folding", {}, Contract::Invisible, true, false, true},
    {"mir.cse", "common subexpression elimination", {}, Contract::Invisible, true, false, true},
    {"mir.dce", "dead code elimination", {}, Contract::Invisible, true, false, true},
    {"mir.licm", "loop-invariant code motion", {}, Contract::Invisible, true, false, true},
    {"mir.compact-frame", "frame compaction", {}, Contract::Invisible, true, false, true},
    {"collapse-signals",
     "port formals share the state of their actuals",
     {},
     Contract::Invisible,
     true,
     false,
     false},
    {"direct-nets",
     "the only driver of a net updates it without its tape",
     {},
     Contract::Invisible,
     true,
     false,
     true},
    {"wake-guards",
     "events activate a process only when its wait's guard holds",
     {},
     Contract::Invisible,
     true,
     true,
     false},
    {"specialize-processes",
     "process copies specialized for the constants of their instances",
     {},
     Contract::Invisible,
     true,
     true,
     false},
}};

constexpr std::array<std::uint8_t, 5> MIR_ROWS{0, 1, 2, 3, 4};
constexpr std::array<OptGroup, 1> GROUPS{{{"mir", "the MIR passes that analyze locals", MIR_ROWS, false}}};

bool admits(Preset preset, Contract contract) {
  switch (preset) {
    case Preset::Off:
      return false;
    case Preset::On:
      return contract == Contract::Invisible;
    case Preset::Full:
      return true;
  }
  return false;
}

const OptRow* find_row(std::string_view name) {
  for (const OptRow& row : ROWS)
    if (row.name == name) return &row;
  return nullptr;
}

const OptGroup* find_group(std::string_view name) {
  for (const OptGroup& group : GROUPS)
    if (group.name == name) return &group;
  return nullptr;
}

bool group_has_check(const OptGroup& group) {
  return std::any_of(group.rows.begin(), group.rows.end(), [](std::uint8_t row) { return ROWS[row].check; });
}

// "; did you mean `x`?" for the closest visible row or group, or nothing.
std::string suggestion(std::string_view typed) {
  std::vector<std::string_view> candidates;
  for (const OptRow& row : ROWS)
    if (!row.hidden) candidates.push_back(row.name);
  for (const OptGroup& group : GROUPS)
    if (!group.hidden) candidates.push_back(group.name);
  std::optional<std::string_view> best;
  std::size_t best_distance = 0;
  for (std::string_view candidate : candidates) {
    const std::size_t threshold = candidate.size() / 3 < 3 ? 2 : candidate.size() / 3;
    const std::size_t distance = text::edit_distance(typed, candidate);
    if (distance > threshold) continue;
    if (!best || distance < best_distance || (distance == best_distance && candidate < *best)) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best ? "; did you mean `" + std::string(*best) + "`?" : "";
}

std::string_view mode_name(OptMode mode) { return name_of(mode); }

}  // namespace

std::span<const OptRow> rows() { return ROWS; }
std::span<const OptGroup> groups() { return GROUPS; }

std::string_view contract_help_name(Contract contract) {
  return contract == Contract::Invisible ? "Invisible" : "Batch";
}
std::string_view contract_catalog_name(Contract contract) {
  return contract == Contract::Invisible ? "invisible" : "batch";
}

Preset default_preset(bool interactive) { return interactive ? Preset::On : Preset::Full; }

util::Status<std::string> check_switch(std::string_view name, OptMode mode) {
  if (const OptRow* row = find_row(name)) {
    if (mode == OptMode::Check && !row->check)
      return util::Err("`" + std::string(name) + "` has no check mode");
    return util::Unit{};
  }
  if (const OptGroup* group = find_group(name)) {
    if (mode == OptMode::Check && !group_has_check(*group))
      return util::Err("`" + std::string(name) + "` has no check mode");
    return util::Unit{};
  }
  return util::Err("unknown optimization `" + std::string(name) + "`" + suggestion(name) +
                   " (`--opt=help` lists them)");
}

util::Result<OptSwitch, std::string> parse_switch(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos)
    return util::Err("expected NAME=MODE, got '" + std::string(text) + "' (`--opt=help` lists the names)");
  const std::string_view name = text::trim(text.substr(0, equals));
  const std::string_view mode_text = text::trim(text.substr(equals + 1));
  std::optional<OptMode> mode;
  for (OptMode candidate : {OptMode::Off, OptMode::On, OptMode::Check})
    if (mode_text == name_of(candidate)) mode = candidate;
  if (!mode) return util::Err("invalid mode '" + std::string(mode_text) + "': expected on or off");
  if (auto checked = check_switch(name, *mode); !checked) return util::Err(std::move(checked).error());
  return OptSwitch{std::string(name), *mode};
}

util::Result<std::vector<OptSwitch>, std::string> parse_switch_list(std::string_view value) {
  std::vector<OptSwitch> switches;
  for (std::string_view item : text::split(value, ',')) {
    if (text::trim(item).empty()) continue;
    auto parsed = parse_switch(item);
    if (!parsed)
      return util::Err("invalid value '" + std::string(value) +
                       "' of TAVIK_OPT for '--opt <NAME=MODE>': " + parsed.error());
    switches.push_back(std::move(parsed).value());
  }
  return switches;
}

util::Result<OptSelection, std::string> select(Preset preset, const SwitchMap& switches, bool opt_check) {
  for (const auto& [name, mode] : switches)
    if (auto checked = check_switch(name, mode); !checked) return util::Err(std::move(checked).error());

  OptSelection selection{};
  for (std::size_t index = 0; index < ROW_COUNT; ++index) {
    const OptRow& row = ROWS[index];
    RowSelection& chosen = selection[index];
    if (auto own = switches.find(std::string(row.name)); own != switches.end()) {
      chosen = {own->second, {DecidedBy::Kind::RowSwitch}};
      continue;
    }
    // The switched group with the longest name decides; on equal length the later one in the table.
    const OptGroup* deciding = nullptr;
    OptMode group_mode = OptMode::Off;
    for (const OptGroup& group : GROUPS) {
      auto found = switches.find(std::string(group.name));
      if (found == switches.end()) continue;
      if (std::find(group.rows.begin(), group.rows.end(), index) == group.rows.end()) continue;
      if (deciding == nullptr || group.name.size() >= deciding->name.size()) {
        deciding = &group;
        group_mode = found->second;
      }
    }
    if (deciding != nullptr) {
      OptMode mode = OptMode::On;
      if (group_mode == OptMode::Off || !row.default_on)
        mode = OptMode::Off;
      else if (group_mode == OptMode::Check && row.check)
        mode = OptMode::Check;
      chosen = {mode, {DecidedBy::Kind::GroupSwitch, Preset::Off, deciding->name}};
      continue;
    }
    const bool on = row.default_on && admits(preset, row.contract);
    chosen = {on ? OptMode::On : OptMode::Off, {DecidedBy::Kind::Preset, preset}};
  }

  // Requirements, until a pass changes nothing.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t index = 0; index < ROW_COUNT; ++index) {
      if (selection[index].mode == OptMode::Off) continue;
      for (std::uint8_t required : ROWS[index].requires_rows) {
        if (selection[required].mode != OptMode::Off) continue;
        if (selection[index].decided_by.kind == DecidedBy::Kind::RowSwitch)
          return util::Err("`" + std::string(ROWS[index].name) + "=" +
                           std::string(mode_name(selection[index].mode)) + "` needs `" +
                           std::string(ROWS[required].name) + "`, which is off");
        selection[index] = {OptMode::Off, {DecidedBy::Kind::Requirement, Preset::Off, ROWS[required].name}};
        changed = true;
        break;
      }
    }
  }

  if (opt_check) {
    for (std::size_t index = 0; index < ROW_COUNT; ++index)
      if (ROWS[index].check && selection[index].mode == OptMode::On)
        selection[index] = {OptMode::Check, {DecidedBy::Kind::OptCheck}};
  }
  return selection;
}

namespace {

std::string origin_of(const OptOrigins* origins, std::string_view name) {
  if (origins != nullptr) {
    if (auto found = origins->switches.find(std::string(name)); found != origins->switches.end())
      return found->second;
  }
  return "the options";
}

std::string reason_text(const DecidedBy& reason, std::string_view row, const OptOrigins* origins) {
  switch (reason.kind) {
    case DecidedBy::Kind::Preset:
      return "preset " + std::string(name_of(reason.preset));
    case DecidedBy::Kind::RowSwitch:
      return "opt." + std::string(row) + " (" + origin_of(origins, row) + ")";
    case DecidedBy::Kind::GroupSwitch:
      return "opt." + std::string(reason.name) + " (" + origin_of(origins, reason.name) + ")";
    case DecidedBy::Kind::Requirement:
      return "requires " + std::string(reason.name);
    case DecidedBy::Kind::OptCheck:
      return "opt-check (" +
             (origins && origins->opt_check ? *origins->opt_check : std::string("the options")) + ")";
  }
  return {};
}

using Line = std::array<std::string, 5>;

}  // namespace

util::Result<std::string, std::string> help_text(const HelpRequest& request) {
  static const SwitchMap NO_SWITCHES;
  const SwitchMap& switches = request.switches ? *request.switches : NO_SWITCHES;
  const Preset preset = request.preset.value_or(default_preset(request.interactive));
  auto selected = select(preset, switches, request.opt_check);
  if (!selected) return util::Err(std::move(selected).error());
  const OptSelection& selection = *selected;

  std::string reason;
  if (request.origins && request.origins->preset)
    reason = *request.origins->preset;
  else
    reason = request.interactive ? "the default of an interactive run"
                                 : "the default of a run that isn't interactive";
  std::string out = "Optimizations at preset `" + std::string(name_of(preset)) + "` (" + reason + "):\n\n";

  auto row_line = [&](std::size_t index) -> Line {
    const OptRow& row = ROWS[index];
    return {std::string(row.name), std::string(contract_help_name(row.contract)), row.check ? "yes" : "-",
            std::string(name_of(selection[index].mode)),
            reason_text(selection[index].decided_by, row.name, request.origins)};
  };
  std::vector<Line> lines{{"NAME", "CONTRACT", "CHECK", "MODE", "DECIDED BY"}};
  if (request.all) {
    for (std::size_t index = 0; index < ROW_COUNT; ++index) lines.push_back(row_line(index));
  } else {
    std::vector<bool> in_listed_group(ROW_COUNT, false);
    for (const OptGroup& group : GROUPS) {
      if (group.hidden) continue;
      std::array<std::string, 3> common;  // contract, mode, decided by
      bool same[3] = {true, true, true};
      bool any_check = false;
      for (std::size_t k = 0; k < group.rows.size(); ++k) {
        const Line line = row_line(group.rows[k]);
        in_listed_group[group.rows[k]] = true;
        any_check = any_check || ROWS[group.rows[k]].check;
        const std::string* cells[3] = {&line[1], &line[3], &line[4]};
        for (int c = 0; c < 3; ++c) {
          if (k == 0)
            common[c] = *cells[c];
          else if (common[c] != *cells[c])
            same[c] = false;
        }
      }
      lines.push_back({std::string(group.name), same[0] ? common[0] : "mixed", any_check ? "yes" : "-",
                       same[1] ? common[1] : "mixed", same[2] ? common[2] : "per row (`--opt=help-all`)"});
    }
    for (std::size_t index = 0; index < ROW_COUNT; ++index)
      if (!ROWS[index].hidden && !in_listed_group[index]) lines.push_back(row_line(index));
  }
  std::array<std::size_t, 4> widths{};
  for (const Line& line : lines)
    for (std::size_t c = 0; c < 4; ++c) widths[c] = std::max(widths[c], line[c].size());
  for (const Line& line : lines) {
    out += "  ";
    for (std::size_t c = 0; c < 4; ++c) out += line[c] + std::string(widths[c] - line[c].size() + 2, ' ');
    out += line[4] + "\n";
  }

  bool any_group = false;
  for (const OptGroup& group : GROUPS) any_group = any_group || request.all || !group.hidden;
  if (any_group) {
    out += "\nGroups (`opt.<group>` sets their rows):\n\n";
    for (const OptGroup& group : GROUPS)
      if (request.all || !group.hidden)
        out += "  " + std::string(group.name) + "  " + std::string(group.summary) + "\n";
  }
  out +=
      "\nA preset turns on the rows that are on by default and whose contract it admits: `off` none, `on` "
      "`Invisible`, `full` `Invisible` and `Batch`.\n"
      "No row has the contract `Batch` yet, so `full` equals `on`.\n"
      "`--opt NAME=on|off` sets a row or a group";
  out += request.all ? ".\n" : "; `--opt=help-all` lists the hidden ones too.\n";
  return out;
}

std::string catalog_json() {
  using nlohmann::ordered_json;
  ordered_json presets = ordered_json::array();
  const std::array<std::pair<Preset, std::string_view>, 3> preset_summaries{{
      {Preset::Off, "no optional pass or transformation"},
      {Preset::On, "the optimizations that change nothing observable"},
      {Preset::Full, "the optimizations that keep what a batch run observes"},
  }};
  for (const auto& [preset, summary] : preset_summaries) {
    ordered_json admitted = ordered_json::array();
    for (Contract contract : {Contract::Invisible, Contract::Batch})
      if (admits(preset, contract)) admitted.push_back(contract_catalog_name(contract));
    presets.push_back({{"name", name_of(preset)},
                       {"summary", summary},
                       {"admits", admitted},
                       {"interactiveDefault", preset == Preset::On},
                       {"batchDefault", preset == Preset::Full}});
  }
  ordered_json rows_json = ordered_json::array();
  for (const OptRow& row : ROWS) {
    ordered_json required = ordered_json::array();
    for (std::uint8_t index : row.requires_rows) required.push_back(index);
    rows_json.push_back({{"name", row.name},
                         {"summary", row.summary},
                         {"contract", contract_catalog_name(row.contract)},
                         {"defaultOn", row.default_on},
                         {"check", row.check},
                         {"hidden", row.hidden},
                         {"requires", required}});
  }
  ordered_json groups_json = ordered_json::array();
  for (const OptGroup& group : GROUPS) {
    ordered_json members = ordered_json::array();
    for (std::uint8_t index : group.rows) members.push_back(index);
    groups_json.push_back(
        {{"name", group.name}, {"summary", group.summary}, {"hidden", group.hidden}, {"rows", members}});
  }
  return ordered_json{{"presets", presets}, {"rows", rows_json}, {"groups", groups_json}}.dump();
}

}  // namespace run_options::opt

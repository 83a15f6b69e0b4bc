// Records of running simulations and standalone runs: what the hub tells its clients on the topics
// "simulations", "simulation:<id>" and "runs", and the simulation list and report pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "v1/tagged.h"
#include "v1/values.h"

namespace v1 {

struct SimulationInfo {
  std::uint64_t simulation_id = 0;
  std::optional<std::string> name;
  double start_time = 0;
  RunState state = RunState::Paused;
  LogicalTime time;
  std::optional<std::string> simulator_output_path;
  std::optional<std::string> workspace_root;
  std::optional<std::string> testcase;
  std::uint64_t tracked_elements = 0;
  std::uint64_t recorded_events = 0;
  friend bool operator==(const SimulationInfo&, const SimulationInfo&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationInfo>);

struct SimulationRemovedEvent {
  std::uint64_t simulation_id = 0;
  friend bool operator==(const SimulationRemovedEvent&, const SimulationRemovedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationRemovedEvent>);

struct TimeEvent {
  LogicalTime time;
  friend bool operator==(const TimeEvent&, const TimeEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<TimeEvent>);

// One report or assertion message of the design.
struct Report {
  LogicalTime time;
  std::string message;
  Severity severity = Severity::Note;
  std::string file;
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  friend bool operator==(const Report&, const Report&) = default;
};
const RecordSpec& record_spec(std::type_identity<Report>);

struct ReportsEvent {
  std::vector<Report> reports;
  friend bool operator==(const ReportsEvent&, const ReportsEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<ReportsEvent>);

struct StatsEvent {
  LogicalTime time;
  std::string simulated_per_second;  // decimal digits of up to 128 bits, kept as text
  std::uint64_t tracked_elements = 0;
  std::uint64_t recorded_events = 0;
  friend bool operator==(const StatsEvent&, const StatsEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<StatsEvent>);

// Femtoseconds simulated per wall-clock second since the previous statistics, as exact decimal digits:
// (physical now - physical before, 0 if negative) * 1000000 / (microseconds elapsed, 1 if 0), rounded down.
std::string simulated_per_second(std::uint64_t physical_before, std::uint64_t physical_now,
                                 std::uint64_t elapsed_microseconds);

struct RunStartedEvent {
  RequestRef request;
  std::uint64_t simulation_id = 0;
  std::string output_path;
  friend bool operator==(const RunStartedEvent&, const RunStartedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<RunStartedEvent>);

struct SimulationsEvent {
  enum class Kind : std::uint8_t { SimulationAdded, SimulationRemoved };
  Kind kind = Kind::SimulationAdded;
  std::variant<std::monostate, SimulationInfo, SimulationRemovedEvent> data;
  friend bool operator==(const SimulationsEvent&, const SimulationsEvent&) = default;
  using Codec = EventCodec<SimulationsEvent>;
};
const EventFamilySpec& event_spec(std::type_identity<SimulationsEvent>);

struct SimulationEvent {
  enum class Kind : std::uint8_t { Started, Resumed, Paused, Stopped, Time, Reports, Stats, Removed };
  Kind kind = Kind::Started;
  std::variant<std::monostate, TimeEvent, ReportsEvent, StatsEvent> data;
  friend bool operator==(const SimulationEvent&, const SimulationEvent&) = default;
  using Codec = EventCodec<SimulationEvent>;
};
const EventFamilySpec& event_spec(std::type_identity<SimulationEvent>);

struct RunsEvent {
  enum class Kind : std::uint8_t { RunStarted };
  Kind kind = Kind::RunStarted;
  std::variant<std::monostate, RunStartedEvent> data;
  friend bool operator==(const RunsEvent&, const RunsEvent&) = default;
  using Codec = EventCodec<RunsEvent>;
};
const EventFamilySpec& event_spec(std::type_identity<RunsEvent>);

struct SimulationListResult {
  std::vector<SimulationInfo> simulations;
  friend bool operator==(const SimulationListResult&, const SimulationListResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationListResult>);

struct SimulationReportsResult {
  std::uint64_t total = 0;
  std::vector<Report> items;
  std::optional<std::uint64_t> next;
  std::optional<std::string> simulator_output_path;
  friend bool operator==(const SimulationReportsResult&, const SimulationReportsResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationReportsResult>);

// Reports pages and "reports" events hold items while the sum of (compact JSON length + 1) stays within this.
inline constexpr std::uint64_t ITEM_BUDGET = 983040;
// How many of the leading items fit the budget; at least one when there is any.
std::size_t items_within_budget(std::span<const Json> items);

}  // namespace v1

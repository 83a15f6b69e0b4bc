#include "v1/simulation_records.h"

#include "v1/json_text.h"

namespace v1 {

V1_RECORD(SimulationInfo, required<U64, &SimulationInfo::simulation_id>("simulationId"),
          optional<String, &SimulationInfo::name>("name"),
          required<F64, &SimulationInfo::start_time>("startTime"),
          required<Of<RunState>, &SimulationInfo::state>("state"),
          required<Of<LogicalTime>, &SimulationInfo::time>("time"),
          optional<Path, &SimulationInfo::simulator_output_path>("simulatorOutputPath"),
          optional<Path, &SimulationInfo::workspace_root>("workspaceRoot"),
          optional<String, &SimulationInfo::testcase>("testcase"),
          required<Usize, &SimulationInfo::tracked_elements>("trackedElements"),
          required<DecimalU64String, &SimulationInfo::recorded_events>("recordedEvents"))
V1_RECORD(SimulationRemovedEvent, required<U64, &SimulationRemovedEvent::simulation_id>("simulationId"))
V1_RECORD(TimeEvent, required<Of<LogicalTime>, &TimeEvent::time>("time"))
V1_RECORD(Report, required<Of<LogicalTime>, &Report::time>("time"),
          required<String, &Report::message>("message"),
          required<Of<Severity>, &Report::severity>("severity"), required<String, &Report::file>("file"),
          required<U32, &Report::line>("line"), required<U32, &Report::column>("column"))
V1_RECORD(ReportsEvent, required<List<Of<Report>>, &ReportsEvent::reports>("reports"))
V1_RECORD(StatsEvent, required<Of<LogicalTime>, &StatsEvent::time>("time"),
          required<String, &StatsEvent::simulated_per_second>("simulatedPerSecond"),
          required<Usize, &StatsEvent::tracked_elements>("trackedElements"),
          required<DecimalU64String, &StatsEvent::recorded_events>("recordedEvents"))
V1_RECORD(RunStartedEvent, required<Of<RequestRef>, &RunStartedEvent::request>("request"),
          required<U64, &RunStartedEvent::simulation_id>("simulationId"),
          required<Path, &RunStartedEvent::output_path>("outputPath"))
V1_RECORD(SimulationListResult,
          required<List<Of<SimulationInfo>>, &SimulationListResult::simulations>("simulations"))
V1_RECORD(SimulationReportsResult, required<U64, &SimulationReportsResult::total>("total"),
          required<List<Of<Report>>, &SimulationReportsResult::items>("items"),
          optional<U64, &SimulationReportsResult::next>("next"),
          optional<Path, &SimulationReportsResult::simulator_output_path>("simulatorOutputPath"))

const EventFamilySpec& event_spec(std::type_identity<SimulationsEvent>) {
  using F = SimulationsEvent;
  static const EventVariant variants[] = {with_data<F, SimulationInfo>("simulationAdded"),
                                          with_data<F, SimulationRemovedEvent>("simulationRemoved")};
  static const EventFamilySpec spec{"SimulationsEvent", variants, &family_kind<F>, &set_family_kind<F>};
  return spec;
}

const EventFamilySpec& event_spec(std::type_identity<SimulationEvent>) {
  using F = SimulationEvent;
  static const EventVariant variants[] = {
      without_data("started", "Started"), without_data("resumed", "Resumed"),
      with_data<F, TimeEvent>("paused"),  with_data<F, TimeEvent>("stopped"),
      with_data<F, TimeEvent>("time"),    with_data<F, ReportsEvent>("reports"),
      with_data<F, StatsEvent>("stats"),  without_data("removed", "Removed")};
  static const EventFamilySpec spec{"SimulationEvent", variants, &family_kind<F>, &set_family_kind<F>};
  return spec;
}

const EventFamilySpec& event_spec(std::type_identity<RunsEvent>) {
  using F = RunsEvent;
  static const EventVariant variants[] = {with_data<F, RunStartedEvent>("runStarted")};
  static const EventFamilySpec spec{"RunsEvent", variants, &family_kind<F>, &set_family_kind<F>};
  return spec;
}

__extension__ typedef unsigned __int128 Unsigned128;

std::string simulated_per_second(std::uint64_t physical_before, std::uint64_t physical_now,
                                 std::uint64_t elapsed_microseconds) {
  Unsigned128 simulated = physical_now > physical_before ? physical_now - physical_before : 0;
  Unsigned128 value = simulated * 1000000u / (elapsed_microseconds == 0 ? 1 : elapsed_microseconds);
  if (value == 0) return "0";
  std::string digits;
  while (value > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  }
  return digits;
}

std::size_t items_within_budget(std::span<const Json> items) {
  std::uint64_t used = 0;
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text.clear();
    write_json(items[i], text);
    used += text.size() + 1;
    if (used > ITEM_BUDGET) return i == 0 ? 1 : i;
  }
  return items.size();
}

}  // namespace v1

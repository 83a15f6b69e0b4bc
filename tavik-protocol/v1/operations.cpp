#include "v1/operations.h"

#include <algorithm>

namespace v1 {

namespace {

using Reader = util::Result<Params, ReadError> (*)(const Json& params);

template <class P>
util::Result<Params, ReadError> read_params(const Json& params) {
  auto record = from_json<P>(params);
  if (!record) return util::Err(std::move(record).error());
  return Params(std::move(record).value());
}

struct OperationEntry {
  std::string_view name;
  Reader read;
};

// In the order of `Operation`.
constexpr OperationEntry OPERATIONS[] = {
    {"hello", &read_params<HelloParams>},
    {"shutdownIfIdle", &read_params<Empty>},
    {"workspace.releaseIfIdle", &read_params<ReleaseIfIdleParams>},
    {"subscribe", &read_params<SubscribeParams>},
    {"unsubscribe", &read_params<UnsubscribeParams>},
    {"simulation.list", &read_params<Empty>},
    {"simulation.start", &read_params<SimulationRunParams>},
    {"simulation.resume", &read_params<SimulationRunParams>},
    {"simulation.pause", &read_params<SimulationIdParams>},
    {"simulation.stop", &read_params<SimulationIdParams>},
    {"simulation.release", &read_params<SimulationIdParams>},
    {"simulation.reports", &read_params<SimulationReportsParams>},
    {"hierarchy.children", &read_params<HierarchyChildrenParams>},
    {"hierarchy.types", &read_params<HierarchyTypesParams>},
    {"hierarchy.typeMembers", &read_params<HierarchyTypeMembersParams>},
    {"hierarchy.search", &read_params<HierarchySearchParams>},
    {"hierarchy.locate", &read_params<HierarchyLocateParams>},
    {"signals.resolve", &read_params<SignalsResolveParams>},
    {"signals.track", &read_params<SignalsTrackParams>},
    {"signals.untrack", &read_params<SignalsUntrackParams>},
    {"signals.valueAt", &read_params<SignalsValueAtParams>},
    {"signals.valueRange", &read_params<SignalsValueRangeParams>},
    {"signals.findTransition", &read_params<SignalsFindTransitionParams>},
    {"signals.findValue", &read_params<SignalsFindValueParams>},
    {"signals.eventsInRange", &read_params<SignalsEventsInRangeParams>},
    {"view.open", &read_params<ViewOpenParams>},
    {"view.close", &read_params<ViewSessionParams>},
    {"view.setVisibleSignals", &read_params<ViewSetVisibleSignalsParams>},
    {"view.requestTiles", &read_params<ViewRequestTilesParams>},
    {"view.deltaCounts", &read_params<ViewDeltaCountsParams>},
    {"view.ack", &read_params<ViewAckParams>},
    {"workspace.open", &read_params<WorkspaceOpenParams>},
    {"workspace.close", &read_params<WorkspaceRootParams>},
    {"tests.compile", &read_params<TestsCompileParams>},
    {"tests.simulate", &read_params<TestsSimulateParams>},
    {"tests.cancel", &read_params<TestsCancelParams>},
    {"tests.results", &read_params<WorkspaceRootParams>},
    {"run.start", &read_params<RunStartParams>},
    {"run.cancel", &read_params<RunCancelParams>},
    {"run.optimizations", &read_params<Empty>},
};

constexpr std::size_t SHORTEST_NAME = 5;
constexpr std::size_t LONGEST_NAME = 23;

}  // namespace

std::string_view operation_name(Operation op) { return OPERATIONS[static_cast<std::size_t>(op)].name; }

std::optional<Operation> find_operation(std::string_view name) {
  if (name.size() < SHORTEST_NAME || name.size() > LONGEST_NAME) return std::nullopt;
  for (std::size_t i = 0; i < std::size(OPERATIONS); ++i) {
    if (OPERATIONS[i].name == name) return static_cast<Operation>(i);
  }
  return std::nullopt;
}

bool allowed_before_hello(Operation op) {
  return op == Operation::Hello || op == Operation::ShutdownIfIdle || op == Operation::WorkspaceReleaseIfIdle;
}

ProtocolError ParamsError::to_protocol_error() const {
  if (kind == Kind::UnknownOperation) return ProtocolError::unknown_operation(op);
  return ProtocolError::invalid_params(op, reading_error);
}

util::Result<TypedRequest, ParamsError> deserialize_params(std::string_view op,
                                                           const std::optional<Json>& params) {
  auto found = find_operation(op);
  if (!found) return util::Err(ParamsError{ParamsError::Kind::UnknownOperation, std::string(op), {}});
  static const Json EMPTY_OBJECT = Json::object();
  const Json& value = params && !params->is_null() ? *params : EMPTY_OBJECT;
  auto read = OPERATIONS[static_cast<std::size_t>(*found)].read(value);
  if (!read)
    return util::Err(
        ParamsError{ParamsError::Kind::InvalidParams, std::string(op), std::move(read).error().message});
  return TypedRequest{*found, std::move(read).value()};
}

Json params_to_json(const Params& params) {
  return std::visit([](const auto& record) { return to_json(record); }, params);
}

util::Result<TopicEvent, ReadError> TopicEvent::from_event(const Event& event) {
  auto read = [&](auto family) -> util::Result<TopicEvent, ReadError> {
    auto typed = from_parts<decltype(family)>(event.event, event.data);
    if (!typed) return util::Err(std::move(typed).error());
    return TopicEvent{event.topic, std::move(typed).value()};
  };
  switch (event.topic.kind()) {
    case Topic::Kind::Simulations:
      return read(SimulationsEvent{});
    case Topic::Kind::Simulation:
      return read(SimulationEvent{});
    case Topic::Kind::Workspace:
      return read(WorkspaceEvent{});
    case Topic::Kind::Runs:
      return read(RunsEvent{});
    case Topic::Kind::View:
      return read(ViewEvent{});
  }
  return util::Err(ReadError{"an event of an unknown topic"});
}

}  // namespace v1

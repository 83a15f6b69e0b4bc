#include "v1/operations.h"

#include <algorithm>

namespace v1 {

namespace {

using Reader = util::Result<Params, ReadError> (*)(const Json& params);
using TextReader = util::Result<Params, ReadError> (*)(const JsonText& params);

template <class P>
util::Result<Params, ReadError> read_params(const Json& params) {
  auto record = from_json<P>(params);
  if (!record) return util::Err(std::move(record).error());
  return Params(std::move(record).value());
}

template <class P>
util::Result<Params, ReadError> read_params_text(const JsonText& params) {
  auto record = from_text<P>(params);
  if (!record) return util::Err(std::move(record).error());
  return Params(std::move(record).value());
}

struct OperationEntry {
  std::string_view name;
  Reader read;
  TextReader read_text;
};

// In the order of `Operation`.
constexpr OperationEntry OPERATIONS[] = {
    {"hello", &read_params<HelloParams>, &read_params_text<HelloParams>},
    {"shutdownIfIdle", &read_params<Empty>, &read_params_text<Empty>},
    {"workspace.releaseIfIdle", &read_params<ReleaseIfIdleParams>, &read_params_text<ReleaseIfIdleParams>},
    {"subscribe", &read_params<SubscribeParams>, &read_params_text<SubscribeParams>},
    {"unsubscribe", &read_params<UnsubscribeParams>, &read_params_text<UnsubscribeParams>},
    {"simulation.list", &read_params<Empty>, &read_params_text<Empty>},
    {"simulation.start", &read_params<SimulationRunParams>, &read_params_text<SimulationRunParams>},
    {"simulation.resume", &read_params<SimulationRunParams>, &read_params_text<SimulationRunParams>},
    {"simulation.pause", &read_params<SimulationIdParams>, &read_params_text<SimulationIdParams>},
    {"simulation.stop", &read_params<SimulationIdParams>, &read_params_text<SimulationIdParams>},
    {"simulation.release", &read_params<SimulationIdParams>, &read_params_text<SimulationIdParams>},
    {"simulation.reports", &read_params<SimulationReportsParams>, &read_params_text<SimulationReportsParams>},
    {"hierarchy.children", &read_params<HierarchyChildrenParams>, &read_params_text<HierarchyChildrenParams>},
    {"hierarchy.types", &read_params<HierarchyTypesParams>, &read_params_text<HierarchyTypesParams>},
    {"hierarchy.typeMembers", &read_params<HierarchyTypeMembersParams>,
     &read_params_text<HierarchyTypeMembersParams>},
    {"hierarchy.search", &read_params<HierarchySearchParams>, &read_params_text<HierarchySearchParams>},
    {"hierarchy.locate", &read_params<HierarchyLocateParams>, &read_params_text<HierarchyLocateParams>},
    {"signals.resolve", &read_params<SignalsResolveParams>, &read_params_text<SignalsResolveParams>},
    {"signals.track", &read_params<SignalsTrackParams>, &read_params_text<SignalsTrackParams>},
    {"signals.untrack", &read_params<SignalsUntrackParams>, &read_params_text<SignalsUntrackParams>},
    {"signals.valueAt", &read_params<SignalsValueAtParams>, &read_params_text<SignalsValueAtParams>},
    {"signals.valueRange", &read_params<SignalsValueRangeParams>, &read_params_text<SignalsValueRangeParams>},
    {"signals.findTransition", &read_params<SignalsFindTransitionParams>,
     &read_params_text<SignalsFindTransitionParams>},
    {"signals.findValue", &read_params<SignalsFindValueParams>, &read_params_text<SignalsFindValueParams>},
    {"signals.eventsInRange", &read_params<SignalsEventsInRangeParams>,
     &read_params_text<SignalsEventsInRangeParams>},
    {"view.open", &read_params<ViewOpenParams>, &read_params_text<ViewOpenParams>},
    {"view.close", &read_params<ViewSessionParams>, &read_params_text<ViewSessionParams>},
    {"view.setVisibleSignals", &read_params<ViewSetVisibleSignalsParams>,
     &read_params_text<ViewSetVisibleSignalsParams>},
    {"view.requestTiles", &read_params<ViewRequestTilesParams>, &read_params_text<ViewRequestTilesParams>},
    {"view.deltaCounts", &read_params<ViewDeltaCountsParams>, &read_params_text<ViewDeltaCountsParams>},
    {"view.ack", &read_params<ViewAckParams>, &read_params_text<ViewAckParams>},
    {"workspace.open", &read_params<WorkspaceOpenParams>, &read_params_text<WorkspaceOpenParams>},
    {"workspace.close", &read_params<WorkspaceRootParams>, &read_params_text<WorkspaceRootParams>},
    {"tests.compile", &read_params<TestsCompileParams>, &read_params_text<TestsCompileParams>},
    {"tests.simulate", &read_params<TestsSimulateParams>, &read_params_text<TestsSimulateParams>},
    {"tests.cancel", &read_params<TestsCancelParams>, &read_params_text<TestsCancelParams>},
    {"tests.results", &read_params<WorkspaceRootParams>, &read_params_text<WorkspaceRootParams>},
    {"run.start", &read_params<RunStartParams>, &read_params_text<RunStartParams>},
    {"run.cancel", &read_params<RunCancelParams>, &read_params_text<RunCancelParams>},
    {"run.optimizations", &read_params<Empty>, &read_params_text<Empty>},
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

util::Result<TypedRequest, ParamsError> deserialize_params(std::string_view op,
                                                           const std::optional<JsonText>& params) {
  auto found = find_operation(op);
  if (!found) return util::Err(ParamsError{ParamsError::Kind::UnknownOperation, std::string(op), {}});
  static const JsonText EMPTY_OBJECT = JsonText::check("{}").value();
  const JsonText& value = params && params->text() != "null" ? *params : EMPTY_OBJECT;
  auto read = OPERATIONS[static_cast<std::size_t>(*found)].read_text(value);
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

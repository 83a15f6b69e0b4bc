// The parameter records of the request operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runner/messages.h"
#include "v1/tile_id.h"
#include "v1/topic.h"
#include "v1/values.h"

namespace v1 {

// The parameters of operations that take none: any object, or an empty array.
struct Empty {
  friend bool operator==(const Empty&, const Empty&) = default;
};
const RecordSpec& record_spec(std::type_identity<Empty>);

struct ClientInfo {
  std::string name;
  std::string version;
  friend bool operator==(const ClientInfo&, const ClientInfo&) = default;
};
const RecordSpec& record_spec(std::type_identity<ClientInfo>);

struct HelloParams {
  std::uint32_t protocol = 0;
  ClientInfo client;
  friend bool operator==(const HelloParams&, const HelloParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<HelloParams>);

struct SubscribeParams {
  std::vector<Topic> topics;
  friend bool operator==(const SubscribeParams&, const SubscribeParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SubscribeParams>);

struct UnsubscribeParams {
  std::vector<Topic> topics;
  friend bool operator==(const UnsubscribeParams&, const UnsubscribeParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<UnsubscribeParams>);

struct ReleaseIfIdleParams {
  std::string workspace_root;
  friend bool operator==(const ReleaseIfIdleParams&, const ReleaseIfIdleParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ReleaseIfIdleParams>);

struct SimulationIdParams {
  std::uint64_t simulation_id = 0;
  friend bool operator==(const SimulationIdParams&, const SimulationIdParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationIdParams>);

struct SimulationRunParams {
  std::uint64_t simulation_id = 0;
  std::optional<std::uint64_t> run_time;
  friend bool operator==(const SimulationRunParams&, const SimulationRunParams&) = default;

  // The runner command: run for `run_time` femtoseconds, or until the end without one.
  runner_protocol::RunnerCommand run_command() const;
};
const RecordSpec& record_spec(std::type_identity<SimulationRunParams>);

struct SimulationReportsParams {
  std::uint64_t simulation_id = 0;
  std::uint64_t offset = 0;
  std::uint64_t limit = 0;
  friend bool operator==(const SimulationReportsParams&, const SimulationReportsParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationReportsParams>);

struct RunStartParams {
  Json::object_t options;  // run options by name, not interpreted here
  std::string cwd;
  friend bool operator==(const RunStartParams&, const RunStartParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<RunStartParams>);

struct RunCancelParams {
  RequestRef request;
  friend bool operator==(const RunCancelParams&, const RunCancelParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<RunCancelParams>);

struct SignalsResolveParams {
  std::uint64_t simulation_id = 0;
  std::vector<std::string> paths;
  std::optional<std::string> cursor;
  std::uint64_t limit = 0;
  friend bool operator==(const SignalsResolveParams&, const SignalsResolveParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsResolveParams>);

struct SignalsTrackParams {
  std::uint64_t simulation_id = 0;
  std::vector<SignalRef> signals;
  friend bool operator==(const SignalsTrackParams&, const SignalsTrackParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsTrackParams>);

struct SignalsUntrackParams {
  std::uint64_t simulation_id = 0;
  std::vector<SignalRef> signals;
  friend bool operator==(const SignalsUntrackParams&, const SignalsUntrackParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsUntrackParams>);

struct SignalsValueRangeParams {
  std::uint64_t simulation_id = 0;
  std::vector<SignalRef> signals;
  friend bool operator==(const SignalsValueRangeParams&, const SignalsValueRangeParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsValueRangeParams>);

struct SignalsValueAtParams {
  std::uint64_t simulation_id = 0;
  std::vector<SignalRef> signals;
  LogicalTime time;
  std::optional<Wait> wait;
  friend bool operator==(const SignalsValueAtParams&, const SignalsValueAtParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsValueAtParams>);

struct SignalsFindTransitionParams {
  std::uint64_t simulation_id = 0;
  std::vector<SignalRef> signals;
  LogicalTime from;
  SearchDirection direction = SearchDirection::Forward;
  Granularity granularity = Granularity::Physical;
  friend bool operator==(const SignalsFindTransitionParams&, const SignalsFindTransitionParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsFindTransitionParams>);

struct ValueTarget {
  SignalRef signal;
  Value value;
  friend bool operator==(const ValueTarget&, const ValueTarget&) = default;
};
const RecordSpec& record_spec(std::type_identity<ValueTarget>);

// The debug text of a target value in error messages: Text("x"), Index(3) or Real(1.5).
std::string value_debug_text(const Value& value);

struct SignalsFindValueParams {
  std::uint64_t simulation_id = 0;
  std::vector<ValueTarget> targets;
  LogicalTime from;
  SearchDirection direction = SearchDirection::Forward;
  std::optional<bool> wrap;
  friend bool operator==(const SignalsFindValueParams&, const SignalsFindValueParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsFindValueParams>);

struct SignalsEventsInRangeParams {
  std::uint64_t simulation_id = 0;
  SignalRef signal;
  LogicalTime start;
  LogicalTime end;
  std::optional<std::string> cursor;
  std::uint64_t limit = 0;
  friend bool operator==(const SignalsEventsInRangeParams&, const SignalsEventsInRangeParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsEventsInRangeParams>);

struct ViewOpenParams {
  std::uint64_t simulation_id = 0;
  friend bool operator==(const ViewOpenParams&, const ViewOpenParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewOpenParams>);

struct ViewSessionParams {
  std::uint32_t session_id = 1;
  friend bool operator==(const ViewSessionParams&, const ViewSessionParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewSessionParams>);

struct VisibleSignal {
  SignalRef signal;
  bool analog = false;
  friend bool operator==(const VisibleSignal&, const VisibleSignal&) = default;
};
const RecordSpec& record_spec(std::type_identity<VisibleSignal>);

struct ViewSetVisibleSignalsParams {
  std::uint32_t session_id = 1;
  std::vector<VisibleSignal> add;
  std::vector<SignalRef> remove;
  friend bool operator==(const ViewSetVisibleSignalsParams&, const ViewSetVisibleSignalsParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewSetVisibleSignalsParams>);

struct ViewRequestTilesParams {
  std::uint32_t session_id = 1;
  std::vector<TileId> tiles;
  friend bool operator==(const ViewRequestTilesParams&, const ViewRequestTilesParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewRequestTilesParams>);

struct ViewDeltaCountsParams {
  std::uint32_t session_id = 1;
  std::vector<std::uint64_t> times;
  friend bool operator==(const ViewDeltaCountsParams&, const ViewDeltaCountsParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewDeltaCountsParams>);

struct ViewAckParams {
  std::uint32_t session_id = 1;
  std::uint32_t seq = 0;
  friend bool operator==(const ViewAckParams&, const ViewAckParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewAckParams>);

struct HierarchyChildrenParams {
  std::uint64_t simulation_id = 0;
  std::optional<std::uint32_t> parent;
  ChildKind kind = ChildKind::Scopes;
  std::optional<std::string> filter;
  std::uint64_t offset = 0;
  std::uint64_t limit = 0;
  friend bool operator==(const HierarchyChildrenParams&, const HierarchyChildrenParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyChildrenParams>);

struct HierarchyLocateParams {
  std::uint64_t simulation_id = 0;
  std::vector<std::uint32_t> node_ids;
  friend bool operator==(const HierarchyLocateParams&, const HierarchyLocateParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyLocateParams>);

struct HierarchyTypesParams {
  std::uint64_t simulation_id = 0;
  std::vector<std::uint32_t> type_ids;
  friend bool operator==(const HierarchyTypesParams&, const HierarchyTypesParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyTypesParams>);

struct HierarchyTypeMembersParams {
  std::uint64_t simulation_id = 0;
  std::uint32_t type_id = 1;
  std::uint64_t offset = 0;
  std::uint64_t limit = 0;
  friend bool operator==(const HierarchyTypeMembersParams&, const HierarchyTypeMembersParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyTypeMembersParams>);

struct HierarchySearchParams {
  std::uint64_t simulation_id = 0;
  std::string pattern;
  std::optional<std::uint32_t> under;
  std::optional<SearchKind> kind;
  std::optional<std::string> cursor;
  std::uint64_t limit = 0;
  friend bool operator==(const HierarchySearchParams&, const HierarchySearchParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchySearchParams>);

struct WorkspaceOpenParams {
  std::string workspace_root;
  std::string config_path;
  friend bool operator==(const WorkspaceOpenParams&, const WorkspaceOpenParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<WorkspaceOpenParams>);

struct WorkspaceRootParams {
  std::string workspace_root;
  friend bool operator==(const WorkspaceRootParams&, const WorkspaceRootParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<WorkspaceRootParams>);

struct TestsCompileParams {
  std::string workspace_root;
  std::optional<std::uint64_t> max_parallel;
  friend bool operator==(const TestsCompileParams&, const TestsCompileParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestsCompileParams>);

struct SimulationRequest {
  std::string pattern;
  bool gui_mode = false;
  std::optional<Json::object_t> options;  // run options by name, not interpreted here
  friend bool operator==(const SimulationRequest&, const SimulationRequest&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationRequest>);

struct TestsSimulateParams {
  std::string workspace_root;
  std::vector<SimulationRequest> simulations;
  std::optional<std::uint64_t> max_parallel;
  std::optional<ThreadLimit> threads;
  std::optional<bool> keep;
  std::optional<std::string> window;
  friend bool operator==(const TestsSimulateParams&, const TestsSimulateParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestsSimulateParams>);

struct TestsCancelParams {
  std::string workspace_root;
  std::optional<RequestRef> request;
  friend bool operator==(const TestsCancelParams&, const TestsCancelParams&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestsCancelParams>);

}  // namespace v1

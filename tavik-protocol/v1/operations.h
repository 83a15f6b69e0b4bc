// The operation table: every operation name with its parameter record, and the typed events of a topic.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "util/result.h"
#include "v1/message.h"
#include "v1/params.h"
#include "v1/simulation_records.h"
#include "v1/view_records.h"
#include "v1/workspace_records.h"

namespace v1 {

enum class Operation : std::uint8_t {
  Hello,
  ShutdownIfIdle,
  WorkspaceReleaseIfIdle,
  Subscribe,
  Unsubscribe,
  SimulationList,
  SimulationStart,
  SimulationResume,
  SimulationPause,
  SimulationStop,
  SimulationRelease,
  SimulationReports,
  HierarchyChildren,
  HierarchyTypes,
  HierarchyTypeMembers,
  HierarchySearch,
  HierarchyLocate,
  SignalsResolve,
  SignalsTrack,
  SignalsUntrack,
  SignalsValueAt,
  SignalsValueRange,
  SignalsFindTransition,
  SignalsFindValue,
  SignalsEventsInRange,
  ViewOpen,
  ViewClose,
  ViewSetVisibleSignals,
  ViewRequestTiles,
  ViewDeltaCounts,
  ViewAck,
  WorkspaceOpen,
  WorkspaceClose,
  TestsCompile,
  TestsSimulate,
  TestsCancel,
  TestsResults,
  RunStart,
  RunCancel,
  RunOptimizations,
};

std::string_view operation_name(Operation op);
// The operation of an exact, case-sensitive name.
std::optional<Operation> find_operation(std::string_view name);
// Operations accepted before a connection's hello was answered.
bool allowed_before_hello(Operation op);

using Params =
    std::variant<Empty, HelloParams, ReleaseIfIdleParams, SubscribeParams, UnsubscribeParams,
                 SimulationRunParams, SimulationIdParams, SimulationReportsParams, HierarchyChildrenParams,
                 HierarchyTypesParams, HierarchyTypeMembersParams, HierarchySearchParams,
                 HierarchyLocateParams, SignalsResolveParams, SignalsTrackParams, SignalsUntrackParams,
                 SignalsValueAtParams, SignalsValueRangeParams, SignalsFindTransitionParams,
                 SignalsFindValueParams, SignalsEventsInRangeParams, ViewOpenParams, ViewSessionParams,
                 ViewSetVisibleSignalsParams, ViewRequestTilesParams, ViewDeltaCountsParams, ViewAckParams,
                 WorkspaceOpenParams, WorkspaceRootParams, TestsCompileParams, TestsSimulateParams,
                 TestsCancelParams, RunStartParams, RunCancelParams>;

// A request's operation with its parameters read into the operation's record.
struct TypedRequest {
  Operation op = Operation::Hello;
  Params params;
};

struct ParamsError {
  enum class Kind : std::uint8_t { UnknownOperation, InvalidParams };
  Kind kind = Kind::UnknownOperation;
  std::string op;
  std::string reading_error;  // InvalidParams only

  // `unknownOperation` or `invalidParams` with the op quoted, without data.
  ProtocolError to_protocol_error() const;
};

// Reads the parameters of `op`; absent or null parameters read as an empty object. Limits are the handlers'.
util::Result<TypedRequest, ParamsError> deserialize_params(std::string_view op,
                                                           const std::optional<Json>& params);
// The same from parameters kept as text, with the same records and errors.
util::Result<TypedRequest, ParamsError> deserialize_params(std::string_view op,
                                                           const std::optional<JsonText>& params);
// The parameters of an operation as the `params` a client sends.
Json params_to_json(const Params& params);

// The typed event of an event message, chosen by its topic's kind; the topic keeps its id or root.
struct TopicEvent {
  Topic topic = Topic::runs();
  std::variant<SimulationsEvent, SimulationEvent, WorkspaceEvent, RunsEvent, ViewEvent> event;

  static util::Result<TopicEvent, ReadError> from_event(const Event& event);
};

}  // namespace v1

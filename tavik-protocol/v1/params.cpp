#include "v1/params.h"

#include "v1/json_text.h"
#include "v1/protocol_error.h"

namespace v1 {

using Signals = List<Of<SignalRef>>;

const RecordSpec& record_spec(std::type_identity<Empty>) {
  static const RecordSpec spec("Empty", {});
  return spec;
}

V1_RECORD(ClientInfo, required<String, &ClientInfo::name>("name"),
          required<String, &ClientInfo::version>("version"))
V1_RECORD(HelloParams, required<U32, &HelloParams::protocol>("protocol"),
          required<Of<ClientInfo>, &HelloParams::client>("client"))
V1_RECORD(SubscribeParams, required<List<Topic::Codec>, &SubscribeParams::topics>("topics"))
V1_RECORD(UnsubscribeParams, required<List<Topic::Codec>, &UnsubscribeParams::topics>("topics"))
V1_RECORD(ReleaseIfIdleParams, required<Path, &ReleaseIfIdleParams::workspace_root>("workspaceRoot"))
V1_RECORD(SimulationIdParams, required<U64, &SimulationIdParams::simulation_id>("simulationId"))
V1_RECORD(SimulationRunParams, required<U64, &SimulationRunParams::simulation_id>("simulationId"),
          optional<DecimalU64, &SimulationRunParams::run_time>("runTime"))
V1_RECORD(SimulationReportsParams, required<U64, &SimulationReportsParams::simulation_id>("simulationId"),
          required<Usize, &SimulationReportsParams::offset>("offset"),
          required<Usize, &SimulationReportsParams::limit>("limit"))
V1_RECORD(RunStartParams, required<JsonObject, &RunStartParams::options>("options"),
          required<Path, &RunStartParams::cwd>("cwd"))
V1_RECORD(RunCancelParams, required<Of<RequestRef>, &RunCancelParams::request>("request"))
V1_RECORD(SignalsResolveParams, required<U64, &SignalsResolveParams::simulation_id>("simulationId"),
          required<List<String>, &SignalsResolveParams::paths>("paths"),
          optional<String, &SignalsResolveParams::cursor>("cursor"),
          required<Usize, &SignalsResolveParams::limit>("limit"))
V1_RECORD(SignalsTrackParams, required<U64, &SignalsTrackParams::simulation_id>("simulationId"),
          required<Signals, &SignalsTrackParams::signals>("signals"))
V1_RECORD(SignalsUntrackParams, required<U64, &SignalsUntrackParams::simulation_id>("simulationId"),
          required<Signals, &SignalsUntrackParams::signals>("signals"))
V1_RECORD(SignalsValueRangeParams, required<U64, &SignalsValueRangeParams::simulation_id>("simulationId"),
          required<Signals, &SignalsValueRangeParams::signals>("signals"))
V1_RECORD(SignalsValueAtParams, required<U64, &SignalsValueAtParams::simulation_id>("simulationId"),
          required<Signals, &SignalsValueAtParams::signals>("signals"),
          required<Of<LogicalTime>, &SignalsValueAtParams::time>("time"),
          optional<Of<Wait>, &SignalsValueAtParams::wait>("wait"))
V1_RECORD(SignalsFindTransitionParams,
          required<U64, &SignalsFindTransitionParams::simulation_id>("simulationId"),
          required<Signals, &SignalsFindTransitionParams::signals>("signals"),
          required<Of<LogicalTime>, &SignalsFindTransitionParams::from>("from"),
          required<Of<SearchDirection>, &SignalsFindTransitionParams::direction>("direction"),
          required<Of<Granularity>, &SignalsFindTransitionParams::granularity>("granularity"))
V1_RECORD(ValueTarget, required<Of<SignalRef>, &ValueTarget::signal>("signal"),
          required<Value::Codec, &ValueTarget::value>("value"))
V1_RECORD(SignalsFindValueParams, required<U64, &SignalsFindValueParams::simulation_id>("simulationId"),
          required<List<Of<ValueTarget>>, &SignalsFindValueParams::targets>("targets"),
          required<Of<LogicalTime>, &SignalsFindValueParams::from>("from"),
          required<Of<SearchDirection>, &SignalsFindValueParams::direction>("direction"),
          optional<Bool, &SignalsFindValueParams::wrap>("wrap"))
V1_RECORD(SignalsEventsInRangeParams,
          required<U64, &SignalsEventsInRangeParams::simulation_id>("simulationId"),
          required<Of<SignalRef>, &SignalsEventsInRangeParams::signal>("signal"),
          required<Of<LogicalTime>, &SignalsEventsInRangeParams::start>("start"),
          required<Of<LogicalTime>, &SignalsEventsInRangeParams::end>("end"),
          optional<String, &SignalsEventsInRangeParams::cursor>("cursor"),
          required<Usize, &SignalsEventsInRangeParams::limit>("limit"))
V1_RECORD(ViewOpenParams, required<U64, &ViewOpenParams::simulation_id>("simulationId"))
V1_RECORD(ViewSessionParams, required<NonzeroU32, &ViewSessionParams::session_id>("sessionId"))
V1_RECORD(VisibleSignal, required<Of<SignalRef>, &VisibleSignal::signal>("signal"),
          defaulted<Bool, &VisibleSignal::analog>("analog"))
V1_RECORD(ViewSetVisibleSignalsParams,
          required<NonzeroU32, &ViewSetVisibleSignalsParams::session_id>("sessionId"),
          defaulted<List<Of<VisibleSignal>>, &ViewSetVisibleSignalsParams::add>("add"),
          defaulted<Signals, &ViewSetVisibleSignalsParams::remove>("remove"))
V1_RECORD(ViewRequestTilesParams, required<NonzeroU32, &ViewRequestTilesParams::session_id>("sessionId"),
          required<List<Of<TileId>>, &ViewRequestTilesParams::tiles>("tiles"))
V1_RECORD(ViewDeltaCountsParams, required<NonzeroU32, &ViewDeltaCountsParams::session_id>("sessionId"),
          required<List<DecimalU64>, &ViewDeltaCountsParams::times>("times"))
V1_RECORD(ViewAckParams, required<NonzeroU32, &ViewAckParams::session_id>("sessionId"),
          required<U32, &ViewAckParams::seq>("seq"))
V1_RECORD(HierarchyChildrenParams, required<U64, &HierarchyChildrenParams::simulation_id>("simulationId"),
          optional<NonzeroU32, &HierarchyChildrenParams::parent>("parent"),
          required<Of<ChildKind>, &HierarchyChildrenParams::kind>("kind"),
          optional<String, &HierarchyChildrenParams::filter>("filter"),
          required<Usize, &HierarchyChildrenParams::offset>("offset"),
          required<Usize, &HierarchyChildrenParams::limit>("limit"))
V1_RECORD(HierarchyLocateParams, required<U64, &HierarchyLocateParams::simulation_id>("simulationId"),
          required<List<NonzeroU32>, &HierarchyLocateParams::node_ids>("nodeIds"))
V1_RECORD(HierarchyTypesParams, required<U64, &HierarchyTypesParams::simulation_id>("simulationId"),
          required<List<NonzeroU32>, &HierarchyTypesParams::type_ids>("typeIds"))
V1_RECORD(HierarchyTypeMembersParams,
          required<U64, &HierarchyTypeMembersParams::simulation_id>("simulationId"),
          required<NonzeroU32, &HierarchyTypeMembersParams::type_id>("typeId"),
          required<Usize, &HierarchyTypeMembersParams::offset>("offset"),
          required<Usize, &HierarchyTypeMembersParams::limit>("limit"))
V1_RECORD(HierarchySearchParams, required<U64, &HierarchySearchParams::simulation_id>("simulationId"),
          required<String, &HierarchySearchParams::pattern>("pattern"),
          optional<NonzeroU32, &HierarchySearchParams::under>("under"),
          optional<Of<SearchKind>, &HierarchySearchParams::kind>("kind"),
          optional<String, &HierarchySearchParams::cursor>("cursor"),
          required<Usize, &HierarchySearchParams::limit>("limit"))
V1_RECORD(WorkspaceOpenParams, required<Path, &WorkspaceOpenParams::workspace_root>("workspaceRoot"),
          required<Path, &WorkspaceOpenParams::config_path>("configPath"))
V1_RECORD(WorkspaceRootParams, required<Path, &WorkspaceRootParams::workspace_root>("workspaceRoot"))
V1_RECORD(TestsCompileParams, required<Path, &TestsCompileParams::workspace_root>("workspaceRoot"),
          optional<NonzeroUsize, &TestsCompileParams::max_parallel>("maxParallel"))
V1_RECORD(SimulationRequest, required<String, &SimulationRequest::pattern>("pattern"),
          defaulted<Bool, &SimulationRequest::gui_mode>("guiMode"),
          optional<JsonObject, &SimulationRequest::options>("options"))
V1_RECORD(TestsSimulateParams, required<Path, &TestsSimulateParams::workspace_root>("workspaceRoot"),
          required<List<Of<SimulationRequest>>, &TestsSimulateParams::simulations>("simulations"),
          optional<NonzeroUsize, &TestsSimulateParams::max_parallel>("maxParallel"),
          optional<ThreadLimit::Codec, &TestsSimulateParams::threads>("threads"),
          optional<Bool, &TestsSimulateParams::keep>("keep"),
          optional<String, &TestsSimulateParams::window>("window"))
V1_RECORD(TestsCancelParams, required<Path, &TestsCancelParams::workspace_root>("workspaceRoot"),
          optional<Of<RequestRef>, &TestsCancelParams::request>("request"))

runner_protocol::RunnerCommand SimulationRunParams::run_command() const {
  namespace until = runner_protocol::until;
  runner_protocol::RunUntil limit = until::UntilEnd{};
  if (run_time) limit = until::ForTime{*run_time};
  return runner_protocol::commands::RunSimulation{limit};
}

std::string value_debug_text(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Index:
      return "Index(" + std::to_string(value.index) + ")";
    case Value::Kind::Text:
      return "Text(" + quoted_form(value.text) + ")";
    case Value::Kind::Real: {
      std::string text = "Real(";
      write_json_real(value.real, text);
      return text + ")";
    }
  }
  return {};
}

}  // namespace v1

#include <gtest/gtest.h>

#include <string>

#include "v1/json_text.h"
#include "v1/operations.h"
#include "v1/signal_records.h"

namespace v1 {
namespace {

Json parse(std::string_view text) { return parse_json(text).value(); }

// Reads a record from a parsed value and writes it back as compact JSON, or gives the reading error.
template <class T>
std::string round_trip(std::string_view text) {
  auto record = from_json<T>(parse(text));
  if (!record) return record.error().message;
  std::string written = to_json_text(to_json(record.value()));
  EXPECT_EQ(to_text(record.value()), written);
  return written;
}

// The same through an event payload, read as a buffered value.
template <class T>
std::string buffered_round_trip(std::string_view text) {
  auto record = from_buffered<T>(parse(text));
  if (!record) return record.error().message;
  return to_json_text(to_json(record.value()));
}

// An event family from an event message's name and data, written back as its object.
template <class F>
std::string event(std::string_view name, const char* data) {
  std::optional<Json> payload;
  if (data) payload = parse(data);
  auto family = from_parts<F>(name, payload);
  if (!family) return family.error().message;
  return to_json_text(to_json(family.value()));
}

TEST(Records, SharedValues) {
  EXPECT_EQ(round_trip<LogicalTime>(R"({"physical":"+10","delta":"007","x":1})"),
            R"({"delta":"7","physical":"10"})");
  EXPECT_EQ(round_trip<LogicalTime>(R"(["18446744073709551615","0"])"),
            R"({"delta":"0","physical":"18446744073709551615"})");
  EXPECT_EQ(round_trip<LogicalTime>(R"(["18446744073709551616","0"])"),
            "number too large to fit in target type");
  EXPECT_EQ(round_trip<LogicalTime>(R"(["1 ","0"])"), "invalid digit found in string");
  EXPECT_EQ(round_trip<LogicalTime>(R"({"physical":10,"delta":2})"),
            "invalid type: integer `2`, expected a string-encoded u64");
  EXPECT_EQ(round_trip<LogicalTime>(R"(["1","2","3"])"),
            "invalid length 3, expected fewer elements in array");
  EXPECT_EQ(buffered_round_trip<LogicalTime>(R"(["1","2","3"])"),
            "invalid length 3, expected 2 elements in sequence");
  EXPECT_EQ(round_trip<LogicalTime>("5"), "invalid type: integer `5`, expected struct LogicalTime");
  EXPECT_EQ(round_trip<SignalRef>("[4]"), R"({"signalId":4})");
  EXPECT_EQ(round_trip<SignalRef>(R"({"signalId":4,"element":null})"), R"({"signalId":4})");
  EXPECT_EQ(round_trip<SignalRef>(R"({"signalId":4,"element":0})"), R"({"element":0,"signalId":4})");
  EXPECT_EQ(round_trip<SignalRef>("[]"), "invalid length 0, expected struct SignalRef with 2 elements");
  EXPECT_EQ(round_trip<RequestRef>(R"({"clientId":18446744073709551615,"id":0})"),
            R"({"clientId":18446744073709551615,"id":0})");
  EXPECT_EQ(round_trip<RequestRef>(R"({"clientId":0,"id":0})"),
            "invalid value: integer `0`, expected a nonzero u64");
}

TEST(Records, SimulationRecords) {
  EXPECT_EQ(
      round_trip<SimulationInfo>(
          R"({"simulationId":3,"startTime":1.5,"state":"running","time":["0","0"],"trackedElements":0,"recordedEvents":"0","name":null})"),
      R"({"recordedEvents":"0","simulationId":3,"startTime":1.5,"state":"running","time":{"delta":"0","physical":"0"},"trackedElements":0})");
  EXPECT_EQ(
      round_trip<SimulationInfo>(
          R"([3,"n",5,{"running":null},["0","0"],"o","w","t",2,"18446744073709551615"])"),
      R"({"name":"n","recordedEvents":"18446744073709551615","simulationId":3,"simulatorOutputPath":"o","startTime":5.0,"state":"running","testcase":"t","time":{"delta":"0","physical":"0"},"trackedElements":2,"workspaceRoot":"w"})");
  EXPECT_EQ(round_trip<SimulationInfo>("[3]"),
            "invalid length 2, expected struct SimulationInfo with 10 elements");
  EXPECT_EQ(round_trip<SimulationInfo>(R"([3,null,1.5,"paused",["0","0"]])"),
            "invalid length 8, expected struct SimulationInfo with 10 elements");
  EXPECT_EQ(round_trip<SimulationInfo>(R"({"simulationId":"3"})"),
            "invalid type: string \"3\", expected u64");
  EXPECT_EQ(
      round_trip<SimulationInfo>(
          R"({"simulationId":3,"startTime":1.5,"state":"running","time":["0","0"],"trackedElements":0,"recordedEvents":12})"),
      "invalid type: integer `12`, expected a string");
  EXPECT_EQ(
      round_trip<SimulationInfo>(
          R"({"simulationId":3,"startTime":1.5,"state":{"running":1},"time":["0","0"],"trackedElements":0,"recordedEvents":"1"})"),
      "invalid type: integer `1`, expected unit");
  EXPECT_EQ(
      round_trip<SimulationInfo>(
          R"({"simulationId":3,"startTime":1.5,"state":{},"time":["0","0"],"trackedElements":0,"recordedEvents":"1"})"),
      "invalid value: map, expected map with a single key");
  EXPECT_EQ(round_trip<Report>(
                R"({"time":["1","0"],"message":"m","severity":"fatal","file":"f","line":1,"column":2})"),
            "unknown variant `fatal`, expected one of `note`, `warning`, `error`, `failure`");
  EXPECT_EQ(
      round_trip<Report>(
          R"({"time":["1","0"],"message":"m","severity":"note","file":"f","line":4294967296,"column":2})"),
      "invalid value: integer `4294967296`, expected u32");
  EXPECT_EQ(
      round_trip<StatsEvent>(
          R"({"time":["1","0"],"simulatedPerSecond":"340282366920938463463374607431768211455","trackedElements":1,"recordedEvents":"2"})"),
      R"({"recordedEvents":"2","simulatedPerSecond":"340282366920938463463374607431768211455","time":{"delta":"0","physical":"1"},"trackedElements":1})");
  EXPECT_EQ(round_trip<ReportsEvent>(R"({"reports":[]})"), R"({"reports":[]})");
  EXPECT_EQ(simulated_per_second(10, 5, 7), "0");
  EXPECT_EQ(simulated_per_second(0, 3, 0), "3000000");
  EXPECT_EQ(simulated_per_second(0, UINT64_MAX, 1), "18446744073709551615000000");
}

TEST(Records, SimulationEvents) {
  EXPECT_EQ(to_parts(SimulationEvent{SimulationEvent::Kind::Started, {}}).second, std::nullopt);
  EXPECT_EQ(event<SimulationEvent>("started", nullptr), R"({"event":"started"})");
  EXPECT_EQ(event<SimulationEvent>("started", "null"), R"({"event":"started"})");
  EXPECT_EQ(event<SimulationEvent>("started", "{}"),
            "invalid type: map, expected unit variant SimulationEvent::Started");
  EXPECT_EQ(event<SimulationEvent>("removed", "1"),
            "invalid type: integer `1`, expected unit variant SimulationEvent::Removed");
  EXPECT_EQ(event<SimulationEvent>("paused", nullptr), "missing field `data`");
  EXPECT_EQ(event<SimulationEvent>("paused", R"({"time":{"physical":"10","delta":"0"}})"),
            R"({"data":{"time":{"delta":"0","physical":"10"}},"event":"paused"})");
  EXPECT_EQ(event<SimulationEvent>("Paused", "{}"),
            "unknown variant `Paused`, expected one of `started`, `resumed`, `paused`, `stopped`, `time`, "
            "`reports`, "
            "`stats`, `removed`");
  EXPECT_EQ(event<SimulationsEvent>("simulationRemoved", R"({"simulationId":4})"),
            R"({"data":{"simulationId":4},"event":"simulationRemoved"})");
  EXPECT_EQ(event<SimulationsEvent>("x", "{}"),
            "unknown variant `x`, expected `simulationAdded` or `simulationRemoved`");
  EXPECT_EQ(event<RunsEvent>("runStopped", "{}"), "unknown variant `runStopped`, expected `runStarted`");
  EXPECT_EQ(
      event<RunsEvent>("runStarted", R"({"request":[1,2],"simulationId":3,"outputPath":"o"})"),
      R"({"data":{"outputPath":"o","request":{"clientId":1,"id":2},"simulationId":3},"event":"runStarted"})");
  EXPECT_EQ(event<RunsEvent>("runStarted", nullptr), "missing field `data`");
  // The object and array forms read straight from a value.
  auto read = [](const char* text) {
    auto family = from_json<SimulationEvent>(parse(text));
    return family ? to_json_text(to_json(family.value())) : family.error().message;
  };
  EXPECT_EQ(read(R"({"data":{"time":["10","2"]},"event":"time","extra":1})"),
            R"({"data":{"time":{"delta":"2","physical":"10"}},"event":"time"})");
  EXPECT_EQ(read(R"({"event":{"started":null}})"), R"({"event":"started"})");
  EXPECT_EQ(read(R"({"event":5})"), "invalid type: integer `5`, expected string or map");
  EXPECT_EQ(read(R"({"data":{}})"), "missing field `event`");
  EXPECT_EQ(read(R"(["started"])"), "invalid length 1, expected adjacently tagged enum SimulationEvent");
  EXPECT_EQ(read(R"(["started",null,1])"), "invalid length 3, expected fewer elements in array");
  EXPECT_EQ(read(R"([1,null])"), "invalid type: integer `1`, expected variant identifier");
  EXPECT_EQ(read(R"(["stopped",{"time":["1","0","2"]}])"),
            "invalid length 3, expected fewer elements in array");
  EXPECT_EQ(read(R"({"event":"stopped","data":{"time":["1","0","2"]}})"),
            "invalid length 3, expected 2 elements in sequence");
  EXPECT_EQ(read("true"), "invalid type: boolean `true`, expected adjacently tagged enum SimulationEvent");
}

TEST(Records, WorkspaceRecords) {
  EXPECT_EQ(round_trip<Testcase>(R"({"name":"a","fileName":"b"})"),
            R"({"attributes":[],"fileName":"b","name":"a"})");
  EXPECT_EQ(round_trip<Testcase>(R"(["lib.tb.test","tb.vhd"])"),
            R"({"attributes":[],"fileName":"tb.vhd","name":"lib.tb.test"})");
  EXPECT_EQ(round_trip<Testcase>(R"(["lib.tb.test"])"),
            "invalid length 1, expected struct Testcase with 4 elements");
  EXPECT_EQ(round_trip<Testcase>(R"({"name":"a","fileName":"b","attributes":null})"),
            "invalid type: null, expected a sequence");
  EXPECT_EQ(
      round_trip<Testcase>(R"({"name":"a","fileName":"b","range":[1,1,2,3],"attributes":["x"]})"),
      R"({"attributes":["x"],"fileName":"b","name":"a","range":{"endColumn":3,"endLine":2,"startColumn":1,"startLine":1}})");
  EXPECT_EQ(round_trip<WorkspaceDiagnostic>(R"({"severity":"warning","message":"m","filePath":null})"),
            R"({"message":"m","severity":"warning"})");
  EXPECT_EQ(round_trip<WorkspaceDiagnostic>(R"({"severity":"failure","message":"m"})"),
            "unknown variant `failure`, expected one of `error`, `warning`, `note`");
  EXPECT_EQ(round_trip<TestResult>(
                R"({"outcome":"passed","startedAt":1,"finishedAt":2,"outputPath":"o","durationMs":null})"),
            R"({"finishedAt":2,"outcome":"passed","outputPath":"o","startedAt":1})");
  EXPECT_EQ(round_trip<TestResult>(R"({"outcome":"passed","startedAt":"1","finishedAt":2,"outputPath":"o"})"),
            "invalid type: string \"1\", expected u64");
  EXPECT_EQ(round_trip<TestResult>("{}"), "missing field `outcome`");
  EXPECT_EQ(round_trip<TestResult>(R"({"outcome":"Passed"})"),
            "unknown variant `Passed`, expected one of `passed`, `failed`, `cancelled`");
  EXPECT_EQ(round_trip<TestResult>(R"({"outcome":2})"), "invalid type: integer `2`, expected string or map");
  EXPECT_EQ(
      round_trip<TestResult>(R"({"outcome":{"passed":{}},"startedAt":1,"finishedAt":2,"outputPath":"o"})"),
      "invalid type: map, expected unit");
  EXPECT_EQ(buffered_round_trip<TestResult>(
                R"({"outcome":{"passed":{}},"startedAt":1,"finishedAt":2,"outputPath":"o"})"),
            R"({"finishedAt":2,"outcome":"passed","outputPath":"o","startedAt":1})");
  EXPECT_EQ(round_trip<SourceRange>(R"({"startLine":-1,"startColumn":1,"endLine":1,"endColumn":1})"),
            "invalid value: integer `-1`, expected u32");
  EXPECT_EQ(round_trip<DiagnosticSet>(R"({"source":{"compile":null},"diagnostics":[]})"),
            R"({"diagnostics":[],"source":"compile"})");
  EXPECT_EQ(
      round_trip<WorkspaceSnapshot>(R"({"configPath":"c","testcases":[],"diagnostics":[],"results":{}})"),
      R"({"configPath":"c","diagnostics":[],"results":{},"testcases":[]})");
  EXPECT_EQ(round_trip<WorkspaceSnapshot>(R"({"configPath":5})"),
            "invalid type: integer `5`, expected a UTF-8 path string");
  EXPECT_EQ(round_trip<WorkspaceSnapshot>(R"({"configPath":"c","testcases":[],"diagnostics":[]})"),
            "missing field `results`");
  EXPECT_EQ(round_trip<WorkspaceSnapshot>(
                R"({"configPath":"c","testcases":[],"diagnostics":[],"results":{"a":{}}})"),
            "missing field `outcome`");
  EXPECT_EQ(
      round_trip<TestResults>(
          R"({"results":{"b":["failed",1,2,"o"],"a":["passed",1,2,"o",3],"b":["cancelled",1,2,"p"]}})"),
      R"({"results":{"a":{"durationMs":3,"finishedAt":2,"outcome":"passed","outputPath":"o","startedAt":1},"b":{"finishedAt":2,"outcome":"cancelled","outputPath":"p","startedAt":1}}})");
  EXPECT_EQ(round_trip<RunSummary>(R"({"outcome":"exited","exitCode":0})"),
            R"({"exitCode":0,"outcome":"exited"})");
  EXPECT_EQ(round_trip<RunSummary>(R"({"outcome":"failed","signal":-9})"),
            R"({"outcome":"failed","signal":-9})");
  EXPECT_EQ(round_trip<SimulationAttachedEvent>(R"([7,"t",[]])"),
            R"({"requests":[],"simulationId":7,"testcase":"t"})");
  EXPECT_EQ(round_trip<SimulationAttachedEvent>(R"([7,"t"])"),
            "invalid length 2, expected struct SimulationAttachedEvent with 5 elements");
  EXPECT_EQ(round_trip<SimulationAttachedEvent>(
                R"({"simulationId":9007199254740993,"testcase":"t","requests":[],"windows":[]})"),
            R"({"requests":[],"simulationId":9007199254740993,"testcase":"t","windows":[]})");
  EXPECT_EQ(
      round_trip<TestcaseFinishedEvent>(
          R"({"requests":[],"name":"a","name":"b","outcome":"failed","outputPath":"o","durationSecs":2,"finishedAt":5})"),
      R"({"durationSecs":2.0,"finishedAt":5,"name":"b","outcome":"failed","outputPath":"o","requests":[]})");
  EXPECT_EQ(
      round_trip<TestcaseFinishedEvent>(
          R"({"requests":[],"name":"a","outcome":"failed","outputPath":"o","durationSecs":2,"finishedAt":-1})"),
      "invalid value: integer `-1`, expected u64");
  EXPECT_EQ(round_trip<TestcaseFinishedEvent>(
                R"({"requests":[],"name":"a","outcome":"failed","outputPath":"o","durationSecs":2})"),
            "missing field `finishedAt`");
  EXPECT_EQ(round_trip<CompileProgressEvent>(R"(["work","a.vhd",1,3])"),
            R"({"filePath":"a.vhd","index":1,"library":"work","total":3})");
  EXPECT_EQ(round_trip<CompileProgressEvent>(R"(["work","a.vhd",1])"),
            "invalid length 3, expected struct CompileProgressEvent with 4 elements");
  EXPECT_EQ(round_trip<CompileProgressEvent>(R"(["work","a.vhd",1.5,3])"),
            "invalid type: floating point `1.5`, expected usize");
  EXPECT_EQ(
      round_trip<CompileFinishedEvent>(R"({"configPath":"c","requests":[],"success":null,"diagnostics":[]})"),
      "invalid type: null, expected a boolean");
  EXPECT_EQ(round_trip<SimulationFinishedEvent>(R"({"requests":[],"passed":1,"failed":0})"),
            "missing field `cancelled`");
}

TEST(Records, WorkspaceEvents) {
  EXPECT_EQ(event<WorkspaceEvent>("compileStarted", R"({"requests":[],"total":0})"),
            R"({"data":{"requests":[],"total":0},"event":"compileStarted"})");
  EXPECT_EQ(event<WorkspaceEvent>("compileStarted", nullptr), "missing field `data`");
  EXPECT_EQ(
      event<WorkspaceEvent>(
          "compileFinished",
          R"({"configPath":"c","requests":[],"success":true,"diagnostics":[],"simulationPatterns":null})"),
      R"({"data":{"configPath":"c","diagnostics":[],"requests":[],"success":true},"event":"compileFinished"})");
  EXPECT_EQ(event<WorkspaceEvent>("diagnostics", R"({"configPath":"c","source":"Compile","diagnostics":[]})"),
            "unknown variant `Compile`, expected one of `config`, `project`, `compile`, `simulation`");
  EXPECT_EQ(
      event<WorkspaceEvent>(
          "snapshot",
          R"({"configPath":"c","testcases":[],"diagnostics":[],"results":{"a":{"outcome":{"passed":{}},"startedAt":1,"finishedAt":2,"outputPath":"o"}}})"),
      R"({"data":{"configPath":"c","diagnostics":[],"results":{"a":{"finishedAt":2,"outcome":"passed","outputPath":"o","startedAt":1}},"testcases":[]},"event":"snapshot"})");
  EXPECT_EQ(
      event<WorkspaceEvent>("Snapshot", "{}"),
      "unknown variant `Snapshot`, expected one of `snapshot`, `testcaseList`, `diagnostics`, "
      "`compileStarted`, "
      "`compileProgress`, `compileFinished`, `simulationStarted`, `testcaseStarted`, `testcaseFinished`, "
      "`simulationFinished`, `simulationAttached`");
  auto with_envelope_members = from_json<WorkspaceEvent>(
      parse(R"({"type":"event","topic":"workspace:w","event":"testcaseList","data":{"testcases":[]}})"));
  ASSERT_TRUE(with_envelope_members);
  EXPECT_EQ(with_envelope_members->kind, WorkspaceEvent::Kind::TestcaseList);
}

TEST(Records, ViewEventsAndTopicEvents) {
  EXPECT_EQ(event<ViewEvent>("tilesInvalidated", R"({"signal":[3],"from":"1000","lastSeq":null})"),
            R"({"data":{"from":"1000","signal":{"signalId":3}},"event":"tilesInvalidated"})");
  EXPECT_EQ(event<ViewEvent>("tilesInvalidated", R"({"signal":[3],"from":"1000","lastSeq":0})"),
            R"({"data":{"from":"1000","lastSeq":0,"signal":{"signalId":3}},"event":"tilesInvalidated"})");
  EXPECT_EQ(event<ViewEvent>("tilesInvalidated", R"({"signal":[3],"from":1000})"),
            "invalid type: integer `1000`, expected a string-encoded u64");
  EXPECT_EQ(event<ViewEvent>("deltaCountsChanged", "{}"), "missing field `counts`");
  EXPECT_EQ(event<ViewEvent>("deltaCountsChanged", R"({"counts":[]})"),
            R"({"data":{"counts":[]},"event":"deltaCountsChanged"})");
  EXPECT_EQ(event<ViewEvent>("deltaCountsChanged", R"({"counts":[{"time":"5","count":"2"}]})"),
            R"({"data":{"counts":[{"count":"2","time":"5"}]},"event":"deltaCountsChanged"})");
  EXPECT_EQ(event<ViewEvent>("TilesInvalidated", "{}"),
            "unknown variant `TilesInvalidated`, expected `tilesInvalidated` or `deltaCountsChanged`");

  auto typed = TopicEvent::from_event(Event{Topic::simulation(9), "stopped", parse(R"({"time":["5","0"]})")});
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->topic.id(), 9u);
  EXPECT_EQ(std::get<SimulationEvent>(typed->event).kind, SimulationEvent::Kind::Stopped);
  auto view = TopicEvent::from_event(Event{Topic::view(2), "deltaCountsChanged", std::nullopt});
  ASSERT_FALSE(view);
  EXPECT_EQ(view.error().message, "missing field `data`");
}

TEST(Records, SignalAndTypeRecords) {
  EXPECT_EQ(round_trip<ValueRange>(R"({"kind":"pending","x":1})"), R"({"kind":"pending"})");
  EXPECT_EQ(round_trip<ValueRange>(R"({"kind":"number","min":1.5})"),
            R"({"kind":"number","max":null,"min":1.5})");
  EXPECT_EQ(round_trip<ValueRange>(
                R"({"kind":"vector","signedMin":"-1","signedMax":"0","unsignedMin":"0","unsignedMax":"1"})"),
            R"({"kind":"vector","signedMax":"0","signedMin":"-1","unsignedMax":"1","unsignedMin":"0"})");
  EXPECT_EQ(to_json_text(to_json(TimedValue{{1, 0}, Value::of_real(1.0 / 0.0)})),
            R"({"time":{"delta":"0","physical":"1"},"value":null})");
  EXPECT_EQ(round_trip<TypeDescription>(
                R"({"type":"integer","min":"-9223372036854775808","max":"7","direction":"downto"})"),
            R"({"direction":"downto","max":"7","min":"-9223372036854775808","type":"integer"})");
  EXPECT_EQ(
      round_trip<TypeDescription>(
          R"({"type":"array","left":0,"right":7,"direction":"to","length":8,"elementCount":8,"elementType":2,"vector":true})"),
      R"({"direction":"to","elementCount":8,"elementType":2,"left":0,"length":8,"right":7,"type":"array","vector":true})");
  EXPECT_EQ(round_trip<TypeDescription>(R"({"type":"enumeration","literalCount":300,"literals":["'a'"]})"),
            R"({"literalCount":300,"literals":["'a'"],"type":"enumeration"})");
  EXPECT_EQ(round_trip<TypeDescription>(R"({"type":"record"})"), "missing field `fieldCount`");
  EXPECT_EQ(
      round_trip<ScopeChild>(
          R"({"nodeId":1,"name":"u","kind":{"type":"designEntity","entity":"e","architecture":"a"},"childScopeCount":0,"signalCount":2})"),
      R"({"childScopeCount":0,"kind":{"architecture":"a","entity":"e","type":"designEntity"},"name":"u","nodeId":1,"signalCount":2})");
  EXPECT_EQ(to_json_text(to_json(SignalsFindValueResult{})), R"({"match":null})");
  EXPECT_EQ(
      to_json_text(to_json(SignalsValueAtResult{{Value::of_index(3), std::nullopt, Value::of_text("U")}})),
      R"({"values":[3,null,"U"]})");
}

TEST(Records, TypeMembersPageWithinTheBudget) {
  std::vector<TypeDescription> types(2);
  types[0].kind = TypeDescription::Kind::Enumeration;
  types[0].literals = {"a", "b", "c", "d", "e"};
  types[0].literal_count = 5;
  types[1].kind = TypeDescription::Kind::Bit;
  auto page = type_members(types, 1, 1, 2);
  ASSERT_TRUE(page);
  EXPECT_EQ(to_json_text(to_json(page.value())), R"({"items":["b","c"],"next":3,"total":5})");
  EXPECT_EQ(to_json_text(to_json(type_members(types, 1, 10, 5).value())), R"({"items":[],"total":5})");
  EXPECT_EQ(type_members(types, 0, 0, 1).error().message, "there is no type 0");
  EXPECT_EQ(type_members(types, 3, 0, 1).error().message, "there is no type 3");
  EXPECT_EQ(type_members(types, 2, 0, 1).error().message, "type 2 is neither an enumeration nor a record");
  EXPECT_EQ(type_members(types, 1, 0, 0).error().message, "the limit 0 isn't between 1 and 10000");
  types[0].literals = {std::string(983040, 'x'), "b"};
  auto huge = type_members(types, 1, 0, 10);
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->items.size(), 1u);
  EXPECT_EQ(huge->next, 1u);
}

TEST(Records, ResultLines) {
  const std::uint64_t second = 1000000000;
  EXPECT_EQ(format_result_line(TestOutcome::Passed, "lib.tb_uart.all", 65 * second, false),
            "passed    lib.tb_uart.all (1:05)");
  EXPECT_EQ(format_result_line(TestOutcome::Passed, "t", 59 * second + 400000000, false),
            "passed    t (59 s)");
  EXPECT_EQ(format_result_line(TestOutcome::Failed, "t", 59 * second + 500000000, false),
            "failed    t (1:00)");
  EXPECT_EQ(format_result_line(TestOutcome::Cancelled, "t", 3599 * second + 500000000, false),
            "cancelled t (1:00:00)");
  EXPECT_EQ(format_result_line(TestOutcome::Passed, "t", 7389 * second, false), "passed    t (2:03:09)");
  EXPECT_EQ(format_result_line(TestOutcome::Failed, "t", 7 * second, true),
            "\x1b[1;31mfailed   \x1b[0m t (7 s)");
}

}  // namespace
}  // namespace v1

#include "v1/operations.h"

#include <gtest/gtest.h>

#include <string>

#include "v1/json_text.h"

namespace v1 {
namespace {

// "ok " and the parameters written back, or the invalidParams or unknownOperation message.
std::string read(std::string_view op, const char* params) {
  std::optional<Json> value;
  if (params) value = parse_json(params).value();
  auto request = deserialize_params(op, value);
  if (!request) return request.error().to_protocol_error().message;
  std::string written = to_json_text(params_to_json(request->params));
  std::visit([&](const auto& record) { EXPECT_EQ(to_text(record), written); }, request->params);
  return "ok " + written;
}

struct Case {
  const char* op;
  const char* params;
  const char* expected;
};

// Every operation's parameter record from JSON: read and written back in sorted order, or the exact error.
const Case CASES[] = {
    // Empty parameters.
    {"simulation.list", nullptr, "ok {}"},
    {"simulation.list", "null", "ok {}"},
    {"simulation.list", R"({"x":1})", "ok {}"},
    {"simulation.list", "[]", "ok {}"},
    {"simulation.list", "[1]",
     "invalid parameters for \"simulation.list\": invalid length 1, expected fewer elements in array"},
    {"run.optimizations", "[1]",
     "invalid parameters for \"run.optimizations\": invalid length 1, expected fewer elements in array"},
    {"simulation.list", "\"x\"",
     "invalid parameters for \"simulation.list\": invalid type: string \"x\", expected struct Empty"},
    {"shutdownIfIdle", "5",
     "invalid parameters for \"shutdownIfIdle\": invalid type: integer `5`, expected struct Empty"},
    // Unknown operations.
    {"Hello", nullptr, "unknown operation \"Hello\""},
    {"workspace.releaseIfIdleX", nullptr, "unknown operation \"workspace.releaseIfIdleX\""},
    // Sessions and subscriptions.
    {"hello", nullptr, "invalid parameters for \"hello\": missing field `protocol`"},
    {"hello", R"({"protocol":1,"client":{"name":"tavik","version":"1.0.0"}})",
     R"(ok {"client":{"name":"tavik","version":"1.0.0"},"protocol":1})"},
    {"hello", R"([1,["tavik","1.0.0"]])", R"(ok {"client":{"name":"tavik","version":"1.0.0"},"protocol":1})"},
    {"hello", R"([1,{"name":"tavik","version":"1.0.0"}])",
     R"(ok {"client":{"name":"tavik","version":"1.0.0"},"protocol":1})"},
    {"hello", "[1]",
     "invalid parameters for \"hello\": invalid length 1, expected struct HelloParams with 2 elements"},
    {"hello", R"({"protocol":1.0,"client":["a","b"]})",
     "invalid parameters for \"hello\": invalid type: floating point `1.0`, expected u32"},
    {"hello", R"({"protocol":4294967296,"client":["a","b"]})",
     "invalid parameters for \"hello\": invalid value: integer `4294967296`, expected u32"},
    {"hello", R"({"protocol":18446744073709551616,"client":["a","b"]})",
     "invalid parameters for \"hello\": invalid value: integer `18446744073709551616`, expected u32"},
    {"hello", R"({"protocol":2,"client":["a","b"]})",
     R"(ok {"client":{"name":"a","version":"b"},"protocol":2})"},
    {"hello", R"({"Protocol":1,"client":["a","b"]})",
     "invalid parameters for \"hello\": missing field `protocol`"},
    {"subscribe", nullptr, "invalid parameters for \"subscribe\": missing field `topics`"},
    {"subscribe", R"({"topics":["runs"],"x":[1]})", R"(ok {"topics":["runs"]})"},
    {"subscribe", R"({"topics":[]})", R"(ok {"topics":[]})"},
    {"subscribe", R"({"topics":"runs"})",
     "invalid parameters for \"subscribe\": invalid type: string \"runs\", expected a sequence"},
    {"subscribe", R"({"topics":[1]})",
     "invalid parameters for \"subscribe\": invalid type: integer `1`, expected a topic string"},
    {"subscribe", R"({"topics":["runs","simulation:x"]})",
     "invalid parameters for \"subscribe\": invalid simulation id \"x\" in topic"},
    {"unsubscribe", R"({"topics":["view:3","simulation:007"]})",
     R"(ok {"topics":["view:3","simulation:7"]})"},
    {"workspace.releaseIfIdle", R"(["a","b"])",
     "invalid parameters for \"workspace.releaseIfIdle\": invalid length 2, expected fewer elements in "
     "array"},
    {"workspace.releaseIfIdle", R"({"workspaceRoot":5})",
     "invalid parameters for \"workspace.releaseIfIdle\": invalid type: integer `5`, expected a UTF-8 path "
     "string"},
    {"workspace.releaseIfIdle", R"({"workspaceRoot":"/w","x":1})", R"(ok {"workspaceRoot":"/w"})"},
    // Simulations and runs.
    {"simulation.pause", R"({"simulationId":"3"})",
     "invalid parameters for \"simulation.pause\": invalid type: string \"3\", expected u64"},
    {"simulation.stop", "[3]", R"(ok {"simulationId":3})"},
    {"simulation.start", R"({"simulationId":3})", R"(ok {"simulationId":3})"},
    {"simulation.start", R"({"simulationId":3,"runTime":null})", R"(ok {"simulationId":3})"},
    {"simulation.resume", R"({"simulationId":3,"runTime":1000000})",
     "invalid parameters for \"simulation.resume\": invalid type: integer `1000000`, expected a "
     "string-encoded u64"},
    {"simulation.start", R"({"simulationId":3,"runTime":"+1000000"})",
     R"(ok {"runTime":"1000000","simulationId":3})"},
    {"simulation.start", R"({"simulationId":3,"runTime":"-0"})",
     "invalid parameters for \"simulation.start\": invalid digit found in string"},
    {"simulation.start", R"({"simulationId":3,"runTime":""})",
     "invalid parameters for \"simulation.start\": cannot parse integer from empty string"},
    {"simulation.start", R"({"simulationId":3,"runTime":"18446744073709551616"})",
     "invalid parameters for \"simulation.start\": number too large to fit in target type"},
    {"simulation.start", R"({"simulationId":3,"runTime":"+"})",
     "invalid parameters for \"simulation.start\": invalid digit found in string"},
    {"simulation.reports", R"({"simulationId":3,"limit":1})",
     "invalid parameters for \"simulation.reports\": missing field `offset`"},
    {"simulation.reports", "[3,0]",
     "invalid parameters for \"simulation.reports\": invalid length 2, expected struct "
     "SimulationReportsParams with 3 elements"},
    {"simulation.reports", R"({"simulationId":3,"offset":0,"limit":0})",
     R"(ok {"limit":0,"offset":0,"simulationId":3})"},
    {"simulation.reports", R"({"simulationId":3,"offset":-1,"limit":0})",
     "invalid parameters for \"simulation.reports\": invalid value: integer `-1`, expected usize"},
    {"run.start", R"({"options":[],"cwd":"/"})",
     "invalid parameters for \"run.start\": invalid type: sequence, expected a map"},
    {"run.start", R"({"options":{"b":[1,{"x":null}],"a":true,"c":1.5}})",
     "invalid parameters for \"run.start\": missing field `cwd`"},
    {"run.start", R"({"options":{"b":[1,{"x":null}],"a":true,"c":1.5},"cwd":"/w"})",
     R"(ok {"cwd":"/w","options":{"a":true,"b":[1,{"x":null}],"c":1.5}})"},
    {"run.cancel", R"({"request":{"clientId":1}})",
     "invalid parameters for \"run.cancel\": missing field `id`"},
    {"run.cancel", R"({"request":null})",
     "invalid parameters for \"run.cancel\": invalid type: null, expected struct RequestRef"},
    {"run.cancel", R"({"request":{"clientId":0,"id":1}})",
     "invalid parameters for \"run.cancel\": invalid value: integer `0`, expected a nonzero u64"},
    {"run.cancel", R"({"request":[2,4294967296]})",
     "invalid parameters for \"run.cancel\": invalid value: integer `4294967296`, expected u32"},
    {"run.cancel", R"({"request":[2,7,1]})",
     "invalid parameters for \"run.cancel\": invalid length 3, expected fewer elements in array"},
    {"run.cancel", R"({"request":[]})",
     "invalid parameters for \"run.cancel\": invalid length 0, expected struct RequestRef with 2 elements"},
    {"run.cancel", R"({"request":{"clientId":"2","id":7}})",
     "invalid parameters for \"run.cancel\": invalid type: string \"2\", expected a nonzero u64"},
    {"run.cancel", R"({"request":[2,7]})", R"(ok {"request":{"clientId":2,"id":7}})"},
    // Signal queries.
    {"signals.valueAt", nullptr, "invalid parameters for \"signals.valueAt\": missing field `simulationId`"},
    {"signals.valueAt", R"({"simulationId":3,"signals":[{"signalId":7}],"time":["100","0"]})",
     R"(ok {"signals":[{"signalId":7}],"simulationId":3,"time":{"delta":"0","physical":"100"}})"},
    {"signals.valueAt",
     R"({"simulationId":3,"signals":[[7,null],[8,0]],"time":["100","0"],"wait":"available"})",
     R"(ok {"signals":[{"signalId":7},{"element":0,"signalId":8}],"simulationId":3,"time":{"delta":"0","physical":"100"},"wait":"available"})"},
    {"signals.valueAt", R"({"simulationId":3,"signals":[],"time":["1","0"],"wait":null})",
     R"(ok {"signals":[],"simulationId":3,"time":{"delta":"0","physical":"1"}})"},
    {"signals.valueAt", R"({"simulationId":3,"signals":[],"time":["1","0"],"wait":"now"})",
     "invalid parameters for \"signals.valueAt\": unknown variant `now`, expected `available`"},
    {"signals.valueAt", R"([3,[],["1","0"]])",
     R"(ok {"signals":[],"simulationId":3,"time":{"delta":"0","physical":"1"}})"},
    {"signals.valueAt", R"([3,[],["1","0"],null,1])",
     "invalid parameters for \"signals.valueAt\": invalid length 5, expected fewer elements in array"},
    {"signals.valueAt", R"({"simulationId":3,"signals":[],"time":[100,0]})",
     "invalid parameters for \"signals.valueAt\": invalid type: integer `100`, expected a string-encoded "
     "u64"},
    {"signals.valueAt", R"({"simulationId":3,"signals":[],"time":["10"]})",
     "invalid parameters for \"signals.valueAt\": invalid length 1, expected struct LogicalTime with 2 "
     "elements"},
    {"signals.valueAt", R"({"simulationId":3,"signals":[],"time":{"physical":"1"}})",
     "invalid parameters for \"signals.valueAt\": missing field `delta`"},
    {"signals.track", R"({"simulationId":3,"signals":null})",
     "invalid parameters for \"signals.track\": invalid type: null, expected a sequence"},
    {"signals.track", R"({"simulationId":3,"signals":[{"signalId":0}]})",
     "invalid parameters for \"signals.track\": invalid value: integer `0`, expected a nonzero u32"},
    {"signals.untrack", "[3]",
     "invalid parameters for \"signals.untrack\": invalid length 1, expected struct SignalsUntrackParams "
     "with 2 elements"},
    {"signals.resolve", R"({"simulationId":3,"paths":["a"]})",
     "invalid parameters for \"signals.resolve\": missing field `limit`"},
    {"signals.resolve", R"([3,["a"]])",
     "invalid parameters for \"signals.resolve\": invalid length 3, expected struct SignalsResolveParams "
     "with 4 elements"},
    {"signals.findTransition", R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":"forward"})",
     "invalid parameters for \"signals.findTransition\": missing field `granularity`"},
    {"signals.findTransition",
     R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":"Forward","granularity":"event"})",
     "invalid parameters for \"signals.findTransition\": unknown variant `Forward`, expected `forward` or "
     "`backward`"},
    {"signals.findTransition",
     R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":"forward","granularity":"event"})",
     "invalid parameters for \"signals.findTransition\": unknown variant `event`, expected `physical` or "
     "`delta`"},
    {"signals.findTransition",
     R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":{"backward":null},"granularity":"delta"})",
     R"(ok {"direction":"backward","from":{"delta":"0","physical":"0"},"granularity":"delta","signals":[],"simulationId":3})"},
    {"signals.findTransition",
     R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":{"backward":{}},"granularity":"delta"})",
     "invalid parameters for \"signals.findTransition\": invalid type: map, expected unit"},
    {"signals.findTransition",
     R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":{},"granularity":"delta"})",
     "invalid parameters for \"signals.findTransition\": invalid value: map, expected map with a single key"},
    {"signals.findTransition",
     R"({"simulationId":3,"signals":[],"from":["0","0"],"direction":["forward"],"granularity":"delta"})",
     "invalid parameters for \"signals.findTransition\": invalid type: sequence, expected string or map"},
    {"signals.findValue",
     R"({"simulationId":3,"targets":[[[7],7],[[7],4294967296],[[7],-1],[[7],0.5],[[7],"5"]],"from":["0","0"],"direction":"forward"})",
     R"(ok {"direction":"forward","from":{"delta":"0","physical":"0"},"simulationId":3,"targets":[{"signal":{"signalId":7},"value":7},{"signal":{"signalId":7},"value":4294967296.0},{"signal":{"signalId":7},"value":-1.0},{"signal":{"signalId":7},"value":0.5},{"signal":{"signalId":7},"value":"5"}]})"},
    {"signals.findValue",
     R"({"simulationId":3,"targets":[{"signal":[7],"value":true}],"from":["0","0"],"direction":"forward"})",
     "invalid parameters for \"signals.findValue\": data did not match any variant of untagged enum Value"},
    {"signals.findValue",
     R"({"simulationId":3,"targets":[],"from":["0","0"],"direction":"forward","wrap":"true"})",
     "invalid parameters for \"signals.findValue\": invalid type: string \"true\", expected a boolean"},
    {"signals.findValue", R"({"simulationId":3,"targets":[[[7]]],"from":["0","0"],"direction":"forward"})",
     "invalid parameters for \"signals.findValue\": invalid length 1, expected struct ValueTarget with 2 "
     "elements"},
    {"signals.eventsInRange", R"([3,[7],["0","0"],["9","0"],null,10])",
     R"(ok {"end":{"delta":"0","physical":"9"},"limit":10,"signal":{"signalId":7},"simulationId":3,"start":{"delta":"0","physical":"0"}})"},
    // Views.
    {"view.open", R"({"simulationId":"3"})",
     "invalid parameters for \"view.open\": invalid type: string \"3\", expected u64"},
    {"view.close", R"({"sessionId":0})",
     "invalid parameters for \"view.close\": invalid value: integer `0`, expected a nonzero u32"},
    {"view.close", R"({"sessionId":"1"})",
     "invalid parameters for \"view.close\": invalid type: string \"1\", expected a nonzero u32"},
    {"view.setVisibleSignals", R"({"sessionId":1})", R"(ok {"add":[],"remove":[],"sessionId":1})"},
    {"view.setVisibleSignals", R"({"sessionId":1,"add":null})",
     "invalid parameters for \"view.setVisibleSignals\": invalid type: null, expected a sequence"},
    {"view.setVisibleSignals", R"({"sessionId":1,"add":[{"signal":[2]},[[3],true]]})",
     R"(ok {"add":[{"analog":false,"signal":{"signalId":2}},{"analog":true,"signal":{"signalId":3}}],"remove":[],"sessionId":1})"},
    {"view.setVisibleSignals", R"({"sessionId":1,"add":[{"signal":[2],"analog":null}]})",
     "invalid parameters for \"view.setVisibleSignals\": invalid type: null, expected a boolean"},
    {"view.requestTiles", R"({"sessionId":1})",
     "invalid parameters for \"view.requestTiles\": missing field `tiles`"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[]})", R"(ok {"sessionId":1,"tiles":[]})"},
    {"view.requestTiles",
     R"({"sessionId":1,"tiles":[{"signal":{"signalId":7},"binning":"1000","bin":"5","times":["5100","5250"],"kind":"splitBin"}]})",
     R"(ok {"sessionId":1,"tiles":[{"bin":"5","binning":"1000","kind":"splitBin","signal":{"signalId":7},"times":["5100","5250"]}]})"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[["delta",[7,2],"10","0"]]})",
     R"(ok {"sessionId":1,"tiles":[{"index":"0","kind":"delta","signal":{"element":2,"signalId":7},"time":"10"}]})"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[[]]})",
     "invalid parameters for \"view.requestTiles\": missing field `kind`"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[{"signal":[7]}]})",
     "invalid parameters for \"view.requestTiles\": missing field `kind`"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[["physical",[7]]]})",
     "invalid parameters for \"view.requestTiles\": invalid length 1, expected struct variant "
     "TileId::Physical with 3 elements"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[["physical",[7],"1","0","x"]]})",
     "invalid parameters for \"view.requestTiles\": invalid length 4, expected 3 elements in sequence"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[["physical",[7,1,2],"1","0"]]})",
     "invalid parameters for \"view.requestTiles\": invalid length 3, expected 2 elements in sequence"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[{"kind":"Physical"}]})",
     "invalid parameters for \"view.requestTiles\": unknown variant `Physical`, expected one of `physical`, "
     "`delta`, `splitBin`"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[{"kind":1}]})",
     "invalid parameters for \"view.requestTiles\": invalid type: integer `1`, expected variant identifier"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":["x"]})",
     "invalid parameters for \"view.requestTiles\": invalid type: string \"x\", expected internally tagged "
     "enum TileId"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[["physical",[7],"250","0"]]})",
     "invalid parameters for \"view.requestTiles\": binning 250 isn't 1, 2 or 5 × 10ⁿ fs between 1 fs and "
     "10¹⁶ fs"},
    {"view.requestTiles", R"({"sessionId":1,"tiles":[["splitBin",[7],"10","3",["39","30"]]]})",
     R"(ok {"sessionId":1,"tiles":[{"bin":"3","binning":"10","kind":"splitBin","signal":{"signalId":7},"times":["39","30"]}]})"},
    {"view.deltaCounts", R"({"sessionId":1,"times":[5]})",
     "invalid parameters for \"view.deltaCounts\": invalid type: integer `5`, expected a string-encoded u64"},
    {"view.ack", R"({"sessionId":1,"seq":4294967296})",
     "invalid parameters for \"view.ack\": invalid value: integer `4294967296`, expected u32"},
    // Hierarchy.
    {"hierarchy.children",
     R"({"simulationId":7,"kind":"signals","offset":0,"limit":100,"parent":null,"filter":null})",
     R"(ok {"kind":"signals","limit":100,"offset":0,"simulationId":7})"},
    {"hierarchy.children", R"([7,null,"scopes",null,0,50])",
     R"(ok {"kind":"scopes","limit":50,"offset":0,"simulationId":7})"},
    {"hierarchy.children", "[7]",
     "invalid parameters for \"hierarchy.children\": invalid length 2, expected struct "
     "HierarchyChildrenParams with 6 elements"},
    {"hierarchy.children", R"([7,null,"scopes"])",
     "invalid parameters for \"hierarchy.children\": invalid length 4, expected struct "
     "HierarchyChildrenParams with 6 elements"},
    {"hierarchy.children", R"({"simulationId":7,"kind":"all","offset":0,"limit":1})",
     "invalid parameters for \"hierarchy.children\": unknown variant `all`, expected `scopes` or `signals`"},
    {"hierarchy.children", R"({"simulationId":7,"kind":{"signals":null},"offset":0,"limit":1,"parent":0})",
     "invalid parameters for \"hierarchy.children\": invalid value: integer `0`, expected a nonzero u32"},
    {"hierarchy.search", R"([7,"p"])",
     "invalid parameters for \"hierarchy.search\": invalid length 5, expected struct HierarchySearchParams "
     "with 6 elements"},
    {"hierarchy.search", R"({"simulationId":7,"pattern":"p","kind":"all","limit":1})",
     R"(ok {"kind":"all","limit":1,"pattern":"p","simulationId":7})"},
    {"hierarchy.locate", R"({"simulationId":7,"nodeIds":[0]})",
     "invalid parameters for \"hierarchy.locate\": invalid value: integer `0`, expected a nonzero u32"},
    {"hierarchy.types", R"({"simulationId":7,"typeIds":[]})", R"(ok {"simulationId":7,"typeIds":[]})"},
    {"hierarchy.typeMembers", R"({"simulationId":7,"typeId":1.5,"offset":0,"limit":1})",
     "invalid parameters for \"hierarchy.typeMembers\": invalid type: floating point `1.5`, expected a "
     "nonzero u32"},
    // Two bad members: the one whose key sorts first is reported.
    {"hierarchy.typeMembers", R"({"simulationId":"x","typeId":0,"offset":0})",
     "invalid parameters for \"hierarchy.typeMembers\": invalid type: string \"x\", expected u64"},
    // Workspaces and tests.
    {"workspace.open", R"({"WorkspaceRoot":"/w"})",
     "invalid parameters for \"workspace.open\": missing field `workspaceRoot`"},
    {"workspace.open", R"({"workspaceRoot":"/w","configPath":null})",
     "invalid parameters for \"workspace.open\": invalid type: null, expected a UTF-8 path string"},
    {"tests.compile", R"({"workspaceRoot":"/w","maxParallel":0})",
     "invalid parameters for \"tests.compile\": invalid value: integer `0`, expected a nonzero usize"},
    {"tests.compile", R"({"workspaceRoot":"/w","maxParallel":null})", R"(ok {"workspaceRoot":"/w"})"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[],"threads":"cores"})",
     R"(ok {"simulations":[],"threads":"cores","workspaceRoot":"/w"})"},
    {"tests.simulate",
     R"({"workspaceRoot":"/w","simulations":[],"threads":8,"keep":true,"window":"w1","maxParallel":2})",
     R"(ok {"keep":true,"maxParallel":2,"simulations":[],"threads":8,"window":"w1","workspaceRoot":"/w"})"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[],"threads":"8"})",
     "invalid parameters for \"tests.simulate\": invalid value: string \"8\", expected `cores`, `smt` or a "
     "positive number"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[],"threads":0})",
     "invalid parameters for \"tests.simulate\": invalid value: integer `0`, expected `cores`, `smt` or a "
     "positive number"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[],"threads":2.0})",
     "invalid parameters for \"tests.simulate\": invalid type: floating point `2.0`, expected `cores`, `smt` "
     "or a positive number"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[],"threads":null})",
     R"(ok {"simulations":[],"workspaceRoot":"/w"})"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":null})",
     "invalid parameters for \"tests.simulate\": invalid type: null, expected a sequence"},
    {"tests.simulate", R"(["/w"])",
     "invalid parameters for \"tests.simulate\": invalid length 1, expected struct TestsSimulateParams with "
     "6 elements"},
    {"tests.simulate", R"(["/w",[["lib.*"]]])",
     R"(ok {"simulations":[{"guiMode":false,"pattern":"lib.*"}],"workspaceRoot":"/w"})"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[{"pattern":"a","guiMode":null}]})",
     "invalid parameters for \"tests.simulate\": invalid type: null, expected a boolean"},
    // Options are a map from names to JSON values, not interpreted while reading.
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[{"pattern":"a","options":{"z":"1","a":5}}]})",
     R"(ok {"simulations":[{"guiMode":false,"options":{"a":5,"z":"1"},"pattern":"a"}],"workspaceRoot":"/w"})"},
    {"tests.simulate", R"({"workspaceRoot":"/w","simulations":[{"pattern":"a","options":[]}]})",
     "invalid parameters for \"tests.simulate\": invalid type: sequence, expected a map"},
    {"tests.cancel", R"({"workspaceRoot":"/w","request":null})", R"(ok {"workspaceRoot":"/w"})"},
    {"tests.results", R"({"workspaceRoot":"/w","maxParallel":3})", R"(ok {"workspaceRoot":"/w"})"},
};

TEST(Operations, ReadEveryParameterRecord) {
  for (const Case& c : CASES)
    EXPECT_EQ(read(c.op, c.params), c.expected) << c.op << " " << (c.params ? c.params : "");
}

TEST(Operations, RecordsAreWrittenStraightToTheEnvelope) {
  SimulationReportsResult page;
  page.total = 3;
  page.items.push_back(Report{{5, 1}, "m\n", Severity::Failure, "f.vhd", 3, 4});
  page.next = 1;
  EXPECT_EQ(encode_result(4, page), (Message{Response{4, to_json(page)}}.encode()));
  EXPECT_EQ(
      encode_result(4, page),
      R"({"type":"response","id":4,"result":{"items":[{"column":4,"file":"f.vhd","line":3,"message":"m\n","severity":"failure","time":{"delta":"1","physical":"5"}}],"next":1,"total":3}})");
  HelloParams hello{1, {"tavik", "1.0.0"}};
  EXPECT_EQ(
      encode_request(1, "hello", hello),
      R"({"type":"request","id":1,"op":"hello","params":{"client":{"name":"tavik","version":"1.0.0"},"protocol":1}})");
}

TEST(Operations, NamesAreExactAndKnowTheirPreHelloSet) {
  for (std::size_t i = 0; i <= static_cast<std::size_t>(Operation::RunOptimizations); ++i) {
    auto op = static_cast<Operation>(i);
    EXPECT_EQ(find_operation(operation_name(op)), op);
  }
  EXPECT_TRUE(allowed_before_hello(*find_operation("workspace.releaseIfIdle")));
  EXPECT_FALSE(allowed_before_hello(*find_operation("tests.compile")));
}

TEST(Operations, RunParamsBecomeRunnerCommands) {
  SimulationRunParams bounded{3, 300};
  EXPECT_EQ(runner_protocol::command_text(bounded.run_command()), "RunSimulation(ForTime(300))");
  SimulationRunParams unbounded{3, std::nullopt};
  EXPECT_EQ(runner_protocol::command_text(unbounded.run_command()), "RunSimulation(UntilEnd)");
}

TEST(Operations, SplitBinTilesAreCheckedByTheSession) {
  TileId tile;
  tile.kind = TileId::Kind::SplitBin;
  tile.binning = 10;
  tile.bin = 3;
  for (std::uint64_t t : {30, 39}) {
    tile.times = {t};
    EXPECT_FALSE(tile.check_split_bin()) << t;
  }
  for (std::uint64_t t : {29, 40}) {
    tile.times = {t};
    EXPECT_EQ(tile.check_split_bin(), "a time of a split-bin tile is outside its bin") << t;
  }
  tile.times = {35, 35};
  EXPECT_EQ(tile.check_split_bin(), "the times of a split-bin tile aren't sorted and distinct");
  tile.times.clear();
  EXPECT_EQ(tile.check_split_bin(), "a split-bin tile has 0 times, not 1 to 64");
  tile.times.assign(65, 0);
  EXPECT_EQ(tile.check_split_bin(), "a split-bin tile has 65 times, not 1 to 64");
  tile.bin = UINT64_MAX;
  tile.times = {1};
  EXPECT_EQ(tile.check_split_bin(), "a time of a split-bin tile is outside its bin");
  EXPECT_EQ(ProtocolError::invalid_tile(2, *tile.check_split_bin()).message,
            "tile 2 is invalid: a time of a split-bin tile is outside its bin");
}

TEST(Operations, BinningsAreOneTwoOrFiveTimesAPowerOfTen) {
  for (std::uint64_t binning : {1ull, 2ull, 5ull, 20ull, 500ull, 10000000000000000ull})
    EXPECT_FALSE(check_binning(binning));
  for (std::uint64_t binning : {0ull, 3ull, 7ull, 25ull, 250ull, 10000000000000001ull, 20000000000000000ull})
    EXPECT_TRUE(check_binning(binning)) << binning;
  EXPECT_EQ(check_binning(3), "binning 3 isn't 1, 2 or 5 × 10ⁿ fs between 1 fs and 10¹⁶ fs");
}

}  // namespace
}  // namespace v1

// Reading records straight from text against reading them from JSON values: over hand-written payloads, the
// fuzz seeds and their mutants, both give the same record or the same error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "v1/json_text.h"
#include "v1/operations.h"
#include "v1/signal_records.h"

namespace v1 {
namespace {

template <class T>
void expect_same_record(const JsonText& text) {
  auto json = parse_json(text.text());
  ASSERT_TRUE(json) << text.text();
  auto by_value = from_json<T>(json.value());
  auto by_text = from_text<T>(text);
  ASSERT_EQ(static_cast<bool>(by_value), static_cast<bool>(by_text))
      << text.text() << "\n"
      << (by_value ? by_text.error().message : by_value.error().message);
  if (by_value)
    EXPECT_TRUE(by_value.value() == by_text.value()) << text.text();
  else
    EXPECT_EQ(by_value.error().message, by_text.error().message) << text.text();
}

void expect_same_results(const JsonText& text) {
  expect_same_record<SimulationListResult>(text);
  expect_same_record<SimulationReportsResult>(text);
  expect_same_record<Report>(text);
  expect_same_record<WorkspaceSnapshot>(text);
  expect_same_record<TestResults>(text);
  expect_same_record<HelloResult>(text);
  expect_same_record<RunSummary>(text);
  expect_same_record<HierarchyTypesResult>(text);
  expect_same_record<SignalsResolveResult>(text);
  expect_same_record<SignalsValueRangeResult>(text);
  expect_same_record<SignalsFindValueResult>(text);
  expect_same_record<SignalsEventsInRangeResult>(text);
  expect_same_record<HierarchyChildrenResult>(text);
  expect_same_record<HierarchyLocateResult>(text);
  expect_same_record<OptimizationCatalog>(text);
  expect_same_record<ScopeChild>(text);
  expect_same_record<TileId>(text);
  expect_same_record<LogicalTime>(text);
  expect_same_record<SignalRef>(text);
  expect_same_record<Severity>(text);
}

void expect_same_params(std::string_view op, const std::optional<JsonText>& text) {
  std::optional<Json> json;
  if (text) json = parse_json(text->text()).value();
  auto by_value = deserialize_params(op, json);
  auto by_text = deserialize_params(op, text);
  std::string shown = text ? std::string(text->text()) : "(none)";
  ASSERT_EQ(static_cast<bool>(by_value), static_cast<bool>(by_text)) << op << " " << shown;
  if (by_value) {
    EXPECT_EQ(by_value->op, by_text->op);
    EXPECT_TRUE(by_value->params == by_text->params) << op << " " << shown;
  } else {
    EXPECT_EQ(by_value.error().to_protocol_error().message, by_text.error().to_protocol_error().message)
        << op << " " << shown;
  }
}

void expect_same_for_every_operation(const JsonText& text) {
  for (std::size_t i = 0; i <= static_cast<std::size_t>(Operation::RunOptimizations); ++i)
    expect_same_params(operation_name(static_cast<Operation>(i)), text);
}

// Compares the readers on a whole message: its parameters through its operation, its result through the
// result records. Text that is no JSON checks the same as it parses.
void expect_same_message(std::string_view text) {
  auto checked = JsonText::check(text);
  auto parsed = parse_json(text);
  ASSERT_EQ(static_cast<bool>(checked), static_cast<bool>(parsed)) << text;
  if (!parsed) {
    EXPECT_EQ(checked.error().render(), parsed.error().render()) << text;
    return;
  }
  auto message = TextMessage::decode(text);
  if (!message) return;
  if (const auto* request = std::get_if<TextRequest>(&message->kind)) {
    expect_same_params(request->op, request->params);
  } else if (const auto* response = std::get_if<TextResponse>(&message->kind)) {
    if (const auto* result = std::get_if<JsonText>(&response->outcome)) expect_same_results(*result);
  }
}

// Payloads with the edges where a text reader could part from the value reader: repeated keys, escaped keys,
// numbers in every form, nulls, array forms, unknown members, strings with escapes.
const char* const PAYLOADS[] = {
    "{}",
    "[]",
    "null",
    "true",
    "0",
    "-0",
    "\"note\"",
    "{\"note\":null}",
    "{\"note\":{}}",
    "{\"physical\":\"5\",\"delta\":\"0\"}",
    "{\"physical\":\"+5\",\"delta\":\"00\"}",
    "{\"physical\":\"\",\"delta\":\"0\"}",
    "{\"physical\":\"18446744073709551616\",\"delta\":\"0\"}",
    "{\"physical\":5,\"delta\":\"0\"}",
    "[\"5\",\"0\"]",
    "[\"5\",\"0\",\"1\"]",
    "[\"5\"]",
    "{\"signalId\":1}",
    "{\"signalId\":0}",
    "{\"signalId\":-0}",
    "{\"signalId\":1.0}",
    "{\"signalId\":1e0}",
    "{\"signalId\":4294967295,\"element\":null}",
    "{\"signalId\":4294967296}",
    "{\"signalId\":18446744073709551616}",
    "{\"signalId\":-1}",
    "{\"signalId\":1,\"element\":7,\"element\":null}",
    "{\"signalId\":\"x\",\"signalId\":3}",
    "{\"signalId\":3,\"signalId\":\"x\"}",
    "{\"sig\\u006ealId\":3}",
    "{\"signalId\":3,\"extra\":[{\"a\":[1,2,{\"b\":null}]},\"\\u00e9\\ud83d\\ude00\"]}",
    "[7]",
    "[7,null]",
    "[7,1,2]",
    " { \"signalId\" : 3 , \"element\" : 2 } ",
    "{\"total\":1,\"items\":[{\"time\":{\"physical\":\"1\",\"delta\":\"2\"},\"message\":\"a\\\"b\\n\\u0001\","
    "\"severity\":"
    "\"error\",\"file\":\"f.vhd\",\"line\":3,\"column\":4}],\"simulatorOutputPath\":\"/tmp/o\"}",
    "{\"total\":1,\"items\":[[[\"1\",\"2\"],\"m\",\"warning\",\"f\",3,4]]}",
    "{\"total\":1,\"items\":[{\"time\":[\"1\",\"2\"],\"message\":\"m\",\"severity\":{\"failure\":null},"
    "\"file\":\"f\","
    "\"line\":3,\"column\":4}]}",
    "{\"total\":1,\"items\":[{\"time\":[\"1\",\"2\"],\"message\":\"m\",\"severity\":\"fatal\",\"file\":\"f\","
    "\"line\":3,\"column\":4}]}",
    "{\"total\":1,\"items\":[{\"time\":[\"1\",\"2\"],\"message\":\"m\",\"severity\":\"note\",\"file\":\"f\","
    "\"line\":3}]}",
    "{\"total\":2,\"items\":[],\"items\":null}",
    "{\"total\":2,\"items\":null,\"items\":[]}",
    "{\"total\":1.5,\"items\":[]}",
    "{\"simulationId\":3,\"time\":{\"physical\":\"5\",\"delta\":\"0\"},\"signals\":[{\"signalId\":1},{"
    "\"signalId\":2,"
    "\"element\":3},[4,null]]}",
    "{\"simulationId\":3,\"time\":[\"5\",\"0\"],\"signals\":[{\"signalId\":0}]}",
    "{\"simulationId\":3,\"time\":[\"5\",\"0\"],\"signals\":{}}",
    "{\"client\":{\"name\":\"tavik\",\"version\":\"1.0.0\"},\"protocol\":1}",
    "{\"client\":{\"name\":\"tavik\",\"version\":\"1.0.0\"},\"protocol\":1,\"client\":null}",
    "{\"topic\":\"simulation:7\"}",
    "{\"topics\":[\"simulation:7\",\"runs\"]}",
    "{\"simulationId\":3,\"limit\":10,\"offset\":0,\"minSeverity\":\"warning\"}",
    "{\"simulationId\":3,\"start\":1e300}",
    "{\"simulationId\":3.0}",
    "{\"simulationId\":30000000000000000000000}",
    "{\"workspaceRoot\":\"/"
    "w\",\"simulations\":[{\"pattern\":\"lib.*\",\"guiMode\":true,\"options\":{\"a\":1,\"a\":[2]}}]"
    ",\"threads\":\"smt\",\"maxParallel\":2}",
    "{\"sessionId\":1,\"add\":null}",
    "{\"sessionId\":1,\"add\":[{\"signalId\":1}],\"remove\":[[2,3]],\"analog\":[]}",
    "{\"kind\":\"splitBin\",\"signal\":{\"signalId\":7},\"binning\":\"1000\",\"bin\":\"5\",\"times\":["
    "\"5100\"]}",
};

TEST(TextReading, PayloadsReadAsTheirValuesDo) {
  for (const char* payload : PAYLOADS) {
    auto text = JsonText::check(payload);
    ASSERT_TRUE(text) << payload;
    expect_same_results(text.value());
    expect_same_for_every_operation(text.value());
  }
  for (std::size_t i = 0; i <= static_cast<std::size_t>(Operation::RunOptimizations); ++i)
    expect_same_params(operation_name(static_cast<Operation>(i)), std::nullopt);
}

std::vector<std::string> fuzz_seeds() {
  const char* root = std::getenv("TAVIK_SOURCE_DIR");
  std::filesystem::path folder =
      std::filesystem::path(root ? root : ".") / "tavik-protocol/v1/testdata/fuzz_seeds";
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    seeds.push_back(text.str());
  }
  return seeds;
}

TEST(TextReading, FuzzSeedsAndTheirMutantsReadAsTheirValuesDo) {
  auto seeds = fuzz_seeds();
  ASSERT_FALSE(seeds.empty());
  // Each seed, and one mutant per byte: cut there, without the byte, or the byte replaced by one that changes
  // the structure or the type of a value, taken in turn.
  for (const std::string& seed : seeds) {
    expect_same_message(seed);
    for (std::size_t i = 0; i < seed.size(); ++i) {
      std::string mutant = seed;
      switch (i % 5) {
        case 0:
          mutant.resize(i);
          break;
        case 1:
          mutant.erase(i, 1);
          break;
        default:
          mutant[i] = "\"0{"[i % 5 - 2];
      }
      expect_same_message(mutant);
    }
  }
}

TEST(TextReading, MessagesKeepTheirPayloadsAsText) {
  std::string text = R"({"type":"response","id":7,"result":{"total":0,"items":[]},"trace":[1]})";
  auto message = TextMessage::decode(text);
  ASSERT_TRUE(message);
  const auto& response = std::get<TextResponse>(message->kind);
  EXPECT_EQ(response.id, 7u);
  EXPECT_EQ(std::get<JsonText>(response.outcome).text(), R"({"total":0,"items":[]})");
  auto request = accept_client_text(R"(["request",4,"signals.valueAt", {"simulationId":3} ])");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->params->text(), R"({"simulationId":3})");
  auto typed = deserialize_params(request->op, request->params);
  ASSERT_FALSE(typed);
  EXPECT_EQ(typed.error().to_protocol_error().message,
            "invalid parameters for \"signals.valueAt\": missing field `signals`");
}

}  // namespace
}  // namespace v1

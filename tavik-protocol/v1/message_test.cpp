#include "v1/message.h"

#include <gtest/gtest.h>

#include <string>

namespace v1 {
namespace {

std::string decode_error(std::string_view text) {
  auto message = Message::decode(text);
  return message ? std::string("ok") : message.error().render();
}

Request decode_request(std::string_view text) {
  auto message = Message::decode(text);
  EXPECT_TRUE(message) << (message ? "" : message.error().render());
  return std::get<Request>(message->kind);
}

TEST(Message, EncodesHelloInTheEnvelopeOrder) {
  Json params = Json::object();
  params["protocol"] = 1;
  params["client"] = Json{{"name", "tavik"}, {"version", "1.0.0"}};
  Message hello{Request{1, "hello", params, std::nullopt}};
  EXPECT_EQ(
      hello.encode(),
      R"({"type":"request","id":1,"op":"hello","params":{"client":{"name":"tavik","version":"1.0.0"},"protocol":1}})");
  auto back = Message::decode(hello.encode());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, hello);
}

TEST(Message, WritesErrorsInCodeMessageDataOrderAndEventsWithSortedData) {
  Message response{Response{3, ProtocolError::unknown_simulation(42)}};
  EXPECT_EQ(
      response.encode(),
      R"({"type":"response","id":3,"error":{"code":"unknownSimulation","message":"there is no simulation 0000000000002a","data":{"simulationId":42}}})");
  Json time = Json::object();
  time["physical"] = "5000000";
  time["delta"] = "0";
  Message event{Event{Topic::simulation(7), "time", Json{{"time", time}}}};
  EXPECT_EQ(
      event.encode(),
      R"({"type":"event","topic":"simulation:7","event":"time","data":{"time":{"delta":"0","physical":"5000000"}}})");
  Message bare{Event{Topic::simulation(7), "started", std::nullopt}};
  EXPECT_EQ(bare.encode(), R"({"type":"event","topic":"simulation:7","event":"started"})");
}

TEST(Message, ReadsMembersInAnyOrderAndNullAsAbsent) {
  Request request = decode_request(R"({"op":"hello","id":1,"type":"request"})");
  EXPECT_EQ(request.op, "hello");
  EXPECT_FALSE(request.params);
  Request nulls =
      decode_request(R"({"type":"request","id":2,"op":"x","params":null,"supersede":null,"trace":true})");
  EXPECT_FALSE(nulls.params);
  EXPECT_FALSE(nulls.supersede);
  Request array = decode_request(R"(["request",4,"simulation.list",{}])");
  EXPECT_EQ(array.id, 4u);
  EXPECT_TRUE(array.params);
}

TEST(Message, RefusesMalformedEnvelopes) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"type":"request","id":4294967296,"op":"x"})",
       "invalid value: integer `4294967296`, expected u32 at line 1 column 43"},
      {R"({"type":"request","id":-1,"op":"x"})",
       "invalid value: integer `-1`, expected u32 at line 1 column 35"},
      {R"({"type":"request","id":1.5,"op":"x"})",
       "invalid type: floating point `1.5`, expected u32 at line 1 column 36"},
      {R"({"type":"request","id":"1","op":"x"})",
       "invalid type: string \"1\", expected u32 at line 1 column 36"},
      {R"({"type":"notification","id":3})",
       "unknown variant `notification`, expected one of `request`, `response`, `event` at line 1 column 30"},
      {R"({"id":3})", "missing field `type` at line 1 column 8"},
      {R"({"type":"request","type":"request","id":1,"op":"x"})",
       "duplicate field `type` at line 1 column 51"},
      {R"({"type":"request","id":1,"id":2,"op":"x"})", "duplicate field `id` at line 1 column 41"},
      {R"({"type":"request","id":7,"op":5})",
       "invalid type: integer `5`, expected a string at line 1 column 32"},
      {R"({"type":"request","id":1})", "missing field `op` at line 1 column 25"},
      {R"({"type":"request","id":1,"op":"x"} {})", "trailing characters at line 1 column 36"},
      {R"({"type":"response","id":1})",
       "no variant of enum Outcome found in flattened data at line 1 column 26"},
      {R"({"type":"event","topic":"view:0","event":"x"})",
       "invalid session id \"0\" in topic at line 1 column 45"},
      {R"({"type":"response","id":1,"error":{"code":"x","code":"y","message":"m"}})",
       "duplicate field `code` at line 1 column 71"},
      {"5", "invalid type: integer `5`, expected internally tagged enum Message at line 1 column 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_error(c.text), c.error) << c.text;
}

TEST(Message, ResponsesTakeTheFirstOutcomeAndErrorsReadNullDataAsAbsent) {
  auto message = Message::decode(
      R"({"type":"response","id":1,"error":{"code":"internal","message":"x","data":null},"result":5})");
  ASSERT_TRUE(message);
  const auto& error = std::get<ProtocolError>(std::get<Response>(message->kind).outcome);
  EXPECT_EQ(error.code, ErrorCode::Internal);
  EXPECT_FALSE(error.data);
  auto hint =
      Message::decode(R"({"type":"response","id":1,"error":{"message":"x","code":"superseded","hint":1}})");
  ASSERT_TRUE(hint);
  EXPECT_EQ(
      decode_error(R"({"type":"response","id":1,"error":{"code":"nope","message":"x"}})"),
      "unknown variant `nope`, expected one of `helloRequired`, `incompatibleProtocol`, `invalidRequest`, "
      "`unknownOperation`, `invalidParams`, `messageTooLarge`, `superseded`, `unknownSimulation`, "
      "`workspaceNotOpen`, `unknownNode`, `unknownType`, `unknownSignal`, `invalidCursor`, `notTracked`, "
      "`unsupportedSignal`, `unknownSession`, `simulatorUnavailable`, `internal` at line 1 column 64");
}

TEST(Message, ServingSideRefusesWhatIsNotARequest) {
  auto unknown = accept_client_message(R"({"type":"notification","id":3})");
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error().id, 3u);
  EXPECT_EQ(
      unknown.error().error.message,
      "malformed request: unknown variant `notification`, expected one of `request`, `response`, `event` at "
      "line 1 column 30");
  auto event = accept_client_message(R"({"type":"event","topic":"runs","event":"x","id":9})");
  ASSERT_FALSE(event);
  EXPECT_EQ(event.error().id, 9u);
  EXPECT_EQ(event.error().error.message, "a client may only send requests");
  // Not one JSON value, or an id that is no u32: the connection is closed.
  for (const char* text : {R"({"type":"request","id":1,"op":"x"} 2)",
                           R"({"type":"request","id":"1","op":"x"})", R"({"type":"request","id":-1})"}) {
    auto refused = accept_client_message(text);
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.error().id) << text;
  }
}

// A peer's deeply nested parameters are refused with an error, never read until the stack runs out.
TEST(Message, RefusesDeeplyNestedParameters) {
  std::string text = R"({"type":"request","id":8,"op":"x","params":)" + std::string(100000, '[') +
                     std::string(100000, ']') + "}";
  auto refused = accept_client_message(text);
  ASSERT_FALSE(refused);
  EXPECT_FALSE(refused.error().id);
  EXPECT_EQ(refused.error().error.message,
            "malformed request: recursion limit exceeded at line 1 column 171");
}

TEST(Message, TheBudgetIsExactlyOneMebibyte) {
  std::string prefix = R"({"type":"request","id":5,"op":"x","params":")";
  std::string text = prefix + std::string(MESSAGE_BUDGET - prefix.size() - 2, 'a') + "\"}";
  ASSERT_EQ(text.size(), MESSAGE_BUDGET);
  EXPECT_TRUE(accept_client_message(text));
  std::string over = prefix + std::string(MESSAGE_BUDGET - prefix.size() - 1, 'a') + "\"}";
  auto refused = accept_client_message(over);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().id, 5u);
  EXPECT_EQ(refused.error().error.code, ErrorCode::MessageTooLarge);
  EXPECT_EQ(refused.error().error.message, "the request has 1048577 bytes, more than the budget of 1048576");
  EXPECT_EQ(to_json_text(*refused.error().error.data), R"({"budget":1048576})");
}

TEST(ProtocolErrors, BuildTheHubsMessages) {
  EXPECT_EQ(ProtocolError::hello_required("tests.compile").message, "\"tests.compile\" came before hello");
  EXPECT_EQ(ProtocolError::simulator_gone(255).message, "the simulator of simulation 000000000000ff is gone");
  EXPECT_FALSE(check_signal_count(10000));
  auto signals = check_signal_count(10001);
  ASSERT_TRUE(signals);
  EXPECT_EQ(signals->message, "the request names 10001 signals, more than 10000");
  EXPECT_EQ(to_json_text(*signals->data), R"({"maxSignals":10000})");
  EXPECT_FALSE(check_limit(1));
  EXPECT_FALSE(check_limit(10000));
  EXPECT_TRUE(check_limit(10001));
  EXPECT_EQ(check_limit(0)->message, "the limit 0 isn't between 1 and 10000");
  std::string error;
  ProtocolError::workspace_not_open("C:\\w s").write(error);
  EXPECT_EQ(error,
            R"({"code":"workspaceNotOpen","message":"the client hasn't opened the workspace C:\\w s"})");
  const std::uint64_t positions[] = {0, 2};
  EXPECT_EQ(ProtocolError::unknown_signal(positions).message,
            "the simulation has no such signal or element (signals [0, 2])");
  EXPECT_EQ(quoted_form("a\"b\\\t\n\r\x01'\xcc\x81"), "\"a\\\"b\\\\\\t\\n\\r\\u{1}'\\u{301}\"");
}

TEST(Topics, ParseAndPrint) {
  EXPECT_EQ(Topic::parse("simulation:007").value(), Topic::simulation(7));
  EXPECT_EQ(Topic::parse("simulation:9007199254740991").value().id(), MAX_SIMULATION_ID);
  EXPECT_EQ(Topic::parse("workspace:C:\\proj").value().root(), "C:\\proj");
  EXPECT_EQ(Topic::parse("view:4294967295").value(), Topic::view(UINT32_MAX));
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"simulation:+42", "invalid simulation id \"+42\" in topic"},
      {"simulation:-1", "invalid simulation id \"-1\" in topic"},
      {"simulation:0", "invalid simulation id \"0\" in topic"},
      {"simulation:", "invalid simulation id \"\" in topic"},
      {"simulation:9007199254740992", "invalid simulation id \"9007199254740992\" in topic"},
      {"view:0", "invalid session id \"0\" in topic"},
      {"view:4294967296", "invalid session id \"4294967296\" in topic"},
      {"view:x", "invalid session id \"x\" in topic"},
      {"workspace:", "workspace topic without a root"},
      {"Runs", "unknown topic \"Runs\""},
      {"simulations ", "unknown topic \"simulations \""},
  };
  for (const Case& c : cases) EXPECT_EQ(Topic::parse(c.text).error().render(), c.error) << c.text;
  for (const Topic& topic :
       {Topic::runs(), Topic::simulations(), Topic::workspace("w:x"), Topic::simulation(42), Topic::view(3)})
    EXPECT_EQ(Topic::parse(topic.text()).value(), topic);
}

}  // namespace
}  // namespace v1

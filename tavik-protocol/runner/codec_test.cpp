#include "runner/codec.h"

#include <gtest/gtest.h>

#include <limits>

#include "runner/simulation_id.h"

namespace runner_protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes encoded(const RunnerMessage& message) {
  Bytes out;
  encode_message(message, out);
  return out;
}

Bytes encoded(const RunnerCommand& command) {
  Bytes out;
  encode_command(command, out);
  return out;
}

SignalType integer(std::int64_t min, std::int64_t max, RangeDirection direction) {
  return {types::Integer{min, max, direction}};
}

TEST(RunnerProtocol, ByteFixtures) {
  EXPECT_EQ(encoded(RunnerMessage{messages::SimulationStarted{}}), (Bytes{0x00}));
  EXPECT_EQ(encoded(RunnerMessage{messages::SimulationStopped{}}), (Bytes{0x03}));
  EXPECT_EQ(encoded(RunnerCommand{commands::PauseSimulation{}}), (Bytes{0x01}));
  EXPECT_EQ(encoded(RunnerCommand{commands::RunSimulation{until::UntilEnd{}}}), (Bytes{0x00, 0x00}));
  EXPECT_EQ(encoded(RunnerCommand{commands::RunSimulation{until::ForTime{300}}}),
            (Bytes{0x00, 0x02, 0xAC, 0x02}));
  EXPECT_EQ(encoded(RunnerCommand{commands::Subscribe{{{5, 0}}}}), (Bytes{0x03, 0x01, 0x05, 0x00}));
  // The largest u32 takes five bytes, the largest u64 ten.
  EXPECT_EQ(encoded(RunnerCommand{commands::Unsubscribe{{{0xFFFFFFFFu, 0}}}}),
            (Bytes{0x04, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}));
  EXPECT_EQ(encoded(RunnerCommand{
                commands::RunSimulation{until::UntilTime{std::numeric_limits<std::uint64_t>::max()}}}),
            (Bytes{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

  EventsUpdate empty{{1, 2}, {3, 4}, {}, {}};
  EXPECT_EQ(encoded(RunnerMessage{empty}), (Bytes{0x05, 1, 2, 3, 4, 0x00, 0x00}));
  // Events of one, two and ten bytes per value.
  EventsUpdate two{{0, 0}, {300, 1}, {{{2, 0}, {{{127, 0}, 128}, {{300, 1}, 0xFFFFFFFFFFFFFFFFu}}}}, {}};
  EXPECT_EQ(encoded(RunnerMessage{two}),
            (Bytes{0x05, 0,    0,    0xAC, 0x02, 1,    1,    2,    0,    2,    0x7F, 0x00, 0x80, 0x01,
                   0xAC, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0}));

  // A hierarchy without name: the tag byte 0 and no string; an integer type -1 to 1 ascending.
  DesignHierarchy hierarchy{7, std::nullopt, 0.0, {}};
  Module top{std::nullopt, module_kinds::Package{}, {}, {{"s", 1, integer(-1, 1, RangeDirection::To)}}};
  hierarchy.root_modules.push_back(top);
  EXPECT_EQ(
      encoded(RunnerMessage{hierarchy}),
      (Bytes{0x04, 7, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x00, 0x01, 0, 1, 1, 's', 1, 0x02, 0x01, 0x02, 0x00}));
}

TEST(RunnerProtocol, CommandsDecode) {
  struct Case {
    Bytes bytes;
    RunnerCommand command;
  };
  std::vector<Case> cases = {
      {{0x00, 0x00}, commands::RunSimulation{until::UntilEnd{}}},
      {{0x00, 0x02, 0xAC, 0x02}, commands::RunSimulation{until::ForTime{300}}},
      {{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
       commands::RunSimulation{until::UntilTime{std::numeric_limits<std::uint64_t>::max()}}},
      {{0x01}, commands::PauseSimulation{}},
      {{0x02}, commands::StopSimulation{}},
      {{0x03, 0x01, 0x05, 0x00}, commands::Subscribe{{{5, 0}}}},
      {{0x04, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x07}, commands::Unsubscribe{{{0xFFFFFFFFu, 7}}}},
      // Trailing bytes after a complete command are not examined.
      {{0x02, 0xFF, 0xFF}, commands::StopSimulation{}},
  };
  for (const Case& c : cases) {
    auto decoded = decode_command(c.bytes);
    ASSERT_TRUE(decoded.ok()) << command_text(c.command);
    EXPECT_EQ(*decoded, c.command) << command_text(c.command);
  }
}

TEST(RunnerProtocol, CommandRefusals) {
  struct Case {
    Bytes bytes;
    std::string reason;
  };
  std::vector<Case> cases = {
      {{}, "the message ends inside an integer"},
      {{0x05}, "unknown variant 5 of RunnerCommand"},
      {{0x00, 0x03}, "unknown variant 3 of RunUntil"},
      {{0x00, 0x01, 0x80}, "the message ends inside an integer"},
      {{0x03, 0x01, 0x00, 0x00}, "a signal id is 0"},
      {{0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00}, "an integer is out of range"},
      {{0x00, 0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02},
       "an integer is out of range"},
      // Announces 2^40 pairs and holds one: refused without reserving room for them.
      {{0x03, 0x80, 0x80, 0x80, 0x80, 0x80, 0x20, 0x05, 0x00}, "the message ends inside an integer"},
  };
  for (const Case& c : cases) {
    auto decoded = decode_command(c.bytes);
    ASSERT_FALSE(decoded.ok()) << c.reason;
    EXPECT_EQ(decoded.error().message, c.reason);
  }
}

TEST(RunnerProtocol, MessagesRoundTrip) {
  types::Record record;
  record.fields.push_back({"valid", {SignalType{types::Bit{}}}, 0});
  record.fields.push_back(
      {"data", {SignalType{types::Array{7, 0, RangeDirection::Downto, 8, {SignalType{types::Logic{}}}}}}, 1});
  record.element_count = 9;
  Module inner{"u0", module_kinds::Generate{}, {}, {{"r", 3, SignalType{record}}}};
  Module top{"tb", module_kinds::DesignEntity{"tb", "sim"}, {inner}, {}};
  top.signals.push_back({"state", 1, SignalType{types::Enumeration{{"idle", "busy"}}}});
  top.signals.push_back({"x", 2, SignalType{types::Real{-1.5, 2.25, RangeDirection::Downto}}});
  top.signals.push_back({"n", 4, integer(std::numeric_limits<std::int64_t>::min(), 5, RangeDirection::To)});
  top.signals.push_back({"q", 5, SignalType{types::Unsupported{}}});
  Module block{std::nullopt, module_kinds::Block{}, {}, {}};
  DesignHierarchy hierarchy{0x1F3A, "case 1", 1.7e9, {top, block}};

  EventsUpdate update{{0, 0}, {10, 2}, {}, {}};
  update.signals.push_back({{3, 1}, {{{0, 0}, 1}, {{10, 1}, 0xFFFFFFFFFFFFFFFFu}}});
  update.reports.push_back({{10, 2}, "done \xC3\xA9", Severity::Failure, "tb.vhd", 12, 3});
  // Values of every length, each with more bytes after it.
  SignalEvents lengths{{4, 0}, {}};
  for (int k = 0; k < 64; ++k)
    lengths.events.push_back(
        {{(std::uint64_t{1} << k) - 1, static_cast<std::uint64_t>(k)}, std::uint64_t{1} << k});
  update.signals.push_back(lengths);
  update.signals.push_back({{5, 0}, {{{std::numeric_limits<std::uint64_t>::max(), 0}, 0}}});

  for (const RunnerMessage& message :
       {RunnerMessage{hierarchy}, RunnerMessage{update}, RunnerMessage{messages::SimulationResumed{}}}) {
    auto decoded = decode_message(encoded(message));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(*decoded, message);
  }
}

// The events of `update` encoded as they would be recorded, one by one.
EncodedEventsUpdate encoded_events(const EventsUpdate& update) {
  EncodedEventsUpdate out{update.start, update.end, {}, update.reports};
  for (const SignalEvents& signal : update.signals) {
    EncodedSignalEvents& encoded = out.signals.emplace_back(signal.element_id);
    for (const Event& event : signal.events) encoded.events.append(event.time, event.value);
  }
  return out;
}

TEST(RunnerProtocol, EventsEncodedAsTheyHappenGiveTheSameBytes) {
  EventsUpdate update{{1, 2}, {300, 1}, {}, {{{10, 2}, "done", Severity::Warning, "tb.vhd", 12, 3}}};
  // Every length of every field, near each boundary of a 7-bit group.
  SignalEvents lengths{{4, 7}, {}};
  for (int k = 0; k <= 64; ++k) {
    std::uint64_t power = k == 64 ? 0 : std::uint64_t{1} << k;
    for (std::uint64_t value : {power - 1, power, power + 1})
      lengths.events.push_back({{value, value >> (k % 7)}, ~value});
  }
  update.signals.push_back(lengths);
  update.signals.push_back({{9, 0}, {}});
  // Enough events for the buffer to grow several times.
  SignalEvents many{{0xFFFFFFFFu, 0xFFFFFFFFu}, {}};
  for (std::uint64_t k = 0; k < 5000; ++k) many.events.push_back({{k * 1000000, k % 3}, k * k});
  update.signals.push_back(many);

  Bytes expected = encoded(RunnerMessage{update});
  EncodedEventsUpdate recorded = encoded_events(update);
  Bytes out = {0xEE};
  encode_events_update(recorded, out);
  EXPECT_EQ(Bytes(out.begin() + 1, out.end()), expected);
  EXPECT_EQ(recorded.signals[0].events.count(), lengths.events.size());

  // Taking the events leaves the buffer empty and ready for more.
  EventBytes taken = recorded.signals[2].events.take();
  EXPECT_EQ(taken.count(), 5000u);
  EXPECT_TRUE(recorded.signals[2].events.empty());
  recorded.signals[2].events.append({1, 1}, 1);
  EXPECT_EQ(recorded.signals[2].events.bytes().size(), 3u);
  EXPECT_GE(recorded.signals[2].events.capacity(), taken.bytes().size());

  // A buffer of one event stays small: a client may subscribe to a million elements.
  EventBytes one;
  one.append({1, 0}, 1);
  EXPECT_LE(one.capacity(), 2 * EventBytes::MAX_EVENT_BYTES);

  Bytes empty;
  encode_events_update({{0, 0}, {1, 0}, {}, {}}, empty);
  EXPECT_EQ(empty, encoded(RunnerMessage{EventsUpdate{{0, 0}, {1, 0}, {}, {}}}));
}

TEST(RunnerProtocol, MessageRefusals) {
  Bytes bad_tag = {0x04, 1, 0x02};
  EXPECT_EQ(decode_message(bad_tag).error().message, "an optional value has the tag 2");
  Bytes not_utf8 = {0x04, 1, 0x01, 0x01, 0xFF};
  EXPECT_EQ(decode_message(not_utf8).error().message, "a string is not UTF-8");
  Bytes short_float = {0x04, 1, 0x00, 0, 0, 0};
  EXPECT_EQ(decode_message(short_float).error().message, "the message ends inside a float");
  Bytes bad_severity = {0x05, 0, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0x04};
  EXPECT_EQ(decode_message(bad_severity).error().message, "unknown variant 4 of Severity");
  EXPECT_EQ(decode_message(Bytes{0x06}).error().message, "unknown variant 6 of RunnerMessage");

  // Modules nested past the limit are refused rather than recursed into.
  Bytes deep = {0x04, 1, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  for (std::uint32_t k = 0; k <= MAX_MODULE_NESTING; ++k) deep.insert(deep.end(), {0x00, 0x03, 0x01});
  EXPECT_EQ(decode_message(deep).error().message, "modules nest deeper than 2048 levels");
  // So are arrays of arrays.
  Bytes deep_type = {0x04, 1, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x00, 0x03, 0x00, 0x01, 1, 's', 1};
  for (std::uint32_t k = 0; k <= MAX_TYPE_NESTING; ++k) deep_type.insert(deep_type.end(), {0x05, 0, 0, 0, 1});
  EXPECT_EQ(decode_message(deep_type).error().message, "a type nests deeper than 256 levels");
}

TEST(SimulationId, TextAndMarkerNames) {
  EXPECT_EQ(simulation_id_text(0x1F3A), "00000000001f3a");
  EXPECT_EQ(simulation_id_text(MAX_SIMULATION_ID), "1fffffffffffff");
  EXPECT_EQ(marker_name(9, 1), "9-00000000000001.server");
  EXPECT_EQ(marker_name(50123, 0x1F3A), "50123-00000000001f3a.server");
  EXPECT_EQ(parse_marker_name("50123-00000000001f3a.server"), (MarkerName{50123, 0x1F3A}));
  for (std::string_view bad :
       {"50123-0000000001f3a.server", "050123-00000000001f3a.server", "65536-00000000001f3a.server",
        "1-00000000001F3A.server", "1-00000000000000.server", "1-20000000000000.server",
        "1-00000000000001.srv", "-00000000000001.server", ".1-00000000000001.server.tmp"})
    EXPECT_FALSE(parse_marker_name(bad).has_value()) << bad;
}

}  // namespace
}  // namespace runner_protocol

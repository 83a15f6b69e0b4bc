#include "runtime/processes/waveforms.h"

#include <gtest/gtest.h>

#include "mir/layouts/records.h"
#include "runtime/signals/reductions.h"
#include "runtime/test_design.h"

namespace runtime::processes {
namespace {

constexpr Time NS = 1'000'000;
using Kind = Reject::Kind;

struct WaveformCase {
  std::vector<WaveformElement> elements;
  Reject reject;
  std::string_view error;
  Time reject_time;
};

TEST(Waveforms, DelayAndRejectRules) {
  std::vector<WaveformCase> cases = {
      {{{1, 0}, {2, 0}}, {Kind::Transport, 0}, "waveform delays are not strictly increasing", 0},
      {{{1, -1}, {2, 5}}, {Kind::Inertial, 0}, "negative delay in a waveform element", 0},
      {{{1, 3 * NS}}, {Kind::Limit, 5 * NS}, "reject time is greater than the first delay", 0},
      {{{1, 3 * NS}}, {Kind::Limit, -1}, "negative reject time", 0},
      {{{1, 4 * NS}}, {Kind::Transport, 0}, "", 0},
      {{{1, 4 * NS}, {0, 6 * NS}}, {Kind::Inertial, 0}, "", 4 * NS},
      {{{1, 4 * NS}}, {Kind::Limit, 2 * NS}, "", 2 * NS},
  };
  for (const WaveformCase& c : cases) {
    std::vector<ScalarTransaction> transactions;
    Time reject = -7;
    EXPECT_EQ(waveform_transactions(c.elements, c.reject, 10 * NS, transactions, reject), c.error);
    if (c.error.empty()) {
      EXPECT_EQ(reject, c.reject_time);
      EXPECT_EQ(transactions[0].delay, 10 * NS + c.elements[0].delay);
    }
  }
  std::vector<ScalarTransaction> transactions;
  Time reject = 0;
  std::vector<WaveformElement> far = {{1, TIME_HIGH}};
  ASSERT_EQ(waveform_transactions(far, {Kind::Transport, 0}, 10, transactions, reject), "");
  EXPECT_FALSE(time_valid(transactions[0].delay));  // past TIME'HIGH: no time
}

TEST(Waveforms, CompositeTargetsAndWaitLists) {
  testing::TestDesign design;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::vector<std::string> log;
  design.process([&](testing::ProcessRun& run) {
    if (run.step == 0) {
      // A record of two leaves, three elements: values per element in leaf order.
      std::uint32_t drivers[] = {drive_a, drive_b};
      Time delays[] = {1 * NS, 2 * NS, 3 * NS};
      std::uint64_t values[] = {1, 10, 2, 20, 3, 30};
      EXPECT_EQ(schedule_composite_waveform(drivers, delays, values, {Kind::Transport, 0}, 0), "");
      std::vector<std::uint32_t> signals = {a, b, a};
      wait_on(signals, 1, false, 0);
      EXPECT_EQ(signals.size(), 2u);
      return ProcessOutcome::Suspended;
    }
    log.push_back(std::to_string(testing::value_of(a)) + "," + std::to_string(testing::value_of(b)));
    std::vector<std::uint32_t> signals = {b, a};
    wait_on(signals, 1, false, 0);
    return ProcessOutcome::Suspended;
  });
  EXPECT_EQ(run_cycle(design.start(), std::nullopt).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1,10", "2,20", "3,30"}));
}

TEST(Reductions, FoldsOverRecordsAndArrays) {
  testing::TestDesign design;
  for (int k = 0; k < 4; ++k) design.signal(0);
  Kernel& kernel = design.start();
  module::Module& m = design.module();
  auto node = [&](const mir::layouts::LayoutHeader& header, std::uint32_t fields = 0) {
    auto place = m.read_only_heap.allocate(40 + 16 * fields, 3).value();
    mir::layouts::write_layout(place.pointer, header);
    return place.offset;
  };
  auto address = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  std::uint64_t id = node(mir::layouts::DiscreteLayout{0, 0xFFFFFFFE, true, mir::AccessType::U32});
  std::uint64_t pair = node(mir::layouts::ArrayLayout{0, 1, 4, 2 * 8 + 1, address(id)});
  std::uint64_t empty = node(mir::layouts::ArrayLayout{1, 0, 4, 1, address(id)});
  // record (x: id, y: array 0 to 1 of id, z: null array)
  std::uint64_t record = node(mir::layouts::RecordLayoutHeader{3, 12}, 3);
  std::byte* record_bytes = m.read_only_heap.base() + record;
  mir::layouts::write_field(record_bytes, 0, {0, address(id)});
  mir::layouts::write_field(record_bytes, 1, {4, address(pair)});
  mir::layouts::write_field(record_bytes, 2, {12, address(empty)});
  // Signal index 0 is never a leaf's ID (0xFFFFFFFF is not valid there).
  std::uint32_t ids[] = {module::id_of(1), module::id_of(2), module::id_of(3)};
  const auto* data = reinterpret_cast<const std::byte*>(ids);
  memory::SegmentBases bases = m.bases();

  kernel.now = 10 * NS;
  kernel.delta = 2;
  kernel.signals[2].event_time = 5 * NS;
  kernel.signals[2].event_delta = 1;
  kernel.signals[3].event_time = 7 * NS;
  kernel.signals[3].event_delta = 1;
  kernel.signals[1].active_time = 10 * NS;
  kernel.signals[1].active_delta = 2;

  bool event = false;
  signals::reduce_has_event(kernel, bases, address(record), data, event);
  EXPECT_FALSE(event);
  bool active = false;
  signals::reduce_is_active(kernel, bases, address(record), data, active);
  EXPECT_TRUE(active);
  Time last = TIME_HIGH;
  signals::reduce_last_event(kernel, bases, address(record), data, last);
  EXPECT_EQ(last, 3 * NS);
  std::optional<signals::EventStamp> latest;
  signals::latest_event(kernel, bases, address(record), data, latest);
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->time, 7 * NS);
  kernel.signals[2].event_time = 7 * NS;
  kernel.signals[2].event_delta = 2;
  signals::latest_event(kernel, bases, address(record), data, latest);
  EXPECT_EQ(latest->delta, 2u);
  Time untouched = 42;
  signals::reduce_last_active(kernel, bases, address(empty), data, untouched);
  EXPECT_EQ(untouched, 42);
}

}  // namespace
}  // namespace runtime::processes

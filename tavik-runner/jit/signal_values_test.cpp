// Native transactions on a vector or a record of drivers from the values of a view of signals of its shape
// leave the signals as the interpreter's do.
#include <gtest/gtest.h>

#include "jit/process_design.h"
#include "runtime/module/constants.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;
namespace layouts = mir::layouts;

// How the process of run_rotation schedules its vector: the direction of each view's layout (a descending
// one with an ID stride of -4), the places the source's IDs are rotated by, the delay, whether the source
// view takes the target's layout node (of the target's direction) instead of one of its own, whether both
// layouts are read from locals rather than immediates, whether the drivers are elidable (quiet while nothing
// is pending, so that their own value only forces the delta cycle), and the signals' initial values.
struct Rotation {
  bool target_descending = false;
  bool source_descending = false;
  std::size_t shift = 1;
  std::int64_t delay = 0;
  mir::DelayMechanism mechanism = mir::DelayMechanism::inertial();
  bool shared_layout = false;
  bool layouts_in_locals = false;
  bool elidable = false;
  std::vector<std::uint64_t> initial = {1, 2, 3};
  // Views of a record (first: ID, middle: vector of the IDs between, last: ID) instead of a vector, the
  // middle vector in each view's direction; with `spread`, the vector 8 bytes on, its IDs not packed.
  bool record = false;
  bool spread = false;
};

// A process woken every time unit by its own signal t that schedules a vector of signals from the same
// signals rotated by `rotation.shift` places, reading them in place: the values of t and the vector at
// `deadline`, and whether the process ran native code.
std::vector<std::uint64_t> run_rotation(Settings settings, runtime::Time deadline, const Rotation& rotation) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t t = design.signal(0);
  std::uint32_t t_driver = design.direct_driver(t);
  std::vector<std::uint32_t> signals;
  std::vector<std::uint32_t> drivers;
  for (std::uint64_t initial : rotation.initial) {
    signals.push_back(design.signal(initial));
    drivers.push_back(design.direct_driver(signals.back(), rotation.elidable));
  }
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(runtime::module::push_layout_node(module.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  const auto last = static_cast<std::int32_t>(signals.size() - 1);
  const std::uint64_t size = 4 * signals.size();
  auto id_vector = [&](bool descending) {
    return descending ? node(layouts::ArrayLayout{last, 0, -4, size << 1, id_word})
                      : node(layouts::ArrayLayout{0, last, 4, size << 1 | 1, id_word});
  };
  auto id_view = [&](bool descending) {
    if (!rotation.record) return id_vector(descending);
    const auto inner_last = static_cast<std::int32_t>(signals.size() - 3);
    const std::uint64_t inner_size = 4 * (signals.size() - 2);
    std::uint64_t inner = descending
                              ? node(layouts::ArrayLayout{inner_last, 0, -4, inner_size << 1, id_word})
                              : node(layouts::ArrayLayout{0, inner_last, 4, inner_size << 1 | 1, id_word});
    std::vector<runtime::module::SizedLayout> fields{
        {id_word, 4, 2},
        {inner, inner_size, static_cast<std::uint8_t>(rotation.spread ? 3 : 2)},
        {id_word, 4, 2}};
    return runtime::module::record_layout(module, fields).value().layout;
  };
  std::uint64_t target_layout = id_view(rotation.target_descending);
  std::uint64_t source_layout = rotation.shared_layout ? target_layout : id_view(rotation.source_descending);
  std::vector<std::uint32_t> rotated;
  for (std::size_t k = 0; k < signals.size(); ++k)
    rotated.push_back(signals[(k + rotation.shift) % signals.size()]);
  // A spread record's IDs leave a word unused before its vector; one more past its last field fills the
  // size that it may round up to.
  auto laid_out = [&](std::vector<std::uint32_t> ids) {
    if (rotation.spread) {
      ids.insert(ids.begin() + 1, ids.front());
      ids.push_back(ids.back());
    }
    return ids;
  };
  std::uint64_t source =
      read_only(runtime::module::id_layout(module, laid_out(rotated), source_layout).value().data);
  std::uint64_t target =
      read_only(runtime::module::id_layout(module, laid_out(drivers), target_layout).value().data);
  std::vector<Instruction> code{read(t, 0),
                                ins::CallPredefined2sTo1s{P::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
                                drive(t_driver, loc(1), 1)};
  ScalarSource target_view_layout = imm(target_layout);
  ScalarSource source_view_layout = imm(source_layout);
  if (rotation.layouts_in_locals) {
    code.push_back(ins::CopyScalar{target_view_layout, LocalIndex{2}});
    code.push_back(ins::CopyScalar{source_view_layout, LocalIndex{3}});
    target_view_layout = loc(2);
    source_view_layout = loc(3);
  }
  code.push_back(ins::ScheduleSignalValues{{imm(target), target_view_layout},
                                           {imm(source), source_view_layout},
                                           imm(static_cast<std::uint64_t>(rotation.delay)),
                                           rotation.mechanism,
                                           site()});
  code.push_back(static_wait(0));
  std::uint32_t process = define(module, 0, 0, 4, code);
  module.processes.push_back({0, 0xFFFFFFFFu, process, 0, false});
  design.watch(t, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(process).native_process = true;
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, deadline);
  std::vector<std::uint64_t> values;
  values.push_back(kernel.signals[runtime::module::index_of(t)].value);
  for (std::uint32_t signal : signals)
    values.push_back(kernel.signals[runtime::module::index_of(signal)].value);
  values.push_back(module.jit->function_entries[~process].current() == EntryState::Compiled);
  native.finish();
  return values;
}

TEST(NativeSignalValues, RotateAsInTheInterpreter) {
  using M = mir::DelayMechanism;
  // Each direction of either view; the vector given its own values (a quiet driver only forces the delta
  // cycle); delays of one and of two activations, the second finding a transaction still pending.
  const Rotation cases[] = {
      {},
      {true, true, 1, 0, M::inertial()},
      {true, false, 1, 0, M::inertial()},
      {false, true, 2, 0, M::inertial()},
      {false, false, 0, 0, M::inertial()},
      {true, false, 0, 0, M::transport()},
      {false, false, 1, 1, M::inertial()},
      {false, true, 1, 2, M::inertial()},
      {true, false, 2, 2, M::transport()},
      // One layout node for both views, as an immediate and from a local; layouts from locals that differ.
      {false, false, 1, 0, M::inertial(), true},
      {true, true, 1, 0, M::inertial(), true, true},
      {true, false, 1, 0, M::inertial(), false, true},
      {false, false, 1, 1, M::transport(), true, true},
      // Elidable drivers: all given their own values; runs of them between changed elements, at zero delay
      // and later.
      {false, false, 0, 0, M::inertial(), true, false, true},
      {false, false, 1, 0, M::inertial(), true, false, true, {1, 1, 2, 2}},
      {true, false, 1, 0, M::inertial(), false, true, true, {1, 1, 1, 2, 2}},
      {false, false, 1, 0, M::inertial(), true, true, true, {4, 4, 4, 5, 5, 5, 4}},
      {true, true, 3, 0, M::transport(), false, false, true, {4, 4, 4, 5, 5, 5, 4}},
      {false, false, 1, 1, M::inertial(), true, false, true, {4, 4, 4, 5, 5, 5, 4}},
  };
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    for (runtime::Time deadline : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << "case " << c << " at " << deadline);
      std::vector<std::uint64_t> eager = run_rotation({Mode::Eager, 1, 1}, deadline, cases[c]);
      std::vector<std::uint64_t> off = run_rotation({Mode::Off, 1, 1}, deadline, cases[c]);
      EXPECT_EQ(eager.back(), 1u);
      eager.back() = off.back();
      EXPECT_EQ(eager, off);
    }
  }
  // Records of one layout node for both views, which native code schedules: a scalar field changed and the
  // vector field unchanged, and the reverse; quiet drivers given their own values; the layout as an immediate
  // and from a local; delays of one and two activations. Then two layout nodes of one shape, from locals and
  // immediates, the source's vector running the other way, and IDs not packed: those the helper schedules.
  Rotation records[] = {
      {false, false, 1, 0, M::inertial(), true, false, false, {1, 2, 3}},
      {false, false, 1, 0, M::inertial(), true, false, true, {7, 1, 1, 1, 7}},
      {false, false, 1, 0, M::inertial(), true, true, true, {7, 1, 1, 1, 7}},
      {true, true, 2, 0, M::inertial(), true, true, true, {4, 4, 5, 5, 4, 4}},
      {false, false, 0, 0, M::inertial(), true, false, true, {4, 4, 5, 5}},
      {false, false, 1, 1, M::inertial(), true, true, true, {4, 4, 5, 5}},
      {true, true, 1, 2, M::transport(), true, false, false, {1, 2, 3, 4}},
      {false, false, 1, 0, M::inertial(), false, true, true, {7, 1, 1, 1, 7}},
      {false, true, 1, 0, M::transport(), false, false, false, {1, 2, 3, 4}},
      {false, false, 1, 0, M::inertial(), false, false, true, {7, 1, 1, 1, 7}},
      {false, false, 1, 0, M::inertial(), true, true, false, {1, 2, 3, 4}},
  };
  for (std::size_t c = 0; c < std::size(records); ++c) {
    records[c].record = true;
    records[c].spread = c + 2 >= std::size(records);
    for (runtime::Time deadline : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << "record case " << c << " at " << deadline);
      std::vector<std::uint64_t> eager = run_rotation({Mode::Eager, 1, 1}, deadline, records[c]);
      std::vector<std::uint64_t> off = run_rotation({Mode::Off, 1, 1}, deadline, records[c]);
      EXPECT_EQ(eager.back(), 1u);
      eager.back() = off.back();
      EXPECT_EQ(eager, off);
    }
  }
  // One rotation per activation, each reading the values before its own transactions.
  EXPECT_EQ(run_rotation({Mode::Eager, 1, 1}, 0, {}), (std::vector<std::uint64_t>{0, 2, 3, 1, 1}));
  EXPECT_EQ(run_rotation({Mode::Eager, 1, 1}, 1, {}), (std::vector<std::uint64_t>{1, 3, 1, 2, 1}));
  // Views of opposite directions pair their elements in the same places.
  EXPECT_EQ(run_rotation({Mode::Eager, 1, 1}, 0, {true, false, 1, 0, M::inertial()}),
            (std::vector<std::uint64_t>{0, 2, 3, 1, 1}));
  // A delay of two activations: the first rotation is seen from the third.
  EXPECT_EQ(run_rotation({Mode::Eager, 1, 1}, 1, {false, false, 1, 2, M::transport()}),
            (std::vector<std::uint64_t>{1, 1, 2, 3, 1}));
}

}  // namespace
}  // namespace jit::test

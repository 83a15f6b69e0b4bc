// Native transactions on a vector of drivers from the values of a vector of signals leave the signals as the
// interpreter's do.
#include <gtest/gtest.h>

#include "jit/process_design.h"
#include "runtime/module/constants.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;
namespace layouts = mir::layouts;

// A process woken every time unit by its own signal t that rotates the three signals of a vector by one
// place at zero delay, reading them in place: the values of t and the vector at `deadline`.
std::vector<std::uint64_t> run_rotation(Settings settings, runtime::Time deadline) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t t = design.signal(0);
  std::uint32_t t_driver = design.direct_driver(t);
  std::vector<std::uint32_t> signals;
  std::vector<std::uint32_t> drivers;
  for (std::uint64_t initial : {1u, 2u, 3u}) {
    signals.push_back(design.signal(initial));
    drivers.push_back(design.direct_driver(signals.back()));
  }
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(runtime::module::push_layout_node(module.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t id_vector = node(layouts::ArrayLayout{0, 2, 4, 12 << 1 | 1, id_word});
  const std::uint32_t rotated[] = {signals[1], signals[2], signals[0]};
  std::uint64_t source = read_only(runtime::module::id_layout(module, rotated, id_vector).value().data);
  std::uint64_t target = read_only(runtime::module::id_layout(module, drivers, id_vector).value().data);
  std::uint32_t process =
      define(module, 0, 0, 2,
             {read(t, 0), ins::CallPredefined2sTo1s{P::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
              drive(t_driver, loc(1), 1),
              ins::ScheduleSignalValues{{imm(target), imm(id_vector)},
                                        {imm(source), imm(id_vector)},
                                        imm(0),
                                        mir::DelayMechanism::inertial(),
                                        site()},
              static_wait(0)});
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
  for (runtime::Time deadline : {0, 1, 2, 3}) {
    SCOPED_TRACE(deadline);
    std::vector<std::uint64_t> eager = run_rotation({Mode::Eager, 1, 1}, deadline);
    std::vector<std::uint64_t> off = run_rotation({Mode::Off, 1, 1}, deadline);
    EXPECT_EQ(eager.back(), 1u);
    eager.back() = off.back();
    EXPECT_EQ(eager, off);
  }
  // One rotation per activation, each reading the values before its own transactions.
  EXPECT_EQ(run_rotation({Mode::Eager, 1, 1}, 0), (std::vector<std::uint64_t>{0, 2, 3, 1, 1}));
  EXPECT_EQ(run_rotation({Mode::Eager, 1, 1}, 1), (std::vector<std::uint64_t>{1, 3, 1, 2, 1}));
}

}  // namespace
}  // namespace jit::test

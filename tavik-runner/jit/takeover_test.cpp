// A process that loops over procedures that wait, run on the interpreter until its native code is installed:
// the native code takes over the activation suspended inside the procedures, and the run agrees with the
// interpreter's.
#include <gtest/gtest.h>

#include <functional>

#include "jit/calling_process.h"
#include "memory/segmented_address.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

mir::WaitTriggers timed(std::uint64_t delay) {
  return {mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, imm(delay)}, std::nullopt};
}

// A procedure of one argument and one result that waits `rounds` times for 3 units and answers its argument
// doubled.
std::uint32_t define_waiting(runtime::module::Module& module, std::uint64_t rounds) {
  return define(module, 1, 1, 4,
                {ins::CopyScalar{imm(rounds), LocalIndex{2}},
                 ins::Wait{timed(3), mir::WaitSiteId::from_index(2), site(), label(2)},  // 1
                 ins::CallPredefined2sTo1sChecked{P::IntegerMinus, loc(2), imm(1), site(), LocalIndex{2}},
                 ins::BranchOn2s{P::IntegerEquality, true, loc(2), imm(0), LocalIndex{3}, label(1)},
                 ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), loc(0), site(), LocalIndex{1}},
                 ins::Return{}});
}

// A process that never waits itself: after `start`, each turn counts, runs `turn` (a call of a procedure that
// waits, and what gives local 1 the value to add) and adds that value to the sum, driving count and sum.
// Locals 0 to 2 are the count, the value and the sum; the others are those of `start` and `turn`.
std::uint32_t define_looping(runtime::module::Module& module, CallingDesign& calling, std::uint32_t locals,
                             std::vector<Instruction> start, std::vector<Instruction> turn) {
  std::vector<Instruction> body = {ins::CopyScalar{imm(0), LocalIndex{0}},
                                   ins::CopyScalar{imm(0), LocalIndex{2}}};
  for (Instruction& instruction : start) body.push_back(std::move(instruction));
  const auto head = static_cast<std::uint32_t>(body.size());
  body.push_back(ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}});
  for (Instruction& instruction : turn) body.push_back(std::move(instruction));
  body.push_back(ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(2), loc(1), site(), LocalIndex{2}});
  body.push_back(drive(calling.count_driver, loc(0), 0));
  body.push_back(drive(calling.sum_driver, loc(2), 0));
  body.push_back(ins::Jump{label(head)});
  return define(module, 0, 0, locals, std::move(body));
}

using Build = std::function<std::uint32_t(runtime::module::Module&, CallingDesign&)>;

struct Case {
  const char* name;
  Build build;
  bool taken_over;  // in mode on at threshold 1
};

std::vector<Case> cases() {
  return {
      {"a procedure waiting in a loop",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure = define_waiting(module, 2);
         return define_looping(module, calling, 3, {}, {call(procedure, {loc(0)}, {1})});
       },
       true},
      // The outer procedure calls the inner one twice, so that the process suspends two calls deep.
      {"nested procedures",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t inner = define_waiting(module, 1);
         std::uint32_t outer =
             define(module, 1, 1, 4,
                    {call(inner, {loc(0)}, {2}), call(inner, {loc(2)}, {3}),
                     ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(3), imm(1), site(), LocalIndex{1}},
                     ins::Return{}});
         return define_looping(module, calling, 3, {}, {call(outer, {loc(0)}, {1})});
       },
       true},
      // The procedure returns from inside its loop after its third wait, with the sum of its rounds.
      {"an early return after a wait",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure = define(
             module, 1, 1, 4,
             {ins::CopyScalar{imm(0), LocalIndex{2}},
              ins::Wait{timed(2), mir::WaitSiteId::from_index(2), site(), label(2)},  // 1
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(2), imm(1), site(), LocalIndex{2}},
              ins::BranchOn2s{P::IntegerEquality, false, loc(2), imm(3), LocalIndex{3}, label(6)},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), loc(2), site(), LocalIndex{0}},
              ins::Jump{label(1)},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), loc(2), site(), LocalIndex{1}},  // 6
              ins::Return{}});
         return define_looping(module, calling, 3, {}, {call(procedure, {loc(0)}, {1})});
       },
       true},
      // The procedure writes through the address of a slot of the process's frame after its wait, and the
      // process reads the slot: both addresses move with the frame.
      {"an address of the process frame",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure =
             define(module, 2, 0, 2,
                    {ins::Wait{timed(3), mir::WaitSiteId::from_index(2), site(), label(1)},
                     ins::Store{LocalIndex{1}, loc(0), mir::AccessType::U64}, ins::Return{}});
         std::uint32_t process = define_looping(
             module, calling, 5,
             {ins::LoadFramePointer{LocalIndex{3}}, ins::OffsetPointer{loc(3), imm(4 * 8), LocalIndex{3}}},
             {call(procedure, {loc(3), loc(0)}, {}), ins::Load{loc(3), mir::AccessType::U64, LocalIndex{1}}});
         // As lowering marks them: local 4 is the value that the code addresses, and no local of the
         // procedure is.
         module.functions.entry(process).memory_ranges = std::vector<mir::MemoryRange>{{4, 1}};
         module.functions.entry(procedure).memory_ranges = std::vector<mir::MemoryRange>{};
         return process;
       },
       true},
      // The slot that the code addresses holds its own address, which the procedure follows after its wait:
      // such a slot may hold any value, so an address there keeps the process on the interpreter.
      {"an address inside an addressed slot",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure =
             define(module, 2, 0, 3,
                    {ins::Wait{timed(3), mir::WaitSiteId::from_index(2), site(), label(1)},
                     ins::Load{loc(0), mir::AccessType::U64, LocalIndex{2}},
                     ins::Store{LocalIndex{1}, loc(2), mir::AccessType::U64}, ins::Return{}});
         std::uint32_t process = define_looping(
             module, calling, 5,
             {ins::LoadFramePointer{LocalIndex{3}}, ins::OffsetPointer{loc(3), imm(4 * 8), LocalIndex{3}}},
             {ins::Store{LocalIndex{3}, loc(3), mir::AccessType::U64}, call(procedure, {loc(3), loc(0)}, {}),
              ins::Load{loc(3), mir::AccessType::U64, LocalIndex{1}}});
         module.functions.entry(process).memory_ranges = std::vector<mir::MemoryRange>{{4, 1}};
         module.functions.entry(procedure).memory_ranges = std::vector<mir::MemoryRange>{};
         return process;
       },
       false},
      // A word that looks like an address of the call stack past its frames keeps the process on the
      // interpreter: nothing would move to where it points.
      {"a word addressing past the frames",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure = define_waiting(module, 1);
         const std::uint64_t past = memory::make_address(memory::Segment::CallStack, 1u << 20);
         // Made from the count signal's value, 0, so that nothing folds it away.
         return define_looping(module, calling, 5,
                               {read(calling.count, 3),
                                ins::CallPredefined2sTo1s{P::IntegerPlus, loc(3), imm(past), LocalIndex{3}}},
                               {call(procedure, {loc(0)}, {4}),
                                ins::CallPredefined2sTo1s{P::IntegerMinus, loc(3), imm(past), LocalIndex{1}},
                                ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), loc(4), LocalIndex{1}}});
       },
       false},
      // The process holds a string result in a buffer of its frame across the call and reads it after: the
      // string's address moves with the frame.
      {"a string in the process frame",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure = define_waiting(module, 1);
         const mir::ArrayResult image{mir::CompositeTarget{LocalIndex{3}, LocalIndex{4}},
                                      mir::FrameBuffer{LocalIndex{5}, 20}};
         return define_looping(
             module, calling, 14,
             {ins::CallPredefined1sTo1c{mir::Predefined1sTo1c{mir::Predefined1sTo1cTag::IntegerToString, {}},
                                        imm(42), image}},
             {call(procedure, {loc(0)}, {1}), ins::Load{loc(3), mir::AccessType::U8, LocalIndex{13}},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), loc(13), site(), LocalIndex{1}}});
       },
       true},
      // Data whose bits equal an address of the process frame's local 4 (a time of that many femtoseconds, a
      // real or eight std_logic values of that pattern are the same word) stays as it is: the process keeps
      // it in local 3 across the procedure's waits and stays on the interpreter.
      {"a value in the process frame that looks like an address",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure = define_waiting(module, 1);
         const std::uint64_t like = memory::make_address(memory::Segment::CallStack, 4 * 8);
         return define_looping(module, calling, 5,
                               {read(calling.count, 3),
                                ins::CallPredefined2sTo1s{P::IntegerPlus, loc(3), imm(like), LocalIndex{3}}},
                               {call(procedure, {loc(0)}, {4}),
                                ins::CallPredefined2sTo1s{P::IntegerMinus, loc(3), imm(like), LocalIndex{1}},
                                ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), loc(4), LocalIndex{1}}});
       },
       false},
      // The same in a procedure's frame: it holds the value across its wait and answers it less the pattern.
      {"a value in a procedure frame that looks like an address",
       [](runtime::module::Module& module, CallingDesign& calling) {
         const std::uint64_t like = memory::make_address(memory::Segment::CallStack, 1 * 8);
         std::uint32_t procedure =
             define(module, 1, 1, 3,
                    {ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(like), LocalIndex{2}},
                     ins::Wait{timed(3), mir::WaitSiteId::from_index(2), site(), label(2)},
                     ins::CallPredefined2sTo1s{P::IntegerMinus, loc(2), imm(like), LocalIndex{1}},  // 2
                     ins::Return{}});
         return define_looping(module, calling, 3, {}, {call(procedure, {imm(0)}, {1})});
       },
       false},
      // A local that holds data at the call in the first turn and an address in the others is not known to
      // hold an address there, so an address in it keeps the process on the interpreter.
      {"a local holding an address or data",
       [](runtime::module::Module& module, CallingDesign& calling) {
         std::uint32_t procedure = define_waiting(module, 1);
         std::uint32_t process =
             define_looping(module, calling, 4, {ins::CopyScalar{imm(7), LocalIndex{3}}},
                            {call(procedure, {loc(0)}, {1}), ins::LoadFramePointer{LocalIndex{3}}});
         module.functions.entry(process).memory_ranges = std::vector<mir::MemoryRange>{};
         return process;
       },
       false},
  };
}

CallingRun run_case(const Case& c, Settings settings, std::uint64_t* taken_over = nullptr) {
  CallingDesign calling;
  std::uint32_t process = c.build(calling.design.module(), calling);
  CallingRun run = calling.run(settings, process, 400, [] {});
  if (taken_over != nullptr) *taken_over = calling.taken_over;
  return run;
}

TEST(NativeTakeover, GoesOnNativelyInsideProceduresThatWait) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    CallingRun off = run_case(c, {Mode::Off, 1, 1});
    EXPECT_GT(off.count, 5u);
    EXPECT_TRUE(off.errors.empty());
    std::uint64_t taken_over = 0;
    EXPECT_EQ(run_case(c, {Mode::On, 1, 1}, &taken_over), off);
    if (c.taken_over)
      EXPECT_EQ(taken_over, 1u);
    else
      EXPECT_EQ(taken_over, 0u);
    EXPECT_EQ(run_case(c, {Mode::Eager, 1, 1}, &taken_over), off);
    EXPECT_EQ(taken_over, 0u);
  }
}

// A process without locals, taken over while it waits inside a procedure that it calls in a loop: the
// analysis of its frame, where every state is empty, comes to an end.
TEST(NativeTakeover, GoesOnNativelyInAProcessWithoutLocals) {
  auto build = [](CallingDesign& calling) {
    runtime::module::Module& module = calling.design.module();
    std::uint32_t procedure =
        define(module, 0, 0, 0,
               {ins::Wait{timed(3), mir::WaitSiteId::from_index(2), site(), label(1)}, ins::Return{}});
    std::uint32_t process = define(module, 0, 0, 0, {call(procedure, {}, {}), ins::Jump{label(0)}});
    module.functions.entry(process).memory_ranges = std::vector<mir::MemoryRange>{};
    module.functions.entry(procedure).memory_ranges = std::vector<mir::MemoryRange>{};
    return process;
  };
  auto run = [&](Settings settings, std::uint64_t& taken_over) {
    CallingDesign calling;
    std::uint32_t process = build(calling);
    CallingRun result = calling.run(settings, process, 400, [] {});
    taken_over = calling.taken_over;
    return result;
  };
  std::uint64_t taken_over = 0;
  CallingRun off = run({Mode::Off, 1, 1}, taken_over);
  EXPECT_TRUE(off.errors.empty());
  EXPECT_EQ(run({Mode::On, 1, 1}, taken_over), off);
  EXPECT_EQ(taken_over, 1u);
}

}  // namespace
}  // namespace jit::test

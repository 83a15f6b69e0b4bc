// Tier-up, compile pool, installation and the perf map.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "jit/compile/compiler.h"
#include "jit/compile/pool.h"
#include "jit/install/arena.h"
#include "jit/jit_test_support.h"
#include "jit/tables.h"
#include "jit/translate/translator.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

install::CompiledCode piece(std::size_t size, std::uint32_t alignment) {
  install::CompiledCode code;
  code.bytes.assign(size, 0xC3);
  code.alignment = alignment;
  return code;
}

TEST(CodeArena, PiecesAreLaidOutAtTheirAlignment) {
  install::InstallState state{install::CodeArena(), {}};
  install::CompiledCode first = piece(100, 16);
  install::CompiledCode second = piece(50, 32);
  const install::CompiledCode* pieces[] = {&first, &second};
  std::string names[] = {"a", "b"};
  auto addresses = install::define_code(state, pieces, names, nullptr);
  ASSERT_TRUE(addresses.ok()) << addresses.error();
  EXPECT_EQ((*addresses)[1] - (*addresses)[0], 128u);
  EXPECT_EQ(state.arena.used(), 178u);
  EXPECT_EQ(*reinterpret_cast<const std::uint8_t*>((*addresses)[1]), 0xC3);
}

TEST(CodeArena, InstallsShareAPageFromTheNextCacheLine) {
  install::InstallState state{install::CodeArena(), {}};
  install::CompiledCode first = piece(100, 16);
  install::CompiledCode second = piece(30, 16);
  const install::CompiledCode* one[] = {&first};
  const install::CompiledCode* two[] = {&second};
  std::string names[] = {"a"};
  auto a = install::define_code(state, one, names, nullptr);
  auto b = install::define_code(state, two, names, nullptr);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ((*b)[0] - (*a)[0], 128u);
  EXPECT_EQ(state.arena.used(), 158u);
  EXPECT_EQ(*reinterpret_cast<const std::uint8_t*>((*a)[0] + 99), 0xC3);
  EXPECT_EQ(*reinterpret_cast<const std::uint8_t*>((*b)[0]), 0xC3);
  EXPECT_DEATH(*reinterpret_cast<std::uint8_t*>((*b)[0] + 30) = 0, "");
}

TEST(CodeArena, PagesAndTheEndOfTheReservation) {
  install::CodeArena arena(3 * install::PAGE);
  install::CompiledCode page = piece(4096, 16);
  install::CompiledCode more = piece(4097, 16);
  std::uint64_t zero = 0;
  const install::CompiledCode* one[] = {&page};
  const install::CompiledCode* two[] = {&more};
  ASSERT_TRUE(arena.install_code(4096, one, {&zero, 1}).ok());
  EXPECT_EQ(arena.used(), 4096u);
  ASSERT_TRUE(arena.install_code(4097, two, {&zero, 1}).ok());
  EXPECT_EQ(arena.used(), 2 * 4096u + 1);
  EXPECT_EQ(arena.install_code(4097, two, {&zero, 1}).error(), "the code arena has no room for 4097 bytes");
  EXPECT_EQ(arena.install_code(0, one, {&zero, 1}).error(), "no code to install");

  install::CodeArena last_page(2 * install::PAGE);
  ASSERT_TRUE(last_page.install_code(4096, one, {&zero, 1}).ok());
  EXPECT_EQ(last_page.install_code(4097, two, {&zero, 1}).error(),
            "the code arena has no room for 4097 bytes");
  EXPECT_TRUE(last_page.install_code(4096, one, {&zero, 1}).ok());
}

TEST(CodeArena, InstalledCodeIsNotWritable) {
  install::CodeArena arena;
  install::CompiledCode code = piece(16, 16);
  std::uint64_t zero = 0;
  const install::CompiledCode* pieces[] = {&code};
  auto region = arena.install_code(16, pieces, {&zero, 1});
  ASSERT_TRUE(region.ok());
  EXPECT_DEATH(** region = 0, "");
}

TEST(CodeArena, Relocations) {
  install::CompiledCode code = piece(16, 16);
  code.relocations.push_back({install::RelocationKind::Absolute64, 8, 2, 0});
  install::CodeArena arena;
  std::uint64_t zero = 0;
  const install::CompiledCode* pieces[] = {&code};
  auto region = arena.install_code(16, pieces, {&zero, 1});
  ASSERT_TRUE(region.ok());
  std::uint64_t patched = 0;
  std::memcpy(&patched, *region + 8, 8);
  using D1 = double (*)(double);
  EXPECT_EQ(patched, reinterpret_cast<std::uint64_t>(static_cast<D1>(&::ceil)));

  code.relocations = {{install::RelocationKind::Absolute64, 9, 2, 0}};
  std::uint32_t used = arena.used();
  auto outside = arena.install_code(16, pieces, {&zero, 1});
  ASSERT_FALSE(outside.ok());
  EXPECT_EQ(outside.error().rfind("relocation outside the code: ", 0), 0u);
  EXPECT_EQ(arena.used(), 64u + 16);
  EXPECT_EQ(used, 16u);
  code.relocations = {{install::RelocationKind::Absolute64, 0, 11, 0}};
  EXPECT_EQ(arena.install_code(16, pieces, {&zero, 1}).error().rfind("unsupported relocation ", 0), 0u);
}

// A jump of 32-bit displacement at `at` to `target`, both offsets in one layout.
void put_jump(std::vector<std::uint8_t>& bytes, std::size_t at, std::int64_t from, std::int64_t target) {
  bytes[at] = 0xE9;
  std::int32_t displacement = static_cast<std::int32_t>(target - (from + 5));
  std::memcpy(bytes.data() + at + 1, &displacement, 4);
}

std::int64_t jump_target(std::uint64_t at) {
  std::int32_t displacement = 0;
  std::memcpy(&displacement, reinterpret_cast<const void*>(at + 1), 4);
  return static_cast<std::int64_t>(at) + 5 + displacement;
}

TEST(CodeArena, ColdCodeLiesAtTheEndAndItsJumpsFollowIt) {
  install::InstallState state{install::CodeArena(16 * install::PAGE), {}};
  // Resolved for the cold code 32 bytes behind the start: a jump from 0 to cold 8 and from cold 0 to 20.
  install::CompiledCode first = piece(24, 16);
  first.cold.assign(16, 0xCC);
  first.cold_distance = 32;
  put_jump(first.bytes, 0, 0, 32 + 8);
  put_jump(first.cold, 0, 32, 20);
  first.to_cold = {1};
  first.to_hot = {1};
  install::CompiledCode second = piece(40, 16);
  second.cold.assign(8, 0xCC);
  second.cold_distance = 48;
  put_jump(second.bytes, 8, 8, 48);
  second.to_cold = {9};
  const install::CompiledCode* pieces[] = {&first, &second};
  std::string names[] = {"a", "b"};
  auto addresses = install::define_code(state, pieces, names, nullptr);
  ASSERT_TRUE(addresses.ok()) << addresses.error();
  std::uint64_t end = reinterpret_cast<std::uint64_t>(state.arena.base()) + 16 * install::PAGE;
  // The two cold parts, 16-byte aligned, from the cache line below the end.
  std::uint64_t cold = end - 64;
  EXPECT_EQ(state.arena.cold_used(), 64u);
  EXPECT_EQ(state.arena.used(), 72u);
  EXPECT_EQ(jump_target((*addresses)[0]), static_cast<std::int64_t>(cold + 8));
  EXPECT_EQ(jump_target(cold), static_cast<std::int64_t>((*addresses)[0] + 20));
  EXPECT_EQ(jump_target((*addresses)[1] + 8), static_cast<std::int64_t>(cold + 16));
  EXPECT_EQ(*reinterpret_cast<const std::uint8_t*>(cold + 16), 0xCC);
}

TEST(CodeArena, CodeAndColdCodeShareTheReservation) {
  install::InstallState state{install::CodeArena(2 * install::PAGE), {}};
  install::CompiledCode big = piece(4096, 16);
  big.cold.assign(4000, 0xCC);
  const install::CompiledCode* pieces[] = {&big};
  std::string names[] = {"a"};
  ASSERT_TRUE(install::define_code(state, pieces, names, nullptr).ok());
  EXPECT_EQ(state.arena.cold_used(), 4032u);
  auto refused = install::define_code(state, pieces, names, nullptr);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "the code arena has no room for 4096 bytes");
  install::CompiledCode small = piece(16, 16);
  small.cold.assign(100, 0xCC);
  const install::CompiledCode* more[] = {&small};
  auto no_cold_room = install::define_code(state, more, names, nullptr);
  ASSERT_FALSE(no_cold_room.ok());
  EXPECT_EQ(no_cold_room.error(), "the code arena has no room for 100 bytes of cold code");
}

TEST(PerfMap, LinesAndTheFile) {
  EXPECT_EQ(install::perf_map_line(65536, 26, "tavik:fn3"), "10000 1a tavik:fn3\n");
  std::string path = install::PerfMap::path();
  std::remove(path.c_str());
  {
    install::InstallState without{install::CodeArena(), {}};
    install::CompiledCode code = piece(26, 16);
    const install::CompiledCode* pieces[] = {&code};
    std::string names[] = {"tavik:fn3"};
    ASSERT_TRUE(install::define_code(without, pieces, names, nullptr).ok());
    EXPECT_NE(access(path.c_str(), F_OK), 0);
  }
  ::setenv("TAVIK_JIT_PERF_MAP", "", 1);
  install::InstallState with{install::CodeArena(4 * install::PAGE), {}};
  install::CompiledCode code = piece(26, 16);
  install::CompiledCode split = piece(10, 16);
  split.cold.assign(7, 0xCC);
  const install::CompiledCode* pieces[] = {&code, &split};
  std::string names[] = {"tavik:fn3", "tavik:fn4"};
  auto addresses = install::define_code(with, pieces, names, nullptr);
  ::unsetenv("TAVIK_JIT_PERF_MAP");
  ASSERT_TRUE(addresses.ok());
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::uint64_t cold = reinterpret_cast<std::uint64_t>(with.arena.base()) + 4 * install::PAGE - 64;
  EXPECT_EQ(text.str(), install::perf_map_line((*addresses)[0], 26, "tavik:fn3") +
                            install::perf_map_line((*addresses)[1], 10, "tavik:fn4") +
                            install::perf_map_line(cold, 7, "tavik:fn4.cold"));
  std::remove(path.c_str());
}

// perf applies the map only to executable memory that the process's maps show as anonymous ("/dev/zero" or
// no path); code run from a named memory file stayed unnamed in its reports.
TEST(PerfMap, TheExecutableViewIsAnonymousMemory) {
  install::InstallState state{install::CodeArena(4 * install::PAGE), {}};
  install::CompiledCode code = piece(26, 16);
  const install::CompiledCode* pieces[] = {&code};
  std::string names[] = {"tavik:fn3"};
  auto addresses = install::define_code(state, pieces, names, nullptr);
  ASSERT_TRUE(addresses.ok());
  std::uint64_t address = (*addresses)[0];
  std::ifstream maps("/proc/self/maps");
  std::string line;
  bool found = false;
  while (std::getline(maps, line)) {
    std::uint64_t low = 0, high = 0;
    char permissions[5] = {};
    if (std::sscanf(line.c_str(), "%lx-%lx %4s", &low, &high, permissions) != 3) continue;
    if (address < low || address >= high) continue;
    found = true;
    EXPECT_STREQ(permissions, "r-xs");
    std::size_t path = line.find('/');
    if (path != std::string::npos) {
      EXPECT_EQ(line.compare(path, 9, "/dev/zero"), 0) << line;
    }
  }
  EXPECT_TRUE(found) << "no mapping holds the installed code";
}

TEST(LogicTables, RowsHoldTheOperationOfTwoPositions) {
  const tables::LogicTables& tables = tables::build_logic_tables();
  for (std::uint64_t y = 0; y < 9; ++y) {
    EXPECT_EQ((tables[0][3] >> (4 * y)) & 15, runtime::interpreter::built_in::binary(P::StdUlogicAnd, 3, y));
    EXPECT_EQ((tables[4][2] >> (4 * y)) & 15, runtime::interpreter::built_in::binary(P::StdUlogicXor, 2, y));
  }
  EXPECT_EQ(tables[0][0] >> 36, 0u);
}

TEST(CompilePool, NamedThreadsRunTheJobs) {
  std::mutex mutex;
  std::vector<std::string> names;
  std::condition_variable done;
  auto pool = compile::CompilePool::create(4, [&](compile::CompileJob&) {
    std::lock_guard lock(mutex);
    names.push_back(compile::current_thread_name());
    done.notify_all();
  });
  ASSERT_TRUE(pool.ok());
  EXPECT_EQ((*pool)->names(),
            (std::vector<std::string>{"tavik-jit-0", "tavik-jit-1", "tavik-jit-2", "tavik-jit-3"}));
  for (int i = 0; i < 8; ++i) (*pool)->submit({});
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return names.size() == 8; });
  for (const std::string& name : names) EXPECT_EQ(name.rfind("tavik-jit-", 0), 0u);
}

TEST(CompilePool, ThreadsRunBelowThePriorityOfTheirCreator) {
  auto niceness = [] { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid))); };
  std::mutex mutex;
  std::condition_variable done;
  std::vector<int> seen;
  auto pool = compile::CompilePool::create(2, [&](compile::CompileJob&) {
    std::lock_guard lock(mutex);
    seen.push_back(niceness());
    done.notify_all();
  });
  ASSERT_TRUE(pool.ok());
  for (int i = 0; i < 4; ++i) (*pool)->submit({});
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return seen.size() == 4; });
  for (int value : seen) EXPECT_EQ(value, std::min(niceness() + compile::COMPILE_NICENESS, 19));
}

// A native-eligible function of two parameters that adds them.
Program adder() {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t add = define(
                module, 2, 1, 3,
                {ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), loc(1), LocalIndex{2}}, ins::Return{}});
            native.push_back(add);
            return define(module, 1, 1, 2, {call(add, {loc(0), imm(1)}, {1}), ins::Return{}});
          },
          {41}};
}

TEST(TierUp, CountsToTheThreshold) {
  ProgramRun run(adder(), {Mode::On, 3, 1});
  std::uint32_t add = run.native()[0];
  JitEntry& entry = run.module().jit->function_entries[~add];
  EXPECT_EQ(run.run().values, std::vector<std::uint64_t>{42});
  EXPECT_EQ(entry.counter, 1u);
  EXPECT_EQ(entry.current(), EntryState::Counting);
  run.run();
  EXPECT_EQ(entry.counter, 2u);
  EXPECT_EQ(entry.current(), EntryState::Counting);
  EXPECT_EQ(run.run().values, std::vector<std::uint64_t>{42});
  EXPECT_NE(entry.current(), EntryState::Counting);
  run.settle();
  EXPECT_EQ(entry.current(), EntryState::Compiled);
  EXPECT_EQ(run.run().values, std::vector<std::uint64_t>{42});
  // Installed code is entered without counting.
  EXPECT_EQ(entry.counter, 3u);
  std::optional<Event> compiled = run.sink().wait_for("compiled native functions");
  ASSERT_TRUE(compiled.has_value());
  EXPECT_EQ(compiled->field("function"), function_name(add));
  EXPECT_EQ(compiled->field("functions"), "1");
  ASSERT_NE(run.module().jit->existing_compiler(), nullptr);
  EXPECT_EQ(run.module().jit->existing_compiler()->existing_pool()->thread_count(), 1u);
}

TEST(TierUp, SaturatesAndIgnoresFinalStates) {
  ProgramRun run(adder(), {Mode::On, 0xFFFFFFFFu, 1});
  JitEntry& entry = run.module().jit->function_entries[~run.native()[0]];
  entry.counter = 0xFFFFFFFEu;
  run.run();
  run.run();
  EXPECT_EQ(entry.counter, 0xFFFFFFFFu);
  entry.state.store(EntryState::Failed);
  run.run();
  EXPECT_EQ(entry.counter, 0xFFFFFFFFu);
  // The interpreted main function is never counted.
  EXPECT_EQ(run.state_of(run.main()), EntryState::Ineligible);
}

TEST(TierUp, ModeOffNeverCounts) {
  ProgramRun run(adder(), {Mode::Off, 0, 1});
  run.run();
  EXPECT_EQ(run.module().jit->function_entries[~run.native()[0]].counter, 0u);
  EXPECT_EQ(run.module().jit->existing_compiler(), nullptr);
}

TEST(ListLoops, EachIsBuiltOnceWhenFirstAskedForOnceTheCompilerExists) {
  JitState state(0, 0);
  EXPECT_EQ(state.list_loop(2), 0u);
  ASSERT_NE(state.compiler(), nullptr);
  for (const auto& loop : state.list_loops) EXPECT_EQ(loop.load(), 0u);
  std::uint64_t chained = state.list_loop(2);
  EXPECT_NE(chained, 0u);
  EXPECT_EQ(state.list_loop(2), chained);
  EXPECT_EQ(state.list_loops[0].load(), 0u);
  EXPECT_EQ(state.list_loops[1].load(), 0u);
  EXPECT_EQ(state.list_loops[3].load(), 0u);
  std::uint64_t ahead = state.list_loop(1);
  EXPECT_NE(ahead, 0u);
  EXPECT_NE(ahead, chained);
}

// A branch that no run takes calls a function without code, wrongly marked native-eligible: the
// interpreter never reaches the call, the translator meets a callee with no instruction at all and stops on
// its broken invariant.
Program broken_translation() {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t empty = module.functions.declare();
            std::uint32_t f = define(
                module, 1, 1, 2,
                {ins::BranchOn2s{P::IntegerEquality, false, loc(0), imm(12345), LocalIndex{1}, label(3)},
                 ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(2), LocalIndex{1}}, ins::Return{},
                 call(empty, {}, {}), ins::Return{}});
            native = {f, empty};
            return define(module, 1, 1, 2, {call(f, {loc(0)}, {1}), ins::Return{}});
          },
          {5}};
}

TEST(CompileFailure, LeavesTheUnitInterpretedAndCounted) {
  for (Mode mode : {Mode::Eager, Mode::On}) {
    ProgramRun run(broken_translation(), {mode, 1, 1});
    EXPECT_EQ(run.run().values, std::vector<std::uint64_t>{7});
    run.settle();
    EXPECT_EQ(run.state_of(run.native()[0]), EntryState::Failed);
    EXPECT_EQ(run.run().values, std::vector<std::uint64_t>{7});
    std::optional<Event> abandoned = run.sink().wait_for("compile abandoned");
    ASSERT_TRUE(abandoned.has_value());
    EXPECT_EQ(abandoned->field("error"), "a block starts at every target");
  }
}

// A function that waits is refused as a whole, and so is its caller.
TEST(CompileFailure, IneligibleCalleeFailsItsCaller) {
  Program program{
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        auto& module = design.module();
        std::uint32_t waits =
            define(module, 1, 1, 2,
                   {ins::Wait{{mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, imm(5)}, std::nullopt},
                              mir::WaitSiteId::from_index(0),
                              site(),
                              {}},
                    ins::Return{}});
        std::uint32_t caller = define(module, 1, 1, 2, {call(waits, {loc(0)}, {1}), ins::Return{}});
        native = {waits, caller};
        return define(module, 1, 1, 2, {call(caller, {loc(0)}, {1}), ins::Return{}});
      },
      {1}};
  ProgramRun run(program, {Mode::Eager, 1, 1});
  run.run();
  EXPECT_EQ(run.state_of(run.native()[0]), EntryState::Failed);
  EXPECT_EQ(run.state_of(run.native()[1]), EntryState::Failed);
  std::vector<Event> events = run.sink().events();
  std::vector<std::string> errors;
  for (const Event& event : events)
    if (event.message == "not compiled") errors.push_back(event.field("error"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("Wait in a native function (", 0), 0u);
  EXPECT_EQ(errors[1], "a callee failed to compile");
  // The program runs no process.
  report_statistics(run.module(), 0);
  std::optional<Event> statistics = run.sink().find("JIT compile jobs");
  ASSERT_TRUE(statistics.has_value());
  EXPECT_EQ(statistics->field("failed"), "2");
  EXPECT_EQ(statistics->field("functions"), "0");
}

TEST(Install, PiecesAreNamedForThePerfMap) {
  EXPECT_EQ(compile::piece_name(~12u, ""), "tavik:fn12");
  EXPECT_EQ(compile::piece_name(~12u, ".wrapper"), "tavik:fn12.wrapper");
  EXPECT_EQ(compile::piece_name(~12u, "@340"), "tavik:fn12@340");
}

}  // namespace
}  // namespace jit::test

namespace jit::test {
namespace {

// Native code reads and writes the temp-stack top, and reads its committed bytes, at fixed offsets of the
// interpreter context.
TEST(NativeContext, TempStackTopOffset) {
  runtime::testing::TestDesign design;
  std::uint32_t f = define(design.module(), 0, 0, 1, {ins::Return{}});
  runtime::interpreter::InterpreterContext context = runtime::interpreter::make_context(design.module(), f);
  ASSERT_TRUE(context.temp.allocate(std::uint32_t{24}).ok());
  std::uint32_t top = 0;
  std::memcpy(&top, reinterpret_cast<const std::byte*>(&context) + translate::TEMP_TOP_OFFSET, 4);
  EXPECT_EQ(top, context.temp.top());
  EXPECT_NE(top, 0u);
  std::uint32_t committed = 0;
  std::memcpy(&committed, reinterpret_cast<const std::byte*>(&context) + translate::TEMP_COMMITTED_OFFSET, 4);
  EXPECT_EQ(committed, context.temp.committed());
  runtime::interpreter::return_stacks(context);
}

// A native process's waits may carry a timeout and signals of their own, scalar or composite, as many as
// they name; a return keeps the process on the interpreter.
TEST(Eligibility, ProcessesWaitOnTimeoutsAndSignalsOfTheirOwnAndNeverReturn) {
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto wait_on = [](std::optional<mir::WaitTimeout> timeout, std::optional<mir::Signals> signals) {
    return ins::Wait{{timeout, std::move(signals)}, mir::WaitSiteId::from_index(0), site(), label(0)};
  };
  const mir::WaitTimeout five{mir::WaitTimeout::Kind::Relative, imm(5)};
  auto scalars = [](std::uint32_t count) {
    mir::Signals signals;
    for (std::uint32_t i = 0; i < count; ++i) signals.scalars.push_back(loc(0));
    return signals;
  };
  mir::Signals composite;
  composite.composites.push_back(mir::CompositeSource{loc(0), loc(0)});
  std::uint32_t returns = define(module, 0, 0, 1, {ins::Return{}});
  std::uint32_t timed = define(module, 0, 0, 1, {wait_on(five, std::nullopt)});
  std::uint32_t full =
      define(module, 0, 0, 1, {wait_on(five, scalars(runtime::interpreter::native::NATIVE_WAIT_SIGNALS))});
  std::uint32_t too_many =
      define(module, 0, 0, 1,
             {wait_on(std::nullopt, scalars(runtime::interpreter::native::NATIVE_WAIT_SIGNALS + 1))});
  std::uint32_t on_composite = define(module, 0, 0, 1, {wait_on(five, composite)});
  std::uint32_t plain = define(module, 0, 0, 1, {wait_on(std::nullopt, std::nullopt)});
  for (std::uint32_t f : {returns, timed, full, too_many, on_composite, plain})
    module.functions.entry(f).native_process = true;
  EXPECT_EQ(translate::translate_process(module, returns).error().rfind("a Return in a native process (", 0),
            0u);
  for (std::uint32_t f : {timed, full, too_many, on_composite, plain})
    EXPECT_TRUE(translate::translate_process(module, f).ok());
  EXPECT_EQ(translate::translate_function(module, plain).error(), "the function is not native-eligible");
}

// A straight run of tens of thousands of checked additions would take the register allocator minutes and
// gigabytes: past its bounds the function stays interpreted; a run of a hundred compiles.
TEST(Eligibility, FunctionsTooLargeToAllocateStayInterpreted) {
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto additions = [&](std::uint32_t count) {
    std::vector<Instruction> body;
    for (std::uint32_t k = 0; k < count; ++k)
      body.push_back(ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}});
    body.push_back(ins::Return{});
    std::uint32_t f = define(module, 1, 0, 1, std::move(body));
    module.functions.entry(f).native_eligible = true;
    return f;
  };
  std::uint32_t small = additions(100);
  std::uint32_t large = additions(40000);
  EXPECT_TRUE(translate::translate_function(module, small).ok());
  auto refused = translate::translate_function(module, large);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("virtual registers are too many to allocate"), std::string::npos)
      << refused.error();
}

}  // namespace
}  // namespace jit::test

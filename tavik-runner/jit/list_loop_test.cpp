// The native loop over ready lists on stand-in process code: the ends it finishes itself as the executor's
// loop would, and those it hands back untouched.
#include <asmjit/x86.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "jit/install/arena.h"
#include "jit/list_loop.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/interpreter/process_entry.h"
#include "runtime/kernel.h"
#include "runtime/module/ids.h"
#include "runtime/temp_stack.h"

namespace jit::test {
namespace {

namespace native = runtime::interpreter::native;
using native::ListedEnd;
using runtime::interpreter::NativeProcess;
using runtime::temp_stack::TempStack;

// What the stand-in codes change besides their answer, and the running context's temp stack.
std::uint8_t* ended = nullptr;
TempStack* temp = nullptr;

std::int32_t waits_at_3(native::NativeContext*) { return 3; }
std::int32_t resumes_at_7(native::NativeContext* record) {
  record->resume = 7;
  record->tsp_mark = 16;
  return 2;
}
std::int32_t resumes_with_temporaries(native::NativeContext* record) {
  EXPECT_TRUE(temp->allocate(8u).ok());
  return resumes_at_7(record);
}
std::int32_t waits_armed(native::NativeContext*) {
  return static_cast<std::int32_t>(5 | native::NATIVE_WAIT_ARMED);
}
std::int32_t waits_armed_resuming(native::NativeContext* record) {
  resumes_at_7(record);
  return waits_armed(record);
}
std::int32_t waits_armed_with_temporaries(native::NativeContext* record) {
  resumes_with_temporaries(record);
  return waits_armed(record);
}
std::int32_t waited_in_a_helper(native::NativeContext*) { return native::NATIVE_WAITED; }
std::int32_t stops(native::NativeContext*) { return native::NATIVE_STOPPED; }

// The stand-in for the executor's arm of a wait: what it was given, and whether the process suspends.
struct Arm {
  int calls = 0;
  std::uint32_t process_id = 0;
  std::int32_t result = 0;
  const native::NativeContext* record = nullptr;
  bool suspends = true;
} arm;
bool arms_the_wait(runtime::Kernel&, std::uint32_t process_id, std::int32_t result,
                   const native::NativeContext& record) {
  arm.calls += 1;
  arm.process_id = process_id;
  arm.result = result;
  arm.record = &record;
  return arm.suspends;
}
std::int32_t fails(native::NativeContext*) { return -1; }
std::int32_t ends_the_run(native::NativeContext*) {
  *ended = 1;
  return 3;
}

// A list of three processes, each with a state and a wait record as the executor and the kernel hold them.
struct Fixture {
  std::vector<runtime::interpreter::ProcessState> states = std::vector<runtime::interpreter::ProcessState>(3);
  std::vector<runtime::ProcessWait> waits = std::vector<runtime::ProcessWait>(3);
  std::vector<std::uint64_t> frames = std::vector<std::uint64_t>(3);
  runtime::IdList<std::uint32_t> list;
  native::ProcessEntryRecord entry{};
  native::NativeContext& record = entry.record;
  native::ListedRun& run = entry.listed;
  TempStack context_temp;

  explicit Fixture(std::vector<NativeProcess> codes) {
    ended = &run.ended;
    runtime::api::current().process_id = 0;
    temp = &context_temp;
    arm = {};
    for (std::uint32_t k = 0; k < 3; ++k) {
      list.push_back(runtime::module::id_of(k));
      states[k].listed_code = codes[k];
      states[k].wait = &waits[k];
      waits[k].wait_id = 0;
      waits[k].timeout_armed = 1;
    }
    run.ids = list.data();
    run.count = list.size();
    run.set_states(states.data());
    run.temp = &context_temp;
    run.list = &list;
    run.arm_wait = &arms_the_wait;
  }
  // The loop makes each process current on the thread's context, as the executor does: none after.
  ~Fixture() { runtime::api::current().process_id = 0; }
};

// The list length from which the loops enter process code through the stubs: the fixtures' lists in line,
// each through the stubs, or lists of two or more (the loops change bodies with the length).
constexpr std::uint32_t STUBBED_FROM[] = {STUBBED_LISTS, 1, 2};

class ListLoop : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  static void SetUpTestSuite() {
    // By index: with the fetch ahead (1), chained (2), for each list length of STUBBED_FROM.
    for (std::uint32_t stubbed_from : STUBBED_FROM) {
      for (bool chained : {false, true}) {
        for (bool ahead : {false, true}) {
          // Stubs for two processes: the fixtures' third and later share the last one.
          auto code = list_loop_code(ahead, chained, temp_top_offset(), 2, stubbed_from);
          ASSERT_TRUE(code.ok()) << code.error();
          codes_.push_back(std::move(code).value());
        }
      }
    }
    codes_.push_back(changes_rbx_and_rbp());
    std::vector<const install::CompiledCode*> pieces;
    std::vector<std::string> names;
    for (const install::CompiledCode& code : codes_) {
      pieces.push_back(&code);
      names.push_back("test:code" + std::to_string(names.size()));
    }
    auto addresses = install::define_code(install_, pieces, names, nullptr);
    ASSERT_TRUE(addresses.ok()) << addresses.error();
    for (std::size_t k = 0; k + 1 < codes_.size(); ++k)
      all_loops_[k / 4].push_back(reinterpret_cast<native::ListedLoop>((*addresses)[k]));
    changes_rbx_and_rbp_ = reinterpret_cast<NativeProcess>(addresses->back());
  }

  // The four loops of this test's list length.
  static const std::vector<native::ListedLoop>& loops() {
    for (std::size_t k = 0; k < std::size(STUBBED_FROM); ++k)
      if (STUBBED_FROM[k] == GetParam()) return all_loops_[k];
    ADD_FAILURE() << "no loops for lists of " << GetParam();
    return all_loops_[0];
  }

  // Where a fixture's temp-stack top lies from its run, as the executor's lies from its own.
  static std::int32_t temp_top_offset() {
    Fixture probe({nullptr, nullptr, nullptr});
    return static_cast<std::int32_t>(reinterpret_cast<std::byte*>(probe.context_temp.top_word()) -
                                     reinterpret_cast<std::byte*>(&probe.run));
  }

  // Process code that waits at 3 and leaves rbx and rbp changed, as translated process code may.
  static install::CompiledCode changes_rbx_and_rbp() {
    using namespace asmjit;
    CodeHolder code;
    code.init(Environment::host());
    x86::Assembler a(&code);
    a.mov(x86::rbx, -1);
    a.mov(x86::rbp, -1);
    a.mov(x86::eax, 3);
    a.ret();
    const CodeBuffer& buffer = code.textSection()->buffer();
    install::CompiledCode compiled;
    compiled.bytes.assign(buffer.data(), buffer.data() + buffer.size());
    compiled.alignment = 16;
    return compiled;
  }

  static inline install::InstallState install_{install::CodeArena(16 * install::PAGE), {}};
  static inline std::vector<install::CompiledCode> codes_;
  static inline std::vector<native::ListedLoop> all_loops_[std::size(STUBBED_FROM)];
  static inline NativeProcess changes_rbx_and_rbp_ = nullptr;
};

TEST_P(ListLoop, HoldsNothingOfItsOwnInRegistersThatProcessCodeChanges) {
  for (bool ahead : {false, true}) {
    Fixture f({changes_rbx_and_rbp_, changes_rbx_and_rbp_, changes_rbx_and_rbp_});
    EXPECT_EQ(loops()[ahead](&f.run), ListedEnd::Done);
    EXPECT_EQ(f.run.next, 3u);
    EXPECT_EQ(f.run.runs, 3u);
    EXPECT_EQ(runtime::api::current().process_id, runtime::module::id_of(2));
    for (std::uint32_t k = 0; k < 3; ++k) EXPECT_EQ(f.waits[k].wait_id, ~3u);
  }
}

// C++ enters such code through the entry that saves rbx and rbp around it; this frame's own values, which the
// compiler may keep in them, live on across the call.
TEST_P(ListLoop, TheEntryFromCppKeepsRbxAndRbp) {
  native::NativeContext record{};
  volatile std::uint64_t kept = 0x5a5a;
  std::uint64_t sum = 0;
  for (std::uint64_t k = 0; k < 4; ++k)
    sum += runtime::interpreter::tavik_enter_process_code(&record, changes_rbx_and_rbp_) + k * kept;
  EXPECT_EQ(sum, 12u + 6u * 0x5a5au);
}

TEST_P(ListLoop, FinishesStaticWaitsAndEndsTheList) {
  for (bool ahead : {false, true}) {
    Fixture f({&waits_at_3, &waits_at_3, &waits_at_3});
    ASSERT_TRUE(f.context_temp.allocate(24u).ok());
    EXPECT_EQ(loops()[ahead](&f.run), ListedEnd::Done);
    EXPECT_EQ(f.run.next, 3u);
    EXPECT_EQ(f.run.runs, 3u);
    EXPECT_TRUE(f.list.empty());
    EXPECT_EQ(runtime::api::current().process_id, runtime::module::id_of(2));
    EXPECT_EQ(f.context_temp.top(), 0u);
    for (std::uint32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(f.waits[k].wait_id, ~3u);
      EXPECT_EQ(f.waits[k].timeout_armed, 0u);
      EXPECT_EQ(f.states[k].kept_resume, 0u);
    }
  }
}

std::int32_t starts_again_at_3(native::NativeContext*) {
  return static_cast<std::int32_t>(3 | native::NATIVE_STARTS_AGAIN);
}

// Code that answers that it only ever starts again ends as a static wait that starts again, its site without
// the bit, in every loop.
TEST_P(ListLoop, FinishesTheWaitsOfCodeThatStartsAgain) {
  for (std::size_t loop = 0; loop < loops().size(); ++loop) {
    SCOPED_TRACE(loop);
    Fixture f({&starts_again_at_3, &waits_at_3, &starts_again_at_3});
    ASSERT_TRUE(f.context_temp.allocate(24u).ok());
    f.run.next_cycle = [](runtime::Kernel&) { return runtime::CycleTime{}; };
    EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Done);
    EXPECT_EQ(f.run.next, 3u);
    EXPECT_EQ(f.context_temp.top(), 0u);
    for (std::uint32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(f.waits[k].wait_id, ~3u);
      EXPECT_EQ(f.waits[k].timeout_armed, 0u);
      EXPECT_EQ(f.states[k].kept_resume, 0u);
      EXPECT_EQ(f.states[k].words.mark, 0u);
    }
  }
}

std::int32_t starts_again_and_ends_the_run(native::NativeContext*) {
  *ended = 1;
  return starts_again_at_3(nullptr);
}

// Code that starts again and sets the kernel's status is the last the loop runs, finished.
TEST_P(ListLoop, StopsAfterCodeThatStartsAgainEndsTheRun) {
  for (std::size_t loop = 0; loop < loops().size(); ++loop) {
    SCOPED_TRACE(loop);
    Fixture f({&starts_again_at_3, &starts_again_and_ends_the_run, &starts_again_at_3});
    EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Stopped);
    EXPECT_EQ(f.run.next, 2u);
    EXPECT_EQ(f.run.runs, 2u);
    EXPECT_EQ(runtime::api::current().process_id, runtime::module::id_of(1));
    EXPECT_EQ(f.waits[1].wait_id, ~3u);
    EXPECT_EQ(f.waits[2].wait_id, 0u);
  }
}

// The last process of the list that sets the kernel's status ends the loop as a stop, not as the end of the
// list (which would clear the list, or run the kernel's next cycle), whichever way its code ends.
TEST_P(ListLoop, StopsAtTheEndOfAListWhoseLastProcessEndsTheRun) {
  for (NativeProcess last : {&starts_again_and_ends_the_run, &ends_the_run}) {
    for (std::size_t loop = 0; loop < loops().size(); ++loop) {
      SCOPED_TRACE(loop);
      Fixture f({&starts_again_at_3, &waits_at_3, last});
      EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Stopped);
      EXPECT_EQ(f.run.next, 3u);
      EXPECT_EQ(f.run.runs, 3u);
      EXPECT_EQ(f.list.size(), 3u);
      EXPECT_EQ(f.waits[2].wait_id, ~3u);
    }
  }
}

// The record receives each process's frame words: the second process's are those it ran with.
std::uint64_t* seen_frame = nullptr;
std::uint64_t seen_frame_address = 0;
std::uint32_t seen_scope = 0;
std::uint32_t seen_mark = 0;
std::int32_t notes_its_words(native::NativeContext* record) {
  seen_frame = record->process_frame;
  seen_frame_address = record->frame_address;
  seen_scope = record->scope;
  seen_mark = record->tsp_mark;
  return 3;
}

TEST_P(ListLoop, EntersEachProcessWithItsFrameWords) {
  Fixture f({&waits_at_3, &notes_its_words, &waits_at_3});
  f.states[1].own_frame = std::make_unique<std::uint64_t[]>(1);
  f.states[1].words.frame_address = 0x1234;
  f.states[1].words.scope = 9;
  f.states[1].words.mark = 5;
  f.record.resume = 11;
  EXPECT_EQ(loops()[0](&f.run), ListedEnd::Done);
  EXPECT_EQ(seen_frame, f.states[1].own_frame.get());
  EXPECT_EQ(seen_frame_address, 0x1234u);
  EXPECT_EQ(seen_scope, 9u);
  EXPECT_EQ(seen_mark, 5u);
  EXPECT_EQ(f.record.resume, 0u);
}

TEST_P(ListLoop, HandsBackEveryOtherEnd) {
  struct Case {
    const char* name;
    NativeProcess second;
    bool sensitivity;  // the second process's wait record holds dynamic sensitivity
    bool ahead;
    ListedEnd end;
    std::uint64_t next;
    std::int32_t result;
  };
  const Case cases[] = {
      {"no listed code", nullptr, false, false, ListedEnd::Other, 1, 0},
      {"dynamic sensitivity", &waits_at_3, true, false, ListedEnd::Finish, 2, 3},
      {"a wait that a helper armed", &waited_in_a_helper, false, true, ListedEnd::Finish, 2,
       native::NATIVE_WAITED},
      {"a stop", &stops, false, true, ListedEnd::Finish, 2, native::NATIVE_STOPPED},
      {"a failure", &fails, false, true, ListedEnd::Finish, 2, -1},
      {"a resume without the fetch ahead", &resumes_at_7, false, false, ListedEnd::Finish, 2, 2},
      {"a resume with temporaries and no temp stack to give", &resumes_with_temporaries, false, true,
       ListedEnd::Finish, 2, 2},
      {"the run ended", &ends_the_run, false, false, ListedEnd::Stopped, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({&waits_at_3, c.second, &waits_at_3});
    if (c.sensitivity) f.waits[1].sensed = 1;
    EXPECT_EQ(loops()[c.ahead](&f.run), c.end);
    EXPECT_EQ(f.run.next, c.next);
    EXPECT_EQ(f.list.size(), 3u);
    EXPECT_EQ(f.waits[0].wait_id, ~3u);
    if (c.end == ListedEnd::Finish) {
      EXPECT_EQ(f.run.result, c.result);
      // Nothing after the code was done: the wait record and the state are as before.
      EXPECT_EQ(f.waits[1].wait_id, 0u);
      EXPECT_EQ(f.waits[1].timeout_armed, 1u);
      EXPECT_EQ(f.states[1].kept_resume, 0u);
      EXPECT_FALSE(f.states[1].kept_temporaries);
      if (c.second == &resumes_with_temporaries) {
        EXPECT_EQ(f.context_temp.top(), 8u);
      }
    }
    if (c.end == ListedEnd::Stopped) {
      EXPECT_EQ(f.waits[1].wait_id, ~3u);
    }
    EXPECT_EQ(f.run.runs, c.end == ListedEnd::Other ? 1u : 2u);
    EXPECT_EQ(arm.calls, 0);
  }
}

// A wait on more than its site's static sensitivity is armed by the run's helper, and the rest of its end
// done as for a static wait; where that would be handed back, the loop ends with Armed instead, and a
// failed arm is handed back as a failure.
TEST_P(ListLoop, ArmsWaitsOnMoreThanTheStaticSensitivity) {
  struct Case {
    const char* name;
    NativeProcess second;
    bool suspends;
    bool ahead;
    ListedEnd end;
    std::uint32_t kept_resume;
  };
  const Case cases[] = {
      {"starts again", &waits_armed, true, false, ListedEnd::Done, 0},
      {"the arm fails", &waits_armed, false, true, ListedEnd::Finish, 0},
      {"resumes without the fetch ahead", &waits_armed_resuming, true, false, ListedEnd::Armed, 0},
      {"resumes", &waits_armed_resuming, true, true, ListedEnd::Done, 7},
      {"resumes with temporaries and no temp stack to give", &waits_armed_with_temporaries, true, true,
       ListedEnd::Armed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({&waits_at_3, c.second, &waits_at_3});
    arm.suspends = c.suspends;
    ASSERT_TRUE(f.context_temp.allocate(8u).ok());
    f.context_temp.reset_to(0);
    EXPECT_EQ(loops()[c.ahead](&f.run), c.end);
    EXPECT_EQ(arm.calls, 1);
    EXPECT_EQ(arm.process_id, runtime::module::id_of(1));
    EXPECT_EQ(arm.result, static_cast<std::int32_t>(5 | native::NATIVE_WAIT_ARMED));
    EXPECT_EQ(arm.record, &f.record);
    // The helper arms the wait record; the loop leaves it.
    EXPECT_EQ(f.waits[1].wait_id, 0u);
    EXPECT_EQ(f.states[1].kept_resume, c.kept_resume);
    EXPECT_EQ(f.states[1].words.mark, c.kept_resume != 0 ? 16u : 0u);
    EXPECT_EQ(f.waits[2].wait_id, c.end == ListedEnd::Done ? ~3u : 0u);
    EXPECT_EQ(f.run.next, c.end == ListedEnd::Done ? 3u : 2u);
    if (c.end == ListedEnd::Finish) {
      EXPECT_EQ(f.run.result, -1);
    }
    EXPECT_EQ(f.context_temp.top(), c.second == &waits_armed_with_temporaries ? 8u : 0u);
    EXPECT_FALSE(f.states[1].kept_temporaries);
  }
}

TEST_P(ListLoop, KeepsTheResumeOffsetAndMarkWithTheFetchAhead) {
  Fixture f({&waits_at_3, &resumes_at_7, &waits_at_3});
  f.states[2].kept_resume = 3;  // fetched ahead: its frame is the fixture's
  f.states[2].own_frame = std::make_unique<std::uint64_t[]>(1);
  EXPECT_EQ(loops()[1](&f.run), ListedEnd::Done);
  EXPECT_EQ(f.states[1].kept_resume, 7u);
  EXPECT_EQ(f.states[1].words.mark, 16u);
  EXPECT_EQ(f.waits[1].wait_id, ~2u);
  EXPECT_EQ(f.waits[1].timeout_armed, 0u);
}

// A process that resumes inside its function with a temporary live, and the same process when it resumes:
// what it finds of the temporary, and it starts again next time.
std::int32_t resumes_with_a_temporary(native::NativeContext* record) {
  auto place = temp->allocate(8u);
  EXPECT_TRUE(place.ok());
  if (place.ok()) *reinterpret_cast<std::uint64_t*>(place->pointer) = 0x7e57;
  return resumes_at_7(record);
}
struct Found {
  std::uint64_t base = 0;
  std::uint32_t top = 0;
  std::uint64_t value = 0;
  std::uint32_t resume = 0;
} found;
std::int32_t finds_its_temporary(native::NativeContext* record) {
  found = {record->temp_stack, temp->top(), *reinterpret_cast<const std::uint64_t*>(temp->base()),
           record->resume};
  record->resume = 0;
  return 3;
}

// The loop reads a temp stack's base from its first word and exchanges two stacks' 16 bytes, as their swap
// does.
TEST_P(ListLoop, FindsATempStacksBaseInItsFirstWord) {
  TempStack stack;
  ASSERT_TRUE(stack.allocate(8u).ok());
  std::byte* first = nullptr;
  std::memcpy(&first, &stack, sizeof first);
  EXPECT_EQ(first, stack.base());
}

// The temporaries stay on the context's temp stack, which the state keeps in place of the reserved one it
// held (the context's before, as the executor's loop leaves them), and go back on the context when the
// process runs next, from either loop.
TEST_P(ListLoop, KeepsTemporariesOnATempStackThatChangesPlacesWithTheContexts) {
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead);
    Fixture f({&waits_at_3, &resumes_with_a_temporary, &waits_at_3});
    TempStack& state_temp = f.states[1].kept_temp;
    ASSERT_TRUE(state_temp.allocate(8u).ok());
    ASSERT_TRUE(f.context_temp.allocate(8u).ok());
    state_temp.reset_to(0);
    f.context_temp.reset_to(0);
    const std::byte* const context_base = f.context_temp.base();
    const std::byte* const state_base = state_temp.base();
    f.record.temp_stack = reinterpret_cast<std::uintptr_t>(context_base);
    // The context's temp stack, on which the record is, is empty between runs.
    auto expect_places = [&](const std::byte* state_at, const std::byte* context_at) {
      EXPECT_EQ(state_temp.base(), state_at);
      EXPECT_EQ(f.context_temp.base(), context_at);
      EXPECT_EQ(f.context_temp.top(), 0u);
      EXPECT_EQ(f.record.temp_stack, reinterpret_cast<std::uintptr_t>(context_at));
    };
    EXPECT_EQ(loops()[1](&f.run), ListedEnd::Done);
    EXPECT_TRUE(f.states[1].kept_temporaries);
    // The listed code keeps its address below its top bit, which tells the loop so.
    EXPECT_EQ(f.states[1].listed_entry(), &resumes_with_a_temporary);
    EXPECT_NE(reinterpret_cast<std::uintptr_t>(f.states[1].listed_code) &
                  runtime::interpreter::ProcessState::LISTED_KEEPS_TEMPORARIES,
              0u);
    expect_places(context_base, state_base);
    EXPECT_EQ(state_temp.top(), 8u);
    EXPECT_EQ(f.states[1].kept_resume, 7u);
    EXPECT_EQ(f.states[1].words.mark, 16u);
    EXPECT_EQ(f.waits[1].wait_id, ~2u);
    EXPECT_EQ(f.waits[1].timeout_armed, 0u);
    // The next list resumes it.
    f.states[1].listed_code = &finds_its_temporary;
    f.states[1].mark_kept_temporaries(true);
    for (std::uint32_t k = 0; k < 3; ++k) f.list.push_back(runtime::module::id_of(k));
    f.run.ids = f.list.data();
    f.run.count = f.list.size();
    f.run.next = 0;
    found = {};
    EXPECT_EQ(loops()[ahead](&f.run), ListedEnd::Done);
    EXPECT_EQ(found.base, reinterpret_cast<std::uintptr_t>(context_base));
    EXPECT_EQ(found.top, 8u);
    EXPECT_EQ(found.value, 0x7e57u);
    EXPECT_EQ(found.resume, 7u);
    EXPECT_FALSE(f.states[1].kept_temporaries);
    EXPECT_EQ(f.states[1].listed_code, &finds_its_temporary);
    expect_places(state_base, context_base);
    EXPECT_EQ(f.states[1].kept_resume, 0u);
    EXPECT_EQ(f.states[1].words.mark, 0u);
    EXPECT_EQ(f.waits[1].wait_id, ~3u);
  }
}

// The kernel's next cycles, as the stand-in for run_next_clear_cycle makes them: one more list of one
// process, which it answers as the list's first, then no time.
runtime::IdList<std::uint32_t>* chained_list = nullptr;
int cycles = 0;
runtime::CycleTime next_cycle(runtime::Kernel&) {
  if (++cycles > 1) return {};
  chained_list->push_back(runtime::module::id_of(1));
  return {40, 2, runtime::module::id_of(1)};
}

TEST_P(ListLoop, ChainsTheKernelsNextCycles) {
  for (std::size_t loop = 0; loop < 4; ++loop) {
    SCOPED_TRACE(loop);
    const bool chained = loop >= 2;
    // The list that the cycle makes is read after process code that changed rbx and rbp.
    Fixture f({&waits_at_3, changes_rbx_and_rbp_, changes_rbx_and_rbp_});
    chained_list = &f.list;
    cycles = 0;
    f.run.chained = chained ? 1 : 0;
    f.run.next_cycle = &next_cycle;
    EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Done);
    EXPECT_EQ(cycles, chained ? 2 : 0);
    EXPECT_TRUE(f.list.empty());
    EXPECT_EQ(f.run.runs, chained ? 4u : 3u);
    EXPECT_EQ(f.record.now, chained ? 40 : 0);
    EXPECT_EQ(f.record.delta, chained ? 2u : 0u);
    EXPECT_EQ(f.run.count, chained ? 1u : 3u);
  }
}

// Cycles that make lists of three processes, one, then three again, then end the run.
runtime::CycleTime next_cycle_of_changing_lengths(runtime::Kernel&) {
  static constexpr std::uint32_t LENGTHS[] = {3, 1, 3};
  if (cycles == 3) return {};
  for (std::uint32_t k = 0; k < LENGTHS[cycles]; ++k) chained_list->push_back(runtime::module::id_of(k));
  ++cycles;
  return {10 * cycles, 0, runtime::module::id_of(0)};
}

// The chained loops go on from one list to the next whatever their lengths, in line or through the stubs
// (with lists of two and more through the stubs, from one to the other and back).
TEST_P(ListLoop, ChainsListsOfChangingLengths) {
  for (std::size_t loop = 2; loop < 4; ++loop) {
    SCOPED_TRACE(loop);
    Fixture f({&waits_at_3, changes_rbx_and_rbp_, &starts_again_at_3});
    f.run.count = 1;
    chained_list = &f.list;
    cycles = 0;
    f.run.chained = 1;
    f.run.next_cycle = &next_cycle_of_changing_lengths;
    EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Done);
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(f.run.runs, 8u);
    EXPECT_EQ(f.record.now, 30);
    EXPECT_EQ(f.run.count, 3u);
    EXPECT_EQ(f.run.next, 3u);
    for (std::uint32_t k = 0; k < 3; ++k) EXPECT_EQ(f.waits[k].wait_id, ~3u);
  }
}

// Code that starts again and sets the kernel's status at its entry that this count brings to 0.
int entries_to_the_end = 0;
std::int32_t starts_again_then_ends_the_run(native::NativeContext*) {
  if (--entries_to_the_end == 0) *ended = 1;
  return starts_again_at_3(nullptr);
}

// One cycle that lists the first two processes again, then no time.
runtime::CycleTime next_cycle_of_two(runtime::Kernel&) {
  if (++cycles > 1) return {};
  chained_list->push_back(runtime::module::id_of(0));
  chained_list->push_back(runtime::module::id_of(1));
  return {50, 1, runtime::module::id_of(0)};
}

// A process of a list that the kernel's cycle chained to and that sets the kernel's status is the last the
// loop runs: the new list's length takes the status byte's place in the word that the loop tests only as it
// is, and the byte written after it still stops the loop. A byte set before the loop is entered stops it
// before its first process.
TEST_P(ListLoop, StopsInAChainedListWhoseProcessEndsTheRun) {
  for (std::size_t loop = 2; loop < 4; ++loop) {
    SCOPED_TRACE(loop);
    Fixture f({&starts_again_then_ends_the_run, &starts_again_at_3, &starts_again_at_3});
    entries_to_the_end = 2;
    chained_list = &f.list;
    cycles = 0;
    f.run.chained = 1;
    f.run.next_cycle = &next_cycle_of_two;
    EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Stopped);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(f.run.count, 2u);
    EXPECT_EQ(f.run.ended, 1u);
    EXPECT_EQ(f.run.next, 1u);
    EXPECT_EQ(f.run.runs, 4u);
    EXPECT_EQ(f.record.now, 50);
  }
  for (std::size_t loop = 0; loop < loops().size(); ++loop) {
    SCOPED_TRACE(loop);
    Fixture f({&starts_again_at_3, &starts_again_at_3, &starts_again_at_3});
    f.run.ended = 1;
    EXPECT_EQ(loops()[loop](&f.run), ListedEnd::Stopped);
    EXPECT_EQ(f.run.count, 3u);
    EXPECT_EQ(f.run.next, 0u);
    EXPECT_EQ(f.run.runs, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(StubbedFrom, ListLoop, ::testing::ValuesIn(STUBBED_FROM));

// The status byte that the loop tests is the kernel's copy, written with every change of the status while
// it is given and left alone after.
TEST(RunEnd, WritesItsByteToTheCopyWhileOneIsGiven) {
  runtime::RunEnd end;
  std::uint8_t copy = 7;
  end.copy_to(&copy);
  EXPECT_EQ(copy, 0u);
  end = runtime::RunStatus::Stopped;
  EXPECT_EQ(copy, 1u);
  end.reset();
  EXPECT_EQ(copy, 0u);
  end = runtime::RunStatus::Finished;
  end.copy_to(nullptr);
  end.reset();
  EXPECT_EQ(copy, 1u);
  EXPECT_FALSE(end);
}

}  // namespace
}  // namespace jit::test

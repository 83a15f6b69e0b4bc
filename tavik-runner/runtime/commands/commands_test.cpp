#include <gtest/gtest.h>

#include <thread>

#include "runtime/commands/channel.h"
#include "runtime/commands/run_loop.h"
#include "runtime/commands/runner_command.h"

namespace runtime::commands {
namespace {

constexpr Time NS = 1'000'000;

RunnerCommand decoded(std::vector<std::uint8_t> bytes) { return decode_command(bytes).value(); }

TEST(RunnerCommands, Decoding) {
  EXPECT_EQ(decoded({0, 0}), RunnerCommand{RunSimulation{UntilEnd{}}});
  // 10 ns = 10 000 000 fs.
  EXPECT_EQ(decoded({0, 1, 0x80, 0xAD, 0xE2, 0x04}), RunnerCommand{RunSimulation{UntilTime{10'000'000}}});
  EXPECT_EQ(decoded({0, 2, 5}), RunnerCommand{RunSimulation{ForTime{5}}});
  EXPECT_EQ(decoded({1}), RunnerCommand{PauseSimulation{}});
  EXPECT_EQ(decoded({2}), RunnerCommand{StopSimulation{}});
  SignalElements pairs = {{1, 0}, {0xFFFFFFFFu, 7}};
  EXPECT_EQ(decoded({3, 2, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 7}), RunnerCommand{Subscribe{pairs}});
  EXPECT_EQ(decoded({4, 0}), RunnerCommand{Unsubscribe{}});
  // A u64 of ten bytes whose last is 1 is 2^63.
  EXPECT_EQ(decoded({0, 1, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
            RunnerCommand{RunSimulation{UntilTime{std::uint64_t{1} << 63}}});
}

TEST(RunnerCommands, Refusals) {
  std::vector<std::vector<std::uint8_t>> bad = {
      {},                                                                  // no variant
      {5},                                                                 // unknown command
      {0, 3, 1},                                                           // unknown Until
      {0, 1},                                                              // missing deadline
      {3, 1, 0, 0},                                                        // signal ID 0
      {3, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0},                             // fifth byte of a u32 above 15
      {0, 1, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02},  // tenth byte above 1
      {3, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1},  // announces far more pairs than it holds
  };
  for (const auto& bytes : bad) EXPECT_FALSE(decode_command(bytes)) << bytes.size();
}

struct Link {
  std::vector<std::string> calls;
  static void running(void* self, bool on) {
    static_cast<Link*>(self)->calls.push_back(on ? "running" : "paused");
  }
  static void update(void* self) { static_cast<Link*>(self)->calls.push_back("update"); }
  AdapterLink link() { return AdapterLink{running, update, nullptr, this}; }
};

TEST(RunLoop, RunPauseAndDeadlines) {
  Link link;
  RunLoopState state;
  state.link = link.link();
  state.last_pause_time = 100 * NS;
  handle_adapter_command(state, commands::Run{ForTime{10 * NS}});
  EXPECT_EQ(state.command_deadline, 110 * NS);
  EXPECT_TRUE(state.running);
  handle_adapter_command(state, commands::Run{UntilTime{UINT64_MAX}});
  EXPECT_EQ(state.command_deadline, TIME_HIGH);
  handle_adapter_command(state, commands::Run{ForTime{UINT64_MAX}});
  EXPECT_EQ(state.command_deadline, TIME_HIGH);
  handle_adapter_command(state, Pause{});
  EXPECT_FALSE(state.command_deadline);
  EXPECT_EQ(link.calls, (std::vector<std::string>{"running", "update", "paused"}));
  handle_adapter_command(state, Stop{});
  EXPECT_TRUE(state.ended);
}

TEST(RunLoop, ClientsComeAndGo) {
  Link link;
  RunLoopState state;
  state.link = link.link();
  state.subscriptions.slots_of_signal[0xFFFFFFFEu] = {0, 1};
  state.subscriptions.slot_events.resize(2);
  std::vector<observer::ObservedEvent> events = {{5, 0, 1, 0xFFFFFFFEu}, {5, 0, 1, 0xFFFFFFFDu}};
  route_events(state.subscriptions, events);
  EXPECT_EQ(state.subscriptions.slot_events[1].size(), 1u);
  handle_adapter_command(state, ClientConnected{});
  EXPECT_TRUE(state.client_connected);
  // A non-interactive paused run resumes when its client goes away.
  handle_adapter_command(state, ClientDisconnected{});
  EXPECT_TRUE(state.running);
  EXPECT_TRUE(state.subscriptions.slots_of_signal.empty());
  EXPECT_TRUE(state.subscriptions.slot_events[1].empty());
}

TEST(RunLoop, TheAdapterServerEnds) {
  RunLoopState interactive;
  interactive.interactive = true;
  adapter_ended(interactive);
  EXPECT_TRUE(interactive.ended);
  EXPECT_EQ(interactive.exit_status, 1u);
  RunLoopState plain;
  plain.running = true;
  adapter_ended(plain);
  EXPECT_FALSE(plain.ended);
}

TEST(Channel, BoundedSendsWaitForRoom) {
  Channel<int> updates(30);
  for (int k = 0; k < 30; ++k) ASSERT_TRUE(updates.send(k));
  std::thread sender([&] { EXPECT_TRUE(updates.send(30)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(updates.size(), 30u);
  EXPECT_EQ(updates.receive(), 0);
  sender.join();
  EXPECT_EQ(updates.size(), 30u);
  updates.close();
  EXPECT_FALSE(updates.send(1));
  EXPECT_EQ(updates.receive(), 1);  // what is left drains
}

}  // namespace
}  // namespace runtime::commands

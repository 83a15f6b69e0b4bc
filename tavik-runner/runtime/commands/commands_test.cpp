#include <gtest/gtest.h>

#include <thread>

#include "runtime/commands/channel.h"
#include "runtime/commands/run_loop.h"

namespace runtime::commands {
namespace {

constexpr Time NS = 1'000'000;

struct Link {
  std::vector<std::string> calls;
  static void running(void* self, bool on) {
    static_cast<Link*>(self)->calls.push_back(on ? "running" : "paused");
  }
  static void update(void* self) { static_cast<Link*>(self)->calls.push_back("update"); }
  static void clear(void* self) { static_cast<Link*>(self)->calls.push_back("clear"); }
  AdapterLink link() { return AdapterLink{running, update, nullptr, clear, this}; }
};

TEST(RunLoop, ClientCommandsKeepTheirPositions) {
  namespace wire = runner_protocol::commands;
  EXPECT_EQ(adapter_command_of(wire::RunSimulation{runner_protocol::until::ForTime{300}}).index(), 0u);
  EXPECT_EQ(adapter_command_of(wire::PauseSimulation{}).index(), 1u);
  EXPECT_EQ(adapter_command_of(wire::StopSimulation{}).index(), 2u);
  EXPECT_EQ(adapter_command_of(wire::Subscribe{{{5, 0}}}).index(), 3u);
  EXPECT_EQ(adapter_command_of(wire::Unsubscribe{}).index(), 4u);
  EXPECT_EQ(
      adapter_command_text(adapter_command_of(wire::RunSimulation{runner_protocol::until::ForTime{300}})),
      "Run(ForTime(300))");
  EXPECT_EQ(adapter_command_text(ClientConnected{}), "ClientConnected");
}

TEST(RunLoop, RunPauseAndDeadlines) {
  Link link;
  RunLoopState state;
  state.link = link.link();
  state.last_pause_time = 100 * NS;
  handle_adapter_command(state, commands::Run{runner_protocol::until::ForTime{10 * NS}});
  EXPECT_EQ(state.command_deadline, 110 * NS);
  EXPECT_TRUE(state.running);
  handle_adapter_command(state, commands::Run{runner_protocol::until::UntilTime{UINT64_MAX}});
  EXPECT_EQ(state.command_deadline, TIME_HIGH);
  handle_adapter_command(state, commands::Run{runner_protocol::until::ForTime{UINT64_MAX}});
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
  handle_adapter_command(state, ClientConnected{});
  EXPECT_TRUE(state.client_connected);
  // A non-interactive paused run resumes when its client goes away.
  handle_adapter_command(state, ClientDisconnected{});
  EXPECT_TRUE(state.running);
  EXPECT_EQ(link.calls, (std::vector<std::string>{"clear", "running"}));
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

TEST(Channel, TimedReceiveEndsWithTheWaitOrAValue) {
  Channel<int> commands;
  EXPECT_EQ(commands.receive_for(std::chrono::milliseconds(1)), std::nullopt);
  std::thread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(commands.send(7));
  });
  EXPECT_EQ(commands.receive_for(std::chrono::seconds(60)), 7);
  sender.join();
  std::thread closer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    commands.close();
  });
  // A close ends the wait at once.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(commands.receive_for(std::chrono::seconds(60)), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  closer.join();
  EXPECT_TRUE(commands.closed());
}

}  // namespace
}  // namespace runtime::commands

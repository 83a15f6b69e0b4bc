// A subscribed client against `tavik-runner run`: a 32-bit counter signal changes every cycle (1 ns) for
// a number of cycles; a WebSocket client runs the paused design to its end once without subscriptions and
// once subscribed to the counter, and the run times (from Run to SimulationStopped) are compared, with the
// events per second that the subscribed client receives, and the processor time of the runner process.
// Medians of several rounds.
// Usage: subscriber_bench TAVIK_RUNNER TAVIK [CYCLES] [ROUNDS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runner/codec.h"

namespace {

namespace fs = std::filesystem;
namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using net::ip::tcp;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

pid_t spawn(const fs::path& dir, const std::string& runner, const std::string& options) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(dir.c_str()) != 0) ::_exit(127);
  ::setenv("TAVIK_SIMULATOR_DIR", (dir / "sims").c_str(), 1);
  int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::dup2(null, 2);
  ::execl(runner.c_str(), runner.c_str(), "run", options.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

// The exit status; `cpu_millis` is the processor time of all the runner's threads, which a busy machine
// blurs less than the run's wall time.
int wait_for(pid_t pid, double& cpu_millis) {
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  auto millis = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  cpu_millis = millis(usage.ru_utime) + millis(usage.ru_stime);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The port and secret of the one server marker in `sims`, once it has its secret.
std::pair<unsigned short, std::string> marker(const fs::path& sims) {
  for (int attempt = 0; attempt < 20000; ++attempt) {
    if (fs::exists(sims))
      for (const fs::directory_entry& entry : fs::directory_iterator(sims)) {
        std::string name = entry.path().filename().string();
        if (!name.ends_with(".server")) continue;
        std::ifstream in(entry.path());
        std::string secret;
        in >> secret;
        if (secret.size() == 64) return {static_cast<unsigned short>(std::stoul(name)), secret};
      }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fprintf(stderr, "no server marker appeared\n");
  std::exit(1);
}

struct Round {
  double millis = 0;
  double cpu_millis = 0;
  std::uint64_t events = 0;
};

Round client_round(const fs::path& dir, const std::string& runner, const std::string& options,
                   bool subscribe) {
  fs::remove_all(dir / "sims");
  pid_t pid = spawn(dir, runner, options);
  auto [port, secret] = marker(dir / "sims");
  net::io_context io;
  websocket::stream<tcp::socket> ws(io);
  ws.next_layer().connect({net::ip::make_address("127.0.0.1"), port});
  // Without it the Run right after the Subscribe waits for the runner's delayed acknowledgement (40 ms).
  ws.next_layer().set_option(tcp::no_delay(true));
  ws.set_option(websocket::stream_base::decorator([secret = secret](websocket::request_type& request) {
    request.set(beast::http::field::authorization, "Bearer " + secret);
  }));
  ws.handshake("127.0.0.1", "/");
  ws.binary(true);
  ws.read_message_max(std::uint64_t{1} << 30);
  beast::flat_buffer buffer;
  auto next = [&]() {
    buffer.clear();
    ws.read(buffer);
    auto data = buffer.cdata();
    auto decoded =
        runner_protocol::decode_message({static_cast<const std::uint8_t*>(data.data()), data.size()});
    if (!decoded) {
      std::fprintf(stderr, "cannot decode a message\n");
      std::exit(1);
    }
    return std::move(decoded).value();
  };
  while (!std::holds_alternative<runner_protocol::messages::SimulationPaused>(next())) {
  }
  auto send = [&](const runner_protocol::RunnerCommand& command) {
    std::vector<std::uint8_t> bytes;
    runner_protocol::encode_command(command, bytes);
    ws.write(net::buffer(bytes));
  };
  if (subscribe) send(runner_protocol::commands::Subscribe{{{1, 0}}});
  Round round;
  auto start = std::chrono::steady_clock::now();
  send(runner_protocol::commands::RunSimulation{runner_protocol::until::UntilEnd{}});
  for (;;) {
    runner_protocol::RunnerMessage message = next();
    if (const auto* events = std::get_if<runner_protocol::EventsUpdate>(&message))
      for (const runner_protocol::SignalEvents& signal : events->signals)
        round.events += signal.events.size();
    if (std::holds_alternative<runner_protocol::messages::SimulationStopped>(message)) break;
  }
  round.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  beast::error_code ignored;
  ws.close(websocket::close_code::normal, ignored);
  if (wait_for(pid, round.cpu_millis) != 0) {
    std::fprintf(stderr, "the run failed\n");
    std::exit(1);
  }
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: subscriber_bench TAVIK_RUNNER TAVIK [CYCLES] [ROUNDS]\n");
    return 2;
  }
  std::string runner = fs::absolute(argv[1]).string();
  std::string tavik = fs::absolute(argv[2]).string();
  long cycles = argc > 3 ? std::atol(argv[3]) : 1000000;
  int rounds = argc > 4 ? std::atoi(argv[4]) : 5;
  fs::path dir = fs::temp_directory_path() / ("tavik-subscriber-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "tb.vhd") << "entity tb is\nend entity tb;\narchitecture sim of tb is\n"
                                   "  signal count : integer := 0;\nbegin\n"
                                   "  process\n  begin\n    count <= count + 1;\n    wait for 1 ns;\n"
                                   "  end process;\nend architecture sim;\n";
  if (std::system(("cd '" + dir.string() + "' && '" + tavik + "' analyze tb.vhd").c_str()) != 0) return 1;
  std::string options =
      "{\"format\":2,\"top\":\"tb\",\"paused\":true,\"finish-after\":\"" + std::to_string(cycles) + " ns\"}";
  client_round(dir, runner, options, true);  // warms the built-in cache

  std::vector<double> plain, subscribed, rates, plain_cpu, subscribed_cpu, ratios;
  std::uint64_t events = 0;
  for (int round = 0; round < rounds; ++round) {
    Round without = client_round(dir, runner, options, false);
    plain.push_back(without.millis);
    plain_cpu.push_back(without.cpu_millis);
    Round with = client_round(dir, runner, options, true);
    subscribed.push_back(with.millis);
    subscribed_cpu.push_back(with.cpu_millis);
    rates.push_back(static_cast<double>(with.events) / (with.millis / 1000.0));
    // The two runs of a round follow each other, so their ratio suffers less from a machine whose load
    // changes between rounds.
    ratios.push_back(with.millis / without.millis);
    events = with.events;
  }
  double base = median(plain);
  double slow = median(subscribed);
  std::printf("subscribed client, 32-bit counter changing every cycle, %ld cycles, %d rounds (medians):\n",
              cycles, rounds);
  std::printf("  run without subscription   %10.2f ms\n", base);
  std::printf("  run with one subscriber    %10.2f ms  (%llu events)\n", slow,
              static_cast<unsigned long long>(events));
  std::printf("  slowdown                   %10.1f %%\n", (slow / base - 1.0) * 100.0);
  std::printf("  slowdown within a round    %10.1f %%\n", (median(ratios) - 1.0) * 100.0);
  std::printf("  events delivered           %10.0f per second\n", median(rates));
  std::printf("  runner processor time      %10.2f ms without, %.2f ms with the subscriber (whole process)\n",
              median(plain_cpu), median(subscribed_cpu));
  fs::remove_all(dir);
  return 0;
}

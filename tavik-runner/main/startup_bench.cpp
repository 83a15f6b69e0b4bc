// Start-up of `tavik-runner run` on a one-process design with a warm cache: the wall time of whole runs
// and the busy time of their `load`, `elaborate` and `simulate` spans (from the info log), and the wall time
// of the same run with its WebSocket server, as medians.
// Usage: startup_bench TAVIK_RUNNER TAVIK [ROUNDS]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int run(const std::string& command) { return std::system(command.c_str()); }

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench TAVIK_RUNNER TAVIK [ROUNDS]\n");
    return 2;
  }
  std::string runner = fs::absolute(argv[1]).string();
  std::string tavik = fs::absolute(argv[2]).string();
  int rounds = argc > 3 ? std::atoi(argv[3]) : 30;
  fs::path dir = fs::temp_directory_path() / ("tavik-startup-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "tb.vhd") << "entity tb is\nend entity tb;\narchitecture sim of tb is\nbegin\n"
                                   "  process\n  begin\n    report \"hello\";\n    wait;\n  end process;\n"
                                   "end architecture sim;\n";
  std::string in_dir = "cd '" + dir.string() + "' && ";
  if (run(in_dir + "'" + tavik + "' analyze tb.vhd") != 0) return 1;
  std::string options = "'{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\"}'";
  std::string command = in_dir + "TAVIK_RUNNER_LOG_LEVEL=tavik_runner=info NO_COLOR=1 '" + runner + "' run " +
                        options + " > /dev/null 2> spans.txt";
  // The same run with its WebSocket server (no client connects, so it runs to the end at once).
  std::string served = in_dir + "TAVIK_SIMULATOR_DIR='" + (dir / "sims").string() + "' '" + runner +
                       "' run '{\"format\":2,\"top\":\"tb\"}' > /dev/null 2>&1";
  run(command);  // warms the built-in cache

  std::vector<double> wall;
  std::vector<double> served_wall;
  std::map<std::string, std::vector<double>> spans;
  std::regex close_line(R"(run(?::(\w+))?: tavik_runner: close time\.busy=(\d+)us)");
  for (int round = 0; round < rounds; ++round) {
    auto start = std::chrono::steady_clock::now();
    if (run(command) != 0) return 1;
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    start = std::chrono::steady_clock::now();
    if (run(served) != 0) return 1;
    served_wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::ifstream log(dir / "spans.txt");
    std::string line;
    while (std::getline(log, line)) {
      std::smatch match;
      if (std::regex_search(line, match, close_line))
        spans[match[1].matched ? match[1].str() : "run"].push_back(std::stod(match[2].str()) / 1000.0);
    }
  }
  std::printf("tavik-runner run, one-process design, warm cache, %d rounds (medians):\n", rounds);
  std::printf("  whole process (wall)   %8.2f ms\n", median(wall));
  std::printf("  with the server (wall) %8.2f ms\n", median(served_wall));
  for (const char* span : {"run", "load", "elaborate", "simulate"})
    std::printf("  span %-17s %8.2f ms\n", span, median(spans[span]));
  fs::remove_all(dir);
  return 0;
}

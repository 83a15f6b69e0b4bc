// Analysis throughput: the built-in STD and IEEE sources, and generated packages of growing size (many
// declarations, many overloads of one designator, deep expressions) to show how the time scales.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

int rounds() {
  const char* text = std::getenv("TAVIK_BENCH_ROUNDS");
  int value = text != nullptr ? std::atoi(text) : 5;
  return value > 0 ? value : 5;
}

double milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void builtin_libraries(int count) {
  Clock::duration total{};
  std::size_t units = 0;
  for (int round = 0; round < count; ++round) {
    vhdl_analyzer::testing::TestLibraries libraries;
    Clock::time_point start = Clock::now();
    for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
      for (const builtin::BuiltinSource& source : library->sources)
        if (source.name.ends_with(".vhdl")) units += libraries.add(library->name, source.text).size();
    total += Clock::now() - start;
  }
  std::printf("built-in STD and IEEE (parse and analysis): %.1f ms per round, %zu units per round\n",
              milliseconds(total) / count, units / static_cast<std::size_t>(count));
}

std::string declarations(int n) {
  std::string text = "package p is\n";
  for (int i = 0; i < n; ++i)
    text += "  constant c" + std::to_string(i) + " : integer := " + std::to_string(i) + ";\n";
  return text + "end package;\n";
}

std::string overloads(int n) {
  std::string text = "package p is\n";
  for (int i = 0; i < n; ++i) {
    text += "  type t" + std::to_string(i) + " is range 0 to 9;\n";
    text += "  function f (x : t" + std::to_string(i) + ") return t" + std::to_string(i) + ";\n";
  }
  return text + "end package;\n";
}

std::string expression(int n) {
  std::string text = "package p is constant c : integer := 0";
  for (int i = 0; i < n; ++i) text += " + " + std::to_string(i);
  return text + "; end package;\n";
}

void scaling(const char* name, std::string (*generate)(int), int count) {
  for (int n : {500, 1000, 2000, 4000}) {
    std::string text = generate(n);
    Clock::duration total{};
    for (int round = 0; round < count; ++round) {
      vhdl_analyzer::testing::TestLibraries libraries;
      libraries.add_standard();
      Clock::time_point start = Clock::now();
      libraries.add("work", text);
      total += Clock::now() - start;
    }
    std::printf("%s, n = %d: %.2f ms\n", name, n, milliseconds(total) / count);
  }
}

}  // namespace

// With an argument "builtin" or "scaling", runs only that part (for profiling).
int main(int argc, char** argv) {
  int count = rounds();
  std::string_view only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "builtin") builtin_libraries(count);
  if (only.empty() || only == "scaling") {
    scaling("constants", declarations, count);
    scaling("overloads of one function", overloads, count);
    scaling("terms of one expression", expression, count);
  }
  return 0;
}

// Instantiation cost: instances of IEEE's float_generic_pkg over the analysed built-in libraries, and of
// generated generic packages of growing size to show that the time per copied node stays flat.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using vhdl_analyzer::testing::TestLibraries;

int rounds() {
  const char* text = std::getenv("TAVIK_BENCH_ROUNDS");
  int value = text != nullptr ? std::atoi(text) : 5;
  return value > 0 ? value : 5;
}

double milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Analyses the instances `count` times and prints the time and the nodes per instance.
void measure(TestLibraries& libraries, const char* label, const std::string& instance, int count) {
  Clock::duration total{};
  std::size_t nodes = 0;
  for (int round = 0; round < count; ++round) {
    Clock::time_point start = Clock::now();
    auto units = libraries.add("work", instance);
    total += Clock::now() - start;
    for (const auto& unit : units) nodes += unit->size();
  }
  double per_instance = milliseconds(total) / count;
  double per_node = nodes == 0 ? 0.0 : milliseconds(total) * 1000.0 / static_cast<double>(nodes);
  std::printf("%s: %.2f ms per instance, %zu nodes, %.3f us per node\n", label, per_instance,
              nodes / static_cast<std::size_t>(count), per_node);
}

std::string generic_package(int declarations) {
  std::string text = "package gen_" + std::to_string(declarations) + " is generic (type t; n : integer);\n";
  for (int i = 0; i < declarations; ++i) {
    std::string k = std::to_string(i);
    text += "  type arr" + k + " is array (0 to n) of t;\n";
    text += "  function f" + k + "(a : arr" + k + "; b : t) return arr" + k + ";\n";
  }
  return text + "end package;\n";
}

}  // namespace

int main() {
  int count = rounds();
  TestLibraries libraries;
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.name.ends_with(".vhdl")) libraries.add(library->name, source.text);
  measure(libraries, "float_generic_pkg instance",
          "library ieee; package f is new ieee.float_generic_pkg generic map (float_exponent_width => 8, "
          "float_fraction_width => 23, float_round_style => ieee.fixed_float_types.round_nearest, "
          "float_denormalize => true, float_check_error => true, float_guard_bits => 3, no_warning => false, "
          "fixed_pkg => ieee.fixed_pkg);",
          count);
  for (int size : {100, 400, 1600}) {
    libraries.add("work", generic_package(size));
    std::string label = "generated package of " + std::to_string(size) + " arrays";
    measure(libraries, label.c_str(),
            "package i is new work.gen_" + std::to_string(size) + " generic map (t => integer, n => 3);",
            count);
  }
  return 0;
}

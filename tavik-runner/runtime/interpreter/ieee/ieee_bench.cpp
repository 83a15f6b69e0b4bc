// Nanoseconds per call of the numeric_std "+", "*", "=" natives on 8-, 32- and 128-element vectors and of
// the std_logic_1164 "and" of 64-element vectors. Run from a Release build.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "runtime/interpreter/ieee/numeric_std/arithmetic.h"
#include "runtime/interpreter/ieee/numeric_std/relations.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"

using namespace runtime::interpreter::ieee;

namespace {

bool no_stop(void*, ReportKind, Severity, std::string_view) { return false; }

std::vector<std::uint8_t> random_vector(std::mt19937& random, std::size_t width) {
  std::vector<std::uint8_t> vector(width);
  for (auto& e : vector) e = static_cast<std::uint8_t>(2 + random() % 2);
  return vector;
}

template <class F>
void measure(const char* name, F&& body) {
  const long rounds =
      std::getenv("TAVIK_BENCH_ROUNDS") ? std::atol(std::getenv("TAVIK_BENCH_ROUNDS")) : 2000000;
  std::uint64_t sink = 0;
  for (long i = 0; i < rounds / 10; ++i) sink += body();
  // Processor time of this thread, so that other work on a shared machine does not count.
  timespec start{};
  timespec end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  for (long i = 0; i < rounds; ++i) sink += body();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  double elapsed =
      1e9 * static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec);
  std::printf("%-32s %8.2f ns/op  (%llu)\n", name, elapsed / static_cast<double>(rounds),
              static_cast<unsigned long long>(sink & 1));
}

}  // namespace

int main() {
  std::mt19937 random(1);
  WarningSink sink(nullptr, no_stop);
  for (std::size_t width : {8, 32, 128}) {
    auto a = random_vector(random, width);
    auto b = random_vector(random, width);
    Operand left = Operand::vector(a);
    Operand right = Operand::vector(b);
    char name[64];
    std::snprintf(name, sizeof name, "numeric_std + %zu", width);
    measure(name, [&] {
      return numeric_std::arithmetic(mir::NumericOpTag::Add, false, left, right, sink).elements[0];
    });
    std::snprintf(name, sizeof name, "numeric_std * %zu", width);
    measure(name, [&] {
      return numeric_std::arithmetic(mir::NumericOpTag::Mul, true, left, right, sink).elements[0];
    });
    std::snprintf(name, sizeof name, "numeric_std = %zu", width);
    measure(name,
            [&] { return numeric_std::relation(mir::NumericOpTag::Eq, false, left, right, sink).value; });
  }
  auto a = random_vector(random, 64);
  auto b = random_vector(random, 64);
  measure("std_logic_1164 and 64", [&] { return logic_vectors(mir::LogicOp::And, a, b)[0]; });
  return 0;
}

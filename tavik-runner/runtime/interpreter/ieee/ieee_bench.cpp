// Nanoseconds per call of the numeric_std "+", "*", "=" natives on 8-, 32- and 128-element vectors and of
// the std_logic_1164 "and" of 64-element vectors: the natives alone, then the whole CallIeee instruction in
// an interpreted loop (its loop overhead subtracted). Run from a Release build; an argument selects the cases
// whose name starts with it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/ieee/call_ieee.h"
#include "runtime/interpreter/ieee/numeric_std/arithmetic.h"
#include "runtime/interpreter/ieee/numeric_std/relations.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/module/module.h"

using namespace runtime;
using namespace runtime::interpreter;
using namespace runtime::interpreter::ieee;
namespace layouts = mir::layouts;

namespace {

const char* filter = nullptr;

long rounds() {
  return std::getenv("TAVIK_BENCH_ROUNDS") ? std::atol(std::getenv("TAVIK_BENCH_ROUNDS")) : 2000000;
}

bool selected(const char* name) {
  return filter == nullptr || std::strncmp(name, filter, std::strlen(filter)) == 0;
}

bool no_stop(void*, ReportKind, Severity, std::string_view) { return false; }

std::vector<std::uint8_t> random_vector(std::mt19937& random, std::size_t width) {
  std::vector<std::uint8_t> vector(width);
  for (auto& e : vector) e = static_cast<std::uint8_t>(2 + random() % 2);
  return vector;
}

double thread_seconds() {
  // Processor time of this thread, so that other work on a shared machine does not count.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <class F>
void measure(const char* name, F&& body) {
  if (!selected(name)) return;
  const long n = rounds();
  std::uint64_t sink = 0;
  for (long i = 0; i < n / 10; ++i) sink += body();
  double start = thread_seconds();
  for (long i = 0; i < n; ++i) sink += body();
  double elapsed = thread_seconds() - start;
  std::printf("%-36s %8.2f ns/op  (%llu)\n", name, elapsed * 1e9 / static_cast<double>(n),
              static_cast<unsigned long long>(sink & 1));
}

// A STD_ULOGIC vector 0 to N-1 in the module's read-write heap: (elements, layout) addresses.
std::pair<std::uint64_t, std::uint64_t> put_vector(module::Module& module,
                                                   const std::vector<std::uint8_t>& codes) {
  auto elements = module.read_write_heap.allocate(codes.size(), 0).value();
  auto layout_place = module.read_write_heap.allocate(layouts::LAYOUT_RECORD_BYTES, 3).value();
  std::byte* base = module.read_write_heap.base();
  std::memcpy(base + elements.offset, codes.data(), codes.size());
  layouts::ArrayLayout layout;
  auto n = static_cast<std::int32_t>(codes.size());
  layout.left = 0;
  layout.right = n - 1;
  layout.stride = 1;
  layout.size_direction = static_cast<std::uint64_t>(n) * 2 + 1;
  layout.inner_layout = memory::make_address(memory::Segment::ReadOnlyHeap,
                                             module.builtin_layout(module::BuiltinLayout::StdUlogic));
  layouts::write_layout(base + layout_place.offset, layout);
  return {layouts::make_address(layouts::REGION_READ_WRITE, elements.offset),
          layouts::make_address(layouts::REGION_READ_WRITE, layout_place.offset)};
}

// Result locals 1 and 2, the result area from local 3 on: a layout record and 256 element bytes.
constexpr std::uint32_t AREA_CAPACITY = 256;
constexpr std::uint32_t LOCALS = 3 + (layouts::LAYOUT_RECORD_BYTES + AREA_CAPACITY) / 8;

// Seconds of function 0 running `rounds` times a loop of one increment and one branch, with `call` (when
// given) emitted before them.
template <class Emit>
double loop_seconds(module::Module& module, std::uint64_t n, Emit&& call) {
  using mir::Opcode;
  using mir::Predefined2sTo1s;
  test::Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(0), 0});
  std::uint32_t top = a.at();
  call(a);
  a.emit(Opcode::CallPredefined2sTo1s,
         {static_cast<std::uint32_t>(Predefined2sTo1s::IntegerPlus), 0, a.constant(1), 0});
  a.emit(Opcode::BranchOn2s,
         {static_cast<std::uint32_t>(Predefined2sTo1s::IntegerLess), 0, a.constant(n), 2, top});
  a.emit(Opcode::Return, {});
  a.define(module, 0xFFFFFFFFu, 0, 1, LOCALS);
  api::Function0Record record;
  double start = thread_seconds();
  auto result = run_function_0(module, record, 0xFFFFFFFFu);
  double elapsed = thread_seconds() - start;
  if (!result) {
    std::fprintf(stderr, "run failed: %s\n", record.end.message.c_str());
    std::exit(1);
  }
  release_stacks(std::move(*result));
  module.functions.reset_function_0();
  return elapsed;
}

std::uint32_t builtin_word(const mir::IeeeBuiltin& builtin, std::uint32_t index) {
  mir::IeeeBuiltinBytes bytes = mir::to_bytes(builtin);
  if (index == 0)
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return bytes[4];
}

// The CallIeee instruction alone: a loop with it minus the same loop without it.
void measure_instruction(const char* name, module::Module& module, const mir::IeeeBuiltin& builtin,
                         std::vector<std::uint64_t> words, bool array_result) {
  if (!selected(name)) return;
  auto n = static_cast<std::uint64_t>(rounds());
  auto call = [&](test::Assembler& a) {
    std::vector<std::uint32_t> operands;
    for (std::uint64_t word : words) operands.push_back(a.constant(word));
    std::vector<std::uint32_t> fields = {builtin_word(builtin, 0),
                                         builtin_word(builtin, 1) | static_cast<std::uint32_t>(words.size())
                                                                        << 16,
                                         0,
                                         array_result ? 1u : 0u,
                                         1,
                                         2,
                                         AREA_CAPACITY,
                                         3};
    fields.insert(fields.end(), operands.begin(), operands.end());
    std::uint32_t start = a.emit(mir::Opcode::CallIeee, {});
    a.patch(start,
            static_cast<std::uint32_t>(fields.size() + 1) << 16 | mir::opcode_number(mir::Opcode::CallIeee));
    for (std::uint32_t field : fields) a.emit_word(field);
  };
  loop_seconds(module, n / 10, call);
  double with = loop_seconds(module, n, call);
  double without = loop_seconds(module, n, [](test::Assembler&) {});
  std::printf("%-36s %8.2f ns/op\n", name, (with - without) * 1e9 / static_cast<double>(n));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) filter = argv[1];
  std::mt19937 random(1);
  WarningSink sink(nullptr, no_stop);
  auto module = module::Module::create({}).value();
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

    auto [a_base, a_layout] = put_vector(*module, a);
    auto [b_base, b_layout] = put_vector(*module, b);
    std::vector<std::uint64_t> words = {a_base, a_layout, b_base, b_layout};
    {
      InterpreterContext context = make_context(*module, 0xFFFFFFFFu);
      context.stack.enter(LOCALS, {});
      ResultArea area{context.stack.frame_slot_address(3), AREA_CAPACITY};
      mir::IeeeBuiltinBytes bytes = mir::to_bytes(
          mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Add}, mir::NumericSign::Unsigned}));
      mir::IeeeBuiltinBytes eq = mir::to_bytes(
          mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Eq}, mir::NumericSign::Unsigned}));
      std::snprintf(name, sizeof name, "run_call_ieee + %zu", width);
      measure(name, [&] { return run_call_ieee(context, bytes, words, 0, true, area).first; });
      std::snprintf(name, sizeof name, "run_call_ieee = %zu", width);
      measure(name, [&] { return run_call_ieee(context, eq, words, 0, false, area).first; });
      return_stacks(context);
    }
    std::snprintf(name, sizeof name, "CallIeee numeric_std + %zu", width);
    measure_instruction(
        name, *module,
        mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Add}, mir::NumericSign::Unsigned}),
        words, true);
    std::snprintf(name, sizeof name, "CallIeee numeric_std + 1 %zu", width);
    measure_instruction(name, *module,
                        mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Add},
                                                                 mir::NumericSign::Unsigned,
                                                                 mir::NumericOperandKind::Vector,
                                                                 mir::NumericOperandKind::Natural}),
                        {a_base, a_layout, 1}, true);
    std::snprintf(name, sizeof name, "CallIeee numeric_std * %zu", width);
    measure_instruction(
        name, *module,
        mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Mul}, mir::NumericSign::Signed}), words,
        true);
    std::snprintf(name, sizeof name, "CallIeee numeric_std = %zu", width);
    measure_instruction(
        name, *module,
        mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Eq}, mir::NumericSign::Unsigned}), words,
        false);
  }
  auto a = random_vector(random, 64);
  auto b = random_vector(random, 64);
  measure("std_logic_1164 and 64", [&] { return logic_vectors(mir::LogicOp::And, a, b)[0]; });
  auto [a_base, a_layout] = put_vector(*module, a);
  auto [b_base, b_layout] = put_vector(*module, b);
  measure_instruction("CallIeee std_logic_1164 and 64", *module,
                      mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::And)),
                      {a_base, a_layout, b_base, b_layout}, true);
  return 0;
}

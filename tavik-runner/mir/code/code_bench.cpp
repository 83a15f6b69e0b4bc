// Times encoding and decoding of a large function with a typical mix of instructions.
#include <chrono>
#include <cstdio>
#include <vector>

#include "mir/code/reader.h"
#include "mir/code/writer.h"

namespace {

using namespace mir;

std::vector<Instruction> typical_function(std::uint32_t blocks) {
  std::vector<Instruction> list;
  auto l = [](std::uint32_t n) { return ScalarSource::local(LocalIndex{n}); };
  auto k = [](std::uint64_t w) { return ScalarSource::immediate(w); };
  for (std::uint32_t b = 0; b < blocks; ++b) {
    auto base = static_cast<std::uint32_t>(list.size());
    list.push_back(ins::LoadProcessData{LocalIndex{0}, 4});
    list.push_back(ins::SignalPropertyScalar{k(b % 50), SignalPropertyKind::HasEvent, LocalIndex{4}});
    list.push_back(ins::Branch{InstructionId::from_index(base + 8), l(4), true});
    list.push_back(ins::CallPredefined2sTo1s{Predefined2sTo1s::IntegerPlus, l(0), k(b % 7), LocalIndex{5}});
    list.push_back(ins::CopyScalar{l(5), LocalIndex{1}});
    list.push_back(ins::Call{k(b % 30), {l(1), l(2), k(3)}, {LocalIndex{6}}, std::nullopt});
    list.push_back(ins::ScheduleTransactionsScalar{
        k(b % 40), {{l(6), k(0)}}, DelayMechanism::inertial(), SiteId::from_index(b)});
    list.push_back(ins::StoreProcessData{LocalIndex{0}, 4});
    list.push_back(
        ins::Wait{{}, WaitSiteId::from_index(b), SiteId::from_index(b), InstructionId::from_index(0)});
  }
  return list;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  constexpr int ROUNDS = 20;
  std::vector<Instruction> list = typical_function(20000);
  CodeWriter& writer = CodeWriter::for_thread();
  Code code = writer.write(FunctionId::from_index(1), list, 16);

  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < ROUNDS; ++i) code = writer.write(FunctionId::from_index(1), list, 16);
  double encode = seconds_since(start);

  start = std::chrono::steady_clock::now();
  std::size_t decoded = 0;
  for (int i = 0; i < ROUNDS; ++i) {
    CodeReader reader = code::instruction_offsets(code);
    decoded += code::decode_instructions(reader, reader.offsets.size())->size();
  }
  double decode = seconds_since(start);

  double per = 1e9 / (static_cast<double>(list.size()) * ROUNDS);
  std::printf("instructions %zu, code words %u, pool entries %u, bytes per instruction %.1f\n", list.size(),
              code.word_count(), code.pool_count(), 8.0 * code.capacity_units() / list.size());
  std::printf("encode %.1f ns per instruction\n", encode * per);
  std::printf("decode %.1f ns per instruction (%zu decoded)\n", decode * per, decoded);
  return 0;
}

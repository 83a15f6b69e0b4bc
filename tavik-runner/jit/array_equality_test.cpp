// "=" and "/=" of arrays give the same answers with the JIT off, on and eager, and the native code
// compares arrays of constant layouts itself.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "jit/jit_test_support.h"
#include "jit/native_modes_agree.h"
#include "jit/translate/array_equality.h"
#include "memory/segmented_address.h"
#include "mir/enums.h"
#include "mir/layouts/records.h"

namespace jit::test {
namespace {

using mir::AccessType;
using C = mir::Predefined2cTo1s;

constexpr std::int32_t UNCHANGED = -1;

struct Side {
  AccessType access = AccessType::U8;
  std::int32_t length = 1;
  bool ascending = false;
  std::int32_t changed = UNCHANGED;  // the position whose element's top bit differs from the other side's
};

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

// The element at position j: 0x11 * (j + 1) in the low byte, the top bit flipped at the changed position.
std::uint64_t element_at(const Side& side, std::int32_t j) {
  std::uint64_t value = (0x11u * static_cast<std::uint64_t>(j + 1)) & 0xFF;
  if (j == side.changed) value ^= std::uint64_t{0x80} << (8 * (mir::access_width(side.access) - 1));
  return value;
}

// An array of the side's elements and its layout on the read-only heap, as a composite source.
mir::CompositeSource array_of(runtime::module::Module& module, const Side& side) {
  std::uint64_t width = mir::access_width(side.access);
  auto element = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(element.pointer, mir::layouts::DiscreteLayout{0, 0x7FFFFFFF, true, side.access});
  std::uint64_t bytes = static_cast<std::uint64_t>(side.length) * width;
  auto values = module.read_only_heap.allocate(bytes + 8, 3).value();
  for (std::int32_t j = 0; j < side.length; ++j) {
    std::uint64_t value = element_at(side, j);
    std::memcpy(values.pointer + j * width, &value, width);
  }
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  auto stride = static_cast<std::int64_t>(width);
  mir::layouts::ArrayLayout array =
      side.ascending ? mir::layouts::ArrayLayout{0, side.length - 1, stride, 2 * bytes + 1, 0}
                     : mir::layouts::ArrayLayout{side.length - 1, 0, -stride, 2 * bytes, 0};
  array.inner_layout = read_only(element.offset);
  mir::layouts::write_layout(layout.pointer, array);
  return {imm(read_only(values.offset)), imm(read_only(layout.offset))};
}

// Results 0 and 1: left = right and left /= right. `made` receives the "=".
Program equality_program(const Side& left, const Side& right,
                         std::shared_ptr<ins::CallPredefined2cTo1s> made) {
  return {[left, right, made](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            mir::CompositeSource a = array_of(module, left);
            mir::CompositeSource b = array_of(module, right);
            *made = ins::CallPredefined2cTo1s{C::ArrayEquality, a, b, site(3), LocalIndex{0}};
            std::vector<Instruction> body = {
                *made, ins::CallPredefined2cTo1s{C::ArrayInequality, a, b, site(4), LocalIndex{1}},
                ins::Return{}};
            std::uint32_t f = define(module, 0, 2, 2, std::move(body));
            native.push_back(f);
            return define(module, 0, 2, 2, {call(f, {}, {0, 1}), call(f, {}, {0, 1}), ins::Return{}});
          },
          {}};
}

struct Case {
  std::string name;
  Side left, right;
  bool inline_form;  // whether the native code compares them itself
};

std::vector<Case> cases() {
  std::vector<Case> all;
  // Byte vectors of each length that the word sizes split differently, equal and differing at either end.
  for (std::int32_t length : {1, 2, 3, 5, 8, 13, 64}) {
    std::string n = std::to_string(length);
    all.push_back({n + " bytes, equal", {AccessType::U8, length}, {AccessType::U8, length}, true});
    all.push_back({n + " bytes, the first differs",
                   {AccessType::U8, length, false, 0},
                   {AccessType::U8, length},
                   true});
    all.push_back({n + " bytes, the last differs",
                   {AccessType::U8, length},
                   {AccessType::U8, length, false, length - 1},
                   true});
  }
  all.push_back({"65 bytes, equal", {AccessType::U8, 65}, {AccessType::U8, 65}, false});
  all.push_back({"65 bytes, the last differs", {AccessType::U8, 65}, {AccessType::U8, 65, false, 64}, false});
  // Elements compared by position whatever the directions.
  all.push_back({"descending and ascending", {AccessType::U8, 6, false}, {AccessType::U8, 6, true}, true});
  all.push_back({"descending and ascending, differing",
                 {AccessType::U8, 6, false, 2},
                 {AccessType::U8, 6, true},
                 true});
  all.push_back({"16-bit elements", {AccessType::U16, 4}, {AccessType::U16, 4, false, 3}, true});
  all.push_back({"32-bit elements, the top bit", {AccessType::I32, 3, false, 1}, {AccessType::I32, 3}, true});
  all.push_back({"64-bit elements", {AccessType::U64, 2}, {AccessType::U64, 2}, true});
  all.push_back({"64-bit elements, the top bit", {AccessType::U64, 2}, {AccessType::U64, 2, false, 1}, true});
  all.push_back({"lengths differ", {AccessType::U8, 3}, {AccessType::U8, 4}, false});
  all.push_back({"null arrays", {AccessType::U8, 0}, {AccessType::U8, 0}, false});
  return all;
}

TEST(JitArrayEquality, OffOnAndEagerAgree) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    auto made = std::make_shared<ins::CallPredefined2cTo1s>();
    Program program = equality_program(c.left, c.right, made);
    ProgramRun off(program, {Mode::Off, 1, 1});
    EXPECT_EQ(translate::static_array_equality(off.module(), *made).has_value(), c.inline_form);
    bool equal = c.left.length == c.right.length && c.left.changed == c.right.changed;
    Outcome expected = off.run();
    EXPECT_EQ(expected.values, (std::vector<std::uint64_t>{equal ? 1u : 0u, equal ? 0u : 1u})) << expected;

    expect_native_modes_agree(program, expected);
  }
}

}  // namespace
}  // namespace jit::test

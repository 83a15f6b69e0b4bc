// The same programs give the same results and the same run errors with the JIT off, on (threshold 1) and
// eager.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "jit/jit_test_support.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "mir/text.h"
#include "runtime/scalar_format.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

Instruction binary(P op, ScalarSource l, ScalarSource r, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{result}};
}
Instruction checked(P op, ScalarSource l, ScalarSource r, std::uint32_t result, std::uint32_t at = 3) {
  return ins::CallPredefined2sTo1sChecked{op, l, r, site(at), LocalIndex{result}};
}
Instruction ret() { return ins::Return{}; }

// Locals: 0 n, 1 sum (the result), 2 i, 3 condition. Sums 1 .. n with a checked addition.
std::uint32_t define_sum(runtime::module::Module& module) {
  return define(module, 1, 1, 4,
                {ins::CopyScalar{imm(0), LocalIndex{1}}, ins::CopyScalar{imm(1), LocalIndex{2}},
                 ins::BranchOn2s{P::IntegerGreater, false, loc(2), loc(0), LocalIndex{3}, label(7)},
                 checked(P::IntegerPlus, loc(1), loc(2), 1), binary(P::IntegerPlus, loc(2), imm(1), 2),
                 ins::Jump{label(2)}, ins::Jump{label(7)}, ret()});
}

// The sum with the yield point that a loop of the source has at its head.
std::uint32_t define_yielding_sum(runtime::module::Module& module) {
  return define(
      module, 1, 1, 4,
      {ins::CopyScalar{imm(0), LocalIndex{1}}, ins::CopyScalar{imm(1), LocalIndex{2}}, ins::YieldPoint{},
       ins::BranchOn2s{P::IntegerGreater, false, loc(2), loc(0), LocalIndex{3}, label(7)},
       checked(P::IntegerPlus, loc(1), loc(2), 1), binary(P::IntegerPlus, loc(2), imm(1), 2),
       ins::Jump{label(2)}, ret()});
}

// An interpreted function that calls `callee` with its one argument `times` times and returns the last
// result (results follow the parameters among the locals).
std::uint32_t define_main(runtime::module::Module& module, std::uint32_t callee, std::uint32_t times) {
  return define(module, 1, 1, 3,
                {ins::CopyScalar{imm(0), LocalIndex{1}}, call(callee, {loc(0)}, {2}),
                 binary(P::IntegerPlus, loc(1), imm(1), 1),
                 ins::BranchOn2s{P::IntegerLess, false, loc(1), imm(times), LocalIndex{2 + 0}, label(1)},
                 call(callee, {loc(0)}, {1}), ret()});
}

Program sum_program(std::uint64_t n) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t sum = define_sum(design.module());
            native.push_back(sum);
            return define_main(design.module(), sum, 3);
          },
          {n}};
}

Program yielding_sum_program(std::uint64_t n) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t sum = define_yielding_sum(design.module());
            native.push_back(sum);
            return define_main(design.module(), sum, 3);
          },
          {n}};
}

// f(x) = g(x) + 1, g(x) = h(x) * 2 (checked), h(x) = x - 3 with a scope operand on the call.
Program chain_program(std::uint64_t x) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t h = define(module, 1, 1, 2, {binary(P::IntegerMinus, loc(0), imm(3), 1), ret()});
            std::uint32_t g =
                define(module, 1, 1, 2,
                       {call(h, {loc(0)}, {1}), checked(P::IntegerMul, loc(1), imm(2), 1, 5), ret()});
            std::uint32_t f = define(
                module, 1, 1, 2, {call(g, {loc(0)}, {1}), binary(P::IntegerPlus, loc(1), imm(1), 1), ret()});
            native = {h, g, f};
            return define_main(module, f, 4);
          },
          {x}};
}

// Division through the interpreter from native code; a zero divisor fails there.
Program division_program(std::uint64_t divisor) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t divide =
                define(design.module(), 1, 1, 2, {checked(P::IntegerDiv, imm(100), loc(0), 1, 9), ret()});
            native.push_back(divide);
            return define_main(design.module(), divide, 2);
          },
          {divisor}};
}

// A fact check inline, failing through the interpreter.
Program fact_program(std::uint64_t value) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t check = define(design.module(), 1, 1, 2,
                                         {ins::CheckFact{loc(0), imm(5), mir::BindingFact::ConstantValue},
                                          ins::CopyScalar{loc(0), LocalIndex{1}}, ret()});
            native.push_back(check);
            return define_main(design.module(), check, 2);
          },
          {value}};
}

// A temp-stack word written and read back natively, its address reserved through the interpreter, and
// boolean and enumeration operations on it.
Program memory_program(std::uint64_t value) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t f =
                define(design.module(), 1, 1, 5,
                       {ins::ReserveTsp{imm(8), false, site(4), LocalIndex{1}},
                        ins::Store{LocalIndex{0}, loc(1), mir::AccessType::U64},
                        ins::Load{loc(1), mir::AccessType::I8, LocalIndex{2}},
                        ins::Load{loc(1), mir::AccessType::U16, LocalIndex{3}},
                        binary(P::EnumLess, loc(2), loc(3), 4),
                        ins::CallPredefined1sTo1s{mir::Predefined1sTo1s::BooleanNot, loc(4), LocalIndex{4}},
                        binary(P::IntegerPlus, loc(2), loc(3), 0), binary(P::IntegerMinus, loc(0), loc(4), 0),
                        ins::CopyScalar{loc(0), LocalIndex{1}}, ins::ResetTsp{}, ret()});
            native.push_back(f);
            return define_main(design.module(), f, 3);
          },
          {value}};
}

// A word loaded through a native address, as a process reaches its own frame, the argument added to it and
// stored through another, and loaded from there as the result.
Program native_address_program(std::uint64_t value) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            static std::uint64_t words[2] = {0x0102030405060708, 0};
            auto address = [](std::uint64_t& word) {
              return memory::make_address(memory::Segment::Native, reinterpret_cast<std::uintptr_t>(&word));
            };
            std::uint32_t f =
                define(design.module(), 1, 1, 3,
                       {ins::Load{imm(address(words[0])), mir::AccessType::U64, LocalIndex{1}},
                        binary(P::IntegerPlus, loc(0), loc(1), 2),
                        ins::Store{LocalIndex{2}, imm(address(words[1])), mir::AccessType::U64},
                        ins::Load{imm(address(words[1])), mir::AccessType::U64, LocalIndex{1}}, ret()});
            native.push_back(f);
            return define_main(design.module(), f, 1);
          },
          {value}};
}

// Locals: 0 the four elements of a std_ulogic vector (3 downto 0) packed in a word, 1 the left bound of a
// subtype; results 2 the elements of vector + 1, 3 whether they lie in the frame buffer (4), whether the
// copy equals them (2) and whether the operand is less (1), 4 the elements copied back over the operand.
// Layouts are built and the vector is placed through the interpreter; the built-in, the frame pointer, the
// copy and the subtype check run natively.
std::uint32_t define_vector_add(runtime::module::Module& module) {
  using mir::AccessType;
  const std::uint32_t buffer = 12;
  mir::NumericBuiltin add{{mir::NumericOpTag::Add},
                          mir::NumericSign::Unsigned,
                          mir::NumericOperandKind::Vector,
                          mir::NumericOperandKind::Natural};
  return define(
      module, 2, 3, buffer + 6,
      {ins::CreateScalarLayout{imm(0), imm(8), imm(1), mir::ScalarLayoutKind::discrete(AccessType::U8),
                               mir::Storage::temp_stack(false), LocalIndex{5}},
       ins::CreateArrayLayout{imm(1), imm(3), imm(0), imm(0), loc(5), mir::Storage::temp_stack(false),
                              site(6), LocalIndex{6}},
       ins::CreateArrayLayout{imm(1), loc(1), imm(0), imm(0), loc(5), mir::Storage::temp_stack(false),
                              site(6), LocalIndex{7}},
       ins::ReserveTsp{imm(8), false, site(6), LocalIndex{8}},
       ins::Store{LocalIndex{0}, loc(8), AccessType::U32},
       ins::CallIeee{mir::IeeeBuiltin::of(add),
                     {loc(8), loc(6), imm(1)},
                     site(7),
                     mir::IeeeResult::of_array(
                         {{LocalIndex{9}, LocalIndex{10}}, mir::FrameBuffer{LocalIndex{buffer}, 8}})},
       ins::Load{loc(9), AccessType::U32, LocalIndex{2}},
       ins::LoadFramePointer{LocalIndex{11}},
       ins::OffsetPointer{loc(11), imm(8 * (buffer + 5)), LocalIndex{11}},
       binary(P::IntegerEquality, loc(11), loc(9), 3),
       ins::CheckCompositeSubtype{{loc(9), loc(10)}, loc(7), false, site(8)},
       ins::CallPredefined2cTo1s{
           mir::Predefined2cTo1s::ArrayLess, {loc(8), loc(6)}, {loc(9), loc(10)}, site(8), LocalIndex{11}},
       binary(P::IntegerMul, loc(3), imm(4), 3),
       binary(P::IntegerPlus, loc(3), loc(11), 3),
       ins::Copy{{loc(9), loc(10)}, {loc(8), loc(6)}},
       ins::Load{loc(8), AccessType::U32, LocalIndex{4}},
       ins::CallPredefined2cTo1s{mir::Predefined2cTo1s::ArrayEquality,
                                 {loc(8), loc(6)},
                                 {loc(9), loc(10)},
                                 site(8),
                                 LocalIndex{11}},
       binary(P::IntegerMul, loc(11), imm(2), 11),
       binary(P::IntegerPlus, loc(3), loc(11), 3),
       ins::ResetTsp{},
       ret()});
}

Program vector_program(std::uint64_t elements, std::uint64_t subtype_left) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t f = define_vector_add(module);
            native.push_back(f);
            return define(
                module, 2, 3, 5,
                {call(f, {loc(0), loc(1)}, {2, 3, 4}), call(f, {loc(0), loc(1)}, {2, 3, 4}), ret()});
          },
          {elements, subtype_left}};
}

// A std_ulogic vector layout (n - 1 downto 0) on the read-only heap, as elaboration places them.
// The layout of std_ulogic vectors (n - 1 + low downto low).
std::uint64_t ulogic_layout(runtime::module::Module& module, std::int32_t n, std::int32_t low = 0) {
  auto address = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto place = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(
      place.pointer,
      mir::layouts::ArrayLayout{n - 1 + low, low, -1, 2 * static_cast<std::uint64_t>(n),
                                address(module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic))});
  return address(place.offset);
}

// Locals: 0 and 1 the elements of a std_ulogic vector of n (4, 8 or 12) elements packed in two words, 2 an
// integer k; results 3 and 4 the elements of vector + k, 5 vector < k, 6 TO_INTEGER (vector + k), 7 the first
// elements of vector xor (vector + k). The layouts are constants, so native code computes them inline.
Program ieee_program(std::int32_t n, std::uint64_t low, std::uint64_t high, std::uint64_t k) {
  return {[n](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            using mir::NumericOperandKind;
            auto& module = design.module();
            ScalarSource layout = imm(ulogic_layout(module, n));
            auto numeric = [](mir::NumericOpTag tag, NumericOperandKind right) {
              return mir::IeeeBuiltin::of(
                  mir::NumericBuiltin{{tag}, mir::NumericSign::Unsigned, NumericOperandKind::Vector, right});
            };
            auto in_buffer = [](std::uint32_t base, std::uint32_t first) {
              return mir::IeeeResult::of_array(
                  {{LocalIndex{base}, LocalIndex{base + 1}}, mir::FrameBuffer{LocalIndex{first}, 16}});
            };
            AccessType word = n == 4 ? AccessType::U32 : AccessType::U64;
            std::vector<Instruction> body = {
                ins::ReserveTsp{imm(16), false, site(6), LocalIndex{8}},
                ins::Store{LocalIndex{0}, loc(8), AccessType::U64},
                ins::OffsetPointer{loc(8), imm(8), LocalIndex{13}},
                ins::Store{LocalIndex{1}, loc(13), AccessType::U32},
                ins::CallIeee{numeric(mir::NumericOpTag::Add, NumericOperandKind::Natural),
                              {loc(8), layout, loc(2)},
                              site(7),
                              in_buffer(9, 14)},
                ins::Load{loc(9), word, LocalIndex{3}},
                ins::OffsetPointer{loc(9), imm(8), LocalIndex{13}},
                n == 12 ? Instruction(ins::Load{loc(13), AccessType::U32, LocalIndex{4}})
                        : Instruction(ins::CopyScalar{imm(0), LocalIndex{4}}),
                ins::CallIeee{numeric(mir::NumericOpTag::Lt, NumericOperandKind::Natural),
                              {loc(8), layout, loc(2)},
                              site(7),
                              mir::IeeeResult::of_scalar(LocalIndex{5})},
                ins::CallIeee{numeric(mir::NumericOpTag::ToInteger, NumericOperandKind::None),
                              {loc(9), layout},
                              site(7),
                              mir::IeeeResult::of_scalar(LocalIndex{6})},
                ins::CallIeee{mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::Xor)),
                              {loc(8), layout, loc(9), layout},
                              site(7),
                              in_buffer(11, 21)},
                ins::Load{loc(11), word, LocalIndex{7}},
                ins::ResetTsp{},
                ret()};
            std::uint32_t f = define(module, 3, 5, 28, std::move(body));
            native.push_back(f);
            return define(module, 3, 5, 8,
                          {call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6, 7}),
                           call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6, 7}), ret()});
          },
          {low, high, k}};
}

// Locals: 0 and 1 the elements of std_ulogic vectors a and b of 8 elements packed in a word each, 2 a size
// m; r is RESIZE (b, m), whose layout is known only at run time. Results 3 and 4 the elements of a - r
// (signed or unsigned), 5 r < a and 6 the elements of r xor a: inline when m is 8, else through the helper,
// which widens the difference and fails on the exclusive or of different lengths. With `on_temp` the
// difference has no frame buffer and goes on the temp stack.
Program vector_pair_program(mir::NumericSign sign, std::uint64_t a, std::uint64_t b, std::uint64_t m,
                            bool on_temp = false) {
  return {[sign, m, on_temp](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            using K = mir::NumericOperandKind;
            auto& module = design.module();
            ScalarSource layout = imm(ulogic_layout(module, 8));
            auto numeric = [sign](mir::NumericOpTag tag, K left, K right) {
              return mir::IeeeBuiltin::of(mir::NumericBuiltin{{tag}, sign, left, right});
            };
            auto in_buffer = [](std::uint32_t base, std::uint32_t first) {
              return mir::IeeeResult::of_array(
                  {{LocalIndex{base}, LocalIndex{base + 1}}, mir::FrameBuffer{LocalIndex{first}, 16}});
            };
            std::vector<Instruction> body = {
                ins::ReserveTsp{imm(16), false, site(6), LocalIndex{8}},
                ins::Store{LocalIndex{0}, loc(8), AccessType::U64},
                ins::OffsetPointer{loc(8), imm(8), LocalIndex{13}},
                ins::Store{LocalIndex{1}, loc(13), AccessType::U64},
                ins::CallIeee{numeric(mir::NumericOpTag::Resize, K::Vector, K::Natural),
                              {loc(13), layout, imm(m)},
                              site(7),
                              in_buffer(9, 14)},
                ins::CallIeee{
                    numeric(mir::NumericOpTag::Sub, K::Vector, K::Vector),
                    {loc(8), layout, loc(9), loc(10)},
                    site(7),
                    on_temp ? mir::IeeeResult::of_array({{LocalIndex{11}, LocalIndex{12}}, std::nullopt})
                            : in_buffer(11, 21)},
                ins::Load{loc(11), AccessType::U64, LocalIndex{3}},
                ins::OffsetPointer{loc(11), imm(8), LocalIndex{13}},
                m == 12 ? Instruction(ins::Load{loc(13), AccessType::U32, LocalIndex{4}})
                        : Instruction(ins::CopyScalar{imm(0), LocalIndex{4}}),
                ins::CallIeee{numeric(mir::NumericOpTag::Lt, K::Vector, K::Vector),
                              {loc(9), loc(10), loc(8), layout},
                              site(7),
                              mir::IeeeResult::of_scalar(LocalIndex{5})},
                ins::CallIeee{mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::Xor)),
                              {loc(9), loc(10), loc(8), layout},
                              site(7),
                              in_buffer(11, 21)},
                ins::Load{loc(11), AccessType::U64, LocalIndex{6}},
                ins::ResetTsp{},
                ret()};
            std::uint32_t f = define(module, 3, 4, 28, std::move(body));
            native.push_back(f);
            return define(module, 3, 4, 7,
                          {call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6}),
                           call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6}), ret()});
          },
          {a, b, m}};
}

// Locals: 0 and 1 the elements of std_ulogic vectors a and b of n (4 or 8) elements packed in a word each, 2
// an integer k; results 3 and 4 the elements of a * b, 5 and 6 those of a * k, each of 2n elements. The
// layouts are constants, so native code computes them inline.
Program product_program(std::int32_t n, mir::NumericSign sign, std::uint64_t a, std::uint64_t b,
                        std::uint64_t k) {
  return {
      [n, sign](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        using mir::AccessType;
        using K = mir::NumericOperandKind;
        auto& module = design.module();
        ScalarSource layout = imm(ulogic_layout(module, n));
        K integer = sign == mir::NumericSign::Signed ? K::Integer : K::Natural;
        auto product = [sign](K right) {
          return mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Mul}, sign, K::Vector, right});
        };
        auto in_buffer = [](std::uint32_t base, std::uint32_t first) {
          return mir::IeeeResult::of_array(
              {{LocalIndex{base}, LocalIndex{base + 1}}, mir::FrameBuffer{LocalIndex{first}, 16}});
        };
        auto loads = [n](std::uint32_t base, std::uint32_t low_result, std::vector<Instruction>& body) {
          body.push_back(ins::Load{loc(base), AccessType::U64, LocalIndex{low_result}});
          if (n == 8) {
            body.push_back(ins::OffsetPointer{loc(base), imm(8), LocalIndex{12}});
            body.push_back(ins::Load{loc(12), AccessType::U64, LocalIndex{low_result + 1}});
          } else {
            body.push_back(ins::CopyScalar{imm(0), LocalIndex{low_result + 1}});
          }
        };
        AccessType word = n == 4 ? AccessType::U32 : AccessType::U64;
        std::vector<Instruction> body = {
            ins::ReserveTsp{imm(16), false, site(6), LocalIndex{7}}, ins::Store{LocalIndex{0}, loc(7), word},
            ins::OffsetPointer{loc(7), imm(8), LocalIndex{8}}, ins::Store{LocalIndex{1}, loc(8), word},
            ins::CallIeee{product(K::Vector), {loc(7), layout, loc(8), layout}, site(7), in_buffer(9, 13)}};
        loads(9, 3, body);
        body.push_back(ins::CallIeee{product(integer), {loc(7), layout, loc(2)}, site(7), in_buffer(20, 22)});
        loads(20, 5, body);
        body.push_back(ins::ResetTsp{});
        body.push_back(ret());
        std::uint32_t f = define(module, 3, 4, 30, std::move(body));
        native.push_back(f);
        return define(module, 3, 4, 7,
                      {call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6}),
                       call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6}), ret()});
      },
      {a, b, k}};
}

// Locals: 0 and 1 the elements of a std_ulogic vector of n elements packed in two words, 2 an integer k;
// results 3 and 4 the elements of RESIZE (vector, size), 5 and 6 those of TO_UNSIGNED or TO_SIGNED (k, size),
// 7 TO_INTEGER (vector). Sizes are 1, 2, 4, 8 or 12 elements, loaded by words of their width.
Program conversion_program(std::int32_t n, std::uint32_t size, mir::NumericSign sign, std::uint64_t low,
                           std::uint64_t high, std::uint64_t k, bool size_of = false) {
  return {[n, size, sign, size_of](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            using K = mir::NumericOperandKind;
            auto& module = design.module();
            ScalarSource layout = imm(ulogic_layout(module, n));
            // The size as a number, or as the length of a vector of that size (the operand vector's storage).
            K size_kind = size_of ? K::SizeOf : K::Natural;
            std::vector<ScalarSource> size_operands = {imm(size)};
            if (size_of)
              size_operands = {loc(8), imm(ulogic_layout(module, static_cast<std::int32_t>(size)))};
            auto with_size = [&](std::vector<ScalarSource> operands) {
              for (const ScalarSource& operand : size_operands) operands.push_back(operand);
              return operands;
            };
            auto numeric = [sign](mir::NumericOpTag tag, K left, K right) {
              return mir::IeeeBuiltin::of(mir::NumericBuiltin{{tag}, sign, left, right});
            };
            auto in_buffer = [](std::uint32_t base, std::uint32_t first) {
              return mir::IeeeResult::of_array(
                  {{LocalIndex{base}, LocalIndex{base + 1}}, mir::FrameBuffer{LocalIndex{first}, 16}});
            };
            auto loads = [size](std::uint32_t base, std::uint32_t low_result,
                                std::vector<Instruction>& body) {
              AccessType word = size == 1   ? AccessType::U8
                                : size == 2 ? AccessType::U16
                                : size == 4 ? AccessType::U32
                                            : AccessType::U64;
              body.push_back(ins::Load{loc(base), word, LocalIndex{low_result}});
              if (size == 12) {
                body.push_back(ins::OffsetPointer{loc(base), imm(8), LocalIndex{13}});
                body.push_back(ins::Load{loc(13), AccessType::U32, LocalIndex{low_result + 1}});
              } else {
                body.push_back(ins::CopyScalar{imm(0), LocalIndex{low_result + 1}});
              }
            };
            std::vector<Instruction> body = {
                ins::ReserveTsp{imm(16), false, site(6), LocalIndex{8}},
                ins::Store{LocalIndex{0}, loc(8), AccessType::U64},
                ins::OffsetPointer{loc(8), imm(8), LocalIndex{13}},
                ins::Store{LocalIndex{1}, loc(13), AccessType::U32},
                ins::CallIeee{numeric(mir::NumericOpTag::Resize, K::Vector, size_kind),
                              with_size({loc(8), layout}), site(7), in_buffer(9, 14)}};
            loads(9, 3, body);
            body.push_back(ins::CallIeee{numeric(mir::NumericOpTag::ToVector, K::Integer, size_kind),
                                         with_size({loc(2)}), site(7), in_buffer(11, 22)});
            loads(11, 5, body);
            body.push_back(ins::CallIeee{numeric(mir::NumericOpTag::ToInteger, K::Vector, K::None),
                                         {loc(8), layout},
                                         site(7),
                                         mir::IeeeResult::of_scalar(LocalIndex{7})});
            body.push_back(ins::ResetTsp{});
            body.push_back(ret());
            std::uint32_t f = define(module, 3, 5, 30, std::move(body));
            native.push_back(f);
            return define(module, 3, 5, 8,
                          {call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6, 7}),
                           call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5, 6, 7}), ret()});
          },
          {low, high, k}};
}

// A shift or rotation of numeric_std or std_logic_1164. Locals: 0 and 1 the elements of a std_ulogic vector
// of n (1, 4, 8 or 12) elements (n - 1 + low downto low) packed in two words, 2 the count; results 3 and 4
// the elements of the result, 5 its left bound.
struct Shift {
  mir::NumericOpTag tag = mir::NumericOpTag::ShiftLeft;
  mir::NumericSign sign = mir::NumericSign::Unsigned;
  std::int32_t n = 4;
  std::int32_t low = 0;
  std::optional<mir::ShiftOp> logic;  // std_logic_1164's operator instead
};

Program shift_program(Shift shift, std::uint64_t low, std::uint64_t high, std::int64_t count) {
  return {[shift](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            using K = mir::NumericOperandKind;
            auto& module = design.module();
            ScalarSource layout = imm(ulogic_layout(module, shift.n, shift.low));
            using N = mir::NumericOpTag;
            bool natural = shift.tag == N::ShiftLeft || shift.tag == N::ShiftRight ||
                           shift.tag == N::RotateLeft || shift.tag == N::RotateRight;
            mir::IeeeBuiltin builtin =
                shift.logic ? mir::IeeeBuiltin::of(mir::LogicBuiltin::shift_by(*shift.logic))
                            : mir::IeeeBuiltin::of(mir::NumericBuiltin{
                                  {shift.tag}, shift.sign, K::Vector, natural ? K::Natural : K::Integer});
            std::vector<Instruction> body = {
                ins::ReserveTsp{imm(16), false, site(6), LocalIndex{6}},
                ins::Store{LocalIndex{0}, loc(6), AccessType::U64},
                ins::OffsetPointer{loc(6), imm(8), LocalIndex{7}},
                ins::Store{LocalIndex{1}, loc(7), AccessType::U32},
                ins::CallIeee{builtin,
                              {loc(6), layout, loc(2)},
                              site(7),
                              mir::IeeeResult::of_array(
                                  {{LocalIndex{8}, LocalIndex{9}}, mir::FrameBuffer{LocalIndex{11}, 16}})},
                ins::Load{loc(8),
                          shift.n == 1   ? AccessType::U8
                          : shift.n == 4 ? AccessType::U32
                                         : AccessType::U64,
                          LocalIndex{3}},
                ins::OffsetPointer{loc(8), imm(8), LocalIndex{10}},
                shift.n == 12 ? Instruction(ins::Load{loc(10), AccessType::U32, LocalIndex{4}})
                              : Instruction(ins::CopyScalar{imm(0), LocalIndex{4}}),
                ins::ArrayAttribute{loc(9), mir::ArrayAttributeKind::Left, LocalIndex{5}},
                ins::ResetTsp{},
                ret()};
            std::uint32_t f = define(module, 3, 3, 18, std::move(body));
            native.push_back(f);
            return define(module, 3, 3, 6,
                          {call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5}),
                           call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5}), ret()});
          },
          {low, high, static_cast<std::uint64_t>(count)}};
}

// An array (7 downto 4) of 32-bit integers on the read-only heap: its layout and its elements 40, 50, 60, 70.
std::pair<std::uint64_t, std::uint64_t> integer_array(runtime::module::Module& module) {
  auto address = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto element = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(element.pointer,
                             mir::layouts::DiscreteLayout{-1000, 1000, true, mir::AccessType::I32});
  auto array = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(array.pointer,
                             mir::layouts::ArrayLayout{7, 4, -4, 2 * 16, address(element.offset)});
  auto values = module.read_only_heap.allocate(16, 3).value();
  const std::int32_t elements[] = {40, 50, 60, 70};
  std::memcpy(values.pointer, elements, sizeof elements);
  return {address(values.offset), address(array.offset)};
}

// Locals: 0 an index; results 1 the element there (inline), 2 the element through the element's address
// and layout, 3 the array's size, 4 the element of a copy filled with 9 and updated at the index. An index
// outside 7 downto 4 fails at site 9.
Program array_program(std::uint64_t index) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        using mir::AccessType;
        auto& module = design.module();
        auto [values, layout] = integer_array(module);
        std::uint32_t f = define(
            module, 1, 4, 10,
            {ins::IndexLookupScalar{
                 {imm(values), imm(layout)}, loc(0), AccessType::I32, site(9), LocalIndex{1}},
             ins::IndexLookup{{imm(values), imm(layout)}, loc(0), site(9), {LocalIndex{5}, LocalIndex{6}}},
             ins::Load{loc(5), AccessType::I32, LocalIndex{2}}, ins::LayoutSize{imm(layout), LocalIndex{3}},
             ins::ReserveTsp{loc(3), true, site(6), LocalIndex{7}},
             ins::FillScalar{imm(9), {loc(7), imm(layout)}, imm(7), imm(4), site(9)},
             ins::IndexLookup{{loc(7), imm(layout)}, loc(0), site(9), {LocalIndex{5}, LocalIndex{6}}},
             ins::Store{LocalIndex{2}, loc(5), AccessType::I32}, ins::ResetTsp{},
             ins::IndexLookupScalar{{loc(7), imm(layout)}, imm(5), AccessType::I32, site(9), LocalIndex{4}},
             binary(P::IntegerMul, loc(4), imm(1000), 4),
             ins::IndexLookupScalar{{loc(7), imm(layout)}, loc(0), AccessType::I32, site(9), LocalIndex{8}},
             binary(P::IntegerPlus, loc(4), loc(8), 4), ret()});
        native.push_back(f);
        return define(module, 1, 4, 5,
                      {call(f, {loc(0)}, {1, 2, 3, 4}), call(f, {loc(0)}, {1, 2, 3, 4}), ret()});
      },
      {index}};
}

// Locals: 0 and 1 the bounds of a slice (downto) of the array 7 downto 4 of 40, 50, 60, 70; results 2 its
// element at the right bound (through the slice's own layout, read by the helper) and 3 its length times
// 100 plus the length of the array with one element appended.
Program slice_program(std::uint64_t left, std::uint64_t right) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        auto& module = design.module();
        auto [values, layout] = integer_array(module);
        std::uint32_t f = define(
            module, 2, 2, 11,
            {ins::SliceLookup{{imm(values), imm(layout)},
                              loc(0),
                              loc(1),
                              imm(0),
                              mir::Storage::call_stack(LocalIndex{6}),
                              site(9),
                              {LocalIndex{4}, LocalIndex{5}}},
             ins::IndexLookupScalar{{loc(4), loc(5)}, loc(1), mir::AccessType::I32, site(9), LocalIndex{2}},
             ins::ArrayAttribute{loc(5), mir::ArrayAttributeKind::Length, LocalIndex{3}},
             ins::InnerLayout{imm(layout), 0, LocalIndex{9}},
             ins::Concatenate{mir::ConcatOperand::array({imm(values), imm(layout)}),
                              mir::ConcatOperand::of_scalar(imm(5)),
                              loc(9),
                              loc(9),
                              site(9),
                              {{LocalIndex{7}, LocalIndex{8}}, std::nullopt}},
             ins::ArrayAttribute{loc(8), mir::ArrayAttributeKind::Length, LocalIndex{10}},
             binary(P::IntegerMul, loc(3), imm(100), 3), binary(P::IntegerPlus, loc(3), loc(10), 3),
             ins::ResetTsp{}, ret()});
        native.push_back(f);
        return define(module, 2, 2, 4,
                      {call(f, {loc(0), loc(1)}, {2, 3}), call(f, {loc(0), loc(1)}, {2, 3}), ret()});
      },
      {left, right}};
}

// Locals: 0 a scalar; results 1 the length of its image of kind `kind` (an enumeration's through the
// TO_STRING format of '0', '1' and busy), 2 its first character plus 256 times its last. The text goes to a
// frame buffer of `capacity` bytes (none when 0) when it fits there, else to the temp stack.
Program image_program(mir::Predefined1sTo1cTag kind, std::uint64_t value, std::uint32_t capacity) {
  return {[kind, capacity](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            auto& module = design.module();
            const runtime::scalar_format::Literal literals[] = {{0, "'0'"}, {1, "'1'"}, {2, "busy"}};
            std::uint32_t states =
                module.add_format(runtime::scalar_format::build_to_string_format(literals, 3, false));
            std::optional<mir::FrameBuffer> buffer;
            if (capacity != 0) buffer = mir::FrameBuffer{LocalIndex{9}, capacity};
            std::uint32_t locals = 9 + (buffer ? buffer->words() : 0);
            std::uint32_t f = define(
                module, 1, 2, locals,
                {ins::CallPredefined1sTo1c{
                     {kind, mir::FormatId{states}}, loc(0), {{LocalIndex{3}, LocalIndex{4}}, buffer}},
                 ins::ArrayAttribute{loc(4), mir::ArrayAttributeKind::Length, LocalIndex{1}},
                 ins::Load{loc(3), AccessType::U8, LocalIndex{2}}, binary(P::IntegerMinus, loc(1), imm(1), 6),
                 ins::OffsetPointer{loc(3), loc(6), LocalIndex{7}},
                 ins::Load{loc(7), AccessType::U8, LocalIndex{8}}, binary(P::IntegerMul, loc(8), imm(256), 8),
                 binary(P::IntegerPlus, loc(2), loc(8), 2), ins::ResetTsp{}, ret()});
            native.push_back(f);
            return define(module, 1, 2, 3, {call(f, {loc(0)}, {1, 2}), call(f, {loc(0)}, {1, 2}), ret()});
          },
          {value}};
}

// Locals: 0 a byte offset, 1 a right bound n. Bytes 0 to 7 then eight zeros on the temp stack; the bytes of
// 0 to n are copied to the offset as an array 10 to 10 + n, of the same element layout or of an equal one
// made apart (which the interpreter walks element by element); results 2 and 3 the two words after it.
Program copy_program(std::uint64_t offset, std::uint64_t right, bool same_elements) {
  return {[same_elements](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            auto element = [](std::uint32_t result) {
              return ins::CreateScalarLayout{imm(0),
                                             imm(8),
                                             imm(1),
                                             mir::ScalarLayoutKind::discrete(AccessType::U8),
                                             mir::Storage::temp_stack(false),
                                             LocalIndex{result}};
            };
            std::uint32_t f = define(
                design.module(), 2, 2, 14,
                {element(5), element(12),
                 ins::CreateArrayLayout{imm(1), imm(0), loc(1), imm(1), loc(5),
                                        mir::Storage::temp_stack(false), site(6), LocalIndex{6}},
                 binary(P::IntegerPlus, loc(1), imm(10), 7),
                 ins::CreateArrayLayout{imm(1), imm(10), loc(7), imm(1), loc(same_elements ? 5 : 12),
                                        mir::Storage::temp_stack(false), site(6), LocalIndex{8}},
                 ins::ReserveTsp{imm(16), false, site(6), LocalIndex{9}},
                 ins::CopyScalar{imm(0x0706050403020100), LocalIndex{10}},
                 ins::Store{LocalIndex{10}, loc(9), AccessType::U64}, ins::CopyScalar{imm(0), LocalIndex{10}},
                 ins::OffsetPointer{loc(9), imm(8), LocalIndex{11}},
                 ins::Store{LocalIndex{10}, loc(11), AccessType::U64},
                 ins::OffsetPointer{loc(9), loc(0), LocalIndex{11}},
                 ins::Copy{{loc(9), loc(6)}, {loc(11), loc(8)}},
                 ins::Load{loc(9), AccessType::U64, LocalIndex{2}},
                 ins::OffsetPointer{loc(9), imm(8), LocalIndex{11}},
                 ins::Load{loc(11), AccessType::U64, LocalIndex{3}}, ins::ResetTsp{}, ret()});
            native.push_back(f);
            return define(design.module(), 2, 2, 4, {call(f, {loc(0), loc(1)}, {2, 3}), ret()});
          },
          {offset, right}};
}

// Locals: 0 an element size, 1 a left bound, 2 a right bound, 3 a direction word (0 descending); results 4 to
// 8 the five words of the array layout record made of them on the temp stack (durable or not, failing at site
// 6), 9 the distance from the record to a reservation made after the next ResetTsp: 40 when the mark moved
// past the record, else 0.
Program layout_program(std::uint64_t size, std::uint64_t left, std::uint64_t right, std::uint64_t ascending,
                       bool durable) {
  return {[durable](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint64_t element = integer_array(module).second;
            std::vector<Instruction> body{ins::CreateArrayLayout{loc(0), loc(1), loc(2), loc(3), imm(element),
                                                                 mir::Storage::temp_stack(durable), site(6),
                                                                 LocalIndex{10}}};
            for (std::uint32_t k = 0; k < 5; ++k) {
              body.push_back(ins::OffsetPointer{loc(10), imm(8 * k), LocalIndex{11}});
              body.push_back(ins::Load{loc(11), mir::AccessType::U64, LocalIndex{4 + k}});
            }
            body.push_back(ins::ResetTsp{});
            body.push_back(ins::ReserveTsp{imm(8), false, site(6), LocalIndex{12}});
            body.push_back(binary(P::IntegerMinus, loc(12), loc(10), 9));
            body.push_back(ins::ResetTsp{});
            body.push_back(ret());
            std::uint32_t f = define(module, 4, 6, 13, std::move(body));
            native.push_back(f);
            return define(module, 4, 6, 10,
                          {call(f, {loc(0), loc(1), loc(2), loc(3)}, {4, 5, 6, 7, 8, 9}), ret()});
          },
          {size, left, right, ascending}};
}

// Locals: 0 an index, 1 a value. The array 7 downto 4 of 40, 50, 60, 70 read through its layout held in a
// register: results 2 the element at the index, 3 the same through its address, 4 the array's attributes
// left, right, high, low, length and ascending as decimal digits, 5 its size; the value is checked against
// the element subtype read at run time (-1000 to 1000, failing at site 8), and the array against a slice of
// itself. An index outside 7 downto 4 fails at site 9.
Program runtime_layout_program(std::uint64_t index, std::uint64_t value) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using K = mir::ArrayAttributeKind;
            auto& module = design.module();
            auto [values, layout] = integer_array(module);
            std::vector<Instruction> body = {
                ins::CopyScalar{imm(layout), LocalIndex{6}},
                ins::IndexLookupScalar{
                    {imm(values), loc(6)}, loc(0), mir::AccessType::I32, site(9), LocalIndex{2}},
                ins::IndexLookup{{imm(values), loc(6)}, loc(0), site(9), {LocalIndex{8}, LocalIndex{9}}},
                ins::Load{loc(8), mir::AccessType::I32, LocalIndex{3}},
                ins::InnerLayout{loc(6), 0, LocalIndex{7}},
                ins::CheckSubtype{loc(1), loc(7), site(8)},
                ins::SliceLookup{{imm(values), loc(6)},
                                 imm(7),
                                 imm(4),
                                 imm(0),
                                 mir::Storage::call_stack(LocalIndex{13}),
                                 site(9),
                                 {LocalIndex{11}, LocalIndex{12}}},
                ins::CheckElementMatch{loc(6), loc(12), site(7)},
                ins::CheckCompositeSubtype{{imm(values), loc(6)}, loc(12), true, site(7)},
                ins::CopyScalar{imm(0), LocalIndex{4}}};
            for (K attribute : {K::Left, K::Right, K::High, K::Low, K::Length, K::Ascending}) {
              body.push_back(binary(P::IntegerMul, loc(4), imm(10), 4));
              body.push_back(ins::ArrayAttribute{loc(6), attribute, LocalIndex{10}});
              body.push_back(binary(P::IntegerPlus, loc(4), loc(10), 4));
            }
            body.push_back(ins::LayoutSize{loc(6), LocalIndex{5}});
            body.push_back(ret());
            std::uint32_t f = define(module, 2, 4, 19, std::move(body));
            native.push_back(f);
            return define(
                module, 2, 4, 6,
                {call(f, {loc(0), loc(1)}, {2, 3, 4, 5}), call(f, {loc(0), loc(1)}, {2, 3, 4, 5}), ret()});
          },
          {index, value}};
}

// A recursion of depth n: depth(n) = n = 0 ? 0 : depth(n - 1) + 1, the addition checked. Deeper than native
// code's share of the machine stack, the calls below go on on the interpreter; one that never ends overflows
// the interpreter's call stack, with its error at the function.
Program depth_program(std::uint64_t n) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            const std::uint32_t self =
                runtime::module::id_of(static_cast<std::uint32_t>(module.functions.size()));
            std::uint32_t depth =
                define(module, 1, 1, 4,
                       {ins::BranchOn2s{P::IntegerEquality, false, loc(0), imm(0), LocalIndex{2}, label(5)},
                        binary(P::IntegerMinus, loc(0), imm(1), 3), call(self, {loc(3)}, {1}),
                        checked(P::IntegerPlus, loc(1), imm(1), 1), ret(),
                        ins::CopyScalar{imm(0), LocalIndex{1}}, ret()});
            TAVIK_ASSERT(depth == self, "the function calls itself");
            module.functions.entry(depth).recursive = true;
            native.push_back(depth);
            return define_main(module, depth, 2);
          },
          {n}};
}

// Two functions that call each other: even(n) = n = 0 or odd(n - 1), odd(n) = n /= 0 and even(n - 1).
Program parity_program(std::uint64_t n) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            const auto first = static_cast<std::uint32_t>(module.functions.size());
            auto body = [&](std::uint32_t other, std::uint64_t at_zero) {
              return std::vector<Instruction>{
                  ins::BranchOn2s{P::IntegerEquality, false, loc(0), imm(0), LocalIndex{2}, label(4)},
                  binary(P::IntegerMinus, loc(0), imm(1), 3),
                  call(other, {loc(3)}, {1}),
                  ret(),
                  ins::CopyScalar{imm(at_zero), LocalIndex{1}},
                  ret()};
            };
            std::uint32_t even = define(module, 1, 1, 4, body(runtime::module::id_of(first + 1), 1));
            std::uint32_t odd = define(module, 1, 1, 4, body(even, 0));
            for (std::uint32_t f : {even, odd}) {
              module.functions.entry(f).recursive = true;
              native.push_back(f);
            }
            return define_main(module, even, 2);
          },
          {n}};
}

struct Case {
  std::string name;
  Program program;
};

class Differential : public ::testing::TestWithParam<int> {};

constexpr mir::NumericSign U = mir::NumericSign::Unsigned;
// A record on the read-only heap of 23 bytes: a U8 at 0 of 3 to 9, an I32 at 4 of 10 downto -7, a real at 8
// of -1.5 to 2.0, an array (1 to 3) of U16 of 9 to 90 at 16 and a U8 at 22 of 5 to 6; its layout.
std::uint64_t mixed_record(runtime::module::Module& module) {
  using mir::AccessType;
  using namespace mir::layouts;
  auto address = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto layout = [&](const LayoutHeader& header) {
    auto place = module.read_only_heap.allocate(LAYOUT_RECORD_BYTES, 3).value();
    write_layout(place.pointer, header);
    return address(place.offset);
  };
  std::uint64_t u16 = layout(DiscreteLayout{9, 90, true, AccessType::U16});
  std::vector<RecordField> fields = {{0, layout(DiscreteLayout{3, 9, true, AccessType::U8})},
                                     {4, layout(DiscreteLayout{10, -7, false, AccessType::I32})},
                                     {8, layout(FpLayout{-1.5, 2.0, true})},
                                     {16, layout(ArrayLayout{1, 3, 2, 6 * 2 + 1, u16})},
                                     {22, layout(DiscreteLayout{5, 6, true, AccessType::U8})}};
  auto record =
      module.read_only_heap.allocate(LAYOUT_RECORD_BYTES + RECORD_FIELD_BYTES * fields.size(), 3).value();
  write_layout(record.pointer, RecordLayoutHeader{static_cast<std::uint32_t>(fields.size()), 23});
  for (std::uint32_t k = 0; k < fields.size(); ++k) write_field(record.pointer, k, fields[k]);
  return address(record.offset);
}

// Locals: 0 a word stored over the real of a first object; results 1 the fields of a new object that the
// first one's release may hand its storage to: the U8s, the I32 and the last U16 in one word, 2 the real's
// bits, 3 the sum of the U16s.
Program allocation_program(std::uint64_t word) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        using mir::AccessType;
        auto& module = design.module();
        std::uint64_t record = mixed_record(module);
        auto field = [](std::uint64_t offset, AccessType type, std::uint32_t result) {
          return std::vector<Instruction>{ins::OffsetPointer{loc(5), imm(offset), LocalIndex{7}},
                                          ins::Load{loc(7), type, LocalIndex{result}}};
        };
        std::vector<Instruction> body = {
            ins::Allocate{imm(record), LocalIndex{4}},
            ins::AllocationLookup{loc(4), {LocalIndex{5}, LocalIndex{6}}, mir::SiteId{}},
            ins::OffsetPointer{loc(5), imm(8), LocalIndex{7}},
            ins::Store{LocalIndex{0}, loc(7), AccessType::U64},
            ins::Deallocate{loc(4)},
            ins::Allocate{imm(record), LocalIndex{4}},
            ins::AllocationLookup{loc(4), {LocalIndex{5}, LocalIndex{6}}, mir::SiteId{}}};
        for (auto part :
             {field(0, AccessType::U8, 1), field(22, AccessType::U8, 8), field(4, AccessType::I32, 9),
              field(20, AccessType::U16, 10), field(8, AccessType::U64, 2), field(16, AccessType::U16, 3),
              field(18, AccessType::U16, 11)})
          for (Instruction& instruction : part) body.push_back(std::move(instruction));
        std::vector<Instruction> rest = {binary(P::IntegerPlus, loc(3), loc(11), 3),
                                         binary(P::IntegerPlus, loc(3), loc(10), 3),
                                         binary(P::IntegerMul, loc(8), imm(0x100), 8),
                                         binary(P::IntegerPlus, loc(1), loc(8), 1),
                                         binary(P::IntegerMul, loc(9), imm(0x10000), 9),
                                         binary(P::IntegerPlus, loc(1), loc(9), 1),
                                         binary(P::IntegerMul, loc(10), imm(0x1000000000000), 10),
                                         binary(P::IntegerPlus, loc(1), loc(10), 1),
                                         ins::Deallocate{loc(4)},
                                         ret()};
        for (Instruction& instruction : rest) body.push_back(std::move(instruction));
        std::uint32_t f = define(module, 1, 3, 12, std::move(body));
        native.push_back(f);
        return define(module, 1, 3, 4, {call(f, {loc(0)}, {1, 2, 3}), call(f, {loc(0)}, {1, 2, 3}), ret()});
      },
      {word}};
}

// Locals: 0 and 1 the first two words of a value of the record of mixed_record on the temp stack, 2 an
// index of its array field (1 to 3); results 1 the I32 field and the U8 at 22 through field lookups of a
// constant record layout, 2 the array field's element at the index through its layout, 3 that layout. An
// index outside 1 to 3 fails at site 9.
Program record_field_program(std::uint64_t low, std::uint64_t high, std::uint64_t index) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        using mir::AccessType;
        auto& module = design.module();
        std::uint64_t record = mixed_record(module);
        std::uint32_t f = define(
            module, 3, 3, 12,
            {ins::ReserveTsp{imm(24), false, site(6), LocalIndex{6}},
             ins::Store{LocalIndex{0}, loc(6), AccessType::U64},
             ins::OffsetPointer{loc(6), imm(16), LocalIndex{7}},
             ins::Store{LocalIndex{1}, loc(7), AccessType::U64},
             ins::IndexLookup{{loc(6), imm(record)}, imm(1), site(9), {LocalIndex{8}, LocalIndex{9}}},
             ins::Load{loc(8), AccessType::I32, LocalIndex{3}},
             ins::IndexLookup{{loc(6), imm(record)}, imm(4), site(9), {LocalIndex{8}, LocalIndex{9}}},
             ins::Load{loc(8), AccessType::U8, LocalIndex{4}},
             binary(P::IntegerMul, loc(4), imm(0x100000000), 4), binary(P::IntegerPlus, loc(3), loc(4), 3),
             ins::IndexLookup{{loc(6), imm(record)}, imm(3), site(9), {LocalIndex{8}, LocalIndex{5}}},
             ins::IndexLookupScalar{{loc(8), loc(5)}, loc(2), AccessType::U16, site(9), LocalIndex{4}},
             ins::ResetTsp{}, ret()});
        native.push_back(f);
        return define(module, 3, 3, 6,
                      {call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5}),
                       call(f, {loc(0), loc(1), loc(2)}, {3, 4, 5}), ret()});
      },
      {low, high, index}};
}

// Locals: 0 a word stored over the first 8 bytes of a new object of the record of mixed_record; results
// 1 its U8 field, 2 its I32 field and 3 the U8 at 22 (its default), each read as a scalar field through the
// layout that the object's lookup answers, as a record reached through an access value is read.
Program allocated_fields_program(std::uint64_t word) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        using mir::AccessType;
        auto& module = design.module();
        std::uint64_t record = mixed_record(module);
        std::uint32_t f =
            define(module, 1, 3, 8,
                   {ins::Allocate{imm(record), LocalIndex{4}},
                    ins::AllocationLookup{loc(4), {LocalIndex{5}, LocalIndex{6}}, mir::SiteId{}},
                    ins::Store{LocalIndex{0}, loc(5), AccessType::U64},
                    ins::IndexLookupScalar{{loc(5), loc(6)}, imm(0), AccessType::U8, site(9), LocalIndex{1}},
                    ins::IndexLookupScalar{{loc(5), loc(6)}, imm(1), AccessType::I32, site(9), LocalIndex{2}},
                    ins::IndexLookupScalar{{loc(5), loc(6)}, imm(4), AccessType::U8, site(9), LocalIndex{3}},
                    ins::Deallocate{loc(4)}, ret()});
        native.push_back(f);
        return define(module, 1, 3, 4, {call(f, {loc(0)}, {1, 2, 3}), call(f, {loc(0)}, {1, 2, 3}), ret()});
      },
      {word}};
}

// Locals: 0 a word stored into a first object, found again after `count` further objects have grown the
// allocation table; results 1 the word read back, 2 the first object's layout, 3 the distance from the first
// object's value to the second's (the slot the allocator gives a value of its size).
Program grown_table_program(std::uint64_t word, std::uint32_t count) {
  return {[count](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            using mir::AccessType;
            auto& module = design.module();
            std::uint64_t record = mixed_record(module);
            std::vector<Instruction> body = {
                ins::Allocate{imm(record), LocalIndex{4}},
                ins::AllocationLookup{loc(4), {LocalIndex{5}, LocalIndex{6}}, mir::SiteId{}},
                ins::OffsetPointer{loc(5), imm(8), LocalIndex{7}},
                ins::Store{LocalIndex{0}, loc(7), AccessType::U64},
                ins::Allocate{imm(record), LocalIndex{3}},
                ins::AllocationLookup{loc(3), {LocalIndex{9}, LocalIndex{6}}, mir::SiteId{}},
                binary(P::IntegerMinus, loc(9), loc(5), 3)};
            for (std::uint32_t k = 0; k < count; ++k)
              body.push_back(ins::Allocate{imm(record), LocalIndex{8}});
            for (Instruction instruction :
                 {Instruction{ins::AllocationLookup{loc(4), {LocalIndex{5}, LocalIndex{2}}, mir::SiteId{}}},
                  Instruction{ins::OffsetPointer{loc(5), imm(8), LocalIndex{7}}},
                  Instruction{ins::Load{loc(7), AccessType::U64, LocalIndex{1}}}, Instruction{ret()}})
              body.push_back(std::move(instruction));
            std::uint32_t f = define(module, 1, 3, 10, std::move(body));
            native.push_back(f);
            return define(module, 1, 3, 4, {call(f, {loc(0)}, {1, 2, 3}), ret()});
          },
          {word}};
}

// Locals: 0 a word stored into a first object and, plus one, into a second; the first object's ID is looked
// up again behind a branch and the second's after it; results 1 the word read back, 2 the second object's
// layout, 3 the second word less the first.
Program repeated_lookup_program(std::uint64_t word) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        using mir::AccessType;
        auto& module = design.module();
        std::uint64_t record = mixed_record(module);
        std::uint32_t f =
            define(module, 1, 3, 12,
                   {ins::Allocate{imm(record), LocalIndex{4}},
                    ins::Allocate{imm(record), LocalIndex{8}},
                    ins::AllocationLookup{loc(4), {LocalIndex{5}, LocalIndex{6}}, mir::SiteId{}},
                    ins::OffsetPointer{loc(5), imm(8), LocalIndex{7}},
                    ins::Store{LocalIndex{0}, loc(7), AccessType::U64},
                    ins::AllocationLookup{loc(8), {LocalIndex{9}, LocalIndex{6}}, mir::SiteId{}},
                    ins::OffsetPointer{loc(9), imm(8), LocalIndex{7}},
                    binary(P::IntegerPlus, loc(0), imm(1), 11),
                    ins::Store{LocalIndex{11}, loc(7), AccessType::U64},
                    ins::CopyScalar{loc(4), LocalIndex{10}},
                    ins::Branch{label(12), loc(10), false},
                    ret(),
                    ins::ResetTsp{},
                    ins::AllocationLookup{loc(10), {LocalIndex{5}, LocalIndex{6}}, mir::SiteId{}},
                    ins::OffsetPointer{loc(5), imm(8), LocalIndex{7}},
                    ins::Load{loc(7), AccessType::U64, LocalIndex{1}},
                    ins::AllocationLookup{loc(8), {LocalIndex{9}, LocalIndex{2}}, mir::SiteId{}},
                    ins::OffsetPointer{loc(9), imm(8), LocalIndex{7}},
                    ins::Load{loc(7), AccessType::U64, LocalIndex{11}},
                    binary(P::IntegerMinus, loc(11), loc(1), 3),
                    ins::Deallocate{loc(8)},
                    ins::Deallocate{loc(4)},
                    ret()});
        native.push_back(f);
        return define(module, 1, 3, 4, {call(f, {loc(0)}, {1, 2, 3}), call(f, {loc(0)}, {1, 2, 3}), ret()});
      },
      {word}};
}

// Locals: 0 a value checked against a constant subtype `left` to/downto `right`, once as it is and once as an
// immediate, failing at site 8; result 1 the value.
Program subtype_program(std::uint64_t value, std::int64_t left, std::int64_t right, bool ascending) {
  return {[value, left, right, ascending](runtime::testing::TestDesign& design,
                                          std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            auto place = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
            mir::layouts::write_layout(
                place.pointer, mir::layouts::DiscreteLayout{left, right, ascending, mir::AccessType::U64});
            std::uint64_t subtype = memory::make_address(memory::Segment::ReadOnlyHeap, place.offset);
            std::uint32_t f = define(module, 1, 1, 2,
                                     {ins::CheckSubtype{loc(0), imm(subtype), site(8)},
                                      ins::CheckSubtype{imm(value), imm(subtype), site(8)},
                                      ins::CopyScalar{loc(0), LocalIndex{1}}, ret()});
            native.push_back(f);
            return define(module, 1, 1, 2, {call(f, {loc(0)}, {1}), ret()});
          },
          {value}};
}

// As subtype_program, against a constant floating subtype `left` to/downto `right`; the check of the
// immediate fails at site 9, so that the first check's own answer shows.
Program floating_subtype_program(double value, double left, double right, bool ascending) {
  return {[value, left, right, ascending](runtime::testing::TestDesign& design,
                                          std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            auto place = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
            mir::layouts::write_layout(place.pointer, mir::layouts::FpLayout{left, right, ascending});
            std::uint64_t subtype = memory::make_address(memory::Segment::ReadOnlyHeap, place.offset);
            std::uint32_t f =
                define(module, 1, 1, 2,
                       {ins::CheckSubtype{loc(0), imm(subtype), site(8)},
                        ins::CheckSubtype{imm(std::bit_cast<std::uint64_t>(value)), imm(subtype), site(9)},
                        ins::CopyScalar{loc(0), LocalIndex{1}}, ret()});
            native.push_back(f);
            return define(module, 1, 1, 2, {call(f, {loc(0)}, {1}), ret()});
          },
          {std::bit_cast<std::uint64_t>(value)}};
}

std::vector<Case> floating_subtype_cases() {
  constexpr double MAX = std::numeric_limits<double>::max();
  constexpr double INF = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"real inside", floating_subtype_program(0.5, -MAX, MAX, true)},
      {"real at its high bound", floating_subtype_program(MAX, -MAX, MAX, true)},
      {"real, an infinity", floating_subtype_program(-INF, -MAX, MAX, true)},
      {"real, a NaN", floating_subtype_program(nan, -MAX, MAX, true)},
      {"floating subtype at its low bound", floating_subtype_program(0.0, 0.0, 1.0, true)},
      {"floating subtype below", floating_subtype_program(-0.25, 0.0, 1.0, true)},
      {"floating subtype above", floating_subtype_program(1.5, 0.0, 1.0, true)},
      {"descending floating subtype, inside", floating_subtype_program(-1.0, 2.0, -2.0, false)},
      {"descending floating subtype, above", floating_subtype_program(2.5, 2.0, -2.0, false)},
      {"a null floating range", floating_subtype_program(1.0, 1.0, 0.5, true)},
      {"a range with a NaN bound", floating_subtype_program(1.0, nan, 2.0, true)},
  };
}

std::vector<Case> subtype_cases() {
  constexpr std::int64_t MAX = INT64_MAX;
  constexpr std::int64_t MIN = INT64_MIN;
  auto word = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
  return {
      {"natural access value", subtype_program(5, 0, MAX, true)},
      {"natural access value, negative", subtype_program(word(-1), 0, MAX, true)},
      {"natural at its high bound", subtype_program(word(MAX), 0, MAX, true)},
      {"subtype from 0 at its bound", subtype_program(255, 0, 255, true)},
      {"subtype from 0 past its bound", subtype_program(256, 0, 255, true)},
      {"descending subtype, below", subtype_program(word(-8), 10, -7, false)},
      {"descending subtype, inside", subtype_program(word(-7), 10, -7, false)},
      {"bounds past 32 bits, inside", subtype_program(0x100000000, 0x80000000, 0x1FFFFFFFF, true)},
      {"bounds past 32 bits, below", subtype_program(0x7FFFFFFF, 0x80000000, 0x1FFFFFFFF, true)},
      {"the widest subtype", subtype_program(word(MIN), MIN, MAX, true)},
      {"a span past 32 bits, above", subtype_program(0x100000001, -1, 0x100000000, true)},
      {"a null range", subtype_program(3, 4, 3, true)},
  };
}

constexpr mir::NumericSign S = mir::NumericSign::Signed;

std::vector<Case> cases() {
  return {
      {"sum", sum_program(100)},
      {"recursion", depth_program(1000)},
      {"recursion past the machine stack", depth_program(400000)},
      {"recursion that never ends", depth_program(std::uint64_t{1} << 62)},
      {"mutual recursion", parity_program(30001)},
      {"sum with a yield point", yielding_sum_program(100)},
      {"chain", chain_program(10)},
      {"chain overflow", chain_program(0x7FFFFFFFFFFFFFF0ull)},
      {"division", division_program(7)},
      {"division by zero", division_program(0)},
      {"fact holds", fact_program(5)},
      {"fact fails", fact_program(6)},
      {"memory", memory_program(0x1FF80)},
      {"memory negative byte", memory_program(0x80FF)},
      {"native address", native_address_program(5)},
      {"vector", vector_program(0x03020302, 3)},
      {"vector with a carry", vector_program(0x03030303, 3)},
      {"vector outside its subtype", vector_program(0x03020302, 4)},
      {"ieee 4", ieee_program(4, 0x03020303, 0, 2)},
      {"ieee 8", ieee_program(8, 0x0302020203030203, 0, 77)},
      {"ieee 12", ieee_program(12, 0x0302020203030203, 0x02030302, 100)},
      {"ieee 12 with an L and an H", ieee_program(12, 0x0302020207030206, 0x02030302, 100)},
      {"ieee 12 with a metavalue", ieee_program(12, 0x0302020203030201, 0x02030302, 100)},
      {"ieee 12 with an integer too wide", ieee_program(12, 0x0302020203030203, 0x02030302, 5000)},
      {"unsigned vector pair of one length",
       vector_pair_program(U, 0x0302020203030203, 0x0203030202030302, 8)},
      {"signed vector pair of one length", vector_pair_program(S, 0x0302020203030203, 0x0203030202030302, 8)},
      {"signed vector pair, both negative",
       vector_pair_program(S, 0x0302020203030203, 0x0303020202020302, 8)},
      {"vector pair with an L and an H", vector_pair_program(U, 0x0302070203060203, 0x0203030202030302, 8)},
      {"vector pair with a metavalue", vector_pair_program(U, 0x0302020203030203, 0x0203030201030302, 8)},
      {"vector pair of two lengths", vector_pair_program(U, 0x0302020203030203, 0x0203030202030302, 4)},
      {"signed vector pair of two lengths",
       vector_pair_program(S, 0x0302020203030203, 0x0203030202030302, 12)},
      {"vector pair on the temp stack",
       vector_pair_program(S, 0x0302020203030203, 0x0203030202030302, 8, true)},
      {"vector pair of two lengths on the temp stack",
       vector_pair_program(U, 0x0302020203030203, 0x0203030202030302, 12, true)},
      {"vector pair with a metavalue on the temp stack",
       vector_pair_program(U, 0x0302020203030203, 0x0203030201030302, 8, true)},
      {"unsigned product 4 x 4", product_program(4, U, 0x03020303, 0x03030202, 5)},
      {"signed product 4 x 4", product_program(4, S, 0x03020303, 0x02030303, static_cast<std::uint64_t>(-3))},
      {"unsigned product 8 x 8", product_program(8, U, 0x0302020203030203, 0x0203030302020303, 200)},
      {"signed product 8 x 8",
       product_program(8, S, 0x0302020203030203, 0x0203030302020303, static_cast<std::uint64_t>(-100))},
      {"signed product of the most negative values",
       product_program(8, S, 0x0202020202020203, 0x0202020202020203, static_cast<std::uint64_t>(-128))},
      {"product with a metavalue", product_program(4, U, 0x03010303, 0x03030202, 5)},
      {"product with an integer too wide", product_program(4, U, 0x03020303, 0x03030202, 16)},
      {"signed product with an integer too wide", product_program(4, S, 0x03020303, 0x03030202, 8)},
      {"unsigned resize 4 to 8", conversion_program(4, 8, U, 0x03030203, 0, 11)},
      {"signed resize 4 to 8", conversion_program(4, 8, S, 0x03030203, 0, -5)},
      {"signed resize 4 to 8, positive", conversion_program(4, 8, S, 0x02030302, 0, 5)},
      {"unsigned resize 8 to 2", conversion_program(8, 2, U, 0x0302020203030203, 0, 3)},
      {"signed resize 8 to 2", conversion_program(8, 2, S, 0x0302020203030203, 0, -2)},
      {"signed resize 4 to 1", conversion_program(4, 1, S, 0x03030203, 0, -1)},
      {"signed resize 12 to 12", conversion_program(12, 12, S, 0x0302020203030203, 0x02030302, -2048)},
      {"unsigned resize 12 to 4", conversion_program(12, 4, U, 0x0302020203030203, 0x02030302, 15)},
      {"signed resize 12 to 8", conversion_program(12, 8, S, 0x0302020203030203, 0x02030302, 127)},
      {"unsigned resize of a metavalue", conversion_program(8, 12, U, 0x0302020201030204, 0, 0)},
      {"signed resize of a metavalue", conversion_program(4, 8, S, 0x03030208, 0, -8)},
      {"to_unsigned too wide", conversion_program(4, 4, U, 0x03030203, 0, 16)},
      {"to_unsigned of a negative", conversion_program(4, 4, U, 0x03030203, 0, -1)},
      {"to_signed too wide", conversion_program(4, 4, S, 0x03030203, 0, 8)},
      {"to_signed too negative", conversion_program(4, 4, S, 0x03030203, 0, -9)},
      {"to_signed of one element", conversion_program(4, 1, S, 0x03030203, 0, -1)},
      {"signed resize 4 to the length of 8", conversion_program(4, 8, S, 0x03030203, 0, -5, true)},
      {"unsigned resize 12 to the length of 4",
       conversion_program(12, 4, U, 0x0302020203030203, 0x02030302, 16, true)},
      {"to_unsigned of 12 elements", conversion_program(12, 12, U, 0x0302020203030203, 0x02030302, 4095)},
      {"to_integer of a signed element", conversion_program(1, 8, S, 0x03, 0, 0)},
      {"to_integer of a wide unsigned", conversion_program(12, 8, U, 0x0303030303030303, 0x03030303, 0)},
      {"array", array_program(6)},
      {"array at its right bound", array_program(4)},
      {"array past its left bound", array_program(8)},
      {"array below its right bound", array_program(3)},
      {"record fields", record_field_program(0x0000FFF9AABBCCDD, 0x0000000800070006, 2)},
      {"record fields, the array's last element",
       record_field_program(0x1122334455667788, 0x0000000800070006, 3)},
      {"record fields past the array", record_field_program(0x1122334455667788, 0x0000000800070006, 4)},
      {"slice", slice_program(6, 5)},
      {"whole slice", slice_program(7, 4)},
      {"null slice at the right bound", slice_program(4, 5)},
      {"slice past the array", slice_program(8, 5)},
      {"null slice inside the array", slice_program(5, 6)},
      {"integer image", image_program(mir::Predefined1sTo1cTag::IntegerToString, -1234567, 0)},
      {"integer image in a frame buffer", image_program(mir::Predefined1sTo1cTag::IntegerToString, 42, 24)},
      {"integer image longer than its frame buffer",
       image_program(mir::Predefined1sTo1cTag::IntegerToString, static_cast<std::uint64_t>(INT64_MIN), 8)},
      {"enumeration image", image_program(mir::Predefined1sTo1cTag::EnumToString, 2, 24)},
      {"character literal as text", image_program(mir::Predefined1sTo1cTag::EnumToString, 1, 0)},
      {"real image",
       image_program(mir::Predefined1sTo1cTag::FloatingToString, std::bit_cast<std::uint64_t>(-2.5), 24)},
      {"copy of shared storage onto itself", copy_program(0, 7, true)},
      {"copy of shared storage, overlapping ahead", copy_program(2, 4, true)},
      {"copy of shared storage, overlapping by one element", copy_program(1, 6, true)},
      {"copy of shared storage apart", copy_program(8, 7, true)},
      {"copy of null arrays", copy_program(3, static_cast<std::uint64_t>(-1), true)},
      {"copy of equal element layouts, overlapping", copy_program(3, 4, false)},
      {"copy of equal element layouts apart", copy_program(9, 5, false)},
      {"array layout", layout_program(4, 3, 7, 1, false)},
      {"durable descending array layout", layout_program(8, 7, static_cast<std::uint64_t>(-2), 0, true)},
      {"null array layout", layout_program(2, 5, 4, 1, true)},
      {"null descending array layout", layout_program(1, 4, 5, 0, false)},
      {"array layout of one element", layout_program(3, 9, 9, 7, false)},
      {"array layout of empty elements", layout_program(0, 0, 1000, 1, false)},
      {"array layout with the widest bounds",
       layout_program(1, static_cast<std::uint64_t>(INT32_MIN), INT32_MAX, 1, false)},
      {"array layout of nearly the most elements",
       layout_program(1, static_cast<std::uint64_t>(INT32_MIN) + 1, INT32_MAX, 1, false)},
      {"array layout with a bound past 32 bits", layout_program(1, 0, 0x80000000u, 1, false)},
      {"array layout of 2^63 bytes", layout_program(std::uint64_t{1} << 62, 0, 1, 1, false)},
      {"array layout of nearly 2^63 bytes", layout_program((std::uint64_t{1} << 62) - 1, 0, 1, 1, false)},
      {"array layout of huge elements", layout_program(~std::uint64_t{0}, 1, 0, 0, false)},
      {"array layout of huge elements, overflowing", layout_program(~std::uint64_t{0}, 1, 2, 1, false)},
      {"allocation of a record's default value", allocation_program(0x7766554433221100)},
      {"scalar fields of an allocated record", allocated_fields_program(0xFFFFFFF9000000AB)},
      {"allocation found after the table grew", grown_table_program(0x0123456789ABCDEF, 70)},
      {"allocations looked up again across a branch", repeated_lookup_program(0x0123456789ABCDEF)},
      {"run-time layout", runtime_layout_program(6, 5)},
      {"run-time layout at its left bound", runtime_layout_program(7, static_cast<std::uint64_t>(-1000))},
      {"run-time layout past its left bound", runtime_layout_program(8, 5)},
      {"run-time layout, value outside the element subtype", runtime_layout_program(5, 1001)}};
}

// The shifts and rotations of "1011" and "101100010110" (signed and unsigned), and of 8 elements with an 'L'
// or a metavalue, by counts 0, 1, width - 1, width and above, and negative INTEGER counts.
std::vector<Case> shift_cases() {
  using N = mir::NumericOpTag;
  struct Operand {
    std::string name;
    std::int32_t n;
    std::uint64_t low;
    std::uint64_t high;
  };
  const std::vector<Operand> operands = {{"1011", 4, 0x03030203, 0},
                                         {"101100010110", 12, 0x0302020203030203, 0x02030302}};
  std::vector<Case> cases;
  for (N tag : {N::ShiftLeft, N::ShiftRight, N::RotateLeft, N::RotateRight, N::Sll, N::Srl, N::Sla, N::Sra,
                N::Rol, N::Ror})
    for (mir::NumericSign sign : {U, S})
      for (const Operand& operand : operands) {
        std::vector<std::int64_t> counts = {0, 1, operand.n - 1, operand.n, operand.n + 1, 70, 0x7FFFFFFF};
        if (tag >= N::Sll)
          counts.insert(counts.end(), {-1, -(operand.n - 1), -operand.n, -70, -0x7FFFFFFF, -0x80000000ll});
        for (std::int64_t count : counts)
          cases.push_back({mir::concat({mir::enum_name(tag), " ", mir::enum_name(sign), " ", operand.name,
                                        " by ", std::to_string(count)}),
                           shift_program({tag, sign, operand.n}, operand.low, operand.high, count)});
      }
  // A signed right shift by 0 keeps the operand's range; other counts give n - 1 downto 0.
  for (std::int64_t count : {0, 2})
    for (N tag : {N::ShiftRight, N::Sra, N::Sla})
      cases.push_back({mir::concat({mir::enum_name(tag), " of 5 downto 2 by ", std::to_string(count)}),
                       shift_program({tag, S, 4, 2}, 0x03030203, 0, tag == N::Sla ? -count : count)});
  for (mir::ShiftOp op : {mir::ShiftOp::Sll, mir::ShiftOp::Srl, mir::ShiftOp::Rol, mir::ShiftOp::Ror})
    for (const Operand& operand : operands)
      for (std::int64_t count :
           {0ll, 3ll, 12ll, 0x7FFFFFFEll, 0x7FFFFFFFll, -1ll, -0x7FFFFFFEll, -0x7FFFFFFFll, -0x80000000ll})
        cases.push_back({mir::concat({"std_logic_1164 ", mir::enum_name(op), " ", operand.name, " by ",
                                      std::to_string(count)}),
                         shift_program({N::Sll, U, operand.n, 0, op}, operand.low, operand.high, count)});
  cases.push_back({"signed shift_right of 4 downto 4", shift_program({N::ShiftRight, S, 1, 4}, 0x03, 0, 1)});
  cases.push_back({"shift_left with an L", shift_program({N::ShiftLeft, U, 8}, 0x0302020603030203, 0, 3)});
  cases.push_back({"sra with an H", shift_program({N::Sra, S, 8}, 0x0302020203030207, 0, 2)});
  cases.push_back(
      {"rotate_right with a metavalue", shift_program({N::RotateRight, U, 8}, 0x0302020203010203, 0, 5)});
  return cases;
}

TEST(JitDifferential, OffOnAndEagerAgree) {
  std::vector<Case> all = cases();
  for (Case& c : shift_cases()) all.push_back(std::move(c));
  for (Case& c : subtype_cases()) all.push_back(std::move(c));
  for (Case& c : floating_subtype_cases()) all.push_back(std::move(c));
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    ProgramRun off(c.program, {Mode::Off, 1, 1});
    Outcome expected = off.run();
    for (std::uint32_t id : off.native()) EXPECT_EQ(off.state_of(id), EntryState::Counting);

    ProgramRun eager(c.program, {Mode::Eager, 1000, 1});
    EXPECT_EQ(eager.run(), expected);
    for (std::uint32_t id : eager.native()) EXPECT_EQ(eager.state_of(id), EntryState::Compiled);
    EXPECT_EQ(eager.run(), expected);

    ProgramRun on(c.program, {Mode::On, 1, 1});
    EXPECT_EQ(on.run(), expected);
    on.settle();
    for (std::uint32_t id : on.native()) EXPECT_EQ(on.state_of(id), EntryState::Compiled);
    EXPECT_EQ(on.run(), expected);
  }
}

TEST(JitDifferential, ResultsOfTheCases) {
  ProgramRun sum(sum_program(100), {Mode::Eager, 1000, 1});
  EXPECT_EQ(sum.run().values, std::vector<std::uint64_t>{5050});
  ProgramRun yielding(yielding_sum_program(100), {Mode::Eager, 1000, 1});
  EXPECT_EQ(yielding.run().values, std::vector<std::uint64_t>{5050});
  ProgramRun deep(depth_program(400000), {Mode::Eager, 1000, 1});
  EXPECT_EQ(deep.run().values, std::vector<std::uint64_t>{400000});
  ProgramRun endless(depth_program(std::uint64_t{1} << 62), {Mode::Eager, 1000, 1});
  EXPECT_EQ(endless.run().errors, std::vector<std::string>{runtime::interpreter::STACK_OVERFLOW_ERROR});
  ProgramRun parity(parity_program(30001), {Mode::Eager, 1000, 1});
  EXPECT_EQ(parity.run().values, std::vector<std::uint64_t>{0});
  ProgramRun chain(chain_program(10), {Mode::Eager, 1000, 1});
  EXPECT_EQ(chain.run().values, std::vector<std::uint64_t>{15});
  ProgramRun overflow(chain_program(0x7FFFFFFFFFFFFFF0ull), {Mode::Eager, 1000, 1});
  Outcome failed = overflow.run();
  EXPECT_FALSE(failed.values.has_value());
  EXPECT_EQ(failed.errors, std::vector<std::string>{"arithmetic overflow"});
  ProgramRun zero(division_program(0), {Mode::Eager, 1000, 1});
  EXPECT_EQ(zero.run().errors, std::vector<std::string>{"division by zero"});
  // "0101" + 1 is "0110", placed in the frame buffer and copied back; "1111" + 1 wraps to "0000".
  ProgramRun vector(vector_program(0x03020302, 3), {Mode::Eager, 1000, 1});
  EXPECT_EQ(vector.run().values, (std::vector<std::uint64_t>{0x02030302, 7, 0x02030302}));
  ProgramRun carry(vector_program(0x03030303, 3), {Mode::Eager, 1000, 1});
  EXPECT_EQ(carry.run().values, (std::vector<std::uint64_t>{0x02020202, 6, 0x02020202}));
  ProgramRun outside(vector_program(0x03020302, 4), {Mode::Eager, 1000, 1});
  Outcome refused = outside.run();
  EXPECT_FALSE(refused.values.has_value());
  EXPECT_EQ(refused.codes, std::vector<std::uint32_t>{site(8).value});
  // Element 6 of (7 downto 4) is the second; the copy is 9 but for the updated element.
  ProgramRun array(array_program(6), {Mode::Eager, 1000, 1});
  EXPECT_EQ(array.run().values, (std::vector<std::uint64_t>{50, 50, 16, 9050}));
  ProgramRun past(array_program(8), {Mode::Eager, 1000, 1});
  Outcome outside_array = past.run();
  EXPECT_FALSE(outside_array.values.has_value());
  EXPECT_EQ(outside_array.codes, std::vector<std::uint32_t>{site(9).value});
  // Every scalar of the new object is its left value, the descending I32's too: 10 at bits 16 to 47.
  ProgramRun allocated(allocation_program(0x7766554433221100), {Mode::Eager, 1000, 1});
  double real_left = -1.5;
  std::uint64_t real_bits = 0;
  std::memcpy(&real_bits, &real_left, 8);
  EXPECT_EQ(allocated.run().values, (std::vector<std::uint64_t>{0x0009'0000'000A'0503, real_bits, 27}));
  // The I32 field is sign-extended; the U8 at 22 keeps its default, the left bound 5.
  ProgramRun fields(allocated_fields_program(0xFFFFFFF9000000AB), {Mode::Eager, 1000, 1});
  EXPECT_EQ(fields.run().values, (std::vector<std::uint64_t>{0xAB, static_cast<std::uint64_t>(-7), 5}));
  ProgramRun natural(subtype_program(5, 0, INT64_MAX, true), {Mode::Eager, 1000, 1});
  EXPECT_EQ(natural.run().values, std::vector<std::uint64_t>{5});
  ProgramRun negative(subtype_program(static_cast<std::uint64_t>(-1), 0, INT64_MAX, true),
                      {Mode::Eager, 1000, 1});
  EXPECT_EQ(negative.run().codes, std::vector<std::uint32_t>{site(8).value});
  ProgramRun real(floating_subtype_program(0.5, -1.0, 1.0, true), {Mode::Eager, 1000, 1});
  EXPECT_EQ(real.run().values, std::vector<std::uint64_t>{std::bit_cast<std::uint64_t>(0.5)});
  for (double beyond : {-1.5, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
    ProgramRun refused_real(floating_subtype_program(beyond, -1.0, 1.0, true), {Mode::Eager, 1000, 1});
    EXPECT_EQ(refused_real.run().codes, std::vector<std::uint32_t>{site(8).value});
  }
  // The first object's word is found again behind the branch, the second's between and after.
  ProgramRun repeated(repeated_lookup_program(0x0123456789ABCDEF), {Mode::Eager, 1000, 1});
  std::optional<std::vector<std::uint64_t>> again = repeated.run().values;
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ((*again)[0], 0x0123456789ABCDEFu);
  EXPECT_NE((*again)[1], 0u);
  EXPECT_EQ((*again)[2], 1u);
  ProgramRun grown(grown_table_program(0x0123456789ABCDEF, 70), {Mode::Eager, 1000, 1});
  std::optional<std::vector<std::uint64_t>> found = grown.run().values;
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->front(), 0x0123456789ABCDEFu);
  EXPECT_EQ(found->back(), 32u);  // a header of 8 bytes and the 23-byte record rounded to 24
  // Bytes 0 to 4 moved two ahead over themselves, as by memmove.
  ProgramRun moved(copy_program(2, 4, true), {Mode::Eager, 1000, 1});
  EXPECT_EQ(moved.run().values, (std::vector<std::uint64_t>{0x0704030201000100, 0}));
  ProgramRun walked(copy_program(9, 5, false), {Mode::Eager, 1000, 1});
  EXPECT_EQ(walked.run().values, (std::vector<std::uint64_t>{0x0706050403020100, 0x0005040302010000}));
  // The record of 3 to 7 of 4-byte elements: kind 2, bounds, stride, 20 bytes ascending; the durable one of
  // 7 downto -2 of 8-byte elements keeps the reservation after it.
  ProgramRun ascending(layout_program(4, 3, 7, 1, false), {Mode::Eager, 1000, 1});
  Outcome record = ascending.run();
  ASSERT_TRUE(record.values.has_value()) << record;
  EXPECT_EQ(std::vector<std::uint64_t>(record.values->begin(), record.values->begin() + 4),
            (std::vector<std::uint64_t>{2, 3 | std::uint64_t{7} << 32, 4, 41}));
  EXPECT_EQ(record.values->back(), 0u);
  ProgramRun durable(layout_program(8, 7, static_cast<std::uint64_t>(-2), 0, true), {Mode::Eager, 1000, 1});
  Outcome kept = durable.run();
  ASSERT_TRUE(kept.values.has_value()) << kept;
  EXPECT_EQ(std::vector<std::uint64_t>(kept.values->begin(), kept.values->begin() + 4),
            (std::vector<std::uint64_t>{2, 7 | std::uint64_t{0xFFFFFFFE} << 32,
                                        static_cast<std::uint64_t>(-8), 160}));
  EXPECT_EQ(kept.values->back(), 40u);
  for (std::uint64_t left : {std::uint64_t{0x80000000u}, static_cast<std::uint64_t>(INT32_MIN)}) {
    ProgramRun refused_layout(layout_program(1, left, INT32_MAX, 1, false), {Mode::Eager, 1000, 1});
    EXPECT_EQ(refused_layout.run().codes, std::vector<std::uint32_t>{site(6).value});
  }
  // "-9223372036854775808" does not fit its 8-byte buffer and goes to the temp stack; busy and '1' come
  // through the format.
  ProgramRun widest(
      image_program(mir::Predefined1sTo1cTag::IntegerToString, static_cast<std::uint64_t>(INT64_MIN), 8),
      {Mode::Eager, 1000, 1});
  EXPECT_EQ(widest.run().values, (std::vector<std::uint64_t>{20, '-' + 256 * '8'}));
  ProgramRun busy(image_program(mir::Predefined1sTo1cTag::EnumToString, 2, 24), {Mode::Eager, 1000, 1});
  EXPECT_EQ(busy.run().values, (std::vector<std::uint64_t>{4, 'b' + 256 * 'y'}));
  ProgramRun literal(image_program(mir::Predefined1sTo1cTag::EnumToString, 1, 0), {Mode::Eager, 1000, 1});
  EXPECT_EQ(literal.run().values, (std::vector<std::uint64_t>{1, '1' + 256 * '1'}));
  ProgramRun slice(slice_program(6, 5), {Mode::Eager, 1000, 1});
  Outcome sliced = slice.run();
  EXPECT_EQ(sliced.values, (std::vector<std::uint64_t>{60, 205})) << sliced;
  // "101100010110" (2838) + 100 is "101101111010" (2938); xor gives "000001101100".
  ProgramRun ieee(ieee_program(12, 0x0302020203030203, 0x02030302, 100), {Mode::Eager, 1000, 1});
  EXPECT_EQ(ieee.run().values,
            (std::vector<std::uint64_t>{0x0303030203030203, 0x02030203, 0, 2938, 0x0203030202020202}));
  // "1101" (13) times "0011" (3) is "00100111" (39); times 5 it is "01000001" (65). Signed, "1101" (-3)
  // times "1110" (-2) is "00000110" (6); times -3 it is "00001001" (9).
  ProgramRun unsigned_product(product_program(4, U, 0x03020303, 0x03030202, 5), {Mode::Eager, 1000, 1});
  EXPECT_EQ(unsigned_product.run().values,
            (std::vector<std::uint64_t>{0x0303030202030202, 0, 0x0302020202020302, 0}));
  ProgramRun signed_product(product_program(4, S, 0x03020303, 0x02030303, static_cast<std::uint64_t>(-3)),
                            {Mode::Eager, 1000, 1});
  EXPECT_EQ(signed_product.run().values,
            (std::vector<std::uint64_t>{0x0203030202020202, 0, 0x0302020302020202, 0}));
  // Signed "1011" (-5) resized to 8 repeats its sign; unsigned to 8 adds '0's; "10110001" cut to 2 keeps
  // "01" unsigned and "11" signed (the sign, then the rightmost element).
  ProgramRun extend(conversion_program(4, 8, S, 0x03030203, 0, -5), {Mode::Eager, 1000, 1});
  EXPECT_EQ(extend.run().values, (std::vector<std::uint64_t>{0x0303020303030303, 0, 0x0303020303030303, 0,
                                                             static_cast<std::uint64_t>(-5)}));
  ProgramRun extend_to_length(conversion_program(4, 8, S, 0x03030203, 0, -5, true), {Mode::Eager, 1000, 1});
  EXPECT_EQ(extend_to_length.run().values, extend.run().values);
  ProgramRun zeros(conversion_program(4, 8, U, 0x03030203, 0, 11), {Mode::Eager, 1000, 1});
  EXPECT_EQ(zeros.run().values,
            (std::vector<std::uint64_t>{0x0303020302020202, 0, 0x0303020302020202, 0, 11}));
  ProgramRun cut(conversion_program(8, 2, U, 0x0302020203030203, 0, 3), {Mode::Eager, 1000, 1});
  EXPECT_EQ(cut.run().values, (std::vector<std::uint64_t>{0x0302, 0, 0x0303, 0, 177}));
  // The helper warns as the interpreter does when a value needs more elements than it gets.
  ProgramRun wide(conversion_program(4, 4, U, 0x03030203, 0, 16), {Mode::Eager, 1000, 1});
  Outcome truncated = wide.run();
  ASSERT_EQ(truncated.reports.size(), 2u) << truncated;
  EXPECT_TRUE(truncated.reports[0].starts_with("1:")) << truncated;
  EXPECT_TRUE(truncated.reports[0].ends_with(":NUMERIC_STD.TO_UNSIGNED: vector truncated")) << truncated;
  // Signed "1011" shifted right by 1 repeats its sign: "1101"; by -1, sll shifts it right with a '0':
  // "0101"; rotated left by 5 it is "0111". A signed right shift by 0 keeps the range 5 downto 2.
  using N = mir::NumericOpTag;
  auto shifted = [](Shift shift, std::int64_t count) {
    return ProgramRun(shift_program(shift, 0x03030203, 0, count), {Mode::Eager, 1000, 1}).run().values;
  };
  EXPECT_EQ(shifted({N::ShiftRight, S, 4}, 1), (std::vector<std::uint64_t>{0x03020303, 0, 3}));
  EXPECT_EQ(shifted({N::Sll, S, 4}, -1), (std::vector<std::uint64_t>{0x03020302, 0, 3}));
  EXPECT_EQ(shifted({N::RotateLeft, U, 4}, 5), (std::vector<std::uint64_t>{0x03030302, 0, 3}));
  EXPECT_EQ(shifted({N::Sra, S, 4, 2}, 0), (std::vector<std::uint64_t>{0x03030203, 0, 5}));
  ProgramRun signed_cut(conversion_program(8, 2, S, 0x0302020203030203, 0, -2), {Mode::Eager, 1000, 1});
  EXPECT_EQ(signed_cut.run().values,
            (std::vector<std::uint64_t>{0x0303, 0, 0x0203, 0, static_cast<std::uint64_t>(-79)}));
}

}  // namespace
}  // namespace jit::test

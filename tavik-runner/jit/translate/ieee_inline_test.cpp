#include "jit/translate/ieee_inline.h"

#include <gtest/gtest.h>

#include "mir/text.h"

namespace jit::translate {
namespace {

using K = mir::NumericOperandKind;
using F = mir::InlineOperandKind;
using T = mir::NumericOpTag;

mir::IeeeBuiltin numeric(T tag, mir::NumericSign sign, K left, K right) {
  return mir::IeeeBuiltin::of(mir::NumericBuiltin{{tag}, sign, left, right});
}

struct Case {
  mir::IeeeBuiltin builtin;
  std::optional<mir::InlineBuiltin> form;
};

TEST(InlineForm, ResizeAndTheConversions) {
  const mir::NumericSign s = mir::NumericSign::Signed;
  const mir::NumericSign u = mir::NumericSign::Unsigned;
  const mir::InlineResult downto{mir::InlineResult::Kind::Array, mir::InlineDirection::DowntoZero};
  const mir::InlineResult integer{mir::InlineResult::Kind::Integer};
  const std::vector<Case> cases = {
      {numeric(T::Resize, s, K::Vector, K::Natural),
       mir::InlineBuiltin{{mir::InlineOpTag::Resize}, s, F::Vector, F::Size, downto}},
      {numeric(T::Resize, u, K::Vector, K::SizeOf),
       mir::InlineBuiltin{{mir::InlineOpTag::Resize}, u, F::Vector, F::SizeOf, downto}},
      {numeric(T::ToVector, u, K::Natural, K::Natural),
       mir::InlineBuiltin{{mir::InlineOpTag::ToVector}, u, F::Integer, F::Size, downto}},
      {numeric(T::ToVector, s, K::Integer, K::SizeOf),
       mir::InlineBuiltin{{mir::InlineOpTag::ToVector}, s, F::Integer, F::SizeOf, downto}},
      {numeric(T::ToInteger, s, K::Vector, K::None),
       mir::InlineBuiltin{{mir::InlineOpTag::ToInteger}, s, F::Vector, std::nullopt, integer}},
      {numeric(T::Resize, s, K::Vector, K::Integer), std::nullopt},
      {numeric(T::ToVector, u, K::Vector, K::Natural), std::nullopt},
      {numeric(T::ToInteger, u, K::Vector, K::Natural), std::nullopt},
      {numeric(T::Mul, u, K::Vector, K::Vector),
       mir::InlineBuiltin{{mir::InlineOpTag::Mul}, u, F::Vector, F::Vector, downto}},
      {numeric(T::Mul, s, K::Integer, K::Vector),
       mir::InlineBuiltin{{mir::InlineOpTag::Mul}, s, F::Integer, F::Vector, downto}},
      {numeric(T::Mul, u, K::Vector, K::Ulogic), std::nullopt},
      {numeric(T::Add, u, K::Vector, K::Ulogic), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mir::to_text(c.builtin));
    EXPECT_EQ(inline_form(c.builtin), c.form);
  }
}

TEST(InlineForm, ShiftsTakeTheCountOfTheirDeclaration) {
  const mir::NumericSign s = mir::NumericSign::Signed;
  const mir::InlineResult downto{mir::InlineResult::Kind::Array, mir::InlineDirection::DowntoZero};
  auto shift = [&](mir::InlineOpTag tag, bool arithmetic) {
    mir::InlineOp op{tag};
    op.arithmetic = arithmetic;
    return mir::InlineBuiltin{op, s, F::Vector, F::Integer, downto};
  };
  using I = mir::InlineOpTag;
  const std::vector<Case> cases = {
      {numeric(T::ShiftLeft, s, K::Vector, K::Natural), shift(I::ShiftLeft, false)},
      {numeric(T::ShiftRight, s, K::Vector, K::Natural), shift(I::ShiftRight, true)},
      {numeric(T::Srl, s, K::Vector, K::Integer), shift(I::ShiftRight, false)},
      {numeric(T::Sla, s, K::Vector, K::Integer), shift(I::ShiftLeft, true)},
      {numeric(T::Ror, s, K::Vector, K::Integer), shift(I::RotateRight, false)},
      {numeric(T::RotateLeft, s, K::Vector, K::Natural), shift(I::RotateLeft, false)},
      {numeric(T::Sll, s, K::Vector, K::Natural), std::nullopt},
      {numeric(T::ShiftLeft, s, K::Vector, K::Integer), std::nullopt},
      {numeric(T::ShiftLeft, s, K::Natural, K::Natural), std::nullopt},
      {mir::IeeeBuiltin::of(mir::LogicBuiltin::shift_by(mir::ShiftOp::Ror)),
       mir::InlineBuiltin{{mir::InlineOpTag::RotateRight},
                          mir::NumericSign::Unsigned,
                          F::Vector,
                          F::Integer,
                          {mir::InlineResult::Kind::Array, mir::InlineDirection::OneTo}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mir::to_text(c.builtin));
    EXPECT_EQ(inline_form(c.builtin), c.form);
  }
}

TEST(InlineForm, ArrayResultsGoToAFrameBufferOrTheTempStack) {
  mir::IeeeBuiltin resize = numeric(T::Resize, mir::NumericSign::Unsigned, K::Vector, K::Natural);
  mir::IeeeBuiltin add = numeric(T::Add, mir::NumericSign::Signed, K::Vector, K::Vector);
  mir::ArrayResult target{{mir::LocalIndex{0}, mir::LocalIndex{1}}, mir::FrameBuffer{mir::LocalIndex{2}, 8}};
  EXPECT_TRUE(inlinable(resize, mir::IeeeResult::of_array(target)));
  target.buffer->capacity = 0;
  EXPECT_FALSE(inlinable(resize, mir::IeeeResult::of_array(target)));
  EXPECT_FALSE(inlinable(resize, mir::IeeeResult::of_scalar(mir::LocalIndex{0})));
  target.buffer.reset();
  EXPECT_TRUE(inlinable(resize, mir::IeeeResult::of_array(target)));
  EXPECT_TRUE(inlinable(add, mir::IeeeResult::of_array(target)));
}

}  // namespace
}  // namespace jit::translate

#include "mir/lowering_vocabulary.h"

#include <gtest/gtest.h>

#include "mir/inline_builtin.h"
#include "mir/layouts/records.h"

namespace mir {
namespace {

ScalarSource k(std::uint64_t w) { return ScalarSource::immediate(w); }

TEST(LoweringVocabulary, LoweredValueTexts) {
  using namespace lowered;
  struct Case {
    LoweredValue value;
    std::string_view text;
  };
  const Case cases[] = {
      {{Scalar{LocalIndex{1}, k(2)}},
       "Scalar { value: LocalIndex(1), subtype: 0x0000000000000002 (i64: 2, u64: 2) }"},
      {{DataWord{LocalIndex{1}, 3, ScalarSource::local(LocalIndex{4})}},
       "DataWord { data: LocalIndex(1), word: 3, subtype: LocalIndex(4) }"},
      {{Layout{ScalarSource::local(LocalIndex{0})}}, "Layout(LocalIndex(0))"},
      {{Outer{2, LoweredValue{Composite{LocalIndex{5}, LocalIndex{6}}}}},
       "Outer { depth: 2, slot: Composite { base: LocalIndex(5), layout: LocalIndex(6) } }"},
      {{SignalFormal{LocalIndex{1}, LocalIndex{2}, ScalarSource::local(LocalIndex{3}), PortMode::Inout}},
       "SignalFormal { signal: LocalIndex(1), driver: Some(LocalIndex(2)), subtype: LocalIndex(3), mode: "
       "Inout }"},
      {{CompositeSignalFormal{
           {LocalIndex{1}, LocalIndex{2}}, std::nullopt, ScalarSource::local(LocalIndex{3}), PortMode::In}},
       "CompositeSignalFormal { signal: (LocalIndex(1), LocalIndex(2)), driver: None, value: LocalIndex(3), "
       "mode: "
       "In }"},
      {{Block{LocalIndex{9}}}, "Block(LocalIndex(9))"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_text(c.value), c.text);
  EXPECT_EQ(cases[3].value.value.index(), 6u);
}

TEST(LoweringVocabulary, OuterValuesAreDeepCopies) {
  LoweredValue outer{lowered::Outer{1, LoweredValue{lowered::File{LocalIndex{3}}}}};
  LoweredValue copy = outer;
  EXPECT_EQ(copy, outer);
  std::get<lowered::Outer>(copy.value).slot->value = lowered::Object{LocalIndex{3}};
  EXPECT_NE(copy, outer);
  EXPECT_EQ(to_text(outer), "Outer { depth: 1, slot: File(LocalIndex(3)) }");
}

TEST(LoweringVocabulary, ChoicesOperationsAndKeys) {
  EXPECT_EQ(to_text(ChoiceKind{}), "Positional");
  EXPECT_EQ(to_text(ChoiceKind{ChoiceKind::Kind::Range, NodeRef{3, 17}}), "Range(3:17)");
  EXPECT_EQ(to_text(ChoiceKind{ChoiceKind::Kind::Field, {}, 2}), "Field(2)");
  EXPECT_EQ(to_text(PredefinedOperation::relational(Predefined2cTo1s::ArrayLess)), "Relational(ArrayLess)");
  EXPECT_EQ(to_text(PredefinedOperation::concat(true, false)),
            "Concat { lhs_element: true, rhs_element: false }");
  EXPECT_EQ(to_text(PredefinedOperation::plain(PredefinedOperation::Kind::RealToStringFormat)),
            "RealToStringFormat");
  EXPECT_EQ(PredefinedOperation::scalar_array(Predefined1c1sTo1c::Sll).kind(),
            PredefinedOperation::Kind::ScalarArray);
  EXPECT_EQ(
      to_text(PredefinedOperation::unary({Predefined1cTo1cTag::ArrayToString, FormatId::from_index(2)})),
      "Unary(ArrayToString(fmt2))");
  EXPECT_EQ(to_text(SubprogramKey{{1, 2}, 3}), "SubprogramKey { body: 1:2, environment: env3 }");
  EXPECT_EQ(to_text(ProtectedTypeKey{{4, 5}, 0}), "ProtectedTypeKey { body: 4:5, environment: env0 }");
}

TEST(LoweringVocabulary, LayoutAndEvaluationTexts) {
  using namespace layouts;
  EXPECT_EQ(address_text(make_address(REGION_READ_ONLY, 0x40)), "[r/o]:40");
  EXPECT_EQ(address_text(make_address(REGION_NATIVE, 0xabc)), "[n]:abc");
  EXPECT_EQ(to_text(LayoutHeader{DiscreteLayout{0, 7, false, AccessType::U8}}),
            "Discrete(DiscreteLayout { left: 0, right: 7, ascending: false, access_type: U8 })");
  EXPECT_EQ(to_text(LayoutHeader{FpLayout{-1, 2.5, true}}),
            "Fp(FpLayout { left: -1.0, right: 2.5, ascending: true })");
  EXPECT_EQ(to_text(LayoutHeader{RecordLayoutHeader{2, 16}}),
            "Record(RecordLayoutHeader { num_fields: 2, size: 16 })");
  EvaluatedValue word{EvaluatedValue::Kind::Word, 5, 0, make_address(REGION_READ_ONLY, 8)};
  EXPECT_EQ(not_composite_message(word),
            "Word { word: 0x0000000000000005 (i64: 5, u64: 5), layout: [r/o]:8 } is not composite");
}

TEST(LoweringVocabulary, InlineBuiltinText) {
  InlineBuiltin builtin{{InlineOpTag::Relation, LogicOp::And, InlineComparison::Lt},
                        NumericSign::Signed,
                        InlineOperandKind::Vector,
                        InlineOperandKind::Integer,
                        {InlineResult::Kind::Boolean}};
  EXPECT_EQ(to_text(builtin),
            "InlineBuiltin { op: Relation(Lt), sign: Signed, left: Vector, right: Some(Integer), result: "
            "Boolean }");
  InlineBuiltin resize{{InlineOpTag::Resize},
                       NumericSign::Unsigned,
                       InlineOperandKind::Vector,
                       std::nullopt,
                       {InlineResult::Kind::Array, InlineDirection::DowntoZero}};
  EXPECT_EQ(
      to_text(resize),
      "InlineBuiltin { op: Resize, sign: Unsigned, left: Vector, right: None, result: Array(DowntoZero) }");
}

}  // namespace
}  // namespace mir

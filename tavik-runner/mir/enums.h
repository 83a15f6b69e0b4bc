// Enumerations of instruction fields: access types, properties, attributes and predefined operations.
#pragma once

#include <cstdint>
#include <optional>

#include "mir/enum_info.h"
#include "mir/ids.h"

namespace mir {

#define MIR_ACCESS_TYPES(X) X(U8) X(I8) X(U16) X(I16) X(U32) X(I32) X(U64)
MIR_DEFINE_ENUM(AccessType, std::uint32_t, MIR_ACCESS_TYPES)

#define MIR_SIGNAL_PROPERTY_KINDS(X) X(Value) X(LastValue) X(LastEvent) X(LastActive) X(HasEvent) X(IsActive)
MIR_DEFINE_ENUM(SignalPropertyKind, std::uint8_t, MIR_SIGNAL_PROPERTY_KINDS)

#define MIR_ARRAY_ATTRIBUTE_KINDS(X) X(Left) X(Right) X(High) X(Low) X(Length) X(Ascending)
MIR_DEFINE_ENUM(ArrayAttributeKind, std::uint8_t, MIR_ARRAY_ATTRIBUTE_KINDS)

#define MIR_FORCE_MODES(X) X(In) X(Out) X(InOut)
MIR_DEFINE_ENUM(ForceMode, std::uint8_t, MIR_FORCE_MODES)

#define MIR_REPORT_KINDS(X) X(Assertion) X(Report)
MIR_DEFINE_ENUM(ReportKind, std::uint8_t, MIR_REPORT_KINDS)

#define MIR_ENV_CONTROL_ACTIONS(X) X(Stop) X(Finish)
MIR_DEFINE_ENUM(EnvControlAction, std::uint8_t, MIR_ENV_CONTROL_ACTIONS)

// clang-format off
#define MIR_EXECUTION_ERROR_KINDS(X) \
  X(MissingReturn) X(FileOpenFailed) X(NullAccess) X(OutOfRange) X(DirectionMismatch) X(LengthMismatch) \
  X(UnevaluatedChoice) X(DisconnectedDriver) X(UndrivenElement) X(UndrivenSignal) X(EarlyCall)
// clang-format on
MIR_DEFINE_ENUM(ExecutionErrorKind, std::uint8_t, MIR_EXECUTION_ERROR_KINDS)

#define MIR_BINDING_FACTS(X) X(ConstantValue) X(SignalValue) X(SignalQuiet)
MIR_DEFINE_ENUM(BindingFact, std::uint8_t, MIR_BINDING_FACTS)

#define MIR_PREDEFINED_0S_TO_1S(X) X(Now) X(ResolutionLimit)
MIR_DEFINE_ENUM(Predefined0sTo1s, std::uint8_t, MIR_PREDEFINED_0S_TO_1S)

// clang-format off
#define MIR_PREDEFINED_1S_TO_1S(X) \
  X(IntegerAbsolute) X(IntegerNegation) X(BooleanNot) X(BitNot) X(FloatingAbsolute) X(FloatingNegation) \
  X(PhysicalAbsolute) X(PhysicalNegation) X(IntegerToFloating) X(FloatingToInteger) X(StdUlogicNot) \
  X(StdUlogicToX01) X(StdUlogicToX01Z) X(StdUlogicToUX01) X(StdUlogicIsX) X(StdUlogicCondition) \
  X(BitToStdUlogic) X(BitToX01) X(BitToX01Z) X(BitToUX01)
// clang-format on
MIR_DEFINE_ENUM(Predefined1sTo1s, std::uint8_t, MIR_PREDEFINED_1S_TO_1S)

// clang-format off
#define MIR_PREDEFINED_2S_TO_1S(X) \
  X(IntegerPlus) X(IntegerMinus) X(IntegerMul) X(IntegerDiv) X(IntegerMod) X(IntegerRem) X(IntegerExp) \
  X(IntegerMinimum) X(IntegerMaximum) X(IntegerEquality) X(IntegerInequality) X(IntegerLess) \
  X(IntegerLessEqual) X(IntegerGreater) X(IntegerGreaterEqual) X(EnumEquality) \
  X(EnumInequality) X(EnumLess) X(EnumLessEqual) X(EnumGreater) X(EnumGreaterEqual) X(EnumMinimum) \
  X(EnumMaximum) X(BooleanXor) X(BooleanXnor) X(BitXor) X(BitXnor) X(BitMatchEquality) \
  X(BitMatchInequality) X(BitMatchLess) X(BitMatchLessEqual) X(BitMatchGreater) \
  X(BitMatchGreaterEqual) X(FloatingPlus) X(FloatingMinus) X(FloatingMul) X(FloatingDiv) X(FloatingExp) \
  X(FloatingEquality) X(FloatingInequality) X(FloatingLess) X(FloatingLessEqual) X(FloatingGreater) \
  X(FloatingGreaterEqual) X(FloatingMinimum) X(FloatingMaximum) \
  X(UniversalIRMul) X(UniversalRIMul) X(UniversalRIDiv) X(PhysicalPlus) X(PhysicalMinus) X(PhysicalMod) \
  X(PhysicalRem) X(PhysicalEquality) X(PhysicalInequality) X(PhysicalLess) X(PhysicalLessEqual) \
  X(PhysicalGreater) X(PhysicalGreaterEqual) X(PhysicalMinimum) X(PhysicalMaximum) \
  X(PhysicalIntegerMul) X(IntegerPhysicalMul) X(PhysicalIntegerDiv) X(PhysicalRealMul) \
  X(RealPhysicalMul) X(PhysicalRealDiv) X(PhysicalPhysicalDiv) X(AccessEquality) X(AccessInequality) \
  X(StdUlogicMatchEquality) X(StdUlogicMatchInequality) \
  X(StdUlogicMatchLess) \
  X(StdUlogicMatchLessEqual) X(StdUlogicMatchGreater) X(StdUlogicMatchGreaterEqual) X(StdUlogicAnd) \
  X(StdUlogicNand) X(StdUlogicOr) X(StdUlogicNor) X(StdUlogicXor) X(StdUlogicXnor) X(StdUlogicToBit) \
  X(StdUlogicTo01) X(StdUlogicRisingEdge) X(StdUlogicFallingEdge) X(StdUlogicStdMatch)
// clang-format on
MIR_DEFINE_ENUM(Predefined2sTo1s, std::uint8_t, MIR_PREDEFINED_2S_TO_1S)

// clang-format off
#define MIR_PREDEFINED_2C_TO_1S(X) \
  X(ArrayEquality) X(ArrayInequality) X(ArrayLess) X(ArrayLessEqual) X(ArrayGreater) \
  X(ArrayGreaterEqual) X(RecordEquality) X(RecordInequality) X(BitArrayMatchEquality) \
  X(BitArrayMatchInequality) X(StdUlogicArrayMatchEquality) X(StdUlogicArrayMatchInequality)
// clang-format on
MIR_DEFINE_ENUM(Predefined2cTo1s, std::uint8_t, MIR_PREDEFINED_2C_TO_1S)

// clang-format off
#define MIR_PREDEFINED_1C_TO_1S(X) \
  X(ReductionAnd) X(ReductionOr) X(ReductionXor) X(ReductionNand) X(ReductionNor) X(ReductionXnor) \
  X(VectorMinimum) X(VectorMaximum) X(TextioReadReal)
// clang-format on
MIR_DEFINE_ENUM(Predefined1cTo1s, std::uint8_t, MIR_PREDEFINED_1C_TO_1S)

// clang-format off
#define MIR_PREDEFINED_2C_TO_1C(X) \
  X(ArrayAnd) X(ArrayOr) X(ArrayNand) X(ArrayNor) X(ArrayXor) X(ArrayXnor) X(ArrayMinimum) \
  X(ArrayMaximum)
// clang-format on
MIR_DEFINE_ENUM(Predefined2cTo1c, std::uint8_t, MIR_PREDEFINED_2C_TO_1C)

// RegionPathName and RegionInstanceName: 'PATH_NAME and 'INSTANCE_NAME of the region that the scalar names
// (its unit and node) around the running instance, followed by the array's text.
// clang-format off
#define MIR_PREDEFINED_1C1S_TO_1C(X) \
  X(ArrayElementAnd) X(ArrayElementOr) X(ArrayElementNand) X(ArrayElementNor) X(ArrayElementXor) \
  X(ArrayElementXnor) X(Sll) X(Srl) X(Sla) X(Sra) X(Rol) X(Ror) X(RegionPathName) X(RegionInstanceName)
// clang-format on
MIR_DEFINE_ENUM(Predefined1c1sTo1c, std::uint8_t, MIR_PREDEFINED_1C1S_TO_1C)

// The single operation of CallPredefined1s1cTo1c; it takes no word in the encoded form.
#define MIR_PREDEFINED_1S1C_TO_1C(X) X(RealToStringFormat)
MIR_DEFINE_ENUM(Predefined1s1cTo1c, std::uint8_t, MIR_PREDEFINED_1S1C_TO_1C)

// Variant tags of the selectors that carry a payload.
#define MIR_PARSE_KIND_TAGS(X) X(Integer) X(Real) X(Enumeration) X(Physical)
MIR_DEFINE_ENUM(ParseKindTag, std::uint32_t, MIR_PARSE_KIND_TAGS)

// clang-format off
#define MIR_PREDEFINED_1S_TO_1C_TAGS(X) \
  X(IntegerToString) X(EnumToString) X(FloatingToString) X(PhysicalToString)
// clang-format on
MIR_DEFINE_ENUM(Predefined1sTo1cTag, std::uint32_t, MIR_PREDEFINED_1S_TO_1C_TAGS)

// clang-format off
#define MIR_PREDEFINED_1C_TO_1C_TAGS(X) \
  X(ArrayNot) X(ArrayToString) X(BitVectorToOstring) X(BitVectorToHstring)
// clang-format on
MIR_DEFINE_ENUM(Predefined1cTo1cTag, std::uint32_t, MIR_PREDEFINED_1C_TO_1C_TAGS)

// `kind` of CreateScalarLayout: Discrete(AccessType) held as the access type's number, Fp as 0xFFFFFFFF.
struct ScalarLayoutKind {
  static constexpr std::uint32_t FP_WORD = 0xFFFFFFFFu;
  std::uint32_t word = FP_WORD;

  static constexpr ScalarLayoutKind discrete(AccessType access) {
    return ScalarLayoutKind{static_cast<std::uint32_t>(access)};
  }
  static constexpr ScalarLayoutKind fp() { return ScalarLayoutKind{FP_WORD}; }
  constexpr bool is_fp() const { return word == FP_WORD; }
  // The access type of a discrete layout; none for Fp or a word that names no access type.
  constexpr std::optional<AccessType> access() const { return enum_from_number<AccessType>(word); }

  friend constexpr bool operator==(ScalarLayoutKind, ScalarLayoutKind) = default;
};

// Whether a selector variant carries its format payload.
constexpr bool has_payload(ParseKindTag tag) {
  return tag == ParseKindTag::Enumeration || tag == ParseKindTag::Physical;
}
constexpr bool has_payload(Predefined1sTo1cTag tag) {
  return tag == Predefined1sTo1cTag::EnumToString || tag == Predefined1sTo1cTag::PhysicalToString;
}
constexpr bool has_payload(Predefined1cTo1cTag tag) { return tag == Predefined1cTo1cTag::ArrayToString; }

// An 8-byte selector: a variant number and a format-id payload (meaningless for variants without one).
template <class Tag>
struct Selector {
  Tag tag{};
  FormatId format{};

  friend constexpr bool operator==(Selector a, Selector b) {
    return a.tag == b.tag && (!has_payload(a.tag) || a.format == b.format);
  }
};

// `kind` of ParseScalar: Integer, Real, Enumeration(FormatId), Physical(FormatId).
using ParseKind = Selector<ParseKindTag>;
// IntegerToString, EnumToString(FormatId), FloatingToString, PhysicalToString(FormatId).
using Predefined1sTo1c = Selector<Predefined1sTo1cTag>;
// ArrayNot, ArrayToString(FormatId), BitVectorToOstring, BitVectorToHstring.
using Predefined1cTo1c = Selector<Predefined1cTo1cTag>;

// `implicit` of CallPredefined2sTo1c: RealToStringDigits held as 0, TimeToStringUnit(FormatId) as the id
// itself.
struct Predefined2sTo1c {
  std::uint32_t word = 0;

  static constexpr Predefined2sTo1c real_to_string_digits() { return Predefined2sTo1c{0}; }
  static constexpr Predefined2sTo1c time_to_string_unit(FormatId format) {
    return Predefined2sTo1c{format.value};
  }
  constexpr bool is_real_to_string_digits() const { return word == 0; }
  constexpr FormatId unit_format() const { return FormatId{word}; }

  friend constexpr bool operator==(Predefined2sTo1c, Predefined2sTo1c) = default;
};

// Width in bytes of a value of an access type.
constexpr std::uint32_t access_width(AccessType access) {
  switch (access) {
    case AccessType::U8:
    case AccessType::I8:
      return 1;
    case AccessType::U16:
    case AccessType::I16:
      return 2;
    case AccessType::U32:
    case AccessType::I32:
      return 4;
    case AccessType::U64:
      return 8;
  }
  return 8;
}

constexpr bool access_is_signed(AccessType access) {
  return access == AccessType::I8 || access == AccessType::I16 || access == AccessType::I32;
}

}  // namespace mir

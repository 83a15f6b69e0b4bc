// Operand shapes of instruction fields: scalar and composite sources, results, storage and triggers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mir/ids.h"

namespace mir {

// A scalar read operand: a local of the frame, or an immediate 64-bit word.
class ScalarSource {
 public:
  constexpr ScalarSource() = default;
  static constexpr ScalarSource local(LocalIndex local) { return ScalarSource(false, local.value, 0); }
  static constexpr ScalarSource immediate(std::uint64_t word) { return ScalarSource(true, 0, word); }
  // An immediate read back from code, remembering the operand word that named its pool entry.
  static constexpr ScalarSource pooled(std::uint32_t operand_word, std::uint64_t word) {
    return ScalarSource(true, operand_word, word);
  }

  constexpr bool is_local() const { return !is_immediate_; }
  constexpr bool is_immediate() const { return is_immediate_; }
  constexpr LocalIndex local_index() const {
    TAVIK_ASSERT(!is_immediate_, "the operand should be a local");
    return LocalIndex{word_};
  }
  constexpr std::uint64_t immediate_word() const {
    TAVIK_ASSERT(is_immediate_, "the operand should be an immediate");
    return value_;
  }
  // The local's index, or for a decoded immediate its operand word (0 for one that was never encoded).
  constexpr std::uint32_t operand_word() const { return word_; }

  // Equal when both name the same local or hold the same 64 bits; the pool word is not compared.
  friend constexpr bool operator==(ScalarSource a, ScalarSource b) {
    if (a.is_immediate_ != b.is_immediate_) return false;
    return a.is_immediate_ ? a.value_ == b.value_ : a.word_ == b.word_;
  }

 private:
  constexpr ScalarSource(bool immediate, std::uint32_t word, std::uint64_t value)
      : value_(value), word_(word), is_immediate_(immediate) {}

  std::uint64_t value_ = 0;
  std::uint32_t word_ = 0;
  bool is_immediate_ = true;
};

// A composite read operand: the address of the value and the address of its layout.
struct CompositeSource {
  ScalarSource base;
  ScalarSource layout;

  friend constexpr bool operator==(CompositeSource, CompositeSource) = default;
};

// The locals that receive the address of a composite and of its layout.
struct CompositeTarget {
  LocalIndex base;
  LocalIndex layout;

  friend constexpr bool operator==(CompositeTarget, CompositeTarget) = default;
};

// A frame area holding an array result: (capacity + 7) / 8 + 5 locals from `first`.
struct FrameBuffer {
  LocalIndex first;
  std::uint32_t capacity = 1;

  constexpr std::uint32_t words() const { return static_cast<std::uint32_t>((capacity + 7ull) / 8 + 5); }
  friend constexpr bool operator==(FrameBuffer, FrameBuffer) = default;
};

struct ArrayResult {
  CompositeTarget target;
  std::optional<FrameBuffer> buffer;

  friend constexpr bool operator==(const ArrayResult&, const ArrayResult&) = default;
};

// Where a created layout is put.
struct Storage {
  enum class Kind : std::uint8_t { TempStack, Pointer, CallStack };
  Kind kind = Kind::TempStack;
  bool durable = false;  // TempStack
  ScalarSource pointer;  // Pointer
  LocalIndex first;      // CallStack: 5 locals, a record layout 5 + 2 x fields

  static constexpr Storage temp_stack(bool durable) { return Storage{Kind::TempStack, durable, {}, {}}; }
  static constexpr Storage at(ScalarSource address) { return Storage{Kind::Pointer, false, address, {}}; }
  static constexpr Storage call_stack(LocalIndex first) { return Storage{Kind::CallStack, false, {}, first}; }

  friend constexpr bool operator==(const Storage& a, const Storage& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case Kind::TempStack:
        return a.durable == b.durable;
      case Kind::Pointer:
        return a.pointer == b.pointer;
      case Kind::CallStack:
        return a.first == b.first;
    }
    return false;
  }
};

// One field of CreateRecordLayout; `alignment` holds the exponent n of an alignment of 2^n bytes.
struct RecordFieldInfo {
  ScalarSource size;
  std::uint8_t alignment = 0;
  ScalarSource inner_layout;

  friend constexpr bool operator==(RecordFieldInfo, RecordFieldInfo) = default;
};

// One waveform element of ScheduleTransactions.
struct Transaction {
  ScalarSource value_base;
  ScalarSource value_layout;
  ScalarSource delay;

  friend constexpr bool operator==(Transaction, Transaction) = default;
};

// One waveform element of the scalar scheduling kinds.
struct ScalarTransaction {
  ScalarSource value;
  ScalarSource delay;

  friend constexpr bool operator==(ScalarTransaction, ScalarTransaction) = default;
};

struct DelayMechanism {
  enum class Kind : std::uint8_t { Inertial, Reject, Transport };
  Kind kind = Kind::Inertial;
  ScalarSource limit;  // Reject: the pulse rejection limit

  static constexpr DelayMechanism inertial() { return DelayMechanism{Kind::Inertial, {}}; }
  static constexpr DelayMechanism reject(ScalarSource limit) { return DelayMechanism{Kind::Reject, limit}; }
  static constexpr DelayMechanism transport() { return DelayMechanism{Kind::Transport, {}}; }

  friend constexpr bool operator==(DelayMechanism a, DelayMechanism b) {
    return a.kind == b.kind && (a.kind != Kind::Reject || a.limit == b.limit);
  }
};

struct WaitTimeout {
  enum class Kind : std::uint8_t { Relative, Absolute };
  Kind kind = Kind::Relative;
  ScalarSource time;

  friend constexpr bool operator==(WaitTimeout, WaitTimeout) = default;
};

// The signals a Wait is sensitive to.
struct Signals {
  std::vector<ScalarSource> scalars;
  std::vector<CompositeSource> composites;

  friend bool operator==(const Signals&, const Signals&) = default;
};

struct WaitTriggers {
  std::optional<WaitTimeout> timeout;
  std::optional<Signals> dynamic;

  friend bool operator==(const WaitTriggers&, const WaitTriggers&) = default;
};

// One side of Concatenate. A Signal side is the ID view of a one-dimensional array of scalar signals, whose
// effective values the concatenation reads in place.
struct ConcatOperand {
  enum class Kind : std::uint8_t { Array, Element, Scalar, Signal };
  Kind kind = Kind::Array;
  CompositeSource composite;  // Array, Element, Signal
  ScalarSource scalar;        // Scalar

  static constexpr ConcatOperand array(CompositeSource value) {
    return ConcatOperand{Kind::Array, value, {}};
  }
  static constexpr ConcatOperand element(CompositeSource value) {
    return ConcatOperand{Kind::Element, value, {}};
  }
  static constexpr ConcatOperand of_scalar(ScalarSource value) {
    return ConcatOperand{Kind::Scalar, {}, value};
  }
  static constexpr ConcatOperand signal(CompositeSource ids) { return ConcatOperand{Kind::Signal, ids, {}}; }

  friend constexpr bool operator==(const ConcatOperand& a, const ConcatOperand& b) {
    if (a.kind != b.kind) return false;
    return a.kind == Kind::Scalar ? a.scalar == b.scalar : a.composite == b.composite;
  }
};

// Result of CallIeee: Scalar(LocalIndex) or Array(ArrayResult).
struct IeeeResult {
  enum class Kind : std::uint8_t { Scalar, Array };
  Kind kind = Kind::Scalar;
  LocalIndex scalar;  // Scalar
  ArrayResult array;  // Array

  static constexpr IeeeResult of_scalar(LocalIndex local) { return IeeeResult{Kind::Scalar, local, {}}; }
  static constexpr IeeeResult of_array(ArrayResult result) { return IeeeResult{Kind::Array, {}, result}; }

  friend constexpr bool operator==(const IeeeResult& a, const IeeeResult& b) {
    if (a.kind != b.kind) return false;
    return a.kind == Kind::Scalar ? a.scalar == b.scalar : a.array == b.array;
  }
};

}  // namespace mir

// A walk over the fields of one instruction in the order the writer laid them out, testing each local and
// constant word against the frame and the pool.
#include "runtime/interpreter/proven_fields.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "mir/code/code.h"
#include "mir/code/head_packing.h"
#include "mir/instruction.h"

namespace runtime::interpreter {

namespace {

using mir::Opcode;

// The kinds whose handlers touch only the locals and constants of their fields, through the dispatch loop's
// operand and local accessors, and stay in their function's frame.
constexpr bool provable(Opcode opcode) {
  switch (opcode) {
    case Opcode::CopyScalar:
    case Opcode::IndexLookup:
    case Opcode::IndexLookupScalar:
    case Opcode::ArrayAttribute:
    case Opcode::LayoutSize:
    case Opcode::InnerLayout:
    case Opcode::CheckSubtype:
    case Opcode::CheckBounds:
    case Opcode::CheckSameIndexRanges:
    case Opcode::CheckSameScalarRange:
    case Opcode::ConstantLookup:
    case Opcode::ConstantLookupScalar:
    case Opcode::VariableLookup:
    case Opcode::LoadFramePointer:
    case Opcode::ProcessData:
    case Opcode::LoadProcessData:
    case Opcode::StoreProcessData:
    case Opcode::Load:
    case Opcode::Store:
    case Opcode::OffsetPointer:
    case Opcode::CallPredefined0sTo1s:
    case Opcode::CallPredefined1sTo1s:
    case Opcode::CallPredefined2sTo1s:
    case Opcode::CallPredefined1sTo1sChecked:
    case Opcode::CallPredefined2sTo1sChecked:
    case Opcode::BranchOn1s:
    case Opcode::BranchOn2s:
    case Opcode::Branch:
    case Opcode::Jump:
    case Opcode::CheckFact:
    case Opcode::SignalIdLookup:
    case Opcode::SignalIdLookupScalar:
    case Opcode::SignalProperty:
    case Opcode::SignalPropertyScalar:
    case Opcode::SignalPropertyScoped:
    case Opcode::BranchOnSignalProperty:
    case Opcode::DriverIdLookup:
    case Opcode::DriverIdLookupScalar:
    case Opcode::DriverReadScalar:
    case Opcode::DriverDrivingScalar:
    case Opcode::ScheduleTransactions:
    case Opcode::ScheduleTransactionsScoped:
    case Opcode::ScheduleTransactionsScalar:
    case Opcode::ScheduleTransactionsScalarScoped:
    case Opcode::ScheduleNullScalar:
    case Opcode::ScheduleSignalValues:
    case Opcode::CallIeee:
    case Opcode::ResetTsp:
    case Opcode::Wait:
    case Opcode::YieldPoint:
    case Opcode::EnterNative:
    case Opcode::ExecutionError:
    case Opcode::Invalid:
      return true;
    default:
      return false;
  }
}

// Visits the fields of a kind's record: whole words from the head in order, one-byte fields and list counts
// packed, list elements from the tail after the head.
class FieldProver {
 public:
  FieldProver(std::span<const std::uint32_t> words, std::uint32_t head, std::uint32_t pool_count,
              std::uint32_t locals)
      : words_(words), tail_(head), pool_count_(pool_count), locals_(locals) {}

  template <class T>
  void operator()(std::string_view, const T& field) {
    prove(field);
  }

  // Every field held and the tail ends where the instruction does.
  bool holds() const { return holds_ && tail_ == words_.size(); }

 private:
  std::uint32_t word() { return words_[packing_.next_word()]; }
  std::uint32_t part(std::uint32_t bytes) {
    mir::code::HeadPacking::Part at = packing_.next_part(bytes);
    std::uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
    return words_[at.word] >> at.shift & mask;
  }
  std::uint32_t tail_word() {
    if (tail_ >= words_.size()) {
      holds_ = false;
      return 0;
    }
    return words_[tail_++];
  }
  void local(std::uint32_t w) { holds_ = holds_ && w < locals_; }
  void operand(std::uint32_t w) {
    holds_ = holds_ && (w & mir::POOL_BIT ? (w & ~mir::POOL_BIT) < pool_count_ : w < locals_);
  }

  void prove(const mir::ScalarSource&) { operand(word()); }
  void prove(const std::optional<mir::ScalarSource>&) {
    std::uint32_t w = word();
    if (w != mir::ABSENT_WORD) operand(w);
  }
  void prove(const mir::CompositeSource&) {
    operand(word());
    operand(word());
  }
  void prove(const mir::LocalIndex&) { local(word()); }
  void prove(const std::optional<mir::LocalIndex>&) {
    std::uint32_t w = word();
    if (w != mir::ABSENT_WORD) local(w);
  }
  void prove(const mir::CompositeTarget&) {
    local(word());
    local(word());
  }
  template <class Tag>
  void prove(const entity_map::Key<Tag>&) {
    word();
  }
  template <class Tag>
  void prove(const std::optional<entity_map::Key<Tag>>&) {
    word();
  }
  void prove(const std::uint32_t&) { word(); }
  void prove(const mir::AccessType&) { word(); }
  void prove(const std::optional<mir::AccessType>&) { word(); }
  void prove(const bool&) { part(1); }
  template <mir::NamedEnum E>
  requires(sizeof(E) == 1) void prove(const E&) { part(1); }
  void prove(const mir::DelayMechanism&) {
    std::uint32_t w = word();
    if (w != mir::ABSENT_WORD && w != mir::TRANSPORT_WORD) operand(w);
  }
  void prove(const std::vector<mir::ScalarTransaction>&) {
    std::uint32_t n = part(2);
    for (std::uint32_t i = 0; i < 2 * n; ++i) operand(tail_word());
  }
  // Each element's value base, value layout and delay.
  void prove(const mir::Transactions&) {
    std::uint32_t n = part(2);
    for (std::uint32_t i = 0; i < 3 * n; ++i) operand(tail_word());
  }
  void prove(const std::vector<mir::ScalarSource>&) {
    std::uint32_t n = part(2);
    for (std::uint32_t i = 0; i < n; ++i) operand(tail_word());
  }
  void prove(const mir::IeeeBuiltin&) {
    for (std::size_t i = 0; i < std::tuple_size_v<mir::IeeeBuiltinBytes>; ++i) part(1);
  }
  // The kind word, as the handler reads it (an array for any word but 0), two result locals, the capacity
  // and the first local of the result area, whose words all lie in the frame.
  void prove(const mir::IeeeResult&) {
    bool array = word() != 0;
    local(word());
    std::uint32_t second = word();
    std::uint32_t capacity = word();
    std::uint32_t first = word();
    if (!array) return;
    local(second);
    if (capacity != 0)
      holds_ = holds_ &&
               std::uint64_t{first} + mir::FrameBuffer{mir::LocalIndex{first}, capacity}.words() <= locals_;
  }
  void prove(const mir::WaitTriggers&) {
    std::uint32_t form = word();
    std::uint32_t time = word();
    std::uint32_t counts = word();
    if (form != 0) operand(time);
    std::uint32_t operands = (counts & 0xFFFF) + 2 * (counts >> 16);
    for (std::uint32_t i = 0; i < operands; ++i) operand(tail_word());
  }
  // A field of a shape the handlers of the provable kinds do not read.
  template <class T>
  void prove(const T&) {
    holds_ = false;
  }

  std::span<const std::uint32_t> words_;
  mir::code::HeadPacking packing_;
  std::uint32_t tail_;
  std::uint32_t pool_count_;
  std::uint32_t locals_;
  bool holds_ = true;
};

template <Opcode K>
bool kind_proven(std::span<const std::uint32_t> words, std::uint32_t pool_count, std::uint32_t locals) {
  if constexpr (!provable(K)) {
    return false;
  } else {
    constexpr std::uint32_t HEAD = mir::head_words(K);
    if (words.size() < HEAD) return false;
    FieldProver prover(words, HEAD, pool_count, locals);
    mir::KindOf<K>{}.for_each_field(prover);
    return prover.holds();
  }
}

using ProveFunction = bool (*)(std::span<const std::uint32_t>, std::uint32_t, std::uint32_t);

#define MIR_PROVE_ENTRY(name, head) &kind_proven<Opcode::name>,
constexpr ProveFunction PROVERS[mir::OPCODE_COUNT] = {MIR_OPCODES(MIR_PROVE_ENTRY)};
#undef MIR_PROVE_ENTRY

}  // namespace

bool fields_proven(Opcode opcode, std::span<const std::uint32_t> words, std::uint32_t pool_count,
                   std::uint32_t locals) {
  return PROVERS[mir::opcode_number(opcode)](words, pool_count, locals);
}

}  // namespace runtime::interpreter

#include <gtest/gtest.h>

#include <random>

#include "mir/code/reader.h"
#include "mir/code/writer.h"
#include "mir/text.h"

namespace mir {
namespace {

constexpr std::uint32_t LOCALS = 64;

// Gives every field of a record a random valid value; lists get random lengths, Call lists past their inline
// room.
class RandomFields {
 public:
  RandomFields(std::mt19937_64& random, std::uint32_t instruction_count)
      : random_(random), instruction_count_(instruction_count) {}

  template <class T>
  void operator()(std::string_view, T& field) {
    fill(field);
  }

 private:
  std::uint64_t below(std::uint64_t n) {
    return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_);
  }
  bool coin() { return below(2) == 0; }
  std::uint64_t word() {
    static constexpr std::uint64_t SPECIAL[] = {0,          1,     0xFFFFFFFF,        0xFFFFFFFE,
                                                0x80000000, ~0ull, 0x8000000000000000};
    return coin() ? SPECIAL[below(std::size(SPECIAL))] : random_();
  }

  void fill(ScalarSource& source) {
    source = coin() ? ScalarSource::local(LocalIndex{static_cast<std::uint32_t>(below(LOCALS))})
                    : ScalarSource::immediate(word());
  }
  template <class T>
  void fill(std::optional<T>& value) {
    if (coin()) {
      value.reset();
      return;
    }
    T inner{};
    fill(inner);
    value = inner;
  }
  void fill(CompositeSource& source) {
    fill(source.base);
    fill(source.layout);
  }
  void fill(LocalIndex& local) { local = LocalIndex{static_cast<std::uint32_t>(below(LOCALS / 2))}; }
  void fill(CompositeTarget& target) {
    fill(target.base);
    fill(target.layout);
  }
  void fill(InstructionId& id) { id = InstructionId::from_index(below(instruction_count_ + 1)); }
  void fill(Storage& storage) {
    switch (below(3)) {
      case 0:
        storage = Storage::temp_stack(coin());
        return;
      case 1: {
        ScalarSource pointer;
        fill(pointer);
        storage = Storage::at(pointer);
        return;
      }
      default:
        storage = Storage::call_stack(LocalIndex{static_cast<std::uint32_t>(below(40))});
    }
  }
  void fill(DelayMechanism& delay) {
    switch (below(3)) {
      case 0:
        delay = DelayMechanism::inertial();
        return;
      case 1:
        delay = DelayMechanism::transport();
        return;
      default: {
        ScalarSource limit;
        fill(limit);
        delay = DelayMechanism::reject(limit);
      }
    }
  }
  void fill(FrameBuffer& buffer) {
    buffer.first = LocalIndex{static_cast<std::uint32_t>(below(40))};
    buffer.capacity = static_cast<std::uint32_t>(1 + below(64));
  }
  void fill(ArrayResult& result) {
    fill(result.target);
    fill(result.buffer);
  }
  void fill(IeeeResult& result) {
    if (coin()) {
      LocalIndex local;
      fill(local);
      result = IeeeResult::of_scalar(local);
    } else {
      ArrayResult array;
      fill(array);
      result = IeeeResult::of_array(array);
    }
  }
  void fill(ConcatOperand& operand) {
    CompositeSource composite;
    fill(composite);
    ScalarSource scalar;
    fill(scalar);
    switch (below(3)) {
      case 0:
        operand = ConcatOperand::array(composite);
        return;
      case 1:
        operand = ConcatOperand::element(composite);
        return;
      default:
        operand = ConcatOperand::of_scalar(scalar);
    }
  }
  template <class Tag>
  void fill(entity_map::Key<Tag>& id) {
    id = entity_map::Key<Tag>::from_index(below(1000));
  }
  void fill(std::uint32_t& value) { value = static_cast<std::uint32_t>(below(32)); }
  void fill(std::uint8_t& value) { value = static_cast<std::uint8_t>(below(64)); }
  void fill(bool& flag) { flag = coin(); }
  void fill(ScalarLayoutKind& kind) {
    kind = coin() ? ScalarLayoutKind::fp() : ScalarLayoutKind::discrete(static_cast<AccessType>(below(7)));
  }
  void fill(Predefined2sTo1c& implicit) { implicit = Predefined2sTo1c{static_cast<std::uint32_t>(below(5))}; }
  template <class Tag>
  void fill(Selector<Tag>& selector) {
    selector.tag = static_cast<Tag>(below(enum_count<Tag>()));
    selector.format = has_payload(selector.tag) ? FormatId::from_index(below(100)) : FormatId{};
  }
  void fill(Predefined1s1cTo1c&) {}
  template <NamedEnum E>
  void fill(E& value) {
    value = static_cast<E>(below(enum_count<E>()));
  }
  void fill(IeeeBuiltin& builtin) {
    if (coin()) {
      LogicBuiltin logic;
      fill(logic.tag);
      fill(logic.logic);
      fill(logic.shift);
      fill(logic.map);
      fill(logic.element);
      builtin = IeeeBuiltin::of(logic);
    } else {
      NumericBuiltin numeric;
      fill(numeric.op.tag);
      fill(numeric.op.logic);
      fill(numeric.sign);
      fill(numeric.left);
      fill(numeric.right);
      builtin = IeeeBuiltin::of(numeric);
    }
  }
  void fill(RecordFieldInfo& info) {
    fill(info.size);
    fill(info.alignment);
    fill(info.inner_layout);
  }
  void fill(Transaction& transaction) {
    fill(transaction.value_base);
    fill(transaction.value_layout);
    fill(transaction.delay);
  }
  void fill(ScalarTransaction& transaction) {
    fill(transaction.value);
    fill(transaction.delay);
  }
  template <class T>
  void fill(std::vector<T>& list, std::uint64_t most = 5) {
    list.resize(below(most + 1));
    for (T& element : list) fill(element);
  }
  template <class T, std::size_t N>
  void fill(SmallList<T, N>& list) {
    list.clear();
    std::uint64_t n = below(N + 4);
    for (std::uint64_t i = 0; i < n; ++i) {
      T element{};
      fill(element);
      list.push_back(element);
    }
  }
  void fill(WaitTimeout& timeout) {
    timeout.kind = coin() ? WaitTimeout::Kind::Relative : WaitTimeout::Kind::Absolute;
    fill(timeout.time);
  }
  void fill(Signals& signals) {
    // An empty dynamic part encodes as none, so keep one signal at least.
    do {
      fill(signals.scalars);
      fill(signals.composites, 3);
    } while (signals.scalars.empty() && signals.composites.empty());
  }
  void fill(WaitTriggers& triggers) {
    fill(triggers.timeout);
    fill(triggers.dynamic);
  }

  std::mt19937_64& random_;
  std::uint32_t instruction_count_;
};

template <Opcode K>
Instruction random_instruction(std::mt19937_64& random, std::uint32_t count) {
  KindOf<K> kind{};
  RandomFields fields(random, count);
  kind.for_each_field(fields);
  return Instruction(std::move(kind));
}

using RandomMaker = Instruction (*)(std::mt19937_64&, std::uint32_t);
#define MIR_RANDOM_MAKER(name, head) &random_instruction<Opcode::name>,
constexpr RandomMaker MAKERS[OPCODE_COUNT] = {MIR_OPCODES(MIR_RANDOM_MAKER)};
#undef MIR_RANDOM_MAKER

TEST(CodeRoundTrip, RandomInstructionsOfEveryKind) {
  std::mt19937_64 random(20261217);
  for (int round = 0; round < 40; ++round) {
    constexpr std::uint32_t COUNT = 3 * OPCODE_COUNT;
    std::vector<Instruction> list;
    for (std::uint32_t i = 0; i < COUNT; ++i)
      list.push_back(MAKERS[(i + round) % OPCODE_COUNT](random, COUNT));
    Code code = CodeWriter::for_thread().write(FunctionId::from_index(round), list, LOCALS);
    CodeReader reader = code::instruction_offsets(code);
    ASSERT_EQ(reader.offsets.size(), list.size());
    SharedInstructions decoded = code::decode_instructions(reader, reader.offsets.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      ASSERT_EQ((*decoded)[i], list[i]) << "round " << round << ", instruction " << i << ": "
                                        << to_text(list[i]) << "\n decoded as " << to_text((*decoded)[i]);
    // Text forms survive the trip unchanged as well.
    for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(to_text((*decoded)[i]), to_text(list[i]));
  }
}

}  // namespace
}  // namespace mir

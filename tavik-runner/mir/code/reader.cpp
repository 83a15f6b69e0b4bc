// Decoding encoded instructions back into instruction records.
#include "mir/code/reader.h"

#include <string>

#include "mir/code/head_packing.h"
#include "util/fatal.h"

namespace mir {

namespace {

// Reads the fields of one instruction from its head and tail in the order that the writer wrote them.
class FieldDecoder {
 public:
  FieldDecoder(CodeReader& reader, std::span<const std::uint32_t> head) : reader_(reader), head_(head) {}

  template <class T>
  void operator()(std::string_view, T& field) {
    decode(field);
  }

 private:
  std::uint32_t word() { return head_[packing_.next_word()]; }
  std::uint32_t part(std::uint32_t bytes) {
    code::HeadPacking::Part at = packing_.next_part(bytes);
    std::uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
    return head_[at.word] >> at.shift & mask;
  }
  std::uint32_t tail_word() {
    std::uint64_t next = std::uint64_t{reader_.cursor} + 1;
    if (next > reader_.end) [[unlikely]]
      util::fatal("a tail should lie in its instruction");
    if (next > 0xFFFFFFFFu) [[unlikely]]
      util::fatal("the code size fits u32");
    std::uint32_t value = reader_.code->word(reader_.cursor);
    reader_.cursor = static_cast<std::uint32_t>(next);
    return value;
  }
  // Reserves the words of one tail element before any of them is read.
  void tail_element(std::uint32_t words) {
    if (std::uint64_t{reader_.cursor} + words > reader_.end) [[unlikely]]
      util::fatal("a tail should lie in its instruction");
  }

  ScalarSource operand(std::uint32_t w) const {
    if ((w & POOL_BIT) == 0) return ScalarSource::local(LocalIndex{w});
    return ScalarSource::pooled(w, reader_.code->pool_entry(w & ~POOL_BIT));
  }
  InstructionId target(std::uint32_t w) const { return code::instruction_at(reader_, w); }

  void decode(ScalarSource& source) { source = operand(word()); }
  void decode(std::optional<ScalarSource>& source) {
    std::uint32_t w = word();
    source = w == ABSENT_WORD ? std::nullopt : std::optional(operand(w));
  }
  void decode(CompositeSource& source) {
    decode(source.base);
    decode(source.layout);
  }
  void decode(LocalIndex& local) { local = LocalIndex{word()}; }
  void decode(std::optional<LocalIndex>& local) {
    std::uint32_t w = word();
    local = w == ABSENT_WORD ? std::nullopt : std::optional(LocalIndex{w});
  }
  void decode(CompositeTarget& result) {
    decode(result.base);
    decode(result.layout);
  }
  void decode(InstructionId& id) { id = target(word()); }
  void decode(std::optional<InstructionId>& id) {
    std::uint32_t w = word();
    id = w == ABSENT_WORD ? std::nullopt : std::optional(target(w));
  }
  void decode(Storage& storage) {
    std::uint32_t kind = word();
    std::uint32_t payload = word();
    if (kind == 2)
      storage = Storage::call_stack(LocalIndex{payload});
    else if (kind == 1)
      storage = Storage::at(operand(payload));
    else
      storage = Storage::temp_stack(payload != 0);
  }
  void decode(DelayMechanism& delay) {
    std::uint32_t w = word();
    if (w == ABSENT_WORD)
      delay = DelayMechanism::inertial();
    else if (w == TRANSPORT_WORD)
      delay = DelayMechanism::transport();
    else
      delay = DelayMechanism::reject(operand(w));
  }
  void decode(ArrayResult& result) {
    decode(result.target);
    std::uint32_t capacity = word();
    std::uint32_t first = word();
    result.buffer = capacity == 0 ? std::nullopt : std::optional(FrameBuffer{LocalIndex{first}, capacity});
  }
  void decode(IeeeResult& result) {
    if (word() == 1) {
      result.kind = IeeeResult::Kind::Array;
      return decode(result.array);
    }
    result.kind = IeeeResult::Kind::Scalar;
    decode(result.scalar);
    word();
    word();
    word();
  }
  void decode(ConcatOperand& operand_field) {
    std::uint32_t form = word();
    if (form == 0 || form == 1 || form == 3) {
      operand_field.kind = static_cast<ConcatOperand::Kind>(form);
      return decode(operand_field.composite);
    }
    operand_field.kind = ConcatOperand::Kind::Scalar;
    decode(operand_field.scalar);
    word();
  }
  template <class Tag>
  void decode(entity_map::Key<Tag>& id) {
    id = entity_map::Key<Tag>{word()};
  }
  void decode(std::uint32_t& value) { value = word(); }
  void decode(AccessType& access) { access = static_cast<AccessType>(word()); }
  void decode(std::optional<AccessType>& access) {
    std::uint32_t w = word();
    if (w == ABSENT_WORD) {
      access = std::nullopt;
      return;
    }
    access = enum_from_number<AccessType>(w);
    if (!access) [[unlikely]]
      util::fatal("raw value of no access type");
  }
  void decode(ScalarLayoutKind& kind) { kind.word = word(); }
  void decode(Predefined2sTo1c& implicit) { implicit.word = word(); }
  template <class Tag>
  void decode(Selector<Tag>& selector) {
    selector.tag = static_cast<Tag>(word());
    selector.format = FormatId{word()};
  }
  void decode(bool& flag) { flag = part(1) != 0; }
  void decode(Predefined1s1cTo1c& implicit) { implicit = Predefined1s1cTo1c::RealToStringFormat; }
  template <NamedEnum E>
  requires(sizeof(E) == 1) void decode(E& value) { value = static_cast<E>(part(1)); }
  void decode(IeeeBuiltin& builtin) {
    IeeeBuiltinBytes bytes;
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(part(1));
    auto decoded = ieee_builtin_from_bytes(bytes);
    if (!decoded) [[unlikely]]
      util::fatal("the bytes of a native IEEE operation should name one");
    builtin = *decoded;
  }

  std::uint32_t count() { return part(2); }
  ScalarSource tail_operand() { return operand(tail_word()); }
  void decode(std::vector<RecordFieldInfo>& fields) {
    std::uint32_t n = count();
    fields.clear();
    fields.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
      tail_element(3);
      RecordFieldInfo field;
      field.size = tail_operand();
      field.alignment = static_cast<std::uint8_t>(tail_word());
      field.inner_layout = tail_operand();
      fields.push_back(field);
    }
  }
  void decode(Transactions& transactions) {
    std::uint32_t n = count();
    transactions.clear();
    transactions.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
      tail_element(3);
      Transaction transaction;
      transaction.value_base = tail_operand();
      transaction.value_layout = tail_operand();
      transaction.delay = tail_operand();
      transactions.push_back(transaction);
    }
  }
  void decode(std::vector<ScalarTransaction>& transactions) {
    std::uint32_t n = count();
    transactions.clear();
    transactions.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
      tail_element(2);
      ScalarTransaction transaction;
      transaction.value = tail_operand();
      transaction.delay = tail_operand();
      transactions.push_back(transaction);
    }
  }
  void decode(CallArguments& arguments) {
    std::uint32_t n = count();
    arguments.clear();
    arguments.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) arguments.push_back(tail_operand());
  }
  void decode(std::vector<ScalarSource>& arguments) {
    std::uint32_t n = count();
    arguments.clear();
    arguments.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) arguments.push_back(tail_operand());
  }
  void decode(CallResults& results) {
    std::uint32_t n = count();
    results.clear();
    results.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) results.push_back(LocalIndex{tail_word()});
  }
  void decode(WaitTriggers& triggers) {
    std::uint32_t form = word();
    std::uint32_t time = word();
    std::uint32_t counts = word();
    triggers.timeout = std::nullopt;
    if (form != 0)
      triggers.timeout =
          WaitTimeout{form == 1 ? WaitTimeout::Kind::Relative : WaitTimeout::Kind::Absolute, operand(time)};
    std::uint32_t scalars = counts & 0xFFFF;
    std::uint32_t composites = counts >> 16;
    triggers.dynamic = std::nullopt;
    if (scalars == 0 && composites == 0) return;
    Signals& signals = triggers.dynamic.emplace();
    signals.scalars.reserve(scalars);
    for (std::uint32_t i = 0; i < scalars; ++i) signals.scalars.push_back(tail_operand());
    signals.composites.reserve(composites);
    for (std::uint32_t i = 0; i < composites; ++i) {
      tail_element(2);
      ScalarSource base = tail_operand();
      signals.composites.push_back(CompositeSource{base, tail_operand()});
    }
  }

  CodeReader& reader_;
  std::span<const std::uint32_t> head_;
  code::HeadPacking packing_;
};

template <Opcode K>
Instruction decode_kind(CodeReader& reader, std::uint32_t offset) {
  code::Head<K> head = code::read_head_at<K>(reader, offset);
  KindOf<K> kind{};
  FieldDecoder decoder(reader, head);
  kind.for_each_field(decoder);
  return Instruction(std::move(kind));
}

using DecodeFunction = Instruction (*)(CodeReader&, std::uint32_t);

#define MIR_DECODE_ENTRY(name, head) &decode_kind<Opcode::name>,
constexpr DecodeFunction DECODERS[OPCODE_COUNT] = {MIR_OPCODES(MIR_DECODE_ENTRY)};
#undef MIR_DECODE_ENTRY

}  // namespace

Instruction CodeReader::decode(Opcode opcode, std::uint32_t offset) {
  return DECODERS[opcode_number(opcode)](*this, offset);
}

namespace code {

SharedInstructions decode_instructions(CodeReader& reader, std::size_t count) {
  auto instructions = std::make_shared<std::vector<Instruction>>();
  instructions->reserve(count);
  for (std::size_t i = 0; i < reader.offsets.size(); ++i) instructions->push_back(decode_at(reader, i));
  return instructions;
}

void decode_range(CodeReader& reader, std::size_t first, std::size_t last,
                  std::vector<std::pair<std::uint32_t, Instruction>>& out) {
  for (std::size_t position = first; position < last; ++position) {
    TAVIK_ASSERT(position < reader.offsets.size(), "index out of bounds: the position lies past the offsets");
    out.emplace_back(reader.offsets[position], decode_at(reader, position));
  }
}

}  // namespace code

}  // namespace mir

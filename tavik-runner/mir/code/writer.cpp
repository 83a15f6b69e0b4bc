// The code writer: a size pass that lays out every instruction, then one encoding pass.
#include "mir/code/writer.h"

#include <array>

#include "mir/code/head_packing.h"
#include "util/fatal.h"

namespace mir {

namespace {

constexpr std::size_t POOL_LINEAR_LIMIT = 16;
constexpr std::uint32_t CALL_STACK_LAYOUT_WORDS = 5;

std::string function_text(FunctionId function) { return function.to_string(); }

// Sums the tail words of an instruction's lists, checking each list's count first.
class TailSizer {
 public:
  explicit TailSizer(const CodeWriter& writer) : writer_(writer) {}

  template <class T>
  void operator()(std::string_view, const T& field) {
    add(field);
  }
  std::uint64_t words = 0;

 private:
  template <class T>
  void add(const T&) {}
  void add(const std::vector<RecordFieldInfo>& fields) { list(fields.size(), 3); }
  void add(const Transactions& transactions) { list(transactions.size(), 3); }
  void add(const std::vector<ScalarTransaction>& transactions) { list(transactions.size(), 2); }
  void add(const CallArguments& arguments) { list(arguments.size(), 1); }
  void add(const CallResults& results) { list(results.size(), 1); }
  void add(const std::vector<ScalarSource>& arguments) { list(arguments.size(), 1); }
  void add(const WaitTriggers& triggers) {
    if (!triggers.dynamic) return;
    list(triggers.dynamic->scalars.size(), 1);
    list(triggers.dynamic->composites.size(), 2);
  }
  void list(std::size_t count, std::uint32_t element_words) {
    writer_.check_list(count);
    words += count * element_words;
  }

  const CodeWriter& writer_;
};

// Writes the fields of one instruction into its head, in the order and encodings of the head layout;
// list elements go to the writer's tail.
class HeadEncoder {
 public:
  HeadEncoder(CodeWriter& writer, Opcode opcode)
      : writer_(writer),
        raw_first_(opcode == Opcode::LoadProcessData || opcode == Opcode::StoreProcessData) {}

  template <class T>
  void operator()(std::string_view, const T& field) {
    encode(field);
  }

  std::span<const std::uint32_t> head() const { return {head_.data(), packing_.size()}; }
  void header(std::uint32_t word) { head_[0] = word; }

 private:
  void word(std::uint32_t value) { head_[packing_.next_word()] = value; }
  void part(std::uint32_t bytes, std::uint32_t value) {
    code::HeadPacking::Part at = packing_.next_part(bytes);
    if (at.shift == 0) head_[at.word] = 0;
    head_[at.word] |= value << at.shift;
  }

  void encode(ScalarSource source) { word(writer_.encode_operand(source)); }
  void encode(const std::optional<ScalarSource>& source) {
    word(source ? writer_.encode_operand(*source) : ABSENT_WORD);
  }
  void encode(const CompositeSource& source) {
    encode(source.base);
    encode(source.layout);
  }
  void encode(LocalIndex local) { word(raw_first_ ? local.value : writer_.encode_local(local)); }
  void encode(const std::optional<LocalIndex>& local) {
    word(local ? writer_.encode_local(*local) : ABSENT_WORD);
  }
  void encode(const CompositeTarget& target) {
    encode(target.base);
    encode(target.layout);
  }
  void encode(InstructionId target) { word(writer_.resolve_target(target.value)); }
  void encode(const std::optional<InstructionId>& target) {
    word(target ? writer_.resolve_target(target->value) : ABSENT_WORD);
  }
  void encode(const Storage& storage) {
    switch (storage.kind) {
      case Storage::Kind::TempStack:
        word(0);
        return word(storage.durable ? 1 : 0);
      case Storage::Kind::Pointer:
        word(1);
        return encode(storage.pointer);
      case Storage::Kind::CallStack:
        writer_.check_local_range(storage.first.value, CALL_STACK_LAYOUT_WORDS);
        word(2);
        return word(storage.first.value);
    }
  }
  void encode(const DelayMechanism& delay) {
    switch (delay.kind) {
      case DelayMechanism::Kind::Inertial:
        return word(ABSENT_WORD);
      case DelayMechanism::Kind::Transport:
        return word(TRANSPORT_WORD);
      case DelayMechanism::Kind::Reject:
        return encode(delay.limit);
    }
  }
  void encode(const ArrayResult& result) {
    if (result.buffer) writer_.check_frame_buffer(*result.buffer);
    encode(result.target);
    word(result.buffer ? result.buffer->capacity : 0);
    word(result.buffer ? result.buffer->first.value : 0);
  }
  void encode(const IeeeResult& result) {
    if (result.kind == IeeeResult::Kind::Array) {
      word(1);
      return encode(result.array);
    }
    word(0);
    encode(result.scalar);
    word(result.scalar.value);
    word(0);
    word(0);
  }
  void encode(const ConcatOperand& operand) {
    switch (operand.kind) {
      case ConcatOperand::Kind::Array:
      case ConcatOperand::Kind::Element:
      case ConcatOperand::Kind::Signal:
        word(static_cast<std::uint32_t>(operand.kind));
        return encode(operand.composite);
      case ConcatOperand::Kind::Scalar:
        word(2);
        encode(operand.scalar);
        return word(0);
    }
  }
  template <class Tag>
  void encode(entity_map::Key<Tag> id) {
    word(id.value);
  }
  void encode(std::uint32_t value) { word(value); }
  void encode(AccessType access) { word(enum_number(access)); }
  void encode(const std::optional<AccessType>& access) { word(access ? enum_number(*access) : ABSENT_WORD); }
  void encode(ScalarLayoutKind kind) { word(kind.word); }
  void encode(Predefined2sTo1c implicit) { word(implicit.word); }
  template <class Tag>
  void encode(const Selector<Tag>& selector) {
    word(enum_number(selector.tag));
    word(selector.format.value);
  }
  void encode(bool flag) { part(1, flag ? 1 : 0); }
  void encode(Predefined1s1cTo1c) {}  // a single value, no word
  template <NamedEnum E>
  requires(sizeof(E) == 1) void encode(E value) { part(1, enum_number(value)); }
  void encode(const IeeeBuiltin& builtin) {
    for (std::uint8_t byte : to_bytes(builtin)) part(1, byte);
  }

  void count(std::size_t n) {
    writer_.check_list(n);
    part(2, static_cast<std::uint32_t>(n));
  }
  void tail_operand(ScalarSource source) { writer_.tail().push_back(writer_.encode_operand(source)); }
  void encode(const std::vector<RecordFieldInfo>& fields) {
    count(fields.size());
    for (const RecordFieldInfo& field : fields) {
      tail_operand(field.size);
      writer_.tail().push_back(field.alignment);
      tail_operand(field.inner_layout);
    }
  }
  void encode(const Transactions& transactions) {
    count(transactions.size());
    for (const Transaction& transaction : transactions) {
      tail_operand(transaction.value_base);
      tail_operand(transaction.value_layout);
      tail_operand(transaction.delay);
    }
  }
  void encode(const std::vector<ScalarTransaction>& transactions) {
    count(transactions.size());
    for (const ScalarTransaction& transaction : transactions) {
      tail_operand(transaction.value);
      tail_operand(transaction.delay);
    }
  }
  void encode(const CallArguments& arguments) {
    count(arguments.size());
    for (ScalarSource argument : arguments) tail_operand(argument);
  }
  void encode(const std::vector<ScalarSource>& arguments) {
    count(arguments.size());
    for (ScalarSource argument : arguments) tail_operand(argument);
  }
  void encode(const CallResults& results) {
    count(results.size());
    for (LocalIndex result : results) writer_.tail().push_back(writer_.encode_local(result));
  }
  void encode(const WaitTriggers& triggers) {
    if (triggers.timeout) {
      word(triggers.timeout->kind == WaitTimeout::Kind::Relative ? 1 : 2);
      encode(triggers.timeout->time);
    } else {
      word(0);
      word(0);
    }
    const Signals* dynamic = triggers.dynamic ? &*triggers.dynamic : nullptr;
    std::size_t scalars = dynamic ? dynamic->scalars.size() : 0;
    std::size_t composites = dynamic ? dynamic->composites.size() : 0;
    writer_.check_list(scalars);
    writer_.check_list(composites);
    word(static_cast<std::uint32_t>(scalars | composites << 16));
    if (!dynamic) return;
    for (ScalarSource scalar : dynamic->scalars) tail_operand(scalar);
    for (const CompositeSource& composite : dynamic->composites) {
      tail_operand(composite.base);
      tail_operand(composite.layout);
    }
  }

  CodeWriter& writer_;
  bool raw_first_;
  std::array<std::uint32_t, 14> head_{};
  code::HeadPacking packing_;
};

void encode_instruction(CodeWriter& writer, const Instruction& instruction, std::uint16_t size) {
  HeadEncoder encoder(writer, instruction.opcode());
  encoder.header(std::uint32_t{size} << 16 | opcode_number(instruction.opcode()));
  instruction.visit([&](const auto& kind) { kind.for_each_field(encoder); });
  TAVIK_ASSERT(encoder.head().size() == head_words(instruction.opcode()),
               "the head layout of an opcode has its fixed size");
  writer.emit_head(encoder.head());
}

}  // namespace

CodeWriter& CodeWriter::for_thread() {
  thread_local CodeWriter writer;
  return writer;
}

std::string CodeWriter::where() const {
  return "instruction " + std::to_string(current_) + " of " + function_text(function_);
}

void CodeWriter::check_list(std::size_t count) const {
  if (count > MAX_LIST_ELEMENTS) [[unlikely]]
    util::fatal("a list of " + std::to_string(count) + " elements exceeds the " +
                std::to_string(MAX_LIST_ELEMENTS) + " elements of an encoded list");
}

std::uint32_t CodeWriter::encode_local(LocalIndex local) const {
  if (local.value >= locals_) [[unlikely]]
    util::fatal(where() + " names local " + std::to_string(local.value) + ", past the " +
                std::to_string(locals_) + " locals of the frame");
  return local.value;
}

std::uint32_t CodeWriter::encode_operand(ScalarSource source) {
  if (source.is_local()) return encode_local(source.local_index());
  return POOL_BIT | intern_constant(source.immediate_word());
}

void CodeWriter::check_local_range(std::uint64_t first, std::uint64_t count) const {
  if (first + count > locals_) [[unlikely]]
    util::fatal(where() + " names the " + std::to_string(count) + " locals from local " +
                std::to_string(first) + " on, past the " + std::to_string(locals_) + " locals of the frame");
}

void CodeWriter::check_frame_buffer(const FrameBuffer& buffer) const {
  std::uint64_t words = (std::uint64_t{buffer.capacity} + 7) / 8 + 5;
  if (buffer.capacity != 0 && std::uint64_t{buffer.first.value} + words > locals_) [[unlikely]]
    util::fatal(where() + " has a frame buffer of " + std::to_string(words) + " words at local " +
                std::to_string(buffer.first.value) + ", past the " + std::to_string(locals_) +
                " locals of the frame");
}

void CodeWriter::check_pool_room(std::size_t entries) {
  if (entries >= MAX_POOL_ENTRIES) [[unlikely]]
    util::fatal("the constant pool should have at most 2^31 - 2 entries");
}

std::uint32_t CodeWriter::intern_constant(std::uint64_t value) {
  if (pool_.size() <= POOL_LINEAR_LIMIT) {
    for (std::size_t i = 0; i < pool_.size(); ++i)
      if (pool_[i] == value) return static_cast<std::uint32_t>(i);
    if (pool_.size() < POOL_LINEAR_LIMIT) {
      pool_.push_back(value);
      return static_cast<std::uint32_t>(pool_.size() - 1);
    }
    for (std::size_t i = 0; i < pool_.size(); ++i) pool_map_.emplace(pool_[i], static_cast<std::uint32_t>(i));
  } else if (auto found = pool_map_.find(value); found != pool_map_.end()) {
    return found->second;
  }
  check_pool_room(pool_.size());
  auto index = static_cast<std::uint32_t>(pool_.size());
  pool_.push_back(value);
  pool_map_.emplace(value, index);
  return index;
}

std::uint32_t CodeWriter::resolve_target(std::uint32_t reference) const {
  std::uint32_t index = ~reference;
  std::size_t count = offsets_.size() - 1;
  if (index > count) [[unlikely]]
    util::fatal(where() + " targets instruction " + std::to_string(index) + ", past the end at " +
                std::to_string(count));
  return offsets_[index];
}

void CodeWriter::emit_head(std::span<const std::uint32_t> head) {
  code_.insert(code_.end(), head.begin(), head.end());
  code_.insert(code_.end(), tail_.begin(), tail_.end());
  tail_.clear();
  if (code_.size() != current_end_) [[unlikely]]
    util::fatal("the encoded size of " + where() + " differs from its computed size");
}

std::uint32_t CodeWriter::instruction_size(std::size_t position, const Instruction& instruction) const {
  TailSizer sizer(*this);
  instruction.visit([&](const auto& kind) { kind.for_each_field(sizer); });
  std::uint64_t size = head_words(instruction.opcode()) + sizer.words;
  if (size > MAX_INSTRUCTION_WORDS) [[unlikely]]
    util::fatal("instruction " + std::to_string(position) + " of " + function_text(function_) + " takes " +
                std::to_string(size) + " words, more than the " + std::to_string(MAX_INSTRUCTION_WORDS) +
                " words of an encoded instruction");
  return static_cast<std::uint32_t>(size);
}

void CodeWriter::check_before_encoding(const Instruction& instruction) const {
  if (const auto* load = instruction.get_if<ins::LoadProcessData>()) {
    check_local_range(load->first.value, load->words);
  } else if (const auto* store = instruction.get_if<ins::StoreProcessData>()) {
    check_local_range(store->first.value, store->words);
  } else if (const auto* record = instruction.get_if<ins::CreateRecordLayout>()) {
    if (record->storage.kind == Storage::Kind::CallStack) {
      check_list(record->fields.size());
      check_local_range(record->storage.first.value, CALL_STACK_LAYOUT_WORDS + 2 * record->fields.size());
    }
  }
}

Code CodeWriter::write(FunctionId function, std::span<const Instruction> instructions, std::uint32_t locals) {
  TAVIK_ASSERT(!busy_, "a thread's code writer encodes one function at a time");
  busy_ = true;
  if (locals >= POOL_BIT) [[unlikely]]
    util::fatal(function_text(function) + " has " + std::to_string(locals) +
                " locals, more than slots can address");
  function_ = function;
  locals_ = locals;
  offsets_.clear();
  code_.clear();
  tail_.clear();
  if (pool_.size() > POOL_LINEAR_LIMIT) pool_map_.clear();
  pool_.clear();

  std::uint64_t total = 0;
  offsets_.reserve(instructions.size() + 1);
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    current_ = i;
    offsets_.push_back(static_cast<std::uint32_t>(total));
    total += instruction_size(i, instructions[i]);
  }
  if (total > MAX_CODE_WORDS) [[unlikely]]
    util::fatal("the code should be smaller than 2^32 words");
  offsets_.push_back(static_cast<std::uint32_t>(total));
  code_.reserve(total);

  for (std::size_t i = 0; i < instructions.size(); ++i) {
    current_ = i;
    current_end_ = offsets_[i + 1];
    current_size_ = static_cast<std::uint16_t>(offsets_[i + 1] - offsets_[i]);
    check_before_encoding(instructions[i]);
    encode_instruction(*this, instructions[i], current_size_);
  }
  busy_ = false;
  return Code::from_parts(pool_, code_);
}

}  // namespace mir

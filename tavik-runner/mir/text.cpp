// Text forms of the intermediate code, written field by field from each record's field list.
#include "mir/text.h"

#include <cinttypes>
#include <cstdio>

namespace mir {

namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void text(std::string_view s) { out_.append(s); }

  void value(bool flag) { text(flag ? "true" : "false"); }
  void value(std::uint8_t number) { text(std::to_string(number)); }
  void value(std::uint32_t number) { text(std::to_string(number)); }
  void value(LocalIndex local) {
    text("LocalIndex(");
    text(std::to_string(local.value));
    text(")");
  }
  void value(BlockId block) {
    text("bb");
    text(std::to_string(block.index()));
  }
  template <class Tag>
  void value(entity_map::Key<Tag> id) {
    text(id.to_string());
  }
  void value(ScalarSource source) {
    if (source.is_local())
      value(source.local_index());
    else
      text(immediate_text(source.immediate_word()));
  }
  template <NamedEnum E>
  void value(E e) {
    text(enum_name(e));
  }
  template <class T>
  void value(const std::optional<T>& optional) {
    if (!optional) return text("None");
    text("Some(");
    value(*optional);
    text(")");
  }
  template <class T>
  void list(std::span<const T> values) {
    text("[");
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i != 0) text(", ");
      value(values[i]);
    }
    text("]");
  }
  template <class T>
  void value(const std::vector<T>& values) {
    list(std::span<const T>(values));
  }
  template <class T, std::size_t N>
  void value(const SmallList<T, N>& values) {
    list(values.span());
  }

  void value(const CompositeSource& source) {
    open("CompositeSource");
    field("base", source.base);
    field("layout", source.layout);
    close();
  }
  void value(const CompositeTarget& target) {
    open("CompositeTarget");
    field("base", target.base);
    field("layout", target.layout);
    close();
  }
  void value(const FrameBuffer& buffer) {
    open("FrameBuffer");
    field("first", buffer.first);
    field("capacity", buffer.capacity);
    close();
  }
  void value(const ArrayResult& result) {
    open("ArrayResult");
    field("target", result.target);
    field("buffer", result.buffer);
    close();
  }
  void value(const Storage& storage) {
    switch (storage.kind) {
      case Storage::Kind::TempStack:
        open("TempStack");
        field("durable", storage.durable);
        return close();
      case Storage::Kind::Pointer:
        return payload("Pointer", storage.pointer);
      case Storage::Kind::CallStack:
        return payload("CallStack", storage.first);
    }
  }
  void value(const RecordFieldInfo& info) {
    open("RecordFieldInfo");
    field_name("size");
    value(info.size);
    field_name("alignment");
    // The stored exponent prints as the alignment in bytes.
    text(std::to_string(std::uint64_t{1} << (info.alignment & 63)));
    field("inner_layout", info.inner_layout);
    close();
  }
  void value(const Transaction& transaction) {
    open("Transaction");
    field("value_base", transaction.value_base);
    field("value_layout", transaction.value_layout);
    field("delay", transaction.delay);
    close();
  }
  void value(const ScalarTransaction& transaction) {
    open("ScalarTransaction");
    field("value", transaction.value);
    field("delay", transaction.delay);
    close();
  }
  void value(const DelayMechanism& delay) {
    switch (delay.kind) {
      case DelayMechanism::Kind::Inertial:
        return text("Inertial");
      case DelayMechanism::Kind::Reject:
        return payload("Reject", delay.limit);
      case DelayMechanism::Kind::Transport:
        return text("Transport");
    }
  }
  void value(const WaitTimeout& timeout) {
    payload(timeout.kind == WaitTimeout::Kind::Relative ? "Relative" : "Absolute", timeout.time);
  }
  void value(const Signals& signals) {
    open("Signals");
    field("scalars", signals.scalars);
    field("composites", signals.composites);
    close();
  }
  void value(const WaitTriggers& triggers) {
    open("WaitTriggers");
    field("timeout", triggers.timeout);
    field("dynamic", triggers.dynamic);
    close();
  }
  void value(const ConcatOperand& operand) {
    switch (operand.kind) {
      case ConcatOperand::Kind::Array:
        return payload("Array", operand.composite);
      case ConcatOperand::Kind::Element:
        return payload("Element", operand.composite);
      case ConcatOperand::Kind::Scalar:
        return payload("Scalar", operand.scalar);
      case ConcatOperand::Kind::Signal:
        return payload("Signal", operand.composite);
    }
  }
  void value(const IeeeResult& result) {
    if (result.kind == IeeeResult::Kind::Scalar) return payload("Scalar", result.scalar);
    payload("Array", result.array);
  }
  void value(ScalarLayoutKind kind) {
    if (kind.is_fp()) return text("Fp");
    text("Discrete(");
    if (auto access = kind.access())
      value(*access);
    else
      text(std::to_string(kind.word));
    text(")");
  }
  template <class Tag>
  void value(const Selector<Tag>& selector) {
    text(enum_name(selector.tag));
    if (!has_payload(selector.tag)) return;
    payload("", selector.format);
  }
  void value(Predefined2sTo1c implicit) {
    if (implicit.is_real_to_string_digits()) return text("RealToStringDigits");
    payload("TimeToStringUnit", implicit.unit_format());
  }
  void value(const NumericOp& op) {
    text(enum_name(op.tag));
    if (op.has_logic()) payload("", op.logic);
  }
  void value(const NumericBuiltin& builtin) {
    open("NumericBuiltin");
    field("op", builtin.op);
    field("sign", builtin.sign);
    field("left", builtin.left);
    field("right", builtin.right);
    close();
  }
  void value(const LogicBuiltin& builtin) {
    text(enum_name(builtin.tag));
    switch (builtin.tag) {
      case LogicBuiltinTag::Binary:
      case LogicBuiltinTag::VectorScalar:
      case LogicBuiltinTag::ScalarVector:
      case LogicBuiltinTag::Reduce:
        return payload("", builtin.logic);
      case LogicBuiltinTag::Shift:
        return payload("", builtin.shift);
      case LogicBuiltinTag::Map:
        text("(");
        value(builtin.map);
        text(", ");
        value(builtin.element);
        return text(")");
      case LogicBuiltinTag::To01:
        return payload("", builtin.element);
      case LogicBuiltinTag::Not:
      case LogicBuiltinTag::ToBitVector:
      case LogicBuiltinTag::IsX:
      case LogicBuiltinTag::ToHstring:
      case LogicBuiltinTag::ToOstring:
      case LogicBuiltinTag::Resolved:
        return;
    }
  }
  void value(const IeeeBuiltin& builtin) {
    if (builtin.is_logic) return payload("Logic", builtin.logic);
    payload("Numeric", builtin.numeric);
  }
  void value(const ins::Wait& wait) { record("Wait", wait); }

  // A record with named fields: "Name { a: x, b: y }", or the bare name without fields.
  template <class R>
  void record(std::string_view name, const R& r) {
    text(name);
    bool any = false;
    r.for_each_field([&](std::string_view field_name_text, const auto& field_value) {
      if (!any) {
        text(" { ");
        any = true;
      } else {
        text(", ");
      }
      text(field_name_text);
      text(": ");
      value(field_value);
    });
    if (any) text(" }");
  }

 private:
  template <class T>
  void payload(std::string_view name, const T& inner) {
    text(name);
    text("(");
    value(inner);
    text(")");
  }
  void open(std::string_view name) {
    text(name);
    text(" { ");
    depth_stack_.push_back(true);
  }
  void field_name(std::string_view name) {
    if (!depth_stack_.back()) text(", ");
    depth_stack_.back() = false;
    text(name);
    text(": ");
  }
  template <class T>
  void field(std::string_view name, const T& field_value) {
    field_name(name);
    value(field_value);
  }
  void close() {
    depth_stack_.pop_back();
    text(" }");
  }

  std::string& out_;
  std::vector<bool> depth_stack_;
};

}  // namespace

std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out.append(part);
  return out;
}

std::string immediate_text(std::uint64_t word) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "0x%016" PRIx64 " (i64: %" PRId64 ", u64: %" PRIu64 ")", word,
                static_cast<std::int64_t>(word), word);
  return buffer;
}

void append_text(std::string& out, const Instruction& instruction) {
  Writer writer(out);
  instruction.visit([&](const auto& kind) { writer.record(opcode_name(instruction.opcode()), kind); });
}

void append_text(std::string& out, const Terminator& terminator) {
  Writer writer(out);
  std::string_view name = enum_name(terminator.kind());
  terminator.visit([&](const auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (std::is_same_v<K, term::Jump>) {
      writer.text("Jump(");
      writer.value(kind.target);
      writer.text(")");
    } else {
      writer.record(name, kind);
    }
  });
}

void append_text(std::string& out, ScalarSource source) { Writer(out).value(source); }
void append_text(std::string& out, const CompositeSource& source) { Writer(out).value(source); }
void append_text(std::string& out, LocalIndex local) { Writer(out).value(local); }
void append_text(std::string& out, const IeeeBuiltin& builtin) { Writer(out).value(builtin); }

namespace {
template <class T>
std::string text_of(const T& value) {
  std::string out;
  append_text(out, value);
  return out;
}
}  // namespace

std::string to_text(const Instruction& instruction) { return text_of(instruction); }
std::string to_text(const Terminator& terminator) { return text_of(terminator); }
std::string to_text(ScalarSource source) { return text_of(source); }
std::string to_text(const CompositeSource& source) { return text_of(source); }
std::string to_text(LocalIndex local) { return text_of(local); }
std::string to_text(BlockId block) { return "bb" + std::to_string(block.index()); }
std::string to_text(const IeeeBuiltin& builtin) { return text_of(builtin); }

namespace {
template <class T>
std::string shape_text(const T& value) {
  std::string out;
  Writer(out).value(value);
  return out;
}
}  // namespace

std::string to_text(const CompositeTarget& target) { return shape_text(target); }
std::string to_text(const FrameBuffer& buffer) { return shape_text(buffer); }
std::string to_text(const ArrayResult& result) { return shape_text(result); }
std::string to_text(const Storage& storage) { return shape_text(storage); }
std::string to_text(const RecordFieldInfo& field) { return shape_text(field); }
std::string to_text(const Transaction& transaction) { return shape_text(transaction); }
std::string to_text(const ScalarTransaction& transaction) { return shape_text(transaction); }
std::string to_text(const DelayMechanism& delay) { return shape_text(delay); }
std::string to_text(const WaitTimeout& timeout) { return shape_text(timeout); }
std::string to_text(const Signals& signals) { return shape_text(signals); }
std::string to_text(const WaitTriggers& triggers) { return shape_text(triggers); }
std::string to_text(const ConcatOperand& operand) { return shape_text(operand); }
std::string to_text(const IeeeResult& result) { return shape_text(result); }
std::string to_text(ScalarLayoutKind kind) { return shape_text(kind); }
std::string to_text(const ParseKind& kind) { return shape_text(kind); }
std::string to_text(const Predefined1sTo1c& implicit) { return shape_text(implicit); }
std::string to_text(const Predefined1cTo1c& implicit) { return shape_text(implicit); }
std::string to_text(Predefined2sTo1c implicit) { return shape_text(implicit); }

void append_flat_listing(std::string& out, std::span<const Instruction> instructions) {
  char position[32];
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    std::snprintf(position, sizeof position, "  %4zu: ", i);
    out.append(position);
    append_text(out, instructions[i]);
    out.push_back('\n');
  }
}

}  // namespace mir

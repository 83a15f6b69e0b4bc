// Frames, pointers, composite copies, concatenations, scalar images and IEEE built-in calls in native code:
// frame addresses, pointer offsets and copies of arrays that share their storage inline, other copies,
// default values, concatenations, images and built-ins through their helpers.
#include <algorithm>
#include <cstring>

#include "jit/translate/default_image.h"
#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

constexpr std::uint32_t COPY = 15;
constexpr std::uint32_t CALL_IEEE = 20;
constexpr std::uint32_t CONCATENATE = 23;
constexpr std::uint32_t DEFAULT_INIT = 9;
constexpr std::uint32_t SCALAR_IMAGE = 33;

// The descriptor's five bytes in the low bytes of one word, as helper slot 20 takes them.
std::uint64_t builtin_word(const mir::IeeeBuiltin& builtin) {
  mir::IeeeBuiltinBytes bytes = mir::to_bytes(builtin);
  std::uint64_t word = 0;
  for (std::size_t k = 0; k < bytes.size(); ++k) word |= std::uint64_t{bytes[k]} << (8 * k);
  return word;
}

}  // namespace

x86::Gp Translator::frame_slot_address(std::uint32_t r) {
  x86::Gp address = temp64();
  if (kind_ == Kind::Function) {
    x86::Gp tag = temp64();
    cc_.lea(address, x86::ptr(frame_, frame_offset(r)));
    cc_.mov(tag, std::uint64_t{static_cast<std::uint8_t>(memory::Segment::Native)} << memory::SEGMENT_SHIFT);
    cc_.or_(address, tag);
  } else {
    cc_.mov(address, x86::qword_ptr(context_, FRAME_ADDRESS));
    if (r != 0) cc_.add(address, frame_offset(r));
  }
  return address;
}

// A null base is left to the interpreter, which stops on it.
void Translator::offset_pointer(std::uint32_t i, const ins::OffsetPointer& offset) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp sum = temp64();
  cc_.mov(sum, read(offset.base));
  cc_.test(sum, sum);
  cc_.jz(slow);
  Operand step = read_operand(offset.offset);
  if (step.isImm())
    cc_.add(sum, step.as<Imm>());
  else
    cc_.add(sum, step.as<x86::Gp>());
  define(offset.result.value, sum);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// Two arrays of one size and stride magnitude whose elements are of one layout, or of one discrete storage
// kind, hold their elements alike whatever their directions: their bytes are moved inline, as the
// interpreter's element walk moves them. Other copies go through helper slot 15; a null base runs
// interpreted, which reports it.
void Translator::copy(std::uint32_t i, const ins::Copy& copy) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label general = cc_.newLabel();
  x86::Gp source = read(copy.source.base);
  x86::Gp source_layout = read(copy.source.layout);
  x86::Gp target = read(copy.target.base);
  x86::Gp target_layout = read(copy.target.layout);
  require_base(source, slow);
  require_base(target, slow);
  x86::Gp from_record = native_pointer(source_layout, general);
  x86::Gp to_record = native_pointer(target_layout, general);
  x86::Gp word = temp64();
  x86::Gp size = temp64();
  for (const x86::Gp& record : {from_record, to_record}) {
    cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
    cc_.jne(general);
  }
  // The stride's magnitude (its sign is the direction: the leftmost element lies first either way), the size
  // (above the direction bit) and the element layout.
  x86::Gp other = temp64();
  x86::Gp sign = temp64();
  cc_.mov(word, x86::qword_ptr(from_record, 16));
  cc_.mov(other, x86::qword_ptr(to_record, 16));
  for (const x86::Gp& stride : {word, other}) {
    cc_.mov(sign, stride);
    cc_.sar(sign, 63);
    cc_.xor_(stride, sign);
    cc_.sub(stride, sign);
  }
  cc_.test(word, word);
  cc_.jz(general);
  cc_.cmp(word, other);
  cc_.jne(general);
  cc_.mov(size, x86::qword_ptr(from_record, 24));
  cc_.xor_(size, x86::qword_ptr(to_record, 24));
  cc_.shr(size, 1);
  cc_.jnz(general);
  Label same_elements = cc_.newLabel();
  cc_.mov(word, x86::qword_ptr(from_record, 32));
  cc_.cmp(word, x86::qword_ptr(to_record, 32));
  cc_.je(same_elements);
  // Elements of two discrete layouts of one access type, as a concatenation's result and a variable have.
  x86::Gp from_element = native_pointer(word, general);
  cc_.mov(word, x86::qword_ptr(to_record, 32));
  x86::Gp to_element = native_pointer(word, general);
  static_assert(static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete) == 0,
                "a discrete layout's kind word is 0");
  cc_.cmp(x86::dword_ptr(from_element), 0);
  cc_.jne(general);
  cc_.cmp(x86::dword_ptr(to_element), 0);
  cc_.jne(general);
  cc_.mov(word.r32(), x86::dword_ptr(from_element, 28));
  cc_.cmp(word.r32(), x86::dword_ptr(to_element, 28));
  cc_.jne(general);
  cc_.bind(same_elements);
  cc_.mov(size, x86::qword_ptr(from_record, 24));
  cc_.shr(size, 1);
  cc_.jz(done);
  x86::Gp from = native_pointer(source, general);
  x86::Gp to = native_pointer(target, general);
  call_memmove(to, from, size);
  cc_.jmp(done);
  cc_.bind(general);
  InvokeNode* invoke = invoke_helper(
      COPY, FuncSignatureT<void, void*, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>(
                CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, source);
  invoke->setArg(2, source_layout);
  invoke->setArg(3, target);
  invoke->setArg(4, target_layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// The default value of a constant layout known now is stored inline; a vector of std_ulogic elements whose
// layout is known only at run time is filled with 'U' inline; others are written through helper slot 9. A
// null base or layout runs interpreted, which reports it.
void Translator::default_init(std::uint32_t i, const ins::DefaultInit& init) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (std::optional<std::vector<std::byte>> image = default_image(module_, init.target.layout)) {
    write_image(native_address(init.target.base, slow), *image);
    slow_path(i, slow, done);
    cc_.bind(done);
    return;
  }
  x86::Gp base = read(init.target.base);
  x86::Gp layout = read(init.target.layout);
  require_base(base, slow);
  require_base(layout, slow);
  Label general = cc_.newLabel();
  x86::Gp n = sized_vector_length(init.target.layout, true, general, 1u << 30);
  x86::Gp zero = temp64();
  cc_.xor_(zero.r32(), zero.r32());
  fill_bytes(native_address(init.target.base, general), n, zero);
  cc_.jmp(done);
  cc_.bind(general);
  InvokeNode* invoke = invoke_helper(
      DEFAULT_INIT, FuncSignatureT<void, void*, std::uint64_t, std::uint64_t>(CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, base);
  invoke->setArg(2, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::fill_bytes(const x86::Gp& address, const x86::Gp& n, const x86::Gp& pattern) {
  x86::Gp offset = temp64();
  cc_.xor_(offset.r32(), offset.r32());
  Label bytes = cc_.newLabel();
  Label done = cc_.newLabel();
  cc_.cmp(n, 8);
  cc_.jb(bytes);
  // Words, the last one again from the end.
  Label next_word = cc_.newLabel();
  cc_.bind(next_word);
  cc_.mov(x86::qword_ptr(address, offset), pattern);
  cc_.add(offset, 8);
  x86::Gp rest = temp64();
  cc_.mov(rest, n);
  cc_.sub(rest, offset);
  cc_.cmp(rest, 8);
  cc_.jae(next_word);
  cc_.mov(x86::qword_ptr(address, n, 0, -8), pattern);
  cc_.jmp(done);
  cc_.bind(bytes);
  Label next_byte = cc_.newLabel();
  cc_.bind(next_byte);
  cc_.mov(x86::byte_ptr(address, offset), pattern.r8());
  cc_.add(offset, 1);
  cc_.cmp(offset, n);
  cc_.jb(next_byte);
  cc_.bind(done);
}

// A concatenation of static length inline, else one through helper slot 23, into the instruction's frame
// buffer when it has one; operands that do not join run on the interpreter, which reports them.
void Translator::concatenate(std::uint32_t i, const ins::Concatenate& concatenate) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (inline_concatenate(concatenate, slow)) {
    slow_path(i, slow, done);
    cc_.bind(done);
    return;
  }
  x86::Mem block = stack_area(64);
  auto word = [&](std::uint32_t k, const x86::Gp& value) {
    x86::Mem at = block;
    at.addOffset(8 * k);
    at.setSize(8);
    cc_.mov(at, value);
  };
  std::uint32_t at = 0;
  for (const mir::ConcatOperand* operand : {&concatenate.lhs, &concatenate.rhs}) {
    bool scalar = operand->kind == mir::ConcatOperand::Kind::Scalar;
    x86::Gp base = read(scalar ? operand->scalar : operand->composite.base);
    if (!scalar) require_base(base, slow);
    word(at, constant_word(static_cast<std::uint64_t>(operand->kind)));
    word(at + 1, base);
    word(at + 2, scalar ? constant_word(0) : read(operand->composite.layout));
    at += 3;
  }
  word(6, read(concatenate.index_subtype));
  word(7, read(concatenate.element));
  const std::optional<mir::FrameBuffer>& buffer = concatenate.result.buffer;
  std::uint32_t capacity = buffer ? buffer->capacity : 0;
  x86::Gp destination = capacity != 0 ? frame_slot_address(buffer->first.value) : constant_word(0);
  x86::Mem results = stack_area(16);
  x86::Gp block_pointer = temp_pointer();
  x86::Gp result_pointer = temp_pointer();
  cc_.lea(block_pointer, block);
  cc_.lea(result_pointer, results);
  x86::Gp capacity_word = constant_word(capacity);
  InvokeNode* invoke = invoke_helper(
      CONCATENATE,
      FuncSignatureT<std::uint32_t, void*, void*, std::uint64_t, std::uint32_t, void*>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, block_pointer);
  invoke->setArg(2, destination);
  invoke->setArg(3, capacity_word);
  invoke->setArg(4, result_pointer);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(slow);
  auto [base, layout] = result_pair(results);
  define(concatenate.result.target.base.value, base);
  define(concatenate.result.target.layout.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// A scalar's image through helper slot 30, into the instruction's frame buffer when it holds the text; a
// temp stack without room runs interpreted, which reports it.
void Translator::scalar_image(std::uint32_t i, const ins::CallPredefined1sTo1c& image) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  const std::optional<mir::FrameBuffer>& buffer = image.result.buffer;
  std::uint32_t capacity = buffer ? buffer->capacity : 0;
  x86::Gp area = capacity != 0 ? frame_slot_address(buffer->first.value) : constant_word(0);
  x86::Mem results = stack_area(16);
  x86::Gp result_pointer = temp_pointer();
  cc_.lea(result_pointer, results);
  x86::Gp kind = constant_word(static_cast<std::uint32_t>(image.implicit.tag));
  x86::Gp format = constant_word(mir::has_payload(image.implicit.tag) ? image.implicit.format.value : 0);
  x86::Gp capacity_word = constant_word(capacity);
  x86::Gp value = read(image.arg);
  InvokeNode* invoke = invoke_helper(
      SCALAR_IMAGE, FuncSignatureT<std::uint32_t, void*, std::uint32_t, std::uint32_t, std::uint64_t,
                                   std::uint64_t, std::uint32_t, void*>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, kind);
  invoke->setArg(2, format);
  invoke->setArg(3, value);
  invoke->setArg(4, area);
  invoke->setArg(5, capacity_word);
  invoke->setArg(6, result_pointer);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(slow);
  auto [base, layout] = result_pair(results);
  define(image.result.target.base.value, base);
  define(image.result.target.layout.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// Built-ins with an inline form run natively, their other cases on the helper in a cold path.
void Translator::call_ieee(std::uint32_t i, const ins::CallIeee& call) {
  if (!call.site) {
    interpret(i);
    return;
  }
  Label slow = cc_.newLabel();
  if (!inline_ieee(call, slow)) {
    call_ieee_helper(call);
    return;
  }
  Label done = cc_.newLabel();
  cold_paths_.push_back([this, c = &call, slow, done] {
    cc_.bind(slow);
    call_ieee_helper(*c);
    cc_.jmp(done);
  });
  cc_.bind(done);
}

// The built-in through helper slot 20, which computes and places the result as the interpreter does; a
// failure has been raised by the helper and leaves through the error exit.
void Translator::call_ieee_helper(const ins::CallIeee& call) {
  std::uint32_t count = static_cast<std::uint32_t>(call.arguments.size());
  x86::Mem words = stack_area(std::max<std::uint32_t>(count, 1) * 8);
  for (std::uint32_t k = 0; k < count; ++k) {
    x86::Mem word = words;
    word.addOffset(8 * k);
    word.setSize(8);
    cc_.mov(word, read(call.arguments[k]));
  }
  bool array = call.result.kind == mir::IeeeResult::Kind::Array;
  const std::optional<mir::FrameBuffer>& buffer = call.result.array.buffer;
  x86::Gp area = temp64();
  std::uint32_t capacity = 0;
  if (array && buffer && buffer->capacity != 0) {
    cc_.mov(area, frame_slot_address(buffer->first.value));
    capacity = buffer->capacity;
  } else {
    cc_.xor_(area.r32(), area.r32());
  }
  x86::Mem results = stack_area(16);
  x86::Gp word_pointer = temp_pointer();
  x86::Gp result_pointer = temp_pointer();
  x86::Gp builtin = temp64();
  cc_.lea(word_pointer, words);
  cc_.lea(result_pointer, results);
  cc_.mov(builtin, builtin_word(call.builtin));
  x86::Gp call_site = constant_word(~call.site.value);
  x86::Gp word_count = constant_word(count);
  x86::Gp array_result = constant_word(array ? 1 : 0);
  x86::Gp capacity_word = constant_word(capacity);
  InvokeNode* invoke = invoke_helper(
      CALL_IEEE, FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint32_t, void*, std::uint32_t,
                                std::uint32_t, std::uint64_t, std::uint32_t, void*>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, builtin);
  invoke->setArg(2, call_site);
  invoke->setArg(3, word_pointer);
  invoke->setArg(4, word_count);
  invoke->setArg(5, array_result);
  invoke->setArg(6, area);
  invoke->setArg(7, capacity_word);
  invoke->setArg(8, result_pointer);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(error_exit_);
  x86::Mem first = results;
  first.setSize(8);
  x86::Gp value = temp64();
  cc_.mov(value, first);
  if (!array) {
    define(call.result.scalar.value, value);
    return;
  }
  x86::Mem second = results;
  second.addOffset(8);
  second.setSize(8);
  x86::Gp layout = temp64();
  cc_.mov(layout, second);
  define(call.result.array.target.base.value, value);
  define(call.result.array.target.layout.value, layout);
}

}  // namespace jit::translate

// Checks in native code: scalar subtype checks against a constant discrete layout inline, the other subtype
// (scalar and composite), bounds and element checks and the array attributes through their helpers. A failing
// check runs the instruction on the interpreter, which reports it in its own words.
#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

constexpr std::uint32_t CHECK_SUBTYPE = 6;
constexpr std::uint32_t CHECK_ELEMENT_MATCH = 7;
constexpr std::uint32_t CHECK_BOUNDS = 8;
constexpr std::uint32_t ARRAY_ATTRIBUTE = 10;
constexpr std::uint32_t CHECK_COMPOSITE_SUBTYPE = 18;
constexpr std::uint32_t COMPOSITE_BINARY = 21;

}  // namespace

const std::byte* constant_record(const runtime::module::Module& module, const mir::ScalarSource& layout) {
  if (!layout.is_immediate() || !module.locked()) return nullptr;
  std::uint64_t address = layout.immediate_word();
  if (memory::segment_tag(address) != static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap))
    return nullptr;
  std::uint64_t offset = memory::segment_offset(address);
  if (offset % 8 != 0 || offset > module.read_only_heap.length() ||
      module.read_only_heap.length() - offset < 40)
    return nullptr;
  return module.read_only_heap.base() + offset;
}

// Branches to a cold path that runs instruction i when the status is not zero.
void Translator::guard_status(std::uint32_t i, const x86::Gp& status) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  finish_status_call(i, status, slow, done);
}

void Translator::check_subtype(std::uint32_t i, const ins::CheckSubtype& check) {
  if (const std::byte* record = constant_record(module_, check.subtype)) {
    mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
    if (const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header)) {
      std::int64_t low = discrete->ascending ? discrete->left : discrete->right;
      std::int64_t high = discrete->ascending ? discrete->right : discrete->left;
      Label slow = cc_.newLabel();
      Label done = cc_.newLabel();
      if (high < low) {
        cc_.jmp(slow);
      } else {
        // value - low <= high - low, unsigned: one subtraction and one comparison.
        x86::Gp offset = temp64();
        x86::Gp span = temp64();
        cc_.mov(offset, read(check.value));
        cc_.mov(span, static_cast<std::uint64_t>(low));
        cc_.sub(offset, span);
        cc_.mov(span, static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low));
        cc_.cmp(offset, span);
        cc_.ja(slow);
      }
      slow_path(i, slow, done);
      cc_.bind(done);
      return;
    }
  }
  x86::Gp value = read(check.value);
  x86::Gp subtype = read(check.subtype);
  InvokeNode* invoke = invoke_helper(
      CHECK_SUBTYPE, FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, value);
  invoke->setArg(2, subtype);
  invoke->setRet(0, status);
  guard_status(i, status);
}

void Translator::check_bounds(std::uint32_t i, const ins::CheckBounds& check) {
  x86::Gp range = read(check.range);
  x86::Gp subtype = read(check.subtype);
  x86::Gp allow_null = constant_word(check.allow_null ? 1 : 0);
  InvokeNode* invoke = invoke_helper(
      CHECK_BOUNDS,
      FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, range);
  invoke->setArg(2, subtype);
  invoke->setArg(3, allow_null);
  invoke->setRet(0, status);
  guard_status(i, status);
}

void Translator::check_element_match(std::uint32_t i, const ins::CheckElementMatch& check) {
  if (check.formal.is_immediate() && check.actual.is_immediate() &&
      check.formal.immediate_word() == check.actual.immediate_word())
    return;
  x86::Gp formal = read(check.formal);
  x86::Gp actual = read(check.actual);
  InvokeNode* invoke =
      invoke_helper(CHECK_ELEMENT_MATCH,
                    FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, formal);
  invoke->setArg(2, actual);
  invoke->setRet(0, status);
  guard_status(i, status);
}

void Translator::array_attribute(const ins::ArrayAttribute& attribute) {
  x86::Gp layout = read(attribute.layout);
  x86::Gp selector = constant_word(static_cast<std::uint32_t>(attribute.attribute));
  InvokeNode* invoke = invoke_helper(
      ARRAY_ATTRIBUTE, FuncSignatureT<std::uint64_t, void*, std::uint64_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp value = temp64();
  invoke->setArg(0, context_);
  invoke->setArg(1, layout);
  invoke->setArg(2, selector);
  invoke->setRet(0, value);
  define(attribute.result.value, value);
}

void Translator::check_composite_subtype(std::uint32_t i, const ins::CheckCompositeSubtype& check) {
  if (!check.site) {
    interpret(i);
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp value = read(check.value.base);
  x86::Gp layout = read(check.value.layout);
  x86::Gp subtype = read(check.subtype);
  require_base(value, slow);
  x86::Gp trusted = constant_word(check.trusted ? 1 : 0);
  x86::Gp check_site = constant_word(~check.site.value);
  InvokeNode* invoke =
      invoke_helper(CHECK_COMPOSITE_SUBTYPE,
                    FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t, std::uint64_t,
                                   std::uint32_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, value);
  invoke->setArg(2, layout);
  invoke->setArg(3, subtype);
  invoke->setArg(4, trusted);
  invoke->setArg(5, check_site);
  invoke->setRet(0, status);
  finish_status_call(i, status, slow, done);
}

// A relation of two composites through helper slot 21; operands that the interpreter must report run
// there.
void Translator::composite_binary(std::uint32_t i, const ins::CallPredefined2cTo1s& binary) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp left = read(binary.lhs.base);
  x86::Gp left_layout = read(binary.lhs.layout);
  x86::Gp right = read(binary.rhs.base);
  x86::Gp right_layout = read(binary.rhs.layout);
  require_base(left, slow);
  require_base(right, slow);
  x86::Mem result = cc_.newStack(8, 8);
  x86::Gp pointer = temp_pointer();
  cc_.lea(pointer, result);
  x86::Gp operation = constant_word(static_cast<std::uint32_t>(binary.implicit));
  InvokeNode* invoke = invoke_helper(
      COMPOSITE_BINARY, FuncSignatureT<std::uint32_t, void*, std::uint32_t, std::uint64_t, std::uint64_t,
                                       std::uint64_t, std::uint64_t, void*>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, operation);
  invoke->setArg(2, left);
  invoke->setArg(3, left_layout);
  invoke->setArg(4, right);
  invoke->setArg(5, right_layout);
  invoke->setArg(6, pointer);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(slow);
  x86::Gp value = temp64();
  result.setSize(8);
  cc_.mov(value, result);
  define(binary.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

}  // namespace jit::translate

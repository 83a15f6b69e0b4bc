// Checks in native code: scalar subtype checks against a constant discrete or floating layout inline, the
// other subtype (scalar and composite), bounds and element checks and the array attributes through their
// helpers. A failing check runs the instruction on the interpreter, which reports it in its own words.
#include <bit>

#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/queries.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/layouts.h"

namespace jit::translate {

namespace {

constexpr std::uint32_t CHECK_SUBTYPE = 6;
constexpr std::uint32_t CHECK_ELEMENT_MATCH = 7;
constexpr std::uint32_t CHECK_BOUNDS = 8;
constexpr std::uint32_t ARRAY_ATTRIBUTE = 10;
constexpr std::uint32_t CHECK_COMPOSITE_SUBTYPE = 18;
constexpr std::uint32_t COMPOSITE_BINARY = 21;
constexpr std::int32_t INNER_LAYOUT = 32;

// The array layout of a constant operand, if it names one.
std::optional<mir::layouts::ArrayLayout> constant_array(const runtime::module::Module& module,
                                                        const mir::ScalarSource& layout) {
  const std::byte* record = constant_record(module, layout);
  if (record == nullptr) return std::nullopt;
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) return *array;
  return std::nullopt;
}

std::uint64_t constant_length(const mir::layouts::ArrayLayout& array) {
  std::int64_t span =
      array.ascending() ? std::int64_t{array.right} - array.left : std::int64_t{array.left} - array.right;
  return span < 0 ? 0 : static_cast<std::uint64_t>(span) + 1;
}

// A trusted composite check passes for elements of a constant discrete layout whose range is not null.
bool discrete_with_values(const runtime::module::Module& module, std::uint64_t layout) {
  const std::byte* record = constant_record(module, layout);
  if (record == nullptr) return false;
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
  const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header);
  return discrete != nullptr &&
         (discrete->ascending ? discrete->left <= discrete->right : discrete->right <= discrete->left);
}

}  // namespace

const std::byte* constant_record(const runtime::module::Module& module, const mir::ScalarSource& layout) {
  if (!layout.is_immediate()) return nullptr;
  return constant_record(module, layout.immediate_word());
}

const std::byte* constant_record(const runtime::module::Module& module, std::uint64_t address) {
  if (!module.locked()) return nullptr;
  if (memory::segment_tag(address) != static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap))
    return nullptr;
  std::uint64_t offset = memory::segment_offset(address);
  if (offset % 8 != 0 || offset > module.read_only_heap.length() ||
      module.read_only_heap.length() - offset < 40)
    return nullptr;
  return module.read_only_heap.base() + offset;
}

std::optional<std::uint64_t> constant_composite_size(const runtime::module::Module& module,
                                                     const mir::ScalarSource& layout, std::uint64_t limit) {
  const std::byte* record = constant_record(module, layout);
  if (record == nullptr) return std::nullopt;
  std::uint32_t kind = mir::layouts::layout_kind_word(record);
  if (kind != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record) &&
      kind != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array))
    return std::nullopt;
  std::uint64_t size = runtime::interpreter::layout_size(record);
  if (size == 0 || size > limit) return std::nullopt;
  return size;
}

// low <= value <= high as doubles. UCOMISD sets CF when its first operand is the smaller or the pair is
// unordered, so one JB per bound also sends a NaN to the interpreter; a null or NaN range always fails.
void Translator::check_floating(std::uint32_t i, const mir::ScalarSource& value,
                                const mir::layouts::FpLayout& range) {
  double low = range.ascending ? range.left : range.right;
  double high = range.ascending ? range.right : range.left;
  if (value.is_immediate() && runtime::interpreter::within(std::bit_cast<double>(value.immediate_word()),
                                                           range.left, range.right, range.ascending))
    return;
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (value.is_immediate() || !(low <= high)) {
    cc_.jmp(slow);
  } else {
    x86::Xmm real = temp_xmm();
    x86::Xmm low_bound = temp_xmm();
    x86::Xmm high_bound = temp_xmm();
    cc_.movq(real, read(value));
    cc_.movq(low_bound, constant_word(std::bit_cast<std::uint64_t>(low)));
    cc_.ucomisd(real, low_bound);
    cc_.jb(slow);
    cc_.movq(high_bound, constant_word(std::bit_cast<std::uint64_t>(high)));
    cc_.ucomisd(high_bound, real);
    cc_.jb(slow);
  }
  slow_path(i, slow, done);
  cc_.bind(done);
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
      // value - low <= high - low, unsigned: one subtraction and one comparison, folded for a constant value
      // and with immediates where the bounds allow.
      std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
      // A constant or a value that the block proves in range passes.
      if (std::optional<KnownRange> known = ranges_.of(check.value);
          known && high >= low && known->low >= low && known->high <= high)
        return;
      Label slow = cc_.newLabel();
      Label done = cc_.newLabel();
      if (high < low || check.value.is_immediate()) {
        cc_.jmp(slow);
      } else if (low == 0 && high == INT64_MAX) {
        x86::Gp value = read(check.value);
        cc_.test(value, value);
        cc_.js(slow);
      } else {
        x86::Gp offset = read(check.value);
        if (low != 0) {
          offset = temp64();
          cc_.mov(offset, read(check.value));
          if (low == static_cast<std::int32_t>(low)) {
            cc_.sub(offset, imm(low));
          } else {
            cc_.sub(offset, constant_word(static_cast<std::uint64_t>(low)));
          }
        }
        if (span <= static_cast<std::uint64_t>(INT32_MAX)) {
          cc_.cmp(offset, imm(static_cast<std::int64_t>(span)));
        } else {
          cc_.cmp(offset, constant_word(span));
        }
        cc_.ja(slow);
      }
      slow_path(i, slow, done);
      cc_.bind(done);
      return;
    }
    if (const auto* floating = std::get_if<mir::layouts::FpLayout>(&header)) {
      check_floating(i, check.value, *floating);
      return;
    }
  }
  auto through_helper = [this, i, c = &check](const Label& done) {
    x86::Gp value = read(c->value);
    x86::Gp subtype = read(c->subtype);
    InvokeNode* invoke = invoke_helper(
        CHECK_SUBTYPE, FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t>(CallConvId::kHost));
    x86::Gp status = temp32();
    invoke->setArg(0, context_);
    invoke->setArg(1, value);
    invoke->setArg(2, subtype);
    invoke->setRet(0, status);
    cc_.test(status, status);
    cc_.jz(done);
    interpret(i);
    cc_.jmp(done);
  };
  Label done = cc_.newLabel();
  if (check.subtype.is_immediate()) {
    through_helper(done);
    cc_.bind(done);
    return;
  }
  // A discrete subtype held in a register: its bounds read from the record, then the same comparison; other
  // subtypes, null ranges and failures go through the helper.
  Label helper = cc_.newLabel();
  x86::Gp record = native_address(check.subtype, helper);
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete));
  cc_.jne(helper);
  auto [low, high] = discrete_low_high(record, helper);
  x86::Gp offset = temp64();
  cc_.mov(offset, read(check.value));
  cc_.sub(offset, low);
  cc_.sub(high, low);
  cc_.cmp(offset, high);
  cc_.ja(helper);
  cold_paths_.push_back([this, through_helper, helper, done] {
    cc_.bind(helper);
    through_helper(done);
  });
  cc_.bind(done);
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

// The trusted subtype check of a parameter that follows its match: the actual's layout against the formal's
// constant array layout of discrete elements with values. An inline match (the same layout, or the same
// element layout and length) then proves it, as it does for the interpreter.
bool Translator::implied_subtype_check(std::uint32_t i, const ins::CheckElementMatch& check) const {
  if (i + 1 >= block_end_) return false;
  const auto* next = decoded_.instruction(i + 1).get_if<ins::CheckCompositeSubtype>();
  if (next == nullptr || !next->trusted || !next->site || next->subtype != check.formal ||
      next->value.layout != check.actual)
    return false;
  std::optional<mir::layouts::ArrayLayout> constant = constant_array(module_, check.formal);
  return constant && discrete_with_values(module_, constant->inner_layout);
}

// Layouts that are the same, or arrays with the same element layout and length, match inline; others are
// compared by the helper. A subtype check that the inline match implies runs only after the helper.
void Translator::check_element_match(std::uint32_t i, const ins::CheckElementMatch& check) {
  bool takes_next = implied_subtype_check(i, check);
  if (check.formal.is_immediate() && check.actual.is_immediate() &&
      check.formal.immediate_word() == check.actual.immediate_word()) {
    took_next_ = takes_next;
    return;
  }
  Label helper = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp formal = read(check.formal);
  cc_.cmp(formal, read(check.actual));
  cc_.je(done);
  if (std::optional<mir::layouts::ArrayLayout> constant = constant_array(module_, check.formal)) {
    // The formal's element layout and length are folded; only the actual's record is read.
    x86::Gp b = array_record(check.actual, helper);
    cc_.cmp(x86::qword_ptr(b, INNER_LAYOUT), constant_word(constant->inner_layout));
    cc_.jne(helper);
    std::uint64_t length = constant_length(*constant);
    if (length <= static_cast<std::uint64_t>(INT32_MAX)) {
      cc_.cmp(array_length(b), imm(static_cast<std::int64_t>(length)));
    } else {
      cc_.cmp(array_length(b), constant_word(length));
    }
    cc_.jne(helper);
  } else {
    x86::Gp a = array_record(check.formal, helper);
    x86::Gp b = array_record(check.actual, helper);
    x86::Gp inner = temp64();
    cc_.mov(inner, x86::qword_ptr(a, INNER_LAYOUT));
    cc_.cmp(inner, x86::qword_ptr(b, INNER_LAYOUT));
    cc_.jne(helper);
    x86::Gp length = array_length(a);
    cc_.cmp(length, array_length(b));
    cc_.jne(helper);
  }
  cold_paths_.push_back([this, i, c = &check, helper, done, takes_next] {
    cc_.bind(helper);
    x86::Gp formal_layout = read(c->formal);
    x86::Gp actual_layout = read(c->actual);
    InvokeNode* invoke =
        invoke_helper(CHECK_ELEMENT_MATCH,
                      FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t>(CallConvId::kHost));
    x86::Gp status = temp32();
    invoke->setArg(0, context_);
    invoke->setArg(1, formal_layout);
    invoke->setArg(2, actual_layout);
    invoke->setRet(0, status);
    cc_.test(status, status);
    Label matched = cc_.newLabel();
    cc_.jz(takes_next ? matched : done);
    interpret(i);
    cc_.bind(matched);
    if (takes_next) interpret(i + 1);
    cc_.jmp(done);
  });
  cc_.bind(done);
  took_next_ = takes_next;
}

// A constant layout's attribute is folded; an array layout held in a register is read inline, any other
// layout through the helper.
void Translator::array_attribute(const ins::ArrayAttribute& attribute) {
  if (attribute.layout.is_local()) {
    if (std::optional<FixedArray> array = known_array(attribute.layout)) {
      mir::layouts::ArrayLayout bounds;
      bounds.left = static_cast<std::int32_t>(array->left);
      bounds.right = static_cast<std::int32_t>(array->right);
      bounds.size_direction = array->ascending ? 1 : 0;
      define(attribute.result.value,
             constant_word(mir::layouts::array_attribute_word(bounds, attribute.attribute)));
      return;
    }
  }
  if (const std::byte* record = constant_record(module_, attribute.layout)) {
    if (std::optional<std::uint64_t> value =
            mir::layouts::attribute_value(mir::layouts::read_layout(record), attribute.attribute)) {
      define(attribute.result.value, constant_word(*value));
      return;
    }
  }
  auto through_helper = [this, a = &attribute] {
    x86::Gp layout = read(a->layout);
    x86::Gp selector = constant_word(static_cast<std::uint32_t>(a->attribute));
    InvokeNode* invoke =
        invoke_helper(ARRAY_ATTRIBUTE,
                      FuncSignatureT<std::uint64_t, void*, std::uint64_t, std::uint32_t>(CallConvId::kHost));
    x86::Gp value = temp64();
    invoke->setArg(0, context_);
    invoke->setArg(1, layout);
    invoke->setArg(2, selector);
    invoke->setRet(0, value);
    define(a->result.value, value);
  };
  if (attribute.layout.is_immediate()) {
    through_helper();
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp record = array_record(attribute.layout, slow);
  define(attribute.result.value, runtime_array_attribute(record, attribute.attribute));
  cold_paths_.push_back([this, through_helper, slow, done] {
    cc_.bind(slow);
    through_helper();
    cc_.jmp(done);
  });
  cc_.bind(done);
}

// A trusted check passes inline for an empty array, or for two arrays of the same discrete element layout
// with a range that is not null; other values go through the helper, whose failure the interpreter reports.
void Translator::check_composite_subtype(std::uint32_t i, const ins::CheckCompositeSubtype& check) {
  if (!check.site) {
    interpret(i);
    return;
  }
  auto through_helper = [this, i, c = &check](const Label& done) {
    Label slow = cc_.newLabel();
    x86::Gp value = read(c->value.base);
    x86::Gp layout = read(c->value.layout);
    x86::Gp subtype = read(c->subtype);
    require_base(value, slow);
    x86::Gp trusted = constant_word(c->trusted ? 1 : 0);
    x86::Gp check_site = constant_word(~c->site.value);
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
    cc_.test(status, status);
    cc_.jz(done);
    cc_.bind(slow);
    interpret(i);
    cc_.jmp(done);
  };
  Label done = cc_.newLabel();
  if (!check.trusted) {
    through_helper(done);
    cc_.bind(done);
    return;
  }
  Label helper = cc_.newLabel();
  if (const std::byte* record = constant_record(module_, check.subtype);
      record != nullptr &&
      mir::layouts::layout_kind_word(record) ==
          static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record) &&
      mir::layouts::record_admits_values(record)) {
    // A record subtype that admits its own values passes a value of its own layout.
    if (check.value.layout.is_immediate() &&
        check.value.layout.immediate_word() == check.subtype.immediate_word())
      return;
    cc_.cmp(read(check.value.layout), read(check.subtype));
    cc_.jne(helper);
    cold_paths_.push_back([this, through_helper, helper, done] {
      cc_.bind(helper);
      through_helper(done);
    });
    cc_.bind(done);
    return;
  }
  x86::Gp a = array_record(check.value.layout, helper);
  std::optional<mir::layouts::ArrayLayout> constant = constant_array(module_, check.subtype);
  if (constant && discrete_with_values(module_, constant->inner_layout)) {
    // The subtype's element is a discrete layout with values: a value of the same element layout passes.
    x86::Gp length = array_length(a);
    cc_.test(length, length);
    cc_.jz(done);
    cc_.cmp(x86::qword_ptr(a, INNER_LAYOUT), constant_word(constant->inner_layout));
    cc_.jne(helper);
    cold_paths_.push_back([this, through_helper, helper, done] {
      cc_.bind(helper);
      through_helper(done);
    });
    cc_.bind(done);
    return;
  }
  x86::Gp b = array_record(check.subtype, helper);
  x86::Gp length = array_length(a);
  cc_.test(length, length);
  cc_.jz(done);
  x86::Gp inner = temp64();
  cc_.mov(inner, x86::qword_ptr(a, INNER_LAYOUT));
  cc_.cmp(inner, x86::qword_ptr(b, INNER_LAYOUT));
  cc_.jne(helper);
  x86::Gp element = native_pointer(inner, helper);
  cc_.cmp(x86::dword_ptr(element), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete));
  cc_.jne(helper);
  // A null element range goes through the helper.
  discrete_low_high(element, helper);
  cold_paths_.push_back([this, through_helper, helper, done] {
    cc_.bind(helper);
    through_helper(done);
  });
  cc_.bind(done);
}

// A relation of two composites: "=" and "/=" of arrays of constant layouts inline, others through helper
// slot 21; operands that the interpreter must report run there.
void Translator::composite_binary(std::uint32_t i, const ins::CallPredefined2cTo1s& binary) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (inline_array_equality(binary, slow)) {
    slow_path(i, slow, done);
    cc_.bind(done);
    return;
  }
  x86::Gp left = read(binary.lhs.base);
  x86::Gp left_layout = read(binary.lhs.layout);
  x86::Gp right = read(binary.rhs.base);
  x86::Gp right_layout = read(binary.rhs.layout);
  require_base(left, slow);
  require_base(right, slow);
  x86::Mem result = stack_area(8);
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

std::pair<x86::Gp, x86::Gp> Translator::discrete_low_high(const x86::Gp& record, const Label& slow) {
  x86::Gp left = temp64();
  x86::Gp right = temp64();
  x86::Gp low = temp64();
  x86::Gp high = temp64();
  cc_.mov(left, x86::qword_ptr(record, 8));
  cc_.mov(right, x86::qword_ptr(record, 16));
  cc_.mov(low, right);
  cc_.mov(high, left);
  cc_.test(x86::byte_ptr(record, 24), 1);
  cc_.cmovnz(low, left);
  cc_.cmovnz(high, right);
  cc_.cmp(low, high);
  cc_.jg(slow);
  return {low, high};
}

}  // namespace jit::translate

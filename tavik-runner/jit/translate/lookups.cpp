// Element, constant and layout lookups, temp-stack reservations and fills in native code: scalar elements
// and sizes of arrays inline, the others through their helpers. An index outside its array, a reservation
// that does not fit and a failing fill run the instruction on the interpreter, which reports them.
#include <array>
#include <cstddef>
#include <cstring>

#include "jit/state.h"
#include "jit/translate/default_image.h"
#include "jit/translate/function_translator.h"
#include "memory/allocation_table.h"
#include "memory/allocator.h"
#include "memory/segmented_address.h"
#include "runtime/interpreter/layouts.h"

namespace jit::translate {

namespace {

constexpr std::uint32_t RESERVE_TSP = 1;
// Field numbers whose table entry lies within a 32-bit displacement of the record.
constexpr std::uint64_t FIELDS_INDEXED_INLINE = std::uint64_t{1} << 20;
constexpr std::uint32_t SCALAR_ELEMENT = 4;
constexpr std::uint32_t INDEX_LOOKUP = 5;
constexpr std::uint32_t CONSTANT_LOOKUP_SCALAR = 12;
constexpr std::uint32_t CONSTANT_LOOKUP = 13;
constexpr std::uint32_t ALLOCATE = 25;
constexpr std::uint32_t DEALLOCATE = 26;
constexpr std::uint32_t ALLOCATE_UNSET = 27;
constexpr std::uint32_t FILL = 22;

// A global constant that elaboration has set, whose entry no longer changes once the module is locked;
// none for a constant of an instance, or one the module does not hold yet.
const runtime::module::ConstantEntry* global_constant(const runtime::module::Module& module,
                                                      const mir::ScalarSource& constant) {
  if (!constant.is_immediate() || !module.locked()) return nullptr;
  auto id = static_cast<std::uint32_t>(constant.immediate_word());
  if (id == 0xFFFFFFFFu || runtime::module::is_instance_local(id)) return nullptr;
  const auto& constants = module.global_scope.constants;
  std::uint32_t index = runtime::module::scoped_index(id);
  if (index >= constants.size() || constants[index].set == 0) return nullptr;
  return &constants[index];
}

std::uint64_t read_only_address(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

// The bounds and the element stride of a constant array layout whose range is not null.
std::optional<FixedArray> constant_array(const runtime::module::Module& module,
                                         const mir::ScalarSource& layout) {
  const std::byte* record = constant_record(module, layout);
  if (record == nullptr) return std::nullopt;
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
  const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header);
  if (array == nullptr) return std::nullopt;
  FixedArray answer{array->left, array->right, array->ascending(),
                    array->stride < 0 ? 0 - static_cast<std::uint64_t>(array->stride)
                                      : static_cast<std::uint64_t>(array->stride),
                    array->inner_layout};
  if (answer.ascending ? answer.right < answer.left : answer.left < answer.right) return std::nullopt;
  if (answer.stride > 0x7FFFFFFF) return std::nullopt;
  return answer;
}

}  // namespace

std::optional<FixedArray> Translator::known_array(const mir::ScalarSource& layout) const {
  if (layout.is_immediate()) return constant_array(module_, layout);
  std::uint32_t r = layout.local_index().value;
  return r < facts_.fixed_arrays.size() ? facts_.fixed_arrays[r] : std::nullopt;
}

x86::Gp Translator::offset_in_range(const mir::ScalarSource& index, std::int64_t left, std::int64_t right,
                                    bool ascending, const Label& outside) {
  // The offset from the left bound in the range's direction, tested as one unsigned comparison.
  x86::Gp offset = temp64();
  cc_.mov(offset, read(index));
  if (ascending) {
    cc_.sub(offset, constant_word(static_cast<std::uint64_t>(left)));
  } else {
    x86::Gp from = constant_word(static_cast<std::uint64_t>(left));
    cc_.sub(from, offset);
    offset = from;
  }
  x86::Gp span = temp64();
  cc_.mov(span, static_cast<std::uint64_t>(ascending ? right - left : left - right));
  cc_.cmp(offset, span);
  cc_.ja(outside);
  return offset;
}

std::pair<x86::Gp, x86::Gp> Translator::result_pair(const x86::Mem& area) {
  x86::Mem first = area;
  first.setSize(8);
  x86::Mem second = area;
  second.addOffset(8);
  second.setSize(8);
  x86::Gp one = temp64();
  x86::Gp two = temp64();
  cc_.mov(one, first);
  cc_.mov(two, second);
  return {one, two};
}

// An element of an array layout held in a register, of a constant array layout or a field of a constant
// record layout is found inline; other records and the cases that the inline code refuses go through the
// helper, and an index outside the array runs on the interpreter.
void Translator::index_lookup(std::uint32_t i, const ins::IndexLookup& lookup) {
  auto through_helper = [this, i, l = &lookup](const Label& done) {
    Label slow = cc_.newLabel();
    x86::Gp base = read(l->source.base);
    x86::Gp layout = read(l->source.layout);
    x86::Gp index = read(l->index);
    require_base(base, slow);
    x86::Mem results = stack_area(16);
    x86::Gp pointer = temp_pointer();
    cc_.lea(pointer, results);
    InvokeNode* invoke = invoke_helper(
        INDEX_LOOKUP,
        FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t, std::uint64_t, void*>(
            CallConvId::kHost));
    x86::Gp status = temp32();
    invoke->setArg(0, context_);
    invoke->setArg(1, base);
    invoke->setArg(2, layout);
    invoke->setArg(3, index);
    invoke->setArg(4, pointer);
    invoke->setRet(0, status);
    cc_.test(status, status);
    cc_.jnz(slow);
    auto [address, element_layout] = result_pair(results);
    define(l->result.base.value, address);
    define(l->result.layout.value, element_layout);
    cc_.jmp(done);
    slow_path(i, slow, done);
  };
  Label done = cc_.newLabel();
  Label helper = cc_.newLabel();
  if (lookup.source.layout.is_immediate() || known_array(lookup.source.layout)) {
    if (!constant_index_lookup(lookup, helper)) {
      through_helper(done);
      cc_.bind(done);
      return;
    }
  } else {
    std::optional<x86::Gp> kept =
        lookup.index.is_immediate() ? std::nullopt : kept_array_record(lookup.source.layout, helper);
    x86::Gp record = kept ? *kept : native_address(lookup.source.layout, helper);
    if (!kept) {
      Label array = cc_.newLabel();
      if (lookup.index.is_immediate()) runtime_field_lookup(i, lookup, record, array, helper, done);
      cc_.bind(array);
      cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
      cc_.jne(helper);
    }
    x86::Gp offset = runtime_element_offset(record, lookup.index, helper);
    x86::Gp base = temp64();
    cc_.mov(base, read(lookup.source.base));
    require_base(base, helper);
    cc_.add(base, offset);
    define(lookup.result.base.value, base);
    // The element's layout is read only when some code reads it.
    if (!dead_after(i, lookup.result.layout.value)) {
      x86::Gp inner = temp64();
      cc_.mov(inner, x86::qword_ptr(record, 32));
      define(lookup.result.layout.value, inner);
    }
  }
  cold_paths_.push_back([this, through_helper, helper, done] {
    cc_.bind(helper);
    through_helper(done);
  });
  cc_.bind(done);
}

// The field's offset and layout are read from the record's field table in place; a field number past the
// table goes to the helper, which reports it.
void Translator::runtime_field_lookup(std::uint32_t i, const ins::IndexLookup& lookup, const x86::Gp& record,
                                      const Label& not_record, const Label& helper, const Label& done) {
  const std::uint64_t index = lookup.index.immediate_word();
  if (index >= FIELDS_INDEXED_INLINE) return;
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record));
  cc_.jne(not_record);
  cc_.cmp(x86::dword_ptr(record, 8), static_cast<std::uint32_t>(index));
  cc_.jbe(helper);
  const auto entry =
      static_cast<std::int32_t>(mir::layouts::LAYOUT_RECORD_BYTES + mir::layouts::RECORD_FIELD_BYTES * index);
  x86::Gp base = temp64();
  cc_.mov(base, read(lookup.source.base));
  require_base(base, helper);
  cc_.add(base, x86::qword_ptr(record, entry));
  define(lookup.result.base.value, base);
  if (!dead_after(i, lookup.result.layout.value)) {
    x86::Gp inner = temp64();
    cc_.mov(inner, x86::qword_ptr(record, entry + 8));
    define(lookup.result.layout.value, inner);
  }
  cc_.jmp(done);
}

// A scalar field of a record whose layout is known only at run time (as one reached through an access
// value) is read at the offset of the record's field table; a field number past the table goes to `slow`.
void Translator::runtime_scalar_field(const ins::IndexLookupScalar& lookup, const x86::Gp& record,
                                      const Label& not_record, const Label& slow, const Label& done) {
  const std::uint64_t index = lookup.index.immediate_word();
  if (index >= FIELDS_INDEXED_INLINE) return;
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record));
  cc_.jne(not_record);
  cc_.cmp(x86::dword_ptr(record, 8), static_cast<std::uint32_t>(index));
  cc_.jbe(slow);
  const auto entry =
      static_cast<std::int32_t>(mir::layouts::LAYOUT_RECORD_BYTES + mir::layouts::RECORD_FIELD_BYTES * index);
  x86::Gp pointer = native_address(lookup.source.base, slow);
  cc_.add(pointer, x86::qword_ptr(record, entry));
  define(lookup.result.value, load_value(lookup.access_type, pointer));
  cc_.jmp(done);
}

bool Translator::constant_index_lookup(const ins::IndexLookup& lookup, const Label& helper) {
  if (std::optional<FixedArray> array = known_array(lookup.source.layout)) {
    x86::Gp offset = offset_in_range(lookup.index, array->left, array->right, array->ascending, helper);
    x86::Gp base = temp64();
    cc_.mov(base, read(lookup.source.base));
    require_base(base, helper);
    if (array->stride != 1) cc_.imul(offset, offset, static_cast<std::int32_t>(array->stride));
    cc_.add(base, offset);
    define(lookup.result.base.value, base);
    define(lookup.result.layout.value, constant_word(array->inner_layout));
    return true;
  }
  const std::byte* record = constant_record(module_, lookup.source.layout);
  if (record == nullptr) return false;
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
  if (std::holds_alternative<mir::layouts::ArrayLayout>(header)) return false;
  const auto* fields = std::get_if<mir::layouts::RecordLayoutHeader>(&header);
  if (fields == nullptr || !lookup.index.is_immediate()) return false;
  std::uint64_t index = lookup.index.immediate_word();
  if (index >= fields->num_fields) return false;
  mir::layouts::RecordField field = mir::layouts::read_field(record, static_cast<std::uint32_t>(index));
  if (field.offset > 0x7FFFFFFF) return false;
  x86::Gp base = temp64();
  cc_.mov(base, read(lookup.source.base));
  require_base(base, helper);
  if (field.offset != 0) cc_.add(base, static_cast<std::int32_t>(field.offset));
  define(lookup.result.base.value, base);
  define(lookup.result.layout.value, constant_word(field.layout));
  return true;
}

// With a constant layout the index is tested against the bounds and the element read in place; else the
// helper reads it.
void Translator::index_lookup_scalar(std::uint32_t i, const ins::IndexLookupScalar& lookup) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (std::optional<FixedArray> array = known_array(lookup.source.layout)) {
    x86::Gp offset = offset_in_range(lookup.index, array->left, array->right, array->ascending, slow);
    x86::Gp pointer = native_address(lookup.source.base, slow);
    if (array->stride != 1) cc_.imul(offset, offset, static_cast<std::int32_t>(array->stride));
    cc_.add(pointer, offset);
    define(lookup.result.value, load_value(lookup.access_type, pointer));
    slow_path(i, slow, done);
    cc_.bind(done);
    return;
  }
  if (!lookup.source.layout.is_immediate() && !lookup.index.is_immediate()) {
    if (std::optional<x86::Gp> record = kept_array_record(lookup.source.layout, slow)) {
      x86::Gp offset = runtime_element_offset(*record, lookup.index, slow);
      x86::Gp pointer = native_address(lookup.source.base, slow);
      cc_.add(pointer, offset);
      define(lookup.result.value, load_value(lookup.access_type, pointer));
      slow_path(i, slow, done);
      cc_.bind(done);
      return;
    }
  }
  if (!lookup.source.layout.is_immediate()) {
    x86::Gp record = native_address(lookup.source.layout, slow);
    Label array = cc_.newLabel();
    if (lookup.index.is_immediate()) runtime_scalar_field(lookup, record, array, slow, done);
    cc_.bind(array);
    runtime_index_lookup_scalar(lookup, record, slow);
    slow_path(i, slow, done);
    cc_.bind(done);
    return;
  }
  x86::Gp base = read(lookup.source.base);
  x86::Gp layout = read(lookup.source.layout);
  x86::Gp index = read(lookup.index);
  require_base(base, slow);
  x86::Mem result = stack_area(8);
  x86::Gp pointer = temp_pointer();
  cc_.lea(pointer, result);
  x86::Gp access = constant_word(static_cast<std::uint32_t>(lookup.access_type));
  InvokeNode* invoke = invoke_helper(
      SCALAR_ELEMENT,
      FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t, std::uint64_t, std::uint32_t, void*>(
          CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, base);
  invoke->setArg(2, layout);
  invoke->setArg(3, index);
  invoke->setArg(4, access);
  invoke->setArg(5, pointer);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(slow);
  x86::Gp value = temp64();
  result.setSize(8);
  cc_.mov(value, result);
  define(lookup.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

x86::Mem Translator::instance_entry(const std::vector<std::uint64_t>& instances, const std::uint64_t* words,
                                    std::uint32_t index, const Label& slow) {
  x86::Gp table = temp_pointer();
  x86::Gp instance = temp64();
  x86::Gp count = temp64();
  cc_.cmp(scope(), static_cast<std::uint32_t>(instances.size()));
  cc_.jae(slow);
  cc_.mov(table, reinterpret_cast<std::uint64_t>(instances.data()));
  cc_.mov(instance, x86::qword_ptr(table, scope().r64(), 3));
  cc_.mov(count, instance);
  cc_.shr(count, 32);
  cc_.cmp(count.r32(), index);
  cc_.jbe(slow);
  // The entry's byte offset: (first + index) * 16.
  cc_.mov(instance.r32(), instance.r32());
  cc_.add(instance, index);
  cc_.shl(instance, 4);
  cc_.mov(table, reinterpret_cast<std::uint64_t>(words));
  return x86::qword_ptr(table, instance);
}

// A global variable's words are known once the module is locked; an instance's are read from the flattened
// tables by the running scope. Variables outside the tables or not elaborated run on the interpreter, which
// reports them.
bool Translator::variable_lookup(std::uint32_t i, const ins::VariableLookup& lookup) {
  if (!lookup.variable.is_immediate() || !module_.locked() || !module_.jit) return false;
  auto id = static_cast<std::uint32_t>(lookup.variable.immediate_word());
  if (id == 0xFFFFFFFFu) return false;
  std::uint32_t index = runtime::module::scoped_index(id);
  if (!runtime::module::is_instance_local(id)) {
    const std::vector<runtime::module::VariableEntry>& variables = module_.global_scope.variables;
    if (index >= variables.size()) return false;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> words = lookup_words(variables[index]);
    if (!words) return false;
    define(lookup.result.base.value, constant_word(words->first));
    define(lookup.result.layout.value, constant_word(words->second));
    return true;
  }
  const VariableTables& tables = module_.jit->variables;
  if (tables.instances.empty()) return false;
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Mem entry = instance_entry(tables.instances, tables.words.data(), index, slow);
  x86::Gp address = temp64();
  x86::Gp layout = temp64();
  cc_.mov(layout, entry.cloneAdjusted(8));
  cc_.cmp(layout, -1);
  cc_.je(slow);
  cc_.mov(address, entry);
  define(lookup.result.base.value, address);
  define(lookup.result.layout.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

void Translator::constant_lookup(const ins::ConstantLookup& lookup) {
  if (const runtime::module::ConstantEntry* entry = global_constant(module_, lookup.constant)) {
    define(lookup.result.base.value, constant_word(read_only_address(entry->value)));
    define(lookup.result.layout.value, constant_word(read_only_address(entry->layout)));
    return;
  }
  x86::Gp constant = read(lookup.constant);
  x86::Mem results = stack_area(16);
  x86::Gp pointer = temp_pointer();
  cc_.lea(pointer, results);
  InvokeNode* invoke =
      invoke_helper(CONSTANT_LOOKUP, FuncSignatureT<void, void*, std::uint32_t, void*>(CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, constant.r32());
  invoke->setArg(2, pointer);
  auto [value, layout] = result_pair(results);
  define(lookup.result.base.value, value);
  define(lookup.result.layout.value, layout);
}

// Found inline in the allocator's table as its `find` finds it; an ID of no live object runs on the
// interpreter, which reports it. The ID of the last lookup (or of the object that the last allocation made
// with an inline default) in the same straight-line code, with nothing between that frees an object, gives
// what was found then; another ID is looked up in the cold code.
void Translator::allocation_lookup(std::uint32_t i, const ins::AllocationLookup& lookup) {
  Label done = cc_.newLabel();
  x86::Gp id = read(lookup.allocation);
  std::uint32_t base_result = lookup.result.base.value;
  std::uint32_t layout_result = lookup.result.layout.value;
  // A record read at offsets known when the code is built leaves the layout unread: it is not loaded.
  bool with_layout = !unread_operand(layout_result) && !dead_after(i, layout_result);
  if (found_allocation_ && (found_allocation_->with_layout || !with_layout)) {
    Label other = cc_.newLabel();
    cc_.cmp(id, found_allocation_->id);
    cc_.jne(other);
    define(base_result, found_allocation_->value);
    if (with_layout) define(layout_result, found_allocation_->layout);
    cold_paths_.push_back([this, i, id, other, done, base_result, layout_result, with_layout] {
      cc_.bind(other);
      Label slow = cc_.newLabel();
      FoundAllocation found{id, temp64(), temp64(), with_layout};
      find_allocation(id, found, slow);
      define(base_result, found.value);
      if (with_layout) define(layout_result, found.layout);
      cc_.jmp(done);
      slow_path(i, slow, done);
    });
    cc_.bind(done);
    return;
  }
  Label slow = cc_.newLabel();
  FoundAllocation found{new_int64(cc_, "found_id"), new_int64(cc_, "found_value"),
                        new_int64(cc_, "found_layout"), with_layout};
  cc_.mov(found.id, id);
  find_allocation(id, found, slow);
  define(base_result, found.value);
  if (with_layout) define(layout_result, found.layout);
  cold_paths_.push_back([this, i, slow, done, found, base_result, layout_result] {
    cc_.bind(slow);
    interpret(i);
    cc_.mov(found.value, read_register(base_result));
    if (found.with_layout) cc_.mov(found.layout, read_register(layout_result));
    cc_.jmp(done);
  });
  cc_.bind(done);
  found_allocation_ = found;
}

void Translator::find_allocation(const x86::Gp& id, const FoundAllocation& found, const Label& slow) {
  using Table = memory::allocator::AllocationTable;
  static_assert(Table::OFFSET_BITS < memory::SEGMENT_SHIFT, "a value offset leaves room for the region tag");
  x86::Gp table = temp_pointer();
  x86::Gp slot = temp64();
  x86::Gp word = temp64();
  x86::Gp generation = temp64();
  const x86::Gp& value = found.value;
  cc_.mov(table, reinterpret_cast<std::uint64_t>(&module_.allocator.live_slots()));
  // The slot is the ID's low word less one: a low word of 0 gives 2^64 - 1, past every table.
  cc_.mov(slot.r32(), id.r32());
  cc_.sub(slot, 1);
  cc_.cmp(slot, x86::qword_ptr(table, offsetof(Table::Slots, count)));
  cc_.jae(slow);
  cc_.mov(word, x86::qword_ptr(table, offsetof(Table::Slots, words)));
  if (found.with_layout) {
    x86::Gp layouts = temp_pointer();
    cc_.mov(layouts, x86::qword_ptr(table, offsetof(Table::Slots, layouts)));
    // The layout does not wait on the word: both are read by the slot alone.
    cc_.mov(found.layout, x86::qword_ptr(layouts, slot, 3));
  }
  cc_.mov(word, x86::qword_ptr(word, slot, 3));
  cc_.mov(generation, id);
  cc_.shr(generation, 32);
  cc_.mov(value, word);
  cc_.shr(value, Table::OFFSET_BITS);
  cc_.cmp(value, generation);
  cc_.jne(slow);
  cc_.mov(value, word);
  cc_.shl(value, 64 - Table::OFFSET_BITS);
  cc_.shr(value, 64 - Table::OFFSET_BITS);
  cc_.test(value, value);
  cc_.jz(slow);
  cc_.bts(value, imm(memory::SEGMENT_SHIFT));
  static_assert(static_cast<unsigned>(memory::Segment::Allocator) == 1,
                "the allocator's region tag is one bit");
}

void Translator::allocate(std::uint32_t i, const mir::ScalarSource& layout, const mir::ScalarSource* source,
                          mir::LocalIndex result) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  // A default value known now is written inline into an object that the helper leaves unset.
  std::optional<std::vector<std::byte>> image =
      source == nullptr ? default_image(module_, layout) : std::nullopt;
  x86::Gp layout_value = read(layout);
  x86::Gp allocation = temp64();
  x86::Mem value_word;
  InvokeNode* invoke = nullptr;
  if (image) {
    value_word = stack_area(8);
    x86::Gp value_pointer = temp_pointer();
    cc_.lea(value_pointer, value_word);
    // Operands are all emitted before the call.
    x86::Gp size = constant_word(memory::allocator::value_size(constant_record(module_, layout)));
    invoke = invoke_helper(
        ALLOCATE_UNSET,
        FuncSignatureT<std::uint64_t, void*, std::uint64_t, std::uint64_t, void*>(CallConvId::kHost));
    invoke->setArg(2, size);
    invoke->setArg(3, value_pointer);
  } else {
    x86::Gp source_value = source != nullptr ? read(*source) : constant_word(0);
    x86::Gp from = constant_word(source != nullptr ? 1 : 0);
    invoke = invoke_helper(
        ALLOCATE,
        FuncSignatureT<std::uint64_t, void*, std::uint64_t, std::uint64_t, std::uint32_t>(CallConvId::kHost));
    invoke->setArg(2, source_value);
    invoke->setArg(3, from.r32());
  }
  invoke->setArg(0, context_);
  invoke->setArg(1, layout_value);
  invoke->setRet(0, allocation);
  cc_.test(allocation, allocation);
  cc_.jz(slow);
  define(result.value, allocation);
  if (!image) {
    found_allocation_.reset();
    slow_path(i, slow, done);
    cc_.bind(done);
    return;
  }
  x86::Gp value = temp_pointer();
  value_word.setSize(8);
  cc_.mov(value, value_word);
  write_image(value, *image);
  // The new object is found: its ID, its value's address on the allocator and the layout it shares.
  FoundAllocation found{new_int64(cc_, "found_id"), new_int64(cc_, "found_value"),
                        new_int64(cc_, "found_layout")};
  cc_.mov(found.id, allocation);
  cc_.mov(found.value, value);
  cc_.sub(found.value, x86::qword_ptr(context_, ALLOCATOR_BASE));
  cc_.bts(found.value, imm(memory::SEGMENT_SHIFT));
  static_assert(static_cast<unsigned>(memory::Segment::Allocator) == 1,
                "the allocator's region tag is one bit");
  cc_.mov(found.layout, layout_value);
  std::uint32_t result_register = result.value;
  cold_paths_.push_back([this, i, slow, done, found, result_register] {
    cc_.bind(slow);
    interpret(i);
    Label missing = cc_.newLabel();
    cc_.mov(found.id, read_register(result_register));
    find_allocation(found.id, found, missing);
    cc_.jmp(done);
    // The object that the interpreter allocated is live.
    cc_.bind(missing);
    cc_.ud2();
  });
  cc_.bind(done);
  found_allocation_ = found;
}

void Translator::write_image(const x86::Gp& target, const std::vector<std::byte>& image) {
  std::size_t at = 0;
  for (; at + 8 <= image.size(); at += 8) {
    std::int64_t word = 0;
    std::memcpy(&word, image.data() + at, 8);
    x86::Mem place = x86::qword_ptr(target, static_cast<std::int32_t>(at));
    if (word == static_cast<std::int32_t>(word)) {
      cc_.mov(place, imm(word));
    } else {
      x86::Gp bits = temp64();
      cc_.mov(bits, imm(word));
      cc_.mov(place, bits);
    }
  }
  for (std::size_t width : {4, 2, 1}) {
    if (image.size() - at < width) continue;
    std::int32_t part = 0;
    std::memcpy(&part, image.data() + at, width);
    cc_.mov(x86::ptr(target, static_cast<std::int32_t>(at), static_cast<std::uint32_t>(width)), imm(part));
    at += width;
  }
}

// The record is written inline on the temp stack by the interpreter's rules: bounds that do not fit in 32
// bits, lengths of 2^32 - 1 and more, sizes of 2^63 and more and a null element layout run on the
// interpreter, which reports them. A durable record moves the mark past itself.
void Translator::create_array_layout(std::uint32_t i, const ins::CreateArrayLayout& create) {
  if (create.storage.kind != mir::Storage::Kind::TempStack) {
    interpret(i);
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label counted = cc_.newLabel();
  x86::Gp left = temp64();
  x86::Gp right = temp64();
  x86::Gp probe = temp64();
  for (const auto& [bound, source] : {std::pair{left, &create.left}, std::pair{right, &create.right}}) {
    cc_.mov(bound, read(*source));
    cc_.movsxd(probe, bound.r32());
    cc_.cmp(probe, bound);
    cc_.jne(slow);
  }
  x86::Gp inner = temp64();
  cc_.mov(inner, read(create.inner_layout));
  cc_.test(inner, inner);
  cc_.jz(slow);
  // A mask of all ones for a descending range, to negate by with (x ^ mask) - mask.
  x86::Gp direction = temp64();
  x86::Gp mask = temp64();
  x86::Gp asked = read(create.ascending);
  cc_.xor_(direction.r32(), direction.r32());
  cc_.test(asked, asked);
  cc_.setne(direction.r8());
  cc_.mov(mask, direction);
  cc_.sub(mask, 1);
  // The length: 0 for a null range, else the distance plus one.
  x86::Gp distance = temp64();
  x86::Gp length = temp64();
  x86::Gp longest = constant_word(0xFFFFFFFFu);
  cc_.mov(distance, right);
  cc_.sub(distance, left);
  cc_.xor_(distance, mask);
  cc_.sub(distance, mask);
  cc_.xor_(length.r32(), length.r32());
  cc_.test(distance, distance);
  cc_.js(counted);
  cc_.cmp(distance, longest);
  cc_.jae(slow);
  cc_.lea(length, x86::ptr(distance, 1));
  cc_.bind(counted);
  // Below 2^32 elements, a product of 2^63 or more overflows or turns negative as a signed one.
  x86::Gp stride = temp64();
  x86::Gp size = temp64();
  cc_.mov(stride, read(create.element_size));
  cc_.mov(size, length);
  cc_.imul(size, stride);
  cc_.jo(slow);
  cc_.test(size, size);
  cc_.js(slow);
  cc_.xor_(stride, mask);
  cc_.sub(stride, mask);
  cc_.shl(size, 1);
  cc_.or_(size, direction);
  auto [node, layout] = reserve_temp(mir::layouts::LAYOUT_RECORD_BYTES, slow);
  cc_.mov(x86::qword_ptr(node), constant_word(static_cast<std::uint64_t>(mir::layouts::LayoutKind::Array)));
  cc_.mov(x86::dword_ptr(node, 8), left.r32());
  cc_.mov(x86::dword_ptr(node, 12), right.r32());
  cc_.mov(x86::qword_ptr(node, 16), stride);
  cc_.mov(x86::qword_ptr(node, 24), size);
  cc_.mov(x86::qword_ptr(node, 32), inner);
  if (create.storage.durable) keep_temp_mark();
  define(create.result.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::deallocate(const ins::Deallocate& deallocate) {
  x86::Gp allocation = read(deallocate.allocation);
  InvokeNode* invoke =
      invoke_helper(DEALLOCATE, FuncSignatureT<void, void*, std::uint64_t>(CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, allocation);
}

// A constant of the running instance is read from the flattened tables by the running scope. Constants
// outside the tables or without a scalar value run on the interpreter, which reports them.
bool Translator::instance_constant_scalar(std::uint32_t i, const ins::ConstantLookupScalar& lookup) {
  if (!lookup.constant.is_immediate() || !module_.locked() || !module_.jit) return false;
  auto id = static_cast<std::uint32_t>(lookup.constant.immediate_word());
  if (id == 0xFFFFFFFFu || !runtime::module::is_instance_local(id)) return false;
  const ConstantTables& tables = module_.jit->constants;
  if (tables.instances.empty()) return false;
  std::uint32_t index = runtime::module::scoped_index(id);
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Mem entry = instance_entry(tables.instances, tables.words.data(), index, slow);
  cc_.cmp(entry.cloneAdjusted(8), 0);
  cc_.jne(slow);
  x86::Gp value = temp64();
  cc_.mov(value, entry);
  define(lookup.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

// A global constant's value is read from the read-only heap once, an instance's from the flattened tables;
// others through the helper.
void Translator::constant_lookup_scalar(std::uint32_t i, const ins::ConstantLookupScalar& lookup) {
  if (const runtime::module::ConstantEntry* entry = global_constant(module_, lookup.constant)) {
    const std::byte* record = constant_record(module_, read_only_address(entry->layout));
    const std::uint64_t length = module_.read_only_heap.length();
    if (record != nullptr && entry->value <= length && length - entry->value >= 8) {
      std::uint64_t value = runtime::interpreter::read_discrete(
          module_.read_only_heap.base() + entry->value, runtime::interpreter::scalar_access_of(record));
      define(lookup.result.value, constant_word(value));
      return;
    }
  }
  if (instance_constant_scalar(i, lookup)) return;
  x86::Gp constant = read(lookup.constant);
  InvokeNode* invoke = invoke_helper(CONSTANT_LOOKUP_SCALAR,
                                     FuncSignatureT<std::uint64_t, void*, std::uint32_t>(CallConvId::kHost));
  x86::Gp value = temp64();
  invoke->setArg(0, context_);
  invoke->setArg(1, constant.r32());
  invoke->setRet(0, value);
  define(lookup.result.value, value);
}

// A constant layout's size is folded; an array layout held in a register is read from its size word, and
// any other layout is left to the interpreter.
void Translator::layout_size(std::uint32_t i, const ins::LayoutSize& size) {
  if (const std::byte* record = constant_record(module_, size.layout)) {
    define(size.result.value, constant_word(runtime::interpreter::layout_size(record)));
    return;
  }
  if (size.layout.is_immediate()) {
    interpret(i);
    return;
  }
  // By the record's kind: arrays first, then records, floating-point and discrete scalars, whose access
  // types 0 to 6 take 1, 1, 2, 2, 4, 4 and 8 bytes.
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label known = cc_.newLabel();
  Label not_array = cc_.newLabel();
  Label scalar = cc_.newLabel();
  x86::Gp record = native_address(size.layout, slow);
  x86::Gp bytes = temp64();
  x86::Gp kind = temp32();
  cc_.mov(kind, x86::dword_ptr(record));
  cc_.cmp(kind, static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(not_array);
  cc_.mov(bytes, x86::qword_ptr(record, 24));
  cc_.shr(bytes, 1);
  cc_.jmp(known);
  cc_.bind(not_array);
  cc_.cmp(kind, static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record));
  cc_.jne(scalar);
  cc_.mov(bytes, x86::qword_ptr(record, 16));
  cc_.jmp(known);
  cc_.bind(scalar);
  cc_.mov(bytes, 8);
  cc_.cmp(kind, static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp));
  cc_.je(known);
  cc_.cmp(kind, static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete));
  cc_.jne(slow);
  x86::Gp access = temp32();
  cc_.mov(access, x86::dword_ptr(record, 28));
  cc_.cmp(access, 6);
  cc_.ja(slow);
  cc_.shr(access, 1);
  cc_.mov(bytes, 1);
  cc_.shl(bytes, access.r8());
  cc_.bind(known);
  define(size.result.value, bytes);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// The element layout of an array or the layout of a record's field; anything else runs interpreted.
void Translator::inner_layout(std::uint32_t i, const ins::InnerLayout& inner) {
  namespace layouts = mir::layouts;
  const auto field_offset =
      static_cast<std::int32_t>(layouts::LAYOUT_RECORD_BYTES + layouts::RECORD_FIELD_BYTES * inner.index + 8);
  if (const std::byte* record = constant_record(module_, inner.layout)) {
    layouts::LayoutHeader header = layouts::read_layout(record);
    if (const auto* array = std::get_if<layouts::ArrayLayout>(&header)) {
      define(inner.result.value, constant_word(array->inner_layout));
      return;
    }
    const auto* fields = std::get_if<layouts::RecordLayoutHeader>(&header);
    if (fields == nullptr || inner.index >= fields->num_fields) {
      interpret(i);
      return;
    }
    define(inner.result.value, constant_word(layouts::read_field(record, inner.index).layout));
    return;
  }
  if (inner.layout.is_immediate() || inner.index > 0xFFFFFF) {
    interpret(i);
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label known = cc_.newLabel();
  Label not_array = cc_.newLabel();
  x86::Gp record = native_address(inner.layout, slow);
  x86::Gp layout = temp64();
  x86::Gp kind = temp32();
  cc_.mov(kind, x86::dword_ptr(record));
  cc_.cmp(kind, static_cast<std::uint32_t>(layouts::LayoutKind::Array));
  cc_.jne(not_array);
  cc_.mov(layout, x86::qword_ptr(record, 32));
  cc_.jmp(known);
  cc_.bind(not_array);
  cc_.cmp(kind, static_cast<std::uint32_t>(layouts::LayoutKind::Record));
  cc_.jne(slow);
  cc_.cmp(x86::dword_ptr(record, 8), inner.index);
  cc_.jbe(slow);
  cc_.mov(layout, x86::qword_ptr(record, field_offset));
  cc_.bind(known);
  define(inner.result.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// A slice in its array's direction and inside its range, with its layout record built in the frame or on the
// temp stack: bounds and stride known for a constant array layout, read from the record for another. Null
// slices, every error and other storage are left to the interpreter.
bool Translator::slice_lookup(std::uint32_t i, const ins::SliceLookup& slice) {
  const mir::Storage& storage = slice.storage;
  bool in_frame = storage.kind == mir::Storage::Kind::CallStack;
  if (!in_frame && (storage.kind != mir::Storage::Kind::TempStack || storage.durable)) return false;
  std::optional<FixedArray> array = known_array(slice.source.layout);
  if (array && !slice.ascending.is_immediate()) array.reset();
  if (array && (slice.ascending.immediate_word() != 0) != array->ascending) return false;
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp first = temp64();  // byte offset of the left bound
  x86::Gp size = temp64();
  x86::Gp stride = temp64();
  x86::Gp inner = temp64();
  x86::Gp direction = temp64();
  if (array) {
    // Offsets of both bounds from the array's left bound, in its direction; each within the range, the
    // right one not before the left one.
    bool ascending = array->ascending;
    auto offset_of = [&](const mir::ScalarSource& bound) {
      x86::Gp offset = temp64();
      if (ascending) {
        cc_.mov(offset, read(bound));
        cc_.sub(offset, constant_word(static_cast<std::uint64_t>(array->left)));
      } else {
        cc_.mov(offset, static_cast<std::uint64_t>(array->left));
        cc_.sub(offset, read(bound));
      }
      return offset;
    };
    cc_.mov(first, offset_of(slice.left));
    x86::Gp last = offset_of(slice.right);
    x86::Gp span = constant_word(
        static_cast<std::uint64_t>(ascending ? array->right - array->left : array->left - array->right));
    cc_.cmp(first, span);
    cc_.ja(slow);
    cc_.cmp(last, span);
    cc_.ja(slow);
    cc_.cmp(last, first);
    cc_.jb(slow);
    cc_.mov(size, last);
    cc_.sub(size, first);
    cc_.add(size, 1);
    if (array->stride != 1) {
      cc_.imul(size, size, static_cast<std::int32_t>(array->stride));
      cc_.imul(first, first, static_cast<std::int32_t>(array->stride));
    }
    auto signed_stride = static_cast<std::int64_t>(array->stride);
    cc_.mov(stride, constant_word(static_cast<std::uint64_t>(ascending ? signed_stride : -signed_stride)));
    cc_.mov(inner, constant_word(array->inner_layout));
    cc_.mov(direction, constant_word(ascending ? 1 : 0));
  } else {
    x86::Gp record = array_record(slice.source.layout, slow);
    cc_.mov(direction, x86::qword_ptr(record, 24));
    cc_.and_(direction, 1);
    if (slice.ascending.is_immediate()) {
      cc_.cmp(direction, slice.ascending.immediate_word() != 0 ? 1 : 0);
    } else {
      x86::Gp asked = temp64();
      cc_.xor_(asked.r32(), asked.r32());
      x86::Gp value = read(slice.ascending);
      cc_.test(value, value);
      cc_.setne(asked.r8());
      cc_.cmp(direction, asked);
    }
    cc_.jne(slow);
    // Both bounds inside the range; the right one not before the left one in the array's direction.
    cc_.mov(first, runtime_element_offset(record, slice.left, slow));
    runtime_element_offset(record, slice.right, slow);
    x86::Gp mask = descending_mask(record);
    x86::Gp length = temp64();
    cc_.mov(length, read(slice.right));
    cc_.sub(length, read(slice.left));
    cc_.xor_(length, mask);
    cc_.sub(length, mask);
    cc_.js(slow);
    cc_.add(length, 1);
    cc_.mov(stride, x86::qword_ptr(record, 16));
    cc_.mov(size, stride);
    cc_.xor_(size, mask);
    cc_.sub(size, mask);
    cc_.imul(size, length);
    cc_.mov(inner, x86::qword_ptr(record, 32));
  }
  x86::Gp address = temp64();
  cc_.mov(address, read(slice.source.base));
  cc_.add(address, first);
  // The slice's layout record: kind, bounds, stride, size and direction, the element layout.
  x86::Gp node = temp_pointer();
  x86::Gp layout = temp64();
  if (in_frame) {
    cc_.lea(node, x86::ptr(frame_, frame_offset(storage.first.value)));
    cc_.mov(layout, frame_slot_address(storage.first.value));
  } else {
    auto [pointer, segmented] = reserve_temp(mir::layouts::LAYOUT_RECORD_BYTES, slow);
    cc_.mov(node, pointer);
    cc_.mov(layout, segmented);
  }
  x86::Gp bound = temp64();
  cc_.mov(x86::qword_ptr(node), constant_word(static_cast<std::uint64_t>(mir::layouts::LayoutKind::Array)));
  cc_.mov(bound, read(slice.left));
  cc_.mov(x86::dword_ptr(node, 8), bound.r32());
  cc_.mov(bound, read(slice.right));
  cc_.mov(x86::dword_ptr(node, 12), bound.r32());
  cc_.mov(x86::qword_ptr(node, 16), stride);
  cc_.shl(size, 1);
  cc_.or_(size, direction);
  cc_.mov(x86::qword_ptr(node, 24), size);
  cc_.mov(x86::qword_ptr(node, 32), inner);
  define(slice.result.base.value, address);
  define(slice.result.layout.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

std::pair<x86::Gp, x86::Gp> Translator::reserve_temp_top(std::uint32_t bytes, const Label& slow) {
  if (bytes % 8 != 0 || bytes > 0x7FFFFFF8u)
    invariant("an inline temp-stack reservation is a multiple of 8 bytes");
  x86::Gp state = temp_pointer();
  x86::Gp top = temp64();
  x86::Gp new_top = temp64();
  cc_.mov(state, x86::qword_ptr(context_, INTERPRETER));
  cc_.mov(top.r32(), x86::dword_ptr(state, TEMP_TOP_OFFSET));
  cc_.lea(new_top, x86::ptr(top, static_cast<std::int32_t>(bytes)));
  cc_.cmp(new_top.r32(), x86::dword_ptr(state, TEMP_COMMITTED_OFFSET));
  cc_.ja(slow);
  cc_.mov(x86::dword_ptr(state, TEMP_TOP_OFFSET), new_top.r32());
  return {top, new_top};
}

std::pair<x86::Gp, x86::Gp> Translator::reserve_temp(std::uint32_t bytes, const Label& slow) {
  auto [top, new_top] = reserve_temp_top(bytes, slow);
  x86::Gp pointer = temp_pointer();
  cc_.mov(pointer, x86::qword_ptr(context_, context_field(offsetof(NativeContext, temp_stack))));
  cc_.add(pointer, top);
  x86::Gp address = temp64();
  cc_.mov(address, memory::make_address(memory::Segment::TempStack, 0));
  cc_.or_(address, top);
  return {pointer, address};
}

void Translator::keep_temp_mark() {
  x86::Gp state = temp_pointer();
  x86::Gp top = temp32();
  cc_.mov(state, x86::qword_ptr(context_, INTERPRETER));
  cc_.mov(top, x86::dword_ptr(state, TEMP_TOP_OFFSET));
  cc_.mov(x86::dword_ptr(context_, MARK), top);
}

void Translator::reset_temp_top() {
  x86::Gp state = temp_pointer();
  x86::Gp mark = temp32();
  cc_.mov(state, x86::qword_ptr(context_, INTERPRETER));
  cc_.mov(mark, x86::dword_ptr(context_, MARK));
  cc_.mov(x86::dword_ptr(state, TEMP_TOP_OFFSET), mark);
}

// A durable reservation keeps its space past the next ResetTsp: the mark moves to the new top.
void Translator::reserve_tsp(std::uint32_t i, const ins::ReserveTsp& reserve) {
  x86::Gp size = read(reserve.size);
  InvokeNode* invoke =
      invoke_helper(RESERVE_TSP, FuncSignatureT<std::uint64_t, void*, std::uint64_t>(CallConvId::kHost));
  x86::Gp address = temp64();
  invoke->setArg(0, context_);
  invoke->setArg(1, size);
  invoke->setRet(0, address);
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  cc_.test(address, address);
  cc_.jz(slow);
  define(reserve.result.value, address);
  if (reserve.durable) keep_temp_mark();
  slow_path(i, slow, done);
  cc_.bind(done);
}

namespace {

// Helper slot 22: the scalar flag, the value (two words), the target (two words) and the bounds.
using FillSignature = FuncSignatureT<std::uint32_t, void*, std::uint32_t, std::uint64_t, std::uint64_t,
                                     std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>;

}  // namespace

void Translator::fill_through_helper(std::uint32_t i, bool scalar, const std::array<x86::Gp, 6>& words) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (!scalar) require_base(words[0], slow);
  require_base(words[2], slow);
  x86::Gp scalar_flag = constant_word(scalar ? 1 : 0);
  InvokeNode* invoke = invoke_helper(FILL, FillSignature(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, scalar_flag);
  for (std::uint32_t k = 0; k < words.size(); ++k) invoke->setArg(2 + k, words[k]);
  invoke->setRet(0, status);
  finish_status_call(i, status, slow, done);
}

void Translator::fill(std::uint32_t i, const ins::Fill& fill) {
  std::array<x86::Gp, 6> words = {read(fill.value.base),    read(fill.value.layout), read(fill.target.base),
                                  read(fill.target.layout), read(fill.left),         read(fill.right)};
  fill_through_helper(i, false, words);
}

void Translator::fill_scalar_bytes(const ins::FillScalar& fill, const Label& general, const Label& done) {
  x86::Gp base = read(fill.target.base);
  require_base(base, general);
  x86::Gp record = native_address(fill.target.layout, general);
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(general);
  x86::Gp word = temp64();
  cc_.mov(word, x86::qword_ptr(record, 16));
  cc_.add(word, 1);
  cc_.test(word, ~std::int32_t{2});
  cc_.jnz(general);  // a stride of 1 or -1
  Label byte_elements = cc_.newLabel();
  cc_.mov(word, x86::qword_ptr(record, 32));
  using runtime::module::BuiltinLayout;
  for (BuiltinLayout element : {BuiltinLayout::StdUlogic, BuiltinLayout::Bit, BuiltinLayout::Character}) {
    cc_.cmp(word, constant_word(
                      memory::make_address(memory::Segment::ReadOnlyHeap, module_.builtin_layout(element))));
    cc_.je(byte_elements);
  }
  cc_.jmp(general);
  cc_.bind(byte_elements);
  // The offsets of the first and last index in the array's direction; a null range fills nothing, an index
  // outside the array's range takes the helper, which fails.
  x86::Gp low = temp64();
  x86::Gp high = temp64();
  cc_.movsxd(low, x86::dword_ptr(record, 8));
  cc_.movsxd(high, x86::dword_ptr(record, 12));
  x86::Gp left = read(fill.left);
  x86::Gp right = read(fill.right);
  x86::Gp first = temp64();
  x86::Gp last = temp64();
  Label descending = cc_.newLabel();
  Label offsets = cc_.newLabel();
  cc_.test(x86::byte_ptr(record, 24), 1);
  cc_.jz(descending);
  cc_.cmp(left, right);
  cc_.jg(done);
  cc_.cmp(left, low);
  cc_.jl(general);
  cc_.cmp(right, high);
  cc_.jg(general);
  cc_.mov(first, left);
  cc_.sub(first, low);
  cc_.mov(last, right);
  cc_.sub(last, low);
  cc_.jmp(offsets);
  cc_.bind(descending);
  cc_.cmp(left, right);
  cc_.jl(done);
  cc_.cmp(left, low);
  cc_.jg(general);
  cc_.cmp(right, high);
  cc_.jl(general);
  cc_.mov(first, low);
  cc_.sub(first, left);
  cc_.mov(last, low);
  cc_.sub(last, right);
  cc_.bind(offsets);
  x86::Gp to = native_address(fill.target.base, general);
  cc_.add(to, first);
  cc_.sub(last, first);
  cc_.add(last, 1);
  x86::Gp pattern = temp64();
  cc_.movzx(pattern.r32(), read(fill.value).r8());
  cc_.imul(pattern, constant_word(0x0101010101010101ull));
  fill_bytes(to, last, pattern);
  cc_.jmp(done);
}

void Translator::fill_scalar(std::uint32_t i, const ins::FillScalar& fill) {
  Label general = cc_.newLabel();
  Label filled = cc_.newLabel();
  fill_scalar_bytes(fill, general, filled);
  cc_.bind(general);
  x86::Gp none = temp64();
  cc_.xor_(none.r32(), none.r32());
  std::array<x86::Gp, 6> words = {read(fill.value),       none,
                                  read(fill.target.base), read(fill.target.layout),
                                  read(fill.left),        read(fill.right)};
  fill_through_helper(i, true, words);
  cc_.bind(filled);
}

}  // namespace jit::translate

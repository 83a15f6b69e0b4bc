// Composite signals of a constant value layout in native code: the leaves' values read from the signal table
// and their transactions scheduled by the scalar drivers' inline code, leaf by leaf, through ID views whose
// layout holds the IDs packed in walk order (checked once per layout by a helper, then found in a table).
#include <bit>

#include "jit/state.h"
#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/leaves.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/kernel.h"

namespace jit::translate {

namespace {

constexpr std::int32_t SIGNALS = context_field(offsetof(NativeContext, signals));
constexpr std::uint32_t SIGNAL_STATE_SIZE = sizeof(runtime::SignalState);
constexpr std::int32_t DRIVERS = context_field(offsetof(NativeContext, drivers));
constexpr std::int32_t DRIVER_COUNT = context_field(offsetof(NativeContext, driver_count));
constexpr std::int32_t DELTA_FORCED = context_field(offsetof(NativeContext, fast_path_flag));
constexpr std::uint32_t SCALAR_DRIVER_SIZE = sizeof(runtime::ScalarDriver);
constexpr std::uint32_t CHECK_PACKED_IDS = 29;
constexpr std::uint32_t CHECK_PACKED_RECORD = 36;
// The value word a record layout is kept with in the packed views: no layout word, which is never 0.
constexpr std::uint64_t NO_VALUE_LAYOUT = 0;

// A walk outside the read-only heap of the locked module.
struct OutsideHeap {};

// The read-only heap of the locked module, and the value walked under the allocator's tag from offset 0.
class LeafMemory : public mir::layouts::Memory {
 public:
  explicit LeafMemory(const runtime::module::Module& module) : module_(module) {}

  std::byte* resolve(std::uint64_t address) const override {
    std::uint64_t offset = memory::segment_offset(address);
    if (memory::segment_tag(address) != static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap) ||
        offset >= module_.read_only_heap.length())
      throw OutsideHeap{};
    return const_cast<std::byte*>(module_.read_only_heap.base()) + offset;
  }

 private:
  const runtime::module::Module& module_;
};

mir::AccessType leaf_access(const mir::layouts::Leaf& leaf) {
  using A = mir::AccessType;
  if (leaf.is_fp) return A::U64;
  switch (leaf.width) {
    case 1:
      return leaf.is_signed ? A::I8 : A::U8;
    case 2:
      return leaf.is_signed ? A::I16 : A::U16;
    case 4:
      return leaf.is_signed ? A::I32 : A::U32;
    default:
      return A::U64;
  }
}

}  // namespace

std::optional<Translator::ValueLeaves> Translator::value_leaves(const mir::ScalarSource& layout,
                                                                std::size_t limit) const {
  if (!module_.jit) return std::nullopt;
  std::optional<std::uint64_t> found = constant_composite_size(module_, layout, 0x10000);
  if (!found) return std::nullopt;
  std::uint64_t size = *found;
  ValueLeaves answer{{}, static_cast<std::uint32_t>((size + 7) / 8 * 8)};
  const std::uint64_t base = memory::make_address(memory::Segment::Allocator, 0);
  LeafMemory memory(module_);
  bool fits = true;
  try {
    mir::layouts::for_each_leaf(memory, layout.immediate_word(), base, [&](const mir::layouts::Leaf& leaf) {
      if (answer.leaves.size() == limit || leaf.address - base + leaf.width > size) {
        fits = false;
        return;
      }
      answer.leaves.push_back({static_cast<std::int32_t>(leaf.address - base), leaf_access(leaf)});
    });
  } catch (const OutsideHeap&) {
    return std::nullopt;
  }
  if (!fits || answer.leaves.empty()) return std::nullopt;
  return answer;
}

x86::Gp Translator::packed_id_view(const mir::CompositeSource& view, const mir::ScalarSource& value_layout,
                                   const Label& other) {
  x86::Gp layout = temp64();
  cc_.mov(layout, read(view.layout));
  checked_packed_layout(layout, value_layout.immediate_word(), CHECK_PACKED_IDS, other);
  return native_address(view.base, other);
}

void Translator::checked_packed_layout(const x86::Gp& layout, std::uint64_t values, std::uint32_t helper_slot,
                                       const Label& other) {
  constexpr std::uint64_t SETS = JitState::PACKED_VIEW_SETS;
  constexpr std::int32_t WAYS = JitState::PACKED_VIEW_WAYS;
  static_assert((SETS & (SETS - 1)) == 0, "the sets of packed views are a power of two");
  // The set of a pair: the top bits of each layout word times a 64-bit odd constant, mixed.
  constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15u;
  constexpr int SET_SHIFT = 64 - std::countr_zero(SETS);
  const std::uint64_t mix = values * SPREAD >> SET_SHIFT;
  x86::Gp set = temp64();
  x86::Gp entry = temp_pointer();
  x86::Gp value_word = temp64();
  Label check = cc_.newLabel();
  Label checked = cc_.newLabel();
  // Only layouts on the read-only heap, which no longer changes, are kept.
  cc_.mov(set, layout);
  cc_.shr(set, 56);
  cc_.cmp(set.r32(), static_cast<std::uint32_t>(memory::Segment::ReadOnlyHeap));
  cc_.jne(other);
  cc_.mov(set, SPREAD);
  cc_.imul(set, layout);
  cc_.shr(set, SET_SHIFT);
  cc_.xor_(set, static_cast<std::int32_t>(mix));
  cc_.shl(set, 4 + std::countr_zero(static_cast<std::uint32_t>(WAYS)));
  cc_.mov(entry, reinterpret_cast<std::uint64_t>(module_.jit->packed_views.get()));
  cc_.add(entry, set);
  cc_.mov(value_word, values);
  cc_.cmp(layout, x86::qword_ptr(entry));
  cc_.jne(check);
  cc_.cmp(value_word, x86::qword_ptr(entry, 8));
  cc_.jne(check);
  cc_.bind(checked);
  cold_paths_.push_back([this, layout, entry, value_word, check, checked, other, helper_slot] {
    cc_.bind(check);
    // The pair in another way of the set moves to the first; a new one is checked, and enters the set first,
    // the pairs before it moving one way on and the last one dropped.
    x86::Gp word = temp64();
    Label found = cc_.newLabel();
    for (std::int32_t way = 1; way < WAYS; ++way) {
      Label next = cc_.newLabel();
      cc_.cmp(layout, x86::qword_ptr(entry, 16 * way));
      cc_.jne(next);
      cc_.cmp(value_word, x86::qword_ptr(entry, 16 * way + 8));
      cc_.jne(next);
      for (std::int32_t k = way; k > 0; --k) {
        cc_.mov(word, x86::qword_ptr(entry, 16 * (k - 1)));
        cc_.mov(x86::qword_ptr(entry, 16 * k), word);
        cc_.mov(word, x86::qword_ptr(entry, 16 * (k - 1) + 8));
        cc_.mov(x86::qword_ptr(entry, 16 * k + 8), word);
      }
      cc_.jmp(found);
      cc_.bind(next);
    }
    InvokeNode* invoke = invoke_helper(
        helper_slot, FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t>(CallConvId::kHost));
    x86::Gp status = temp32();
    invoke->setArg(0, context_);
    invoke->setArg(1, layout);
    invoke->setArg(2, value_word);
    invoke->setRet(0, status);
    cc_.test(status, status);
    cc_.jnz(other);
    for (std::int32_t k = WAYS - 1; k > 0; --k) {
      cc_.mov(word, x86::qword_ptr(entry, 16 * (k - 1)));
      cc_.mov(x86::qword_ptr(entry, 16 * k), word);
      cc_.mov(word, x86::qword_ptr(entry, 16 * (k - 1) + 8));
      cc_.mov(x86::qword_ptr(entry, 16 * k + 8), word);
    }
    cc_.bind(found);
    cc_.mov(x86::qword_ptr(entry), layout);
    cc_.mov(x86::qword_ptr(entry, 8), value_word);
    cc_.jmp(checked);
  });
}

void Translator::packed_record_span(const mir::ScalarSource& layout, const x86::Gp& record,
                                    const x86::Gp& span, const Label& other) {
  x86::Gp word = temp64();
  cc_.mov(word, read(layout));
  checked_packed_layout(word, NO_VALUE_LAYOUT, CHECK_PACKED_RECORD, other);
  // The record's size, at byte 16 of its layout record, is checked to be 4 bytes per leaf.
  cc_.mov(span, x86::qword_ptr(record, 16));
  cc_.shr(span, 2);
  cc_.dec(span);
}

void Translator::read_signal_leaves(const ins::SignalProperty& property, const ValueLeaves& leaves,
                                    const Label& other) {
  x86::Gp signals = temp_pointer();
  cc_.mov(signals, x86::qword_ptr(context_, SIGNALS));
  cc_.test(signals, signals);
  cc_.jz(other);
  x86::Gp ids = packed_id_view(property.signal, property.layout, other);
  auto [values, address] = reserve_temp(leaves.size, other);
  x86::Gp offset = temp64();
  x86::Gp value = temp64();
  for (std::size_t k = 0; k < leaves.leaves.size(); ++k) {
    const ValueLeaf& leaf = leaves.leaves[k];
    cc_.mov(offset.r32(), x86::dword_ptr(ids, static_cast<std::int32_t>(4 * k)));
    cc_.cmp(offset.r32(), -1);
    cc_.je(other);
    cc_.imul(offset, offset, SIGNAL_STATE_SIZE);
    cc_.mov(value, x86::qword_ptr(signals, offset, 0,
                                  static_cast<std::int32_t>(offsetof(runtime::SignalState, value))));
    x86::Mem target = x86::ptr(values, leaf.offset);
    switch (leaf.access) {
      case mir::AccessType::U8:
      case mir::AccessType::I8:
        target.setSize(1);
        cc_.mov(target, value.r8());
        break;
      case mir::AccessType::U16:
      case mir::AccessType::I16:
        target.setSize(2);
        cc_.mov(target, value.r16());
        break;
      case mir::AccessType::U32:
      case mir::AccessType::I32:
        target.setSize(4);
        cc_.mov(target, value.r32());
        break;
      case mir::AccessType::U64:
        target.setSize(8);
        cc_.mov(target, value);
        break;
    }
  }
  define(property.result.value, address);
}

std::optional<Translator::ScheduledLeaves> Translator::scheduled_leaves(
    const mir::ScalarSource& layout) const {
  if (std::optional<ValueLeaves> leaves = value_leaves(layout, MAX_SCHEDULED_LEAVES))
    return ScheduledLeaves{std::move(*leaves), 1, 0};
  // An array of records: the leaves of one element, in a loop over the elements.
  const std::byte* record = constant_record(module_, layout);
  if (record == nullptr ||
      mir::layouts::layout_kind_word(record) != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array))
    return std::nullopt;
  mir::layouts::ArrayLayout array = mir::layouts::read_array_layout(record);
  const std::byte* element = constant_record(module_, array.inner_layout);
  if (element == nullptr ||
      mir::layouts::layout_kind_word(element) != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record))
    return std::nullopt;
  std::optional<ValueLeaves> leaves =
      value_leaves(mir::ScalarSource::immediate(array.inner_layout), MAX_SCHEDULED_LEAVES);
  std::uint32_t count = runtime::interpreter::range_length(array.left, array.right, array.ascending());
  std::int64_t stride = array.stride < 0 ? -array.stride : array.stride;
  if (!leaves || count < 2 || count > 0xFFFF || stride > 0xFFFF) return std::nullopt;
  return ScheduledLeaves{std::move(*leaves), count, static_cast<std::int32_t>(stride)};
}

bool Translator::schedule_leaves_inline(std::uint32_t i, const ins::ScheduleTransactions& schedule,
                                        const Label& other, const Label& done) {
  using M = mir::DelayMechanism::Kind;
  const mir::Transaction& transaction = schedule.transactions[0];
  const mir::DelayMechanism& mechanism = schedule.delay_mechanism;
  // A delay that is no valid time, or a reject limit, is left to the helper, which checks it before any leaf.
  if (mechanism.kind == M::Reject || !transaction.delay.is_immediate() ||
      static_cast<std::int64_t>(transaction.delay.immediate_word()) < 0)
    return false;
  std::optional<ScheduledLeaves> plan = scheduled_leaves(transaction.value_layout);
  if (!plan) return false;
  const std::vector<ValueLeaf>& leaves = plan->element.leaves;
  auto delay = static_cast<std::int64_t>(transaction.delay.immediate_word());
  std::uint32_t code = mechanism.kind == M::Transport ? 1 : 0;
  require_process(other);
  x86::Gp ids = packed_id_view(schedule.target, transaction.value_layout, other);
  x86::Gp values = native_address(transaction.value_base, other);
  // At the current time a quiet driver given its own value only forces the delta cycle: the usual leaf of a
  // record assigned with most of its fields unchanged, tested first with a few loads.
  x86::Gp drivers = temp_pointer();
  x86::Gp forced = temp_pointer();
  if (delay == 0) {
    cc_.mov(drivers, x86::qword_ptr(context_, DRIVERS));
    cc_.mov(forced, x86::qword_ptr(context_, DELTA_FORCED));
  }
  Label next_element = cc_.newLabel();
  x86::Gp count = temp32();
  if (plan->count > 1) {
    cc_.mov(count, plan->count);
    cc_.bind(next_element);
  }
  for (std::size_t k = 0; k < leaves.size(); ++k) {
    const ValueLeaf& leaf = leaves[k];
    x86::Gp index = temp64();
    cc_.mov(index.r32(), x86::dword_ptr(ids, static_cast<std::int32_t>(4 * k)));
    x86::Gp leaf_address = temp_pointer();
    cc_.lea(leaf_address, x86::ptr(values, leaf.offset));
    x86::Gp value = load_value(leaf.access, leaf_address);
    Label helper = cc_.newLabel();
    Label scheduled = cc_.newLabel();
    if (delay == 0) {
      Label changed = cc_.newLabel();
      x86::Gp record = temp_pointer();
      cc_.cmp(index, x86::qword_ptr(context_, DRIVER_COUNT));
      cc_.jae(changed);
      cc_.imul(record, index, SCALAR_DRIVER_SIZE);
      cc_.add(record, drivers);
      cc_.cmp(x86::byte_ptr(record, static_cast<std::int32_t>(offsetof(runtime::ScalarDriver, quiet))), 0);
      cc_.je(changed);
      cc_.cmp(x86::qword_ptr(record, static_cast<std::int32_t>(offsetof(runtime::ScalarDriver, value))),
              value);
      cc_.jne(changed);
      cc_.mov(x86::byte_ptr(forced), 1);
      cc_.jmp(scheduled);
      cc_.bind(changed);
    }
    schedule_unpending(index, std::nullopt, value, x86::Gp(), delay, helper);
    cold_paths_.push_back([this, i, index, value, delay, code, helper, scheduled] {
      cc_.bind(helper);
      call_schedule_scalar(i, index, value, constant_word(static_cast<std::uint64_t>(delay)),
                           constant_word(0), code, scheduled);
      cc_.jmp(scheduled);
    });
    cc_.bind(scheduled);
  }
  if (plan->count > 1) {
    // The IDs of an element follow those of the one before it.
    cc_.add(ids, static_cast<std::int32_t>(4 * leaves.size()));
    cc_.add(values, plan->element_stride);
    cc_.dec(count);
    cc_.jnz(next_element);
  }
  cc_.jmp(done);
  return true;
}

}  // namespace jit::translate

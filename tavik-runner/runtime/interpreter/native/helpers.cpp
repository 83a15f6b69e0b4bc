// The helper table of native code and its entries.
#include "runtime/interpreter/native/helpers.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "mir/layouts/records.h"
#include "mir/opcode.h"
#include "runtime/api/api.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/array_match.h"
#include "runtime/interpreter/array_strings.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/composite_signals.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/concatenate.h"
#include "runtime/interpreter/default_values.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/ieee/call_ieee.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/lookups.h"
#include "runtime/interpreter/native/native_waits.h"
#include "runtime/module/ids.h"
#include "runtime/module/module.h"
#include "runtime/signals/drivers.h"
#include "util/fatal.h"

namespace runtime::interpreter::native {

namespace {

InterpreterContext& interpreter_of(NativeContext* native) { return *native->helper_interpreter; }

std::uint64_t checked_base(std::uint64_t base) {
  if (base == 0) util::fatal("composite base pointer should be non-null");
  return base;
}

std::uint64_t checked_layout(std::uint64_t layout) {
  if (layout == 0) util::fatal("layout pointer should be non-null");
  return layout;
}

// Runs `body` with the native frame's temp-stack mark installed in the context, then hands the mark that
// the body left back to the native context.
template <typename Body>
auto with_native_mark(NativeContext* native, Body body) {
  InterpreterContext& context = interpreter_of(native);
  std::uint32_t saved = context.tsp_mark;
  context.tsp_mark = native->tsp_mark;
  auto restore = [&] {
    native->tsp_mark = context.tsp_mark;
    context.tsp_mark = saved;
  };
  if constexpr (std::is_void_v<decltype(body(context))>) {
    body(context);
    restore();
  } else {
    auto result = body(context);
    restore();
    return result;
  }
}

const char* status_name(std::uint8_t status) {
  switch (status) {
    case 0:
      return "Returned";
    case 1:
      return "Suspended";
    case 2:
      return "Stopped";
    case 4:
      return "Failed";
    default:
      return "an unknown status";
  }
}

std::uint32_t finish_instruction(std::uint8_t status, std::uint32_t opcode) {
  if (status == EXECUTOR_CONTINUE) return 0;
  if (status == static_cast<std::uint8_t>(ExecutionStatus::Failed)) return 1;
  util::fatal(std::string(mir::opcode_name(static_cast<mir::Opcode>(opcode))) +
              " in native code exits with " + status_name(status));
}

// The reject limit of a transaction, or none when the delay or the reject argument is refused.
std::optional<Time> reject_limit(std::int64_t delay, std::int64_t reject, std::uint32_t mechanism) {
  if (delay < 0) return std::nullopt;
  if (mechanism == 0) return delay;
  if (mechanism == 1) return 0;
  if (reject < 0 || reject > delay) return std::nullopt;
  return reject;
}

Time absolute_time(Time now, std::int64_t delay) {
  Time at = NO_TIME;
  if (now < 0 || delay < 0 || __builtin_add_overflow(now, delay, &at)) return NO_TIME;
  return at;
}

void require_process_context() {
  if (api::current().kind != api::ContextKind::Process || api::current().kernel == nullptr)
    util::fatal("signal operations must be executed in a process context");
}

const module::ConstantEntry& scoped_constant(NativeContext* native, std::uint32_t constant_id) {
  if (constant_id == 0xFFFFFFFFu) util::fatal("a scoped constant ID");
  if (native->scope == 0xFFFFFFFFu) util::fatal("the context has a scope");
  module::Module& module = *interpreter_of(native).module;
  module::ScopeTables& tables = module.scope(~native->scope, constant_id);
  std::uint32_t index = module::scoped_index(constant_id);
  if (index >= tables.constants.size() || tables.constants[index].set == 0)
    util::fatal("a constant is looked up after its elaboration");
  return tables.constants[index];
}

std::uint64_t heap_address(std::uint64_t offset) {
  TAVIK_ASSERT(offset < (std::uint64_t{1} << memory::SEGMENT_SHIFT),
               "a read-only heap offset fits in 56 bits");
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

}  // namespace

std::uint32_t execute_one(NativeContext* native, std::uint64_t* frame, std::uint32_t frame_size,
                          std::uint32_t function_index, std::uint32_t position) {
  if (function_index == 0xFFFFFFFFu) util::fatal("native code passes a function ID");
  if (frame == nullptr) util::fatal("native code passes its frame");
  InterpreterContext& context = interpreter_of(native);
  module::Module& module = *context.module;
  if (function_index >= module.functions.size())
    util::fatal("fn" + std::to_string(function_index) + " is not in the function table");
  const module::FunctionEntry& entry = module.functions.entry(module::id_of(function_index));
  if (position >= entry.code.word_count())
    util::fatal("instruction pointer fn" + std::to_string(function_index) + "/@" + std::to_string(position) +
                " is outside its function");
  const std::uint32_t* code = entry.code.code_pointer();
  std::uint32_t opcode = code[position] & 0xFFFF;
  CallStack::FrameView running = context.stack.frame_view();
  if (context.function_id == module::id_of(function_index) && running.data == frame) {
    context.tsp_mark = native->tsp_mark;
    std::uint8_t status = execute_instruction(context, opcode, code, position, native->now);
    native->tsp_mark = context.tsp_mark;
    return finish_instruction(status, opcode);
  }
  const std::uint32_t saved_function = context.function_id;
  const std::uint32_t saved_scope = context.scope_id;
  const std::uint32_t saved_mark = context.tsp_mark;
  context.function_id = module::id_of(function_index);
  context.scope_id = ~native->scope;
  context.tsp_mark = native->tsp_mark;
  context.stack.set_frame_view(CallStack::FrameView{frame, frame_size, true});
  std::uint8_t status = execute_instruction(context, opcode, code, position, native->now);
  native->tsp_mark = context.tsp_mark;
  context.stack.set_frame_view(running);
  context.function_id = saved_function;
  context.scope_id = saved_scope;
  context.tsp_mark = saved_mark;
  return finish_instruction(status, opcode);
}

std::uint64_t reserve_tsp(NativeContext* native, std::uint64_t size) {
  if (size > 0xFFFFFFFFu) return 0;
  InterpreterContext& context = interpreter_of(native);
  std::uint64_t rounded = (size + 7) / 8 * 8;
  if (rounded > temp_stack::TempStack::TOTAL_SIZE - context.temp.top()) return 0;
  auto allocation = context.temp.allocate(rounded);
  if (!allocation) util::fatal(allocation.error().message);
  return allocation->address;
}

std::uint32_t allocation_lookup(NativeContext* native, std::uint64_t allocation, std::uint64_t* results) {
  std::optional<memory::allocator::Allocated> object =
      interpreter_of(native).module->allocator.find(allocation);
  if (!object) return 1;
  results[0] = memory::make_address(memory::Segment::Allocator, object->value_offset);
  results[1] = object->layout;
  return 0;
}

std::uint64_t allocate_object(NativeContext* native, std::uint64_t layout, std::uint64_t source,
                              std::uint32_t from) {
  if (layout == 0 || (from != 0 && source == 0)) return 0;
  return with_native_mark(native, [&](InterpreterContext& context) -> std::uint64_t {
    module::Module& module = *context.module;
    std::optional<memory::allocator::Placed> placed =
        module.allocator.place_small_object(layout, resolved_pointer(context, layout));
    if (!placed) {
      auto slow = module.allocator.place_object(layout, segment_bases(context));
      if (!slow) return 0;
      placed = *slow;
    }
    std::uint64_t value = memory::make_address(memory::Segment::Allocator, placed->value_offset);
    // The object's layout is the source's or a copy of it: the value's bytes carry over as they are.
    if (from != 0) {
      copy_bytes(context, source, value, placed->value_bytes);
    } else {
      context.default_images.write(context, value, module.allocator.base() + placed->value_offset,
                                   placed->layout, placed->value_bytes);
    }
    return placed->id;
  });
}

std::uint64_t allocate_unset(NativeContext* native, std::uint64_t layout, std::uint64_t size,
                             std::byte** value) {
  memory::allocator::Allocator& allocator = interpreter_of(native).module->allocator;
  auto placed = allocator.allocate_shared(size, layout);
  if (!placed) return 0;
  *value = allocator.base() + placed->value_offset;
  return placed->id;
}

void deallocate_object(NativeContext* native, std::uint64_t allocation) {
  if (allocation != 0) interpreter_of(native).module->allocator.deallocate(allocation);
}

std::uint64_t driver_read_scalar(std::uint32_t driver_index) {
  if (driver_index == 0xFFFFFFFFu) util::fatal("a driver ID");
  require_process_context();
  Kernel& kernel = *api::current().kernel;
  TAVIK_ASSERT(driver_index < kernel.drivers.size(), "a driver index names an entry of the driver table");
  return kernel.drivers[driver_index].value;
}

std::uint32_t schedule_scalar(NativeContext* native, std::uint32_t driver_index, std::uint64_t value,
                              std::int64_t delay, std::int64_t reject, std::uint32_t mechanism) {
  std::optional<Time> limit = reject_limit(delay, reject, mechanism);
  if (!limit) return 1;
  if (driver_index == 0xFFFFFFFFu) util::fatal("a driver ID");
  if (native->kernel == nullptr) util::fatal("signal operations must be executed in a process context");
  schedule_transaction(*native->kernel, module::id_of(driver_index), value, absolute_time(native->now, delay),
                       *limit);
  return 0;
}

std::uint32_t index_lookup(NativeContext* native, std::uint64_t base, std::uint64_t layout,
                           std::uint64_t index, std::uint64_t* results) {
  ElementPlace place =
      element_lookup(interpreter_of(native), checked_base(base), checked_layout(layout), index);
  if (!place.found) return 1;
  results[0] = place.address;
  results[1] = place.layout;
  return 0;
}

std::uint32_t scalar_element(NativeContext* native, std::uint64_t base, std::uint64_t layout,
                             std::uint64_t index, std::uint32_t access, std::uint64_t* result) {
  TAVIK_ASSERT(access <= 6, "a storage kind is one of seven");
  InterpreterContext& context = interpreter_of(native);
  ElementPlace place = element_lookup(context, checked_base(base), checked_layout(layout), index);
  if (!place.found) return 1;
  *result = read_discrete(memory::resolve(segment_bases(context), place.address), access);
  return 0;
}

std::uint32_t check_subtype(NativeContext* native, std::uint64_t value, std::uint64_t subtype) {
  return scalar_in_subtype(interpreter_of(native), value, checked_layout(subtype)) ? 0 : 1;
}

std::uint32_t check_element_match(NativeContext* native, std::uint64_t formal, std::uint64_t actual) {
  checked_layout(formal);
  checked_layout(actual);
  if (formal == actual) return 0;
  return element_counts_differ(interpreter_of(native), formal, actual) ? 1 : 0;
}

std::uint32_t check_bounds(NativeContext* native, std::uint64_t range, std::uint64_t subtype,
                           std::uint32_t allow_null) {
  return bounds_in_subtype(interpreter_of(native), checked_layout(range), checked_layout(subtype),
                           allow_null != 0)
             ? 0
             : 1;
}

std::uint64_t array_attribute_of(NativeContext* native, std::uint64_t layout, std::uint32_t selector) {
  TAVIK_ASSERT(selector <= 5, "an array attribute selector is one of six");
  return array_attribute(interpreter_of(native), checked_layout(layout),
                         static_cast<mir::ArrayAttributeKind>(selector));
}

WordPair layout_size_of(NativeContext* native, std::uint64_t layout) {
  const std::byte* record =
      native_pointer(interpreter_of(native), layout, "layout pointer should be non-null");
  std::uint64_t words[5];
  std::memcpy(words, record, sizeof words);
  switch (static_cast<mir::layouts::LayoutKind>(static_cast<std::uint32_t>(words[0]))) {
    case mir::layouts::LayoutKind::Discrete: {
      static constexpr std::uint64_t WIDTHS[] = {1, 1, 2, 2, 4, 4, 8};
      std::uint64_t access = words[3] >> 32;
      TAVIK_ASSERT(access < 7, "a discrete layout's access type is one of seven");
      return {WIDTHS[access], access};
    }
    case mir::layouts::LayoutKind::Array:
      return {words[3] >> 1, words[3] >> 1};
    case mir::layouts::LayoutKind::Record:
      return {words[2], words[3]};
    default:
      return {8, words[3]};
  }
}

std::uint64_t constant_lookup_scalar(NativeContext* native, std::uint32_t constant_id) {
  const module::ConstantEntry& constant = scoped_constant(native, constant_id);
  InterpreterContext& context = interpreter_of(native);
  memory::SegmentBases bases = segment_bases(context);
  std::uint32_t access = scalar_access_of(memory::resolve(bases, heap_address(constant.layout)));
  return read_discrete(memory::resolve(bases, heap_address(constant.value)), access);
}

WordPair constant_lookup(NativeContext* native, std::uint32_t constant_id, std::uint64_t* results) {
  const module::ConstantEntry& constant = scoped_constant(native, constant_id);
  WordPair answer{heap_address(constant.value), heap_address(constant.layout)};
  results[0] = answer.first;
  results[1] = answer.second;
  return answer;
}

std::uint64_t process_data() {
  api::CurrentContext& current = api::current();
  if (current.kind != api::ContextKind::Process || current.process_id == 0 || current.module == nullptr)
    util::fatal("process data read outside a process");
  memory::SegmentBases bases = current.module->bases();
  return reinterpret_cast<std::uintptr_t>(memory::resolve(bases, current.process_word()));
}

void copy(NativeContext* native, std::uint64_t source, std::uint64_t source_layout, std::uint64_t target,
          std::uint64_t target_layout) {
  with_native_mark(native, [&](InterpreterContext& context) {
    copy_value(context, checked_base(source), checked_layout(source_layout), checked_base(target),
               checked_layout(target_layout));
  });
}

void default_init_of(NativeContext* native, std::uint64_t address, std::uint64_t layout) {
  default_init(interpreter_of(native), address, layout);
}

std::uint64_t composite_signal_property(NativeContext* native, std::uint64_t view, std::uint64_t view_layout,
                                        std::uint64_t value_layout, std::uint32_t position) {
  TAVIK_ASSERT(position <= 1, "a composite signal property is 'VALUE or 'LAST_VALUE");
  checked_base(view);
  checked_layout(view_layout);
  checked_layout(value_layout);
  require_process_context();
  return with_native_mark(native, [&](InterpreterContext& context) {
    return read_signal_values(context, static_cast<std::uint8_t>(position), view, view_layout, value_layout);
  });
}

std::uint32_t check_composite_subtype(NativeContext* native, std::uint64_t value, std::uint64_t value_layout,
                                      std::uint64_t subtype, std::uint32_t trusted, std::uint32_t site) {
  if (site == 0xFFFFFFFFu) util::fatal("native code passes a report site");
  checked_base(value);
  checked_layout(value_layout);
  checked_layout(subtype);
  bool inside = with_native_mark(native, [&](InterpreterContext& context) {
    return composite_in_subtype(context, value, value_layout, subtype, trusted != 0);
  });
  return inside ? 0 : 1;
}

std::uint32_t call_ieee(NativeContext* native, std::uint64_t builtin, std::uint32_t site,
                        const std::uint64_t* words, std::uint32_t count, std::uint32_t array_result,
                        std::uint64_t area, std::uint32_t capacity, std::uint64_t* results) {
  if (site == 0xFFFFFFFFu) util::fatal("native code passes a report site");
  if (area != 0 && capacity == 0) util::fatal("a frame buffer holds a value");
  const mir::IeeeBuiltinBytes bytes = {
      static_cast<std::uint8_t>(builtin), static_cast<std::uint8_t>(builtin >> 8),
      static_cast<std::uint8_t>(builtin >> 16), static_cast<std::uint8_t>(builtin >> 24),
      static_cast<std::uint8_t>(builtin >> 32)};
  ieee::CallIeeeWords answer = with_native_mark(native, [&](InterpreterContext& context) {
    return ieee::run_call_ieee(context, bytes, std::span<const std::uint64_t>(words, count), ~site,
                               array_result != 0, ieee::ResultArea{area, capacity});
  });
  if (answer.failed) {
    if (answer.error) api::raise_error(~site, *answer.error);
    return 1;
  }
  results[0] = answer.first;
  results[1] = answer.second;
  return 0;
}

std::uint64_t driver_read(NativeContext* native, std::uint64_t view, std::uint64_t view_layout,
                          std::uint64_t value_layout) {
  require_process_context();
  return with_native_mark(native, [&](InterpreterContext& context) {
    return read_driver_values(context, checked_base(view), checked_layout(view_layout),
                              checked_layout(value_layout));
  });
}

std::uint32_t schedule(NativeContext* native, std::uint64_t target, std::uint64_t target_layout,
                       std::uint64_t value, std::uint64_t value_layout, std::int64_t delay,
                       std::int64_t reject, std::uint32_t mechanism) {
  checked_base(target);
  checked_layout(target_layout);
  checked_base(value);
  checked_layout(value_layout);
  std::optional<Time> limit = reject_limit(delay, reject, mechanism);
  if (!limit) return 1;
  require_process_context();
  Time at = absolute_time(native->now, delay);
  with_native_mark(native, [&](InterpreterContext& context) {
    schedule_leaves(context, target, target_layout, value, value_layout, at, *limit);
  });
  return 0;
}

std::uint32_t schedule_from_signals(NativeContext* native, std::uint64_t target, std::uint64_t target_layout,
                                    std::uint64_t source, std::uint64_t source_layout, std::int64_t delay,
                                    std::int64_t reject, std::uint32_t mechanism) {
  checked_base(target);
  checked_layout(target_layout);
  checked_base(source);
  checked_layout(source_layout);
  std::optional<Time> limit = reject_limit(delay, reject, mechanism);
  if (!limit) return 1;
  require_process_context();
  Time at = absolute_time(native->now, delay);
  with_native_mark(native, [&](InterpreterContext& context) {
    schedule_signal_values(context, target, target_layout, source, source_layout, at, *limit);
  });
  return 0;
}

std::uint32_t composite_binary(NativeContext* native, std::uint32_t position, std::uint64_t left,
                               std::uint64_t left_layout, std::uint64_t right, std::uint64_t right_layout,
                               std::uint64_t* result) {
  TAVIK_ASSERT(position <= 11, "a composite relation is one of twelve");
  checked_base(left);
  checked_layout(left_layout);
  checked_base(right);
  checked_layout(right_layout);
  InterpreterContext& context = interpreter_of(native);
  auto relation = static_cast<mir::Predefined2cTo1s>(position);
  array_ops::MatchAnswer match =
      array_ops::match_arrays(context, relation, left, left_layout, right, right_layout);
  if (match.kind == array_ops::MatchAnswer::Kind::Error) return 1;
  *result = match.kind == array_ops::MatchAnswer::Kind::Value
                ? match.value
                : predefined_composite_relation(context, relation, left, left_layout, right, right_layout);
  return 0;
}

std::uint32_t fill(NativeContext* native, std::uint32_t scalar, std::uint64_t value,
                   std::uint64_t value_layout, std::uint64_t target, std::uint64_t target_layout,
                   std::uint64_t left, std::uint64_t right) {
  checked_base(target);
  checked_layout(target_layout);
  if (scalar == 0) {
    checked_base(value);
    checked_layout(value_layout);
  }
  bool filled = with_native_mark(native, [&](InterpreterContext& context) {
    return scalar != 0 ? fill_array(context, 0, value, target, target_layout, left, right)
                       : fill_array(context, value, value_layout, target, target_layout, left, right);
  });
  return filled ? 0 : 1;
}

std::uint32_t concatenate_operands(NativeContext* native, const std::uint64_t* block,
                                   std::uint64_t destination, std::uint32_t capacity,
                                   std::uint64_t* results) {
  if (block[0] > 3 || block[3] > 3) util::fatal("native code passes a concatenation operand kind");
  if (destination != 0 && capacity == 0) util::fatal("a frame buffer holds a value");
  std::uint64_t index_subtype = checked_layout(block[6]);
  std::uint64_t element_layout = checked_layout(block[7]);
  array_ops::Concatenation joined = with_native_mark(native, [&](InterpreterContext& context) {
    array_ops::OperandWords left{static_cast<std::uint32_t>(block[0]), block[1],
                                 block[0] == 2 ? 0 : block[2]};
    array_ops::OperandWords right{static_cast<std::uint32_t>(block[3]), block[4],
                                  block[3] == 2 ? 0 : block[5]};
    std::optional<array_ops::Concatenation> plain = array_ops::concatenate_scalars(
        context, left, right, index_subtype, element_layout, destination, capacity);
    if (plain) return *plain;
    return array_ops::concatenate(context,
                                  array_ops::array_operand(context, left.form, left.base, left.layout),
                                  array_ops::array_operand(context, right.form, right.base, right.layout),
                                  index_subtype, element_layout, destination, capacity);
  });
  if (!joined.error.empty()) return 1;
  results[0] = joined.base;
  results[1] = joined.layout;
  return 0;
}

std::uint32_t check_packed_ids(NativeContext* native, std::uint64_t view_layout, std::uint64_t value_layout) {
  return packed_id_layout(interpreter_of(native), checked_layout(view_layout), checked_layout(value_layout))
             ? 0
             : 1;
}

std::uint32_t check_packed_record(NativeContext* native, std::uint64_t view_layout, std::uint64_t) {
  return packed_id_record(interpreter_of(native), checked_layout(view_layout)) ? 0 : 1;
}

void env_control(std::uint32_t finish, std::uint64_t status) {
  api::env_control(finish != 0, static_cast<std::uint32_t>(status));
}

std::uint32_t call_interpreted(NativeContext* native, std::uint32_t function_index,
                               const std::uint64_t* arguments, std::uint64_t* results) {
  InterpreterContext& running = interpreter_of(native);
  module::Module& module = *running.module;
  if (function_index >= module.functions.size())
    util::fatal("fn" + std::to_string(function_index) + " is not in the function table");
  const module::FunctionEntry& entry = module.functions.entry(module::id_of(function_index));
  InterpreterContext inner;
  inner.module = &module;
  inner.function_id = module::id_of(function_index);
  inner.scope_id = ~native->scope;
  inner.interpreted_only = true;
  // Errors in a built-in library below a call from user code are located at that call, as native code
  // locates them; below user code the interpreter's own frames locate them.
  inner.native_call_site = native->call_site != 0 ? &native->call_site : nullptr;
  std::swap(inner.temp, running.temp);
  take_pooled_stacks(inner);
  inner.tsp_mark = inner.temp.top();
  inner.stack.enter(entry.locals, {arguments, entry.parameters});
  ExecutionStatus status;
  {
    api::RunningInterpreter running_interpreter(inner);
    status = execute_process_code(inner, false);
  }
  const bool returned = status == ExecutionStatus::Returned;
  if (returned) {
    std::span<std::uint64_t> words = inner.stack.frame_slice(entry.parameters, entry.results);
    std::copy(words.begin(), words.end(), results);
  }
  std::swap(inner.temp, running.temp);
  return_stacks(inner);
  return returned ? 0 : 1;
}

std::uint32_t wait_on_signals(NativeContext* native, const std::uint64_t* words, std::uint32_t counts,
                              std::uint32_t wait_index) {
  const api::CurrentContext& current = api::current();
  if (current.kind != api::ContextKind::Process || current.process_id == 0 || native->kernel == nullptr)
    util::fatal("wait statement must be executed in a process context");
  const InterpreterContext& context = interpreter_of(native);
  const std::uint32_t scalars = counts & 0xFFFF;
  const std::uint32_t composites = counts >> 16;
  mir::SmallList<std::uint32_t, 32> signals;
  for (std::uint32_t i = 0; i < scalars; ++i) {
    auto signal = static_cast<std::uint32_t>(words[i]);
    if (signal == 0xFFFFFFFFu) util::fatal("a wait names valid signals");
    signals.push_back(~signal);
  }
  Leaves leaves;
  for (std::uint32_t i = 0; i < composites; ++i) {
    const std::uint64_t* pair = words + scalars + 2 * i;
    view_leaves(context, make_cursor(context, pair[0], pair[1]), leaves);
    for (const Leaf& leaf : leaves) signals.push_back(~leaf.entity);
  }
  ExecutionStatus status = arm_native_wait(*native->kernel, current.process_id, ~wait_index, *native,
                                           signals.data(), signals.size());
  return status == ExecutionStatus::Failed ? 1 : 0;
}

std::uint32_t scalar_image(NativeContext* native, std::uint32_t kind, std::uint32_t format,
                           std::uint64_t value, std::uint64_t area, std::uint32_t capacity,
                           std::uint64_t* results) {
  if (area != 0 && capacity == 0) util::fatal("a frame buffer holds a value");
  array_ops::ArrayAnswer answer = with_native_mark(native, [&](InterpreterContext& context) {
    std::string text = array_ops::scalar_image(*context.module, kind, format, value);
    return array_ops::store_string_at(context, text, area, capacity);
  });
  if (!answer.error.empty()) return 1;
  results[0] = answer.base;
  results[1] = answer.layout;
  return 0;
}

const HelperTable& helper_table() {
  static const HelperTable table = [] {
    HelperTable t;
    t.entries[0] = reinterpret_cast<const void*>(&execute_one);
    t.entries[1] = reinterpret_cast<const void*>(&reserve_tsp);
    t.entries[2] = reinterpret_cast<const void*>(&driver_read_scalar);
    t.entries[3] = reinterpret_cast<const void*>(&schedule_scalar);
    t.entries[4] = reinterpret_cast<const void*>(&scalar_element);
    t.entries[5] = reinterpret_cast<const void*>(&index_lookup);
    t.entries[6] = reinterpret_cast<const void*>(&check_subtype);
    t.entries[7] = reinterpret_cast<const void*>(&check_element_match);
    t.entries[8] = reinterpret_cast<const void*>(&check_bounds);
    t.entries[9] = reinterpret_cast<const void*>(&default_init_of);
    t.entries[10] = reinterpret_cast<const void*>(&array_attribute_of);
    t.entries[11] = reinterpret_cast<const void*>(&layout_size_of);
    t.entries[12] = reinterpret_cast<const void*>(&constant_lookup_scalar);
    t.entries[13] = reinterpret_cast<const void*>(&constant_lookup);
    t.entries[14] = reinterpret_cast<const void*>(&process_data);
    t.entries[15] = reinterpret_cast<const void*>(&copy);
    t.entries[16] = reinterpret_cast<const void*>(&composite_signal_property);
    t.entries[17] = reinterpret_cast<const void*>(&driver_read);
    t.entries[18] = reinterpret_cast<const void*>(&check_composite_subtype);
    t.entries[20] = reinterpret_cast<const void*>(&call_ieee);
    t.entries[19] = reinterpret_cast<const void*>(&schedule);
    t.entries[21] = reinterpret_cast<const void*>(&composite_binary);
    t.entries[22] = reinterpret_cast<const void*>(&fill);
    t.entries[23] = reinterpret_cast<const void*>(&concatenate_operands);
    t.entries[24] = reinterpret_cast<const void*>(&allocation_lookup);
    t.entries[25] = reinterpret_cast<const void*>(&allocate_object);
    t.entries[26] = reinterpret_cast<const void*>(&deallocate_object);
    t.entries[27] = reinterpret_cast<const void*>(&allocate_unset);
    t.entries[28] = reinterpret_cast<const void*>(&schedule_from_signals);
    t.entries[29] = reinterpret_cast<const void*>(&check_packed_ids);
    t.entries[30] = reinterpret_cast<const void*>(&env_control);
    t.entries[31] = reinterpret_cast<const void*>(&call_interpreted);
    t.entries[32] = reinterpret_cast<const void*>(&wait_on_signals);
    t.entries[33] = reinterpret_cast<const void*>(&scalar_image);
    t.entries[34] = reinterpret_cast<const void*>(&call_suspending);
    t.entries[35] = reinterpret_cast<const void*>(&resume_call);
    t.entries[36] = reinterpret_cast<const void*>(&check_packed_record);
    return t;
  }();
  return table;
}

}  // namespace runtime::interpreter::native

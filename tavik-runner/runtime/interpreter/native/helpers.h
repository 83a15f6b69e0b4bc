// The entry points that native code calls back into the runtime, in the fixed order of the helper table:
// thin checked wrappers around the interpreter's routines. Status results are 0 done, 1 failed; the fast
// entries report nothing on failure, entry 0 reports through the run-time error service.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/interpreter/native/native_context.h"

namespace runtime::interpreter::native {

inline constexpr std::size_t HELPER_COUNT = 37;

// Entry N is called through the word at offset 8 x N.
struct HelperTable {
  std::array<const void*, HELPER_COUNT> entries{};
};
static_assert(sizeof(HelperTable) == 8 * HELPER_COUNT);

const HelperTable& helper_table();

// Two result words returned in registers.
struct WordPair {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

// 0: runs the instruction at `position` of function `function_index` on the native frame, in the scope of
// the record; the frame, function and scope are on the context for the instruction only, unless the context
// runs that function on that frame already (a process's native code in its own frame leaves them unset).
std::uint32_t execute_one(NativeContext* native, std::uint64_t* frame, std::uint32_t frame_size,
                          std::uint32_t function_index, std::uint32_t position);
// 1: the temp-stack address of `size` fresh bytes, 0 when they do not fit; the mark stays.
std::uint64_t reserve_tsp(NativeContext* native, std::uint64_t size);
// 2: the driver's current value word.
std::uint64_t driver_read_scalar(std::uint32_t driver_index);
// 3: one transaction of a scalar driver. Mechanism 0 inertial, 1 transport, other: the reject argument.
std::uint32_t schedule_scalar(NativeContext* native, std::uint32_t driver_index, std::uint64_t value,
                              std::int64_t delay, std::int64_t reject, std::uint32_t mechanism);
// 4: the scalar element at `index`, read by its storage kind (0 to 6), into `result`; status 1 when the index
// lies outside the array.
std::uint32_t scalar_element(NativeContext* native, std::uint64_t base, std::uint64_t layout,
                             std::uint64_t index, std::uint32_t access, std::uint64_t* result);
// 5: the element's address and layout into `results`.
std::uint32_t index_lookup(NativeContext* native, std::uint64_t base, std::uint64_t layout,
                           std::uint64_t index, std::uint64_t* results);
std::uint32_t check_subtype(NativeContext* native, std::uint64_t value, std::uint64_t subtype);
std::uint32_t check_element_match(NativeContext* native, std::uint64_t formal, std::uint64_t actual);
std::uint32_t check_bounds(NativeContext* native, std::uint64_t range, std::uint64_t subtype,
                           std::uint32_t allow_null);
// 10: LEFT, RIGHT, LOW, HIGH, LENGTH or ASCENDING (0 to 5) of an array layout.
std::uint64_t array_attribute_of(NativeContext* native, std::uint64_t layout, std::uint32_t selector);
// 11: the byte size of a value and a second word by kind: the access type (discrete), the size again
// (array), the layout's fourth word (record, floating point).
WordPair layout_size_of(NativeContext* native, std::uint64_t layout);
std::uint64_t constant_lookup_scalar(NativeContext* native, std::uint32_t constant_id);
WordPair constant_lookup(NativeContext* native, std::uint32_t constant_id, std::uint64_t* results);
// 24: the value address and the layout of a live allocation into `results`; status 1 for null or an ID that
// is not live, which the interpreter reports.
std::uint32_t allocation_lookup(NativeContext* native, std::uint64_t allocation, std::uint64_t* results);
// 25: a new object of the layout with the value at `source` copied in when `from` is 1, else with the default
// value; its allocation ID, 0 when the allocation failed, which the interpreter reports.
std::uint64_t allocate_object(NativeContext* native, std::uint64_t layout, std::uint64_t source,
                              std::uint32_t from);
// 26: releases a live allocation; anything else does nothing.
void deallocate_object(NativeContext* native, std::uint64_t allocation);
// 27: a new object of a layout on the read-only heap whose value takes `size` bytes, which the caller writes
// whole at the machine address put in `value`; its allocation ID, 0 when the allocation failed, which the
// interpreter reports.
std::uint64_t allocate_unset(NativeContext* native, std::uint64_t layout, std::uint64_t size,
                             std::byte** value);
// 14: the machine address of the running process's data.
std::uint64_t process_data();
void copy(NativeContext* native, std::uint64_t source, std::uint64_t source_layout, std::uint64_t target,
          std::uint64_t target_layout);
// 9: every scalar of the value at `address` set to its subtype's left value.
void default_init_of(NativeContext* native, std::uint64_t address, std::uint64_t layout);
// 16: 'VALUE (position 0) or 'LAST_VALUE (1) of a composite signal as a new temp-stack value.
std::uint64_t composite_signal_property(NativeContext* native, std::uint64_t view, std::uint64_t view_layout,
                                        std::uint64_t value_layout, std::uint32_t position);
// 17: the drivers' values gathered on the temp stack.
std::uint64_t driver_read(NativeContext* native, std::uint64_t view, std::uint64_t view_layout,
                          std::uint64_t value_layout);
std::uint32_t schedule(NativeContext* native, std::uint64_t target, std::uint64_t target_layout,
                       std::uint64_t value, std::uint64_t value_layout, std::int64_t delay,
                       std::int64_t reject, std::uint32_t mechanism);
// 18: a composite value against its subtype; the site arrives complemented and is checked only.
std::uint32_t check_composite_subtype(NativeContext* native, std::uint64_t value, std::uint64_t value_layout,
                                      std::uint64_t subtype, std::uint32_t trusted, std::uint32_t site);
// 20: one IEEE built-in: its five descriptor bytes in the low bytes of `builtin` (encoded from the decoded
// descriptor when the code was translated, so not checked again here), the complemented site,
// `count` argument words, the result area (address 0 for none) and whether the result is a vector;
// `results` receives the two result words. A failure is raised at the site before status 1.
std::uint32_t call_ieee(NativeContext* native, std::uint64_t builtin, std::uint32_t site,
                        const std::uint64_t* words, std::uint32_t count, std::uint32_t array_result,
                        std::uint64_t area, std::uint32_t capacity, std::uint64_t* results);
// 21: the composite relation or matching operation at `position` (0 to 11) into `result`; status 1 when
// the interpreter must report the operands.
std::uint32_t composite_binary(NativeContext* native, std::uint32_t position, std::uint64_t left,
                               std::uint64_t left_layout, std::uint64_t right, std::uint64_t right_layout,
                               std::uint64_t* result);
// 22: a scalar fill passes the value itself (flag set), a composite one its address and layout.
std::uint32_t fill(NativeContext* native, std::uint32_t scalar, std::uint64_t value,
                   std::uint64_t value_layout, std::uint64_t target, std::uint64_t target_layout,
                   std::uint64_t left, std::uint64_t right);
// 23: the block holds the left form and two words, the right form and two words, the index subtype's
// layout and the element layout; `results` receives the result's address and layout.
std::uint32_t concatenate_operands(NativeContext* native, const std::uint64_t* block,
                                   std::uint64_t destination, std::uint32_t capacity, std::uint64_t* results);

// 28: one transaction per element of a vector driver view from the values of the signals of a vector
// signal view of its length, as `schedule` takes the delay and mechanism.
std::uint32_t schedule_from_signals(NativeContext* native, std::uint64_t target, std::uint64_t target_layout,
                                    std::uint64_t source, std::uint64_t source_layout, std::int64_t delay,
                                    std::int64_t reject, std::uint32_t mechanism);
// 29: 0 when an ID view of layout `view_layout` holds the leaves of a value of `value_layout` as 4-byte IDs
// packed in walk order, for as long as the module runs; 1 otherwise.
std::uint32_t check_packed_ids(NativeContext* native, std::uint64_t view_layout, std::uint64_t value_layout);
// 30: the stop (`finish` 0) or finish (1) that a process calls itself, with its exit status: the kernel's
// status, which ends the run after the process.
void env_control(std::uint32_t finish, std::uint64_t status);
// 31: a call of function `function_index` with its arguments, run on the interpreter to its end (no native
// code below it) on the running temp stack, in the record's scope: what a native call of a recursion does
// when the machine stack runs short. Status 1 when it failed, the error raised.
std::uint32_t call_interpreted(NativeContext* native, std::uint32_t function_index,
                               const std::uint64_t* arguments, std::uint64_t* results);
// 32: arms wait site `wait_index` of the running process on the signals that `words` names, the low half
// of `counts` scalar signal IDs and then its high half (ID view address, layout) pairs of composite ones,
// and on the timeout in the record's wait words, as the interpreter's wait does. Status 1 when it failed,
// the error raised.
std::uint32_t wait_on_signals(NativeContext* native, const std::uint64_t* words, std::uint32_t counts,
                              std::uint32_t wait_index);
// 33: 'IMAGE of a scalar of image kind `kind` (0 to 3, see array_ops::scalar_image) as a STRING, in the
// area at `area` when it holds the text, else on the temp stack; `results` receives the result's address
// and layout. Status 1 when the temp stack has no room, which the interpreter reports.
std::uint32_t scalar_image(NativeContext* native, std::uint32_t kind, std::uint32_t format,
                           std::uint64_t value, std::uint64_t area, std::uint32_t capacity,
                           std::uint64_t* results);

// The calls of a native process on the interpreter, of functions without native code (interpreted_calls.cpp).
// Both answer 0 returned (the results written), 1 failed (the error raised), 2 suspended at a wait below
// and 3 stopped below; with 2 and 3 the callee's frames stay with the running process until it resumes them.
// 34: a call of function `function_index` with its arguments, in the record's scope; `call_site` is the site
// of a call into a built-in library, at which errors raised below are located (0 for none), and
// `forbids_wait` is 1 when the process forbids waits in its callees (it has a sensitivity list).
std::uint32_t call_suspending(NativeContext* native, std::uint32_t function_index,
                              const std::uint64_t* arguments, std::uint64_t* results, std::uint32_t call_site,
                              std::uint32_t forbids_wait);
// 35: runs on the call that the running process suspended in.
std::uint32_t resume_call(NativeContext* native, std::uint64_t* results);
// 36: 0 when an ID view of layout `view_layout` is a record of IDs packed in walk order, 4 bytes each, for as
// long as the module runs; 1 otherwise. The second word is ignored: it keeps the signature of slot 29.
std::uint32_t check_packed_record(NativeContext* native, std::uint64_t view_layout, std::uint64_t);

}  // namespace runtime::interpreter::native

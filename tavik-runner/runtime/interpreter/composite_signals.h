// Composite signals and drivers through their ID views: driver reads, property reductions, and the
// scalar leaves that transactions and forces go to.
#pragma once

#include <cstdint>
#include <utility>

#include "mir/small_list.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/time.h"

namespace runtime::interpreter {

// One scalar leaf: the kernel-table operand word of the entity (as scalar signal and driver operands
// carry it) and the value word.
struct Leaf {
  std::uint32_t entity = 0;
  std::uint64_t value = 0;
};
using Leaves = mir::SmallList<Leaf, 16>;

// The leaves of an ID view paired with a value of the same shape, in walk order; true when two arrays
// met in the walk differ in length (the walk stops there).
bool pair_leaves(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor& values,
                 Leaves& leaves);
// As pair_leaves, appending to `leaves` without clearing it.
bool append_leaves(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor& values,
                   Leaves& leaves);
// One transaction at `at` with rejection limit `reject` per leaf of the driver view: the value leaf on the
// driver the ID leaf names, in walk order; true when two arrays met differ in length (the leaves before that
// are scheduled).
bool schedule_leaves(const InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                     std::uint64_t value, std::uint64_t value_layout, Time at, Time reject);
// One transaction at `at` with rejection limit `reject` per leaf of the driver view at `view`: the effective
// value of the signal the same leaf of the signal view at `source` names, all read before the first is
// scheduled. The two views are of one array of scalars each, of the same length, or of one shape (a record).
void schedule_signal_values(const InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                            std::uint64_t source, std::uint64_t source_layout, Time at, Time reject);
// Whether the ID layout `view_layout` has the shape of the value layout `value_layout` with every leaf a
// 4-byte ID at 4 times its position in walk order from the view's start, and lies with all its parts on the
// locked read-only heap, so that the answer holds for as long as the module runs.
bool packed_id_layout(const InterpreterContext& context, std::uint64_t view_layout,
                      std::uint64_t value_layout);
// Whether the ID layout `view_layout` is a record, on the locked read-only heap, of one or more leaves packed
// as packed_id_layout has them and of 4 bytes per leaf: its size in bytes then counts its leaves.
bool packed_id_record(const InterpreterContext& context, std::uint64_t view_layout);
// The leaves of an ID view alone (values 0).
void view_leaves(const InterpreterContext& context, const ValueCursor& ids, Leaves& leaves);

// The current values of a composite's drivers as a new temp-stack value of `value_layout`; 0 when the
// temp stack has no room for it (`fits_temp_stack` tells) or the process has no driver for some element
// of the view.
std::uint64_t read_driver_values(InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                                 std::uint64_t value_layout);
// 'VALUE (property 0) or 'LAST_VALUE (1) of a composite signal as a new temp-stack value of `value_layout`:
// 'LAST_VALUE takes the value before the last event of the signals whose last event is the latest one. 0
// when the temp stack has no room for it.
std::uint64_t read_signal_values(InterpreterContext& context, std::uint8_t property, std::uint64_t view,
                                 std::uint64_t view_layout, std::uint64_t value_layout);
// The effective values of the signals of an ID view of one array of scalar signals (at `view`, array
// layout `ids`), stored left to right from `target` on, one element of `element_layout` every
// `element_size` bytes.
void store_signal_vector(const InterpreterContext& context, std::uint64_t view,
                         const mir::layouts::ArrayLayout& ids, std::uint64_t target,
                         std::uint64_t element_layout, std::uint64_t element_size);
// LAST_EVENT, LAST_ACTIVE (the minimum over the elements, TIME'HIGH when none), EVENT and ACTIVE (any
// element) of a composite signal.
std::uint64_t reduce_signal_property(const InterpreterContext& context, std::uint8_t property,
                                     std::uint64_t view, std::uint64_t view_layout);

}  // namespace runtime::interpreter

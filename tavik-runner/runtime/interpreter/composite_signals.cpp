// Composite signals and drivers through their ID views: driver reads, property reductions, and the
// scalar leaves that transactions and forces go to.
#include "runtime/interpreter/composite_signals.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mir/layouts/records.h"
#include "runtime/api/api.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/leaf_runs.h"
#include "runtime/signals/drivers.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;
using layouts::LayoutKind;

namespace {

constexpr std::string_view PROPERTY_NAMES[] = {"Value",      "LastValue", "LastEvent",
                                               "LastActive", "HasEvent",  "IsActive"};

std::uint32_t entity_at(const std::byte* leaf) {
  std::uint32_t id;
  std::memcpy(&id, leaf, 4);
  if (id == 0xFFFFFFFFu) util::fatal("entity ID should be valid");
  return id;
}

std::uint32_t fields_of(const ValueCursor& record) {
  if (record.kind() != LayoutKind::Record) util::fatal("expected a record type layout");
  return std::get<layouts::RecordLayoutHeader>(layouts::read_layout(record.header)).num_fields;
}

std::intptr_t address_of(const std::byte* pointer) { return reinterpret_cast<std::intptr_t>(pointer); }

// Appends `run`, extending the last run when `run` continues it with the same strides.
void push_run(LeafRuns& runs, const LeafRun& run) {
  if (!runs.empty()) {
    LeafRun& last = runs[runs.size() - 1];
    std::int64_t id_step = last.count > 1 ? last.id_stride : address_of(run.id) - address_of(last.id);
    std::int64_t value_step =
        last.count > 1 ? last.value_stride : address_of(run.value) - address_of(last.value);
    bool same_steps = run.count == 1 || (run.id_stride == id_step && run.value_stride == value_step);
    std::int64_t count = last.count;
    if (last.access == run.access && id_step > 0 && same_steps &&
        address_of(run.id) == address_of(last.id) + count * id_step &&
        address_of(run.value) == address_of(last.value) + count * value_step &&
        std::uint64_t{last.count} + run.count <= 0xFFFFFFFFu) {
      last.id_stride = id_step;
      last.value_stride = value_step;
      last.count += run.count;
      return;
    }
  }
  runs.push_back(run);
}

Kernel& process_kernel() {
  api::CurrentContext& current = api::current();
  if (current.kind != api::ContextKind::Process || current.kernel == nullptr)
    util::fatal("signal operations must be executed in a process context");
  return *current.kernel;
}

std::uint32_t access_of(const ValueCursor& scalar) {
  return scalar.kind() == LayoutKind::Fp ? 6 : scalar.access();
}

// The leaves of the ID view, zipped with an optional value cursor of the same shape, as runs in walk
// order; true when two arrays met differ in length (the runs end there).
bool is_read_only(std::uint64_t address) {
  return memory::segment_tag(address) == static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap);
}

// `fixed` is cleared when a layout met lies outside the read-only heap.
bool collect_runs(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor* values,
                  LeafRuns& runs, bool& fixed) {
  if (ids.is_scalar()) {
    if (values != nullptr && !values->is_scalar()) util::fatal("zipped layout kinds do not match");
    push_run(runs, LeafRun{ids.value, values != nullptr ? values->value : nullptr, 0, 0, 1,
                           values != nullptr ? access_of(*values) : 0});
    return false;
  }
  if (values != nullptr && (values->is_scalar() || values->kind() != ids.kind()))
    util::fatal("zipped layout kinds do not match");
  if (ids.kind() == LayoutKind::Record) {
    std::uint32_t count = fields_of(ids);
    if (values != nullptr && fields_of(*values) != count) {
      util::fatal("zipped record layouts do not match: " + std::to_string(count) + " and " +
                  std::to_string(fields_of(*values)) + " fields");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      ValueCursor field = field_cursor(context, ids, i);
      fixed = fixed && is_read_only(layouts::read_field(ids.layout, i).layout);
      if (values == nullptr) {
        if (collect_runs(context, field, nullptr, runs, fixed)) return true;
      } else {
        fixed = fixed && is_read_only(layouts::read_field(values->layout, i).layout);
        ValueCursor value = field_cursor(context, *values, i);
        if (collect_runs(context, field, &value, runs, fixed)) return true;
      }
    }
    return false;
  }
  std::uint32_t length = ids.array_length();
  if (values != nullptr && values->array_length() != length) return true;
  if (length == 0) return false;
  ValueCursor id_element = element_cursor(context, ids, 0);
  auto id_stride = static_cast<std::int64_t>(ids.element_stride());
  fixed = fixed && is_read_only(ids.inner_layout());
  ValueCursor value_element;
  std::int64_t value_stride = 0;
  if (values != nullptr) {
    fixed = fixed && is_read_only(values->inner_layout());
    value_element = element_cursor(context, *values, 0);
    value_stride = static_cast<std::int64_t>(values->element_stride());
  }
  if (id_element.is_scalar() && (values == nullptr || value_element.is_scalar())) {
    push_run(runs, LeafRun{ids.value, values != nullptr ? values->value : nullptr, id_stride, value_stride,
                           length, values != nullptr ? access_of(value_element) : 0});
    return false;
  }
  // Every element has the element layout: the runs of the first one repeat at each element's offset. They
  // are collected apart, as the first of them may continue a run before the array.
  LeafRuns element;
  bool mismatch =
      collect_runs(context, id_element, values != nullptr ? &value_element : nullptr, element, fixed);
  for (const LeafRun& run : element) push_run(runs, run);
  if (mismatch) return true;
  for (std::uint32_t k = 1; k < length; ++k) {
    for (LeafRun run : element) {
      run.id += k * id_stride;
      if (run.value != nullptr) run.value += k * value_stride;
      push_run(runs, run);
    }
  }
  return false;
}

bool is_scalar_kind(std::uint32_t kind) {
  return kind == static_cast<std::uint32_t>(LayoutKind::Discrete) ||
         kind == static_cast<std::uint32_t>(LayoutKind::Fp);
}

// The element layout record of the array record `record`, or null when `record` is no array of scalars.
const std::byte* scalar_elements(const InterpreterContext& context, const std::byte* record) {
  if (layouts::layout_kind_word(record) != static_cast<std::uint32_t>(LayoutKind::Array)) return nullptr;
  const std::byte* element = native_pointer(context, layouts::read_array_layout(record).inner_layout,
                                            "layout pointer should be non-null");
  return is_scalar_kind(layouts::layout_kind_word(element)) ? element : nullptr;
}

std::int64_t magnitude(std::int64_t stride) { return stride < 0 ? -stride : stride; }

// The ID side of the run of an ID view that is one array of scalars (layout record `id_record`): its stride
// and length, the ID and value pointers left null. None for another shape.
std::optional<LeafRun> vector_ids(const InterpreterContext& context, const std::byte* id_record) {
  if (scalar_elements(context, id_record) == nullptr) return std::nullopt;
  layouts::ArrayLayout ids = layouts::read_array_layout(id_record);
  return LeafRun{
      nullptr, nullptr, magnitude(ids.stride), 0, range_length(ids.left, ids.right, ids.ascending()), 0};
}

// The value side of a vector run of `run.count` leaves zipped with the value layout record `value_record`:
// its stride and access, set in `run`. None when the layout is not one array of scalars, true when its
// length differs.
std::optional<bool> vector_values(const InterpreterContext& context, const std::byte* value_record,
                                  LeafRun& run) {
  const std::byte* value_element = scalar_elements(context, value_record);
  if (value_element == nullptr) return std::nullopt;
  layouts::ArrayLayout values = layouts::read_array_layout(value_record);
  if (range_length(values.left, values.right, values.ascending()) != run.count) return true;
  run.value_stride = magnitude(values.stride);
  run.access = scalar_access_of(value_element);
  return false;
}

// The runs of an ID view that is one array of scalars zipped with one array of scalars (or nothing), read
// from the two records without a walk: the common vector signal. None for any other shape. `fixed` is
// cleared when an element layout lies outside the read-only heap.
std::optional<bool> vector_runs(const InterpreterContext& context, std::uint64_t view,
                                std::uint64_t view_layout, std::uint64_t value, std::uint64_t value_layout,
                                LeafRuns& runs, bool& fixed) {
  const std::byte* id_record = native_pointer(context, view_layout, "layout pointer should be non-null");
  std::optional<LeafRun> run = vector_ids(context, id_record);
  if (!run) return std::nullopt;
  fixed = is_read_only(layouts::read_array_layout(id_record).inner_layout);
  if (value_layout != 0) {
    const std::byte* value_record =
        native_pointer(context, value_layout, "layout pointer should be non-null");
    std::optional<bool> mismatch = vector_values(context, value_record, *run);
    if (!mismatch) return std::nullopt;
    fixed = fixed && is_read_only(layouts::read_array_layout(value_record).inner_layout);
    if (*mismatch) return true;
  }
  if (run->count == 0) return false;
  run->id = native_pointer(context, view, "value pointer should be non-null");
  if (value_layout != 0) run->value = native_pointer(context, value, "value pointer should be non-null");
  runs.push_back(*run);
  return false;
}

// The runs of the ID view at address `view` (layout address `view_layout`) zipped with the value at
// `value` (layout address `value_layout`), or with nothing when `value_layout` is 0; the runs of read-only
// layouts are made once per kernel and rebased, without reading the layouts again. `kept`, when given, is
// set when the runs are those of the layouts alone, so that they can be kept.
bool runs_of(const InterpreterContext& context, Kernel& kernel, std::uint64_t view, std::uint64_t view_layout,
             std::uint64_t value, std::uint64_t value_layout, LeafRuns& runs, bool* kept = nullptr) {
  TAVIK_ASSERT(runs.empty(), "the runs of one view are collected into an empty list");
  bool zipped = value_layout != 0;
  auto collect = [&](bool& fixed) {
    if (std::optional<bool> mismatch =
            vector_runs(context, view, view_layout, value, value_layout, runs, fixed))
      return *mismatch;
    fixed = true;
    ValueCursor ids = make_cursor(context, view, view_layout);
    if (!zipped) return collect_runs(context, ids, nullptr, runs, fixed);
    ValueCursor values = make_cursor(context, value, value_layout);
    return collect_runs(context, ids, &values, runs, fixed);
  };
  bool cacheable = is_read_only(view_layout) && (!zipped || is_read_only(value_layout)) &&
                   context.module->read_only_heap.is_locked();
  if (!cacheable) {
    bool fixed = true;
    return collect(fixed);
  }
  if (!kernel.leaf_runs) kernel.leaf_runs = std::make_unique<LeafRunCache>(kernel.waits.size());
  std::pair<std::uint64_t, std::uint64_t> key{view_layout, value_layout};
  if (const CachedRuns* found = kernel.leaf_runs->find(key)) {
    if (kept != nullptr) *kept = true;
    // Runs exist only for leaves, so that both values have storage when there is one.
    if (found->runs.empty()) return found->mismatch;
    const std::byte* id_base = native_pointer(context, view, "value pointer should be non-null");
    std::byte* value_base =
        zipped ? native_pointer(context, value, "value pointer should be non-null") : nullptr;
    for (LeafRun run : found->runs) {
      run.id = id_base + reinterpret_cast<std::uintptr_t>(run.id);
      if (value_base != nullptr) run.value = value_base + reinterpret_cast<std::uintptr_t>(run.value);
      runs.push_back(run);
    }
    return found->mismatch;
  }
  bool fixed = true;
  bool mismatch = collect(fixed);
  if (!fixed) return mismatch;
  if (kept != nullptr) *kept = true;
  CachedRuns cached{{}, mismatch};
  if (!runs.empty()) {
    const std::byte* id_base = native_pointer(context, view, "value pointer should be non-null");
    std::byte* value_base =
        zipped ? native_pointer(context, value, "value pointer should be non-null") : nullptr;
    for (LeafRun run : runs) {
      run.id = reinterpret_cast<const std::byte*>(static_cast<std::uintptr_t>(run.id - id_base));
      run.value = value_base != nullptr
                      ? reinterpret_cast<std::byte*>(static_cast<std::uintptr_t>(run.value - value_base))
                      : nullptr;
      cached.runs.push_back(run);
    }
  }
  kernel.leaf_runs->entries.emplace(key, std::make_unique<CachedRuns>(std::move(cached)));
  return mismatch;
}

// Calls `leaf` (ID word, value pointer, access) at every leaf of the runs.
template <class LeafStep>
void for_each_leaf(const LeafRuns& runs, LeafStep&& leaf) {
  for (const LeafRun& run : runs) {
    const std::byte* id = run.id;
    std::byte* value = run.value;
    for (std::uint32_t k = 0; k < run.count; ++k) {
      leaf(entity_at(id), value, run.access);
      id += run.id_stride;
      value += run.value_stride;
    }
  }
}

// True when every ID leaf of the runs names an entity: a process that drives part of a signal holds no
// driver for the other elements.
bool names_entities(const LeafRuns& runs) {
  for (const LeafRun& run : runs) {
    const std::byte* id = run.id;
    for (std::uint32_t k = 0; k < run.count; ++k) {
      std::uint32_t entity;
      std::memcpy(&entity, id, 4);
      if (entity == 0xFFFFFFFFu) return false;
      id += run.id_stride;
    }
  }
  return true;
}

LeafRunCache& leaf_run_cache(Kernel& kernel) {
  if (!kernel.leaf_runs) kernel.leaf_runs = std::make_unique<LeafRunCache>(kernel.waits.size());
  return *kernel.leaf_runs;
}

// Whether the ID words under `view` never change, so that the spans of its runs can be kept.
bool fixed_ids(const InterpreterContext& context, std::uint64_t view) {
  return is_read_only(view) && context.module->read_only_heap.is_locked();
}

// The span of a run of at least two leaves of a view of fixed IDs; a step of 0 otherwise.
[[gnu::always_inline]] inline EntitySpan span_of(Kernel& kernel, bool fixed, const LeafRun& run) {
  if (!fixed || run.count < 2) return {};
  return leaf_run_cache(kernel).spans.find(run);
}

// Whether the runs of the view may be kept: its IDs are fixed and its layouts and the value's read-only.
bool keeps_runs(const InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                std::uint64_t value_layout) {
  return fixed_ids(context, view) && is_read_only(view_layout) &&
         (value_layout == 0 || is_read_only(value_layout));
}

// The native base of the value that kept runs are relative to; null for no value. Runs exist only for
// leaves, so that the value has storage when there is one.
std::byte* kept_value_base(const InterpreterContext& context, std::uint64_t value, std::uint64_t value_layout,
                           bool has_runs) {
  return value_layout != 0 && has_runs ? native_pointer(context, value, "value pointer should be non-null")
                                       : nullptr;
}

// The runs the process keeps for the view zipped with a value of `value_layout`; null when it keeps none.
const CompositeRunCache::Entry* kept_runs(const InterpreterContext& context, Kernel& kernel,
                                          std::uint64_t view, std::uint64_t view_layout,
                                          std::uint64_t value_layout) {
  if (!kernel.leaf_runs || !keeps_runs(context, view, view_layout, value_layout)) return nullptr;
  return kernel.leaf_runs->composites.find(api::current().process_id, view, view_layout, value_layout);
}

// The runs of the ID view at `view` (layout `view_layout`) zipped with the value at `value` (layout
// `value_layout`, 0 for none), each with its span; true when two arrays met differ in length. Those of a view
// of fixed IDs and read-only layouts come from the process's own list after the first time, rebased on the
// value, without a lookup of the layouts or the spans in the tables that all processes share.
bool spanned_runs_of(const InterpreterContext& context, Kernel& kernel, std::uint64_t view,
                     std::uint64_t view_layout, std::uint64_t value, std::uint64_t value_layout,
                     SpannedRuns& out) {
  TAVIK_ASSERT(out.empty(), "the runs of one view are collected into an empty list");
  const bool fixed = fixed_ids(context, view);
  const bool keep = keeps_runs(context, view, view_layout, value_layout);
  if (const CompositeRunCache::Entry* entry = kept_runs(context, kernel, view, view_layout, value_layout))
      [[likely]] {
    std::byte* base = kept_value_base(context, value, value_layout, !entry->runs.empty());
    for (SpannedRun spanned : entry->runs) {
      if (base != nullptr) spanned.run.value = base + reinterpret_cast<std::uintptr_t>(spanned.run.value);
      out.push_back(spanned);
    }
    return entry->mismatch;
  }
  LeafRuns runs;
  bool kept = false;
  bool mismatch = runs_of(context, kernel, view, view_layout, value, value_layout, runs, &kept);
  for (const LeafRun& run : runs) out.push_back({run, span_of(kernel, fixed, run)});
  if (!keep || !kept) return mismatch;
  CompositeRunCache::Entry entry{view, view_layout, value_layout, mismatch, {}};
  std::byte* base = kept_value_base(context, value, value_layout, !runs.empty());
  for (SpannedRun spanned : out) {
    if (base != nullptr)
      spanned.run.value = reinterpret_cast<std::byte*>(static_cast<std::uintptr_t>(spanned.run.value - base));
    entry.runs.push_back(spanned);
  }
  leaf_run_cache(kernel).composites.insert(api::current().process_id, std::move(entry));
  return mismatch;
}

// The entity indexes of the span's first and last leaves, in the order of the table.
std::pair<std::uint64_t, std::uint64_t> span_bounds(EntitySpan span, std::uint32_t count) {
  std::uint64_t last = span.first + static_cast<std::int64_t>(count - 1) * span.step;
  return span.step > 0 ? std::pair{std::uint64_t{span.first}, last}
                       : std::pair{last, std::uint64_t{span.first}};
}

// The entry `steps` entries from `entry` on, by address arithmetic: a span walked down leaves its pointer one
// entry before the table when it ends.
template <class T>
T* stepped(T* entry, std::int64_t steps) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(entry) +
                              static_cast<std::uintptr_t>(steps * static_cast<std::int64_t>(sizeof(T))));
}

// Calls `f.template operator()<T>()` with T the unsigned type of the storage width of a scalar access (0 and
// 1 one byte, 2 and 3 two, 4 and 5 four, else eight).
template <class F>
[[gnu::always_inline]] inline void with_storage_width(std::uint32_t access, F&& f) {
  switch (access) {
    case 0:
    case 1:
      return f.template operator()<std::uint8_t>();
    case 2:
    case 3:
      return f.template operator()<std::uint16_t>();
    case 4:
    case 5:
      return f.template operator()<std::uint32_t>();
    default:
      return f.template operator()<std::uint64_t>();
  }
}

// Stores `word(entity)` at every value leaf of the run as a T: a function of its own for each width, with
// its own copy of `word`, so that the stores cannot change what the loop keeps in registers. The ID words
// are passed as read: `word` bounds them.
template <class T, class Word>
[[gnu::noinline]] void store_run(LeafRun run, Word word) {
  const std::byte* id = run.id;
  std::byte* value = run.value;
  for (std::uint32_t k = run.count; k > 0; --k) {
    std::uint32_t entity;
    std::memcpy(&entity, id, 4);
    T stored = static_cast<T>(word(entity));
    std::memcpy(value, &stored, sizeof(T));
    id += run.id_stride;
    value += run.value_stride;
  }
}

// Stores `word(entity)` at every value leaf of the run, one loop per storage width; inline in each reader,
// as a call of its own costs the one-run reads of vector signals a tenth of their time.
template <class Word>
[[gnu::always_inline]] inline void store_leaf_run(const LeafRun& run, Word& word) {
  with_storage_width(run.access, [&]<class T>() { store_run<T>(run, word); });
}
// store_leaf_run over the runs.
template <class Word>
[[gnu::always_inline]] inline void store_leaves(const LeafRuns& runs, Word&& word) {
  for (const LeafRun& run : runs) store_leaf_run(run, word);
}

// Stores the effective value of each signal of the span at the run's value leaves as a T; STEP (1 or -1)
// is the span's step, a constant so that the four loads of a turn take fixed offsets.
template <class T, std::int64_t STEP>
[[gnu::noinline]] void store_span(LeafRun run, const SignalState* state) {
  constexpr std::int64_t step = STEP;
  std::byte* value = run.value;
  const std::int64_t value_stride = run.value_stride;
  std::uint32_t k = run.count;
  // Four leaves a turn, loaded before they are stored: the loop's bookkeeping costs as much as a leaf.
  for (; k >= 4; k -= 4) {
    std::array<T, 4> stored{static_cast<T>(state->value), static_cast<T>(stepped(state, step)->value),
                            static_cast<T>(stepped(state, 2 * step)->value),
                            static_cast<T>(stepped(state, 3 * step)->value)};
    for (std::size_t i = 0; i < stored.size(); ++i)
      std::memcpy(value + static_cast<std::int64_t>(i) * value_stride, &stored[i], sizeof(T));
    state = stepped(state, 4 * step);
    value += 4 * value_stride;
  }
  for (; k > 0; --k) {
    T stored = static_cast<T>(state->value);
    std::memcpy(value, &stored, sizeof(T));
    state = stepped(state, step);
    value += value_stride;
  }
}

// Stores the effective value of the signal each ID leaf of the run names at its value leaf; a run that
// spans consecutive signals (`span.step` not 0) steps through the signal table without reading its IDs.
[[gnu::always_inline]] inline void store_run_values(Kernel& kernel, const LeafRun& run, EntitySpan span) {
  const SignalState* states = kernel.signals.data();
  const std::size_t signal_count = kernel.signals.size();
  if (span.step == 0) {
    auto word = [states, signal_count](std::uint32_t index) {
      TAVIK_ASSERT(index < signal_count, "a signal index names an entry of the signal table");
      return states[index].value;
    };
    store_leaf_run(run, word);
    return;
  }
  TAVIK_ASSERT(span_bounds(span, run.count).second < signal_count,
               "a span of signal indexes names entries of the signal table");
  const SignalState* first = states + span.first;
  with_storage_width(run.access, [&]<class T>() {
    if (span.step > 0)
      store_span<T, 1>(run, first);
    else
      store_span<T, -1>(run, first);
  });
}

// The view-run cache entry of a vector view of fixed IDs met first at a walk; nothing for other views. True
// when the entry is kept.
bool keep_vector_view(const InterpreterContext& context, Kernel& kernel, std::uint64_t view,
                      std::uint64_t view_layout) {
  if (!fixed_ids(context, view) || !is_read_only(view_layout)) return false;
  const std::byte* id_record = native_pointer(context, view_layout, "layout pointer should be non-null");
  std::optional<LeafRun> run = vector_ids(context, id_record);
  if (!run || run->count == 0 || !is_read_only(layouts::read_array_layout(id_record).inner_layout))
    return false;
  run->id = native_pointer(context, view, "value pointer should be non-null");
  leaf_run_cache(kernel).views.insert(api::current().process_id,
                                      {view, view_layout, 0, *run, span_of(kernel, true, *run)});
  return true;
}

// Calls `step(run, span)` at each run of the ID view at `view` (layout `view_layout`) zipped with the value
// at `value` (layout `value_layout`, not 0), `span` the run's span of consecutive entities (a step of 0 when
// none); true when two arrays met differ in length. A vector view of fixed IDs zipped with a vector value
// takes its run and span from the kernel's view-run cache, and reads only the value's layout, unless it is
// the read-only one the entry holds; the runs of another view come from spanned_runs_of.
template <class RunStep>
[[gnu::always_inline]] inline bool for_each_run(const InterpreterContext& context, Kernel& kernel,
                                                std::uint64_t view, std::uint64_t view_layout,
                                                std::uint64_t value, std::uint64_t value_layout,
                                                RunStep&& step) {
  ViewRunCache::Entry* entry =
      kernel.leaf_runs ? kernel.leaf_runs->views.find(api::current().process_id, view, view_layout) : nullptr;
  if (entry != nullptr) {
    LeafRun run = entry->run;
    std::optional<bool> mismatch = false;
    if (entry->value_layout != value_layout) {
      const std::byte* value_record =
          native_pointer(context, value_layout, "layout pointer should be non-null");
      if (entry->placed &&
          std::memcmp(entry->placed_record.data(), value_record, entry->placed_record.size()) == 0) {
        run.value_stride = entry->placed_stride;
        run.access = entry->placed_access;
      } else {
        mismatch = vector_values(context, value_record, run);
        bool fixed_elements =
            mismatch == false && is_read_only(layouts::read_array_layout(value_record).inner_layout);
        if (fixed_elements && is_read_only(value_layout)) {
          entry->run = run;
          entry->value_layout = value_layout;
        } else if (fixed_elements) {
          std::memcpy(entry->placed_record.data(), value_record, entry->placed_record.size());
          entry->placed_stride = run.value_stride;
          entry->placed_access = run.access;
          entry->placed = true;
        }
      }
    }
    // A value of another shape takes the walk.
    if (mismatch) {
      if (*mismatch) return true;
      run.value = native_pointer(context, value, "value pointer should be non-null");
      step(run, entry->span);
      return false;
    }
  }
  // Kept runs, those of records, are stepped in place, rebased one at a time: no list of them is made, nor
  // is the view's layout read to tell it from a vector.
  if (const CompositeRunCache::Entry* kept = kept_runs(context, kernel, view, view_layout, value_layout)) {
    std::byte* base = kept_value_base(context, value, value_layout, !kept->runs.empty());
    for (SpannedRun spanned : kept->runs) {
      if (base != nullptr) spanned.run.value = base + reinterpret_cast<std::uintptr_t>(spanned.run.value);
      step(spanned.run, spanned.span);
    }
    return kept->mismatch;
  }
  if (entry == nullptr && keep_vector_view(context, kernel, view, view_layout)) {
    LeafRuns runs;
    bool mismatch = runs_of(context, kernel, view, view_layout, value, value_layout, runs);
    for (const LeafRun& run : runs) step(run, span_of(kernel, true, run));
    return mismatch;
  }
  SpannedRuns runs;
  bool mismatch = spanned_runs_of(context, kernel, view, view_layout, value, value_layout, runs);
  for (const SpannedRun& spanned : runs) step(spanned.run, spanned.span);
  return mismatch;
}

// The access of a value held as a 64-bit word.
constexpr std::uint32_t WORD_ACCESS = 6;

// The transactions of one composite assignment as its runs are scheduled: zero-delay transactions of
// drivers with consecutive indexes share one entry of the delta wake list, the run pending being
// [run_first, run_first + run_count).
struct PendingSchedule {
  Kernel& kernel;
  Time at;
  Time reject;
  bool delta_forced = false;
  std::uint32_t run_first = 0;
  std::uint32_t run_count = 0;
};

// The transaction of one leaf to `driver`, the driver at `index`, and the driver's wake-list entry when it
// is due. In line in the loops, which call it for the few leaves that change.
template <bool DELTA>
[[gnu::always_inline]] inline void schedule_leaf(PendingSchedule& pending, ScalarDriver& driver,
                                                 std::uint32_t index, std::uint64_t word) {
  Kernel& kernel = pending.kernel;
  if (driver.quiet && (!DELTA || word != driver.value)) [[likely]] {
    // Nothing is pending on a quiet driver, and the value is not its own at the current time: the
    // transaction becomes its next one, which no wake-list entry lists yet.
    driver.quiet = false;
    driver.next_value = word;
    driver.next_time = pending.at;
    driver.next_null = false;
  } else {
    // A driver whose next transaction is at the time has its entry already: the usual case of a process
    // that assigns the target again and again without a wait, tested without a walk of a queue.
    bool listed = driver.next_time == pending.at;
    if (!signals::add_scheduled(driver, DELTA && driver.elidable, pending.delta_forced, word, pending.at,
                                pending.reject) ||
        listed)
      return;
  }
  if constexpr (!DELTA) {
    signals::ensure_wake_room(kernel, 1);
    kernel.driver_wakes.push_time(pending.at, module::id_of(index));
  } else if (pending.run_count != 0 && index == pending.run_first + pending.run_count) {
    ++pending.run_count;
  } else {
    if (pending.run_count != 0) list_delta_run(kernel, module::id_of(pending.run_first), pending.run_count);
    pending.run_first = index;
    pending.run_count = 1;
  }
}

// One transaction per leaf of the run, its access and whether it is at the current time fixed. A zero-delay
// transaction of the value a quiet driver holds only forces the delta cycle: the usual case of a vector
// assigned with most of its elements unchanged, tested in the loop; the other leaves go to schedule_leaf.
// The driver table and the pending run are held in locals, which the stores to the drivers cannot change;
// each form is a function of its own, so that its loop keeps them in registers.
template <bool DELTA, std::uint32_t ACCESS>
[[gnu::noinline]] void schedule_run(PendingSchedule& shared, const LeafRun& run) {
  PendingSchedule pending = shared;
  ScalarDriver* const drivers = pending.kernel.drivers.data();
  const std::byte* id = run.id;
  const std::byte* leaf = run.value;
  const std::int64_t id_stride = run.id_stride;
  const std::int64_t value_stride = run.value_stride;
  bool unchanged = false;
  for (std::uint32_t k = run.count; k > 0; --k) {
    std::uint32_t index = entity_at(id);
    id += id_stride;
    std::uint64_t word = read_discrete(leaf, ACCESS);
    leaf += value_stride;
    if constexpr (DELTA) {
      const ScalarDriver& driver = drivers[index];
      if (driver.quiet && word == driver.value) {
        unchanged = true;
        continue;
      }
    }
    schedule_leaf<DELTA>(pending, drivers[index], index, word);
  }
  shared.delta_forced = pending.delta_forced || unchanged;
  shared.run_first = pending.run_first;
  shared.run_count = pending.run_count;
}

// Whether the four drivers from `driver` on (STEP entries apart) are quiet and hold the four leaves from
// `leaf` on: tested without a branch per element.
template <std::uint32_t ACCESS, std::int64_t STEP>
[[gnu::always_inline]] inline bool quiet_group(const ScalarDriver* driver, const std::byte* leaf,
                                               std::int64_t value_stride) {
  const ScalarDriver* second = stepped(driver, STEP);
  const ScalarDriver* third = stepped(driver, 2 * STEP);
  const ScalarDriver* fourth = stepped(driver, 3 * STEP);
  bool quiet = driver->quiet & second->quiet & third->quiet & fourth->quiet;
  std::uint64_t differ = (read_discrete(leaf, ACCESS) ^ driver->value) |
                         (read_discrete(leaf + value_stride, ACCESS) ^ second->value) |
                         (read_discrete(leaf + 2 * value_stride, ACCESS) ^ third->value) |
                         (read_discrete(leaf + 3 * value_stride, ACCESS) ^ fourth->value);
  return quiet & (differ == 0);
}

// schedule_run over a span of consecutive drivers (STEP, 1 or -1, the span's step), stepping through the
// driver table without reading the run's IDs; the unchanged elements are skipped by inner loops of their
// own, four at a time first.
template <bool DELTA, std::uint32_t ACCESS, std::int64_t STEP>
[[gnu::noinline]] void schedule_span(PendingSchedule& shared, const LeafRun& run, std::uint32_t first) {
  PendingSchedule pending = shared;
  ScalarDriver* driver = pending.kernel.drivers.data() + first;
  constexpr std::int64_t step = STEP;
  const std::byte* leaf = run.value;
  const std::int64_t value_stride = run.value_stride;
  std::uint32_t left = run.count;
  bool unchanged = false;
  while (left > 0) {
    if constexpr (DELTA) {
      std::uint32_t before = left;
      while (left >= 4 && quiet_group<ACCESS, STEP>(driver, leaf, value_stride)) {
        driver = stepped(driver, 4 * step);
        leaf += 4 * value_stride;
        left -= 4;
      }
      while (left > 0 && driver->quiet && read_discrete(leaf, ACCESS) == driver->value) {
        driver = stepped(driver, step);
        leaf += value_stride;
        --left;
      }
      unchanged = unchanged || left != before;
      if (left == 0) break;
    }
    // The driver's index from its position in the span, without a division by the entry size.
    auto position = static_cast<std::int64_t>(run.count - left);
    auto index = static_cast<std::uint32_t>(static_cast<std::int64_t>(first) + position * step);
    schedule_leaf<DELTA>(pending, *driver, index, read_discrete(leaf, ACCESS));
    driver = stepped(driver, step);
    leaf += value_stride;
    --left;
  }
  shared.delta_forced = pending.delta_forced || unchanged;
  shared.run_first = pending.run_first;
  shared.run_count = pending.run_count;
}

// Calls `f.template operator()<ACCESS>()` with the scalar access (0 to 5, else 6) as a constant.
template <class F>
[[gnu::always_inline]] inline void with_access(std::uint32_t access, F&& f) {
  switch (access) {
    case 0:
      return f.template operator()<0>();
    case 1:
      return f.template operator()<1>();
    case 2:
      return f.template operator()<2>();
    case 3:
      return f.template operator()<3>();
    case 4:
      return f.template operator()<4>();
    case 5:
      return f.template operator()<5>();
    default:
      return f.template operator()<6>();
  }
}

// The run's transactions with its access ACCESS, by whether it spans consecutive drivers (`span.step` not
// 0).
template <bool DELTA, std::uint32_t ACCESS>
[[gnu::always_inline]] inline void schedule_run_with(PendingSchedule& pending, const LeafRun& run,
                                                     EntitySpan span) {
  if (span.step == 0) return schedule_run<DELTA, ACCESS>(pending, run);
  TAVIK_ASSERT(span_bounds(span, run.count).second < pending.kernel.drivers.size(),
               "a span of driver indexes names entries of the driver table");
  if (span.step > 0)
    schedule_span<DELTA, ACCESS, 1>(pending, run, span.first);
  else
    schedule_span<DELTA, ACCESS, -1>(pending, run, span.first);
}

// The run's transactions, by its access.
template <bool DELTA>
void schedule_run_by_access(PendingSchedule& pending, const LeafRun& run, EntitySpan span) {
  with_access(run.access,
              [&]<std::uint32_t ACCESS>() { schedule_run_with<DELTA, ACCESS>(pending, run, span); });
}

// The transactions of a run of words, at the current time or later.
[[gnu::always_inline]] inline void schedule_word_run(PendingSchedule& pending, const LeafRun& run,
                                                     EntitySpan span) {
  if (pending.at == pending.kernel.now)
    schedule_run_with<true, WORD_ACCESS>(pending, run, span);
  else
    schedule_run_with<false, WORD_ACCESS>(pending, run, span);
}

// The end of a schedule: the drivers due now listed as one run, and the delta cycle forced when asked.
void finish_schedule(const PendingSchedule& pending) {
  Kernel& kernel = pending.kernel;
  if (pending.run_count != 0) list_delta_run(kernel, module::id_of(pending.run_first), pending.run_count);
  if (pending.delta_forced) kernel.delta_forced = true;
}

}  // namespace

EntitySpan EntitySpanCache::scan(const LeafRun& run) {
  auto at = [&run](std::uint32_t k) {
    std::uint32_t entity;
    std::memcpy(&entity, run.id + static_cast<std::int64_t>(k) * run.id_stride, 4);
    return std::int64_t{entity};
  };
  if (run.count < 2) return {};
  std::int64_t first = at(0);
  std::int64_t step = at(1) - first;
  if (step != 1 && step != -1) return {};
  std::int64_t last = first + static_cast<std::int64_t>(run.count - 1) * step;
  if (last < 0 || std::max(first, last) >= 0xFFFFFFFF) return {};
  for (std::uint32_t k = 2; k < run.count; ++k)
    if (at(k) != first + k * step) return {};
  return {static_cast<std::uint32_t>(first), static_cast<std::int32_t>(step)};
}

bool pair_leaves(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor& values,
                 Leaves& leaves) {
  leaves.clear();
  return append_leaves(context, ids, values, leaves);
}

bool append_leaves(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor& values,
                   Leaves& leaves) {
  LeafRuns runs;
  bool fixed = true;
  bool mismatch = collect_runs(context, ids, &values, runs, fixed);
  for_each_leaf(runs, [&](std::uint32_t entity, const std::byte* value, std::uint32_t access) {
    leaves.push_back(Leaf{entity, read_discrete(value, access)});
  });
  return mismatch;
}

bool schedule_leaves(const InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                     std::uint64_t value, std::uint64_t value_layout, Time at, Time reject) {
  if (value_layout == 0) util::fatal("layout pointer should be non-null");
  Kernel& kernel = process_kernel();
  PendingSchedule pending{kernel, at, reject};
  bool delta = at == kernel.now;
  bool mismatch = for_each_run(context, kernel, view, view_layout, value, value_layout,
                               [&](const LeafRun& run, EntitySpan span) {
                                 if (delta)
                                   schedule_run_by_access<true>(pending, run, span);
                                 else
                                   schedule_run_by_access<false>(pending, run, span);
                               });
  finish_schedule(pending);
  return mismatch;
}

namespace {

// The run of a vector ID view with its span read from its layout, kept in the view-run cache for a view of
// fixed IDs; none for a view of another shape.
[[gnu::noinline]] std::optional<LeafRun> first_vector_view_run(const InterpreterContext& context,
                                                               Kernel& kernel, std::uint64_t view,
                                                               std::uint64_t view_layout, EntitySpan& span) {
  std::optional<LeafRun> run =
      vector_ids(context, native_pointer(context, view_layout, "layout pointer should be non-null"));
  if (!run || run->count == 0) return run;
  run->id = native_pointer(context, view, "value pointer should be non-null");
  span = span_of(kernel, fixed_ids(context, view), *run);
  keep_vector_view(context, kernel, view, view_layout);
  return run;
}

// The run of a vector ID view with its span, from the view-run cache for a view of fixed IDs met before.
[[gnu::always_inline]] inline std::optional<LeafRun> vector_view_run(const InterpreterContext& context,
                                                                     Kernel& kernel, std::uint64_t view,
                                                                     std::uint64_t view_layout,
                                                                     EntitySpan& span) {
  if (kernel.leaf_runs)
    if (const ViewRunCache::Entry* entry =
            kernel.leaf_runs->views.find(api::current().process_id, view, view_layout)) [[likely]] {
      span = entry->span;
      return entry->run;
    }
  return first_vector_view_run(context, kernel, view, view_layout, span);
}

// Whether the signal runs `from` pair with the driver runs `to` one by one, each of the same length, and each
// signal run is of one signal or of a span of consecutive signals: then the values are read in place.
template <class From, class To>
bool paired_runs(const From& from, const To& to) {
  if (from.size() != to.size()) return false;
  for (std::size_t k = 0; k < from.size(); ++k)
    if (from[k].run.count != to[k].run.count || (from[k].span.step == 0 && from[k].run.count != 1))
      return false;
  return true;
}

// The driver run `to` with its values the effective values of the signals of the paired signal run `from`,
// read as words from the signal table.
LeafRun from_signals(Kernel& kernel, const SpannedRun& from, LeafRun to) {
  const std::uint32_t first = from.span.step != 0 ? from.span.first : entity_at(from.run.id);
  TAVIK_ASSERT(span_bounds(from.span.step != 0 ? from.span : EntitySpan{first, 1}, to.count).second <
                   kernel.signals.size(),
               "a span of signal indexes names entries of the signal table");
  to.value = reinterpret_cast<std::byte*>(&kernel.signals[first].value);
  to.value_stride = from.span.step * static_cast<std::int64_t>(sizeof(SignalState));
  to.access = WORD_ACCESS;
  return to;
}

// The transactions of the kept runs of a driver view `to` from the effective values of the signals of the
// kept runs of a signal view `from`, of the same shape, scheduled in place when the runs pair (paired_runs):
// the usual record signal copied. False, with nothing scheduled, when they do not.
bool schedule_kept_pair(Kernel& kernel, const CompositeRunCache::Entry& from,
                        const CompositeRunCache::Entry& to, Time at, Time reject) {
  if (!paired_runs(from.runs, to.runs)) return false;
  PendingSchedule pending{kernel, at, reject};
  for (std::size_t k = 0; k < from.runs.size(); ++k) {
    LeafRun run = from_signals(kernel, from.runs[k], to.runs[k].run);
    schedule_word_run(pending, run, to.runs[k].span);
  }
  finish_schedule(pending);
  return true;
}

// The values of the leaves of the signal view at `source` in walk order, gathered as words before the leaves
// of the driver view at `view`, of the same shape, are scheduled in the same order: a record signal copied.
[[gnu::noinline]] void schedule_composite_values(const InterpreterContext& context, Kernel& kernel,
                                                 std::uint64_t view, std::uint64_t view_layout,
                                                 std::uint64_t source, std::uint64_t source_layout, Time at,
                                                 Time reject) {
  if (const CompositeRunCache::Entry* from_kept = kept_runs(context, kernel, source, source_layout, 0))
    if (const CompositeRunCache::Entry* to_kept = kept_runs(context, kernel, view, view_layout, 0))
      if (schedule_kept_pair(kernel, *from_kept, *to_kept, at, reject)) return;
  SpannedRuns from;
  SpannedRuns to;
  spanned_runs_of(context, kernel, source, source_layout, 0, 0, from);
  spanned_runs_of(context, kernel, view, view_layout, 0, 0, to);
  std::uint64_t count = 0;
  for (const SpannedRun& spanned : from) count += spanned.run.count;
  std::uint64_t to_count = 0;
  for (const SpannedRun& spanned : to) to_count += spanned.run.count;
  TAVIK_ASSERT(count == to_count, "a driver view is scheduled from a signal view of its leaves");
  PendingSchedule pending{kernel, at, reject};
  // Source runs of one signal or of a span of consecutive signals, each paired with a driver run of its
  // length, are scheduled from the signal table as the transactions go: scheduling changes drivers only.
  if (paired_runs(from, to)) {
    for (std::size_t k = 0; k < from.size(); ++k)
      schedule_word_run(pending, from_signals(kernel, from[k], to[k].run), to[k].span);
    return finish_schedule(pending);
  }
  std::array<std::uint64_t, 64> inline_words;
  std::vector<std::uint64_t> heap_words;
  std::uint64_t* words = inline_words.data();
  if (count > inline_words.size()) {
    heap_words.resize(count);
    words = heap_words.data();
  }
  std::uint64_t* word = words;
  for (auto [run, span] : from) {
    run.value = reinterpret_cast<std::byte*>(word);
    run.value_stride = sizeof(std::uint64_t);
    run.access = WORD_ACCESS;
    store_run_values(kernel, run, span);
    word += run.count;
  }
  word = words;
  for (auto [run, span] : to) {
    run.value = reinterpret_cast<std::byte*>(word);
    run.value_stride = sizeof(std::uint64_t);
    run.access = WORD_ACCESS;
    schedule_word_run(pending, run, span);
    word += run.count;
  }
  finish_schedule(pending);
}

}  // namespace

namespace {

// The transactions of the driver run `to` (with its span) from the effective values of the signals of a span
// of `from`: scheduling changes drivers only, so the values are read from the signal table as the
// transactions go.
[[gnu::always_inline]] inline void schedule_from_signal_span(Kernel& kernel, LeafRun to, EntitySpan to_span,
                                                             EntitySpan from, Time at, Time reject) {
  TAVIK_ASSERT(span_bounds(from, to.count).second < kernel.signals.size(),
               "a span of signal indexes names entries of the signal table");
  to.value = reinterpret_cast<std::byte*>(&kernel.signals[from.first].value);
  to.value_stride = from.step * static_cast<std::int64_t>(sizeof(SignalState));
  to.access = WORD_ACCESS;
  PendingSchedule pending{kernel, at, reject};
  schedule_word_run(pending, to, to_span);
  finish_schedule(pending);
}

// schedule_signal_values past its usual case, `from_entry` the source view's entry in the view-run cache
// (null when it has none) and `to_missed` set when the driver view was looked up there in vain.
[[gnu::noinline]] void schedule_vector_values(const InterpreterContext& context, Kernel& kernel,
                                              const ViewRunCache::Entry* from_entry, bool to_missed,
                                              std::uint64_t view, std::uint64_t view_layout,
                                              std::uint64_t source, std::uint64_t source_layout, Time at,
                                              Time reject) {
  EntitySpan from_span;
  EntitySpan to_span;
  std::optional<LeafRun> from_run;
  if (from_entry != nullptr) {
    from_span = from_entry->span;
    from_run = from_entry->run;
  } else if (kernel.leaf_runs &&
             kernel.leaf_runs->composites.is_next(api::current().process_id, source, source_layout, 0)) {
    // A record copied at the last activation too: its layout is not read again to tell it from a vector.
    return schedule_composite_values(context, kernel, view, view_layout, source, source_layout, at, reject);
  } else {
    from_run = first_vector_view_run(context, kernel, source, source_layout, from_span);
  }
  std::optional<LeafRun> to_run;
  if (from_run)
    to_run = to_missed ? first_vector_view_run(context, kernel, view, view_layout, to_span)
                       : vector_view_run(context, kernel, view, view_layout, to_span);
  if (!to_run)
    return schedule_composite_values(context, kernel, view, view_layout, source, source_layout, at, reject);
  LeafRun from = *from_run;
  LeafRun to = *to_run;
  TAVIK_ASSERT(from.count == to.count, "a driver view is scheduled from a signal view of its length");
  if (to.count == 0) return;
  if (from_span.step != 0) return schedule_from_signal_span(kernel, to, to_span, from_span, at, reject);
  std::array<std::uint64_t, 64> inline_words;
  std::vector<std::uint64_t> heap_words;
  std::uint64_t* words = inline_words.data();
  if (to.count > inline_words.size()) {
    heap_words.resize(to.count);
    words = heap_words.data();
  }
  from.value = reinterpret_cast<std::byte*>(words);
  from.value_stride = sizeof(std::uint64_t);
  from.access = WORD_ACCESS;
  store_run_values(kernel, from, from_span);
  to.value = reinterpret_cast<std::byte*>(words);
  to.value_stride = sizeof(std::uint64_t);
  to.access = WORD_ACCESS;
  PendingSchedule pending{kernel, at, reject};
  schedule_word_run(pending, to, to_span);
  finish_schedule(pending);
}

}  // namespace

void schedule_signal_values(const InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                            std::uint64_t source, std::uint64_t source_layout, Time at, Time reject) {
  Kernel& kernel = process_kernel();
  if (!kernel.leaf_runs) [[unlikely]]
    return schedule_vector_values(context, kernel, nullptr, false, view, view_layout, source, source_layout,
                                  at, reject);
  // The usual cases: a vector driver copied from a span of signals, or a record from a record, both views
  // met before by the process, the source's first in its lists.
  const std::uint32_t process = api::current().process_id;
  ViewRunCache& views = kernel.leaf_runs->views;
  const ViewRunCache::Entry* from = views.find_next(process, source, source_layout);
  if (from == nullptr) [[unlikely]] {
    CompositeRunCache& composites = kernel.leaf_runs->composites;
    if (const CompositeRunCache::Entry* from_kept = composites.find_next(process, source, source_layout, 0)) {
      if (const CompositeRunCache::Entry* to_kept = composites.find(process, view, view_layout, 0))
        if (schedule_kept_pair(kernel, *from_kept, *to_kept, at, reject)) return;
      return schedule_composite_values(context, kernel, view, view_layout, source, source_layout, at, reject);
    }
    from = views.find(process, source, source_layout);
  }
  if (from == nullptr || from->span.step == 0)
    return schedule_vector_values(context, kernel, from, false, view, view_layout, source, source_layout, at,
                                  reject);
  const ViewRunCache::Entry* to = views.find(process, view, view_layout);
  if (to == nullptr) [[unlikely]]
    return schedule_vector_values(context, kernel, from, true, view, view_layout, source, source_layout, at,
                                  reject);
  TAVIK_ASSERT(from->run.count == to->run.count,
               "a driver view is scheduled from a signal view of its length");
  schedule_from_signal_span(kernel, to->run, to->span, from->span, at, reject);
}

namespace {

// The packing walk of packed_id_layout from the ID record `ids` at byte `offset` of the view, zipped with the
// value record `values`; `leaves` counts the leaves met.
bool packed_ids(const InterpreterContext& context, const std::byte* ids, const std::byte* values,
                std::uint64_t offset, std::uint64_t& leaves) {
  auto record_of = [&](std::uint64_t layout) -> const std::byte* {
    return is_read_only(layout) ? native_pointer(context, layout, "layout pointer should be non-null")
                                : nullptr;
  };
  std::uint32_t kind = layouts::layout_kind_word(ids);
  std::uint32_t value_kind = layouts::layout_kind_word(values);
  if (is_scalar_kind(value_kind)) {
    if (!is_scalar_kind(kind) || offset != 4 * leaves) return false;
    ++leaves;
    return true;
  }
  if (kind != value_kind) return false;
  if (kind == static_cast<std::uint32_t>(LayoutKind::Record)) {
    std::uint32_t count = layouts::read_record_layout(ids).num_fields;
    if (layouts::read_record_layout(values).num_fields != count) return false;
    for (std::uint32_t k = 0; k < count; ++k) {
      layouts::RecordField id_field = layouts::read_field(ids, k);
      const std::byte* id_record = record_of(id_field.layout);
      const std::byte* value_record = record_of(layouts::read_field(values, k).layout);
      if (id_record == nullptr || value_record == nullptr ||
          !packed_ids(context, id_record, value_record, offset + id_field.offset, leaves))
        return false;
    }
    return true;
  }
  if (kind != static_cast<std::uint32_t>(LayoutKind::Array)) return false;
  layouts::ArrayLayout id_array = layouts::read_array_layout(ids);
  layouts::ArrayLayout value_array = layouts::read_array_layout(values);
  std::uint32_t length = range_length(id_array.left, id_array.right, id_array.ascending());
  if (range_length(value_array.left, value_array.right, value_array.ascending()) != length) return false;
  const std::byte* id_element = record_of(id_array.inner_layout);
  const std::byte* value_element = record_of(value_array.inner_layout);
  if (id_element == nullptr || value_element == nullptr) return false;
  auto stride = static_cast<std::uint64_t>(magnitude(id_array.stride));
  for (std::uint32_t k = 0; k < length; ++k)
    if (!packed_ids(context, id_element, value_element, offset + k * stride, leaves)) return false;
  return true;
}

}  // namespace

bool packed_id_layout(const InterpreterContext& context, std::uint64_t view_layout,
                      std::uint64_t value_layout) {
  if (!context.module->read_only_heap.is_locked() || !is_read_only(view_layout) ||
      !is_read_only(value_layout))
    return false;
  std::uint64_t leaves = 0;
  return packed_ids(context, native_pointer(context, view_layout, "layout pointer should be non-null"),
                    native_pointer(context, value_layout, "layout pointer should be non-null"), 0, leaves);
}

bool packed_id_record(const InterpreterContext& context, std::uint64_t view_layout) {
  if (!context.module->read_only_heap.is_locked() || !is_read_only(view_layout)) return false;
  const std::byte* ids = native_pointer(context, view_layout, "layout pointer should be non-null");
  if (layouts::layout_kind_word(ids) != static_cast<std::uint32_t>(LayoutKind::Record)) return false;
  std::uint64_t leaves = 0;
  return packed_ids(context, ids, ids, 0, leaves) && leaves != 0 &&
         layouts::read_record_layout(ids).size == 4 * leaves;
}

void view_leaves(const InterpreterContext& context, const ValueCursor& ids, Leaves& leaves) {
  leaves.clear();
  LeafRuns runs;
  bool fixed = true;
  collect_runs(context, ids, nullptr, runs, fixed);
  for_each_leaf(runs, [&](std::uint32_t entity, const std::byte*, std::uint32_t) {
    leaves.push_back(Leaf{entity, 0});
  });
}

std::uint64_t read_driver_values(InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                                 std::uint64_t value_layout) {
  std::uint64_t size = layout_size(context, value_layout);
  if (!fits_temp_stack(context, size)) return 0;
  auto allocation = context.temp.allocate(size);
  if (!allocation) util::fatal(allocation.error().message);
  Kernel& kernel = process_kernel();
  LeafRuns runs;
  runs_of(context, kernel, view, view_layout, allocation->address, value_layout, runs);
  if (!names_entities(runs)) return 0;
  store_leaves(runs, [](std::uint32_t entity) { return api::driver_read(~entity); });
  return allocation->address;
}

void store_signal_vector(const InterpreterContext& context, std::uint64_t view,
                         const mir::layouts::ArrayLayout& ids, std::uint64_t target,
                         std::uint64_t element_layout, std::uint64_t element_size) {
  std::uint32_t length = range_length(ids.left, ids.right, ids.ascending());
  if (length == 0) return;
  const std::byte* id_element =
      native_pointer(context, ids.inner_layout, "layout pointer should be non-null");
  if (!is_scalar_kind(layouts::layout_kind_word(id_element)))
    util::fatal("a signal view read in place is one array of scalar signals");
  LeafRun run{native_pointer(context, view, "value pointer should be non-null"),
              native_pointer(context, target, "concatenation target should be non-null"),
              magnitude(ids.stride),
              static_cast<std::int64_t>(element_size),
              length,
              scalar_access_of(native_pointer(context, element_layout, "layout pointer should be non-null"))};
  Kernel& kernel = process_kernel();
  store_run_values(kernel, run, span_of(kernel, fixed_ids(context, view), run));
}

std::uint64_t read_signal_values(InterpreterContext& context, std::uint8_t property, std::uint64_t view,
                                 std::uint64_t view_layout, std::uint64_t value_layout) {
  if (property > 1) {
    util::fatal("composite signal property " +
                std::string(property < std::size(PROPERTY_NAMES) ? PROPERTY_NAMES[property] : "unknown"));
  }
  if (value_layout == 0) util::fatal("layout pointer should be non-null");
  Kernel& kernel = process_kernel();
  const SignalState* states = kernel.signals.data();
  const std::size_t signal_count = kernel.signals.size();
  auto state_of = [states, signal_count](std::uint32_t index) -> const SignalState& {
    TAVIK_ASSERT(index < signal_count, "a signal index names an entry of the signal table");
    return states[index];
  };
  std::uint64_t size = layout_size(context, value_layout);
  if (!fits_temp_stack(context, size)) return 0;
  auto allocation = context.temp.allocate(size);
  if (!allocation) util::fatal(allocation.error().message);
  if (property == 0) {
    for_each_run(context, kernel, view, view_layout, allocation->address, value_layout,
                 [&kernel](const LeafRun& run, EntitySpan span) { store_run_values(kernel, run, span); });
    return allocation->address;
  }
  LeafRuns runs;
  runs_of(context, kernel, view, view_layout, allocation->address, value_layout, runs);
  // The latest last event among the signals: the stamp of 'LAST_VALUE.
  bool stamped = false;
  Time stamp_time = 0;
  std::uint64_t stamp_delta = 0;
  for_each_leaf(runs, [&](std::uint32_t index, const std::byte*, std::uint32_t) {
    const SignalState& s = state_of(index);
    if (s.event_time < 0) return;
    if (!stamped || s.event_time > stamp_time ||
        (s.event_time == stamp_time && s.event_delta > stamp_delta)) {
      stamped = true;
      stamp_time = s.event_time;
      stamp_delta = s.event_delta;
    }
  });
  store_leaves(runs, [&](std::uint32_t index) {
    const SignalState& s = state_of(index);
    bool last = stamped && s.event_time == stamp_time && s.event_delta == stamp_delta;
    return last ? s.last_value : s.value;
  });
  return allocation->address;
}

std::uint64_t reduce_signal_property(const InterpreterContext& context, std::uint8_t property,
                                     std::uint64_t view, std::uint64_t view_layout) {
  if (property < 2) util::fatal(std::string(PROPERTY_NAMES[property]) + " is not a scalar reduction");
  if (property > 5) util::fatal("a signal property is 0 to 5");
  bool flag = property >= 4;
  std::uint64_t accumulator = flag ? 0 : 0x7FFFFFFFFFFFFFFFu;
  LeafRuns runs;
  runs_of(context, process_kernel(), view, view_layout, 0, 0, runs);
  for_each_leaf(runs, [&](std::uint32_t entity, const std::byte*, std::uint32_t) {
    std::uint64_t word = api::signal_property(property, ~entity);
    accumulator = flag ? (accumulator | word) : std::min(accumulator, word);
  });
  return accumulator;
}

}  // namespace runtime::interpreter

// Signals and drivers in native code: scoped-ID lookups and scalar signal properties inline, scalar and
// composite transactions, composite signal values and driver reads through their helpers.
#include <algorithm>
#include <array>

#include "jit/compile/compiler.h"
#include "jit/state.h"
#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/kernel.h"
#include "runtime/scope_tables.h"
#include "runtime/wake_list.h"

namespace jit::translate {

namespace {

constexpr std::int32_t SIGNALS = context_field(offsetof(NativeContext, signals));
constexpr std::int32_t NOW = context_field(offsetof(NativeContext, now));
constexpr std::int32_t DELTA = context_field(offsetof(NativeContext, delta));
constexpr std::uint32_t SIGNAL_STATE_SIZE = sizeof(runtime::SignalState);
constexpr std::int32_t DRIVERS = context_field(offsetof(NativeContext, drivers));
constexpr std::int32_t DRIVER_COUNT = context_field(offsetof(NativeContext, driver_count));
constexpr std::int32_t DRIVER_WAKES = context_field(offsetof(NativeContext, driver_wakes));
constexpr std::int32_t DELTA_FORCED = context_field(offsetof(NativeContext, fast_path_flag));
constexpr std::uint32_t SCALAR_DRIVER_SIZE = sizeof(runtime::ScalarDriver);

constexpr std::int32_t signal_field(std::size_t offset) { return static_cast<std::int32_t>(offset); }

// A word of an ID list of the driver wake list: `list` the list's offset, `word` the word's in the list.
x86::Mem wake_list_word(const x86::Gp& wakes, std::size_t list, std::int32_t word) {
  return x86::qword_ptr(wakes, static_cast<std::int32_t>(list) + word);
}

constexpr std::uint32_t SCHEDULE_SCALAR = 3;
constexpr std::uint32_t DRIVER_READ_SCALAR = 2;
constexpr std::uint32_t COMPOSITE_SIGNAL_PROPERTY = 16;
constexpr std::uint32_t DRIVER_READ = 17;
constexpr std::uint32_t SCHEDULE = 19;
constexpr std::uint32_t SCHEDULE_FROM_SIGNALS = 28;

// The helpers' code of a delay mechanism: 0 inertial, 1 transport, 2 an explicit reject limit.
std::uint32_t mechanism_code(const mir::DelayMechanism& mechanism) {
  using M = mir::DelayMechanism::Kind;
  return mechanism.kind == M::Inertial ? 0 : mechanism.kind == M::Transport ? 1 : 2;
}

}  // namespace

InvokeNode* Translator::invoke_helper(std::uint32_t slot, const FuncSignature& signature) {
  ++calls_emitted_;
  x86::Gp helpers = temp_pointer();
  x86::Gp entry = temp_pointer();
  cc_.mov(helpers, x86::qword_ptr(context_, HELPERS));
  cc_.mov(entry, x86::qword_ptr(helpers, static_cast<std::int32_t>(8 * slot)));
  InvokeNode* invoke = nullptr;
  cc_.invoke(&invoke, entry, signature);
  return invoke;
}

void Translator::require_base(const x86::Gp& base, const Label& slow) {
  cc_.test(base, base);
  cc_.jz(slow);
}

void Translator::slow_path(std::uint32_t i, const Label& slow, const Label& done) {
  cold_paths_.push_back([this, i, slow, done] {
    cc_.bind(slow);
    interpret(i);
    cc_.jmp(done);
  });
}

void Translator::finish_status_call(std::uint32_t i, const x86::Gp& status, const Label& slow,
                                    const Label& done) {
  cc_.test(status, status);
  cc_.jnz(slow);
  slow_path(i, slow, done);
  cc_.bind(done);
}

std::optional<Translator::ScopedPosition> Translator::scoped_position(const mir::ScalarSource& id,
                                                                      bool driver, const Label& slow) {
  if (!id.is_immediate() || !module_.runtime_scopes) return std::nullopt;
  auto scoped = static_cast<std::uint32_t>(id.immediate_word());
  if (scoped == 0xFFFFFFFFu) return std::nullopt;
  const runtime::scope_tables::RunTimeScopeTables& tables = *module_.runtime_scopes;
  std::size_t size = (driver ? tables.driver_ids : tables.signal_ids).size();
  std::uint32_t low = ~scoped & 0x7FFFFFFFu;
  if ((scoped & 0x80000000u) == 0) {
    std::uint64_t at =
        std::uint64_t{driver ? tables.global_bases.driver_base : tables.global_bases.signal_base} + low;
    if (at >= size) return std::nullopt;
    return ScopedPosition{static_cast<std::uint32_t>(at), {}};
  }
  if (tables.scope_bases.empty()) return std::nullopt;
  x86::Gp bases = temp_pointer();
  x86::Gp index = temp64();
  x86::Gp at = temp64();
  cc_.cmp(scope(), static_cast<std::uint32_t>(tables.scope_bases.size()));
  cc_.jae(slow);
  // Up the parents while the position lies in the part a scope shares with its parent.
  Label walk = cc_.newLabel();
  Label found = cc_.newLabel();
  cc_.mov(at.r32(), scope().r32());
  cc_.mov(bases, reinterpret_cast<std::uint64_t>(tables.scope_prefixes.data()));
  cc_.bind(walk);
  cc_.cmp(x86::dword_ptr(bases, at, 3, driver ? 4 : 0), low);
  cc_.jbe(found);
  cc_.mov(index, reinterpret_cast<std::uint64_t>(tables.scope_parents.data()));
  cc_.mov(at.r32(), x86::dword_ptr(index, at, 2));
  cc_.jmp(walk);
  cc_.bind(found);
  cc_.mov(index.r32(), low);
  cc_.sub(index.r32(), x86::dword_ptr(bases, at, 3, driver ? 4 : 0));
  cc_.mov(bases, reinterpret_cast<std::uint64_t>(tables.scope_bases.data()));
  cc_.add(index.r32(), x86::dword_ptr(bases, at, 3, driver ? 4 : 0));
  cc_.jc(slow);
  cc_.cmp(index.r32(), static_cast<std::uint32_t>(std::min<std::size_t>(size, 0xFFFFFFFFu)));
  cc_.jae(slow);
  return ScopedPosition{std::nullopt, index};
}

// The kernel index of a scoped signal or driver ID; IDs that the run-time tables do not hold as scalars go to
// `slow`, where the interpreter reports them. None when the ID is held in a register.
std::optional<x86::Gp> Translator::scoped_index(const mir::ScalarSource& id, bool driver, const Label& slow) {
  std::optional<ScopedPosition> position = scoped_position(id, driver, slow);
  if (!position) return std::nullopt;
  const runtime::scope_tables::RunTimeScopeTables& tables = *module_.runtime_scopes;
  const std::vector<std::uint32_t>& table = driver ? tables.driver_ids : tables.signal_ids;
  x86::Gp index = temp64();
  if (position->constant) {
    if (table[*position->constant] == 0xFFFFFFFFu) return std::nullopt;
    cc_.mov(index.r32(), table[*position->constant]);
    return index;
  }
  x86::Gp entries = temp_pointer();
  cc_.mov(entries, reinterpret_cast<std::uint64_t>(table.data()));
  cc_.mov(index.r32(), x86::dword_ptr(entries, position->index, 2));
  cc_.cmp(index.r32(), -1);
  cc_.je(slow);
  return index;
}

bool Translator::composite_lookup(std::uint32_t i, const mir::ScalarSource& id,
                                  const mir::CompositeTarget& result,
                                  const std::optional<mir::LocalIndex>& value_layout, bool driver,
                                  const Label* slow_exit) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  std::optional<ScopedPosition> position = scoped_position(id, driver, slow);
  if (!position) return false;
  const runtime::scope_tables::RunTimeScopeTables& tables = *module_.runtime_scopes;
  const std::vector<runtime::scope_tables::AddressTriple>& triples =
      driver ? tables.driver_addresses : tables.signal_addresses;
  std::array<x86::Gp, 3> words;
  if (position->constant) {
    // A global entry is settled once the module is locked: pending, scalar and incomplete entries are left
    // to the interpreter, which reports them.
    const runtime::scope_tables::AddressTriple& triple = triples[*position->constant];
    if (triple[0] == 0 || (value_layout && triple[2] == 0)) return false;
    for (std::size_t k = 0; k < 3; ++k) {
      words[k] = temp64();
      cc_.mov(words[k], triple[k]);
    }
  } else {
    x86::Gp entry = temp_pointer();
    x86::Gp scaled = temp64();
    cc_.mov(entry, reinterpret_cast<std::uint64_t>(triples.data()));
    cc_.imul(scaled, position->index, 24);
    cc_.add(entry, scaled);
    for (std::size_t k = 0; k < 3; ++k) {
      words[k] = temp64();
      cc_.mov(words[k], x86::qword_ptr(entry, static_cast<std::int32_t>(8 * k)));
    }
    cc_.test(words[0], words[0]);
    cc_.jz(slow);
    if (value_layout) {
      cc_.test(words[2], words[2]);
      cc_.jz(slow);
    }
  }
  define(result.base.value, words[0]);
  define(result.layout.value, words[1]);
  if (value_layout) define(value_layout->value, words[2]);
  slow_path(i, slow, slow_exit != nullptr ? *slow_exit : done);
  cc_.bind(done);
  return true;
}

bool Translator::scoped_lookup(std::uint32_t i, const mir::ScalarSource& id, std::uint32_t result,
                               bool driver) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  std::optional<x86::Gp> index = scoped_index(id, driver, slow);
  if (!index) return false;
  define(result, *index);
  slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

// A property of the scalar signal with kernel index `index`, or `constant` when that is given; signal reads
// outside a process go to `slow`.
x86::Gp Translator::signal_property(mir::SignalPropertyKind property, const x86::Gp& index, const Label& slow,
                                    std::optional<std::uint32_t> constant, std::optional<std::uint32_t> local,
                                    const x86::Gp& into) {
  using K = mir::SignalPropertyKind;
  x86::Mem record = signal_record(index, slow, constant, local);
  auto word = [&](std::size_t offset) {
    x86::Mem field = record.cloneAdjusted(signal_field(offset));
    field.setSize(8);
    return field;
  };
  x86::Gp value = into.isValid() ? into : temp64();
  switch (property) {
    case K::Value:
      cc_.mov(value, word(offsetof(runtime::SignalState, value)));
      break;
    case K::LastValue:
      cc_.mov(value, word(offsetof(runtime::SignalState, last_value)));
      break;
    case K::LastEvent:
    case K::LastActive: {
      std::size_t field = property == K::LastEvent ? offsetof(runtime::SignalState, event_time)
                                                   : offsetof(runtime::SignalState, active_time);
      x86::Gp time = temp64();
      x86::Gp high = temp64();
      cc_.mov(time, word(field));
      cc_.mov(value, x86::qword_ptr(context_, NOW));
      cc_.sub(value, time);
      cc_.mov(high, runtime::TIME_HIGH);
      cc_.test(time, time);
      cc_.cmovs(value, high);
      break;
    }
    case K::HasEvent:
    case K::IsActive: {
      bool event = property == K::HasEvent;
      std::size_t time_field =
          event ? offsetof(runtime::SignalState, event_time) : offsetof(runtime::SignalState, active_time);
      std::size_t delta_field =
          event ? offsetof(runtime::SignalState, event_delta) : offsetof(runtime::SignalState, active_delta);
      x86::Gp time = temp64();
      x86::Gp delta = temp64();
      x86::Gp same_delta = temp64();
      cc_.mov(time, word(time_field));
      cc_.mov(delta, word(delta_field));
      cc_.xor_(value.r32(), value.r32());
      cc_.xor_(same_delta.r32(), same_delta.r32());
      cc_.cmp(time, x86::qword_ptr(context_, NOW));
      cc_.sete(value.r8());
      cc_.cmp(delta, x86::qword_ptr(context_, DELTA));
      cc_.sete(same_delta.r8());
      cc_.and_(value.r32(), same_delta.r32());
      break;
    }
  }
  return value;
}

x86::Mem Translator::signal_record(const x86::Gp& index, const Label& slow,
                                   std::optional<std::uint32_t> constant,
                                   std::optional<std::uint32_t> local) {
  // At most this many records are kept, against the pressure on the registers.
  constexpr std::size_t KEPT_RECORDS = 4;
  if (!signal_records_) {
    signal_records_.emplace();
    signal_records_->table = new_pointer(cc_, "signals");
    cc_.mov(signal_records_->table, x86::qword_ptr(context_, SIGNALS));
  }
  const x86::Gp table = signal_records_->table;
  std::vector<SignalRecord>& records = signal_records_->records;
  bool small = constant && std::uint64_t{*constant} * SIGNAL_STATE_SIZE <= 0x7FFFFFFFu - SIGNAL_STATE_SIZE;
  x86::Mem record;
  if (small) {
    // The record of a constant index is addressed from the table itself, with no register of its own.
    record = x86::ptr(table, static_cast<std::int32_t>(*constant * SIGNAL_STATE_SIZE));
  } else {
    auto kept = std::find_if(records.begin(), records.end(),
                             [&](const SignalRecord& r) { return local && r.local == *local; });
    if (kept != records.end()) {
      record = x86::ptr(kept->record);
    } else {
      // Made before the test, so that the record is set on the slow path too, where the table is null.
      bool keep = local && records.size() < KEPT_RECORDS;
      x86::Gp pointer = keep ? new_pointer(cc_) : temp_pointer();
      x86::Gp offset = temp64();
      if (constant)
        cc_.mov(offset.r32(), *constant);
      else if (local)
        cc_.mov(offset.r32(), read_register(*local).r32());
      else
        cc_.mov(offset.r32(), index.r32());
      cc_.imul(offset, offset, SIGNAL_STATE_SIZE);
      cc_.lea(pointer, x86::ptr(table, offset));
      if (keep) records.push_back({*local, pointer});
      record = x86::ptr(pointer);
    }
  }
  if (constant && in_process_table(*constant, module_.leaves.size())) return record;
  cc_.test(table, table);
  cc_.jz(slow);
  return record;
}

x86::Gp Translator::operand_signal_property(mir::SignalPropertyKind property, const mir::ScalarSource& signal,
                                            const Label& slow, const x86::Gp& into) {
  if (signal.is_immediate())
    return signal_property(property, x86::Gp(), slow, static_cast<std::uint32_t>(signal.immediate_word()),
                           std::nullopt, into);
  return signal_property(property, x86::Gp(), slow, std::nullopt, signal.local_index().value, into);
}

bool Translator::in_signal_table(const mir::ScalarSource& signal) const {
  return signal.is_immediate() &&
         in_process_table(static_cast<std::uint32_t>(signal.immediate_word()), module_.leaves.size());
}

// The kernel index that a scalar signal or driver operand holds in its low 32 bits.
x86::Gp Translator::kernel_index(const mir::ScalarSource& operand) {
  x86::Gp index = temp64();
  if (operand.is_immediate())
    cc_.mov(index.r32(), static_cast<std::uint32_t>(operand.immediate_word()));
  else
    cc_.mov(index.r32(), read(operand).r32());
  return index;
}

void Translator::signal_property_scalar(std::uint32_t i, const ins::SignalPropertyScalar& read_property) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  // A variable takes the value straight from the signal's state.
  std::uint32_t result = read_property.result.value;
  x86::Gp into = is_variable(result) && !pooled_variable(result) ? variable(result) : x86::Gp();
  define(result, operand_signal_property(read_property.property, read_property.signal, slow, into));
  if (!in_signal_table(read_property.signal)) slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::signal_property_scoped(std::uint32_t i, const ins::SignalPropertyScoped& scoped) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  std::optional<x86::Gp> index = scoped_index(scoped.signal, false, slow);
  if (!index) {
    interpret(i);
    return;
  }
  x86::Gp value = signal_property(scoped.property, *index, slow);
  define(scoped.id_result.value, *index);
  define(scoped.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::branch_on_signal_property(std::uint32_t i, const ins::BranchOnSignalProperty& branch) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  define(branch.result.value, operand_signal_property(branch.property, branch.signal, slow));
  if (!in_signal_table(branch.signal)) slow_path(i, slow, done);
  cc_.bind(done);
  branch_on(read_register(branch.result.value), branch.negated, branch.target.index());
}

// The value of a scalar driver through helper slot 2; an element that the process does not drive runs the
// instruction on the interpreter, which reports it.
void Translator::driver_read_scalar(std::uint32_t i, const ins::DriverReadScalar& read_driver) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp index = kernel_index(read_driver.driver);
  cc_.cmp(index.r32(), -1);
  cc_.je(slow);
  InvokeNode* invoke =
      invoke_helper(DRIVER_READ_SCALAR, FuncSignatureT<std::uint64_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp value = temp64();
  invoke->setArg(0, index.r32());
  invoke->setRet(0, value);
  define(read_driver.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// One transaction of a scalar driver: the transaction of a driver with nothing pending in line, else helper
// slot 3 in the cold code; a delay or reject limit that the helper refuses runs the instruction on the
// interpreter, which reports it.
void Translator::schedule_scalar(std::uint32_t i, const Operand& driver,
                                 const mir::ScalarTransaction& transaction,
                                 const mir::DelayMechanism& mechanism) {
  using M = mir::DelayMechanism::Kind;
  std::optional<std::uint32_t> constant_index;
  if (driver.isImm()) constant_index = driver.as<Imm>().valueAs<std::uint32_t>();
  std::optional<std::int64_t> constant_delay;
  if (transaction.delay.is_immediate())
    constant_delay = static_cast<std::int64_t>(transaction.delay.immediate_word());
  Label done = cc_.newLabel();
  if (mechanism.kind == M::Reject || (constant_delay && *constant_delay < 0)) {
    // The argument registers are set before the call node: code emitted after it runs after the call.
    x86::Gp index = constant_index ? constant_word(*constant_index) : driver.as<x86::Gp>();
    call_schedule_scalar(i, index, read(transaction.value), read(transaction.delay),
                         mechanism.kind == M::Reject ? read(mechanism.limit) : constant_word(0),
                         mechanism_code(mechanism), done);
    cc_.bind(done);
    return;
  }
  x86::Gp index = constant_index ? x86::Gp() : driver.as<x86::Gp>();
  x86::Gp value = read(transaction.value);
  x86::Gp delay = constant_delay ? x86::Gp() : read(transaction.delay);
  Label helper = cc_.newLabel();
  if (!call_driver_stub(index, constant_index, value, delay, constant_delay, helper))
    schedule_unpending(index, constant_index, value, delay, constant_delay, helper);
  std::uint32_t code = mechanism_code(mechanism);
  cold_paths_.push_back([this, i, index, constant_index, value, delay, constant_delay, code, helper, done] {
    cc_.bind(helper);
    call_schedule_scalar(i, constant_index ? constant_word(*constant_index) : index, value,
                         constant_delay ? constant_word(static_cast<std::uint64_t>(*constant_delay)) : delay,
                         constant_word(0), code, done);
    cc_.jmp(done);
  });
  cc_.bind(done);
}

// Helper slot 3 with its arguments in registers; a refused transaction runs instruction i on the interpreter
// in a cold path that continues at `done`.
void Translator::call_schedule_scalar(std::uint32_t i, const x86::Gp& index, const x86::Gp& value,
                                      const x86::Gp& delay, const x86::Gp& limit, std::uint32_t mechanism,
                                      const Label& done) {
  x86::Gp code = constant_word(mechanism);
  InvokeNode* invoke = invoke_helper(
      SCHEDULE_SCALAR, FuncSignatureT<std::uint32_t, void*, std::uint32_t, std::uint64_t, std::int64_t,
                                      std::int64_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, index.r32());
  invoke->setArg(2, value);
  invoke->setArg(3, delay);
  invoke->setArg(4, limit);
  invoke->setArg(5, code.r32());
  invoke->setRet(0, status);
  Label slow = cc_.newLabel();
  cc_.test(status, status);
  cc_.jnz(slow);
  slow_path(i, slow, done);
}

// The transaction of a driver with nothing pending through the compiler's shared stub, which goes to
// `helper` for every other case, once the compiler has installed its driver_stub_units; false, having
// emitted nothing, before or when there is no stub.
bool Translator::call_driver_stub(const x86::Gp& index, std::optional<std::uint32_t> constant_index,
                                  const x86::Gp& value, const x86::Gp& delay,
                                  std::optional<std::int64_t> constant_delay, const Label& helper) {
  using compile::DriverStub;
  JitCompiler* compiler = module_.jit ? module_.jit->existing_compiler() : nullptr;
  if (compiler == nullptr) return false;
  const CompileStatistics& installed = compiler->statistics;
  if (installed.processes.load(std::memory_order_relaxed) +
          installed.regions.load(std::memory_order_relaxed) <
      compiler->driver_stub_units)
    return false;
  bool timed = !constant_delay || *constant_delay != 0;
  std::uint64_t stub = compiler->driver_stub(timed ? DriverStub::Timed : DriverStub::Delta);
  if (stub == 0) return false;
  // The argument registers are set before the call node: code emitted after it runs after the call.
  x86::Gp driver = constant_index ? constant_word(*constant_index) : index;
  x86::Gp after =
      timed && constant_delay ? constant_word(static_cast<std::uint64_t>(*constant_delay)) : delay;
  // The register of the first argument takes the answer: a copy of the context that ends at the call.
  x86::Gp context = temp_pointer();
  cc_.mov(context, context_);
  x86::Gp target = temp_pointer();
  cc_.mov(target, stub);
  x86::Gp status = temp32();
  InvokeNode* invoke = nullptr;
  if (timed) {
    cc_.invoke(&invoke, target,
               FuncSignatureT<std::uint32_t, void*, std::uint32_t, std::uint64_t, std::int64_t>(
                   CallConvId::kLightCall2));
    invoke->setArg(3, after);
  } else {
    cc_.invoke(&invoke, target,
               FuncSignatureT<std::uint32_t, void*, std::uint32_t, std::uint64_t>(CallConvId::kLightCall2));
  }
  invoke->setArg(0, context);
  invoke->setArg(1, driver.r32());
  invoke->setArg(2, value);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(helper);
  return true;
}

// The kernel's scheduling of an inertial or transport transaction of a driver of the process context with
// nothing pending: the transaction becomes the driver's next one, or at the current time an elidable
// driver's own value is dropped. The time must neither lie before time 0 nor overflow, and the wake list it
// joins must have room. Everything is checked before anything is stored; every other case goes to `helper`.
void Translator::schedule_unpending(const x86::Gp& index, std::optional<std::uint32_t> constant_index,
                                    const x86::Gp& value, const x86::Gp& delay,
                                    std::optional<std::int64_t> constant_delay, const Label& helper,
                                    const x86::Gp& addressed) {
  using runtime::ScalarDriver;
  using runtime::WakeList;
  using Ids = runtime::IdList<std::uint32_t>;
  using Times = runtime::IdList<runtime::TimedId>;
  // The driver's fields are addressed from `record` at `displacement`: the table itself for a constant index.
  x86::Gp record = addressed.isValid() ? addressed : temp_pointer();
  std::int32_t displacement = 0;
  auto field = [&](std::size_t offset, std::uint32_t size) {
    return x86::ptr(record, displacement + signal_field(offset), size);
  };
  // The driver's ID as the wake lists take it: an immediate for a constant index.
  Operand id;
  // Outside a process the count is 0; the index of no driver is past every count. An addressed driver's index
  // has been checked.
  if (addressed.isValid()) {
    TAVIK_ASSERT(!constant_index, "an addressed driver's index is in a register");
    x86::Gp complement = temp32();
    cc_.mov(complement, index.r32());
    cc_.not_(complement);
    id = complement;
  } else if (constant_index &&
             std::uint64_t{*constant_index} * SCALAR_DRIVER_SIZE <= 0x7FFFFFFFu - SCALAR_DRIVER_SIZE) {
    if (!in_process_table(*constant_index, module_.drivers.size())) {
      cc_.cmp(x86::qword_ptr(context_, DRIVER_COUNT), *constant_index);
      cc_.jbe(helper);
    }
    cc_.mov(record, x86::qword_ptr(context_, DRIVERS));
    displacement = static_cast<std::int32_t>(*constant_index * SCALAR_DRIVER_SIZE);
    // Past the first drivers, the record's own address reaches each of the many fields used below with a
    // one-byte displacement instead of a four-byte one.
    if (displacement > 0x7F - static_cast<std::int32_t>(SCALAR_DRIVER_SIZE)) {
      cc_.add(record, displacement);
      displacement = 0;
    }
    id = imm(~*constant_index);
  } else {
    x86::Gp offset = temp64();
    if (constant_index)
      cc_.mov(offset.r32(), *constant_index);
    else
      cc_.mov(offset.r32(), index.r32());
    cc_.cmp(offset, x86::qword_ptr(context_, DRIVER_COUNT));
    cc_.jae(helper);
    x86::Gp complement = temp32();
    cc_.mov(complement, offset.r32());
    cc_.not_(complement);
    id = complement;
    cc_.imul(offset, offset, SCALAR_DRIVER_SIZE);
    cc_.mov(record, x86::qword_ptr(context_, DRIVERS));
    cc_.add(record, offset);
  }
  cc_.cmp(field(offsetof(ScalarDriver, next_time), 8), -1);
  cc_.jne(helper);
  cc_.cmp(field(offsetof(ScalarDriver, queue), 8), 0);
  cc_.jne(helper);
  x86::Gp time = temp64();
  cc_.mov(time, x86::qword_ptr(context_, NOW));
  // Process code runs in a cycle of its kernel, whose time is never before 0.
  if (kind_ != Kind::Process) {
    cc_.test(time, time);
    cc_.js(helper);
  }
  x86::Gp wakes = temp_pointer();
  x86::Gp length = temp64();
  x86::Gp entries = temp_pointer();
  cc_.mov(wakes, x86::qword_ptr(context_, DRIVER_WAKES));
  Label later = cc_.newLabel();
  Label listed = cc_.newLabel();
  Label elided = cc_.newLabel();
  if (!constant_delay || *constant_delay == 0) {
    if (!constant_delay) {
      cc_.test(delay, delay);
      cc_.js(helper);
      cc_.jnz(later);
    }
    constexpr std::size_t DELTA_LIST = offsetof(WakeList, delta);
    // An elidable connected driver given its own value only forces a delta cycle and stays quiet. An
    // addressed driver has been found not quiet or given another value: one that could be elided is quiet.
    Label assigned = cc_.newLabel();
    if (!addressed.isValid()) {
      cc_.cmp(field(offsetof(ScalarDriver, elidable), 1), 0);
      cc_.je(assigned);
      cc_.cmp(field(offsetof(ScalarDriver, null), 1), 0);
      cc_.jne(assigned);
      cc_.cmp(field(offsetof(ScalarDriver, value), 8), value);
      cc_.jne(assigned);
      x86::Gp forced = temp_pointer();
      cc_.mov(forced, x86::qword_ptr(context_, DELTA_FORCED));
      cc_.mov(x86::byte_ptr(forced), 1);
      cc_.mov(field(offsetof(ScalarDriver, quiet), 1), 1);
      cc_.jmp(elided);
    }
    cc_.bind(assigned);
    cc_.mov(length, wake_list_word(wakes, DELTA_LIST, Ids::LENGTH));
    cc_.cmp(length, wake_list_word(wakes, DELTA_LIST, Ids::CAPACITY));
    cc_.jae(helper);
    cc_.mov(entries, wake_list_word(wakes, DELTA_LIST, Ids::ENTRIES));
    cc_.emit(x86::Inst::kIdMov, x86::dword_ptr(entries, length, 2), id);
    cc_.add(wake_list_word(wakes, DELTA_LIST, Ids::LENGTH), 1);
    if (!constant_delay) cc_.jmp(listed);
  }
  if (!constant_delay || *constant_delay > 0) {
    constexpr std::size_t TIMES = offsetof(WakeList, time);
    cc_.bind(later);
    if (constant_delay && *constant_delay <= 0x7FFFFFFF) {
      cc_.add(time, static_cast<std::int32_t>(*constant_delay));
    } else {
      x86::Gp added = constant_delay ? constant_word(static_cast<std::uint64_t>(*constant_delay)) : delay;
      cc_.add(time, added);
    }
    cc_.jo(helper);
    cc_.mov(length, wake_list_word(wakes, TIMES, Times::LENGTH));
    cc_.cmp(length, wake_list_word(wakes, TIMES, Times::CAPACITY));
    cc_.jae(helper);
    // An entry is two words: the position twice over, scaled by 8.
    static_assert(sizeof(runtime::TimedId) == 16);
    x86::Gp doubled = temp64();
    cc_.lea(doubled, x86::ptr(length, length));
    cc_.mov(entries, wake_list_word(wakes, TIMES, Times::ENTRIES));
    cc_.mov(x86::qword_ptr(entries, doubled, 3, signal_field(offsetof(runtime::TimedId, time))), time);
    cc_.emit(x86::Inst::kIdMov,
             x86::dword_ptr(entries, doubled, 3, signal_field(offsetof(runtime::TimedId, id))), id);
    cc_.add(wake_list_word(wakes, TIMES, Times::LENGTH), 1);
    cc_.mov(x86::byte_ptr(wakes, signal_field(offsetof(WakeList, dirty))), 1);
  }
  cc_.bind(listed);
  // Neither quiet nor a null transaction next, in one store to the four flags.
  static_assert(offsetof(ScalarDriver, null) == offsetof(ScalarDriver, next_null) + 1 &&
                offsetof(ScalarDriver, elidable) == offsetof(ScalarDriver, next_null) + 2 &&
                offsetof(ScalarDriver, quiet) == offsetof(ScalarDriver, next_null) + 3);
  cc_.and_(field(offsetof(ScalarDriver, next_null), 4), 0x00FFFF00);
  cc_.mov(field(offsetof(ScalarDriver, next_value), 8), value);
  cc_.mov(field(offsetof(ScalarDriver, next_time), 8), time);
  cc_.bind(elided);
}

void Translator::schedule_transactions_scalar(std::uint32_t i,
                                              const ins::ScheduleTransactionsScalar& schedule) {
  if (schedule.transactions.size() != 1) {
    interpret(i);
    return;
  }
  Operand driver = schedule.target.is_immediate()
                       ? Operand(imm(static_cast<std::uint32_t>(schedule.target.immediate_word())))
                       : Operand(kernel_index(schedule.target));
  schedule_scalar(i, driver, schedule.transactions[0], schedule.delay_mechanism);
}

void Translator::schedule_transactions_scoped(std::uint32_t i,
                                              const ins::ScheduleTransactionsScalarScoped& schedule) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  std::optional<x86::Gp> index;
  if (schedule.transactions.size() == 1) index = scoped_index(schedule.prefix, true, slow);
  if (!index) {
    interpret(i);
    return;
  }
  define(schedule.id_result.value, *index);
  schedule_scalar(i, *index, schedule.transactions[0], schedule.delay_mechanism);
  slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::require_process(const Label& slow) {
  x86::Gp signals = temp_pointer();
  cc_.mov(signals, x86::qword_ptr(context_, SIGNALS));
  cc_.test(signals, signals);
  cc_.jz(slow);
}

// NOW and the resolution limit in a process context: the time of the running cycle and 1. Outside one, and
// for a time that is no valid time, the instruction runs on the interpreter, which answers or reports it.
void Translator::predefined_nullary(std::uint32_t i, const ins::CallPredefined0sTo1s& nullary) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  require_process(slow);
  x86::Gp value = temp64();
  if (nullary.implicit == mir::Predefined0sTo1s::Now) {
    cc_.mov(value, x86::qword_ptr(context_, NOW));
    cc_.test(value, value);
    cc_.js(slow);
  } else {
    cc_.mov(value.r32(), 1);
  }
  define(nullary.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

std::optional<Translator::ElementCopy> Translator::element_copy(const ins::SignalProperty& property) const {
  if (property.property != mir::SignalPropertyKind::Value) return std::nullopt;
  const std::byte* value = constant_record(module_, property.layout);
  if (value == nullptr) return std::nullopt;
  mir::layouts::LayoutHeader values = mir::layouts::read_layout(value);
  const auto* value_array = std::get_if<mir::layouts::ArrayLayout>(&values);
  if (value_array == nullptr) return std::nullopt;
  const std::byte* element =
      constant_record(module_, mir::ScalarSource::immediate(value_array->inner_layout));
  if (element == nullptr) return std::nullopt;
  // The interpreter stores each value by its element layout: a discrete one by its storage kind, a
  // floating-point one as a 64-bit word.
  mir::layouts::LayoutHeader inner = mir::layouts::read_layout(element);
  mir::AccessType access = mir::AccessType::U64;
  if (const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&inner))
    access = discrete->access_type;
  else if (!std::holds_alternative<mir::layouts::FpLayout>(inner))
    return std::nullopt;
  if (property.element_access && *property.element_access != access) return std::nullopt;
  std::int64_t low = value_array->ascending() ? value_array->left : value_array->right;
  std::int64_t high = value_array->ascending() ? value_array->right : value_array->left;
  std::int64_t n = high - low + 1;
  std::uint64_t size = value_array->size_direction >> 1;
  std::int64_t stride = value_array->stride < 0 ? -value_array->stride : value_array->stride;
  if (n < 1 || n > 0xFFFF || size > 0x7FFFFFF8u || stride > 0xFFFF) return std::nullopt;
  return ElementCopy{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(stride),
                     static_cast<std::uint32_t>((size + 7) / 8 * 8), access};
}

// 'VALUE of a composite signal whose value layout is a constant array of scalars: the elements' values copied
// one by one from the signal table into a fresh temp-stack value. The identifiers' layout, read at run time,
// must be an array of as many 4-byte identifiers.
void Translator::copy_signal_values(const ins::SignalProperty& property, const ElementCopy& copy,
                                    const Label& slow) {
  x86::Gp signals = temp_pointer();
  cc_.mov(signals, x86::qword_ptr(context_, SIGNALS));
  cc_.test(signals, signals);
  cc_.jz(slow);
  x86::Gp layout = native_address(property.signal.layout, slow);
  cc_.cmp(x86::dword_ptr(layout), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(slow);
  x86::Gp stride = temp64();
  cc_.mov(stride, x86::qword_ptr(layout, 16));
  cc_.add(stride, 4);
  cc_.test(stride, ~std::int32_t{8});
  cc_.jnz(slow);  // a stride of 4 or -4
  require_element_count(layout, copy.count, slow);
  x86::Gp ids = native_address(property.signal.base, slow);
  auto [values, address] = reserve_temp(copy.size, slow);
  Label loop = cc_.newLabel();
  x86::Gp count = temp32();
  x86::Gp offset = temp64();
  x86::Gp value = temp64();
  cc_.mov(count, copy.count);
  cc_.bind(loop);
  cc_.mov(offset.r32(), x86::dword_ptr(ids));
  cc_.imul(offset, offset, SIGNAL_STATE_SIZE);
  cc_.mov(value, x86::qword_ptr(signals, offset, 0, signal_field(offsetof(runtime::SignalState, value))));
  switch (copy.access) {
    case mir::AccessType::U8:
    case mir::AccessType::I8:
      cc_.mov(x86::byte_ptr(values), value.r8());
      break;
    case mir::AccessType::U16:
    case mir::AccessType::I16:
      cc_.mov(x86::word_ptr(values), value.r16());
      break;
    case mir::AccessType::U32:
    case mir::AccessType::I32:
      cc_.mov(x86::dword_ptr(values), value.r32());
      break;
    case mir::AccessType::U64:
      cc_.mov(x86::qword_ptr(values), value);
      break;
  }
  cc_.add(ids, 4);
  cc_.add(values, copy.value_stride);
  cc_.dec(count);
  cc_.jnz(loop);
  define(property.result.value, address);
}

// 'VALUE or 'LAST_VALUE of a composite signal, gathered on the temp stack by a helper; a value that has no
// room there (the helper answers 0) runs on the interpreter, which reports it.
void Translator::signal_property_composite(std::uint32_t i, const ins::SignalProperty& property) {
  using K = mir::SignalPropertyKind;
  if (property.property != K::Value && property.property != K::LastValue) {
    interpret(i);
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  if (std::optional<ElementCopy> copy = element_copy(property)) {
    copy_signal_values(property, *copy, slow);
    cc_.jmp(done);
    cc_.bind(slow);
    slow = cc_.newLabel();
  } else if (std::optional<ValueLeaves> leaves = property.property == K::Value
                                                     ? value_leaves(property.layout, MAX_READ_LEAVES)
                                                     : std::nullopt) {
    read_signal_leaves(property, *leaves, slow);
    cc_.jmp(done);
    cc_.bind(slow);
    slow = cc_.newLabel();
  }
  require_process(slow);
  x86::Gp base = read(property.signal.base);
  require_base(base, slow);
  x86::Gp layout = read(property.signal.layout);
  x86::Gp value_layout = read(property.layout);
  x86::Gp position = constant_word(property.property == K::Value ? 0 : 1);
  InvokeNode* invoke = invoke_helper(
      COMPOSITE_SIGNAL_PROPERTY,
      FuncSignatureT<std::uint64_t, void*, std::uint64_t, std::uint64_t, std::uint64_t, std::uint32_t>(
          CallConvId::kHost));
  x86::Gp value = temp64();
  invoke->setArg(0, context_);
  invoke->setArg(1, base);
  invoke->setArg(2, layout);
  invoke->setArg(3, value_layout);
  invoke->setArg(4, position);
  invoke->setRet(0, value);
  cc_.test(value, value);
  cc_.jz(slow);
  define(property.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// The driving values of a composite driver, gathered on the temp stack by helper slot 17; outside a process,
// without a base or with elements the process does not drive the instruction runs on the interpreter.
void Translator::driver_read(std::uint32_t i, const ins::DriverRead& read_driver) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  require_process(slow);
  x86::Gp base = read(read_driver.driver.base);
  require_base(base, slow);
  x86::Gp layout = read(read_driver.driver.layout);
  x86::Gp value_layout = read(read_driver.layout);
  InvokeNode* invoke = invoke_helper(
      DRIVER_READ,
      FuncSignatureT<std::uint64_t, void*, std::uint64_t, std::uint64_t, std::uint64_t>(CallConvId::kHost));
  x86::Gp value = temp64();
  invoke->setArg(0, context_);
  invoke->setArg(1, base);
  invoke->setArg(2, layout);
  invoke->setArg(3, value_layout);
  invoke->setRet(0, value);
  cc_.test(value, value);
  cc_.jz(slow);
  define(read_driver.result.value, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// One composite transaction through helper slot 19; waveforms, and delays or reject limits that the helper
// refuses, run on the interpreter, which reports them.
void Translator::schedule_transactions(std::uint32_t i, const ins::ScheduleTransactions& schedule) {
  using M = mir::DelayMechanism::Kind;
  if (schedule.transactions.size() != 1) {
    interpret(i);
    return;
  }
  const mir::Transaction& transaction = schedule.transactions[0];
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label other = cc_.newLabel();
  if (schedule_leaves_inline(i, schedule, other, done)) cc_.bind(other);
  require_process(slow);
  x86::Gp target = read(schedule.target.base);
  x86::Gp target_layout = read(schedule.target.layout);
  x86::Gp value = read(transaction.value_base);
  x86::Gp value_layout = read(transaction.value_layout);
  require_base(target, slow);
  require_base(value, slow);
  x86::Gp delay = read(transaction.delay);
  const mir::DelayMechanism& mechanism = schedule.delay_mechanism;
  x86::Gp limit = mechanism.kind == M::Reject ? read(mechanism.limit) : temp64();
  if (mechanism.kind != M::Reject) cc_.xor_(limit.r32(), limit.r32());
  x86::Gp mechanism_word = constant_word(mechanism_code(mechanism));
  InvokeNode* invoke = invoke_helper(
      SCHEDULE, FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t, std::uint64_t,
                               std::uint64_t, std::int64_t, std::int64_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, target);
  invoke->setArg(2, target_layout);
  invoke->setArg(3, value);
  invoke->setArg(4, value_layout);
  invoke->setArg(5, delay);
  invoke->setArg(6, limit);
  invoke->setArg(7, mechanism_word);
  invoke->setRet(0, status);
  finish_status_call(i, status, slow, done);
}

// The leaf count less one of a view of layout `layout` read at run time: the element count of a vector of
// scalars, negative for a null range, or with `records` the leaves of a record. Layouts of other shapes, or
// whose 4-byte IDs are not packed in walk order, go to `other`.
x86::Gp Translator::packed_view_span(const mir::ScalarSource& layout, bool records, const Label& other) {
  x86::Gp record = native_address(layout, other);
  x86::Gp span = temp64();
  Label leaves = cc_.newLabel();
  Label spanned = cc_.newLabel();
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(records ? leaves : other);
  packed_scalar_span(record, span, other);
  if (!records) return span;
  cc_.jmp(spanned);
  cc_.bind(leaves);
  packed_record_span(layout, record, span, other);
  cc_.bind(spanned);
  return span;
}

// The element count less one of the array layout record at `layout` into `span`: negative for a null range.
// An array of other elements than scalars with packed 4-byte IDs goes to `other`.
void Translator::packed_scalar_span(const x86::Gp& layout, const x86::Gp& span, const Label& other) {
  x86::Gp word = temp64();
  cc_.mov(word, x86::qword_ptr(layout, 16));
  cc_.add(word, 4);
  cc_.test(word, ~std::int32_t{8});
  cc_.jnz(other);  // a stride of 4 or -4
  cc_.mov(word, x86::qword_ptr(layout, 32));
  x86::Gp element = native_pointer(word, other);
  Label scalar = cc_.newLabel();
  cc_.cmp(x86::dword_ptr(element), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete));
  cc_.je(scalar);
  cc_.cmp(x86::dword_ptr(element), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp));
  cc_.jne(other);
  cc_.bind(scalar);
  cc_.movsxd(span, x86::dword_ptr(layout, 12));
  cc_.movsxd(word, x86::dword_ptr(layout, 8));
  cc_.sub(span, word);
  Label ascending = cc_.newLabel();
  cc_.test(x86::byte_ptr(layout, 24), 1);
  cc_.jnz(ascending);
  cc_.neg(span);
  cc_.bind(ascending);
}

// Each element's value read from the signal table and scheduled onto the driver of the element in the same
// place, both views walked upwards in memory: the order the kernel pairs them in for either direction, and
// for records of packed IDs their walk order.
// Scheduling changes drivers only, so a source that overlaps the target is read as it was. Null or unequal
// ranges, and views of other shapes, go to `other`.
bool Translator::schedule_signal_values_inline(std::uint32_t i, const ins::ScheduleSignalValues& schedule,
                                               const Label& other, const Label& done) {
  using M = mir::DelayMechanism::Kind;
  const mir::DelayMechanism& mechanism = schedule.delay_mechanism;
  // A delay that is no valid time, or a reject limit, is left to the helper, which checks it first.
  if (mechanism.kind == M::Reject || !schedule.delay.is_immediate() ||
      static_cast<std::int64_t>(schedule.delay.immediate_word()) < 0)
    return false;
  auto delay = static_cast<std::int64_t>(schedule.delay.immediate_word());
  std::uint32_t code = mechanism.kind == M::Transport ? 1 : 0;
  x86::Gp signals = temp_pointer();
  cc_.mov(signals, x86::qword_ptr(context_, SIGNALS));
  cc_.test(signals, signals);
  cc_.jz(other);
  x86::Gp span = packed_view_span(schedule.target.layout, true, other);
  // Views of one layout, the usual `q <= r` of one subtype, need it checked once. Records of two layouts are
  // left to the helper, which saves each site a second check of a record in code.
  const mir::ScalarSource& target_layout = schedule.target.layout;
  const mir::ScalarSource& source_layout = schedule.source.layout;
  if (!(target_layout == source_layout)) {
    Label same = cc_.newLabel();
    if (!target_layout.is_immediate() || !source_layout.is_immediate()) {
      cc_.cmp(read(target_layout), read(source_layout));
      cc_.je(same);
    }
    x86::Gp source_span = packed_view_span(source_layout, false, other);
    cc_.cmp(span, source_span);
    cc_.jne(other);
    cc_.bind(same);
  }
  cc_.test(span, span);
  cc_.js(other);
  // Both views are walked by one negative element offset counted up to 0 from their ends.
  x86::Gp targets = native_address(schedule.target.base, other);
  cc_.lea(targets, x86::ptr(targets, span, 2, 4));
  x86::Gp sources = native_address(schedule.source.base, other);
  cc_.lea(sources, x86::ptr(sources, span, 2, 4));
  x86::Gp offset = span;
  cc_.not_(offset);
  x86::Gp state = temp64();
  x86::Gp value = temp64();
  x86::Gp index = temp64();
  auto read_element = [&] {
    cc_.mov(state.r32(), x86::dword_ptr(sources, offset, 2));
    cc_.imul(state, state, SIGNAL_STATE_SIZE);
    cc_.mov(value, x86::qword_ptr(signals, state, 0, signal_field(offsetof(runtime::SignalState, value))));
    cc_.mov(index.r32(), x86::dword_ptr(targets, offset, 2));
  };
  Label helper = cc_.newLabel();
  Label resume = cc_.newLabel();
  if (delay == 0) {
    // At the current time a quiet driver given its own value only forces the delta cycle: the usual element
    // of a vector assigned with most of its elements unchanged, tested first. The first loop runs until such
    // an element forces the cycle, the second then without the store; a changed element returns to the first.
    using runtime::ScalarDriver;
    x86::Gp drivers = temp_pointer();
    cc_.mov(drivers, x86::qword_ptr(context_, DRIVERS));
    // The index is scaled in place to its record's offset, which keeps a register free in the loop; a changed
    // element reads its index again.
    const x86::Gp& record = index;
    Label changed = cc_.newLabel();
    auto unchanged_or_leave = [&] {
      read_element();
      cc_.cmp(index, x86::qword_ptr(context_, DRIVER_COUNT));
      cc_.jae(helper);
      cc_.imul(record, record, SCALAR_DRIVER_SIZE);
      cc_.cmp(x86::byte_ptr(drivers, record, 0, signal_field(offsetof(ScalarDriver, quiet))), 0);
      cc_.je(changed);
      cc_.cmp(x86::qword_ptr(drivers, record, 0, signal_field(offsetof(ScalarDriver, value))), value);
      cc_.jne(changed);
    };
    Label first = cc_.newLabel();
    Label forced_loop = cc_.newLabel();
    cc_.bind(first);
    unchanged_or_leave();
    x86::Gp forced = temp_pointer();
    cc_.mov(forced, x86::qword_ptr(context_, DELTA_FORCED));
    cc_.mov(x86::byte_ptr(forced), 1);
    cc_.inc(offset);
    cc_.jz(done);
    cc_.bind(forced_loop);
    unchanged_or_leave();
    cc_.inc(offset);
    cc_.jnz(forced_loop);
    cc_.jmp(done);
    cc_.bind(changed);
    cc_.add(record, drivers);
    x86::Gp driver = temp64();
    cc_.mov(driver.r32(), x86::dword_ptr(targets, offset, 2));
    schedule_unpending(driver, std::nullopt, value, x86::Gp(), delay, helper, record);
    cc_.bind(resume);
    cc_.inc(offset);
    cc_.jnz(first);
  } else {
    Label loop = cc_.newLabel();
    cc_.bind(loop);
    read_element();
    schedule_unpending(index, std::nullopt, value, x86::Gp(), delay, helper);
    cc_.bind(resume);
    cc_.inc(offset);
    cc_.jnz(loop);
  }
  cc_.jmp(done);
  // The helper's arguments are read again from the views, so that the loop's registers end in it.
  cold_paths_.push_back([this, i, signals, sources, targets, offset, delay, code, helper, resume] {
    cc_.bind(helper);
    x86::Gp id = temp64();
    cc_.mov(id.r32(), x86::dword_ptr(sources, offset, 2));
    cc_.imul(id, id, SIGNAL_STATE_SIZE);
    x86::Gp word = temp64();
    cc_.mov(word, x86::qword_ptr(signals, id, 0, signal_field(offsetof(runtime::SignalState, value))));
    cc_.mov(id.r32(), x86::dword_ptr(targets, offset, 2));
    call_schedule_scalar(i, id, word, constant_word(static_cast<std::uint64_t>(delay)), constant_word(0),
                         code, resume);
    cc_.jmp(resume);
  });
  return true;
}

// One transaction per element from the values of a signal view, in line for vectors of scalars and records
// of packed IDs, else through helper slot 28; delays or reject limits that the helper refuses run on the
// interpreter, which reports them.
void Translator::schedule_signal_values(std::uint32_t i, const ins::ScheduleSignalValues& schedule) {
  using M = mir::DelayMechanism::Kind;
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label other = cc_.newLabel();
  if (schedule_signal_values_inline(i, schedule, other, done)) cc_.bind(other);
  require_process(slow);
  x86::Gp target = read(schedule.target.base);
  x86::Gp target_layout = read(schedule.target.layout);
  x86::Gp source = read(schedule.source.base);
  x86::Gp source_layout = read(schedule.source.layout);
  require_base(target, slow);
  require_base(source, slow);
  x86::Gp delay = read(schedule.delay);
  const mir::DelayMechanism& mechanism = schedule.delay_mechanism;
  x86::Gp limit = mechanism.kind == M::Reject ? read(mechanism.limit) : temp64();
  if (mechanism.kind != M::Reject) cc_.xor_(limit.r32(), limit.r32());
  x86::Gp mechanism_word = constant_word(mechanism_code(mechanism));
  InvokeNode* invoke = invoke_helper(
      SCHEDULE_FROM_SIGNALS,
      FuncSignatureT<std::uint32_t, void*, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t,
                     std::int64_t, std::int64_t, std::uint32_t>(CallConvId::kHost));
  x86::Gp status = temp32();
  invoke->setArg(0, context_);
  invoke->setArg(1, target);
  invoke->setArg(2, target_layout);
  invoke->setArg(3, source);
  invoke->setArg(4, source_layout);
  invoke->setArg(5, delay);
  invoke->setArg(6, limit);
  invoke->setArg(7, mechanism_word);
  invoke->setRet(0, status);
  finish_status_call(i, status, slow, done);
}

}  // namespace jit::translate

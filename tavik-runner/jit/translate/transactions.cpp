// Scalar transactions in native code: a constant delay and reject limit replace the driver's pending
// transaction and enter the driver in the kernel's wake list in line, as the kernel would; every other case
// (a transaction queue, null transactions, a full wake list, a pending transaction that must survive)
// calls the helper.
#include <cstddef>
#include <optional>

#include "jit/translate/function_translator.h"
#include "runtime/kernel.h"

namespace jit::translate {

namespace {

using runtime::ScalarDriver;

constexpr std::int32_t NOW = context_field(offsetof(NativeContext, now));
constexpr std::int32_t DRIVERS = context_field(offsetof(NativeContext, drivers));
constexpr std::int32_t DRIVER_COUNT = context_field(offsetof(NativeContext, driver_count));
constexpr std::int32_t DRIVER_WAKES = context_field(offsetof(NativeContext, driver_wakes));
constexpr std::int32_t ELIDABLE = context_field(offsetof(NativeContext, driver_flags));
constexpr std::int32_t DELTA_FORCED = context_field(offsetof(NativeContext, fast_path_flag));

constexpr std::int32_t field(std::size_t offset) { return static_cast<std::int32_t>(offset); }
constexpr std::int32_t VALUE = field(offsetof(ScalarDriver, value));
constexpr std::int32_t NEXT_VALUE = field(offsetof(ScalarDriver, next_value));
constexpr std::int32_t NEXT_TIME = field(offsetof(ScalarDriver, next_time));
constexpr std::int32_t QUEUE = field(offsetof(ScalarDriver, queue));
constexpr std::int32_t NULLS = field(offsetof(ScalarDriver, next_null));
static_assert(offsetof(ScalarDriver, null) == offsetof(ScalarDriver, next_null) + 1,
              "one 16-bit load reads both null flags");

// A list of the wake list: its entries pointer, length and capacity words.
constexpr std::int32_t DELTA_LIST = field(offsetof(runtime::WakeList, delta));
constexpr std::int32_t TIME_LIST = field(offsetof(runtime::WakeList, time));
constexpr std::int32_t DIRTY = field(offsetof(runtime::WakeList, dirty));
constexpr std::int32_t LENGTH = runtime::IdList<std::uint32_t>::LENGTH;
constexpr std::int32_t CAPACITY = runtime::IdList<std::uint32_t>::CAPACITY;

// The reject limit of a transaction whose delay and limit are constants the helper accepts, else none.
std::optional<std::int64_t> constant_limit(const mir::ScalarTransaction& transaction,
                                           const mir::DelayMechanism& mechanism) {
  using M = mir::DelayMechanism::Kind;
  if (!transaction.delay.is_immediate()) return std::nullopt;
  auto delay = static_cast<std::int64_t>(transaction.delay.immediate_word());
  if (delay < 0) return std::nullopt;
  if (mechanism.kind == M::Inertial) return delay;
  if (mechanism.kind == M::Transport) return 0;
  if (!mechanism.limit.is_immediate()) return std::nullopt;
  auto limit = static_cast<std::int64_t>(mechanism.limit.immediate_word());
  if (limit < 0 || limit > delay) return std::nullopt;
  return limit;
}

bool fits_32(std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

}  // namespace

void Translator::schedule_scalar(std::uint32_t i, const x86::Gp& driver,
                                 const mir::ScalarTransaction& transaction,
                                 const mir::DelayMechanism& mechanism) {
  std::optional<std::int64_t> limit = constant_limit(transaction, mechanism);
  if (!limit) {
    schedule_scalar_helper(i, driver, transaction, mechanism);
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  schedule_scalar_inline(driver, read(transaction.value),
                         static_cast<std::int64_t>(transaction.delay.immediate_word()), *limit, slow);
  cold_paths_.push_back([this, i, driver, transaction, mechanism, slow, done] {
    cc_.bind(slow);
    schedule_scalar_helper(i, driver, transaction, mechanism);
    cc_.jmp(done);
  });
  cc_.bind(done);
}

// The kernel's transaction on a driver without a transaction queue or null transactions, at now + delay:
// a zero-delay transaction of the driver's own value on an elidable driver is dropped and forces a delta
// cycle; otherwise the new transaction replaces a pending one at or after its time, or one inside the
// reject window [time - limit, time) with another value, and the driver joins the delta or the time list.
void Translator::schedule_scalar_inline(const x86::Gp& driver, const x86::Gp& value, std::int64_t delay,
                                        std::int64_t limit, const Label& slow) {
  x86::Gp index = temp64();
  x86::Gp drivers = temp_pointer();
  x86::Gp record = temp_pointer();
  x86::Gp at = temp64();
  cc_.mov(index.r32(), driver.r32());
  cc_.mov(drivers, x86::qword_ptr(context_, DRIVERS));
  cc_.test(drivers, drivers);
  cc_.jz(slow);
  cc_.cmp(index, x86::qword_ptr(context_, DRIVER_COUNT));
  cc_.jae(slow);
  cc_.imul(record, index, static_cast<std::int32_t>(sizeof(ScalarDriver)));
  cc_.add(record, drivers);
  cc_.cmp(x86::qword_ptr(record, QUEUE), 0);
  cc_.jne(slow);
  cc_.cmp(x86::word_ptr(record, NULLS), 0);
  cc_.jne(slow);
  cc_.mov(at, x86::qword_ptr(context_, NOW));
  Label finished = cc_.newLabel();
  if (delay != 0) {
    if (fits_32(delay)) {
      cc_.add(at, static_cast<std::int32_t>(delay));
    } else {
      x86::Gp wide = temp64();
      cc_.mov(wide, delay);
      cc_.add(at, wide);
    }
    cc_.js(slow);  // past TIME'HIGH
  } else {
    Label keep = cc_.newLabel();
    x86::Gp elidable = temp_pointer();
    x86::Gp forced = temp_pointer();
    cc_.mov(elidable, x86::qword_ptr(context_, ELIDABLE));
    cc_.cmp(x86::byte_ptr(elidable, index), 0);
    cc_.je(keep);
    cc_.cmp(value, x86::qword_ptr(record, VALUE));
    cc_.jne(keep);
    cc_.mov(x86::qword_ptr(record, NEXT_VALUE), 0);
    cc_.mov(x86::qword_ptr(record, NEXT_TIME), -1);
    cc_.mov(forced, x86::qword_ptr(context_, DELTA_FORCED));
    cc_.mov(x86::byte_ptr(forced), 1);
    cc_.jmp(finished);
    cc_.bind(keep);
  }
  // A pending transaction at or after the new one's time (or none: -1 and no time compare above every
  // time) is replaced; one before it survives unless it lies in the reject window with another value.
  Label replace = cc_.newLabel();
  x86::Gp pending = temp64();
  cc_.mov(pending, x86::qword_ptr(record, NEXT_TIME));
  cc_.cmp(pending, at);
  cc_.jae(replace);
  if (limit == 0) {
    cc_.jmp(slow);
  } else {
    x86::Gp window = temp64();
    cc_.cmp(value, x86::qword_ptr(record, NEXT_VALUE));
    cc_.je(slow);
    cc_.mov(window, at);
    if (fits_32(limit)) {
      cc_.sub(window, static_cast<std::int32_t>(limit));
    } else {
      x86::Gp wide = temp64();
      cc_.mov(wide, limit);
      cc_.sub(window, wide);
    }
    cc_.cmp(pending, window);
    cc_.jl(slow);
  }
  cc_.bind(replace);
  std::int32_t list = delay == 0 ? DELTA_LIST : TIME_LIST;
  x86::Gp wakes = temp_pointer();
  x86::Gp length = temp64();
  x86::Gp entries = temp_pointer();
  x86::Gp id = temp32();
  cc_.mov(wakes, x86::qword_ptr(context_, DRIVER_WAKES));
  cc_.mov(length, x86::qword_ptr(wakes, list + LENGTH));
  cc_.cmp(length, x86::qword_ptr(wakes, list + CAPACITY));
  cc_.je(slow);  // the helper grows the list
  cc_.mov(entries, x86::qword_ptr(wakes, list + runtime::IdList<std::uint32_t>::ENTRIES));
  cc_.mov(id, index.r32());
  cc_.not_(id);
  if (delay == 0) {
    cc_.mov(x86::dword_ptr(entries, length, 2), id);
  } else {
    x86::Gp entry = temp_pointer();
    cc_.mov(entry, length);
    cc_.shl(entry, 4);
    cc_.add(entry, entries);
    cc_.mov(x86::qword_ptr(entry, field(offsetof(runtime::TimedId, time))), at);
    cc_.mov(x86::dword_ptr(entry, field(offsetof(runtime::TimedId, id))), id);
    cc_.mov(x86::byte_ptr(wakes, DIRTY), 1);
  }
  cc_.add(length, 1);
  cc_.mov(x86::qword_ptr(wakes, list + LENGTH), length);
  cc_.mov(x86::qword_ptr(record, NEXT_VALUE), value);
  cc_.mov(x86::qword_ptr(record, NEXT_TIME), at);
  cc_.bind(finished);
}

}  // namespace jit::translate

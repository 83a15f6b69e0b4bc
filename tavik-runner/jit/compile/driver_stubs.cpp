// The driver stubs, written as the translator's in-line transaction of a driver with nothing pending.
#include "jit/compile/driver_stubs.h"

#include <asmjit/x86.h>

#include <cstddef>

#include "jit/standalone_code.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/kernel.h"
#include "runtime/wake_list.h"

namespace jit::compile {

namespace {

using namespace asmjit;
using namespace asmjit::x86;
using runtime::ScalarDriver;
using runtime::WakeList;
using runtime::interpreter::native::NativeContext;
using Ids = runtime::IdList<std::uint32_t>;
using Times = runtime::IdList<runtime::TimedId>;

constexpr std::int32_t at(std::size_t offset) { return static_cast<std::int32_t>(offset); }

// Registers: the context in rax, the index in rdx, the value in rcx, the delay in rsi. The driver's record,
// the time and the wake list take r9 to r11, saved and restored around the work, and rax once the context
// has been read: the caller loses none but rax.
constexpr Gp SAVED[] = {r9, r10, r11};

void emit(Assembler& a, DriverStub shape) {
  const Gp& context = rax;
  const Gp& index = rdx;
  const Gp& value = rcx;
  const Gp& delay = rsi;
  const Gp& record = r9;
  const Gp& time = r10;
  const Gp& wakes = r11;
  const Gp& scratch = rax;
  auto field = [&](std::size_t offset, std::uint32_t size) { return ptr(record, at(offset), size); };
  Label fail = a.newLabel(), out = a.newLabel(), listed = a.newLabel(), later = a.newLabel(),
        assigned = a.newLabel();
  for (const Gp& saved : SAVED) a.push(saved);
  // The index as it arrives may carry bits above its low 32.
  a.mov(record.r32(), index.r32());
  a.cmp(record, qword_ptr(context, at(offsetof(NativeContext, driver_count))));
  a.jae(fail);
  a.imul(record, record, sizeof(ScalarDriver));
  a.add(record, qword_ptr(context, at(offsetof(NativeContext, drivers))));
  a.cmp(field(offsetof(ScalarDriver, next_time), 8), -1);
  a.jne(fail);
  a.cmp(field(offsetof(ScalarDriver, queue), 8), 0);
  a.jne(fail);
  a.mov(time, qword_ptr(context, at(offsetof(NativeContext, now))));
  a.test(time, time);
  a.js(fail);
  a.mov(wakes, qword_ptr(context, at(offsetof(NativeContext, driver_wakes))));
  if (shape == DriverStub::Timed) {
    a.test(delay, delay);
    a.js(fail);
    a.jnz(later);
  }
  // An elidable connected driver given its own value only forces a delta cycle and stays quiet.
  a.cmp(field(offsetof(ScalarDriver, elidable), 1), 0);
  a.je(assigned);
  a.cmp(field(offsetof(ScalarDriver, null), 1), 0);
  a.jne(assigned);
  a.cmp(field(offsetof(ScalarDriver, value), 8), value);
  a.jne(assigned);
  a.mov(scratch, qword_ptr(context, at(offsetof(NativeContext, fast_path_flag))));
  a.mov(byte_ptr(scratch), 1);
  a.mov(field(offsetof(ScalarDriver, quiet), 1), 1);
  a.xor_(eax, eax);
  a.jmp(out);
  // The wake lists take the complement of the index; complementing it twice gives the caller its own back.
  auto push_entry = [&](std::size_t list, std::uint32_t shift, std::int32_t id) {
    a.mov(scratch, qword_ptr(wakes, at(list + Ids::LENGTH)));
    a.cmp(scratch, qword_ptr(wakes, at(list + Ids::CAPACITY)));
    a.jae(fail);
    a.shl(scratch, shift);
    a.add(scratch, qword_ptr(wakes, at(list + Ids::ENTRIES)));
    if (list == offsetof(WakeList, time))
      a.mov(qword_ptr(scratch, at(offsetof(runtime::TimedId, time))), time);
    a.not_(index.r32());
    a.mov(dword_ptr(scratch, id), index.r32());
    a.not_(index.r32());
    a.add(qword_ptr(wakes, at(list + Ids::LENGTH)), 1);
  };
  static_assert(Ids::LENGTH == Times::LENGTH && Ids::CAPACITY == Times::CAPACITY &&
                Ids::ENTRIES == Times::ENTRIES);
  a.bind(assigned);
  push_entry(offsetof(WakeList, delta), 2, 0);
  if (shape == DriverStub::Timed) {
    a.jmp(listed);
    a.bind(later);
    a.add(time, delay);
    a.jo(fail);
    static_assert(sizeof(runtime::TimedId) == 16);
    push_entry(offsetof(WakeList, time), 4, at(offsetof(runtime::TimedId, id)));
    a.mov(byte_ptr(wakes, at(offsetof(WakeList, dirty))), 1);
  }
  a.bind(listed);
  // Neither quiet nor a null transaction next, in one store to the four flags.
  static_assert(offsetof(ScalarDriver, null) == offsetof(ScalarDriver, next_null) + 1 &&
                offsetof(ScalarDriver, elidable) == offsetof(ScalarDriver, next_null) + 2 &&
                offsetof(ScalarDriver, quiet) == offsetof(ScalarDriver, next_null) + 3);
  a.and_(field(offsetof(ScalarDriver, next_null), 4), 0x00FFFF00);
  a.mov(field(offsetof(ScalarDriver, next_value), 8), value);
  a.mov(field(offsetof(ScalarDriver, next_time), 8), time);
  a.xor_(eax, eax);
  a.bind(out);
  for (auto saved = std::rbegin(SAVED); saved != std::rend(SAVED); ++saved) a.pop(*saved);
  a.ret();
  a.bind(fail);
  a.mov(eax, 1);
  a.jmp(out);
}

}  // namespace

util::Result<install::CompiledCode, std::string> driver_stub_code(DriverStub shape) {
  return standalone_code("the stub", [&](x86::Assembler& assembler) { emit(assembler, shape); });
}

}  // namespace jit::compile

// The stack frame that only the cold code needs lies in the cold code: the code before it neither makes nor
// undoes the adjustment, and the calls of the cold code find the stack aligned, their spills in place.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "jit/code_errors.h"
#include "jit/translate/allocated_code.h"

namespace jit::translate {
namespace {

std::uint64_t misaligned_calls = 0;

// A callee that notes a stack not aligned to 16 bytes at its call: its frame pointer, pushed right past the
// return address, then lies 8 bytes off.
[[gnu::noinline]] std::int64_t add_one(std::int64_t x) {
  if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) % 16 != 0) ++misaligned_calls;
  return x + 1;
}

using Function = std::int64_t (*)(std::int64_t);

// f(x) = 3x for an even x; for an odd one its cold code adds add_one(x) to 3x, which it keeps across the
// call, and goes back. With `hot_call`, f also calls add_one before its test and adds that too.
class ColdCall {
 public:
  explicit ColdCall(bool hot_call) {
    code_.init(Environment::host());
    code_.setErrorHandler(&errors_);
    x86::Compiler cc(&code_);
    FuncNode* function = cc.addFunc(FuncSignatureT<std::int64_t, std::int64_t>(CallConvId::kHost));
    x86::Gp x = cc.newInt64("x");
    function->setArg(0, x);
    x86::Gp result = cc.newInt64("result");
    cc.lea(result, x86::ptr(x, x, 1));
    auto call_add_one = [&] {
      x86::Gp callee = cc.newIntPtr("callee");
      cc.mov(callee, Imm(reinterpret_cast<std::uint64_t>(&add_one)));
      x86::Gp sum = cc.newInt64("sum");
      InvokeNode* invoke = nullptr;
      cc.invoke(&invoke, callee, FuncSignatureT<std::int64_t, std::int64_t>(CallConvId::kHost));
      invoke->setArg(0, x);
      invoke->setRet(0, sum);
      cc.add(result, sum);
    };
    if (hot_call) call_add_one();
    Label slow = cc.newLabel(), back = cc.newLabel();
    cc.test(x, 1);
    cc.jnz(slow);
    cc.bind(back);
    cc.ret(result);
    ColdCode cold{function, cc.newLabel(), cc.newLabel(), true};
    cc.bind(cold.start);
    cc.bind(slow);
    call_add_one();
    cc.jmp(back);
    cc.bind(cold.end);
    cc.endFunc();
    errors_.note(cc.runPasses());
    move_cold_code(cc, cold);
    drop_jumps_to_next(cc, function);
    frame_in_cold_code(cc, cold);
    x86::Assembler assembler(&code_);
    errors_.note(cc.serializeTo(&assembler));
    errors_.note(code_.flatten());
    const CodeBuffer& buffer = code_.textSection()->buffer();
    bytes_.assign(buffer.data(), buffer.data() + buffer.size());
    size_ = bytes_.size();
    void* place = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (place == MAP_FAILED) return;
    std::memcpy(place, bytes_.data(), size_);
    if (::mprotect(place, size_, PROT_READ | PROT_EXEC) != 0) {
      ::munmap(place, size_);
      return;
    }
    place_ = place;
  }
  ~ColdCall() {
    if (place_ != nullptr) ::munmap(place_, size_);
  }
  ColdCall(const ColdCall&) = delete;
  ColdCall& operator=(const ColdCall&) = delete;

  bool built() const { return errors_.first == kErrorOk && place_ != nullptr; }
  std::int64_t operator()(std::int64_t x) const { return reinterpret_cast<Function>(place_)(x); }
  // Whether the code starts with `sub rsp, imm8`.
  bool adjusts_on_entry() const {
    return bytes_.size() >= 4 && bytes_[0] == 0x48 && bytes_[1] == 0x83 && bytes_[2] == 0xEC;
  }

 private:
  CodeHolder code_;
  CodeErrors errors_;
  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
  void* place_ = nullptr;
};

TEST(ColdFrame, TheCodeBeforeTheColdCodeMakesNoAdjustment) {
  ColdCall f(false);
  ASSERT_TRUE(f.built());
  EXPECT_FALSE(f.adjusts_on_entry());
  misaligned_calls = 0;
  EXPECT_EQ(f(4), 12);
  EXPECT_EQ(f(5), 21);
  EXPECT_EQ(f(-7), -27);
  EXPECT_EQ(f(4), 12);
  EXPECT_EQ(misaligned_calls, 0u);
}

TEST(ColdFrame, CodeThatCallsOnEveryEntryKeepsItsFrame) {
  ColdCall f(true);
  ASSERT_TRUE(f.built());
  EXPECT_TRUE(f.adjusts_on_entry());
  misaligned_calls = 0;
  EXPECT_EQ(f(4), 17);
  EXPECT_EQ(f(5), 27);
  EXPECT_EQ(misaligned_calls, 0u);
}

}  // namespace
}  // namespace jit::translate

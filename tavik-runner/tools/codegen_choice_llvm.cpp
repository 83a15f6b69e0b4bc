// LLVM as the native code generator, for comparison with the asmjit one: the LLVM IR of the four functions
// of jit_bench's lines (an integer loop, a call chain, std_logic_1164 "and" of 64-element vectors and a
// process body that suspends at a wait) and of the largest function of its compile latency line, built as a
// frame-slot translation of their intermediate code would build it (locals in allocas). Per function and
// level (-O0 with the fast instruction selector, -O1, -O2): IR instructions, compile time per IR instruction
// (median of 50 compiles, a fresh context and module each: IR build, optimisation and code generation to an
// object in memory; the target machine is made once per level), the object's code bytes and the run time
// per iteration from ORC LLJIT. It leaves out what the real generator has: runtime helpers, the checks of
// the intermediate code beside the overflow and length checks shown, kernel calls, code installation and the
// interpreter's frame layout. TAVIK_BENCH_ROUNDS sets the rounds of the integer loop (50 000 000); the others
// run a quarter, a twentieth and a fifth of them.
#include <llvm/ExecutionEngine/Orc/LLJIT.h>
#include <llvm/ExecutionEngine/Orc/ThreadSafeModule.h>
#include <llvm/IR/IRBuilder.h>
#include <llvm/IR/Intrinsics.h>
#include <llvm/IR/LLVMContext.h>
#include <llvm/IR/LegacyPassManager.h>
#include <llvm/IR/Module.h>
#include <llvm/IR/Verifier.h>
#include <llvm/MC/TargetRegistry.h>
#include <llvm/Object/ObjectFile.h>
#include <llvm/Passes/PassBuilder.h>
#include <llvm/Support/TargetSelect.h>
#include <llvm/Support/raw_ostream.h>
#include <llvm/Target/TargetMachine.h>
#include <llvm/TargetParser/Host.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// std_ulogic codes: U X 0 1 Z W L H -.
constexpr std::uint8_t AND_TABLE[81] = {0, 0, 2, 0, 0, 0, 2, 0, 0,  //
                                        0, 1, 2, 1, 1, 1, 2, 1, 1,  //
                                        2, 2, 2, 2, 2, 2, 2, 2, 2,  //
                                        0, 1, 2, 3, 1, 1, 2, 3, 1,  //
                                        0, 1, 2, 1, 1, 1, 2, 1, 1,  //
                                        0, 1, 2, 1, 1, 1, 2, 1, 1,  //
                                        2, 2, 2, 2, 2, 2, 2, 2, 2,  //
                                        0, 1, 2, 3, 1, 1, 2, 3, 1,  //
                                        0, 1, 2, 1, 1, 1, 2, 1, 1};

// IR of one function with its locals as stack slots, as a translation of frame locals produces it.
struct Builder {
  llvm::LLVMContext& context;
  llvm::Module& module;
  llvm::IRBuilder<> b;
  llvm::Type* i64;
  llvm::Type* i32;
  llvm::Type* i8;
  llvm::Type* ptr;

  Builder(llvm::LLVMContext& c, llvm::Module& m)
      : context(c),
        module(m),
        b(c),
        i64(b.getInt64Ty()),
        i32(b.getInt32Ty()),
        i8(b.getInt8Ty()),
        ptr(b.getPtrTy()) {}

  llvm::Function* function(const char* name, llvm::Type* result, std::vector<llvm::Type*> parameters,
                           bool noinline = false) {
    auto* f = llvm::Function::Create(llvm::FunctionType::get(result, parameters, false),
                                     llvm::Function::ExternalLinkage, name, module);
    if (noinline) f->addFnAttr(llvm::Attribute::NoInline);
    b.SetInsertPoint(block(f, "entry"));
    return f;
  }
  llvm::BasicBlock* block(llvm::Function* f, const char* name) {
    return llvm::BasicBlock::Create(context, name, f);
  }
  llvm::Value* slot(llvm::Type* type = nullptr) { return b.CreateAlloca(type ? type : i64); }
  llvm::Value* load(llvm::Value* slot, llvm::Type* type = nullptr) {
    return b.CreateLoad(type ? type : i64, slot);
  }
  llvm::Value* at(llvm::Value* base, std::uint64_t offset) { return b.CreateConstGEP1_64(i8, base, offset); }
};

// loop(n): s = 0; i = 0; do { s += i; i += 1 } while (i < n); return s. drive(n) calls it.
void integer_loop(Builder& g) {
  llvm::Function* loop = g.function("loop", g.i64, {g.i64}, true);
  llvm::Value* n = g.slot();
  llvm::Value* i = g.slot();
  llvm::Value* s = g.slot();
  g.b.CreateStore(loop->getArg(0), n);
  g.b.CreateStore(g.b.getInt64(0), i);
  g.b.CreateStore(g.b.getInt64(0), s);
  llvm::BasicBlock* body = g.block(loop, "body");
  llvm::BasicBlock* exit = g.block(loop, "exit");
  g.b.CreateBr(body);
  g.b.SetInsertPoint(body);
  g.b.CreateStore(g.b.CreateAdd(g.load(s), g.load(i)), s);
  g.b.CreateStore(g.b.CreateAdd(g.load(i), g.b.getInt64(1)), i);
  g.b.CreateCondBr(g.b.CreateICmpSLT(g.load(i), g.load(n)), body, exit);
  g.b.SetInsertPoint(exit);
  g.b.CreateRet(g.load(s));
  llvm::Function* drive = g.function("drive", g.i64, {g.i64});
  g.b.CreateRet(g.b.CreateCall(loop, {drive->getArg(0)}));
}

// add(x) = x + 1, called in a loop by caller(n) until it reaches n; drive(n) calls caller.
void call_chain(Builder& g) {
  llvm::Function* add = g.function("add", g.i64, {g.i64}, true);
  llvm::Value* x = g.slot();
  g.b.CreateStore(add->getArg(0), x);
  g.b.CreateRet(g.b.CreateAdd(g.load(x), g.b.getInt64(1)));
  llvm::Function* caller = g.function("caller", g.i64, {g.i64}, true);
  llvm::Value* n = g.slot();
  llvm::Value* i = g.slot();
  g.b.CreateStore(caller->getArg(0), n);
  g.b.CreateStore(g.b.getInt64(0), i);
  llvm::BasicBlock* body = g.block(caller, "body");
  llvm::BasicBlock* exit = g.block(caller, "exit");
  g.b.CreateBr(body);
  g.b.SetInsertPoint(body);
  g.b.CreateStore(g.b.CreateCall(add, {g.load(i)}), i);
  g.b.CreateCondBr(g.b.CreateICmpSLT(g.load(i), g.load(n)), body, exit);
  g.b.SetInsertPoint(exit);
  g.b.CreateRet(g.load(i));
  llvm::Function* drive = g.function("drive", g.i64, {g.i64});
  g.b.CreateRet(g.b.CreateCall(caller, {drive->getArg(0)}));
}

// and(a, a_length, b, b_length, r): 1 on a length mismatch, else r[k] = table[a[k] * 9 + b[k]] and 0.
// drive(n, a, b, r) runs it n times on the same operands, stopping at an error.
void logic_and(Builder& g) {
  auto* table_type = llvm::ArrayType::get(g.i8, 81);
  std::vector<llvm::Constant*> entries;
  for (std::uint8_t entry : AND_TABLE) entries.push_back(g.b.getInt8(entry));
  auto* table = new llvm::GlobalVariable(g.module, table_type, true, llvm::GlobalValue::PrivateLinkage,
                                         llvm::ConstantArray::get(table_type, entries), "and_table");
  llvm::Function* op = g.function("and", g.i32, {g.ptr, g.i64, g.ptr, g.i64, g.ptr}, true);
  llvm::Value* k = g.slot();
  g.b.CreateStore(g.b.getInt64(0), k);
  llvm::BasicBlock* mismatch = g.block(op, "mismatch");
  llvm::BasicBlock* test = g.block(op, "test");
  llvm::BasicBlock* body = g.block(op, "body");
  llvm::BasicBlock* done = g.block(op, "done");
  g.b.CreateCondBr(g.b.CreateICmpNE(op->getArg(1), op->getArg(3)), mismatch, test);
  g.b.SetInsertPoint(mismatch);
  g.b.CreateRet(g.b.getInt32(1));
  g.b.SetInsertPoint(test);
  g.b.CreateCondBr(g.b.CreateICmpSLT(g.load(k), op->getArg(1)), body, done);
  g.b.SetInsertPoint(body);
  llvm::Value* index = g.load(k);
  llvm::Value* left = g.b.CreateZExt(g.b.CreateLoad(g.i8, g.b.CreateGEP(g.i8, op->getArg(0), index)), g.i64);
  llvm::Value* right = g.b.CreateZExt(g.b.CreateLoad(g.i8, g.b.CreateGEP(g.i8, op->getArg(2), index)), g.i64);
  llvm::Value* cell = g.b.CreateAdd(g.b.CreateMul(left, g.b.getInt64(9)), right);
  llvm::Value* value = g.b.CreateLoad(g.i8, g.b.CreateGEP(g.i8, table, cell));
  g.b.CreateStore(value, g.b.CreateGEP(g.i8, op->getArg(4), index));
  g.b.CreateStore(g.b.CreateAdd(index, g.b.getInt64(1)), k);
  g.b.CreateBr(test);
  g.b.SetInsertPoint(done);
  g.b.CreateRet(g.b.getInt32(0));

  llvm::Function* drive = g.function("drive", g.i64, {g.i64, g.ptr, g.ptr, g.ptr});
  llvm::Value* i = g.slot();
  g.b.CreateStore(g.b.getInt64(0), i);
  llvm::BasicBlock* loop = g.block(drive, "loop");
  llvm::BasicBlock* next = g.block(drive, "next");
  llvm::BasicBlock* failed = g.block(drive, "failed");
  llvm::BasicBlock* exit = g.block(drive, "exit");
  g.b.CreateBr(loop);
  g.b.SetInsertPoint(loop);
  llvm::Value* status = g.b.CreateCall(
      op, {drive->getArg(1), g.b.getInt64(64), drive->getArg(2), g.b.getInt64(64), drive->getArg(3)});
  g.b.CreateCondBr(g.b.CreateICmpNE(status, g.b.getInt32(0)), failed, next);
  g.b.SetInsertPoint(failed);
  g.b.CreateRet(g.b.getInt64(-1));
  g.b.SetInsertPoint(next);
  g.b.CreateStore(g.b.CreateAdd(g.load(i), g.b.getInt64(1)), i);
  g.b.CreateCondBr(g.b.CreateICmpSLT(g.load(i), drive->getArg(0)), loop, exit);
  g.b.SetInsertPoint(exit);
  g.b.CreateRet(g.load(i));
}

// The frame of the process: resume point (i32 at 0), count (i64 at 8), clk (std_ulogic byte at 16).
struct ProcessFrame {
  std::int32_t resume = 0;
  std::int64_t count = 0;
  std::uint8_t clk = 2;
};

// process(frame): count := 0; loop wait on clk; if clk = '1' then count := count + 1; end if; end loop.
// Each activation enters at the frame's resume point and returns 1 at the wait, to the kernel that called it.
void process_body(Builder& g) {
  llvm::Function* process = g.function("drive", g.i32, {g.ptr});
  llvm::Value* frame = process->getArg(0);
  llvm::BasicBlock* start = g.block(process, "start");
  llvm::BasicBlock* wait = g.block(process, "wait");
  llvm::BasicBlock* resume = g.block(process, "resume");
  llvm::BasicBlock* count = g.block(process, "count");
  llvm::SwitchInst* entry = g.b.CreateSwitch(g.b.CreateLoad(g.i32, frame), start, 1);
  entry->addCase(g.b.getInt32(1), resume);
  g.b.SetInsertPoint(start);
  g.b.CreateStore(g.b.getInt64(0), g.at(frame, 8));
  g.b.CreateBr(wait);
  g.b.SetInsertPoint(wait);
  g.b.CreateStore(g.b.getInt32(1), frame);
  g.b.CreateRet(g.b.getInt32(1));
  g.b.SetInsertPoint(resume);
  llvm::Value* clk = g.b.CreateLoad(g.i8, g.at(frame, 16));
  g.b.CreateCondBr(g.b.CreateICmpEQ(clk, g.b.getInt8(3)), count, wait);
  g.b.SetInsertPoint(count);
  llvm::Value* counted = g.at(frame, 8);
  g.b.CreateStore(g.b.CreateAdd(g.b.CreateLoad(g.i64, counted), g.b.getInt64(1)), counted);
  g.b.CreateBr(wait);
}

// compile latency's largest function: 400 checked integer operations, "+" and "*" in turn, on seven locals,
// each leaving on an overflow, in a loop while l1 < l0. Compiled only.
void checked_chain(Builder& g) {
  llvm::Function* f = g.function("drive", g.i64, {g.i64});
  std::vector<llvm::Value*> locals;
  for (int k = 0; k < 7; ++k) locals.push_back(g.slot());
  g.b.CreateStore(f->getArg(0), locals[0]);
  for (int k = 1; k < 7; ++k) g.b.CreateStore(g.b.getInt64(k), locals[k]);
  llvm::BasicBlock* overflow = g.block(f, "overflow");
  llvm::BasicBlock* body = g.block(f, "body");
  g.b.CreateBr(body);
  g.b.SetInsertPoint(overflow);
  g.b.CreateRet(g.b.getInt64(-1));
  g.b.SetInsertPoint(body);
  for (std::uint32_t k = 0; k < 400; ++k) {
    llvm::Intrinsic::ID op =
        k % 2 ? llvm::Intrinsic::sadd_with_overflow : llvm::Intrinsic::smul_with_overflow;
    llvm::Value* pair = g.b.CreateBinaryIntrinsic(op, g.load(locals[k % 7]), g.load(locals[(k + 3) % 7]));
    llvm::BasicBlock* next = g.block(f, "next");
    g.b.CreateCondBr(g.b.CreateExtractValue(pair, 1), overflow, next);
    g.b.SetInsertPoint(next);
    g.b.CreateStore(g.b.CreateExtractValue(pair, 0), locals[(k + 1) % 7]);
  }
  llvm::BasicBlock* exit = g.block(f, "exit");
  g.b.CreateCondBr(g.b.CreateICmpSLT(g.load(locals[1]), g.load(locals[0])), body, exit);
  g.b.SetInsertPoint(exit);
  g.b.CreateRet(g.load(locals[1]));
}

struct Subject {
  const char* name;
  void (*build)(Builder&);
};

std::unique_ptr<llvm::Module> build(llvm::LLVMContext& context, const Subject& subject) {
  auto module = std::make_unique<llvm::Module>(subject.name, context);
  Builder g(context, *module);
  subject.build(g);
  if (llvm::verifyModule(*module, &llvm::errs())) {
    std::fprintf(stderr, "%s: invalid IR\n", subject.name);
    std::exit(1);
  }
  return module;
}

std::size_t instructions(const llvm::Module& module) {
  std::size_t count = 0;
  for (const llvm::Function& f : module) count += f.getInstructionCount();
  return count;
}

void optimise(llvm::Module& module, llvm::TargetMachine& machine, llvm::OptimizationLevel level) {
  llvm::LoopAnalysisManager loops;
  llvm::FunctionAnalysisManager functions;
  llvm::CGSCCAnalysisManager sccs;
  llvm::ModuleAnalysisManager modules;
  llvm::PassBuilder passes(&machine);
  passes.registerModuleAnalyses(modules);
  passes.registerCGSCCAnalyses(sccs);
  passes.registerFunctionAnalyses(functions);
  passes.registerLoopAnalyses(loops);
  passes.crossRegisterProxies(loops, functions, sccs, modules);
  if (level == llvm::OptimizationLevel::O0)
    passes.buildO0DefaultPipeline(level).run(module, modules);
  else
    passes.buildPerModuleDefaultPipeline(level).run(module, modules);
}

// Code bytes of the object's text sections.
std::uint64_t code_bytes(const llvm::SmallVector<char, 0>& object) {
  auto file = llvm::object::ObjectFile::createObjectFile(
      llvm::MemoryBufferRef(llvm::StringRef(object.data(), object.size()), "object"));
  if (!file) {
    llvm::consumeError(file.takeError());
    return 0;
  }
  std::uint64_t bytes = 0;
  for (const llvm::object::SectionRef& section : (*file)->sections())
    if (section.isText()) bytes += section.getSize();
  return bytes;
}

struct Compiled {
  std::size_t instructions = 0;
  double seconds = 0;
  std::uint64_t code = 0;
};

// One compile from a fresh context: IR build, optimisation, code generation to an object in memory.
Compiled compile(const Subject& subject, llvm::TargetMachine& machine, llvm::OptimizationLevel level) {
  double start = thread_seconds();
  llvm::LLVMContext context;
  std::unique_ptr<llvm::Module> module = build(context, subject);
  std::size_t count = instructions(*module);
  module->setDataLayout(machine.createDataLayout());
  module->setTargetTriple(machine.getTargetTriple().str());
  optimise(*module, machine, level);
  llvm::SmallVector<char, 0> object;
  llvm::raw_svector_ostream stream(object);
  llvm::legacy::PassManager emit;
  if (machine.addPassesToEmitFile(emit, stream, nullptr, llvm::CodeGenFileType::ObjectFile)) {
    std::fprintf(stderr, "no object emission\n");
    std::exit(1);
  }
  emit.run(*module);
  double seconds = thread_seconds() - start;
  return {count, seconds, code_bytes(object)};
}

// The address of `drive` in a module compiled by LLJIT at the given levels (kept alive by `jit`).
void* jitted(std::unique_ptr<llvm::orc::LLJIT>& jit, const Subject& subject, llvm::CodeGenOptLevel codegen,
             llvm::OptimizationLevel level) {
  auto target = llvm::orc::JITTargetMachineBuilder::detectHost();
  if (!target) std::exit(1);
  target->setCodeGenOptLevel(codegen);
  auto built = llvm::orc::LLJITBuilder().setJITTargetMachineBuilder(*target).create();
  if (!built) {
    llvm::errs() << built.takeError() << "\n";
    std::exit(1);
  }
  jit = std::move(*built);
  auto context = std::make_unique<llvm::LLVMContext>();
  std::unique_ptr<llvm::Module> module = build(*context, subject);
  module->setDataLayout(jit->getDataLayout());
  auto machine = target->createTargetMachine();
  if (!machine) std::exit(1);
  optimise(*module, **machine, level);
  if (auto error = jit->addIRModule(llvm::orc::ThreadSafeModule(std::move(module), std::move(context)))) {
    llvm::errs() << error << "\n";
    std::exit(1);
  }
  auto symbol = jit->lookup("drive");
  if (!symbol) {
    llvm::errs() << symbol.takeError() << "\n";
    std::exit(1);
  }
  return symbol->toPtr<void*>();
}

// Nanoseconds of one iteration of the subject's native code: a loop round, a call, an operation or an
// activation. Exits on a wrong result.
double run(int subject, void* code, std::uint64_t rounds) {
  double start = 0;
  double seconds = 0;
  bool right = false;
  std::uint64_t iterations = rounds;
  if (subject == 0) {
    auto f = reinterpret_cast<std::int64_t (*)(std::int64_t)>(code);
    start = thread_seconds();
    std::int64_t s = f(static_cast<std::int64_t>(rounds));
    seconds = thread_seconds() - start;
    right = static_cast<std::uint64_t>(s) == rounds * (rounds - 1) / 2;
  } else if (subject == 1) {
    iterations = rounds / 4;
    auto f = reinterpret_cast<std::int64_t (*)(std::int64_t)>(code);
    start = thread_seconds();
    std::int64_t i = f(static_cast<std::int64_t>(iterations));
    seconds = thread_seconds() - start;
    right = static_cast<std::uint64_t>(i) == iterations;
  } else if (subject == 2) {
    iterations = rounds / 20;
    std::uint8_t a[64], b[64], r[64];
    for (int k = 0; k < 64; ++k) {
      a[k] = static_cast<std::uint8_t>(2 + ((0x9E3779B97F4A7C15ull >> k) & 1));
      b[k] = static_cast<std::uint8_t>(2 + ((0x00000000C2B2AE35ull >> k) & 1));
    }
    auto f =
        reinterpret_cast<std::int64_t (*)(std::int64_t, std::uint8_t*, std::uint8_t*, std::uint8_t*)>(code);
    start = thread_seconds();
    std::int64_t done = f(static_cast<std::int64_t>(iterations), a, b, r);
    seconds = thread_seconds() - start;
    right = static_cast<std::uint64_t>(done) == iterations;
    for (int k = 0; k < 64; ++k) right = right && r[k] == AND_TABLE[a[k] * 9 + b[k]];
  } else {
    iterations = rounds / 5;
    auto f = reinterpret_cast<std::int32_t (*)(ProcessFrame*)>(code);
    ProcessFrame frame;
    start = thread_seconds();
    for (std::uint64_t k = 0; k < iterations; ++k) {
      frame.clk = (k & 1) ? 3 : 2;
      f(&frame);
    }
    seconds = thread_seconds() - start;
    right = static_cast<std::uint64_t>(frame.count) == iterations / 2 && frame.resume == 1;
  }
  if (!right) {
    std::fprintf(stderr, "subject %d: wrong result\n", subject);
    std::exit(1);
  }
  return seconds * 1e9 / static_cast<double>(iterations);
}

}  // namespace

int main() {
  llvm::InitializeNativeTarget();
  llvm::InitializeNativeTargetAsmPrinter();
  const std::uint64_t rounds = std::getenv("TAVIK_BENCH_ROUNDS")
                                   ? std::strtoull(std::getenv("TAVIK_BENCH_ROUNDS"), nullptr, 10)
                                   : 50000000;
  const Subject subjects[] = {{"integer loop", integer_loop},
                              {"call and return", call_chain},
                              {"std_logic and 64", logic_and},
                              {"process with wait", process_body},
                              {"400 checked ops", checked_chain}};
  const char* units[] = {"ns/round", "ns/call", "ns/operation", "ns/activation", ""};
  std::string error;
  std::string triple = llvm::sys::getProcessTriple();
  const llvm::Target* target = llvm::TargetRegistry::lookupTarget(triple, error);
  if (target == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  struct Level {
    const char* name;
    llvm::OptimizationLevel ir;
    llvm::CodeGenOptLevel codegen;
  };
  const Level levels[] = {{"-O0", llvm::OptimizationLevel::O0, llvm::CodeGenOptLevel::None},
                          {"-O1", llvm::OptimizationLevel::O1, llvm::CodeGenOptLevel::Less},
                          {"-O2", llvm::OptimizationLevel::O2, llvm::CodeGenOptLevel::Default}};
  std::printf("%-18s %-4s %6s %14s %14s %11s %10s\n", "function", "opt", "IR", "compile us", "us/IR instr",
              "code bytes", "run");
  for (const Level& level : levels) {
    std::unique_ptr<llvm::TargetMachine> machine(
        target->createTargetMachine(triple, llvm::sys::getHostCPUName(), "", llvm::TargetOptions(),
                                    llvm::Reloc::PIC_, std::nullopt, level.codegen));
    for (int s = 0; s < 5; ++s) {
      std::vector<double> seconds;
      Compiled last;
      for (int k = 0; k < 50; ++k) {
        last = compile(subjects[s], *machine, level.ir);
        seconds.push_back(last.seconds);
      }
      std::sort(seconds.begin(), seconds.end());
      double median = seconds[seconds.size() / 2];
      std::printf("%-18s %-4s %6zu %14.1f %14.2f %11llu", subjects[s].name, level.name, last.instructions,
                  median * 1e6, median * 1e6 / static_cast<double>(last.instructions),
                  static_cast<unsigned long long>(last.code));
      if (s == 4) {
        std::printf("       -\n");
        continue;
      }
      std::unique_ptr<llvm::orc::LLJIT> jit;
      std::printf(" %7.2f %s\n", run(s, jitted(jit, subjects[s], level.codegen, level.ir), rounds), units[s]);
    }
  }
  return 0;
}

// Translation of intermediate code into native x86-64 code: native functions (with the wrappers through
// which the interpreter calls them), native processes and regions. Instructions that the native code does
// not handle itself run on the interpreter, one at a time, through helper slot 0.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "jit/blocks.h"
#include "jit/install/code.h"
#include "util/result.h"

namespace runtime::module {
class Module;
struct FunctionEntry;
}  // namespace runtime::module

namespace jit::region {
struct RegionDescription;
}

namespace jit::translate {

// A broken invariant of the translator or the code generator: the compile is abandoned and the unit stays
// interpreted.
class TranslationInvariant : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Offsets of the temp stack's committed bytes and top in the interpreter context that the native context
// points at.
inline constexpr std::int32_t TEMP_COMMITTED_OFFSET = 8;
inline constexpr std::int32_t TEMP_TOP_OFFSET = 12;

// Why the function cannot be translated whole, or none.
std::optional<std::string> native_eligibility_error(const runtime::module::Module& module,
                                                    const runtime::module::FunctionEntry& entry,
                                                    const blocks::DecodedFunction& decoded, bool process);

// An array layout whose bounds are known before the code runs although its record is made on the temp stack:
// the one that a layout creation from constants gives, in a register that nothing else writes.
struct FixedArray {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
  std::uint64_t stride = 0;  // the element size, in bytes
  std::uint64_t inner_layout = 0;
};

// What translating any unit of a function needs to know of all its code: the registers that the frame holds
// (not held in virtual registers), those that some instruction reads as an operand, and per block the ways
// into it from within the code, up to two. Worked out once, they serve every region of the function.
// Block-local variables are those that every block naming them writes before it reads them: no value of
// theirs outlives a block. `block_locals` lists those that each block names, block b's from
// `block_locals_first[b]` up to `block_locals_first[b + 1]`. `fixed_arrays` holds, per register, the array
// layout that it always holds when its only writer creates one from constants (a non-null range), as a
// process's array variable whose bounds depend on generics once the process is specialised.
struct FunctionFacts {
  std::vector<std::uint8_t> in_frame;
  std::vector<std::uint8_t> read_as_operand;
  std::vector<std::uint8_t> entries;
  std::vector<std::uint8_t> block_local;
  std::vector<std::uint32_t> block_locals_first;
  std::vector<std::uint32_t> block_locals;
  std::vector<std::uint32_t> region_starts;             // per region, where its EnterNative is
  std::vector<std::optional<FixedArray>> fixed_arrays;  // per register
};

FunctionFacts function_facts(const runtime::module::FunctionEntry& entry,
                             const blocks::DecodedFunction& decoded);

// Each answers the machine code, or the eligibility message or code-generator error that refused it.
util::Result<install::CompiledCode, std::string> translate_function(const runtime::module::Module& module,
                                                                    std::uint32_t function_id);
util::Result<install::CompiledCode, std::string> translate_wrapper(const runtime::module::Module& module,
                                                                   std::uint32_t function_id);
util::Result<install::CompiledCode, std::string> translate_process(const runtime::module::Module& module,
                                                                   std::uint32_t function_id);
util::Result<install::CompiledCode, std::string> translate_region(const runtime::module::Module& module,
                                                                  std::uint32_t function_id,
                                                                  const blocks::DecodedFunction& decoded,
                                                                  const FunctionFacts& facts,
                                                                  const region::RegionDescription& region);

}  // namespace jit::translate

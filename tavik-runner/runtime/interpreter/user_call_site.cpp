// Locating errors raised in built-in libraries at the user's call: a walk over the saved callers of the
// frames.
#include "runtime/interpreter/user_call_site.h"

#include "mir/instruction.h"
#include "runtime/interpreter/context.h"
#include "runtime/module/module.h"

namespace runtime::interpreter {

namespace {

// The site of the call instruction at `pc` of a function; none (0) when no call starts there.
std::uint32_t call_site(const module::Module& module, std::uint32_t function_id, std::uint32_t pc) {
  const mir::Code& code = module.functions.entry(function_id).code;
  if (std::uint64_t{pc} + mir::ins::Call::SITE_WORD >= code.word_count()) return 0;
  if ((code.word(pc) & 0xFFFF) != mir::opcode_number(mir::Opcode::Call)) return 0;
  return code.word(pc + mir::ins::Call::SITE_WORD);
}

}  // namespace

bool in_built_in_library(const module::Module& module, std::uint32_t location) {
  std::uint32_t index = module::index_of(location);
  if (location == 0 || index >= module.locations.size()) return false;
  const module::LocationEntry& entry = module.locations[index];
  return entry.library_tag == 0 && (entry.library_name == "std" || entry.library_name == "ieee");
}

bool runs_built_in_code(const module::Module& module, std::uint32_t function_id) {
  if (module::index_of(function_id) >= module.functions.size()) return false;
  return in_built_in_library(module, module.functions.entry(function_id).location);
}

std::uint32_t entering_call_site(const module::Module& module, std::uint32_t caller, std::uint32_t callee,
                                 std::uint32_t site) {
  if (runs_built_in_code(module, caller)) return FRAMES_LEAD_ON;
  return runs_built_in_code(module, callee) ? site : 0;
}

std::uint32_t user_call_location(const module::Module& module, const InterpreterContext& context,
                                 std::uint32_t location) {
  if (!in_built_in_library(module, location)) return location;
  if (context.native_call_site != nullptr) {
    // Native code keeps no frames on the stack: it names its innermost call from user code into a built-in
    // library, or that it runs user code (0), or that the frames under it lead on.
    std::uint32_t site = *context.native_call_site;
    if (site != FRAMES_LEAD_ON) return site != 0 ? site : location;
  } else if (!runs_built_in_code(module, context.function_id)) {
    return location;
  }
  for (std::uint32_t fp = context.stack.fp(); fp != 0;) {
    CallStack::SavedCall call = context.stack.saved_call(fp);
    if (module::index_of(call.function_id) >= module.functions.size()) return location;
    if (!runs_built_in_code(module, call.function_id)) {
      std::uint32_t site = call_site(module, call.function_id, call.pc);
      return site != 0 ? site : location;
    }
    fp = call.caller_fp;
  }
  return location;
}

}  // namespace runtime::interpreter

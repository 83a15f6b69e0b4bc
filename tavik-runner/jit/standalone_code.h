// Code assembled apart from any unit, such as the list loops and the driver stubs: it refers to nothing
// outside itself.
#pragma once

#include <asmjit/x86.h>

#include <string>
#include <utility>

#include "jit/code_errors.h"
#include "jit/install/code.h"
#include "util/result.h"

namespace jit {

// The bytes `emit` writes with an assembler; an error names `what` when the code refers outside itself.
template <class Emit>
util::Result<install::CompiledCode, std::string> standalone_code(const char* what, Emit&& emit) {
  using namespace asmjit;
  CodeHolder code;
  CodeErrors errors;
  if (Error error = code.init(Environment::host()); error != kErrorOk)
    return util::Err(std::string("code generator: ") + DebugUtils::errorAsString(error));
  code.setErrorHandler(&errors);
  x86::Assembler assembler(&code);
  std::forward<Emit>(emit)(assembler);
  if (errors.first == kErrorOk) errors.first = code.flatten();
  if (errors.first != kErrorOk)
    return util::Err("code generator: " + (errors.text.empty()
                                               ? std::string(DebugUtils::errorAsString(errors.first))
                                               : errors.text));
  if (code.hasUnresolvedLinks() || !code.relocEntries().empty() || code.sectionCount() != 1)
    return util::Err("code generator: " + std::string(what) + " refers outside itself");
  install::CompiledCode compiled;
  const CodeBuffer& buffer = code.textSection()->buffer();
  compiled.bytes.assign(buffer.data(), buffer.data() + buffer.size());
  compiled.alignment = 16;
  return compiled;
}

}  // namespace jit

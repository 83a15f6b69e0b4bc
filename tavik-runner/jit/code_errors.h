// The code generator's first error, recorded instead of letting it unwind through the library.
#pragma once

#include <asmjit/core.h>

#include <string>

namespace jit {

class CodeErrors : public asmjit::ErrorHandler {
 public:
  void handleError(asmjit::Error error, const char* message, asmjit::BaseEmitter*) override {
    if (first == asmjit::kErrorOk) {
      first = error;
      text = message;
    }
  }
  // A failure that a call answers without reporting it.
  void note(asmjit::Error error) {
    if (error != asmjit::kErrorOk && first == asmjit::kErrorOk) {
      first = error;
      text = asmjit::DebugUtils::errorAsString(error);
    }
  }
  asmjit::Error first = asmjit::kErrorOk;
  std::string text;
};

}  // namespace jit

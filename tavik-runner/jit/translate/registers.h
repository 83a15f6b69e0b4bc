// Making virtual registers. asmjit formats a numbered name for each register made without a name, which
// costs more than the rest of making it; Release builds give every register one short name that asmjit keeps
// inline, and other builds the name given (or asmjit's numbered one), for reading the compiler's log.
#pragma once

#include <asmjit/x86.h>

namespace jit::translate {

inline const char* register_name([[maybe_unused]] const char* name) {
#ifdef NDEBUG
  return "r";
#else
  return name;
#endif
}

inline asmjit::x86::Gp new_gp(asmjit::x86::Compiler& cc, asmjit::TypeId type, const char* name = nullptr) {
  asmjit::x86::Gp reg;
  cc._newReg(&reg, type, register_name(name));
  return reg;
}

inline asmjit::x86::Gp new_int32(asmjit::x86::Compiler& cc, const char* name = nullptr) {
  return new_gp(cc, asmjit::TypeId::kInt32, name);
}
inline asmjit::x86::Gp new_uint32(asmjit::x86::Compiler& cc, const char* name = nullptr) {
  return new_gp(cc, asmjit::TypeId::kUInt32, name);
}
inline asmjit::x86::Gp new_int64(asmjit::x86::Compiler& cc, const char* name = nullptr) {
  return new_gp(cc, asmjit::TypeId::kInt64, name);
}
inline asmjit::x86::Gp new_uint64(asmjit::x86::Compiler& cc, const char* name = nullptr) {
  return new_gp(cc, asmjit::TypeId::kUInt64, name);
}
inline asmjit::x86::Gp new_pointer(asmjit::x86::Compiler& cc, const char* name = nullptr) {
  return new_gp(cc, asmjit::TypeId::kIntPtr, name);
}

inline asmjit::x86::Xmm new_double(asmjit::x86::Compiler& cc) {
  asmjit::x86::Xmm reg;
  cc._newReg(&reg, asmjit::TypeId::kFloat64x1, register_name(nullptr));
  return reg;
}

}  // namespace jit::translate

// Test support: functions assembled word by word and defined in a module.
#pragma once

#include <initializer_list>
#include <vector>

#include "mir/builder.h"
#include "mir/code/code.h"
#include "mir/opcode.h"
#include "runtime/module/module.h"

namespace runtime::interpreter::test {

class Assembler {
 public:
  std::uint32_t constant(std::uint64_t value) {
    pool_.push_back(value);
    return mir::POOL_BIT | static_cast<std::uint32_t>(pool_.size() - 1);
  }
  std::uint32_t at() const { return static_cast<std::uint32_t>(words_.size()); }
  // Appends one instruction; the length is its field count plus the header.
  std::uint32_t emit(mir::Opcode opcode, std::initializer_list<std::uint32_t> fields) {
    std::uint32_t start = at();
    words_.push_back(static_cast<std::uint32_t>(fields.size() + 1) << 16 | mir::opcode_number(opcode));
    words_.insert(words_.end(), fields);
    return start;
  }
  void patch(std::uint32_t word, std::uint32_t value) { words_[word] = value; }
  void emit_word(std::uint32_t value) { words_.push_back(value); }

  // Ends the code with Invalid and defines it as the function `id` (function 0 when id is all ones).
  void define(module::Module& module, std::uint32_t id, std::uint32_t parameters, std::uint32_t results,
              std::uint32_t locals, bool forbids_wait = false) {
    emit(mir::Opcode::Invalid, {});
    mir::FunctionDefinition definition;
    definition.code = mir::Code::from_parts(pool_, words_);
    definition.parameters = parameters;
    definition.results = results;
    definition.locals = locals;
    definition.function = mir::FunctionId{id};
    definition.forbids_wait_in_callees = forbids_wait;
    if (id == 0xFFFFFFFFu) {
      module.functions.define_function_0(std::move(definition));
    } else {
      module.functions.define(id, std::move(definition));
    }
  }

 private:
  std::vector<std::uint64_t> pool_;
  std::vector<std::uint32_t> words_;
};

inline std::uint32_t byte_word(std::uint32_t low, std::uint32_t second = 0) { return low | second << 8; }

}  // namespace runtime::interpreter::test

// The std_ulogic tables, evaluated as the interpreter evaluates the operations.
#include "jit/tables.h"

#include <string>

#include "mir/enums.h"
#include "runtime/interpreter/scalar_built_ins.h"
#include "util/fatal.h"

namespace jit::tables {

namespace {

using P = mir::Predefined2sTo1s;

constexpr P OPERATIONS[TABLE_COUNT] = {P::StdUlogicAnd,
                                       P::StdUlogicNand,
                                       P::StdUlogicOr,
                                       P::StdUlogicNor,
                                       P::StdUlogicXor,
                                       P::StdUlogicXnor,
                                       P::StdUlogicMatchEquality,
                                       P::StdUlogicMatchInequality,
                                       P::StdUlogicMatchLess,
                                       P::StdUlogicMatchLessEqual,
                                       P::StdUlogicMatchGreater,
                                       P::StdUlogicMatchGreaterEqual,
                                       P::StdUlogicStdMatch,
                                       P::StdUlogicRisingEdge,
                                       P::StdUlogicFallingEdge};

LogicTables build() {
  LogicTables tables{};
  for (std::size_t t = 0; t < TABLE_COUNT; ++t) {
    for (std::uint64_t x = 0; x < 9; ++x) {
      std::uint64_t row = 0;
      for (std::uint64_t y = 0; y < 9; ++y) {
        std::optional<std::uint64_t> value = runtime::interpreter::built_in::binary(OPERATIONS[t], x, y);
        TAVIK_ASSERT(value.has_value(), "an operation of two positions completes");
        if (*value > 15)
          util::fatal(std::string(mir::enum_name(OPERATIONS[t])) + " has a result of four bits");
        row |= *value << (4 * y);
      }
      tables[t][x] = row;
    }
  }
  return tables;
}

}  // namespace

std::optional<std::uint32_t> table_of(mir::Predefined2sTo1s operation) {
  for (std::uint32_t t = 0; t < TABLE_COUNT; ++t)
    if (OPERATIONS[t] == operation) return t;
  return std::nullopt;
}

const LogicTables& build_logic_tables() {
  static const LogicTables tables = build();
  return tables;
}

}  // namespace jit::tables

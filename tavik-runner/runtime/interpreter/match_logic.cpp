// Matching relations from the "?=" and "?<" tables.
#include "runtime/interpreter/match_logic.h"

#include <string>

#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::array_ops {

std::uint8_t match_logic(MatchOperation operation, std::uint8_t a, std::uint8_t b) {
  using namespace ulogic;
  for (std::uint8_t position : {a, b}) {
    if (position > 8) util::fatal("STD_ULOGIC position " + std::to_string(position) + " is out of range");
  }
  std::uint8_t equal = MATCH_EQUAL_TABLE[a][b];
  std::uint8_t less = MATCH_LESS_TABLE[a][b];
  switch (operation) {
    case MatchOperation::Equal:
      return equal;
    case MatchOperation::Inequal:
      return NOT_TABLE[equal];
    case MatchOperation::Less:
      return less;
    case MatchOperation::LessEqual:
      return OR_TABLE[less][equal];
    case MatchOperation::Greater:
      return NOT_TABLE[OR_TABLE[less][equal]];
    case MatchOperation::GreaterEqual:
      return NOT_TABLE[less];
  }
  util::fatal("a matching relation is one of six");
}

}  // namespace runtime::interpreter::array_ops

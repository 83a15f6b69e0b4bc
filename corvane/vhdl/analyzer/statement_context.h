// The statement contexts of processes and subprogram bodies, and the call checks that statements leave
// for the end of the unit.
#pragma once

#include <cstdint>
#include <vector>

#include "ast-core/ids.h"

namespace vhdl_analyzer {

using ast_core::EntityRef;

enum class StatementContextKind : std::uint8_t {
  Process = 0,
  SensitiveProcess = 1,
  Function = 2,
  Procedure = 3,
};

// One entry of the statement context stack.
struct StatementContext {
  std::vector<EntityRef> open_loops;  // innermost last
  EntityRef return_type;              // unit 0: none
  ast_core::NodeId pure_scope;        // innermost enclosing pure function body, or none
  bool no_wait = false;
  StatementContextKind kind = StatementContextKind::Process;
};

enum class DeferredCallKind : std::uint32_t {
  NoWait = 0,
  Passive = 1,
  PureFunction = 2,
  ProcessAll = 3,
};

// A call whose check needs the called subprogram's body; decided once the unit is analysed.
struct DeferredCallCheck {
  DeferredCallKind kind = DeferredCallKind::NoWait;
  ast_core::NodeId scope;  // PureFunction: the pure function's body
  ast_core::NodeId node;

  bool operator==(const DeferredCallCheck& other) const {
    return kind == other.kind && node == other.node &&
           (kind != DeferredCallKind::PureFunction || scope == other.scope);
  }
};

struct StatementState {
  std::vector<StatementContext> contexts;
  std::vector<DeferredCallCheck> deferred_call_checks;
};

}  // namespace vhdl_analyzer

// The one entry into elaboration: from a loaded library session and the options of one run to the runtime
// module of the elaborated design, on a thread of its own named "elaboration".
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elaboration/exported_hierarchy.h"
#include "run_options/names.h"
#include "runtime/module/module.h"
#include "runtime/module/run_errors.h"
#include "session/unit_name.h"
#include "util/result.h"

namespace session {
class LibrarySession;
}

namespace elaboration {

using runtime::module::ElaborationError;

// An entity that its library's archive held but dropped as out of date, by the library's name in source form.
struct OutOfDateEntity {
  std::string library;
  session::DesignUnitName name;
};

// What elaboration reads of the run options; the run driver builds it and lends it.
struct ElaborationOptions {
  std::vector<std::string> generics;  // `NAME=VALUE` texts in the order given
  std::optional<run_options::names::TopName> top;
  std::uint32_t max_instance_depth = 100;
  bool jit_enabled = false;
  bool ieee_builtins_on = true;
  // One switch per row of the pass table, in the table's order (0 off, 1 on, 2 check).
  std::array<std::uint8_t, 9> pass_switches{1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool verify_each = false;
  std::optional<std::uint8_t> assert_level = 3;  // 0 note to 3 failure; none for `none`
  bool ieee_asserts_on = true;
  bool relaxed = false;
  bool build_hierarchy = false;
  // A component instance that no entity binds fails when one of these has its name.
  std::vector<OutOfDateEntity> out_of_date;
  // `elaborate_design` frees the session and the elaboration state on a thread of its own while the design
  // runs: freeing a large design one object at a time takes a noticeable part of a run.
  bool free_state_in_background = false;
  // Nonzero once elaboration is asked to stop (a held SIGINT or SIGTERM): the code that it runs polls it.
  // None where no one can ask.
  const std::atomic<int>* stop_request = nullptr;
};

struct ElaborationOutcome {
  std::shared_ptr<runtime::module::Module> module;
  std::uint32_t evaluations = 0;               // function-0 runs during elaboration
  std::optional<ExportedHierarchy> hierarchy;  // when the options ask for it
};

// Elaborates the design whose top the options name (or the one top the work library holds), finishes it
// and runs the design passes. `work_library` is the work library's name as the run options give it.
util::Result<ElaborationOutcome, ElaborationError> elaborate_design(
    std::unique_ptr<session::LibrarySession> session, std::string_view work_library,
    const ElaborationOptions& options);

// The same over a session that the caller keeps (tests share one session with the built-in libraries).
util::Result<ElaborationOutcome, ElaborationError> elaborate_in_session(
    const session::LibrarySession& session, std::string_view work_library, const ElaborationOptions& options);

// The same on a new thread named "elaboration" with an 8 MiB stack, joined before it returns; an exception
// thrown there is rethrown here.
util::Result<ElaborationOutcome, ElaborationError> elaborate_design_on_thread(
    std::unique_ptr<session::LibrarySession> session, std::string_view work_library,
    const ElaborationOptions& options);

}  // namespace elaboration

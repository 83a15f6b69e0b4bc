// The elaboration driver: work library, top, environment, root, finish; and its thread.
#include "elaboration/driver.h"

#include <malloc.h>
#include <pthread.h>

#include <exception>
#include <optional>
#include <span>
#include <thread>
#include <variant>

#include "archive/library_store.h"
#include "elaboration/environment.h"
#include "elaboration/finish.h"
#include "elaboration/hierarchy_export.h"
#include "elaboration/root.h"
#include "elaboration/top.h"
#include "runtime/api/api.h"
#include "session/library_session.h"
#include "telemetry/log.h"
#include "util/fatal.h"

namespace elaboration {

namespace {

using Outcome = util::Result<ElaborationOutcome, ElaborationError>;

Outcome fail(std::string message) {
  return util::Err{ElaborationError{runtime::module::OtherError{std::move(message)}}};
}

constexpr std::size_t ELABORATION_STACK_BYTES = std::size_t{8} << 20;

struct ThreadCall {
  std::unique_ptr<session::LibrarySession> session;
  std::string_view work_library;
  const ElaborationOptions* options = nullptr;
  std::optional<Outcome> outcome;
  std::exception_ptr failure;
};

void* run_thread(void* argument) {
  auto* call = static_cast<ThreadCall*>(argument);
  pthread_setname_np(pthread_self(), "elaboration");
  try {
    call->outcome.emplace(elaborate_design(std::move(call->session), call->work_library, *call->options));
  } catch (...) {
    call->failure = std::current_exception();
  }
  return nullptr;
}

// A unit record that fails to decode on its first use leaves a hole in the design that elaboration sees as a
// unit that is missing or denotes the wrong thing: the archive's error after `known` problems is the cause.
std::optional<ElaborationError> archive_failure(const session::LibrarySession& session, std::size_t known) {
  std::span<const archive::LibraryProblem> problems = archive::library_problems(session);
  for (std::size_t k = known; k < problems.size(); ++k)
    if (const auto* error = std::get_if<archive::ArchiveError>(&problems[k].problem))
      return ElaborationError{runtime::module::LocatedError{"", error->display(), ""}};
  return std::nullopt;
}

// Elaborates in an environment that `owner` holds, which outlives the call.
Outcome elaborate_checked(const session::LibrarySession& session, std::string_view work_library,
                          const ElaborationOptions& options, std::unique_ptr<Environment>& owner) {
  names::Identifier work_name = names::Identifier::basic(work_library);
  LibraryId work = session.find_library(work_name);
  if (!work.is_some()) return fail("library \"" + std::string(work_library) + "\" not found");

  auto created = runtime::module::Module::create({});
  if (!created) return fail(std::move(created).error().message);
  // Text written to STD_OUTPUT keeps its place among the report lines of its cycle.
  (*created)->files.set_output(runtime::api::write_output);
  owner = std::make_unique<Environment>(session, std::move(*created), options);
  Environment& environment = *owner;
  environment::SubstitutionScope substitution(environment.substitution);

  auto top = options.top ? find_top(environment.store, work, work_name, *options.top)
                         : search_top(environment.store, work);
  if (!top) return util::Err{std::move(top).error()};
  if (auto root = elaborate_root(environment, *top); !root) return util::Err{std::move(root).error()};
  if (auto finished = finish(environment); !finished) return util::Err{std::move(finished).error()};
  telemetry::event(telemetry::Level::Debug, "tavik_runner::elaboration", "elaboration statistics",
                   {{"evaluations", std::to_string(environment.evaluations)},
                    {"functions", std::to_string(environment.module.functions.size())},
                    {"instances", std::to_string(environment.module.instance_scopes.size())}});
  const lowering::LoweringStatistics& lowered = environment.lowering.statistics;
  telemetry::event(telemetry::Level::Debug, "tavik_runner::lowering", "lowering statistics",
                   {{"process_statements", std::to_string(lowered.process_statements)},
                    {"process_functions", std::to_string(lowered.process_functions)},
                    {"process_micros", std::to_string(lowered.process_nanoseconds / 1000)},
                    {"subprogram_bodies", std::to_string(lowered.subprogram_bodies)},
                    {"subprogram_micros", std::to_string(lowered.subprogram_nanoseconds / 1000)}});
  std::optional<ExportedHierarchy> hierarchy;
  if (options.build_hierarchy) hierarchy = export_hierarchy(environment);
  return ElaborationOutcome{std::shared_ptr<runtime::module::Module>(std::move(environment.design.module)),
                            environment.evaluations, std::move(hierarchy)};
}

// As elaborate_checked; an archive that fails while elaboration reads it ends elaboration with its error,
// whatever the outcome.
Outcome elaborate_into(const session::LibrarySession& session, std::string_view work_library,
                       const ElaborationOptions& options, std::unique_ptr<Environment>& owner) {
  std::size_t known = archive::library_problems(session).size();
  Outcome outcome = elaborate_checked(session, work_library, options, owner);
  if (auto failure = archive_failure(session, known)) return util::Err{std::move(*failure)};
  return outcome;
}

}  // namespace

Outcome elaborate_design(std::unique_ptr<session::LibrarySession> session, std::string_view work_library,
                         const ElaborationOptions& options) {
  std::unique_ptr<Environment> environment;
  Outcome outcome = elaborate_into(*session, work_library, options, environment);
  // The largest tables go before the design runs, the rest of the state may go later.
  if (environment) environment->design.release_element_tables();
  // The memory that the design passes freed (the first tapes above all) goes back to the system before the
  // design runs: this thread's heap is not the one the simulation allocates from.
  ::malloc_trim(0);
  // The outcome keeps nothing of the environment and the session, so they may go while the design runs.
  if (options.free_state_in_background)
    std::thread([environment = std::move(environment), session = std::move(session)]() mutable {
      environment.reset();
      session.reset();
      ::malloc_trim(0);
    }).detach();
  return outcome;
}

Outcome elaborate_in_session(const session::LibrarySession& session, std::string_view work_library,
                             const ElaborationOptions& options) {
  std::unique_ptr<Environment> environment;
  return elaborate_into(session, work_library, options, environment);
}

Outcome elaborate_design_on_thread(std::unique_ptr<session::LibrarySession> session,
                                   std::string_view work_library, const ElaborationOptions& options) {
  ThreadCall call{std::move(session), work_library, &options, std::nullopt, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, ELABORATION_STACK_BYTES);
  pthread_t thread;
  int started = pthread_create(&thread, &attributes, run_thread, &call);
  pthread_attr_destroy(&attributes);
  if (started != 0) return fail("cannot start the elaboration thread");
  pthread_join(thread, nullptr);
  if (call.failure) std::rethrow_exception(call.failure);
  TAVIK_ASSERT(call.outcome.has_value(), "the elaboration thread leaves an outcome");
  return std::move(*call.outcome);
}

}  // namespace elaboration

// Analysis of a session's pending units on several threads at once. Each thread takes the next pending
// unit in analysis order; a unit that it asks for and that no thread has taken yet it analyses itself,
// nested, as one thread would; a unit that another thread is analysing it waits for. The session's tables
// are guarded by one lock, which a thread holds for every request of the loader it lends to the analyzer
// and lets go of while it analyses.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "session/library_session.h"

namespace session {

// Runs `job(i)` for each i below `count`, on up to `threads` threads at once counting the calling one.
void run_in_parallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job);

// One thread of a parallel analysis: its own analysis stack, the lock it holds, if any, and the unit it
// waits for, whose settling alone wakes it.
struct AnalysisWorker {
  std::vector<AnalysisFrame> frames;
  std::unique_lock<std::mutex>* lock = nullptr;
  UnitKey waiting_for;
  std::condition_variable settled;
};

struct ParallelAnalysis {
  std::mutex mutex;
  // The workers that wait for a unit another one analyses.
  std::vector<AnalysisWorker*> waiting;
  // The worker analysing each unit that is being analysed.
  std::unordered_map<UnitKey, AnalysisWorker*> owners;
  std::size_t next = 0;
};

// The worker of the session on the calling thread, or null when the thread analyses on its own.
AnalysisWorker* current_worker(const LibrarySession& session);

// The session's loader, taking the parallel analysis' lock around every request.
class LockingVhdlLoader final : public vhdl_analyzer::VhdlUnitLoader {
 public:
  LockingVhdlLoader(LibrarySession& session, ParallelAnalysis& run, AnalysisWorker& worker)
      : session_(session), run_(run), worker_(worker) {}
  LockingVhdlLoader(const LockingVhdlLoader&) = delete;
  LockingVhdlLoader& operator=(const LockingVhdlLoader&) = delete;

  ast_core::LibraryId library_by_name(names::Identifier name) override;
  vhdl_analyzer::LibraryRecord library(ast_core::LibraryId library) override;
  ast_core::UnitId unit_by_name(ast_core::LibraryId library, const vhdl_ast::UnitName& name) override;
  ast_core::UnitId unit_by_identifier(ast_core::LibraryId library, names::Identifier name) override;
  util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> analyzed_unit(
      ast_core::UnitId unit) override;
  util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> analyzed_unit_unrecorded(
      ast_core::UnitId unit) override;
  vhdl_analyzer::SharedUnit analyzed_unit_if_ready(ast_core::UnitId unit) override;
  std::optional<std::vector<ast_core::UnitId>> dependencies_if_ready(ast_core::UnitId unit) override;
  util::Result<vhdl_analyzer::SharedStandardView, vhdl_analyzer::LoadError> standard_view() override;
  bool relaxed() override;
  vhdl_analyzer::MemberIndexStore& member_index_store() override { return session_.member_index_store(); }
  vhdl_analyzer::OperatorLookupStore& operator_lookup_store() override {
    return session_.operator_lookup_store();
  }

 private:
  template <class F>
  auto locked(F&& request);

  LibrarySession& session_;
  ParallelAnalysis& run_;
  AnalysisWorker& worker_;
  // The names of the libraries asked for so far, so that the many asks of an analysis (one for each
  // operation whose staticness it weighs) take the lock once for each library. A deque: the names handed
  // out stay where they are while more are added.
  std::deque<std::pair<ast_core::LibraryId, names::OwnedIdentifier>> library_names_;
};

}  // namespace session

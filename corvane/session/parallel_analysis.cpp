#include "session/parallel_analysis.h"

#include <algorithm>
#include <atomic>

#include "platform/worker_pool.h"
#include "session/freeze.h"
#include "session/order/analysis_order.h"
#include "session/vhdl_loader.h"
#include "util/fatal.h"

namespace session {
namespace {

struct Binding {
  const LibrarySession* session = nullptr;
  AnalysisWorker* worker = nullptr;
};

thread_local Binding bound;

// Binds the worker to the session on this thread for its lifetime; the binding it replaces (a session
// analysed in parallel from within an analysis of another) comes back after it.
class BindWorker {
 public:
  BindWorker(const LibrarySession& session, AnalysisWorker& worker) : saved_(bound) {
    bound = {&session, &worker};
  }
  ~BindWorker() { bound = saved_; }
  BindWorker(const BindWorker&) = delete;
  BindWorker& operator=(const BindWorker&) = delete;

 private:
  Binding saved_;
};

}  // namespace

void run_in_parallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  const std::function<void()> work = [&] {
    for (std::size_t i = next++; i < count; i = next++) job(i);
  };
  const std::size_t at_once = std::min(threads, count);
  platform::run_with_helpers(at_once > 1 ? at_once - 1 : 0, work);
}

AnalysisWorker* current_worker(const LibrarySession& session) {
  return bound.session == &session ? bound.worker : nullptr;
}

std::vector<AnalysisFrame>& LibrarySession::frames() {
  if (AnalysisWorker* worker = parallel_ ? current_worker(*this) : nullptr) return worker->frames;
  return analysis_stack_;
}

const std::vector<AnalysisFrame>& LibrarySession::frames() const {
  if (AnalysisWorker* worker = parallel_ ? current_worker(*this) : nullptr) return worker->frames;
  return analysis_stack_;
}

CompactedUnit LibrarySession::run_vhdl_analyzer(UnitKey unit, vhdl_ast::DesignUnit& syntax,
                                                std::string_view text) {
  AnalysisWorker* worker = parallel_ ? current_worker(*this) : nullptr;
  if (!worker) {
    SessionVhdlLoader loader(*this);
    vhdl_analyzer_(syntax, loader);
    return compact_unit(syntax, text);
  }
  std::unique_lock<std::mutex>* held = worker->lock;
  TAVIK_ASSERT(held && held->owns_lock(), "a thread of a parallel analysis holds the lock of the session");
  parallel_->owners[unit] = worker;
  LockingVhdlLoader loader(*this, *parallel_, *worker);
  held->unlock();
  vhdl_analyzer_(syntax, loader);
  // Compaction reads nothing of the session: the other threads go on meanwhile.
  CompactedUnit compacted = compact_unit(syntax, text);
  held->lock();
  worker->lock = held;
  return compacted;
}

void LibrarySession::settle(UnitKey unit) {
  if (!parallel_ || !parallel_->owners.erase(unit)) return;
  for (AnalysisWorker* waiter : parallel_->waiting)
    if (waiter->waiting_for == unit) waiter->settled.notify_one();
}

bool LibrarySession::wait_for_unit(UnitKey unit) {
  AnalysisWorker* worker = parallel_ ? current_worker(*this) : nullptr;
  if (!worker) return false;
  auto owner = parallel_->owners.find(unit);
  if (owner == parallel_->owners.end() || owner->second == worker) return false;
  TAVIK_ASSERT(worker->lock, "a thread of a parallel analysis holds the lock of the session");
  // Who waits for whom, from the unit's thread on, never comes back to this thread: that would be a cycle
  // of units, which libraries analysed in parallel do not have.
  for (auto at = owner; at != parallel_->owners.end(); at = parallel_->owners.find(at->second->waiting_for)) {
    TAVIK_ASSERT(at->second != worker, "the units analysed in parallel depend on each other in a cycle");
    if (!at->second->waiting_for) break;
  }
  worker->waiting_for = unit;
  parallel_->waiting.push_back(worker);
  worker->settled.wait(*worker->lock, [&] { return units_[unit].state != UnitState::Analysing; });
  std::erase(parallel_->waiting, worker);
  worker->waiting_for = UnitKey::none();
  return true;
}

void LibrarySession::analyze_in_parallel(std::span<const UnitKey> analysis_order, std::size_t threads) {
  // The longest units are taken first, each thread analysing the dependencies it meets on its way: a long
  // unit at the end of a chain of dependencies then starts as early as they allow instead of after the
  // short units listed before it. What a unit's analysis yields does not depend on the thread or the time.
  std::vector<UnitKey> order(analysis_order.begin(), analysis_order.end());
  std::stable_sort(order.begin(), order.end(), [&](UnitKey a, UnitKey b) {
    return units_[a].end - units_[a].start > units_[b].end - units_[b].start;
  });
  // The encoded units that the analyses start from are decoded first on the threads that the analyses will
  // take, rather than one after the other by the first analyses under the session's lock: those the units
  // name, and for a secondary unit what its primary unit depends on, whose context it analyses in.
  std::vector<UnitKey> named;
  for (UnitKey unit : order) {
    if (!pending_.contains(unit)) continue;
    std::vector<UnitKey> dependencies = order::unit_dependencies(*this, unit);
    named.insert(named.end(), dependencies.begin(), dependencies.end());
    const DesignUnitName& name = units_[unit].name;
    if (name.is_secondary())
      if (UnitKey primary = libraries_[units_[unit].library].index.find(name.primary_name()))
        if (auto further = frozen_dependencies(primary))
          named.insert(named.end(), further->begin(), further->end());
  }
  const std::size_t at_once = std::min(threads, order.size());
  decode_ahead(named, at_once);
  ParallelAnalysis run;
  parallel_ = &run;
  const std::function<void()> work = [&] {
    AnalysisWorker worker;
    BindWorker binding(*this, worker);
    std::unique_lock<std::mutex> lock(run.mutex);
    while (run.next < order.size()) {
      UnitKey unit = order[run.next++];
      if (!pending_.contains(unit)) continue;
      worker.lock = &lock;
      (void)analyzed_unit(unit);
      worker.lock = nullptr;
    }
  };
  platform::run_with_helpers(at_once > 1 ? at_once - 1 : 0, work);
  parallel_ = nullptr;
}

template <class F>
auto LockingVhdlLoader::locked(F&& request) {
  std::unique_lock<std::mutex> lock(run_.mutex);
  std::unique_lock<std::mutex>* outer = std::exchange(worker_.lock, &lock);
  SessionVhdlLoader loader(session_);
  auto result = request(loader);
  worker_.lock = outer;
  return result;
}

ast_core::LibraryId LockingVhdlLoader::library_by_name(names::Identifier name) {
  return locked([&](SessionVhdlLoader& loader) { return loader.library_by_name(name); });
}

vhdl_analyzer::LibraryRecord LockingVhdlLoader::library(ast_core::LibraryId library) {
  for (const auto& [id, name] : library_names_)
    if (id == library) return {name.view()};
  const vhdl_analyzer::LibraryRecord record =
      locked([&](SessionVhdlLoader& loader) { return loader.library(library); });
  return {library_names_.emplace_back(library, names::OwnedIdentifier(record.name)).second.view()};
}

ast_core::UnitId LockingVhdlLoader::unit_by_name(ast_core::LibraryId library,
                                                 const vhdl_ast::UnitName& name) {
  return locked([&](SessionVhdlLoader& loader) { return loader.unit_by_name(library, name); });
}

ast_core::UnitId LockingVhdlLoader::unit_by_identifier(ast_core::LibraryId library, names::Identifier name) {
  return locked([&](SessionVhdlLoader& loader) { return loader.unit_by_identifier(library, name); });
}

util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> LockingVhdlLoader::analyzed_unit(
    ast_core::UnitId unit) {
  return locked([&](SessionVhdlLoader& loader) { return loader.analyzed_unit(unit); });
}

util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> LockingVhdlLoader::analyzed_unit_unrecorded(
    ast_core::UnitId unit) {
  return locked([&](SessionVhdlLoader& loader) { return loader.analyzed_unit_unrecorded(unit); });
}

vhdl_analyzer::SharedUnit LockingVhdlLoader::analyzed_unit_if_ready(ast_core::UnitId unit) {
  return locked([&](SessionVhdlLoader& loader) { return loader.analyzed_unit_if_ready(unit); });
}

std::optional<std::vector<ast_core::UnitId>> LockingVhdlLoader::dependencies_if_ready(ast_core::UnitId unit) {
  return locked([&](SessionVhdlLoader& loader) { return loader.dependencies_if_ready(unit); });
}

util::Result<vhdl_analyzer::SharedStandardView, vhdl_analyzer::LoadError> LockingVhdlLoader::standard_view() {
  return locked([&](SessionVhdlLoader& loader) { return loader.standard_view(); });
}

bool LockingVhdlLoader::relaxed() {
  return locked([&](SessionVhdlLoader& loader) { return loader.relaxed(); });
}

}  // namespace session

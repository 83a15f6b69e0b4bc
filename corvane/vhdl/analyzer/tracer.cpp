#include "vhdl/analyzer/tracer.h"

#include <algorithm>
#include <vector>

#include "platform/stack.h"
#include "vhdl/analyzer/resolve/resolve.h"

namespace vhdl_analyzer::tracer {

namespace {

// Tracers waiting to be released: a few in place, more on the heap.
class PendingTracers {
 public:
  void push(std::unique_ptr<Tracer> tracer) {
    if (size_ < INLINE) {
      inline_[size_++] = std::move(tracer);
      return;
    }
    heap_.push_back(std::move(tracer));
  }
  bool empty() const { return size_ == 0 && heap_.empty(); }
  std::unique_ptr<Tracer> pop() {
    if (heap_.empty()) return std::move(inline_[--size_]);
    std::unique_ptr<Tracer> tracer = std::move(heap_.back());
    heap_.pop_back();
    return tracer;
  }

 private:
  static constexpr std::size_t INLINE = 8;
  std::unique_ptr<Tracer> inline_[INLINE];
  std::size_t size_ = 0;
  std::vector<std::unique_ptr<Tracer>> heap_;
};

// Moves the tracers that the kind owns, directly or through its records, to the list.
void take_owned_tracers(TracerKind& kind, PendingTracers& list) {
  auto take = [&](std::unique_ptr<Tracer>& tracer) {
    if (tracer) list.push(std::move(tracer));
  };
  take(kind.inner);
  if (kind.application) {
    for (std::unique_ptr<Tracer>& argument : kind.application->arguments) take(argument);
    take(kind.application->prefix);
  }
  if (kind.selection) take(kind.selection->prefix);
  if (kind.slice) take(kind.slice->prefix);
}

}  // namespace

TracerKind::~TracerKind() {
  if (!inner && !application && !selection && !slice) return;
  PendingTracers pending;
  take_owned_tracers(*this, pending);
  while (!pending.empty()) {
    std::unique_ptr<Tracer> tracer = pending.pop();
    // Emptied of its tracers, the tracer is then released without going deeper.
    take_owned_tracers(tracer->kind, pending);
  }
}

std::optional<ResolutionStatus> Tracer::kept_status(Context& context, std::span<const Expectation> list) {
  if (status != NEVER_CONSTRAINED && same_expectations(expectations.items(), list))
    return static_cast<ResolutionStatus>(status);
  if (status != NEVER_CONSTRAINED && resolve::keeps_candidates(context, *this, list)) {
    expectations.assign(list);
    return static_cast<ResolutionStatus>(status);
  }
  return std::nullopt;
}

ResolutionStatus Tracer::take_collected(Collected collected, std::span<const Expectation> list) {
  ResolutionStatus result = collected.candidates.size() == 1  ? ResolutionStatus::Ok
                            : collected.candidates.size() > 1 ? ResolutionStatus::Ambiguous
                            : collected.erroneous             ? ResolutionStatus::Unknown
                                                              : ResolutionStatus::None;
  candidates = std::move(collected.candidates);
  collected_count = static_cast<std::uint32_t>(candidates.size());
  expectations.assign(list);
  status = static_cast<std::uint8_t>(result);
  return result;
}

ResolutionStatus Tracer::constrain(Context& context, std::span<const Expectation> list) {
  if (std::optional<ResolutionStatus> kept = kept_status(context, list)) return *kept;
  auto collect = [&] { return resolve::collect_by_kind(*this, context, list); };
  return take_collected(depth != 0 && depth % 16 == 0 ? platform::stack::guarded(collect) : collect(), list);
}

void Tracer::retain_fewest_casts(std::uint32_t casts) {
  candidates.erase(
      std::remove_if(candidates.begin(), candidates.end(),
                     [casts](const Interpretation& candidate) { return candidate.casts != casts; }),
      candidates.end());
}

std::optional<std::uint32_t> Tracer::fewest_casts() const {
  std::optional<std::uint32_t> fewest;
  for (const Interpretation& candidate : candidates)
    if (!fewest || candidate.casts < *fewest) fewest = candidate.casts;
  return fewest;
}

}  // namespace vhdl_analyzer::tracer

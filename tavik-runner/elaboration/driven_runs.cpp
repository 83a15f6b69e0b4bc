// The runs of a signal's elements that a process drives.
#include "elaboration/driven_runs.h"

#include <algorithm>
#include <optional>

#include <boost/container/small_vector.hpp>

namespace elaboration {

namespace {

// A span's start or end: the changes of the number of spans and of delayed spans over an element.
struct Edge {
  std::uint32_t at = 0;
  std::int32_t spans = 0;
  std::int32_t delayed = 0;
};
// Most processes drive a signal through a few names: their edges fit in place.
using Edges = boost::container::small_vector<Edge, 8>;

void add_span(Edges& edges, std::uint32_t first, std::uint32_t end, bool delayed) {
  if (first >= end) return;
  std::int32_t d = delayed ? 1 : 0;
  edges.push_back({first, 1, d});
  edges.push_back({end, -1, -d});
}

}  // namespace

std::vector<design::DrivenRun> driven_runs(std::span<const design::DrivenRun> spans, std::uint32_t count) {
  Edges edges;
  edges.reserve(2 * spans.size());
  for (const design::DrivenRun& span : spans)
    add_span(
        edges, std::min(span.first, count),
        static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{span.first} + span.count, count)),
        span.delayed);
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
  std::vector<design::DrivenRun> runs;
  std::optional<design::DrivenRun> open;  // its count known once it closes
  std::int32_t covering = 0;
  std::int32_t delayed = 0;
  for (std::size_t k = 0; k < edges.size();) {
    std::uint32_t at = edges[k].at;
    for (; k < edges.size() && edges[k].at == at; ++k) {
      covering += edges[k].spans;
      delayed += edges[k].delayed;
    }
    if (open && (covering == 0 || (delayed > 0) != open->delayed)) {
      open->count = at - open->first;
      runs.push_back(*open);
      open.reset();
    }
    if (!open && covering > 0) open = design::DrivenRun{at, 0, delayed > 0};
  }
  return runs;
}

const WholeResolution* partly_driven(std::span<const design::DrivenRun> runs,
                                     std::span<const WholeResolution> wholes) {
  auto run = runs.begin();
  for (const WholeResolution& whole : wholes) {
    std::uint64_t end = std::uint64_t{whole.first} + whole.count;
    while (run != runs.end() && std::uint64_t{run->first} + run->count <= whole.first) ++run;
    std::uint64_t covered = 0;
    for (auto next = run; next != runs.end() && next->first < end; ++next)
      covered += std::min<std::uint64_t>(std::uint64_t{next->first} + next->count, end) -
                 std::max(next->first, whole.first);
    if (covered != 0 && covered != whole.count) return &whole;
  }
  return nullptr;
}

}  // namespace elaboration

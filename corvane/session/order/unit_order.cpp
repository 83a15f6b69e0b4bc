#include "session/order/unit_order.h"

#include <algorithm>
#include <tuple>

namespace order {
namespace {

auto position_key(const UnitPosition& p) { return std::make_tuple(p.file.index(), p.start, p.unit.index()); }

// The heap's comparison: "a is later than b", so that the heap's top is the earliest position.
bool later(const UnitPosition& a, const UnitPosition& b) { return position_key(b) < position_key(a); }

}  // namespace

UnitPosition position_of(const session::LibrarySession& session, UnitKey unit) {
  const session::UnitRecord& record = session.unit(unit);
  return {record.file, record.start, unit};
}

bool position_before(const session::LibrarySession& session, UnitKey a, UnitKey b) {
  return position_key(position_of(session, a)) < position_key(position_of(session, b));
}

void sort_by_sequence(const session::LibrarySession& session, std::span<UnitKey> units) {
  std::sort(units.begin(), units.end(), [&](UnitKey a, UnitKey b) {
    std::uint64_t sa = session.unit(a).sequence;
    std::uint64_t sb = session.unit(b).sequence;
    return sa != sb ? sa < sb : a.index() < b.index();
  });
}

void sort_by_position(const session::LibrarySession& session, std::span<UnitKey> units) {
  std::sort(units.begin(), units.end(), [&](UnitKey a, UnitKey b) { return position_before(session, a, b); });
}

ReadyQueue::ReadyQueue(std::vector<UnitPosition> elements) : heap_(std::move(elements)) {
  std::make_heap(heap_.begin(), heap_.end(), later);
}

void ReadyQueue::push(const session::LibrarySession& session, UnitKey unit) {
  heap_.push_back(position_of(session, unit));
  std::push_heap(heap_.begin(), heap_.end(), later);
}

std::optional<UnitPosition> ReadyQueue::pop() {
  if (heap_.empty()) return std::nullopt;
  std::pop_heap(heap_.begin(), heap_.end(), later);
  UnitPosition top = heap_.back();
  heap_.pop_back();
  return top;
}

}  // namespace order

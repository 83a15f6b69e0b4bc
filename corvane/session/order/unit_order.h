// Orders of design units: by analysis sequence number, by textual position, and the ready queue that
// always yields the earliest textual position. Orders are stated on table indexes, never on raw keys.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "session/library_session.h"

namespace order {

using session::FileKey;
using session::UnitKey;

// By sequence number, equal numbers by unit index.
void sort_by_sequence(const session::LibrarySession& session, std::span<UnitKey> units);
// By file index, then start offset, then unit index.
void sort_by_position(const session::LibrarySession& session, std::span<UnitKey> units);
// Whether a comes before b in textual position.
bool position_before(const session::LibrarySession& session, UnitKey a, UnitKey b);

struct UnitPosition {
  FileKey file;
  std::uint32_t start = 0;
  UnitKey unit;
};

// A binary heap of unit positions whose top is the earliest textual position.
class ReadyQueue {
 public:
  ReadyQueue() = default;
  // Arranges the elements into a heap in place.
  explicit ReadyQueue(std::vector<UnitPosition> elements);
  void push(const session::LibrarySession& session, UnitKey unit);
  std::optional<UnitPosition> pop();
  bool empty() const { return heap_.empty(); }

 private:
  std::vector<UnitPosition> heap_;
};

UnitPosition position_of(const session::LibrarySession& session, UnitKey unit);

}  // namespace order

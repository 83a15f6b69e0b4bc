#include "vhdl/analyzer/resolve/operator_rows.h"

#include <algorithm>

namespace vhdl_analyzer::resolve {

std::shared_ptr<const PendingRows> OperatorRows::find(std::span<const EntityRef> declarations,
                                                      std::span<const Expectation> expectations,
                                                      std::size_t count) const {
  for (const Entry& entry : entries_)
    if (entry.count == count && !entry.declarations.empty() &&
        std::ranges::equal(entry.declarations, declarations) &&
        std::ranges::equal(entry.expectations, expectations))
      return entry.rows;
  return nullptr;
}

void OperatorRows::keep(std::span<const EntityRef> declarations, std::span<const Expectation> expectations,
                        std::size_t count, std::shared_ptr<const PendingRows> rows) {
  Entry& entry = entries_[next_];
  next_ = (next_ + 1) % KEPT;
  entry.declarations.assign(declarations.begin(), declarations.end());
  entry.expectations.assign(expectations.begin(), expectations.end());
  entry.count = count;
  entry.rows = std::move(rows);
}

void OperatorRows::clear() {
  for (Entry& entry : entries_) entry = Entry{};
  next_ = 0;
}

}  // namespace vhdl_analyzer::resolve

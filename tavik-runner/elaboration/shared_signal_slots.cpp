// Signal table entries shared with the nested scopes that copied a table.
#include "elaboration/shared_signal_slots.h"

#include <algorithm>
#include <vector>

#include "runtime/module/ids.h"

namespace elaboration {

namespace {

runtime::module::ScopeTable<runtime::module::IdArrayEntry>& signal_table(Environment& environment,
                                                                         std::uint32_t scope) {
  return environment.module.instance_scopes[runtime::module::index_of(scope)].signals;
}

// The scope and the copies of its tables, at any depth, that the test admits: called with the position of
// the copied scope in the answer (0 for the scope itself), the copy's position among its copies and the copy.
template <class Admits>
std::vector<std::uint32_t> sharing_scopes(const Environment& environment, std::uint32_t scope,
                                          Admits admits) {
  std::vector<std::uint32_t> scopes{scope};
  for (std::size_t k = 0; k < scopes.size(); ++k)
    environment.table_copies.each(runtime::module::index_of(scopes[k]),
                                  [&](std::uint32_t c, const TableCopy& copy) {
                                    if (admits(k, c, copy)) scopes.push_back(copy.scope);
                                  });
  return scopes;
}

}  // namespace

void record_table_copy(Environment& environment, std::uint32_t parent, std::uint32_t child) {
  auto copied = static_cast<std::uint32_t>(signal_table(environment, parent).size());
  environment.table_copies.add(runtime::module::index_of(parent), {child, copied});
}

std::uint32_t table_copy_count(const Environment& environment, std::uint32_t scope) {
  return environment.table_copies.count(runtime::module::index_of(scope));
}

std::uint32_t enter_shared_signal(Environment& environment, std::uint32_t scope, std::uint32_t first_copy,
                                  const runtime::module::IdArrayEntry& entry) {
  std::vector<std::uint32_t> scopes = sharing_scopes(
      environment, scope,
      [&](std::size_t at, std::size_t c, const TableCopy&) { return at > 0 || c >= first_copy; });
  std::size_t free = 0;
  for (std::uint32_t sharing : scopes) free = std::max(free, signal_table(environment, sharing).size());
  auto slot = static_cast<std::uint32_t>(free);
  for (std::uint32_t sharing : scopes)
    runtime::module::grow_to(signal_table(environment, sharing), slot) = entry;
  return slot;
}

void fill_shared_signal(Environment& environment, std::uint32_t scope, std::uint32_t slot,
                        const runtime::module::IdArrayEntry& entry) {
  auto holds = [&](std::size_t, std::size_t, const TableCopy& copy) { return copy.signals > slot; };
  for (std::uint32_t sharing : sharing_scopes(environment, scope, holds))
    runtime::module::writable_entry(signal_table(environment, sharing), slot) = entry;
}

}  // namespace elaboration

// Stable orders of report lists: by the unit they concern, and by a caller's key (file, then offset).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace order {

// Reports without a unit first; units by the unsigned bytes of their names (so "B" before "a", and a name
// before the longer names it begins); equal units keep their order.
template <class Report>
void order_by_unit(std::vector<Report>& reports) {
  std::stable_sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) {
    if (!b.unit) return false;
    if (!a.unit) return true;
    return std::string_view(*a.unit) < std::string_view(*b.unit);
  });
}

// A report with its sort key: for session reports, the file index and the start offset of its location.
template <class Report>
struct KeyedReport {
  std::uint64_t primary = 0;
  std::uint32_t secondary = 0;
  Report report;
};

// Ascending by the primary value, then the secondary one; equal keys keep their order.
template <class Report>
void order_by_key(std::vector<KeyedReport<Report>>& reports) {
  std::stable_sort(reports.begin(), reports.end(),
                   [](const KeyedReport<Report>& a, const KeyedReport<Report>& b) {
                     return a.primary != b.primary ? a.primary < b.primary : a.secondary < b.secondary;
                   });
}

// The reports in their order, without their keys.
template <class Report>
std::vector<Report> drop_keys(std::vector<KeyedReport<Report>>&& reports) {
  std::vector<Report> out;
  out.reserve(reports.size());
  for (KeyedReport<Report>& keyed : reports) out.push_back(std::move(keyed.report));
  reports.clear();
  return out;
}

}  // namespace order

#include "session/order/report_order.h"

#include <gtest/gtest.h>

namespace order {
namespace {

struct Report {
  std::optional<std::string> unit;
  std::string message;
};

std::vector<std::string> messages(const std::vector<Report>& reports) {
  std::vector<std::string> out;
  for (const Report& r : reports) out.push_back(r.message);
  return out;
}

TEST(ReportOrder, ByUnitComparesBytes) {
  std::vector<Report> reports = {{"b", "1"}, {"ab", "2"}, {std::nullopt, "3"}, {"a", "4"},
                                 {"B", "5"}, {"a", "6"},  {std::nullopt, "7"}};
  order_by_unit(reports);
  EXPECT_EQ(messages(reports), (std::vector<std::string>{"3", "7", "5", "4", "6", "2", "1"}));
}

TEST(ReportOrder, WithoutUnitsTheOrderStays) {
  std::vector<Report> reports = {{std::nullopt, "1"}, {std::nullopt, "2"}, {std::nullopt, "3"}};
  order_by_unit(reports);
  EXPECT_EQ(messages(reports), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(ReportOrder, ByFileThenOffsetKeepingTies) {
  std::vector<KeyedReport<Report>> keyed = {
      {1, 40, {std::nullopt, "b@40"}},       {0, 7, {std::nullopt, "a@7"}},
      {1, 0, {std::nullopt, "b unlocated"}}, {0, 7, {std::nullopt, "a@7 again"}},
      {0, 3, {std::nullopt, "a@3"}},
  };
  order_by_key(keyed);
  EXPECT_EQ(messages(drop_keys(std::move(keyed))),
            (std::vector<std::string>{"a@3", "a@7", "a@7 again", "b unlocated", "b@40"}));
}

}  // namespace
}  // namespace order

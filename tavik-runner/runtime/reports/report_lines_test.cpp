#include "runtime/reports/report_lines.h"

#include <gtest/gtest.h>

#include "runtime/module/module.h"

namespace runtime::reports {
namespace {

std::unique_ptr<module::Module> module_with_locations() {
  auto module = module::Module::create({{std::string("tb.vhd"), 0}, {std::nullopt, 0}}).value();
  module::LocationEntry known;
  known.position = {1, 0, 12, 5};
  known.unit_text = std::make_shared<const std::string>(":tb:check");
  module->add_location(known);
  module::LocationEntry unknown;
  unknown.position = {0, 0, 0, 0};
  unknown.unit_text = std::make_shared<const std::string>(":tb");
  module->add_location(unknown);
  module::LocationEntry unnamed;
  unnamed.position = {1, 1, 3, 1};
  unnamed.unit_text = std::make_shared<const std::string>(":tb:u");
  module->add_location(unnamed);
  return module;
}

TEST(ReportLines, ExactText) {
  auto module = module_with_locations();
  std::uint32_t known = module::id_of(module->locations.size() - 3);
  std::uint32_t unknown = module::id_of(module->locations.size() - 2);
  std::uint32_t unnamed = module::id_of(module->locations.size() - 1);
  EXPECT_EQ(report_line(*module, 1000000, Report{"msg", 2, false, known}),
            "tb.vhd:12:5:@1000000 fs:(assertion error): msg (:tb:check)\n");
  EXPECT_EQ(report_line(*module, 5, Report{"hello", 0, true, unknown}), "@5 fs:(report note): hello (:tb)\n");
  EXPECT_EQ(report_line(*module, 5, Report{"x", 4, true, unnamed}), "@5 fs:(report 4): x (:tb:u)\n");
  EXPECT_EQ(report_line(*module, -1, Report{"caf\xE9", 3, false, known}),
            "tb.vhd:12:5:@\xE2\x88\x9E:(assertion failure): caf\xC3\xA9 (:tb:check)\n");
  EXPECT_EQ(error_line(*module, 7, ErrorEntry{"division by zero", 0}), "@7 fs:(error): division by zero\n");
  EXPECT_EQ(error_line(*module, 7, ErrorEntry{"division by zero", known}),
            "tb.vhd:12:5:@7 fs:(error): division by zero (:tb:check)\n");
}

// Code shared by instances reports with the path of the instance that runs it, not the location's.
TEST(ReportLines, TheRunningInstancePathReplacesTheLocations) {
  auto module = module_with_locations();
  std::uint32_t known = module::id_of(module->locations.size() - 3);
  const std::string path = ":tb:u2:";
  EXPECT_EQ(report_line(*module, 0, Report{"hello", 0, true, known, &path}),
            "tb.vhd:12:5:@0 fs:(report note): hello (:tb:u2:)\n");
  EXPECT_EQ(error_line(*module, 0, ErrorEntry{"bad index", known, &path}),
            "tb.vhd:12:5:@0 fs:(error): bad index (:tb:u2:)\n");
}

// A location ID outside the table (a module built without locations) prints like no location.
TEST(ReportLines, LocationOutsideTheTable) {
  auto module = module_with_locations();
  std::uint32_t outside = module::id_of(module->locations.size() + 4);
  EXPECT_EQ(report_line(*module, 0, Report{"m", 1, false, outside}), "@0 fs:(assertion warning): m ()\n");
  EXPECT_EQ(error_line(*module, 0, ErrorEntry{"e", outside}), "@0 fs:(error): e\n");
}

}  // namespace
}  // namespace runtime::reports

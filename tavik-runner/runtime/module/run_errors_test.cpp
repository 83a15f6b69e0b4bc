#include "runtime/module/run_errors.h"

#include <gtest/gtest.h>

namespace runtime::module {
namespace {

const std::string* top_path(const void*, std::uint32_t instance_id) {
  static const std::string path = ":top:u1";
  return instance_id == 0xFFFFFFFFu ? &path : nullptr;
}
const InstancePaths PATHS{top_path, nullptr};

std::unique_ptr<Module> with_files() { return Module::create({{std::string("top.vhd"), 0}}).value(); }

TEST(RunErrors, LocatedErrorTexts) {
  auto module = with_files();
  EXPECT_EQ(error_at(*module, PATHS, 0xFFFFFFFFu, {1, 0, 4, 7}, "bad").text(),
            "top.vhd:4:7:(elaboration error): bad (:top:u1)");
  EXPECT_EQ(error_at(*module, PATHS, 0xFFFFFFFEu, {0, 0, 4, 7}, "bad").text(), "(elaboration error): bad");
  EXPECT_EQ(as_located_error("cannot load: missing").text(), "(elaboration error): cannot load: missing");
  EXPECT_EQ(warning_text(*module, PATHS, 0xFFFFFFFEu, {0, 0, 0, 0}, "odd"), "warning: odd ()\n");
  EXPECT_EQ(warning_text(*module, PATHS, 0xFFFFFFFFu, {1, 0, 2, 3}, "odd"),
            "top.vhd:2:3:warning: odd (:top:u1)\n");
}

TEST(RunErrors, ExitCodes) {
  EXPECT_EQ(std::get<std::uint32_t>(exit_code(ExitStatusError{3})), 3u);
  EXPECT_EQ(ExitStatusError{3}.text(), "elaboration ended with status 3");
  EXPECT_EQ(std::get<std::uint32_t>(exit_code(LocatedError{{}, "x", {}})), 1u);
  EXPECT_EQ(std::get<OtherError>(exit_code(OtherError{"io"})).message, "io");
  // Errors of the design end the run with status 1, illegal VHDL among them; only other failures go back.
  EXPECT_EQ(std::get<std::uint32_t>(exit_code(IllegalVhdl{"a signal has two sources"})), 1u);
  EXPECT_EQ(std::get<std::uint32_t>(exit_code(as_located_error("no top unit found"))), 1u);
}

TEST(RunErrors, EndsOfFunction0) {
  auto module = with_files();
  std::uint32_t location = module->add_location({0, "work", {1, 0, 9, 2}, nullptr});
  EvaluationSite site{0xFFFFFFFFu, {1, 0, 1, 1}};
  api::EndReason none;
  EXPECT_EQ(std::get<OtherError>(function_0_result(*module, PATHS, none, site)).message,
            "function 0 ended without a reason");
  api::EndReason stopped{1, false, 3, 0, {}};
  EXPECT_EQ(std::get<ExitStatusError>(function_0_result(*module, PATHS, stopped, site)).status, 3u);
  api::EndReason report{0, false, 0, 0, {}};
  EXPECT_EQ(std::get<ExitStatusError>(function_0_result(*module, PATHS, report, site)).status, 1u);
  api::EndReason error{2, false, 0, location, "division by zero"};
  EXPECT_EQ(std::get<LocatedError>(function_0_result(*module, PATHS, error, site)).text(),
            "top.vhd:9:2:(elaboration error): division by zero (:top:u1)");
  error.location = 0;
  EXPECT_EQ(std::get<LocatedError>(function_0_result(*module, PATHS, error, site)).location, "top.vhd:1:1:");
  // A stop request names the evaluation's site, not a location that the code recorded.
  api::EndReason interrupted{api::EndReason::STOP_REQUEST, false, 0, location, {}};
  auto at = std::get<StopRequested>(function_0_result(*module, PATHS, interrupted, site));
  EXPECT_EQ(at.location, "top.vhd:1:1:");
  EXPECT_EQ(at.path, ":top:u1");
}

}  // namespace
}  // namespace runtime::module

#include "runtime/module/run_errors.h"

#include <gtest/gtest.h>

#include "mir/opcode.h"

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

mir::FunctionDefinition calling(std::uint32_t self, std::vector<std::uint32_t> callee_indexes) {
  std::vector<std::uint64_t> pool;
  std::vector<std::uint32_t> words;
  for (std::uint32_t index : callee_indexes) {
    words.push_back(4u << 16 | static_cast<std::uint32_t>(mir::Opcode::Call));
    words.push_back(mir::POOL_BIT | static_cast<std::uint32_t>(pool.size()));
    words.push_back(0);
    words.push_back(mir::ABSENT_WORD);
    pool.push_back(index);
  }
  words.push_back(1u << 16 | static_cast<std::uint32_t>(mir::Opcode::Return));
  words.push_back(0x0000FFFFu);
  mir::FunctionDefinition definition;
  definition.code = mir::Code::from_parts(pool, words);
  definition.function = mir::FunctionId{self};
  return definition;
}

TEST(RunErrors, DeferredLoweringErrorsReachTheirCallers) {
  FunctionTable table;
  for (int i = 0; i < 3; ++i) (void)table.declare();  // fn1 to fn3
  table.define(id_of(1), calling(id_of(1), {2}));
  table.define(id_of(2), calling(id_of(2), {3}));
  std::unordered_map<std::uint32_t, std::string> errors;
  std::unordered_set<std::uint32_t> checked;
  EXPECT_FALSE(check_callees_defined(table, errors, checked, id_of(1)));
  errors[id_of(3)] = "a subtype without a layout: in process p";
  EXPECT_EQ(check_callees_defined(table, errors, checked, id_of(1)).value(),
            "a subtype without a layout: in process p");
  EXPECT_TRUE(checked.empty());
  errors.erase(id_of(3));
  errors[0x12345u] = "elsewhere";
  EXPECT_FALSE(check_callees_defined(table, errors, checked, id_of(1)));
  EXPECT_TRUE(checked.empty());  // fn3 is not defined yet
  table.define(id_of(3), calling(id_of(3), {}));
  EXPECT_FALSE(check_callees_defined(table, errors, checked, id_of(1)));
  EXPECT_EQ(checked.size(), 3u);
}

}  // namespace
}  // namespace runtime::module

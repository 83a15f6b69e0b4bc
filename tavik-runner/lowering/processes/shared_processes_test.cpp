#include "lowering/processes/shared_processes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "elaboration/run_design_test_support.h"

namespace lowering::processes {
namespace {

using elaboration::testing::run_design;

// An entity `leaf` with one process made of `body`, instantiated twice and once in a block by `tb`.
std::string three_leaves(const std::string& body) {
  return "entity leaf is generic (id : natural := 0); end entity;\n"
         "architecture rtl of leaf is\n"
         "  signal s : bit;\n"
         "  procedure tell is begin report \"tell \" & natural'image(id); end procedure;\n"
         "begin\n"
         "  process begin " +
         body +
         " wait; end process;\n"
         "end architecture;\n"
         "entity tb is end entity;\n"
         "architecture sim of tb is begin\n"
         "  u1 : entity work.leaf generic map (1);\n"
         "  u2 : entity work.leaf generic map (2);\n"
         "  b : block begin\n"
         "    u3 : entity work.leaf generic map (3);\n"
         "  end block;\n"
         "end architecture;\n";
}

// The process functions by the path of the instance that runs them.
std::map<std::string, std::uint32_t> functions_by_path(const runtime::module::Module& module) {
  std::map<std::string, std::uint32_t> functions;
  for (const runtime::module::ProcessRecord& process : module.processes)
    if (const auto* path = module.instance_path(process.scope)) functions.emplace(**path, process.function);
  return functions;
}

TEST(SharedProcesses, InstancesOfOneShapeRunOneFunctionWithTheirOwnPaths) {
  auto run = run_design(three_leaves("report \"id \" & natural'image(id); tell;"),
                        elaboration::testing::without_specialised_processes());
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:6:17:@0 fs:(report note): id 1 (:tb:u1:)\n"
            "tb.vhd:4:27:@0 fs:(report note): tell 1 (:tb:u1:)\n"
            "tb.vhd:6:17:@0 fs:(report note): id 2 (:tb:u2:)\n"
            "tb.vhd:4:27:@0 fs:(report note): tell 2 (:tb:u2:)\n"
            "tb.vhd:6:17:@0 fs:(report note): id 3 (:tb:b:u3:)\n"
            "tb.vhd:4:27:@0 fs:(report note): tell 3 (:tb:b:u3:)\n");
  std::map<std::string, std::uint32_t> functions = functions_by_path(*run.module);
  ASSERT_EQ(functions.size(), 3u);
  EXPECT_EQ(functions[":tb:u1:"], functions[":tb:u2:"]);
  EXPECT_EQ(functions[":tb:u1:"], functions[":tb:b:u3:"]);
}

TEST(SharedProcesses, AssertionsShowThePathOfTheirInstance) {
  auto run = run_design(three_leaves("wait for 1 ns; assert id /= 2 report \"two\" severity error;"));
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:6:32:@1000000 fs:(assertion error): two (:tb:u2:)\n");
}

TEST(SharedProcesses, PathNamesOfTheProcessKeepItsFunctionApart) {
  auto run = run_design(three_leaves("report s'path_name;"));
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:6:17:@0 fs:(report note): :tb:u1:s (:tb:u1:)\n"
            "tb.vhd:6:17:@0 fs:(report note): :tb:u2:s (:tb:u2:)\n"
            "tb.vhd:6:17:@0 fs:(report note): :tb:b:u3:s (:tb:b:u3:)\n");
  std::map<std::string, std::uint32_t> functions = functions_by_path(*run.module);
  std::set<std::uint32_t> distinct;
  for (const auto& [path, function] : functions) distinct.insert(function);
  EXPECT_EQ(distinct.size(), 3u);
}

}  // namespace
}  // namespace lowering::processes

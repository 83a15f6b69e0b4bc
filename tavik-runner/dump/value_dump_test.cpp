#include "dump/value_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/kernel.h"

namespace dump {
namespace {

namespace fs = std::filesystem;
namespace protocol = runner_protocol;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

protocol::Signal scalar(std::string name, std::uint32_t id) {
  return {std::move(name), id, {protocol::types::Bit{}}};
}

// Slot ids are complements of slot indexes.
constexpr std::uint32_t slot(std::uint32_t index) { return ~index; }

std::vector<runtime::SignalState> slot_values(std::initializer_list<std::uint64_t> values) {
  std::vector<runtime::SignalState> states;
  for (std::uint64_t value : values) states.push_back({.value = value});
  return states;
}

struct Fixture : testing::Test {
  fs::path dir = fs::temp_directory_path() / ("value_dump_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

using ValueDumpTest = Fixture;

// Signal 1 "a" (slot 0), signal 2 "v" of two elements (slots 1 and 0: its element 1 shares a's slot), and a
// signal 3 in a block nested in an unnamed generate, listed before signal 2 in the tree.
TEST_F(ValueDumpTest, SignalsSortedByIdThenInitialValuesThenChangedCycles) {
  protocol::Module block{"b", protocol::module_kinds::Block{}, {}, {scalar("s", 3)}};
  protocol::Module generate{std::nullopt, protocol::module_kinds::Generate{}, {block}, {}};
  protocol::Module root{std::nullopt, protocol::module_kinds::DesignEntity{"tb", "sim"}, {generate}, {}};
  protocol::types::Array pair{0, 1, protocol::RangeDirection::To, 2, {{protocol::types::Bit{}}}};
  root.signals = {scalar("a", 1), {"v", 2, {pair}}};
  std::vector<std::uint32_t> offsets{0, 1, 3, 4};
  std::vector<std::uint32_t> slots{slot(0), slot(1), slot(0), slot(2)};
  auto values = slot_values({0, 7, 255});

  fs::path path = dir / "values.txt";
  auto dump = ValueDump::open(path.string(), {root}, offsets, slots, values);
  ASSERT_TRUE(dump);
  runtime::observer::ValueSink sink = (*dump)->sink();
  values[0].value = 1;
  std::vector<std::uint32_t> updated{slot(1), slot(0)};
  sink.changed(sink.self, updated, 5000, 0, values);
  // Updated to the value it already had: no lines, not even the time.
  sink.changed(sink.self, updated, 5000, 1, values);
  values[2].value = 16;
  std::vector<std::uint32_t> third{slot(2)};
  sink.changed(sink.self, third, 7000, 2, values);
  sink.changed(sink.self, {}, 8000, 0, values);
  ASSERT_TRUE((*dump)->finish());
  EXPECT_EQ(read(path),
            "tavik value dump 1\n"
            "signal 1 1 tb.a\n"
            "signal 2 2 tb.v\n"
            "signal 3 1 tb.-.b.s\n"
            "@init\n"
            "1.0 0\n"
            "2.0 7\n"
            "2.1 0\n"
            "3.0 ff\n"
            "@5000 +0\n"
            "1.0 1\n"
            "2.1 1\n"
            "@7000 +2\n"
            "3.0 10\n");
}

TEST_F(ValueDumpTest, AnEmptyModuleNameAddsNoDotForItsChildren) {
  protocol::Module inner{"u", protocol::module_kinds::Block{}, {}, {scalar("s", 2)}};
  protocol::Module root{"", protocol::module_kinds::Package{}, {inner}, {scalar("t", 1)}};
  std::vector<DumpSignal> signals;
  collect_dump_signals(root, "", signals);
  ASSERT_EQ(signals.size(), 2u);
  EXPECT_EQ(signals[0].path, ".t");
  EXPECT_EQ(signals[1].path, "u.s");
}

TEST_F(ValueDumpTest, CreationAndWriteErrorsNameThePath) {
  protocol::Module root{"top", protocol::module_kinds::Block{}, {}, {scalar("a", 1)}};
  auto values = slot_values({1});
  std::vector<std::uint32_t> offsets{0, 1}, slots{slot(0)};
  std::string missing = (dir / "missing" / "v.txt").string();
  auto failed = ValueDump::open(missing, {root}, offsets, slots, values);
  ASSERT_FALSE(failed);
  EXPECT_TRUE(failed.error().message.starts_with("cannot create the value dump " + missing + ": "));

  auto full = ValueDump::open("/dev/full", {root}, offsets, slots, values);
  ASSERT_TRUE(full);
  auto finished = (*full)->finish();
  ASSERT_FALSE(finished);
  EXPECT_TRUE(finished.error().message.starts_with("cannot write the value dump /dev/full: "));
}

}  // namespace
}  // namespace dump

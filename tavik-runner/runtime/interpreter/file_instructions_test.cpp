// The file instructions of the dispatch loop over the run's file table.
#include <gtest/gtest.h>

#include <unistd.h>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;

constexpr std::uint32_t I32 = 5;

// Arguments 0/1: the file name. Writes -5 and 7 to a binary file of INTEGER, reads them back, and returns
// their sum, ENDFILE after them, and the open status of a second FILE_OPEN of the open file.
TEST(FileInstructions, BinaryScalarsRoundTrip) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t function = module.functions.declare();
  Assembler a;
  // Locals: 0/1 name, 2 element layout, 3 file, 4 status, 5 first, 6 second, 7 endfile, 8 reopen status;
  // the results are locals 2 to 5.
  a.emit(Opcode::CreateScalarLayout,
         {a.constant(0x80000000u), a.constant(0x7FFFFFFF), a.constant(1), I32, 0, 1, 2});
  a.emit(Opcode::CreateFile, {test::byte_word(1, 0), 2, 3});
  a.emit(Opcode::FileOpen, {3, 0, 1, a.constant(1), 4});
  a.emit(Opcode::FileWriteScalar, {3, a.constant(static_cast<std::uint64_t>(-5)), 9});
  a.emit(Opcode::FileWriteScalar, {3, a.constant(7), 9});
  a.emit(Opcode::FileFlush, {3, 9});
  a.emit(Opcode::FileClose, {3});
  a.emit(Opcode::FileOpen, {3, 0, 1, a.constant(0), 4});
  a.emit(Opcode::FileOpen, {3, 0, 1, a.constant(0), 8});
  a.emit(Opcode::FileReadScalar, {3, 5, 9});
  a.emit(Opcode::FileReadScalar, {3, 6, 9});
  a.emit(Opcode::FileEndfile, {3, 7, 9});
  a.emit(Opcode::CallPredefined2sTo1s,
         {test::byte_word(static_cast<std::uint32_t>(mir::Predefined2sTo1s::IntegerPlus)), 5, 6, 2});
  a.emit(Opcode::CopyScalar, {4, 5});
  a.emit(Opcode::CopyScalar, {8, 4});
  a.emit(Opcode::CopyScalar, {7, 3});
  a.emit(Opcode::Return, {});
  a.define(module, function, 2, 4, 9);
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, function);
  std::string name = "/tmp/tavik_file_instructions_" + std::to_string(::getpid()) + ".bin";
  auto bytes = context.temp.allocate(static_cast<std::uint32_t>(name.size())).value();
  std::memcpy(bytes.pointer, name.data(), name.size());
  std::uint64_t character = memory::make_address(memory::Segment::ReadOnlyHeap,
                                                 module.builtin_layout(module::BuiltinLayout::Character));
  std::uint64_t layout =
      *create_array_layout(context, 1, 1, static_cast<std::uint64_t>(name.size()), true, character, {});
  context.tsp_mark = context.temp.top();
  const std::uint64_t arguments[] = {bytes.address, layout};
  auto result = run_function(context, 0xFFFFFFFFu, arguments);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->words[0], 2u);
  EXPECT_EQ(result->words[1], 1u);
  EXPECT_EQ(result->words[2], 1u);  // StatusError: the file is open already
  EXPECT_EQ(result->words[3], 0u);
  release_stacks(std::move(*result));
  std::remove(name.c_str());
}

TEST(FileInstructions, RefusalsAndBrokenFiles) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t function = module.functions.declare();
  Assembler a;
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(9), a.constant(1), I32, 0, 0, 0});
  a.emit(Opcode::CreateFile, {test::byte_word(1, 0), 0, 1});
  a.emit(Opcode::FileEndfile, {1, 2, 9});  // never opened
  a.emit(Opcode::Return, {});
  a.define(module, function, 0, 0, 3);
  Kernel& kernel = design.start();
  {
    api::ProcessContext process(kernel, 0);
    InterpreterContext context = make_context(module, function);
    EXPECT_FALSE(run_function(context, 0xFFFFFFFFu, {}).has_value());
  }
  ASSERT_EQ(kernel.reports.errors.size(), 1u);
  EXPECT_EQ(kernel.reports.errors[0].code, 9u);
  EXPECT_FALSE(kernel.reports.errors[0].message.empty());

  std::uint32_t text = module.functions.declare();
  Assembler t;
  t.emit(Opcode::CreateScalarLayout, {t.constant(0), t.constant(9), t.constant(1), I32, 0, 0, 0});
  t.emit(Opcode::CreateFile, {test::byte_word(0, 0), 0, 1});
  t.emit(Opcode::Return, {});
  t.define(module, text, 0, 0, 2);
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, text);
  EXPECT_DEATH((void)run_function(context, 0xFFFFFFFFu, {}),
               "text files must have a STRING \\(array of CHARACTER\\) element type");
  return_stacks(context);
}

}  // namespace
}  // namespace runtime::interpreter

namespace runtime::interpreter {
namespace {

// TO_STRING(2.5, "%.2f") and a format of two conversions.
TEST(FormattedReals, ToStringWithAFormat) {
  struct Case {
    std::uint64_t format;  // up to 8 bytes of the format text
    std::uint32_t length;
    std::string_view error;
  };
  const Case cases[] = {{0x66322E25, 4, ""},
                        {0x6425, 2, "TO_STRING format is not one conversion specification of a real"}};
  for (const Case& c : cases) {
    auto owner = module::Module::create({}).value();
    Assembler a;
    // Locals: 0/1 the format, 2 element layout, 3 scratch, 4/5 the result.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), 0, 0, 0, 2});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(c.length), a.constant(1), 2, 0, 0, 0, 1});
    a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 0});
    a.emit(Opcode::CopyScalar, {a.constant(c.format), 3});
    a.emit(Opcode::Store, {3, 0, 6});
    a.emit(Opcode::CallPredefined1s1cTo1c,
           {a.constant(std::bit_cast<std::uint64_t>(2.5)), 0, 1, 9, 4, 5, 0, 0});
    a.emit(Opcode::ArrayAttribute, {5, 4, 0});
    a.emit(Opcode::IndexLookupScalar, {4, 5, a.constant(4), 0, 9, 1});
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 2, 6);
    api::Function0Record record;
    auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
    if (c.error.empty()) {
      ASSERT_TRUE(result.has_value()) << record.end.message;
      EXPECT_EQ(result->words[0], 4u);  // "2.50"
      EXPECT_EQ(result->words[1], static_cast<std::uint64_t>('0'));
      release_stacks(std::move(*result));
    } else {
      EXPECT_FALSE(result.has_value());
      EXPECT_EQ(record.end.message, c.error);
      EXPECT_EQ(record.end.location, 9u);
    }
  }
}

}  // namespace
}  // namespace runtime::interpreter

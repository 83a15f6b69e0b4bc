#include "runtime/interpreter/file_values.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "runtime/interpreter/value_test_support.h"

namespace runtime::interpreter {
namespace {

using test::I16;
using test::I8;
using test::U8;
using test::Values;

class FileValues : public ::testing::Test {
 protected:
  ~FileValues() override { std::remove(path.c_str()); }
  std::uint64_t open(std::uint64_t element, bool binary, bool unconstrained, std::uint32_t kind) {
    files::Files& files = v.context.module->files;
    std::uint64_t id = files.create(element, binary, unconstrained);
    EXPECT_EQ(files.open(id, path, kind), files::OpenStatus::OpenOk);
    return id;
  }
  std::string contents() {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  Values v;
  std::string path = "/tmp/tavik_file_values_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(FileValues, BinaryRecordsAndUnconstrainedArrays) {
  std::uint64_t pair = v.array(v.discrete(I16), 2, 3, 2, false);
  const FieldDescriptor fields[] = {{1, 0, v.discrete(I8)}, {4, 1, pair}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  std::uint64_t value = v.place(8);
  write_discrete(v.at(value), I8, static_cast<std::uint64_t>(-2));
  write_discrete(v.at(value) + 2, I16, 300);
  write_discrete(v.at(value) + 4, I16, static_cast<std::uint64_t>(-1));
  std::uint64_t out = open(record, true, false, 1);
  write_value(v.context, out, value, record, true, false);
  v.context.module->files.close(out);
  std::string bytes = contents();
  ASSERT_EQ(bytes.size(), 24u);  // three 8-byte leaves, no padding
  EXPECT_EQ(bytes.substr(0, 8), std::string("\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(bytes.substr(8, 8), std::string("\x2C\x01\0\0\0\0\0\0", 8));

  std::uint64_t in = open(record, true, false, 0);
  std::uint64_t copy = v.place(8);
  EXPECT_EQ(read_value(v.context, in, copy, record, true, false), 0u);
  EXPECT_EQ(v.element(copy, I8, 0), -2);
  EXPECT_EQ(v.element(copy + 2, I16, 1), -1);
  v.context.module->files.close(in);

  // An unconstrained array carries its count; elements past the target's length are skipped.
  auto [three, three_layout] = v.vector(I16, {7, 8, 9});
  std::uint64_t vectors = open(three_layout, true, true, 1);
  write_value(v.context, vectors, three, three_layout, true, true);
  write_value(v.context, vectors, three, three_layout, true, true);
  v.context.module->files.close(vectors);
  EXPECT_EQ(contents().size(), 2 * (4 + 24u));
  std::uint64_t back = open(three_layout, true, true, 0);
  auto [two, two_layout] = v.vector(I16, {0, 0});
  EXPECT_EQ(read_value(v.context, back, two, two_layout, true, true), 3u);
  EXPECT_EQ(v.element(two, I16, 1), 8);
  EXPECT_EQ(read_value(v.context, back, two, two_layout, true, true), 3u);  // the skip kept the place
  EXPECT_EQ(v.element(two, I16, 0), 7);
  EXPECT_TRUE(v.context.module->files.endfile(back));
}

// Arrays of records take the leaves of each record in turn; reals are leaves of their 8 bytes; a file that
// ends inside a value reads none.
TEST_F(FileValues, ArraysOfRecordsRealsAndFilesEndingInsideAValue) {
  const FieldDescriptor fields[] = {{2, 1, v.discrete(I16)}, {8, 3, v.real()}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  std::uint64_t pairs = v.array(record, 16, 0, 1);
  std::uint64_t value = v.place(32);
  const double halves[] = {0.5, -2.25};
  for (int k = 0; k < 2; ++k) {
    write_discrete(v.at(value) + 16 * k, I16, static_cast<std::uint64_t>(k - 5));
    std::memcpy(v.at(value) + 16 * k + 8, &halves[k], 8);
  }
  std::uint64_t out = open(pairs, true, false, 1);
  write_value(v.context, out, value, pairs, true, false);
  v.context.module->files.close(out);
  std::string bytes = contents();
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(bytes.substr(8, 8), std::string(reinterpret_cast<const char*>(&halves[0]), 8));

  std::uint64_t in = open(pairs, true, false, 0);
  std::uint64_t copy = v.place(32);
  EXPECT_EQ(read_value(v.context, in, copy, pairs, true, false), 2u);
  EXPECT_EQ(v.element(copy, I16, 0), -5);
  EXPECT_EQ(v.element(copy + 16, I16, 0), -4);
  double second = 0;
  std::memcpy(&second, v.at(copy) + 24, 8);
  EXPECT_EQ(second, -2.25);
  v.context.module->files.close(in);

  // Three leaves of a four-element vector: the read fails.
  auto [three, three_layout] = v.vector(I16, {1, 2, 3});
  std::uint64_t short_out = open(three_layout, true, false, 1);
  write_value(v.context, short_out, three, three_layout, true, false);
  v.context.module->files.close(short_out);
  auto [four, four_layout] = v.vector(I16, {0, 0, 0, 0});
  std::uint64_t short_in = open(four_layout, true, false, 0);
  EXPECT_FALSE(read_value(v.context, short_in, four, four_layout, true, false).has_value());
}

TEST_F(FileValues, TextLines) {
  auto [line, line_layout] = v.text("ab\ncdef\r\ngh");
  std::uint64_t out = open(line_layout, false, true, 1);
  write_value(v.context, out, line, line_layout, false, true);
  v.context.module->files.close(out);
  EXPECT_EQ(contents(), "ab\ncdef\r\ngh");

  std::uint64_t in = open(line_layout, false, true, 0);
  auto [buffer, buffer_layout] = v.text("....");
  EXPECT_EQ(read_value(v.context, in, buffer, buffer_layout, false, true), 3u);  // "ab\n"
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(v.at(buffer)), 3), "ab\n");
  EXPECT_EQ(read_value(v.context, in, buffer, buffer_layout, false, true), 6u);  // the excess is lost
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(v.at(buffer)), 4), "cdef");
  v.context.module->files.close(in);

  std::uint64_t again = open(line_layout, false, true, 0);
  auto [small, small_layout] = v.text("..");
  EXPECT_EQ(read_text_untruncated(v.context, again, small, small_layout), 2u);
  EXPECT_EQ(read_text_untruncated(v.context, again, small, small_layout), 1u);  // "\n" stays for this read
  EXPECT_EQ(read_text_untruncated(v.context, again, small, small_layout), 2u);
  EXPECT_EQ(read_text_untruncated(v.context, again, small, small_layout), 2u);  // "ef"
  EXPECT_EQ(read_text_untruncated(v.context, again, small, small_layout), 1u);  // CR LF read as LF
  EXPECT_EQ(std::to_integer<int>(*v.at(small)), 10);
}

TEST_F(FileValues, BrokenShapesAreFatal) {
  std::uint64_t wide = v.array(v.discrete(I16), 2, 0, 1);
  EXPECT_DEATH((void)check_text_elements(v.context, 2, v.discrete(U8)),
               "text I/O requires packed CHARACTER elements");
  EXPECT_DEATH((void)check_text_elements(v.context, 1, v.discrete(I16)),
               "text I/O requires CHARACTER \\(u8\\) elements");
  EXPECT_DEATH((void)read_text_untruncated(v.context, 1, 0, v.discrete(U8)),
               "untruncated text read into a non-array");
  std::uint64_t out = open(wide, false, false, 1);
  EXPECT_DEATH(write_value(v.context, out, v.place(4), v.discrete(I16), false, false),
               "scalar WRITE on a text file");
}

}  // namespace
}  // namespace runtime::interpreter

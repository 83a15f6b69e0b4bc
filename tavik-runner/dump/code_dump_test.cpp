#include "dump/code_dump.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/module/module.h"

namespace dump {
namespace {

namespace fs = std::filesystem;

std::string numbered(std::string_view text, std::unordered_map<std::uint64_t, std::uint32_t>& numbers) {
  std::string out;
  append_with_heap_numbers(out, text, numbers);
  return out;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CodeDump, HeapAddressesAreNumberedPerFunction) {
  std::unordered_map<std::uint64_t, std::uint32_t> numbers;
  const std::string ro = "0x0200000000000010 (i64: 144115188075855888, u64: 144115188075855888)";
  const std::string rw = "0x0300000000000008 (i64: 216172782113783816, u64: 216172782113783816)";
  EXPECT_EQ(numbered("load { address: " + ro + " }", numbers), "load { address: r/o#0 }");
  EXPECT_EQ(numbered("a " + rw + " b " + ro, numbers), "a r/w#1 b r/o#0");
  numbers.clear();
  EXPECT_EQ(numbered(rw, numbers), "r/w#0");
  // Another top byte, too few digits, or no ")" after the value: unchanged.
  const std::string other = "0x0400000000000010 (i64: 288230376151711760, u64: 288230376151711760)";
  for (std::string text : {other, std::string("0x02 (i64: 2)"), std::string("0x0200000000000010 (i64: 1"),
                           std::string("0x0200000000000010 (u64: 1)"), std::string("x0x")})
    EXPECT_EQ(numbered(text, numbers), text);
  EXPECT_EQ(numbered("0X0x0300000000000008 (i64: 1)!", numbers), "0Xr/w#0!");
}

TEST(CodeDump, BodyHashIsFnv1a) {
  EXPECT_EQ(fnv1a(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(fnv1a("a"), 0xaf63dc4c8601ec8cull);
}

TEST(CodeDump, PlainAndCompressedFilesHoldTheSameText) {
  fs::path dir = fs::temp_directory_path() / ("tavik-code-dump-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::unique_ptr<runtime::module::Module> created = runtime::module::Module::create({}).value();
  const runtime::module::Module& module = *created;
  ASSERT_TRUE(write_code_dump(module, (dir / "x.txt").string()).ok());
  ASSERT_TRUE(write_code_dump(module, (dir / "x.zst").string()).ok());
  ASSERT_TRUE(write_code_dump(module, (dir / "x.ZST").string()).ok());
  std::string text = read(dir / "x.txt");
  EXPECT_TRUE(text.starts_with("tavik code dump 1\n")) << text;
  // Function 0 holds no code: its body is empty and hashes to the FNV-1a start.
  EXPECT_NE(text.find("fn 0 parameters=0 results=0 locals=0 memory-ranges=[] regions=0 simulation-only=false "
                      "forbids-wait-in-callees=false hash=cbf29ce484222325\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("design\ncomposites 0\n"), std::string::npos) << text;
  EXPECT_EQ(read(dir / "x.ZST"), text);
  std::string frame = read(dir / "x.zst");
  std::string decompressed(text.size(), '\0');
  EXPECT_EQ(ZSTD_decompress(decompressed.data(), decompressed.size(), frame.data(), frame.size()),
            text.size());
  EXPECT_EQ(decompressed, text);

  auto missing = write_code_dump(module, (dir / "no" / "x.txt").string());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message,
            "cannot create the code dump " + (dir / "no" / "x.txt").string() + ": No such file or directory");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dump

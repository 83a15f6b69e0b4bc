// The code dump of a module as text, for tests that check the shapes of lowered code.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "dump/code_dump.h"

namespace dump::testing {

// Written to a file of the running test's own: tests run in parallel processes share the temporary folder.
inline std::string code_dump_text(const runtime::module::Module& module) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string path = ::testing::TempDir() + "code_dump_" + test->test_suite_name() + "." + test->name() +
                     "." + std::to_string(::getpid()) + ".txt";
  EXPECT_TRUE(write_code_dump(module, path).ok());
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::remove(path.c_str());
  return text.str();
}

// The number of places where the word occurs in the text.
inline std::size_t count_of(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

}  // namespace dump::testing

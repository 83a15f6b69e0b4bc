// The built-in STD and IEEE sources analyse without a diagnostic.
#include <gtest/gtest.h>

#include <string>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

TEST(BuiltinCorpus, StdAndIeeeAnalyseClean) {
  testing::TestLibraries libraries;
  std::string report;
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()}) {
    for (const builtin::BuiltinSource& source : library->sources) {
      if (!source.name.ends_with(".vhdl") && !source.name.ends_with(".vhd")) continue;
      for (const auto& unit : libraries.add(library->name, source.text)) {
        for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
          std::size_t length = std::min<std::size_t>(60, diagnostic.span.end - diagnostic.span.start);
          report += std::string(source.name) + ": " + std::string(vhdl_diagnostic::code(diagnostic.kind)) +
                    " at `" + std::string(source.text.substr(diagnostic.span.start, length)) + "`\n";
        }
      }
    }
  }
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace vhdl_analyzer

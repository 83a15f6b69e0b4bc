// The options of `tavik analyze` and the options it shares with `tavik run`, on a command-line parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run_options/common_options.h"

namespace CLI {
class App;
class Option;
class Validator;
}  // namespace CLI

namespace analyze {

enum class MessageFormat : std::uint8_t { Text, Json };
enum class AnalysisOrder : std::uint8_t { Dependency, Textual };

struct AnalyzeOptions {
  run_options::CommonOptions common;
  MessageFormat message_format = MessageFormat::Text;
  AnalysisOrder analysis_order = AnalysisOrder::Dependency;
  std::vector<std::string> files;
};

// A flag with its help text.
CLI::Option* add_flag(CLI::App& command, const std::string& name, const std::string& help);

// Refuses values that are not valid UTF-8 (paths and names must be).
const CLI::Validator& utf8_text();

// The seven common options on a command; read them back after parsing.
class CommonOptionArgs {
 public:
  static CommonOptionArgs add(CLI::App& command);
  run_options::CommonOptions read() const;

 private:
  CLI::Option* std_ = nullptr;
  CLI::Option* work_ = nullptr;
  CLI::Option* workdir_ = nullptr;
  CLI::Option* library_paths_ = nullptr;
  CLI::Option* relaxed_ = nullptr;
  CLI::Option* features_ = nullptr;
  CLI::Option* warnings_ = nullptr;
};

// The common options, `--message-format`, `--analysis-order` and FILES.
class AnalyzeOptionArgs {
 public:
  static AnalyzeOptionArgs add(CLI::App& command);
  AnalyzeOptions read() const;

 private:
  CommonOptionArgs common_;
  CLI::Option* message_format_ = nullptr;
  CLI::Option* analysis_order_ = nullptr;
  CLI::Option* files_ = nullptr;
};

}  // namespace analyze

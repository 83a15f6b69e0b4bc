// The options of `tavik run` on the command-line parser, and the record they fill.
#include "main/run_args.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "run_options/common_options.h"
#include "run_options/opt.h"
#include "run_options/text.h"
#include "run_options/time.h"

namespace main_program {
namespace {

using namespace run_options;

// A validator from a parse function that answers an error text or nothing.
template <class F>
CLI::Validator checked_by(F parse, std::string name) {
  return CLI::Validator([parse](std::string& value) { return parse(value); }, name, name);
}

template <class E>
CLI::Validator one_of() {
  return checked_by(
      [](const std::string& value) {
        if (from_text<E>(value)) return std::string();
        std::string names;
        for (const ValueSpelling& spelling : spellings<E>())
          names += (names.empty() ? "" : ", ") + std::string(spelling.name);
        return "invalid value '" + value + "'\n  [possible values: " + names + "]";
      },
      "VALUE");
}

template <class T>
std::optional<T> parse_decimal(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

CLI::Validator unsigned_in(std::uint64_t low, std::uint64_t high) {
  return checked_by(
      [low, high](const std::string& value) {
        const auto number = parse_decimal<std::uint64_t>(value);
        if (number && *number >= low && *number <= high) return std::string();
        return "invalid value '" + value + "': expected a number in " + std::to_string(low) + ".." +
               std::to_string(high);
      },
      "N");
}

std::optional<std::uint64_t> parse_hex(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> number_of(const CLI::Option* option) {
  if (option->count() == 0) return std::nullopt;
  return parse_decimal<T>(option->as<std::string>());
}

template <class E>
std::optional<E> enum_of(const CLI::Option* option) {
  if (option->count() == 0) return std::nullopt;
  return from_text<E>(option->as<std::string>()).value();
}

std::optional<std::uint64_t> time_of(const CLI::Option* option) {
  if (option->count() == 0) return std::nullopt;
  return parse_time(option->as<std::string>()).value();
}

}  // namespace

RunOptionArgs RunOptionArgs::add(CLI::App& command) {
  RunOptionArgs args;
  args.common_ = analyze::CommonOptionArgs::add(command);
  args.generics_ = command.add_option("-g,--generic", "Sets a generic of the top-level design entity")
                       ->option_text("NAME=VALUE")
                       ->take_all()
                       ->allow_extra_args(false)
                       ->check(checked_by(
                           [](const std::string& value) {
                             auto parsed = parse_generic(value);
                             return parsed ? std::string() : parsed.error();
                           },
                           "NAME=VALUE"));
  args.assert_level_ =
      command
          .add_option("--assert-level",
                      "The lowest severity of an assertion or report that stops the simulation")
          ->option_text("LEVEL")
          ->check(one_of<AssertLevel>())
          ->default_str("failure");
  args.ieee_asserts_ =
      command.add_option("--ieee-asserts", "Whether failed assertions in library ieee are reported")
          ->option_text("MODE")
          ->check(one_of<IeeeAsserts>())
          ->default_str("enable");
  args.ieee_builtins_ =
      command.add_option("--ieee-builtins", "Whether std_logic_1164 and numeric_std run as native built-ins")
          ->option_text("MODE")
          ->check(one_of<IeeeBuiltins>())
          ->default_str("enable");
  args.opt_level_ = command.add_option("-O,--opt-level", "The optimization preset")
                        ->option_text("PRESET")
                        ->check(checked_by(
                            [](const std::string& value) {
                              if (from_text<Preset>(value)) return std::string();
                              return "invalid value '" + value + "'\n  [possible values: off, on, full]";
                            },
                            "PRESET"));
  args.opt_ = command
                  .add_option("--opt",
                              "Switches an optimization or a group: NAME=MODE, several separated by `,`; "
                              "`--opt=help` lists them")
                  ->option_text("NAME=MODE")
                  ->take_all()
                  ->allow_extra_args(false)
                  ->delimiter(',')
                  ->check(checked_by(
                      [](const std::string& value) {
                        const std::string_view item = text::trim(value);
                        if (item == "help" || item == "help-all") return std::string();
                        auto parsed = opt::parse_switch(item);
                        return parsed ? std::string() : parsed.error();
                      },
                      "NAME=MODE"));
  args.opt_check_ =
      analyze::add_flag(command, "--opt-check", "Runs the check mode of every optimization that has one")
          ->group("");
  args.opt_bisect_ = command.add_option("--opt-bisect", "Runs only the first N optional passes")
                         ->option_text("N")
                         ->check(unsigned_in(0, UINT64_MAX))
                         ->group("");
  args.verify_each_ =
      analyze::add_flag(command, "--verify-each", "Checks the code after every pass")->group("");
  args.jit_ = command.add_option("--jit", "When the JIT compiles hot code")
                  ->option_text("MODE")
                  ->check(one_of<Jit>())
                  ->group("");
  args.jit_threshold_ = command.add_option("--jit-threshold", "Executions after which the JIT compiles code")
                            ->option_text("N")
                            ->check(unsigned_in(1, UINT32_MAX))
                            ->group("");
  args.jit_threads_ = command.add_option("--jit-threads", "Threads that compile in the background")
                          ->option_text("N")
                          ->check(unsigned_in(1, UINT32_MAX))
                          ->group("");
  args.max_instance_depth_ =
      command.add_option("--max-instance-depth", "The deepest nesting of design entity instances")
          ->option_text("N")
          ->check(unsigned_in(1, 1000))
          ->default_str("100");
  args.name_ = command.add_option("--name", "The name of the testcase")->option_text("NAME")->group("");
  args.websocket_ = command.add_option("--websocket", "Whether the runner serves a client over a WebSocket")
                        ->option_text("MODE")
                        ->check(one_of<WebSocket>())
                        ->group("");
  args.simulation_id_ = command.add_option("--simulation-id", "The id of the simulation, in hexadecimal")
                            ->option_text("ID")
                            ->check(checked_by(
                                [](const std::string& value) {
                                  const auto id = parse_hex(value);
                                  if (!id)
                                    return "invalid value '" + value + "': expected a hexadecimal number";
                                  auto bounded = SimulationId::try_from_u64(*id);
                                  return bounded ? std::string() : bounded.error();
                                },
                                "ID"))
                            ->group("");
  args.paused_ =
      analyze::add_flag(command, "--paused", "Starts the simulation paused, waiting for a client's command");
  args.pause_after_ = command.add_option("--pause-after", "Pauses the simulation after this simulation time")
                          ->option_text("TIME")
                          ->check(checked_by(
                              [](const std::string& value) {
                                auto time = parse_time(value);
                                return time ? std::string() : time.error().render();
                              },
                              "TIME"));
  args.paused_->excludes(args.pause_after_);
  args.finish_after_ = command.add_option("--finish-after", "Ends the simulation after this simulation time")
                           ->option_text("TIME")
                           ->check(checked_by(
                               [](const std::string& value) {
                                 auto time = parse_time(value);
                                 return time ? std::string() : time.error().render();
                               },
                               "TIME"));
  args.design_threads_ = command.add_option("--design-threads", "Threads that prepare the design")
                             ->option_text("N")
                             ->check(unsigned_in(1, UINT32_MAX))
                             ->group("");
  args.top_level_ = command.add_option("DESIGN_ENTITY", "Top-level design entity to simulate")
                        ->check(checked_by(
                            [](const std::string& value) {
                              auto top = names::parse_top(value);
                              return top ? std::string() : top.error();
                            },
                            "DESIGN_ENTITY"));
  return args;
}

RunArgs RunOptionArgs::read() const {
  RunArgs args;
  args.common = common_.read();
  if (generics_->count() > 0) args.generics = generics_->as<std::vector<std::string>>();
  args.assert_level = enum_of<AssertLevel>(assert_level_).value_or(AssertLevel::Failure);
  args.ieee_asserts = enum_of<IeeeAsserts>(ieee_asserts_).value_or(IeeeAsserts::Enable);
  args.ieee_builtins = enum_of<IeeeBuiltins>(ieee_builtins_).value_or(IeeeBuiltins::Enable);
  args.opt_level = enum_of<Preset>(opt_level_);
  if (opt_->count() > 0) {
    for (const std::string& value : opt_->as<std::vector<std::string>>()) {
      const std::string_view item = text::trim(value);
      if (item == "help" || item == "help-all") {
        args.opt.push_back({item == "help" ? OptItem::Kind::Help : OptItem::Kind::HelpAll, {}, OptMode::On});
        continue;
      }
      opt::OptSwitch parsed = opt::parse_switch(item).value();
      args.opt.push_back({OptItem::Kind::Switch, parsed.name, parsed.mode});
    }
  }
  args.opt_check = opt_check_->count() > 0;
  args.opt_bisect = number_of<std::uint64_t>(opt_bisect_);
  args.verify_each = verify_each_->count() > 0;
  args.jit = enum_of<Jit>(jit_);
  args.jit_threshold = number_of<std::uint32_t>(jit_threshold_);
  args.jit_threads = number_of<std::uint32_t>(jit_threads_);
  args.max_instance_depth = number_of<std::uint32_t>(max_instance_depth_).value_or(100);
  if (name_->count() > 0) args.name = name_->as<std::string>();
  args.websocket = enum_of<WebSocket>(websocket_).value_or(WebSocket::Enable);
  if (simulation_id_->count() > 0) args.simulation_id = parse_hex(simulation_id_->as<std::string>());
  args.paused = paused_->count() > 0;
  args.pause_after = time_of(pause_after_);
  args.finish_after = time_of(finish_after_);
  args.design_threads = number_of<std::uint32_t>(design_threads_);
  if (top_level_->count() > 0) args.top_level = names::parse_top(top_level_->as<std::string>()).value();
  return args;
}

}  // namespace main_program

#include "run_options/config.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_options/run_checks.h"

namespace run_options {
namespace {

using nlohmann::json;

constexpr const char* DEFAULTS =
    R"({"assert-level":"failure","format":2,"ieee-asserts":"enable","ieee-builtins":"enable",)"
    R"("max-instance-depth":100,"paused":false,"relaxed":false,"websocket":"enable"})";

TEST(RunConfig, DefaultsWriteAndReadBack) {
  EXPECT_EQ(RunConfig{}.serialize(), DEFAULTS);
  EXPECT_EQ(RunConfig::from_json(R"({"format":2})").value(), RunConfig{});
}

TEST(RunConfig, RoundTripOfAFullRecord) {
  RunConfig config;
  config.work = "lib";
  config.workdir = "/tmp/w";
  config.library_paths = {"/a", "/b"};
  config.relaxed = true;
  config.top = names::parse_top("lib.tb(sim)").value();
  config.generics = {"width=8", "depth=4"};
  config.assert_level = AssertLevel::Error;
  config.opt_level = from_text<Preset>("2").value();
  config.opt_switches = {{"wake-guards", OptMode::Check}, {"collapse-signals", OptMode::Off}};
  config.opt_check = true;
  config.opt_bisect = 12;
  config.verify_each = true;
  config.jit = Jit::Eager;
  config.jit_threshold = 5;
  config.jit_threads = 2;
  config.design_threads = 3;
  config.name = "lib.tb.test";
  config.simulation_id = 77;
  config.finish_after = 1500000;
  const std::string text = config.serialize();
  EXPECT_NE(text.find(R"("opt-level":"full","opt.collapse-signals":"off","opt.wake-guards":"check","pause)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("finish-after":"1500000 fs")"), std::string::npos);
  EXPECT_NE(text.find(R"("assert-level":"error","design-threads":3,"finish-after")"), std::string::npos);
  auto back = RunConfig::from_json(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(*back, config);
  EXPECT_EQ(back->serialize(), text);
}

TEST(RunConfig, ReaderMessages) {
  std::string all_keys =
      "`format`, `work`, `workdir`, `library-paths`, `relaxed`, `top`, `generics`, `assert-level`, "
      "`ieee-asserts`, `ieee-builtins`, `opt-level`, `opt-check`, `opt-bisect`, `verify-each`, `jit`, "
      "`jit-threshold`, `jit-threads`, `max-instance-depth`, `name`, `websocket`, `simulation-id`, `paused`, "
      "`pause-after`, `finish-after`, `design-threads`";
  const std::pair<const char*, std::string> cases[] = {
      {"[2]", "invalid run options: expected a JSON object"},
      {R"({"Format":2})", "invalid run options: missing key `format`"},
      {R"({"format":3})", "the run options have format 3, but this build reads format 2"},
      {R"({"format":"2"})", "the run options have format \"2\", but this build reads format 2"},
      {R"({"format":2.0})", "the run options have format 2.0, but this build reads format 2"},
      {R"({"format":2,"foo":1})", "invalid run options: unknown field `foo`, expected one of " + all_keys},
      {R"({"format":2,"OPT.mir":"on"})",
       "invalid run options: unknown field `OPT.mir`, expected one of " + all_keys},
      {R"({"format":2,"opt.mir.cse":"maybe"})",
       "invalid run options: `opt.mir.cse`: unknown variant `maybe`, expected one of `off`, `on`, `check`"},
      {R"({"format":2,"relaxed":null})", "invalid run options: invalid type: null, expected a boolean"},
      {R"({"format":2,"max-instance-depth":null})", "invalid run options: invalid type: null, expected u32"},
      {R"({"format":2,"max-instance-depth":100.0})",
       "invalid run options: invalid type: floating point `100.0`, expected u32"},
      {R"({"format":2,"jit-threads":-1})", "invalid run options: invalid value: integer `-1`, expected u32"},
      {R"({"format":2,"jit-threads":4294967296})",
       "invalid run options: invalid value: integer `4294967296`, expected u32"},
      {R"({"format":2,"library-paths":null})",
       "invalid run options: invalid type: null, expected a sequence"},
      {R"({"format":2,"library-paths":[1]})",
       "invalid run options: invalid type: integer `1`, expected a UTF-8 path string"},
      {R"({"format":2,"workdir":"w\u0000/etc"})",
       "invalid run options: invalid value: string \"w\\u0000/etc\", expected a UTF-8 path string without "
       "NUL bytes"},
      {R"({"format":2,"library-paths":["lib","a\u0000b"]})",
       "invalid run options: invalid value: string \"a\\u0000b\", expected a UTF-8 path string without NUL "
       "bytes"},
      {R"({"format":2,"assert-level":null})",
       "invalid run options: invalid type: null, expected string or map"},
      {R"({"format":2,"pause-after":"-5 ns"})",
       "invalid run options: expected an integer in 0...2^63-1: invalid digit found in string"},
      {R"({"format":2,"top":"a.b.c"})", "invalid run options: Invalid format for design entity name"},
      {R"({"format":2,"max-instance-depth":0})", "`max-instance-depth` must be in 1..=1000, not 0"},
      {R"({"format":2,"max-instance-depth":1001})", "`max-instance-depth` must be in 1..=1000, not 1001"},
      {R"({"format":2,"jit-threshold":0,"jit-threads":0})", "`jit-threshold` must be at least 1"},
      {R"({"format":2,"jit-threads":0})", "`jit-threads` must be at least 1"},
      {R"({"format":2,"design-threads":0})", "`design-threads` must be at least 1"},
      {R"({"format":2,"paused":true,"pause-after":"1 ns","websocket":"disable"})",
       "`--paused` and `--pause-after` exclude each other"},
      {R"({"format":2,"paused":true,"websocket":"disable"})",
       "`--paused` and `--pause-after` need `--websocket=enable`, since nothing else could resume the run"},
      {R"({"format":2,"generics":["=8"]})", "invalid generic '=8': the generic name is empty"},
      {R"({"format":2,"generics":["width"]})", "invalid generic 'width': expected NAME=VALUE"},
      {R"({"format":2,"simulation-id":0})", "simulation instance id 0 is not in range 1..=9007199254740991"},
      {R"({"format":2,"opt.":"on"})", "unknown optimization `` (`--opt=help` lists them)"},
      {R"({"format":2,"work":"2lib"})", "the library name `2lib` is not a basic identifier"},
  };
  for (const auto& [text, message] : cases) {
    auto read = RunConfig::from_json(text);
    ASSERT_FALSE(read.ok()) << text;
    EXPECT_EQ(read.error(), message) << text;
  }
  auto malformed = RunConfig::from_json(R"({"format":2} x)");
  ASSERT_FALSE(malformed.ok());
  EXPECT_EQ(malformed.error().rfind("invalid run options: ", 0), 0u) << malformed.error();
}

TEST(RunConfig, NullMeansAbsentAndLastDuplicateWins) {
  auto read = RunConfig::from_json(
      R"({"format":2,"jit-threshold":null,"top":null,"pause-after":null,"name":"a","name":"b","generics":["a=b=c"]})");
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_FALSE(read->jit_threshold);
  EXPECT_FALSE(read->top);
  EXPECT_EQ(read->name, "b");
  EXPECT_TRUE(RunConfig::from_json(R"({"format":2,"max-instance-depth":1000,"websocket":"disable"})").ok());
}

TEST(CheckOptOptions, Table) {
  EXPECT_TRUE(check_opt_options(json::object()).ok());
  EXPECT_TRUE(check_opt_options(json::parse(R"({"opt-level":"1","opt.wake-guards":"off"})")).ok());
  EXPECT_EQ(check_opt_options(json::parse(R"({"jit":"on"})")).error(),
            "`jit` isn't an optimization key; only `opt-level` and `opt.<name>` are allowed");
  EXPECT_EQ(check_opt_options(json::parse(R"({"format":2})")).error(),
            "`format` isn't an optimization key; only `opt-level` and `opt.<name>` are allowed");
  EXPECT_EQ(check_opt_options(json::parse(R"({"zeta":1,"alpha":1})")).error(),
            "`alpha` isn't an optimization key; only `opt-level` and `opt.<name>` are allowed");
  EXPECT_EQ(check_opt_options(json::parse(R"({"opt-level":"fast"})")).error(),
            "unknown variant `fast`, expected one of `0`, `off`, `1`, `on`, `2`, `full`");
  EXPECT_EQ(check_opt_options(json::parse(R"({"opt.collapse-signals":"check"})")).error(),
            "`collapse-signals` has no check mode");
}

TEST(ApplyOptLayer, Table) {
  Preset preset = Preset::On;
  opt::SwitchMap base{{"mir.cse", OptMode::Off}, {"wake-guards", OptMode::Off}, {"mirror", OptMode::On}};
  apply_opt_layer(preset, base, std::nullopt, {{"mir", OptMode::On}});
  EXPECT_EQ(base,
            (opt::SwitchMap{{"mir", OptMode::On}, {"mirror", OptMode::On}, {"wake-guards", OptMode::Off}}));
  apply_opt_layer(preset, base, Preset::Off, {});
  EXPECT_EQ(preset, Preset::Off);
  EXPECT_TRUE(base.empty());
  base = {{"wake-guards", OptMode::Off}};
  apply_opt_layer(preset, base, std::nullopt, {});
  EXPECT_EQ(preset, Preset::Off);
  EXPECT_EQ(base.size(), 1u);
}

TEST(RunConfig, EffectivePresetFollowsTheKindOfRun) {
  RunConfig config;
  EXPECT_EQ(config.effective_preset(), Preset::Full);
  config.paused = true;
  EXPECT_EQ(config.effective_preset(), Preset::On);
  config.opt_level = Preset::Off;
  EXPECT_EQ(config.effective_preset(), Preset::Off);
}

}  // namespace
}  // namespace run_options

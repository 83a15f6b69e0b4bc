#include "run_options/values.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace run_options {
namespace {

using nlohmann::json;

TEST(Values, NamesAndAliases) {
  EXPECT_EQ(from_text<Preset>("0").value(), Preset::Off);
  EXPECT_EQ(name_of(from_text<Preset>("2").value()), "full");
  EXPECT_FALSE(from_text<Preset>("On").ok());
  EXPECT_FALSE(from_text<Preset>(" on").ok());
  EXPECT_EQ(from_text<Jit>("eager").value(), Jit::Eager);
}

TEST(Values, UnknownNameMessages) {
  EXPECT_EQ(from_text<IeeeAsserts>("x").error(), "unknown variant `x`, expected `enable` or `disable`");
  EXPECT_EQ(from_text<AssertLevel>("fatal").error(),
            "unknown variant `fatal`, expected one of `note`, `warning`, `error`, `failure`, `none`");
  EXPECT_EQ(from_text<Preset>("fast").error(),
            "unknown variant `fast`, expected one of `0`, `off`, `1`, `on`, `2`, `full`");
}

TEST(Values, JsonForms) {
  EXPECT_EQ(from_json_value<Jit>(json("eager")).value(), Jit::Eager);
  EXPECT_EQ(from_json_value<Jit>(json::parse(R"({"eager":null})")).value(), Jit::Eager);
  EXPECT_EQ(from_json_value<Jit>(json::parse(R"({"eager":0})")).error(),
            "invalid type: integer `0`, expected unit");
  EXPECT_EQ(from_json_value<Jit>(json::object()).error(),
            "invalid value: map, expected map with a single key");
  EXPECT_EQ(from_json_value<Jit>(json::parse(R"({"on":null,"off":null})")).error(),
            "invalid value: map, expected map with a single key");
  EXPECT_EQ(from_json_value<Preset>(json(1)).error(), "invalid type: integer `1`, expected string or map");
  EXPECT_EQ(from_json_value<Preset>(json("1")).value(), Preset::On);
}

}  // namespace
}  // namespace run_options

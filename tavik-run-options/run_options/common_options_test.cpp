#include "run_options/common_options.h"

#include <gtest/gtest.h>

namespace run_options {
namespace {

TEST(CommonOptions, CheckOrderAndMessages) {
  struct Case {
    CommonOptions options;
    const char* error;
  };
  auto with = [](auto edit) {
    CommonOptions options;
    edit(options);
    return options;
  };
  const Case cases[] = {
      {with([](CommonOptions& o) { o.std_version = "08"; }), nullptr},
      {with([](CommonOptions& o) { o.std_version = "2008"; }),
       "`--std=2008` is not supported: tavik analyzes VHDL-2008 only (`--std=08`)"},
      {with([](CommonOptions& o) { o.std_version = " 08"; }),
       "`--std= 08` is not supported: tavik analyzes VHDL-2008 only (`--std=08`)"},
      {with([](CommonOptions& o) {
         o.features = {"synopsys", "relaxed-rules"};
       }),
       nullptr},
      {with([](CommonOptions& o) { o.features = {"explicit"}; }), "the option `-fexplicit` is not supported"},
      {with([](CommonOptions& o) { o.warnings = {"no-hide"}; }), "the option `-Wno-hide` is not supported"},
      {with([](CommonOptions& o) {
         o.features = {"bad"};
         o.warnings = {"x"};
       }),
       "the option `-fbad` is not supported"},
      {with([](CommonOptions& o) {
         o.std_version = "93";
         o.features = {"bad"};
       }),
       "`--std=93` is not supported: tavik analyzes VHDL-2008 only (`--std=08`)"},
      {with([](CommonOptions& o) {
         o.work = "2lib";
         o.std_version = "93";
       }),
       "the library name `2lib` is not a basic identifier"},
      {with([](CommonOptions& o) { o.work = "my_lib"; }), nullptr},
      {with([](CommonOptions& o) { o.work = "my__lib"; }),
       "the library name `my__lib` is not a basic identifier"},
      {with([](CommonOptions& o) { o.work = "lib_"; }), "the library name `lib_` is not a basic identifier"},
      {with([](CommonOptions& o) { o.work = "\\lib\\"; }),
       "the library name \\lib\\ is an extended identifier, which tavik doesn't support; use a basic "
       "identifier"},
  };
  for (const Case& c : cases) {
    auto checked = c.options.check();
    if (c.error == nullptr) {
      EXPECT_TRUE(checked.ok()) << checked.error();
    } else {
      ASSERT_FALSE(checked.ok()) << c.error;
      EXPECT_EQ(checked.error(), c.error);
    }
  }
}

TEST(CommonOptions, Relaxed) {
  CommonOptions options;
  EXPECT_FALSE(options.is_relaxed());
  options.features = {"synopsys"};
  EXPECT_FALSE(options.is_relaxed());
  options.features = {"relaxed-rules"};
  EXPECT_TRUE(options.is_relaxed());
  options.features = {"relaxed"};
  EXPECT_TRUE(options.is_relaxed());
}

TEST(SimulationId, Bounds) {
  EXPECT_TRUE(SimulationId::try_from_u64(1).ok());
  EXPECT_TRUE(SimulationId::try_from_u64(9007199254740991).ok());
  EXPECT_EQ(SimulationId::try_from_u64(0).error(),
            "simulation instance id 0 is not in range 1..=9007199254740991");
  EXPECT_EQ(SimulationId::try_from_u64(9007199254740992).error(),
            "simulation instance id 9007199254740992 is not in range 1..=9007199254740991");
}

TEST(TextForms, SignalElementAndLogicCodes) {
  EXPECT_EQ((SignalElementId{12, 3}.fmt_debug()), "SignalElementId(12[3])");
  EXPECT_EQ((SignalElementId{0, 0}.fmt_debug()), "SignalElementId(0[0])");
  EXPECT_EQ(logic_code_char(2), "0");
  EXPECT_EQ(logic_code_char(8), "-");
}

}  // namespace
}  // namespace run_options

#include "run_options/opt.h"

#include <gtest/gtest.h>

namespace run_options::opt {
namespace {

TEST(ParseSwitch, Table) {
  struct Case {
    const char* text;
    const char* error;  // nullptr when accepted
  };
  const Case cases[] = {
      {"wake-guards=check", nullptr},
      {" wake-guards = off ", nullptr},
      {"mir.dce=off", nullptr},
      {"collapse-signals=check", "`collapse-signals` has no check mode"},
      {"mir=check", "`mir` has no check mode"},
      {"wake-guards=OFF", "invalid mode 'OFF': expected on or off"},
      {"wake-guards=on=off", "invalid mode 'on=off': expected on or off"},
      {"=on", "unknown optimization `` (`--opt=help` lists them)"},
      {"wake-guard=on",
       "unknown optimization `wake-guard`; did you mean `wake-guards`? (`--opt=help` lists them)"},
      {"mi=on", "unknown optimization `mi`; did you mean `mir`? (`--opt=help` lists them)"},
      {"mir.dc=on", "unknown optimization `mir.dc` (`--opt=help` lists them)"},
      {"wake-guards", "expected NAME=MODE, got 'wake-guards' (`--opt=help` lists the names)"},
  };
  for (const Case& c : cases) {
    auto parsed = parse_switch(c.text);
    if (c.error == nullptr) {
      EXPECT_TRUE(parsed.ok()) << c.text << ": " << parsed.error();
    } else {
      ASSERT_FALSE(parsed.ok()) << c.text;
      EXPECT_EQ(parsed.error(), c.error) << c.text;
    }
  }
  EXPECT_EQ(parse_switch(" wake-guards = off ").value().name, "wake-guards");
}

TEST(ParseSwitchList, SkipsEmptyItemsAndQuotesTheWholeValue) {
  auto list = parse_switch_list(" , wake-guards=off,,");
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front().mode, OptMode::Off);
  EXPECT_EQ(parse_switch_list("wake-guards").error(),
            "invalid value 'wake-guards' of TAVIK_OPT for '--opt <NAME=MODE>': expected NAME=MODE, got "
            "'wake-guards' (`--opt=help` lists the names)");
}

TEST(Select, GroupsRowsPresetsAndOptCheck) {
  auto group_and_row = select(Preset::On, {{"mir", OptMode::Off}, {"mir.cse", OptMode::On}}, false).value();
  for (std::size_t row : {0, 2, 3, 4}) {
    EXPECT_EQ(group_and_row[row].mode, OptMode::Off);
    EXPECT_EQ(group_and_row[row].decided_by.kind, DecidedBy::Kind::GroupSwitch);
  }
  EXPECT_EQ(group_and_row[1].mode, OptMode::On);
  EXPECT_EQ(group_and_row[1].decided_by.kind, DecidedBy::Kind::RowSwitch);

  auto checked = select(Preset::Full, {}, true).value();
  EXPECT_EQ(checked[7].mode, OptMode::Check);
  EXPECT_EQ(checked[8].mode, OptMode::Check);
  EXPECT_EQ(checked[7].decided_by.kind, DecidedBy::Kind::OptCheck);
  EXPECT_EQ(select(Preset::Full, {{"wake-guards", OptMode::Off}}, true).value()[7].mode, OptMode::Off);

  auto off = select(Preset::Off, {{"wake-guards", OptMode::On}}, false).value();
  for (std::size_t row = 0; row < ROW_COUNT; ++row)
    EXPECT_EQ(off[row].mode, row == 7 ? OptMode::On : OptMode::Off);

  auto on = select(Preset::On, {}, false).value();
  auto full = select(Preset::Full, {}, false).value();
  for (std::size_t row = 0; row < ROW_COUNT; ++row) EXPECT_EQ(on[row].mode, full[row].mode);
  EXPECT_FALSE(select(Preset::On, {{"", OptMode::On}}, false).ok());
}

TEST(HelpText, DefaultsOfAnInteractiveRun) {
  HelpRequest request;
  request.interactive = true;
  const std::string expected =
      "Optimizations at preset `on` (the default of an interactive run):\n"
      "\n"
      "  NAME                  CONTRACT   CHECK  MODE  DECIDED BY\n"
      "  mir                   Invisible  -      on    preset on\n"
      "  collapse-signals      Invisible  -      on    preset on\n"
      "  wake-guards           Invisible  yes    on    preset on\n"
      "  specialize-processes  Invisible  yes    on    preset on\n"
      "\n"
      "Groups (`opt.<group>` sets their rows):\n"
      "\n"
      "  mir  the MIR passes that analyze locals\n"
      "\n"
      "A preset turns on the rows that are on by default and whose contract it admits: `off` none, `on` "
      "`Invisible`, `full` `Invisible` and `Batch`.\n"
      "No row has the contract `Batch` yet, so `full` equals `on`.\n"
      "`--opt NAME=on|off` sets a row or a group; `--opt=help-all` lists the hidden ones too.\n";
  EXPECT_EQ(help_text(request).value(), expected);
}

TEST(HelpText, MixedGroupAndHiddenRows) {
  const SwitchMap switches{{"mir.dce", OptMode::Off}};
  OptOrigins origins;
  origins.switches["mir.dce"] = "--opt";
  HelpRequest request;
  request.switches = &switches;
  request.origins = &origins;
  const std::string help = help_text(request).value();
  EXPECT_NE(help.find("  mir                   Invisible  -      mixed  per row (`--opt=help-all`)\n"),
            std::string::npos)
      << help;
  request.all = true;
  const std::string all = help_text(request).value();
  EXPECT_NE(all.find("  mir.dce               Invisible  -      off   opt.mir.dce (--opt)\n"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("  direct-nets "), std::string::npos);
  EXPECT_NE(all.find("sets a row or a group.\n"), std::string::npos);
}

TEST(HelpText, RefusedSwitchGivesItsMessage) {
  const SwitchMap switches{{"bogus", OptMode::On}};
  HelpRequest request;
  request.switches = &switches;
  EXPECT_EQ(help_text(request).error(), "unknown optimization `bogus` (`--opt=help` lists them)");
}

}  // namespace
}  // namespace run_options::opt

#include "lowering/environment/identifier_text.h"

#include <gtest/gtest.h>

namespace environment {
namespace {

TEST(IdentifierText, BasicInLowerCaseExtendedAsPrinted) {
  struct Case {
    names::Identifier identifier;
    const char* text;
  };
  for (const Case& c : {
           Case{names::Identifier::basic("Counter_RTL"), "counter_rtl"},
           // Latin-1 capitals fold (À to à, Þ to þ); the multiplication sign is no letter.
           Case{names::Identifier::basic("\xC3\x80_\xC3\x9E_\xC3\x97"), "\xC3\xA0_\xC3\xBE_\xC3\x97"},
           Case{names::Identifier::extended("My Arch"), "\\My Arch\\"},
           Case{names::Identifier::extended("a\\b"), "\\a\\\\b\\"},
       })
    EXPECT_EQ(identifier_text(c.identifier), c.text);
}

}  // namespace
}  // namespace environment

#include "elaboration/external_names.h"

#include <gtest/gtest.h>

#include "builtin/builtin_library.h"
#include "session/library_session.h"

namespace elaboration {
namespace {

TEST(ExternalNamesWritten, SeenOnlyOnceASourceWritesOne) {
  session::LibrarySession session;
  session::LibraryKey library = session.add_library(names::Identifier::basic("work"));
  EXPECT_FALSE(external_names::may_be_written(session));
  ASSERT_TRUE(session
                  .add_source_text(library, "dut.vhd",
                                   "entity dut is port (a : in bit; q : out bit); end;\n"
                                   "architecture rtl of dut is begin q <= a when a < '1' else '0'; end;\n",
                                   session::LANGUAGE_VHDL)
                  .ok());
  EXPECT_FALSE(external_names::may_be_written(session));
  ASSERT_TRUE(session
                  .add_source_text(library, "monitor.vhd",
                                   "entity monitor is end;\n"
                                   "architecture probe of monitor is\n"
                                   "  alias q is <<signal .tb.u.q : bit>>;\n"
                                   "begin end;\n",
                                   session::LANGUAGE_VHDL)
                  .ok());
  EXPECT_TRUE(external_names::may_be_written(session));
}

// The built-in libraries are passed over by their digests, unread: none of their sources writes one.
TEST(ExternalNamesWritten, NoBuiltInSourceWritesOne) {
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      EXPECT_EQ(source.text.find("<<"), std::string_view::npos) << source.name;
}

}  // namespace
}  // namespace elaboration

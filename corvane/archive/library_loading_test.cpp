#include <gtest/gtest.h>

#include "archive/library_store.h"
#include "session/library_session.h"

namespace archive {
namespace {

using session::LibraryKey;
using session::LibrarySession;

using names::Identifier;

TEST(LibraryLoading, ReadOnlyLibrariesAfterTheWorkLibrary) {
  LibrarySession session;
  LibraryKey before = session.add_library(Identifier::basic("before"));
  EXPECT_FALSE(session.library(before).read_only);
  LibraryKey work = session.add_library(Identifier::basic("work"));
  session.set_work_library(work);
  EXPECT_TRUE(session.library(before).read_only);
  EXPECT_FALSE(session.library(work).read_only);
  EXPECT_TRUE(session.library(session.add_library(Identifier::basic("after"))).read_only);
}

TEST(LibraryLoading, CyclesListTheChainFromTheRepeatedName) {
  LibrarySession session;
  session.push_loading(Identifier::basic("a"));
  session.push_loading(Identifier::basic("b"));
  session.push_loading(Identifier::extended("C"));
  EXPECT_TRUE(check_library_cycle(session, Identifier::basic("d")).ok());
  auto cycle = load_library(session, Identifier::basic("B"));
  ASSERT_FALSE(cycle.ok());
  EXPECT_EQ(cycle.error().display(), "libraries depend on each other in a cycle: b -> \\C\\ -> B");
  EXPECT_EQ(session.load_library_or_record(Identifier::basic("b")), LibraryKey::none());
  ASSERT_EQ(library_problems(session).size(), 1u);
  EXPECT_EQ(library_problems(session)[0].library.text, "b");
  EXPECT_TRUE(std::holds_alternative<ArchiveError>(library_problems(session)[0].problem));
  EXPECT_TRUE(session.has_failed_library(Identifier::basic("B")));
}

TEST(LibraryLoading, DeferredLibrariesLoadWhenAskedFor) {
  LibrarySession session;
  LibraryKey named = session.add_library(Identifier::basic("named"));
  session.defer_library(named);
  auto loaded = load_library(session, Identifier::basic("NAMED"));
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(*loaded, named);
  EXPECT_FALSE(session.take_deferred_library(named));
  session.defer_library(named);
  archive_store(session).load_deferred_libraries(session);
  EXPECT_FALSE(session.take_deferred_library(named));
  EXPECT_TRUE(library_problems(session).empty());
}

TEST(LibraryLoading, MissingNamesAreRememberedUntilTheLibraryExists) {
  LibrarySession session;
  EXPECT_EQ(*load_library(session, Identifier::basic("lost")), LibraryKey::none());
  EXPECT_TRUE(session.has_failed_library(Identifier::basic("LOST")));
  LibraryKey added = session.add_library(Identifier::basic("Lost"));
  EXPECT_FALSE(session.has_failed_library(Identifier::basic("lost")));
  EXPECT_EQ(*load_library(session, Identifier::basic("lost")), added);
}

}  // namespace
}  // namespace archive

#include "runtime/interpreter/user_call_site.h"

#include <gtest/gtest.h>

#include "runtime/interpreter/context.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/module/module.h"

namespace runtime::interpreter {
namespace {

// A process of library work calls a user procedure, which calls a TEXTIO procedure of STD, which calls
// another STD procedure: frames of the process (bottom), the user procedure and the two STD procedures.
struct Frames {
  std::unique_ptr<module::Module> module = module::Module::create({}).value();
  std::uint32_t user_call = location("work", 20);   // the process's call of the user procedure
  std::uint32_t inner_call = location("work", 11);  // the user procedure's call of READ
  std::uint32_t std_call = location("std", 300);    // READ's call of the other STD procedure
  std::uint32_t std_error = location("std", 476);   // an assertion in the innermost STD procedure
  std::uint32_t ieee_error = location("ieee", 3036);
  std::uint32_t user_error = location("work", 30);
  std::uint32_t process = calling(user_call, location("work", 15));
  std::uint32_t procedure = calling(inner_call, location("work", 9));
  std::uint32_t read = calling(std_call, location("std", 290));
  std::uint32_t innermost = calling(0, location("std", 470));
  InterpreterContext context;

  std::uint32_t location(const char* library, std::uint32_t line) {
    return module->push_location({0, library, nullptr}, module::SourcePosition{1, 0, line, 5});
  }
  // A function whose body lies at `body` and whose code starts with a call carrying `site`.
  std::uint32_t calling(std::uint32_t site, std::uint32_t body) {
    std::uint32_t id = module->functions.declare();
    test::Assembler a;
    a.emit(mir::Opcode::Call, {a.constant(0), 0, mir::ABSENT_WORD, site});
    a.define(*module, id, 0, 0, 2);
    module->functions.entry(id).location = body;
    return id;
  }

  Frames() {
    context.module = module.get();
    context.stack.enter_bottom(2);
    for (std::uint32_t caller : {process, procedure, read})
      EXPECT_TRUE(context.stack.push_frame(CallerState{caller, 0, 0, 0xFFFFFFFFu}, 2));
    context.function_id = innermost;
  }
};

TEST(UserCallSite, ErrorsInBuiltInLibrariesAreLocatedAtTheInnermostCallFromUserCode) {
  Frames f;
  EXPECT_EQ(user_call_location(*f.module, f.context, f.std_error), f.inner_call);
  EXPECT_EQ(user_call_location(*f.module, f.context, f.ieee_error), f.inner_call);
  EXPECT_EQ(user_call_location(*f.module, f.context, f.user_error), f.user_error);
  EXPECT_EQ(user_call_location(*f.module, f.context, 0), 0u);
  // User code running a native IEEE operation, whose location names the IEEE library: left as it is.
  f.context.function_id = f.procedure;
  EXPECT_EQ(user_call_location(*f.module, f.context, f.ieee_error), f.ieee_error);
}

TEST(UserCallSite, ErrorsStayInTheBuiltInBodyWhenNoFrameLeadsToUserCode) {
  Frames f;
  // Only the bottom frame: nothing called the running code.
  InterpreterContext bottom;
  bottom.stack.enter_bottom(2);
  bottom.function_id = f.innermost;
  EXPECT_EQ(user_call_location(*f.module, bottom, f.std_error), f.std_error);
  // A saved caller of user code whose pc starts no call.
  ASSERT_TRUE(f.context.stack.push_frame(CallerState{f.module->functions.declare(), 0, 0, 0}, 2));
  EXPECT_EQ(user_call_location(*f.module, f.context, f.std_error), f.std_error);
}

TEST(UserCallSite, NativeCodeNamesItsCallFromUserCode) {
  Frames f;
  std::uint32_t native_site = f.location("work", 40);
  f.context.native_call_site = &native_site;
  EXPECT_EQ(user_call_location(*f.module, f.context, f.std_error), native_site);
  EXPECT_EQ(user_call_location(*f.module, f.context, f.user_error), f.user_error);
  // Native code entered from built-in code: the frames under it lead on.
  native_site = FRAMES_LEAD_ON;
  EXPECT_EQ(user_call_location(*f.module, f.context, f.std_error), f.inner_call);
  // Native code running user code.
  native_site = 0;
  EXPECT_EQ(user_call_location(*f.module, f.context, f.ieee_error), f.ieee_error);

  EXPECT_EQ(entering_call_site(*f.module, f.procedure, f.read, f.inner_call), f.inner_call);
  EXPECT_EQ(entering_call_site(*f.module, f.read, f.innermost, f.std_call), FRAMES_LEAD_ON);
  EXPECT_EQ(entering_call_site(*f.module, f.process, f.procedure, f.user_call), 0u);
}

TEST(UserCallSite, NativeCodeNamesTheFirstLocationOfTheModule) {
  Frames f;
  ASSERT_EQ(f.user_call, module::id_of(0));
  std::uint32_t native_site = f.user_call;
  f.context.native_call_site = &native_site;
  EXPECT_EQ(user_call_location(*f.module, f.context, f.std_error), f.user_call);
}

TEST(UserCallSite, OnlyTheStdAndIeeeLibrariesAreBuiltIn) {
  Frames f;
  EXPECT_TRUE(in_built_in_library(*f.module, f.std_call));
  EXPECT_TRUE(in_built_in_library(*f.module, f.ieee_error));
  EXPECT_FALSE(in_built_in_library(*f.module, f.user_call));
  EXPECT_FALSE(in_built_in_library(*f.module, 0));
  EXPECT_FALSE(in_built_in_library(*f.module, ~1000u));
  // An extended identifier \std\ names a library of the user's.
  EXPECT_FALSE(in_built_in_library(*f.module, f.module->push_location({1, "std", nullptr}, {1, 0, 1, 1})));
  EXPECT_TRUE(runs_built_in_code(*f.module, f.read));
  EXPECT_FALSE(runs_built_in_code(*f.module, f.process));
}

}  // namespace
}  // namespace runtime::interpreter

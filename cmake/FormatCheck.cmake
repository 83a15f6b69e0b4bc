# Fails when any C++ file of the tree differs from its clang-format form.
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format REQUIRED)
file(GLOB_RECURSE files
     ${SOURCE_DIR}/corvane/*.h ${SOURCE_DIR}/corvane/*.cpp
     ${SOURCE_DIR}/tavik-*/*.h ${SOURCE_DIR}/tavik-*/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format: files need formatting (run scripts/format.sh)")
endif()

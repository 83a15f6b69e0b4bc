# Embeds the source texts of the built-in libraries STD and IEEE in the corvane library.
#
# Included from a CMakeLists.txt, it defines tavik_embed_builtin_sources(TARGET): a generated C++ file pulls
# every text in with the assembler's .incbin and lists them in a name table, each with the SHA-256 of the
# text as embedded, and a content key. Run as a
# script (cmake -P) with OUTPUT, STD_DIR, GHDL_SRC, CORVANE_DIR, UTF8_CONVERTER and TEXT_DIR set, it writes that
# C++ file, and in TEXT_DIR the UTF-8 copies of the texts that are not plain ASCII.
#
# The content key also covers the code whose results the cached archives hold (the record layout and codec,
# the parser, the analyzer and the session): cached archives are decoded one unit at a time when first used,
# so a cache written by a program with another record layout, or analysed by another analyzer, must never be
# found.
#
# STD comes from corvane/builtin/std; IEEE (with the Synopsys packages) from Debian's ghdl-common.

set(TAVIK_BUILTIN_STD_SOURCES standard.vhdl textio.vhdl textio-body.vhdl env.vhdl std.sv)
# Name in the IEEE library = path under GHDL_SRC.
set(TAVIK_BUILTIN_IEEE_SOURCES
    "math_real.vhdl=ieee2008/math_real.vhdl"
    "math_real-body.vhdl=ieee2008/math_real-body.vhdl"
    "math_complex.vhdl=ieee2008/math_complex.vhdl"
    "math_complex-body.vhdl=ieee2008/math_complex-body.vhdl"
    "std_logic_1164.vhdl=ieee2008/std_logic_1164.vhdl"
    "std_logic_1164-body.vhdl=ieee2008/std_logic_1164-body.vhdl"
    "std_logic_textio.vhdl=ieee2008/std_logic_textio.vhdl"
    "numeric_bit.vhdl=ieee2008/numeric_bit.vhdl"
    "numeric_bit-body.vhdl=ieee2008/numeric_bit-body.vhdl"
    "numeric_std.vhdl=ieee2008/numeric_std.vhdl"
    "numeric_std-body.vhdl=ieee2008/numeric_std-body.vhdl"
    "numeric_bit_unsigned.vhdl=ieee2008/numeric_bit_unsigned.vhdl"
    "numeric_bit_unsigned-body.vhdl=ieee2008/numeric_bit_unsigned-body.vhdl"
    "numeric_std_unsigned.vhdl=ieee2008/numeric_std_unsigned.vhdl"
    "numeric_std_unsigned-body.vhdl=ieee2008/numeric_std_unsigned-body.vhdl"
    "ieee_bit_context.vhdl=ieee2008/ieee_bit_context.vhdl"
    "ieee_std_context.vhdl=ieee2008/ieee_std_context.vhdl"
    "fixed_float_types.vhdl=ieee2008/fixed_float_types.vhdl"
    "fixed_generic_pkg.vhdl=ieee2008/fixed_generic_pkg.vhdl"
    "fixed_generic_pkg-body.vhdl=ieee2008/fixed_generic_pkg-body.vhdl"
    "fixed_pkg.vhdl=ieee2008/fixed_pkg.vhdl"
    "float_generic_pkg.vhdl=ieee2008/float_generic_pkg.vhdl"
    "float_generic_pkg-body.vhdl=ieee2008/float_generic_pkg-body.vhdl"
    "float_pkg.vhdl=ieee2008/float_pkg.vhdl"
    "synopsys/std_logic_arith.vhdl=synopsys/std_logic_arith.vhdl"
    "synopsys/std_logic_signed.vhdl=synopsys/std_logic_signed.vhdl"
    "synopsys/std_logic_unsigned.vhdl=synopsys/std_logic_unsigned.vhdl")

# Fills OUT_NAMES, OUT_LIBRARIES and OUT_PATHS with the embedded files in table order.
function(tavik_builtin_source_table std_dir ghdl_src out_names out_libraries out_paths)
  set(names)
  set(libraries)
  set(paths)
  foreach(name ${TAVIK_BUILTIN_STD_SOURCES})
    list(APPEND names ${name})
    list(APPEND libraries std)
    list(APPEND paths ${std_dir}/${name})
  endforeach()
  foreach(entry ${TAVIK_BUILTIN_IEEE_SOURCES})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 relative)
    list(APPEND names ${name})
    list(APPEND libraries ieee)
    list(APPEND paths ${ghdl_src}/${relative})
  endforeach()
  set(${out_names} ${names} PARENT_SCOPE)
  set(${out_libraries} ${libraries} PARENT_SCOPE)
  set(${out_paths} ${paths} PARENT_SCOPE)
endfunction()

# Fills OUT_FILES with the files that fix the archived form of design units, in a stable order.
# The code whose output the cached archives hold: the record layout and its codec, the parser and the
# analyzer, the session that freezes units. A program built from other code never reads another's archives.
function(tavik_analysis_code_files corvane_dir out_files)
  file(GLOB_RECURSE files ${corvane_dir}/ast-core/*.h ${corvane_dir}/ast-core/*.cpp ${corvane_dir}/vhdl/*.h
       ${corvane_dir}/vhdl/*.cpp ${corvane_dir}/vhdl/*.def ${corvane_dir}/archive/*.h ${corvane_dir}/archive/*.cpp
       ${corvane_dir}/session/*.h ${corvane_dir}/session/*.cpp)
  list(FILTER files EXCLUDE REGEX "(_test|_bench)\\.cpp$|_test_support\\.h$")
  list(SORT files)
  set(${out_files} ${files} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  tavik_builtin_source_table(${STD_DIR} ${GHDL_SRC} names libraries paths)
  list(LENGTH names count)
  math(EXPR last "${count} - 1")
  set(assembly "")
  set(declarations "")
  set(rows "")
  # The key covers every name and text: a line per file with its library, name and SHA-256.
  set(manifest "")
  foreach(i RANGE ${last})
    list(GET names ${i} name)
    list(GET libraries ${i} library)
    list(GET paths ${i} path)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "built-in library source missing: ${path}")
    endif()
    file(SHA256 ${path} digest)
    string(APPEND manifest "${library}/${name} ${digest}\n")
    # A text of printable ASCII characters, tabs and line ends is UTF-8 as it is. Any other is embedded as the
    # UTF-8 copy the converter writes: the IEEE texts come in ISO 8859-1.
    file(READ ${path} text)
    string(LENGTH "${text}" text_length)
    file(SIZE ${path} size)
    string(REGEX MATCH "[^\t\n\r -~]" unusual "${text}")
    set(embedded ${path})
    if(NOT text_length EQUAL size OR NOT unusual STREQUAL "")
      set(embedded ${TEXT_DIR}/${i}.vhdl)
      execute_process(COMMAND ${UTF8_CONVERTER} ${path} ${embedded} RESULT_VARIABLE converted)
      if(NOT converted EQUAL 0)
        message(FATAL_ERROR "cannot convert ${path} to UTF-8")
      endif()
    endif()
    # The digest of the text as embedded, which the source files made from it carry.
    file(SHA256 ${embedded} text_digest)
    string(REGEX REPLACE "(..)" "0x\\1," digest_bytes ${text_digest})
    string(REGEX REPLACE ",$" "" digest_bytes ${digest_bytes})
    string(APPEND assembly "    \".balign 16\\n\"\n    \"tavik_builtin_${i}_begin:\\n\"\n"
           "    \".incbin \\\"${embedded}\\\"\\n\"\n    \"tavik_builtin_${i}_end:\\n\"\n")
    string(APPEND declarations "extern const char tavik_builtin_${i}_begin[];\nextern const char tavik_builtin_${i}_end[];\n")
    string(APPEND rows "    {\"${library}\", \"${name}\", tavik_builtin_${i}_begin, tavik_builtin_${i}_end,\n"
           "     {${digest_bytes}}},\n")
  endforeach()
  tavik_analysis_code_files(${CORVANE_DIR} code)
  foreach(path ${code})
    file(SHA256 ${path} digest)
    file(RELATIVE_PATH relative ${CORVANE_DIR} ${path})
    string(APPEND manifest "code/${relative} ${digest}\n")
  endforeach()
  string(SHA256 key "${manifest}")
  string(SUBSTRING ${key} 0 16 key)
  set(content "// Generated by cmake/EmbedBuiltinSources.cmake: the embedded built-in library sources.
#include \"builtin/embedded_table.h\"

asm(\".pushsection .rodata\\n\"
${assembly}    \".popsection\\n\");

extern \"C\" {
${declarations}}

namespace builtin::embedded {

const FileEntry FILES[] = {
${rows}};
const std::size_t FILE_COUNT = ${count};
const char CONTENT_KEY[] = \"${key}\";

}  // namespace builtin::embedded
")
  set(old "")
  if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${OUTPUT} "${content}")
  endif()
  return()
endif()

set(TAVIK_GHDL_SRC /usr/lib/ghdl/src CACHE PATH "Folder of Debian's ghdl-common VHDL sources (ieee2008, synopsys)")

# Adds the generated table of embedded sources to TARGET.
function(tavik_embed_builtin_sources target)
  set(std_dir ${CMAKE_CURRENT_SOURCE_DIR}/builtin/std)
  tavik_builtin_source_table(${std_dir} ${TAVIK_GHDL_SRC} names libraries paths)
  foreach(path ${paths})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "The built-in IEEE sources are read from Debian's ghdl-common package, and ${path} is "
                          "missing. Install it (bash scripts/install-deps.sh) or set TAVIK_GHDL_SRC.")
    endif()
  endforeach()
  tavik_analysis_code_files(${CMAKE_CURRENT_SOURCE_DIR} code)
  add_executable(builtin-text-utf8 ${CMAKE_CURRENT_SOURCE_DIR}/tools/builtin_text_utf8.cpp)
  target_compile_options(builtin-text-utf8 PRIVATE ${TAVIK_WARNINGS} -Werror)
  target_link_libraries(builtin-text-utf8 PRIVATE corvane_core)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/builtin_sources.cpp)
  set(text_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/builtin_texts)
  file(MAKE_DIRECTORY ${text_dir})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DSTD_DIR=${std_dir} -DGHDL_SRC=${TAVIK_GHDL_SRC}
            -DCORVANE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DUTF8_CONVERTER=$<TARGET_FILE:builtin-text-utf8>
            -DTEXT_DIR=${text_dir} -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBuiltinSources.cmake
    DEPENDS ${paths} ${code} ${CMAKE_SOURCE_DIR}/cmake/EmbedBuiltinSources.cmake builtin-text-utf8
    COMMENT "Embedding the built-in library sources"
    VERBATIM)
  # The assembler reads the texts: rebuild the object when one changes.
  set_source_files_properties(${output} PROPERTIES GENERATED TRUE OBJECT_DEPENDS "${paths}")
  target_sources(${target} PRIVATE ${output})
endfunction()

// The code dump: every intermediate-code function of the runtime module with its attributes and
// instructions, then the design's tables; written when TAVIK_DUMP_CODE names a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "util/result.h"

namespace runtime::module {
class Module;
}

namespace dump {

struct DumpError {
  std::string message;  // "cannot create the code dump <path>: <cause>"
};

// Nothing when TAVIK_DUMP_CODE is unset or empty.
util::Status<DumpError> dump_code(const runtime::module::Module& module);
util::Status<DumpError> write_code_dump(const runtime::module::Module& module, const std::string& path);

// Copies an instruction's text, replacing each heap address ("0x" and 16 hexadecimal digits whose top byte
// is 02 or 03, then " (i64: " and up to the next ")") with "r/o#k" or "r/w#k", k numbering the distinct
// addresses of one function from 0.
void append_with_heap_numbers(std::string& out, std::string_view text,
                              std::unordered_map<std::uint64_t, std::uint32_t>& numbers);

// FNV-1a 64 of the bytes.
std::uint64_t fnv1a(std::string_view bytes);

}  // namespace dump

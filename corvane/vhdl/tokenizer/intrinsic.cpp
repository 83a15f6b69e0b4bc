#include "vhdl/tokenizer/intrinsic.h"

#include <array>

#include "vhdl/lexer/lexer.h"

namespace vhdl_tokenizer {
namespace {

constexpr std::array<std::string_view, INTRINSIC_COUNT> NAMES = {"standard",
                                                                 "boolean",
                                                                 "bit",
                                                                 "character",
                                                                 "severity_level",
                                                                 "universal_integer",
                                                                 "universal_real",
                                                                 "integer",
                                                                 "real",
                                                                 "time",
                                                                 "delay_length",
                                                                 "now",
                                                                 "natural",
                                                                 "positive",
                                                                 "string",
                                                                 "boolean_vector",
                                                                 "bit_vector",
                                                                 "integer_vector",
                                                                 "real_vector",
                                                                 "time_vector",
                                                                 "file_open_kind",
                                                                 "file_open_status",
                                                                 "foreign",
                                                                 "textio_untruncated_read",
                                                                 "textio_write_real",
                                                                 "textio_read_real",
                                                                 "env_stop_status",
                                                                 "env_stop",
                                                                 "env_finish_status",
                                                                 "env_finish",
                                                                 "env_resolution_limit"};

}  // namespace

std::string_view intrinsic_name(Intrinsic intrinsic) { return NAMES[static_cast<std::size_t>(intrinsic)]; }

std::optional<Intrinsic> intrinsic_from_name(std::string_view text) {
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (vhdl_lexer::eq_ignore_ascii_case(NAMES[i], text)) return static_cast<Intrinsic>(i);
  return std::nullopt;
}

}  // namespace vhdl_tokenizer

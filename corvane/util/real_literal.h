// The value of a real literal written in a base from 2 to 16: the double nearest to its exact value.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/result.h"

namespace util {

enum class RealLiteralError {
  InvalidDigit,  // a character that is neither `_` nor a digit of the base
  Overflow,      // the nearest double lies beyond the largest finite one
};

// integer.fraction × base^exponent, rounded to nearest (ties to even); `_` in the digits is skipped.
// Values below the smallest subnormal round to zero.
Result<double, RealLiteralError> real_literal_value(std::string_view integer, std::string_view fraction,
                                                    unsigned base, std::int64_t exponent);

}  // namespace util

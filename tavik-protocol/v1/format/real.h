// Reals as text in the number-to-string layout of ECMAScript (1500, 0.0015, 1e+21, 1.5e-7).
#pragma once

#include <string>

namespace v1::format {

// Appends the text of a real: NaN, Infinity and -Infinity for the values that are not finite, 0 for zeros,
// otherwise the shortest digits that read back to the same value in the ECMAScript layout.
void append_real(double value, std::string& out);
std::string format_real(double value);

}  // namespace v1::format

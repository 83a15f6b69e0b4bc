// Archive records of VHDL diagnostics: severity, span, kind with the payload that the kind fixes, related
// declarations, span notes and the two flags; and the diagnostics of a unit or a file as one list.
#pragma once

#include <span>
#include <vector>

#include "archive/codec/wire.h"
#include "vhdl/ast/diagnostic.h"

namespace archive::codec {

Encoded encode_diagnostic(Writer& w, const vhdl_diagnostic::Diagnostic& diagnostic);
Decoded<vhdl_diagnostic::Diagnostic> decode_diagnostic(Reader& r);

// The count, then each diagnostic in key order; the reader refuses more than 32-bit keys can name.
Encoded encode_diagnostics(Writer& w, std::span<const vhdl_diagnostic::Diagnostic> diagnostics);
Decoded<std::vector<vhdl_diagnostic::Diagnostic>> decode_diagnostics(Reader& r);

inline void encode_span(Writer& w, source::file::Span span) {
  w.u32(span.start);
  w.u32(span.end);
}
inline bool get_span(Reader& r, source::file::Span& span, DecodeKind& error) {
  return r.get_u32(span.start, error) && r.get_u32(span.end, error);
}
inline Decoded<source::file::Span> decode_span(Reader& r) {
  source::file::Span span;
  DecodeKind error;
  if (!get_span(r, span, error)) return fail(error);
  return span;
}

}  // namespace archive::codec

// Archive records of VHDL diagnostics: severity, span, kind with its payload, extra spans, notes and flags.
#pragma once

#include "archive/codec/wire.h"
#include "vhdl/ast/diagnostic.h"

namespace archive::codec {

Encoded encode_diagnostic(Writer& w, const vhdl_diagnostic::Diagnostic& diagnostic);
Decoded<vhdl_diagnostic::Diagnostic> decode_diagnostic(Reader& r);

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

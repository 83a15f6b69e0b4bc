// Archive records of VHDL diagnostics: severity, span, kind with its payload, extra spans, notes and flags.
#pragma once

#include "archive/codec/wire.h"
#include "vhdl/ast/diagnostic.h"

namespace archive::codec {

Encoded encode_diagnostic(Writer& w, const vhdl_diagnostic::Diagnostic& diagnostic);
Decoded<vhdl_diagnostic::Diagnostic> decode_diagnostic(Reader& r);

void encode_span(Writer& w, source::file::Span span);
Decoded<source::file::Span> decode_span(Reader& r);

}  // namespace archive::codec

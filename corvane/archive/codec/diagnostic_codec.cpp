#include "archive/codec/diagnostic_codec.h"

#include <string>

#include "archive/codec/names_codec.h"
#include "archive/codec/node_codec.h"

namespace archive::codec {

using namespace vhdl_diagnostic;

namespace {

constexpr std::uint32_t SEVERITY_COUNT = 3;

Encoded encode_construct(Writer& w, vhdl_ast::ConstructId construct) {
  if (construct == vhdl_ast::NO_CONSTRUCT) {
    w.byte(0);
    return util::Unit{};
  }
  if (construct >= vhdl_ast::CONSTRUCT_COUNT) return refuse("the construct " + std::to_string(construct));
  w.byte(1);
  w.byte(construct);
  return util::Unit{};
}

Decoded<vhdl_ast::ConstructId> decode_construct(Reader& r) {
  auto present = r.variant(2);
  if (!present) return fail(present.error().kind);
  if (*present == 0) return vhdl_ast::NO_CONSTRUCT;
  auto construct = r.variant(vhdl_ast::CONSTRUCT_COUNT);
  if (!construct) return fail(construct.error().kind);
  return static_cast<vhdl_ast::ConstructId>(*construct);
}

Encoded encode_token(Writer& w, const TokenDescription& token) {
  w.byte(static_cast<std::uint8_t>(token.tag));
  switch (token.tag) {
    case TokenDescription::Tag::Text:
      w.string(token.text);
      return util::Unit{};
    case TokenDescription::Tag::Construct:
      if (token.construct >= vhdl_ast::CONSTRUCT_COUNT)
        return refuse("the construct " + std::to_string(token.construct));
      w.byte(token.construct);
      return util::Unit{};
    case TokenDescription::Tag::EndOfFile:
      return util::Unit{};
  }
  return refuse("a token description of no kind");
}

Decoded<TokenDescription> decode_token(Reader& r) {
  auto tag = r.variant(3);
  if (!tag) return fail(tag.error().kind);
  switch (*tag) {
    case 0: {
      auto text = r.string();
      if (!text) return fail(text.error().kind);
      return TokenDescription::of_text(*text);
    }
    case 1: {
      auto construct = r.variant(vhdl_ast::CONSTRUCT_COUNT);
      if (!construct) return fail(construct.error().kind);
      return TokenDescription::of_construct(static_cast<vhdl_ast::ConstructId>(*construct));
    }
    default:
      return TokenDescription::end_of_file();
  }
}

Encoded encode_payload(Writer&, const std::monostate&) { return util::Unit{}; }
Encoded encode_payload(Writer& w, const UnexpectedToken& p) {
  if (auto e = encode_token(w, p.found); !e) return e;
  w.u64(p.expected.size());
  for (const TokenDescription& token : p.expected)
    if (auto e = encode_token(w, token); !e) return e;
  return encode_construct(w, p.context);
}
Encoded encode_payload(Writer& w, const MissingToken& p) {
  if (auto e = encode_token(w, p.missing); !e) return e;
  return encode_construct(w, p.context);
}
Encoded encode_payload(Writer& w, const InvalidConstruct& p) {
  if (auto e = encode_construct(w, p.expected); !e) return e;
  return encode_construct(w, p.context);
}
Encoded encode_payload(Writer& w, const Delimiter& p) { return encode_token(w, p.delimiter); }
Encoded encode_payload(Writer& w, const MissingEnd& p) { return encode_construct(w, p.construct); }
Encoded encode_payload(Writer& w, const Text& p) {
  w.string(p.text);
  return util::Unit{};
}
Encoded encode_payload(Writer& w, const Name& p) { return encode_owned_designator(w, p.name); }
Encoded encode_payload(Writer& w, const AmbiguousName& p) {
  w.u64(p.candidates.size());
  for (EntityRef ref : p.candidates)
    if (auto e = encode_reference(w, ref); !e) return e;
  return util::Unit{};
}
Encoded encode_payload(Writer& w, const TypeMismatch& p) {
  if (auto e = encode_reference(w, p.expected); !e) return e;
  return encode_reference(w, p.found);
}
Encoded encode_unit_name_text(Writer& w, const UnitNameText& name) {
  switch (name.form) {
    case UnitNameText::Form::Primary:
      w.byte(0);
      return encode_identifier(w, name.first.view());
    case UnitNameText::Form::Architecture:
      w.byte(1);
      if (auto e = encode_identifier(w, name.first.view()); !e) return e;
      return encode_identifier(w, name.second.view());
    case UnitNameText::Form::PackageBody:
      w.byte(2);
      return encode_identifier(w, name.first.view());
    case UnitNameText::Form::Erroneous:
      w.byte(3);
      return util::Unit{};
  }
  return refuse("a unit name of no form");
}
Encoded encode_payload(Writer& w, const DesignUnitNotFound& p) {
  if (!p.library) {
    w.byte(0);
  } else {
    w.byte(1);
    if (!w.library_key(p.library.value)) return refuse("no mapping for library " + p.library.to_string());
  }
  return encode_unit_name_text(w, p.unit);
}
Encoded encode_payload(Writer& w, const CircularDependency& p) {
  w.u64(p.units.size());
  for (UnitId unit : p.units) {
    if (!unit) return refuse("a circular dependency through no unit");
    if (!w.unit_key(unit.value)) return unmapped_unit(unit.value);
  }
  return util::Unit{};
}
Encoded encode_payload(Writer& w, const WrongClass& p) {
  encode_entity_class(w, p.expected);
  return util::Unit{};
}

template <class P>
Decoded<Payload> decode_payload_as(Reader& r);

template <>
Decoded<Payload> decode_payload_as<std::monostate>(Reader&) {
  return Payload{};
}
template <>
Decoded<Payload> decode_payload_as<UnexpectedToken>(Reader& r) {
  UnexpectedToken p;
  auto found = decode_token(r);
  if (!found) return fail(found.error().kind);
  p.found = std::move(*found);
  auto expected = decode_vector<TokenDescription>(r, decode_token);
  if (!expected) return fail(expected.error().kind);
  p.expected = std::move(*expected);
  auto context = decode_construct(r);
  if (!context) return fail(context.error().kind);
  p.context = *context;
  return Payload{std::move(p)};
}
template <>
Decoded<Payload> decode_payload_as<MissingToken>(Reader& r) {
  MissingToken p;
  auto missing = decode_token(r);
  if (!missing) return fail(missing.error().kind);
  p.missing = std::move(*missing);
  auto context = decode_construct(r);
  if (!context) return fail(context.error().kind);
  p.context = *context;
  return Payload{std::move(p)};
}
template <>
Decoded<Payload> decode_payload_as<InvalidConstruct>(Reader& r) {
  auto expected = decode_construct(r);
  if (!expected) return fail(expected.error().kind);
  auto context = decode_construct(r);
  if (!context) return fail(context.error().kind);
  return Payload{InvalidConstruct{*expected, *context}};
}
template <>
Decoded<Payload> decode_payload_as<Delimiter>(Reader& r) {
  auto token = decode_token(r);
  if (!token) return fail(token.error().kind);
  return Payload{Delimiter{std::move(*token)}};
}
template <>
Decoded<Payload> decode_payload_as<MissingEnd>(Reader& r) {
  auto construct = decode_construct(r);
  if (!construct) return fail(construct.error().kind);
  return Payload{MissingEnd{*construct}};
}
template <>
Decoded<Payload> decode_payload_as<Text>(Reader& r) {
  auto text = r.string();
  if (!text) return fail(text.error().kind);
  return Payload{Text{std::string(*text)}};
}
template <>
Decoded<Payload> decode_payload_as<Name>(Reader& r) {
  auto name = decode_owned_designator(r);
  if (!name) return fail(name.error().kind);
  return Payload{Name{std::move(*name)}};
}
template <>
Decoded<Payload> decode_payload_as<AmbiguousName>(Reader& r) {
  auto candidates = decode_vector<EntityRef>(r, decode_reference);
  if (!candidates) return fail(candidates.error().kind);
  return Payload{AmbiguousName{std::move(*candidates)}};
}
template <>
Decoded<Payload> decode_payload_as<TypeMismatch>(Reader& r) {
  auto expected = decode_reference(r);
  if (!expected) return fail(expected.error().kind);
  auto found = decode_reference(r);
  if (!found) return fail(found.error().kind);
  return Payload{TypeMismatch{*expected, *found}};
}
template <>
Decoded<Payload> decode_payload_as<DesignUnitNotFound>(Reader& r) {
  DesignUnitNotFound p;
  auto present = r.tag();
  if (!present) return fail(present.error().kind);
  if (*present) {
    auto key = r.key();
    if (!key) return fail(key.error().kind);
    p.library.value = *key;
  }
  auto form = r.variant(4);
  if (!form) return fail(form.error().kind);
  constexpr UnitNameText::Form FORMS[] = {UnitNameText::Form::Primary, UnitNameText::Form::Architecture,
                                          UnitNameText::Form::PackageBody, UnitNameText::Form::Erroneous};
  p.unit.form = FORMS[*form];
  if (p.unit.form != UnitNameText::Form::Erroneous) {
    auto first = decode_owned_identifier(r);
    if (!first) return fail(first.error().kind);
    p.unit.first = std::move(*first);
  }
  if (p.unit.form == UnitNameText::Form::Architecture) {
    auto second = decode_owned_identifier(r);
    if (!second) return fail(second.error().kind);
    p.unit.second = std::move(*second);
  }
  return Payload{std::move(p)};
}
template <>
Decoded<Payload> decode_payload_as<CircularDependency>(Reader& r) {
  auto units = decode_vector<UnitId>(r, [](Reader& reader) -> Decoded<UnitId> {
    auto key = reader.key();
    if (!key) return fail(key.error().kind);
    return UnitId{*key};
  });
  if (!units) return fail(units.error().kind);
  return Payload{CircularDependency{std::move(*units)}};
}
template <>
Decoded<Payload> decode_payload_as<WrongClass>(Reader& r) {
  auto expected = decode_entity_class(r);
  if (!expected) return fail(expected.error().kind);
  return Payload{WrongClass{*expected}};
}

template <std::size_t... I>
Decoded<Payload> decode_payload(Reader& r, std::size_t index, std::index_sequence<I...>) {
  using Decoder = Decoded<Payload> (*)(Reader&);
  static constexpr Decoder DECODERS[] = {&decode_payload_as<std::variant_alternative_t<I, Payload>>...};
  return DECODERS[index](r);
}

}  // namespace

Encoded encode_diagnostic(Writer& w, const Diagnostic& diagnostic) {
  w.byte(static_cast<std::uint8_t>(diagnostic.severity));
  encode_span(w, diagnostic.span);
  w.u32(static_cast<std::uint32_t>(diagnostic.kind));
  w.u32(static_cast<std::uint32_t>(diagnostic.payload.index()));
  Encoded payload = std::visit([&](const auto& p) { return encode_payload(w, p); }, diagnostic.payload);
  if (!payload) return payload;
  w.u64(diagnostic.related.size());
  for (const RelatedDeclaration& related : diagnostic.related) {
    if (auto e = encode_reference(w, related.declaration); !e) return e;
    w.byte(static_cast<std::uint8_t>(related.label));
  }
  w.u64(diagnostic.notes.size());
  for (const RelatedNote& note : diagnostic.notes) {
    encode_span(w, note.span);
    if (auto e = encode_construct(w, note.label); !e) return e;
  }
  if (diagnostic.marker > 1) return refuse("the diagnostic marker " + std::to_string(diagnostic.marker));
  w.boolean(diagnostic.marker == 1);
  w.boolean(diagnostic.relaxable);
  return util::Unit{};
}

Decoded<Diagnostic> decode_diagnostic(Reader& r) {
  Diagnostic diagnostic;
  auto severity = r.variant(SEVERITY_COUNT);
  if (!severity) return fail(severity.error().kind);
  diagnostic.severity = static_cast<Severity>(*severity);
  auto span = decode_span(r);
  if (!span) return fail(span.error().kind);
  diagnostic.span = *span;
  auto kind = r.variant(static_cast<std::uint32_t>(VHDL_DIAGNOSTIC_KIND_COUNT));
  if (!kind) return fail(kind.error().kind);
  diagnostic.kind = static_cast<VhdlDiagnosticKind>(*kind);
  constexpr std::size_t PAYLOADS = std::variant_size_v<Payload>;
  auto payload_index = r.variant(static_cast<std::uint32_t>(PAYLOADS));
  if (!payload_index) return fail(payload_index.error().kind);
  auto payload = decode_payload(r, *payload_index, std::make_index_sequence<PAYLOADS>{});
  if (!payload) return fail(payload.error().kind);
  diagnostic.payload = std::move(*payload);
  auto related = decode_vector<RelatedDeclaration>(r, [](Reader& reader) -> Decoded<RelatedDeclaration> {
    auto declaration = decode_reference(reader);
    if (!declaration) return fail(declaration.error().kind);
    auto label = reader.variant(static_cast<std::uint32_t>(NOTE_LABEL_COUNT));
    if (!label) return fail(label.error().kind);
    return RelatedDeclaration{*declaration, static_cast<NoteLabel>(*label)};
  });
  if (!related) return fail(related.error().kind);
  diagnostic.related = std::move(*related);
  auto notes = decode_vector<RelatedNote>(r, [](Reader& reader) -> Decoded<RelatedNote> {
    auto note_span = decode_span(reader);
    if (!note_span) return fail(note_span.error().kind);
    auto label = decode_construct(reader);
    if (!label) return fail(label.error().kind);
    return RelatedNote{*note_span, *label};
  });
  if (!notes) return fail(notes.error().kind);
  diagnostic.notes = std::move(*notes);
  auto marker = r.boolean();
  if (!marker) return fail(marker.error().kind);
  diagnostic.marker = *marker ? 1 : 0;
  auto relaxable = r.boolean();
  if (!relaxable) return fail(relaxable.error().kind);
  diagnostic.relaxable = *relaxable;
  return diagnostic;
}

}  // namespace archive::codec

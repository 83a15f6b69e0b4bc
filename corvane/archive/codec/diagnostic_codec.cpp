#include "archive/codec/diagnostic_codec.h"

#include <string>
#include <type_traits>
#include <variant>

#include "archive/codec/names_codec.h"
#include "archive/codec/node_codec.h"

namespace archive::codec {

using namespace vhdl_diagnostic;

namespace {

constexpr std::uint32_t SEVERITY_COUNT = 3;
// A span note's item: 0 closed here, 1 the construct that starts there.
constexpr std::uint32_t NOTE_KIND_COUNT = 2;

// What a kind carries after its index, in wire order; each family has one Payload alternative.
enum class Family : std::uint8_t {
  None,
  UnexpectedToken,
  MissingToken,
  InvalidConstruct,
  Delimiter,
  Construct,
  Text,
  Designator,
  Identifier,
  AmbiguousName,
  TypeMismatch,
  DesignUnitNotFound,
  CircularDependency,
  WrongClass,
};

Family family(VhdlDiagnosticKind kind) {
  using K = VhdlDiagnosticKind;
  switch (kind) {
    case K::UnexpectedToken:
      return Family::UnexpectedToken;
    case K::MissingToken:
      return Family::MissingToken;
    case K::InvalidConstruct:
      return Family::InvalidConstruct;
    case K::UnclosedDelimiter:
    case K::UnmatchedDelimiter:
      return Family::Delimiter;
    case K::MissingEnd:
    case K::NamedNotAValue:
      return Family::Construct;
    case K::InvalidOperatorSymbol:
    case K::UnknownDirective:
    case K::UnknownIntrinsic:
      return Family::Text;
    case K::EndNameMismatch:
    case K::UndefinedName:
    case K::HiddenByOwnDeclaration:
    case K::MissingActual:
    case K::DuplicateAssociation:
    case K::SpecificationNotAllowed:
    case K::NotAnAttribute:
    case K::InvalidIndividualAssociation:
    case K::InvalidDefaultAssociation:
    case K::ElementResolutionExpected:
      return Family::Designator;
    case K::UnknownLibrary:
    case K::LessEqualForArrow:
    case K::MissingElement:
    case K::ArchitectureMismatch:
      return Family::Identifier;
    case K::AmbiguousName:
      return Family::AmbiguousName;
    case K::TypeMismatch:
      return Family::TypeMismatch;
    case K::DesignUnitNotFound:
      return Family::DesignUnitNotFound;
    case K::CircularDependency:
      return Family::CircularDependency;
    case K::WrongClass:
      return Family::WrongClass;
    default:
      return Family::None;
  }
}

// The Payload alternative that holds a family's fields.
template <class P, std::size_t I = 0>
constexpr std::size_t alternative() {
  if constexpr (std::is_same_v<std::variant_alternative_t<I, Payload>, P>)
    return I;
  else
    return alternative<P, I + 1>();
}
std::size_t alternative(Family f) {
  switch (f) {
    case Family::None:
      return alternative<std::monostate>();
    case Family::UnexpectedToken:
      return alternative<UnexpectedToken>();
    case Family::MissingToken:
      return alternative<MissingToken>();
    case Family::InvalidConstruct:
      return alternative<InvalidConstruct>();
    case Family::Delimiter:
      return alternative<Delimiter>();
    case Family::Construct:
      return alternative<Construct>();
    case Family::Text:
      return alternative<Text>();
    case Family::Designator:
    case Family::Identifier:
      return alternative<Name>();
    case Family::AmbiguousName:
      return alternative<AmbiguousName>();
    case Family::TypeMismatch:
      return alternative<TypeMismatch>();
    case Family::DesignUnitNotFound:
      return alternative<DesignUnitNotFound>();
    case Family::CircularDependency:
      return alternative<CircularDependency>();
    case Family::WrongClass:
      return alternative<WrongClass>();
  }
  return alternative<std::monostate>();
}

Encoded encode_construct(Writer& w, vhdl_ast::ConstructId construct) {
  if (construct >= vhdl_ast::CONSTRUCT_COUNT) return refuse("the construct " + std::to_string(construct));
  w.byte(construct);
  return util::Unit{};
}

Decoded<vhdl_ast::ConstructId> decode_construct(Reader& r) {
  auto construct = r.variant(vhdl_ast::CONSTRUCT_COUNT);
  if (!construct) return fail(construct.error().kind);
  return static_cast<vhdl_ast::ConstructId>(*construct);
}

// An optional construct: the tag byte, then the construct when there is one.
Encoded encode_optional_construct(Writer& w, vhdl_ast::ConstructId construct) {
  if (construct == vhdl_ast::NO_CONSTRUCT) {
    w.byte(0);
    return util::Unit{};
  }
  if (construct >= vhdl_ast::CONSTRUCT_COUNT) return refuse("the construct " + std::to_string(construct));
  w.byte(1);
  w.byte(construct);
  return util::Unit{};
}

Decoded<vhdl_ast::ConstructId> decode_optional_construct(Reader& r) {
  auto present = r.tag();
  if (!present) return fail(present.error().kind);
  if (!*present) return vhdl_ast::NO_CONSTRUCT;
  return decode_construct(r);
}

Encoded encode_token(Writer& w, const TokenDescription& token) {
  switch (token.tag) {
    case TokenDescription::Tag::Text:
      w.byte(0);
      w.string(token.text);
      return util::Unit{};
    case TokenDescription::Tag::Construct:
      w.byte(1);
      return encode_construct(w, token.construct);
    case TokenDescription::Tag::EndOfFile:
      w.byte(2);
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
      auto construct = decode_construct(r);
      if (!construct) return fail(construct.error().kind);
      return TokenDescription::of_construct(*construct);
    }
    default:
      return TokenDescription::end_of_file();
  }
}

Encoded encode_identifier_name(Writer& w, const names::OwnedDesignator& name) {
  using Kind = names::OwnedDesignator::Kind;
  if (name.kind() != Kind::Basic && name.kind() != Kind::Extended)
    return refuse("the designator " + name.plain() + " where an identifier belongs");
  return encode_identifier(w, name.identifier());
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

Decoded<UnitNameText> decode_unit_name_text(Reader& r) {
  constexpr UnitNameText::Form FORMS[] = {UnitNameText::Form::Primary, UnitNameText::Form::Architecture,
                                          UnitNameText::Form::PackageBody, UnitNameText::Form::Erroneous};
  auto form = r.variant(4);
  if (!form) return fail(form.error().kind);
  UnitNameText name;
  name.form = FORMS[*form];
  if (name.form != UnitNameText::Form::Erroneous) {
    auto first = decode_owned_identifier(r);
    if (!first) return fail(first.error().kind);
    name.first = std::move(*first);
  }
  if (name.form == UnitNameText::Form::Architecture) {
    auto second = decode_owned_identifier(r);
    if (!second) return fail(second.error().kind);
    name.second = std::move(*second);
  }
  return name;
}

// The payload's fields; the caller has checked that the payload is the family's alternative.
Encoded encode_payload(Writer& w, Family f, const Payload& payload) {
  switch (f) {
    case Family::None:
      return util::Unit{};
    case Family::UnexpectedToken: {
      const auto& p = std::get<UnexpectedToken>(payload);
      if (auto e = encode_token(w, p.found); !e) return e;
      w.u64(p.expected.size());
      for (const TokenDescription& token : p.expected)
        if (auto e = encode_token(w, token); !e) return e;
      return encode_optional_construct(w, p.context);
    }
    case Family::MissingToken: {
      const auto& p = std::get<MissingToken>(payload);
      if (auto e = encode_token(w, p.missing); !e) return e;
      return encode_optional_construct(w, p.context);
    }
    case Family::InvalidConstruct: {
      const auto& p = std::get<InvalidConstruct>(payload);
      if (auto e = encode_construct(w, p.expected); !e) return e;
      return encode_optional_construct(w, p.context);
    }
    case Family::Delimiter:
      return encode_token(w, std::get<Delimiter>(payload).delimiter);
    case Family::Construct:
      return encode_construct(w, std::get<Construct>(payload).construct);
    case Family::Text:
      w.string(std::get<Text>(payload).text);
      return util::Unit{};
    case Family::Designator:
      return encode_owned_designator(w, std::get<Name>(payload).name);
    case Family::Identifier:
      return encode_identifier_name(w, std::get<Name>(payload).name);
    case Family::AmbiguousName: {
      const auto& p = std::get<AmbiguousName>(payload);
      w.u64(p.candidates.size());
      for (EntityRef candidate : p.candidates)
        if (auto e = encode_unit_node(w, candidate); !e) return e;
      return util::Unit{};
    }
    case Family::TypeMismatch: {
      const auto& p = std::get<TypeMismatch>(payload);
      if (auto e = encode_unit_node(w, p.expected); !e) return e;
      return encode_unit_node(w, p.found);
    }
    case Family::DesignUnitNotFound: {
      const auto& p = std::get<DesignUnitNotFound>(payload);
      if (!p.library) return refuse("a missing design unit " + p.unit.text() + " of no library");
      if (!w.library_key(p.library.value)) return refuse("no mapping for library " + p.library.to_string());
      return encode_unit_name_text(w, p.unit);
    }
    case Family::CircularDependency: {
      const auto& p = std::get<CircularDependency>(payload);
      w.u64(p.units.size());
      for (UnitId unit : p.units) {
        if (!unit) return refuse("a circular dependency through no unit");
        if (!w.unit_key(unit.value)) return unmapped_unit(unit.value);
      }
      return util::Unit{};
    }
    case Family::WrongClass:
      encode_entity_class(w, std::get<WrongClass>(payload).expected);
      return util::Unit{};
  }
  return refuse("a diagnostic payload of no family");
}

Decoded<Payload> decode_payload(Reader& r, Family f) {
  switch (f) {
    case Family::None:
      return Payload{};
    case Family::UnexpectedToken: {
      auto found = decode_token(r);
      if (!found) return fail(found.error().kind);
      auto expected = decode_vector<TokenDescription>(r, decode_token);
      if (!expected) return fail(expected.error().kind);
      auto context = decode_optional_construct(r);
      if (!context) return fail(context.error().kind);
      return Payload{UnexpectedToken{std::move(*found), std::move(*expected), *context}};
    }
    case Family::MissingToken: {
      auto missing = decode_token(r);
      if (!missing) return fail(missing.error().kind);
      auto context = decode_optional_construct(r);
      if (!context) return fail(context.error().kind);
      return Payload{MissingToken{std::move(*missing), *context}};
    }
    case Family::InvalidConstruct: {
      auto expected = decode_construct(r);
      if (!expected) return fail(expected.error().kind);
      auto context = decode_optional_construct(r);
      if (!context) return fail(context.error().kind);
      return Payload{InvalidConstruct{*expected, *context}};
    }
    case Family::Delimiter: {
      auto token = decode_token(r);
      if (!token) return fail(token.error().kind);
      return Payload{Delimiter{std::move(*token)}};
    }
    case Family::Construct: {
      auto construct = decode_construct(r);
      if (!construct) return fail(construct.error().kind);
      return Payload{Construct{*construct}};
    }
    case Family::Text: {
      auto text = r.string();
      if (!text) return fail(text.error().kind);
      return Payload{Text{std::string(*text)}};
    }
    case Family::Designator: {
      auto name = decode_owned_designator(r);
      if (!name) return fail(name.error().kind);
      return Payload{Name{std::move(*name)}};
    }
    case Family::Identifier: {
      auto identifier = decode_owned_identifier(r);
      if (!identifier) return fail(identifier.error().kind);
      return Payload{Name{names::OwnedDesignator::of(identifier->view())}};
    }
    case Family::AmbiguousName: {
      auto candidates = decode_vector<EntityRef>(r, decode_unit_node);
      if (!candidates) return fail(candidates.error().kind);
      return Payload{AmbiguousName{std::move(*candidates)}};
    }
    case Family::TypeMismatch: {
      auto expected = decode_unit_node(r);
      if (!expected) return fail(expected.error().kind);
      auto found = decode_unit_node(r);
      if (!found) return fail(found.error().kind);
      return Payload{TypeMismatch{*expected, *found}};
    }
    case Family::DesignUnitNotFound: {
      auto library = r.key();
      if (!library) return fail(library.error().kind);
      auto unit = decode_unit_name_text(r);
      if (!unit) return fail(unit.error().kind);
      DesignUnitNotFound p;
      p.library.value = *library;
      p.unit = std::move(*unit);
      return Payload{std::move(p)};
    }
    case Family::CircularDependency: {
      auto units = decode_vector<UnitId>(r, [](Reader& reader) -> Decoded<UnitId> {
        auto key = reader.key();
        if (!key) return fail(key.error().kind);
        return UnitId{*key};
      });
      if (!units) return fail(units.error().kind);
      return Payload{CircularDependency{std::move(*units)}};
    }
    case Family::WrongClass: {
      auto expected = decode_entity_class(r);
      if (!expected) return fail(expected.error().kind);
      return Payload{WrongClass{*expected}};
    }
  }
  return fail(DecodeKind::Refused);
}

Decoded<RelatedDeclaration> decode_related(Reader& r) {
  auto declaration = decode_unit_node(r);
  if (!declaration) return fail(declaration.error().kind);
  auto label = r.variant(static_cast<std::uint32_t>(NOTE_LABEL_COUNT));
  if (!label) return fail(label.error().kind);
  return RelatedDeclaration{*declaration, static_cast<NoteLabel>(*label)};
}

// A span note: the span, then 0 for closed here or 1 and the construct that starts there.
Encoded encode_note(Writer& w, const RelatedNote& note) {
  encode_span(w, note.span);
  if (note.label == vhdl_ast::NO_CONSTRUCT) {
    w.byte(0);
    return util::Unit{};
  }
  w.byte(1);
  return encode_construct(w, note.label);
}

Decoded<RelatedNote> decode_note(Reader& r) {
  auto span = decode_span(r);
  if (!span) return fail(span.error().kind);
  auto item = r.variant(NOTE_KIND_COUNT);
  if (!item) return fail(item.error().kind);
  if (*item == 0) return RelatedNote{*span, vhdl_ast::NO_CONSTRUCT};
  auto construct = decode_construct(r);
  if (!construct) return fail(construct.error().kind);
  return RelatedNote{*span, *construct};
}

}  // namespace

Encoded encode_diagnostic(Writer& w, const Diagnostic& diagnostic) {
  if (static_cast<std::size_t>(diagnostic.kind) >= VHDL_DIAGNOSTIC_KIND_COUNT)
    return refuse("the diagnostic kind " + std::to_string(static_cast<int>(diagnostic.kind)));
  Family f = family(diagnostic.kind);
  // The detail of a failed static check (the value and its bounds) is for the message shown at analysis;
  // its record carries no payload, so a unit read back reports the check without it.
  bool dropped_detail =
      carries_static_detail(diagnostic.kind) && std::holds_alternative<Text>(diagnostic.payload);
  if (diagnostic.payload.index() != alternative(f) && !dropped_detail)
    return refuse("a diagnostic of kind " + std::string(code(diagnostic.kind)) +
                  " with the payload of another kind");
  if (static_cast<std::uint32_t>(diagnostic.severity) >= SEVERITY_COUNT)
    return refuse("the severity " + std::to_string(static_cast<int>(diagnostic.severity)));
  if (diagnostic.marker > 1) return refuse("the diagnostic marker " + std::to_string(diagnostic.marker));
  w.byte(static_cast<std::uint8_t>(diagnostic.severity));
  encode_span(w, diagnostic.span);
  w.byte(static_cast<std::uint8_t>(diagnostic.kind));
  if (auto e = encode_payload(w, f, dropped_detail ? Payload{} : diagnostic.payload); !e) return e;
  w.u64(diagnostic.related.size());
  for (const RelatedDeclaration& related : diagnostic.related) {
    if (auto e = encode_unit_node(w, related.declaration); !e) return e;
    if (static_cast<std::size_t>(related.label) >= NOTE_LABEL_COUNT)
      return refuse("the note label " + std::to_string(static_cast<int>(related.label)));
    w.byte(static_cast<std::uint8_t>(related.label));
  }
  w.u64(diagnostic.notes.size());
  for (const RelatedNote& note : diagnostic.notes)
    if (auto e = encode_note(w, note); !e) return e;
  // The first flag says that the diagnostic is not reported: a marked one that is not relaxable.
  w.boolean(diagnostic.marker == 1 && !diagnostic.relaxable);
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
  auto payload = decode_payload(r, family(diagnostic.kind));
  if (!payload) return fail(payload.error().kind);
  diagnostic.payload = std::move(*payload);
  auto related = decode_vector<RelatedDeclaration>(r, decode_related);
  if (!related) return fail(related.error().kind);
  diagnostic.related = std::move(*related);
  auto notes = decode_vector<RelatedNote>(r, decode_note);
  if (!notes) return fail(notes.error().kind);
  diagnostic.notes = std::move(*notes);
  auto hidden = r.boolean();
  if (!hidden) return fail(hidden.error().kind);
  diagnostic.marker = *hidden ? 1 : 0;
  auto relaxable = r.boolean();
  if (!relaxable) return fail(relaxable.error().kind);
  diagnostic.relaxable = *relaxable;
  return diagnostic;
}

Encoded encode_diagnostics(Writer& w, std::span<const Diagnostic> diagnostics) {
  w.u64(diagnostics.size());
  for (const Diagnostic& diagnostic : diagnostics)
    if (auto e = encode_diagnostic(w, diagnostic); !e) return e;
  return util::Unit{};
}

Decoded<std::vector<Diagnostic>> decode_diagnostics(Reader& r) {
  auto diagnostics = decode_vector<Diagnostic>(r, decode_diagnostic);
  if (!diagnostics) return fail(diagnostics.error().kind);
  return diagnostics;
}

}  // namespace archive::codec

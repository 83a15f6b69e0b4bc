#include "archive/codec/diagnostic_codec.h"

#include <gtest/gtest.h>

namespace archive::codec {
namespace {

using namespace vhdl_diagnostic;
using Bytes = std::vector<std::uint8_t>;

Bytes encoded(const Diagnostic& diagnostic) {
  Bytes out;
  Writer w(out);
  EXPECT_TRUE(encode_diagnostic(w, diagnostic));
  return out;
}

TEST(DiagnosticCodecTest, EveryPayloadRoundTrips) {
  using ast_core::EntityRef;
  EntityRef ref{ast_core::UnitId::from_index(1), ast_core::NodeId::from_index(128)};
  std::vector<Diagnostic> cases = {
      Diagnostic::error(VhdlDiagnosticKind::UnexpectedToken, {1, 2},
                        UnexpectedToken{TokenDescription::of_text(";"),
                                        {TokenDescription::of_construct(3), TokenDescription::end_of_file()},
                                        70}),
      Diagnostic::error(VhdlDiagnosticKind::MissingToken, {1, 2},
                        MissingToken{TokenDescription::of_text(")"), 0}),
      Diagnostic::error(VhdlDiagnosticKind::InvalidConstruct, {1, 2},
                        InvalidConstruct{4, vhdl_ast::NO_CONSTRUCT}),
      Diagnostic::error(VhdlDiagnosticKind::UnclosedDelimiter, {1, 2},
                        Delimiter{TokenDescription::of_text("(")}),
      Diagnostic::error(VhdlDiagnosticKind::MissingEnd, {1, 2}, MissingEnd{9}),
      Diagnostic::error(VhdlDiagnosticKind::UnknownDirective, {1, 2}, Text{"pragma \xC3\xA9"}),
      Diagnostic::error(VhdlDiagnosticKind::UndefinedName, {1, 2},
                        Name{names::OwnedDesignator::of(names::Identifier::extended("a\\b"))}),
      Diagnostic::error(VhdlDiagnosticKind::UndefinedName, {1, 2},
                        Name{names::OwnedDesignator::of_operator(names::Operator::Concat)}),
      Diagnostic::error(VhdlDiagnosticKind::UndefinedName, {1, 2},
                        Name{names::OwnedDesignator::of_character(U'x')}),
      Diagnostic::error(VhdlDiagnosticKind::AmbiguousName, {1, 2}, AmbiguousName{{ref, EntityRef{}}}),
      Diagnostic::error(VhdlDiagnosticKind::TypeMismatch, {1, 2}, TypeMismatch{ref, ref}),
      Diagnostic::error(VhdlDiagnosticKind::DesignUnitNotFound, {1, 2},
                        DesignUnitNotFound{ast_core::LibraryId::from_index(2),
                                           UnitNameText::architecture(names::Identifier::basic("e"),
                                                                      names::Identifier::basic("rtl"))}),
      Diagnostic::error(
          VhdlDiagnosticKind::CircularDependency, {1, 2},
          CircularDependency{{ast_core::UnitId::from_index(0), ast_core::UnitId::from_index(3)}}),
      Diagnostic::error(VhdlDiagnosticKind::WrongClass, {1, 2}, WrongClass{vhdl_ast::EntityClass::Units}),
  };
  cases[0].related.push_back({ref, NoteLabel::FormalDeclared});
  cases[0].notes.push_back({{5, 9}, 70});
  cases[0].notes.push_back({{5, 9}, vhdl_ast::NO_CONSTRUCT});
  cases[0].marker = 1;
  cases[0].relaxable = true;
  cases[0].severity = Severity::Note;
  for (const Diagnostic& diagnostic : cases) {
    Bytes bytes = encoded(diagnostic);
    Reader r(bytes);
    auto decoded = decode_diagnostic(r);
    ASSERT_TRUE(decoded) << message(decoded.error());
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(decoded->payload.index(), diagnostic.payload.index());
    EXPECT_EQ(decoded->related, diagnostic.related);
    EXPECT_EQ(decoded->notes.size(), diagnostic.notes.size());
    EXPECT_EQ(decoded->severity, diagnostic.severity);
    EXPECT_EQ(decoded->marker, diagnostic.marker);
    EXPECT_EQ(encoded(*decoded), bytes);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      Reader prefix(std::span<const std::uint8_t>(bytes).first(n));
      EXPECT_FALSE(decode_diagnostic(prefix));
    }
  }
}

TEST(DiagnosticCodecTest, LayoutAndRefusals) {
  Diagnostic plain = Diagnostic::error(VhdlDiagnosticKind::NotStatic, {0, 128});
  // Severity, span, kind, payload variant, no related items, no notes, the two flags.
  auto kind = static_cast<std::uint8_t>(VhdlDiagnosticKind::NotStatic);
  EXPECT_EQ(encoded(plain), (Bytes{0x00, 0x00, 0x80, 0x01, kind, 0x00, 0x00, 0x00, 0x00, 0x00}));
  struct Case {
    std::size_t position;
    std::uint8_t value;
    DecodeKind error;
  };
  const Case cases[] = {
      {0, 3, DecodeKind::Refused},      // severity
      {5, 13, DecodeKind::Refused},     // payload variant
      {8, 2, DecodeKind::InvalidBool},  // marker
      {9, 2, DecodeKind::InvalidBool},  // relaxable
  };
  for (const Case& c : cases) {
    Bytes bytes = encoded(plain);
    bytes[c.position] = c.value;
    Reader r(bytes);
    auto decoded = decode_diagnostic(r);
    ASSERT_FALSE(decoded) << c.position;
    EXPECT_EQ(decoded.error().kind, c.error) << c.position;
  }
  Diagnostic with_note = plain;
  with_note.notes.push_back({{1, 1}, 70});
  Bytes note = encoded(with_note);
  EXPECT_EQ(note[note.size() - 4], 0x01);
  EXPECT_EQ(note[note.size() - 3], 0x46);
  note[note.size() - 3] = 71;
  Reader r(note);
  EXPECT_EQ(decode_diagnostic(r).error().kind, DecodeKind::Refused);
  Diagnostic with_related = plain;
  with_related.related.push_back(
      {ast_core::EntityRef{ast_core::UnitId::from_index(0), ast_core::NodeId::from_index(128)},
       NoteLabel::Candidate});
  Bytes related = encoded(with_related);
  // The reference (key pair), then the label.
  // The count, the reference (variant 1, unit 0, node 128), then the label.
  EXPECT_EQ(Bytes(related.begin() + 6, related.begin() + 12), (Bytes{0x01, 0x01, 0x00, 0x80, 0x01, 0x01}));
  related[11] = 9;
  Reader r2(related);
  EXPECT_EQ(decode_diagnostic(r2).error().kind, DecodeKind::Refused);
}

}  // namespace
}  // namespace archive::codec

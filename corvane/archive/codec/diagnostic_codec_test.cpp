#include "archive/codec/diagnostic_codec.h"

#include <gtest/gtest.h>

#include <optional>

#include "analyze/file_reports.h"
#include "vhdl/ast/diagnostic_message.h"

namespace archive::codec {
namespace {

using namespace vhdl_diagnostic;
using ast_core::EntityRef;
using ast_core::NodeId;
using ast_core::UnitId;
using Bytes = std::vector<std::uint8_t>;
using K = VhdlDiagnosticKind;

Bytes encoded(const Diagnostic& diagnostic) {
  Bytes out;
  Writer w(out);
  auto status = encode_diagnostic(w, diagnostic);
  EXPECT_TRUE(status) << message(status.error());
  return out;
}

std::uint8_t index(K kind) { return static_cast<std::uint8_t>(kind); }

EntityRef node(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{UnitId::from_index(unit), NodeId::from_index(node)};
}

Name designator(names::Identifier id) { return Name{names::OwnedDesignator::of(id)}; }

// One record of each payload family, some with related items, notes and flags.
std::vector<Diagnostic> family_cases() {
  std::vector<Diagnostic> cases = {
      Diagnostic::error(K::UnexpectedToken, {1, 2},
                        UnexpectedToken{TokenDescription::of_text(";"),
                                        {TokenDescription::of_construct(3), TokenDescription::end_of_file()},
                                        70}),
      Diagnostic::error(K::MissingToken, {1, 2}, MissingToken{TokenDescription::of_text(")"), 0}),
      Diagnostic::error(K::InvalidConstruct, {1, 2}, InvalidConstruct{4, vhdl_ast::NO_CONSTRUCT}),
      Diagnostic::error(K::UnclosedDelimiter, {1, 2}, Delimiter{TokenDescription::of_text("(")}),
      Diagnostic::error(K::UnmatchedDelimiter, {1, 2}, Delimiter{TokenDescription::end_of_file()}),
      Diagnostic::error(K::MissingEnd, {1, 2}, Construct{9}),
      Diagnostic::error(K::InvalidOperatorSymbol, {1, 2}, Text{"a\"b"}),
      Diagnostic::error(K::UnknownDirective, {1, 2}, Text{"pragma \xC3\xA9"}),
      Diagnostic::error(K::UnknownIntrinsic, {1, 2}, Text{""}),
      Diagnostic::error(K::EndNameMismatch, {1, 2},
                        Name{names::OwnedDesignator::of_operator(names::Operator::Concat)}),
      Diagnostic::error(K::EndNameMismatch, {1, 2}, designator(names::Identifier::extended("a\\b"))),
      Diagnostic::error(K::UndefinedName, {1, 2}, Name{names::OwnedDesignator::of_character(U'\u00e9')}),
      Diagnostic::error(K::InvalidDefaultAssociation, {1, 2}, designator(names::Identifier::basic("g"))),
      Diagnostic::error(K::UnknownLibrary, {1, 2}, designator(names::Identifier::extended("Lib"))),
      Diagnostic::error(K::LessEqualForArrow, {1, 2}, designator(names::Identifier::basic("f"))),
      Diagnostic::error(K::MissingElement, {1, 2}, designator(names::Identifier::basic("e"))),
      Diagnostic::error(K::ArchitectureMismatch, {1, 2}, designator(names::Identifier::basic("rtl"))),
      Diagnostic::error(K::AmbiguousName, {1, 2}, AmbiguousName{{node(1, 128), node(0, 0)}}),
      Diagnostic::error(K::TypeMismatch, {1, 2}, TypeMismatch{node(1, 128), node(2, 3)}),
      Diagnostic::error(K::DesignUnitNotFound, {1, 2},
                        DesignUnitNotFound{ast_core::LibraryId::from_index(2),
                                           UnitNameText::architecture(names::Identifier::basic("e"),
                                                                      names::Identifier::basic("rtl"))}),
      Diagnostic::error(K::DesignUnitNotFound, {1, 2},
                        DesignUnitNotFound{ast_core::LibraryId::from_index(0),
                                           UnitNameText::package_body(names::Identifier::extended("p"))}),
      Diagnostic::error(K::CircularDependency, {1, 2},
                        CircularDependency{{UnitId::from_index(0), UnitId::from_index(3)}}),
      Diagnostic::error(K::WrongClass, {1, 2}, WrongClass{vhdl_ast::EntityClass::Sequence}),
      Diagnostic::error(K::InvalidDefaultAssociation, {1, 2}, designator(names::Identifier::basic("x"))),
      Diagnostic::error(K::ElementResolutionExpected, {1, 2},
                        designator(names::Identifier::basic("resolved"))),
      Diagnostic::error(K::DuplicateConfiguration, {1, 2}),
  };
  cases[0].related.push_back({node(1, 128), NoteLabel::FormalDeclared});
  cases[0].related.push_back({node(0, 0), NoteLabel::PreviousDeclaration});
  cases[0].notes.push_back({{5, 9}, 70});
  cases[0].notes.push_back({{5, 9}, vhdl_ast::NO_CONSTRUCT});
  cases[0].marker = 1;
  cases[0].relaxable = true;
  cases[0].severity = Severity::Note;
  cases[1].severity = Severity::Warning;
  return cases;
}

TEST(DiagnosticCodecTest, EveryPayloadFamilyRoundTrips) {
  for (const Diagnostic& diagnostic : family_cases()) {
    SCOPED_TRACE(std::string(code(diagnostic.kind)));
    Bytes bytes = encoded(diagnostic);
    Reader r(bytes);
    auto decoded = decode_diagnostic(r);
    ASSERT_TRUE(decoded) << message(decoded.error());
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(decoded->kind, diagnostic.kind);
    EXPECT_EQ(decoded->payload.index(), diagnostic.payload.index());
    EXPECT_EQ(decoded->span.start, diagnostic.span.start);
    EXPECT_EQ(decoded->related, diagnostic.related);
    ASSERT_EQ(decoded->notes.size(), diagnostic.notes.size());
    for (std::size_t i = 0; i < diagnostic.notes.size(); ++i)
      EXPECT_EQ(decoded->notes[i].label, diagnostic.notes[i].label);
    EXPECT_EQ(decoded->severity, diagnostic.severity);
    EXPECT_EQ(analyze::reported_diagnostic(*decoded), analyze::reported_diagnostic(diagnostic));
    EXPECT_EQ(decoded->relaxable, diagnostic.relaxable);
    // The message reads the same from the decoded record.
    EXPECT_EQ(session::diagnostic_message(*decoded), session::diagnostic_message(diagnostic));
    EXPECT_EQ(encoded(*decoded), bytes);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      Reader prefix(std::span<const std::uint8_t>(bytes).first(n));
      auto cut = decode_diagnostic(prefix);
      ASSERT_FALSE(cut) << n;
      EXPECT_EQ(cut.error().kind, DecodeKind::EndOfInput) << n;
    }
  }
}

// Damaged records give an error or a record that the writer takes again and that reads back the same.
TEST(DiagnosticCodecTest, DamagedBytesGiveAnErrorOrASoundRecord) {
  for (const Diagnostic& diagnostic : family_cases()) {
    const Bytes bytes = encoded(diagnostic);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      for (std::uint8_t value : {0x00, 0x01, 0x02, 0x46, 0x7F, 0x80, 0xFF}) {
        Bytes damaged = bytes;
        damaged[i] = value;
        Reader r(damaged);
        auto decoded = decode_diagnostic(r);
        if (!decoded) continue;
        Bytes again;
        Writer w(again);
        ASSERT_TRUE(encode_diagnostic(w, *decoded)) << code(diagnostic.kind) << " " << i << " " << int(value);
        Reader r2(again);
        auto reread = decode_diagnostic(r2);
        ASSERT_TRUE(reread);
        EXPECT_EQ(encoded(*reread), again);
      }
  }
}

TEST(DiagnosticCodecTest, ExactlyTheKindsWithoutPayloadAreOneByte) {
  std::size_t without_payload = 0;
  for (std::size_t k = 0; k < VHDL_DIAGNOSTIC_KIND_COUNT; ++k) {
    Bytes out;
    Writer w(out);
    if (!encode_diagnostic(w, Diagnostic::error(static_cast<K>(k), {0, 0}))) continue;
    ++without_payload;
    // Severity, span, the kind's one byte, no related items, no notes, the two flags.
    EXPECT_EQ(out, (Bytes{0, 0, 0, static_cast<std::uint8_t>(k), 0, 0, 0, 0})) << k;
  }
  EXPECT_EQ(without_payload, 90u);
}

TEST(DiagnosticCodecTest, TheHiddenFlagMarksWhatIsNotReported) {
  struct Case {
    std::uint8_t marker;
    bool relaxable;
    Bytes flags;
  };
  const Case cases[] = {{0, false, {0, 0}}, {1, false, {1, 0}}, {0, true, {0, 1}}, {1, true, {0, 1}}};
  for (const Case& c : cases) {
    Diagnostic diagnostic = Diagnostic::error(K::NotStatic, {0, 0});
    diagnostic.marker = c.marker;
    diagnostic.relaxable = c.relaxable;
    Bytes bytes = encoded(diagnostic);
    EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), c.flags) << int(c.marker) << c.relaxable;
    Reader r(bytes);
    auto decoded = decode_diagnostic(r);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(analyze::reported_diagnostic(*decoded), analyze::reported_diagnostic(diagnostic));
    EXPECT_EQ(decoded->relaxable, c.relaxable);
  }
}

TEST(DiagnosticCodecTest, ByteFixtures) {
  EXPECT_EQ(encoded(Diagnostic::error(K::NotStatic, {0, 128})),
            (Bytes{0x00, 0x00, 0x80, 0x01, index(K::NotStatic), 0x00, 0x00, 0x00, 0x00}));

  Diagnostic mismatch = Diagnostic::error(K::TypeMismatch, {5, 9}, TypeMismatch{node(1, 128), node(0, 3)});
  mismatch.severity = Severity::Warning;
  mismatch.related.push_back({node(2, 4), NoteLabel::Candidate});
  mismatch.notes.push_back({{5, 6}, 70});
  mismatch.notes.push_back({{7, 7}, vhdl_ast::NO_CONSTRUCT});
  mismatch.marker = 1;
  EXPECT_EQ(encoded(mismatch), (Bytes{
                                   0x01, 0x05, 0x09, 26,    // warning, span, type-mismatch
                                   0x01, 0x80, 0x01,        // expected: unit 1, node 128
                                   0x00, 0x03,              // found: unit 0, node 3
                                   0x01, 0x02, 0x04, 0x01,  // one related item: unit 2, node 4, candidate
                                   0x02, 0x05, 0x06, 0x01,  // two notes: 5..6, the construct
                                   70,   0x07, 0x07, 0x00,  // binding indication starts; 7..7 closed here
                                   0x01, 0x00,              // hidden, not relaxable
                               }));

  Diagnostic missing = Diagnostic::error(
      K::DesignUnitNotFound, {0, 0},
      DesignUnitNotFound{
          ast_core::LibraryId::from_index(2),
          UnitNameText::architecture(names::Identifier::basic("e"), names::Identifier::basic("rtl"))});
  // The library key before the unit name: architecture, entity e, architecture rtl.
  EXPECT_EQ(encoded(missing), (Bytes{0, 0, 0, 31, 0x02, 0x01, 0x01, 'e', 0x03, 'r', 't', 'l', 0, 0, 0, 0}));

  Diagnostic unexpected =
      Diagnostic::error(K::UnexpectedToken, {0, 0},
                        UnexpectedToken{TokenDescription::end_of_file(), {}, vhdl_ast::NO_CONSTRUCT});
  // End of file, an empty expected list, no construct after.
  EXPECT_EQ(encoded(unexpected), (Bytes{0, 0, 0, 0, 0x02, 0x00, 0x00, 0, 0, 0, 0}));

  Diagnostic library =
      Diagnostic::error(K::UnknownLibrary, {0, 0}, designator(names::Identifier::extended("a\\b")));
  // The identifier's display text, the inner backslash doubled.
  EXPECT_EQ(encoded(library), (Bytes{0, 0, 0, 30, 0x06, '\\', 'a', '\\', '\\', 'b', '\\', 0, 0, 0, 0}));

  Diagnostic end_name =
      Diagnostic::error(K::EndNameMismatch, {0, 0}, Name{names::OwnedDesignator::of_character(U'x')});
  // A designator: variant 2, a character of one byte.
  EXPECT_EQ(encoded(end_name), (Bytes{0, 0, 0, 15, 0x02, 0x01, 'x', 0, 0, 0, 0}));
}

TEST(DiagnosticCodecTest, TheReaderChecksEveryField) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<DecodeKind> error;
  };
  const std::uint8_t ambiguous = index(K::AmbiguousName);
  const Case cases[] = {
      {"severity 3 before anything else", {0x03}, DecodeKind::Refused},
      {"a fifth span byte above 15", {0, 0x80, 0x80, 0x80, 0x80, 0x10}, DecodeKind::VarintOverflow},
      {"a span that runs backwards", {0, 5, 2, 6, 0, 0, 0, 0}, std::nullopt},
      {"kind 119", {0, 0, 0, 119}, DecodeKind::Refused},
      {"an empty token text", {0, 0, 0, 3, 0x00, 0x00, 0, 0, 0, 0}, std::nullopt},
      {"type-mismatch's last key index 0xFFFFFFFF",
       {0, 0, 0, 26, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       DecodeKind::Refused},
      {"kind 0 written in two bytes", {0, 0, 0, 0x80, 0x00, 0x02, 0x00, 0x00, 0, 0, 0, 0}, std::nullopt},
      {"related label 8", {0, 0, 0, 6, 0x01, 0x00, 0x00, 8, 0, 0, 0}, std::nullopt},
      {"related label 9", {0, 0, 0, 6, 0x01, 0x00, 0x00, 9, 0, 0, 0}, DecodeKind::Refused},
      {"related unit index 0xFFFFFFFF",
       {0, 0, 0, 6, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       DecodeKind::Refused},
      {"related node index 0xFFFFFFFF",
       {0, 0, 0, 6, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       DecodeKind::Refused},
      {"related unit's fifth byte 0x10",
       {0, 0, 0, 6, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x10},
       DecodeKind::VarintOverflow},
      {"note item 0x00: closed here", {0, 0, 0, 6, 0, 0x01, 1, 2, 0x00, 0, 0}, std::nullopt},
      {"note item 0x01 0x46", {0, 0, 0, 6, 0, 0x01, 1, 2, 0x01, 0x46, 0, 0}, std::nullopt},
      {"note item 0x01 0x48", {0, 0, 0, 6, 0, 0x01, 1, 2, 0x01, 0x48, 0, 0}, DecodeKind::Refused},
      {"note item 0x02", {0, 0, 0, 6, 0, 0x01, 1, 2, 0x02, 0, 0}, DecodeKind::Refused},
      {"hidden byte 2", {0, 0, 0, 6, 0, 0, 2, 0}, DecodeKind::InvalidBool},
      {"relaxable byte 2", {0, 0, 0, 6, 0, 0, 0, 2}, DecodeKind::InvalidBool},
      {"optional construct tag 2", {0, 0, 0, 1, 0x02, 0x02}, DecodeKind::InvalidOptionTag},
      {"optional construct 72", {0, 0, 0, 1, 0x02, 0x01, 72}, DecodeKind::Refused},
      {"construct 72", {0, 0, 0, 5, 72}, DecodeKind::Refused},
      {"token description 3", {0, 0, 0, 3, 0x03}, DecodeKind::Refused},
      {"token text not UTF-8", {0, 0, 0, 3, 0x00, 0x01, 0xFF}, DecodeKind::InvalidUtf8},
      {"token text past the end", {0, 0, 0, 3, 0x00, 0x05, 'a'}, DecodeKind::EndOfInput},
      {"identifier text no identifier", {0, 0, 0, 30, 0x03, 'a', ' ', 'b'}, DecodeKind::Refused},
      {"identifier text not UTF-8", {0, 0, 0, 61, 0x01, 0xC3}, DecodeKind::InvalidUtf8},
      {"designator 3", {0, 0, 0, 22, 0x03}, DecodeKind::Refused},
      {"operator 35", {0, 0, 0, 22, 0x01, 35}, DecodeKind::Refused},
      {"character of five bytes",
       {0, 0, 0, 22, 0x02, 0x05, 'a', 'b', 'c', 'd', 'e'},
       DecodeKind::InvalidChar},
      {"library index 0xFFFFFFFF", {0, 0, 0, 31, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, DecodeKind::Refused},
      {"unit name 4", {0, 0, 0, 31, 0x00, 0x04}, DecodeKind::Refused},
      {"entity class 19", {0, 0, 0, 51, 19}, DecodeKind::Refused},
      {"candidate node index 0xFFFFFFFF",
       {0, 0, 0, ambiguous, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       DecodeKind::Refused},
      {"a candidate count past the input", {0, 0, 0, ambiguous, 0x7F, 0x00, 0x00}, DecodeKind::EndOfInput},
  };
  for (const Case& c : cases) {
    Reader r(c.bytes);
    auto decoded = decode_diagnostic(r);
    if (!c.error) {
      ASSERT_TRUE(decoded) << c.what << ": " << message(decoded.error());
      EXPECT_EQ(r.remaining(), 0u) << c.what;
      continue;
    }
    ASSERT_FALSE(decoded) << c.what;
    EXPECT_EQ(decoded.error().kind, *c.error) << c.what;
  }
  // What the accepted forms read as.
  Bytes closed = {0, 0, 0, 6, 0, 0x01, 1, 2, 0x00, 0, 0};
  Reader r(closed);
  auto note = decode_diagnostic(r);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->notes[0].label, vhdl_ast::NO_CONSTRUCT);
  Bytes two_byte_kind = {0, 0, 0, 0x80, 0x00, 0x02, 0x00, 0x00, 0, 0, 0, 0};
  Reader k(two_byte_kind);
  auto unexpected = decode_diagnostic(k);
  ASSERT_TRUE(unexpected);
  EXPECT_TRUE(std::holds_alternative<UnexpectedToken>(unexpected->payload));
}

TEST(DiagnosticCodecTest, TheWriterRefusesWhatTheRecordCannotHold) {
  Diagnostic without_node = Diagnostic::error(K::DuplicateDeclaration, {0, 0});
  without_node.related.push_back(
      {EntityRef{UnitId::from_index(1), NodeId{}}, NoteLabel::PreviousDeclaration});
  const Diagnostic cases[] = {
      Diagnostic::error(K::UndefinedName, {0, 0}),
      Diagnostic::error(K::NotStatic, {0, 0}, designator(names::Identifier::basic("x"))),
      Diagnostic::error(K::UnknownLibrary, {0, 0},
                        Name{names::OwnedDesignator::of_operator(names::Operator::And)}),
      Diagnostic::error(K::MissingEnd, {0, 0}, Construct{vhdl_ast::NO_CONSTRUCT}),
      Diagnostic::error(K::DesignUnitNotFound, {0, 0},
                        DesignUnitNotFound{{}, UnitNameText::primary(names::Identifier::basic("e"))}),
      Diagnostic::error(K::TypeMismatch, {0, 0}, TypeMismatch{node(0, 1), EntityRef{}}),
      without_node,
  };
  for (const Diagnostic& diagnostic : cases) {
    Bytes out;
    Writer w(out);
    EXPECT_FALSE(encode_diagnostic(w, diagnostic)) << code(diagnostic.kind);
  }
}

TEST(DiagnosticCodecTest, TheDetailOfAFailedStaticCheckIsNotStored) {
  Diagnostic detailed = Diagnostic::error(K::StaticCheckFailed, {3, 5}, Text{"20 is outside 0 to 10"});
  detailed.severity = Severity::Warning;
  Diagnostic plain = detailed;
  plain.payload = {};
  EXPECT_EQ(encoded(detailed), encoded(plain));
  Bytes bytes = encoded(detailed);
  Reader r(bytes);
  auto back = decode_diagnostic(r);
  ASSERT_TRUE(back) << message(back.error());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back->payload));
  EXPECT_EQ(back->kind, K::StaticCheckFailed);
  EXPECT_EQ(back->severity, Severity::Warning);
}

TEST(DiagnosticCodecTest, UnitAndLibraryKeysAreTranslated) {
  KeyTranslation translation{
      [](std::uint32_t key) { return key == UnitId::from_index(5).value ? ~1u : 0u; },
      [](std::uint32_t key) { return key == ast_core::LibraryId::from_index(4).value ? ~0u : 0u; }};
  Diagnostic cycle =
      Diagnostic::error(K::CircularDependency, {0, 0}, CircularDependency{{UnitId::from_index(5)}});
  cycle.related.push_back({node(5, 2), NoteLabel::BecauseOfThis});
  Bytes out;
  Writer w(out, &translation);
  ASSERT_TRUE(encode_diagnostic(w, cycle));
  EXPECT_EQ(out, (Bytes{0, 0, 0, 32, 0x01, 0x01, 0x01, 0x01, 0x02, 0x07, 0, 0, 0}));
  Diagnostic missing = Diagnostic::error(
      K::DesignUnitNotFound, {0, 0}, DesignUnitNotFound{ast_core::LibraryId::from_index(4), UnitNameText{}});
  out.clear();
  ASSERT_TRUE(encode_diagnostic(w, missing));
  EXPECT_EQ(out, (Bytes{0, 0, 0, 31, 0x00, 0x03, 0, 0, 0, 0}));
  // A unit that the archive does not hold cannot be written.
  Diagnostic foreign = Diagnostic::error(K::AmbiguousName, {0, 0}, AmbiguousName{{node(6, 0)}});
  auto refused = encode_diagnostic(w, foreign);
  ASSERT_FALSE(refused);
  EXPECT_EQ(message(refused.error()), "A value cannot be serialized: no mapping for design unit u6");
}

TEST(DiagnosticCodecTest, TheListOfDiagnostics) {
  Bytes empty;
  Writer w(empty);
  ASSERT_TRUE(encode_diagnostics(w, {}));
  EXPECT_EQ(empty, Bytes{0x00});
  Reader r(empty);
  auto none = decode_diagnostics(r);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  std::vector<Diagnostic> two = {Diagnostic::error(K::NotStatic, {0, 1}),
                                 Diagnostic::error(K::NotReadable, {2, 3})};
  Bytes bytes;
  Writer w2(bytes);
  ASSERT_TRUE(encode_diagnostics(w2, two));
  EXPECT_EQ(bytes[0], 0x02);
  Reader r2(bytes);
  auto decoded = decode_diagnostics(r2);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->size(), 2u);
  EXPECT_EQ((*decoded)[1].kind, K::NotReadable);
  // A count above what follows ends the input early.
  bytes[0] = 0x03;
  Reader r3(bytes);
  EXPECT_EQ(decode_diagnostics(r3).error().kind, DecodeKind::EndOfInput);
}

}  // namespace
}  // namespace archive::codec

#include "archive/archived_units.h"
#include "archive/record_positions.h"

#include <gtest/gtest.h>

namespace archive {
namespace {

using namespace vhdl_ast;
using session::LibraryKey;
using session::UnitKey;

const ast_core::UnitId FIRST_EXTERNAL = ast_core::UnitId::from_index(EXTERNAL_POSITIONS);

constexpr std::string_view TEXT = "package p is end;\n";

// An archive of one unit, archived at position 0 and entered as u7 of library l2; its one dependency is the
// external unit at position 1 (the first external, as records name it), entered as u3 with 4 nodes.
struct OneUnit {
  ArchivedUnits units;

  explicit OneUnit(const DesignUnit& unit, bool restored = false) {
    std::vector<std::uint8_t> encoded;
    codec::Writer w(encoded);
    EXPECT_TRUE(codec::encode_design_unit(w, unit, util::Sha256Digest{}));
    units.body.assign(encoded.begin(), encoded.end());
    units.path = "lib.clib";
    units.payloads = {{0, units.body.size()}};
    units.unit_files = {0};
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(TEXT.data()), TEXT.size());
    units.files = {restored
                       ? source::file::SourceFile::restored(source::file::MemoryName{"p.vhd"},
                                                            source::file::SourceEncoding::Utf8, {})
                       : *source::file::SourceFile::create_named(source::file::MemoryName{"p.vhd"}, bytes,
                                                                 source::file::SourceEncoding::Utf8)};
    units.file_names = {"p.vhd"};
    units.unit_keys = {UnitKey::from_index(7), UnitKey::from_index(3)};
    units.node_counts = {unit.size(), 4};
    units.library_keys = {LibraryKey::from_index(2)};
  }
  std::string failure() {
    auto decoded = decode_archived_unit(units, 0);
    EXPECT_FALSE(decoded);
    return decoded ? std::string() : decoded.error().message;
  }
};

// A package with a reference to node 2 of the external unit, at position 1.
DesignUnit package_unit() {
  DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(0));
  unit.set_library(ast_core::LibraryId::from_index(0));
  unit.set_dependencies({FIRST_EXTERNAL});
  unit.push(SimpleName{names::Identifier::basic("x"), EntityRef{FIRST_EXTERNAL, NodeId::from_index(2)}, {}},
            Span{0, 17});
  unit.set_root(NodeId::from_index(0));
  return unit;
}

TEST(ArchivedUnitsTest, DecodingGivesTheSessionKeys) {
  OneUnit one(package_unit());
  auto decoded = decode_archived_unit(one.units, 0);
  ASSERT_TRUE(decoded) << decoded.error().display();
  const DesignUnit& unit = *(*decoded)->unit;
  EXPECT_EQ(unit.id(), UnitKey::from_index(7));
  EXPECT_EQ(unit.library(), LibraryKey::from_index(2));
  ASSERT_EQ(unit.dependencies().size(), 1u);
  EXPECT_EQ(unit.dependencies()[0], UnitKey::from_index(3));
  EXPECT_EQ(unit.node(NodeId::from_index(0)).get_if<SimpleName>()->target.unit, UnitKey::from_index(3));
  EXPECT_EQ(unit.source_file(), one.units.files[0].get());
}

TEST(ArchivedUnitsTest, ReferencesAndSpansAreChecked) {
  OneUnit missing_node(package_unit());
  missing_node.units.node_counts[1] = 2;
  EXPECT_EQ(missing_node.failure(), "design unit 0 refers to missing node u1073741824:n2");

  DesignUnit outside = package_unit();
  outside.push(OthersChoice{}, Span{3, 40});
  EXPECT_EQ(OneUnit(outside).failure(), "design unit 0: span 3..40 is outside of p.vhd");
  // A file taken on trust has no text to check against.
  EXPECT_TRUE(decode_archived_unit(OneUnit(outside, true).units, 0));

  DesignUnit diagnosed = package_unit();
  auto diagnostic = vhdl_diagnostic::Diagnostic::error(
      vhdl_diagnostic::VhdlDiagnosticKind::DuplicateDeclaration, Span{0, 1});
  diagnostic.severity = vhdl_diagnostic::Severity::Warning;
  diagnostic.related.push_back({EntityRef{ast_core::UnitId::from_index(0), NodeId::from_index(5)}});
  diagnosed.push_diagnostic(diagnostic);
  EXPECT_EQ(OneUnit(diagnosed).failure(), "design unit 0 refers to missing node u0:n5");
}

TEST(ArchivedUnitsTest, ReferencesNameTheUnitItselfOrADependency) {
  // A second external unit, in the list but not a dependency of the unit.
  const ast_core::UnitId second_external = ast_core::UnitId::from_index(EXTERNAL_POSITIONS + 1);
  auto referring = [](EntityRef target) {
    DesignUnit unit = package_unit();
    unit.push(SimpleName{names::Identifier::basic("y"), target, {}}, Span{0, 17});
    return unit;
  };
  auto with_second = [](OneUnit one) {
    one.units.unit_keys.push_back(UnitKey::from_index(5));
    one.units.node_counts.push_back(4);
    return one;
  };
  EXPECT_EQ(with_second(OneUnit(referring(EntityRef{second_external, NodeId::from_index(1)}))).failure(),
            "design unit 0 refers to u1073741825:n1, not a dependency");
  // A position past the list, and an archived unit that is not the unit itself.
  EXPECT_EQ(OneUnit(referring(EntityRef{second_external, {}})).failure(),
            "design unit 0 refers to u1073741825:n0, not a dependency");
  EXPECT_EQ(OneUnit(referring(EntityRef{ast_core::UnitId::from_index(1), {}})).failure(),
            "design unit 0 refers to u1:n0, not a dependency");

  // A reference to a node of the unit itself takes the unit's session key.
  OneUnit own(referring(EntityRef{ast_core::UnitId::from_index(0), NodeId::from_index(0)}));
  auto decoded = decode_archived_unit(own.units, 0);
  ASSERT_TRUE(decoded) << decoded.error().display();
  EXPECT_EQ((*decoded)->unit->node(NodeId::from_index(1)).get_if<SimpleName>()->target,
            (EntityRef{UnitKey::from_index(7), NodeId::from_index(0)}));
}

TEST(ArchivedUnitsTest, NodeLinksAreRekeyedAndForeignMapsRefused) {
  DesignUnit linked = package_unit();
  linked.set_origin(NodeId::from_index(0), EntityRef{FIRST_EXTERNAL, NodeId::from_index(3)});
  OneUnit one(linked);
  auto decoded = decode_archived_unit(one.units, 0);
  ASSERT_TRUE(decoded) << decoded.error().display();
  EXPECT_EQ((*decoded)->unit->origin(NodeId::from_index(0)),
            (EntityRef{UnitKey::from_index(3), NodeId::from_index(3)}));
  linked.set_origin(NodeId::from_index(0), EntityRef{FIRST_EXTERNAL, NodeId::from_index(4)});
  EXPECT_EQ(OneUnit(linked).failure(), "design unit 0 refers to missing node u1073741824:n4");

  // Static values and role spans have no place in a unit: a record that holds some is refused.
  struct Case {
    std::size_t count_from_end;  // the map's count, counted from the end of a record without diagnostics
    std::vector<std::uint8_t> entry;
    std::string message;
  };
  const Case cases[] = {
      {4, {0x00}, "design unit 0: the unit has static values, which are kept in node slots here"},
      {2, {0x00, 0x01, 0x00, 0x01}, "design unit 0: the unit has role spans, which no node keeps here"},
  };
  for (const Case& c : cases) {
    OneUnit foreign(package_unit());
    BodyBytes& body = foreign.units.body;
    std::size_t at = body.size() - c.count_from_end;
    ASSERT_EQ(body[at], 0);
    body[at] = 1;
    body.insert(body.begin() + static_cast<std::ptrdiff_t>(at + 1), c.entry.begin(), c.entry.end());
    foreign.units.payloads = {{0, body.size()}};
    EXPECT_EQ(foreign.failure(), c.message);
  }
}

// A unit whose last field, the diagnostics, holds one warning.
DesignUnit unit_with_warning(vhdl_diagnostic::Diagnostic diagnostic) {
  DesignUnit unit = package_unit();
  diagnostic.severity = vhdl_diagnostic::Severity::Warning;
  unit.push_diagnostic(std::move(diagnostic));
  return unit;
}

TEST(ArchivedUnitsTest, DiagnosticDecodeErrorsAreCorrupt) {
  using vhdl_diagnostic::VhdlDiagnosticKind;
  OneUnit flags(
      unit_with_warning(vhdl_diagnostic::Diagnostic::error(VhdlDiagnosticKind::NotStatic, Span{0, 1})));
  flags.units.body.back() = 2;  // the relaxable flag
  auto decoded = decode_archived_unit(flags.units, 0);
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error().kind, ArchiveErrorKind::Corrupt);
  EXPECT_EQ(decoded.error().message, "design unit 0: Found a bool that wasn't 0 or 1");

  // The library of a missing unit must be one that the archive lists: its report names it.
  vhdl_diagnostic::DesignUnitNotFound payload{
      ast_core::LibraryId::from_index(1),
      vhdl_diagnostic::UnitNameText::primary(names::Identifier::basic("e"))};
  auto not_found =
      vhdl_diagnostic::Diagnostic::error(VhdlDiagnosticKind::DesignUnitNotFound, Span{0, 1}, payload);
  EXPECT_EQ(OneUnit(unit_with_warning(not_found)).failure(), "design unit 0 refers to missing library lib1");
  payload.library = ast_core::LibraryId::from_index(0);
  not_found.payload = payload;
  OneUnit known(unit_with_warning(not_found));
  auto read = decode_archived_unit(known.units, 0);
  ASSERT_TRUE(read) << read.error().display();
  const auto& diagnostic = (*read)->unit->diagnostics()[0];
  EXPECT_EQ(std::get<vhdl_diagnostic::DesignUnitNotFound>(diagnostic.payload).library,
            LibraryKey::from_index(2));
}

TEST(ArchivedUnitsTest, UnitsOfAnImageByPosition) {
  // The package of position 0 depends on one external unit, which the image lists but holds no record of.
  OneUnit one(package_unit());
  ArchiveImage image;
  image.body = one.units.body;
  image.payloads = one.units.payloads;
  image.library.files.resize(1);
  image.library.files[0].location.text = "p.vhd";
  image.library.units.resize(1);
  image.library.external_units.resize(1);
  image.library.libraries.resize(2);
  ArchivedUnits units = archived_units_by_position("lib.clib", image);
  EXPECT_EQ(units.unit_keys, (std::vector<UnitKey>{UnitKey::from_index(0), UnitKey::from_index(1)}));
  EXPECT_EQ(units.node_counts, (std::vector<std::size_t>{1, ArchivedUnits::ABSENT}));
  // Records name the archived unit by its place and the external one apart; other positions name none.
  EXPECT_EQ(units.listed(0), 0u);
  EXPECT_EQ(units.listed(EXTERNAL_POSITIONS), 1u);
  EXPECT_EQ(units.listed(1), std::nullopt);
  EXPECT_EQ(units.listed(EXTERNAL_POSITIONS + 1), std::nullopt);
  EXPECT_EQ(units.listed(EXTERNAL_POSITIONS - 1), std::nullopt);
  // The reference into the external unit names a node that no record shows.
  EXPECT_EQ(decode_archived_unit(units, 0).error().message,
            "design unit 0 refers to missing node u1073741824:n2");
  units.node_counts[1] = 3;
  auto decoded = decode_archived_unit(units, 0);
  ASSERT_TRUE(decoded) << decoded.error().display();
  EXPECT_EQ((*decoded)->unit->id(), UnitKey::from_index(0));
  EXPECT_TRUE((*decoded)->unit->source_file()->is_restored());
}

TEST(ArchivedUnitsTest, DiagnosticKeysAreTranslated) {
  auto units = [](std::uint32_t stored) -> std::uint32_t {
    return ~stored == 0 ? UnitKey::from_index(7).value : ~stored == 1 ? UnitKey::from_index(3).value : 0;
  };
  auto libraries = [](std::uint32_t stored) -> std::uint32_t {
    return ~stored == 0 ? LibraryKey::from_index(2).value : 0;
  };
  vhdl_diagnostic::Diagnostic cycle;
  cycle.payload = vhdl_diagnostic::CircularDependency{
      {ast_core::UnitId::from_index(1), ast_core::UnitId::from_index(9), ast_core::UnitId::from_index(0)}};
  translate_diagnostic_keys(cycle, units, libraries);
  // The unit that the archive does not know leaves the cycle.
  EXPECT_EQ(std::get<vhdl_diagnostic::CircularDependency>(cycle.payload).units,
            (std::vector<ast_core::UnitId>{UnitKey::from_index(3), UnitKey::from_index(7)}));
  vhdl_diagnostic::Diagnostic not_found;
  not_found.payload = vhdl_diagnostic::DesignUnitNotFound{ast_core::LibraryId::from_index(0), {}};
  not_found.related.push_back({EntityRef{ast_core::UnitId::from_index(1), NodeId::from_index(2)}});
  translate_diagnostic_keys(not_found, units, libraries);
  EXPECT_EQ(std::get<vhdl_diagnostic::DesignUnitNotFound>(not_found.payload).library,
            LibraryKey::from_index(2));
  EXPECT_EQ(not_found.related[0].declaration.unit, UnitKey::from_index(3));
  EXPECT_EQ(not_found.related[0].declaration.node, NodeId::from_index(2));
}

}  // namespace
}  // namespace archive

#include "report/vhdl_reports.h"

#include <gtest/gtest.h>

#include <string>

namespace report {
namespace {

using ast_core::EntityRef;
using ast_core::NodeId;
using ast_core::UnitId;
using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::NoteLabel;
using K = vhdl_diagnostic::VhdlDiagnosticKind;

std::shared_ptr<const source::file::SourceFile> file(std::string_view path, std::string_view text) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return *source::file::SourceFile::create_named(source::file::PathName{std::string(path)}, bytes,
                                                 source::file::SourceEncoding::Utf8);
}

// Unit 1 lives in a.vhd and holds nodes 0 to 9 at offset = node index; every other unit is gone.
class FakeContext final : public ReportContext {
 public:
  explicit FakeContext(std::shared_ptr<const source::file::SourceFile> source) : source_(std::move(source)) {}
  std::string unit_text(UnitId unit) const override {
    return unit.index() == 1 ? "work.p" : "u" + std::to_string(unit.index());
  }
  std::string describe_node(EntityRef node) const override { return unit_text(node.unit) + " at a.vhd:1:1"; }
  std::string describe_type(EntityRef type) const override { return unit_text(type.unit); }
  std::string library_name(ast_core::LibraryId) const override { return "work"; }
  std::optional<NodeSite> node_site(EntityRef node) const override {
    if (node.unit.index() != 1 || node.node.index() > 9) return std::nullopt;
    return NodeSite{source_, {node.node.index(), node.node.index() + 1}};
  }

 private:
  std::shared_ptr<const source::file::SourceFile> source_;
};

EntityRef ref(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{UnitId::from_index(unit), NodeId::from_index(node)};
}

TEST(VhdlReports, DiagnosticBecomesAReportWithRelatedNotesFirst) {
  auto source = file("a.vhd", "constant c : integer := c;\n");
  FakeContext context(source);
  Diagnostic d =
      Diagnostic::error(K::HiddenByOwnDeclaration, {24, 25},
                        vhdl_diagnostic::Name{names::OwnedDesignator::of(names::Identifier::basic("c"))});
  d.related = {{ref(1, 9), NoteLabel::HiddenBy}, {ref(7, 2), NoteLabel::TakenToDenote}};
  d.notes = {{{0, 8}, 37}, {{3, 4}, vhdl_ast::NO_CONSTRUCT}};
  mark_relaxable(d, true);
  AnalysisReport r = report_vhdl_diagnostic(context, UnitId::from_index(1), source, d);
  EXPECT_EQ(
      r.serialize(),
      R"({"type":"diagnostic","severity":"warning","code":"hidden-by-own-declaration",)"
      R"("message":"`c` is hidden by its own declaration here","relaxable":true,"unit":"work.p",)"
      R"("location":{"file":"a.vhd","start":{"line":1,"column":25,"offset":24},"end":{"line":1,"column":26,)"
      R"("offset":25}},"notes":[{"message":"hidden by this declaration","location":{"file":"a.vhd",)"
      R"("start":{"line":1,"column":10,"offset":9},"end":{"line":1,"column":11,"offset":10}}},)"
      R"x({"message":"taken to denote this declaration, in u7 (removed)"},)x"
      R"({"message":"the object declaration starts here","location":{"file":"a.vhd","start":{"line":1,)"
      R"("column":1,"offset":0},"end":{"line":1,"column":9,"offset":8}}},)"
      R"({"message":"closed here at the latest","location":{"file":"a.vhd","start":{"line":1,"column":4,)"
      R"("offset":3},"end":{"line":1,"column":5,"offset":4}}}]})");
}

TEST(VhdlReports, WithoutUnitOrSourceThereIsNoUnitAndNoLocation) {
  FakeContext context(nullptr);
  Diagnostic d = Diagnostic::error(K::InvalidCharacter, {1, 2});
  d.notes = {{{0, 1}, vhdl_ast::NO_CONSTRUCT}};
  d.related = {{ref(1, 2), NoteLabel::Candidate}};
  AnalysisReport r = report_vhdl_diagnostic(context, UnitId::none(), nullptr, d);
  EXPECT_EQ(
      r.serialize(),
      R"({"type":"diagnostic","severity":"error","code":"invalid-character","message":"invalid character",)"
      R"("relaxable":false,"notes":[{"message":"candidate"},{"message":"closed here at the latest"}]})");
}

TEST(VhdlReports, ManyCandidatesShowAFewAndCountTheRest) {
  auto source = file("a.vhd", "f(x);\n");
  FakeContext context(source);
  Diagnostic d = Diagnostic::error(K::NoMatchingOverload, {0, 4});
  for (std::uint32_t i = 0; i < 7; ++i) d.related.push_back({ref(1, i), NoteLabel::Candidate});
  AnalysisReport r = report_vhdl_diagnostic(context, UnitId::from_index(1), source, d);
  ASSERT_EQ(r.notes.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.notes[i].message, "candidate");
  EXPECT_EQ(r.notes[4].message, "and 3 more candidates");
  EXPECT_FALSE(r.notes[4].location.has_value());

  d.related.resize(5);
  EXPECT_EQ(report_vhdl_diagnostic(context, UnitId::from_index(1), source, d).notes.back().message,
            "and 1 more candidate");
  d.related.resize(4);
  EXPECT_EQ(report_vhdl_diagnostic(context, UnitId::from_index(1), source, d).notes.size(), 4u);
}

TEST(VhdlReports, CandidatesDeclaredAtOnePlaceShowOnce) {
  // The implicit operations of a type all point at its declaration.
  auto source = file("a.vhd", "f(x);\n");
  FakeContext context(source);
  Diagnostic d = Diagnostic::error(K::NoMatchingOverload, {0, 4});
  d.related = {{ref(1, 2), NoteLabel::Candidate},
               {ref(1, 2), NoteLabel::Candidate},
               {ref(1, 3), NoteLabel::Candidate},
               {ref(1, 2), NoteLabel::Candidate}};
  AnalysisReport r = report_vhdl_diagnostic(context, UnitId::from_index(1), source, d);
  ASSERT_EQ(r.notes.size(), 3u);
  EXPECT_EQ(r.notes[0].location->start_byte, 2u);
  EXPECT_EQ(r.notes[1].location->start_byte, 3u);
  EXPECT_EQ(r.notes[2].message, "and 2 more candidates");
}

}  // namespace
}  // namespace report

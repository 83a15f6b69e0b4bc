#include "vhdl/ast/diagnostic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vhdl_diagnostic {
namespace {

TEST(DiagnosticKind, CodesAreFixedKebabCaseAndUnique) {
  struct Case {
    int kind;
    std::string_view code;
  };
  const Case cases[] = {{0, "unexpected-token"},
                        {5, "missing-end"},
                        {13, "literal-overflow"},
                        {18, "unknown-directive"},
                        {21, "intrinsic-outside-std"},
                        {31, "design-unit-not-found"},
                        {55, "nesting-too-deep"},
                        {78, "unexpected-end-label"},
                        {114, "invalid-default-association"}};
  for (const Case& c : cases) EXPECT_EQ(code(static_cast<VhdlDiagnosticKind>(c.kind)), c.code);

  std::set<std::string_view> codes;
  for (std::size_t k = 0; k < VHDL_DIAGNOSTIC_KIND_COUNT; ++k) {
    std::string_view text = code(static_cast<VhdlDiagnosticKind>(k));
    codes.insert(text);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), '-');
    EXPECT_NE(text.back(), '-');
    for (char c : text) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-') << text;
  }
  EXPECT_EQ(codes.size(), VHDL_DIAGNOSTIC_KIND_COUNT);
}

EntityRef ref(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

TEST(DiagnosticRefs, VisitsOnlyTheKindsThatCarryThem) {
  Diagnostic mismatch{VhdlDiagnosticKind::TypeMismatch, TypeMismatch{ref(1, 2), ref(3, 4)}};
  int calls = 0;
  visit_entity_refs_mut(mismatch, [&](EntityRef& r) {
    ++calls;
    r.node = ast_core::NodeId::from_index(9);
  });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(std::get<TypeMismatch>(mismatch.payload).found.node, ast_core::NodeId::from_index(9));
  visit_library_and_unit_ids(mismatch, [&](int, std::uint32_t&) { ADD_FAILURE(); });

  Diagnostic ambiguous{VhdlDiagnosticKind::AmbiguousName, AmbiguousName{{ref(1, 1), ref(1, 2), ref(1, 3)}}};
  std::vector<EntityRef> seen;
  visit_entity_refs(ambiguous, [&](EntityRef r) { seen.push_back(r); });
  EXPECT_EQ(seen, (std::vector<EntityRef>{ref(1, 1), ref(1, 2), ref(1, 3)}));

  Diagnostic empty_cycle{VhdlDiagnosticKind::CircularDependency, CircularDependency{}};
  visit_library_and_unit_ids(empty_cycle, [&](int, std::uint32_t&) { ADD_FAILURE(); });

  Diagnostic missing{VhdlDiagnosticKind::DesignUnitNotFound,
                     DesignUnitNotFound{ast_core::LibraryId::from_index(2),
                                        UnitNameText::primary(names::Identifier::basic("x"))}};
  visit_library_and_unit_ids(missing, [&](int id_class, std::uint32_t& id) {
    EXPECT_EQ(id_class, 1);
    id = ast_core::LibraryId::from_index(5).value;
  });
  EXPECT_EQ(std::get<DesignUnitNotFound>(missing.payload).library, ast_core::LibraryId::from_index(5));
}

TEST(DiagnosticRefs, RetainUnitsKeepsOrder) {
  std::vector<UnitId> units{UnitId::from_index(1), UnitId::from_index(2), UnitId::from_index(3)};
  Diagnostic cycle{VhdlDiagnosticKind::CircularDependency, CircularDependency{units}};
  retain_units(cycle, [](UnitId) { return true; });
  EXPECT_EQ(std::get<CircularDependency>(cycle.payload).units, units);
  retain_units(cycle, [](UnitId u) { return u != UnitId::from_index(2); });
  EXPECT_EQ(std::get<CircularDependency>(cycle.payload).units,
            (std::vector<UnitId>{UnitId::from_index(1), UnitId::from_index(3)}));
  retain_units(cycle, [](UnitId) { return false; });
  EXPECT_TRUE(std::get<CircularDependency>(cycle.payload).units.empty());
}

TEST(DiagnosticRelaxed, OnlyARelaxableErrorUnderRelaxedRulesBecomesAWarning) {
  struct Case {
    Severity severity;
    bool relaxable;
    bool relaxed_rules;
    Severity expected;
  };
  const Case cases[] = {
      {Severity::Error, true, true, Severity::Warning},   {Severity::Error, true, false, Severity::Error},
      {Severity::Error, false, true, Severity::Error},    {Severity::Note, true, true, Severity::Note},
      {Severity::Warning, true, true, Severity::Warning},
  };
  for (const Case& c : cases)
    EXPECT_EQ(relaxed_severity(c.severity, c.relaxable, c.relaxed_rules), c.expected);

  Diagnostic strict = Diagnostic::error(VhdlDiagnosticKind::NotStatic, Span{1, 2});
  mark_relaxable(strict, false);
  EXPECT_TRUE(strict.relaxable);
  EXPECT_EQ(strict.marker, 0);
  EXPECT_EQ(strict.severity, Severity::Error);
  Diagnostic relaxed = Diagnostic::error(VhdlDiagnosticKind::NotStatic, Span{1, 2});
  mark_relaxable(relaxed, true);
  EXPECT_TRUE(relaxed.relaxable);
  EXPECT_EQ(relaxed.marker, 1);
  EXPECT_EQ(relaxed.severity, Severity::Warning);
}

TEST(DiagnosticRefs, RelatedDeclarationsAreVisitedAfterThePayload) {
  Diagnostic d =
      Diagnostic::error(VhdlDiagnosticKind::TypeMismatch, Span{}, TypeMismatch{ref(1, 1), ref(1, 2)});
  d.related.push_back({ref(5, 5), NoteLabel::BecauseOfThis});
  std::vector<EntityRef> seen;
  visit_entity_refs(d, [&](EntityRef r) { seen.push_back(r); });
  EXPECT_EQ(seen, (std::vector<EntityRef>{ref(1, 1), ref(1, 2), ref(5, 5)}));
  visit_entity_refs_mut(d, [](EntityRef& r) { r.unit = UnitId::from_index(9); });
  EXPECT_EQ(d.related[0].declaration.unit, UnitId::from_index(9));
}

TEST(DiagnosticUnitName, WritesEachFormOfADesignUnitName) {
  EXPECT_EQ(UnitNameText::primary(names::Identifier::extended("E x")).text(), "\\E x\\");
  EXPECT_EQ(UnitNameText::architecture(names::Identifier::basic("e"), names::Identifier::basic("rtl")).text(),
            "e(rtl)");
  EXPECT_EQ(UnitNameText::package_body(names::Identifier::basic("P")).text(), "body P");
  EXPECT_EQ(UnitNameText{}.text(), "<erroneous>");
}

}  // namespace
}  // namespace vhdl_diagnostic

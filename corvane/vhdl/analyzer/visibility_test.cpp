#include "vhdl/analyzer/visibility.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vhdl/ast/diagnostic_message.h"

namespace vhdl_analyzer::visibility {
namespace {

using ast_core::LibraryId;
using ast_core::NodeId;
using ast_core::UnitId;
using Outcome = LookupResult::Outcome;

Designator basic(std::string_view text) { return Designator::of(names::Identifier::basic(text)); }
Designator extended(std::string_view text) { return Designator::of(names::Identifier::extended(text)); }

// Units by id and primary units by (library, name); every library is library 1.
class FakeLoader final : public VhdlUnitLoader {
 public:
  std::map<std::uint32_t, SharedUnit> units;

  LibraryId library_by_name(names::Identifier) override { return LibraryId::from_index(1); }
  LibraryRecord library(LibraryId) override { return LibraryRecord{names::Identifier::basic("work")}; }
  UnitId unit_by_name(LibraryId, const vhdl_ast::UnitName& name) override {
    for (const auto& [id, unit] : units)
      if (unit->name().form == name.form && unit->name().first == name.first) return unit->id();
    return UnitId::none();
  }
  UnitId unit_by_identifier(LibraryId library, names::Identifier name) override {
    return unit_by_name(library, vhdl_ast::UnitName::primary(name));
  }
  util::Result<SharedUnit, LoadError> analyzed_unit(UnitId unit) override {
    auto found = units.find(unit.value);
    if (found == units.end()) return util::Err{LoadError{}};
    return found->second;
  }
  SharedUnit analyzed_unit_if_ready(UnitId unit) override {
    auto found = units.find(unit.value);
    return found == units.end() ? nullptr : found->second;
  }
  util::Result<SharedStandardView, LoadError> standard_view() override { return util::Err{LoadError{}}; }
  bool relaxed() override { return relaxed_rules; }

  bool relaxed_rules = false;
};

// A package unit declaring constants, with its member table.
SharedUnit package(std::uint32_t index, std::string_view name, std::vector<std::string_view> constants) {
  auto unit = std::make_shared<vhdl_ast::DesignUnit>();
  unit->set_id(UnitId::from_index(index));
  vhdl_ast::PackageDeclaration root{};
  root.name = basic(name);
  unit->set_root(unit->push(root, {0, 1}));
  unit->set_name(vhdl_ast::UnitName::primary(names::Identifier::basic(name)));
  std::vector<vhdl_ast::ScopeEntry> entries;
  for (std::string_view constant : constants) {
    vhdl_ast::ConstantDeclaration declaration{};
    declaration.name = basic(constant);
    NodeId id = unit->push(declaration, {1, 2});
    entries.push_back({names::Identifier::basic(constant), EntityRef{unit->id(), id}, basic(constant)});
  }
  unit->set_region(ROOT, entries);
  return unit;
}

struct Fixture {
  FakeLoader loader;
  vhdl_ast::DesignUnit unit;
  std::unique_ptr<Context> context;

  explicit Fixture(bool relaxed = false) {
    loader.relaxed_rules = relaxed;
    unit.set_id(UnitId::from_index(1));
    vhdl_ast::ArchitectureBody root{};
    unit.set_root(unit.push(root, {0, 1}));
    context = std::make_unique<Context>(unit, loader);
  }
  EntityRef constant(std::string_view name) {
    vhdl_ast::ConstantDeclaration declaration{};
    declaration.name = basic(name);
    return context->here(unit.push(declaration, {10, 11}));
  }
  EntityRef variable(std::string_view name) {
    vhdl_ast::VariableDeclaration declaration{};
    declaration.name = basic(name);
    return context->here(unit.push(declaration, {12, 13}));
  }
  EntityRef function(std::string_view name) {
    vhdl_ast::SubprogramDeclaration declaration{};
    declaration.name = basic(name);
    declaration.is_function = true;
    return context->here(unit.push(declaration, {14, 15}));
  }
  DeclarativeRegion& push_region() {
    EntityRef owner = context->here(ROOT);
    context->regions().push(std::span<const EntityRef>(&owner, 1));
    return context->regions().innermost();
  }
  void add_unit(SharedUnit shared) { loader.units[shared->id().value] = std::move(shared); }
};

TEST(Visibility, OwnDeclarationHidesTheOuterNameWithTwoNotes) {
  Fixture f;
  EntityRef outer = f.constant("c");
  f.push_region().insert(basic("c"), outer);
  EntityRef inner = f.constant("c");
  f.push_region().begin_declaration(basic("C"), inner, 1);

  LookupResult plain = lookup(*f.context, basic("c"), false);
  EXPECT_EQ(plain.outcome, Outcome::NotFound);
  EXPECT_TRUE(plain.in_progress);
  EXPECT_EQ(plain.in_progress_declaration, inner);
  EXPECT_TRUE(f.unit.diagnostics().empty()) << "the plain lookup never reports";

  VisibleLookup result = lookup_visible_outside_own_declaration(*f.context, basic("c"), {20, 21});
  EXPECT_EQ(result.outcome, Outcome::Found);
  EXPECT_EQ(std::vector<EntityRef>(result.declarations.begin(), result.declarations.end()),
            std::vector<EntityRef>{outer});
  ASSERT_EQ(f.unit.diagnostics().size(), 1u);
  const vhdl_diagnostic::Diagnostic& d = f.unit.diagnostics()[0];
  EXPECT_EQ(vhdl_diagnostic::code(d.kind), "hidden-by-own-declaration");
  EXPECT_EQ(session::diagnostic_message(d), "`c` is hidden by its own declaration here");
  EXPECT_EQ(d.span, (source::file::Span{20, 21}));
  EXPECT_TRUE(d.relaxable);
  EXPECT_EQ(d.severity, vhdl_diagnostic::Severity::Error);
  EXPECT_EQ(d.related, (std::vector<vhdl_diagnostic::RelatedDeclaration>{
                           {inner, vhdl_diagnostic::NoteLabel::HiddenBy},
                           {outer, vhdl_diagnostic::NoteLabel::TakenToDenote}}));
}

TEST(Visibility, OwnDeclarationUnderRelaxedRulesIsAWarning) {
  Fixture f(true);
  EntityRef outer = f.constant("c");
  f.push_region().insert(basic("c"), outer);
  f.push_region().begin_declaration(basic("c"), f.constant("c"), 1);
  (void)lookup_visible_outside_own_declaration(*f.context, basic("c"), {0, 1});
  ASSERT_EQ(f.unit.diagnostics().size(), 1u);
  EXPECT_EQ(f.unit.diagnostics()[0].severity, vhdl_diagnostic::Severity::Warning);
}

TEST(Visibility, SubtypeInProgressFindsNothingAndReportsNothing) {
  Fixture f;
  f.push_region().insert(basic("s"), f.constant("s"));
  f.push_region().begin_declaration(basic("s"), f.constant("s"), 0);
  EXPECT_FALSE(lookup(*f.context, basic("s"), false).in_progress_declaration.unit.is_some());
  VisibleLookup result = lookup_visible_outside_own_declaration(*f.context, basic("s"), {0, 1});
  EXPECT_EQ(result.outcome, Outcome::NotFound);
  EXPECT_TRUE(result.in_progress);
  EXPECT_TRUE(result.declarations.empty());
  EXPECT_TRUE(f.unit.diagnostics().empty());
}

TEST(Visibility, TwoUsedPackagesDeclaringOneConstantAreAmbiguous) {
  Fixture f;
  SharedUnit p = package(2, "p", {"k", "only_p"});
  SharedUnit q = package(3, "q", {"K"});
  f.add_unit(p);
  f.add_unit(q);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  ASSERT_TRUE(f.context->load_unit(q->id()).ok());
  DeclarativeRegion& region = f.push_region();
  region.use_items.push_back(UseItem{UseItem::Kind::Members, {}, EntityRef{p->id(), ROOT}, {}});
  region.use_items.push_back(UseItem{UseItem::Kind::Members, {}, EntityRef{q->id(), ROOT}, {}});

  LookupResult k = lookup(*f.context, basic("k"), false);
  ASSERT_EQ(k.outcome, Outcome::Ambiguous);
  EXPECT_EQ(k.declarations,
            (std::vector<EntityRef>{{p->id(), NodeId::from_index(1)}, {q->id(), NodeId::from_index(1)}}));
  EXPECT_EQ(lookup(*f.context, basic("only_p"), false).outcome, Outcome::Found);

  EntityRef error = report_ambiguous(*f.context, {5, 6}, k.declarations);
  EXPECT_EQ(f.context->kind(error), vhdl_ast::NodeKind::Error);
  ASSERT_EQ(f.unit.diagnostics().size(), 1u);
  const vhdl_diagnostic::Diagnostic& d = f.unit.diagnostics()[0];
  EXPECT_EQ(vhdl_diagnostic::code(d.kind), "ambiguous-name");
  ASSERT_EQ(d.related.size(), 2u);
  for (const auto& related : d.related) EXPECT_EQ(related.label, vhdl_diagnostic::NoteLabel::Candidate);
  EXPECT_EQ(session::diagnostic_message(d), "ambiguous name, candidates: u2 (removed) u3 (removed)");

  // A directly visible k hides both.
  EntityRef own = f.constant("k");
  f.push_region().insert(basic("k"), own);
  LookupResult hidden = lookup(*f.context, basic("k"), false);
  EXPECT_EQ(hidden.outcome, Outcome::Found);
  EXPECT_EQ(hidden.declarations, std::vector<EntityRef>{own});
}

TEST(Visibility, TwoUsedNamesForOneEntityAreFoundOnce) {
  Fixture f;
  SharedUnit p = package(2, "p", {"k"});
  EntityRef k{p->id(), NodeId::from_index(1)};
  // Package q: alias k is p.k;
  auto q = std::make_shared<vhdl_ast::DesignUnit>();
  q->set_id(UnitId::from_index(3));
  q->set_root(q->push(vhdl_ast::PackageDeclaration{}, {0, 1}));
  q->set_name(vhdl_ast::UnitName::primary(names::Identifier::basic("q")));
  vhdl_ast::SimpleName target{};
  target.identifier = names::Identifier::basic("k");
  target.target = k;
  vhdl_ast::AliasDeclaration alias{};
  alias.name = basic("k");
  alias.aliased_name = q->push(target, {2, 3});
  NodeId alias_id = q->push(alias, {1, 4});
  std::vector<vhdl_ast::ScopeEntry> entries{
      {names::Identifier::basic("k"), EntityRef{q->id(), alias_id}, basic("k")}};
  q->set_region(ROOT, entries);
  f.add_unit(p);
  f.add_unit(q);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  ASSERT_TRUE(f.context->load_unit(q->id()).ok());
  DeclarativeRegion& region = f.push_region();
  region.use_items.push_back(UseItem{UseItem::Kind::Members, {}, EntityRef{p->id(), ROOT}, {}});
  region.use_items.push_back(UseItem{UseItem::Kind::Members, {}, EntityRef{q->id(), ROOT}, {}});
  LookupResult result = lookup(*f.context, basic("k"), false);
  EXPECT_EQ(result.outcome, Outcome::Found);
  EXPECT_EQ(result.declarations, std::vector<EntityRef>{k});
}

TEST(Visibility, LibraryUseItemFindsUnitsUpToLetterCase) {
  Fixture f;
  SharedUnit entity = package(4, "\xc3\x86r\xc3\xb8", {});
  f.add_unit(entity);
  f.push_region().use_items.push_back(UseItem{UseItem::Kind::Library, {}, {}, LibraryId::from_index(1)});
  LookupResult result = lookup(*f.context, basic("\xc3\xa6r\xc3\x98"), false);
  ASSERT_EQ(result.outcome, Outcome::Found);
  EXPECT_EQ(result.declarations, (std::vector<EntityRef>{{entity->id(), ROOT}}));
  EXPECT_EQ(lookup(*f.context, extended("\xc3\x86r\xc3\xb8"), false).outcome, Outcome::NotFound);
  EXPECT_EQ(lookup(*f.context, Designator::of_character('x'), false).outcome, Outcome::NotFound);
}

TEST(Visibility, DesignatorEqualityAndHash) {
  struct Case {
    Designator a;
    Designator b;
    bool equal;
  };
  const Case cases[] = {
      {basic("ABC"), basic("abc"), true},
      {basic("\xc3\x86r\xc3\xb8"), basic("\xc3\xa6r\xc3\x98"), true},
      {extended("abc"), basic("abc"), false},
      {extended("ABC"), extended("abc"), false},
      {Designator::of_operator(names::Operator::And), Designator::of_operator(names::Operator::And), true},
      {Designator::of_operator(names::Operator::And), basic("and"), false},
      {Designator::of_character('a'), Designator::of_character('A'), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(designator_equal(c.a, c.b), c.equal);
    if (c.equal) {
      EXPECT_EQ(designator_hash(c.a), designator_hash(c.b));
    }
  }
}

TEST(Visibility, ExtendedIdentifierNeverMatchesBasic) {
  Fixture f;
  DeclarativeRegion& region = f.push_region();
  region.insert(basic("abc"), f.constant("abc"));
  region.use_items.push_back(UseItem{UseItem::Kind::Named, {{basic("abc"), f.constant("abc")}}, {}, {}});
  EXPECT_EQ(lookup(*f.context, extended("abc"), false).outcome, Outcome::NotFound);
  EXPECT_EQ(lookup(*f.context, basic("ABC"), false).outcome, Outcome::Found);
}

TEST(Visibility, InnerDeclarationsHideOuterOnesUnlessAllAreOverloadable) {
  Fixture f;
  EntityRef outer_function = f.function("x");
  f.push_region().insert(basic("x"), outer_function);
  EntityRef inner_variable = f.variable("x");
  f.push_region().insert(basic("x"), inner_variable);
  EXPECT_EQ(lookup(*f.context, basic("x"), false).declarations, std::vector<EntityRef>{inner_variable});

  Fixture g;
  g.push_region().insert(basic("x"), g.variable("x"));
  EntityRef inner_function = g.function("x");
  g.push_region().insert(basic("x"), inner_function);
  EXPECT_EQ(lookup(*g.context, basic("x"), false).declarations, std::vector<EntityRef>{inner_function});
}

TEST(Visibility, UseClauseOfABlockConfigurationConflictsWithTheConfiguredBlock) {
  Fixture f;
  EntityRef block_x = f.constant("x");
  EntityRef used_x = f.constant("x");
  DeclarativeRegion& region = f.push_region();
  region.insert(basic("x"), block_x);
  region.flags[0] = 1;  // configured block
  region.use_mark = 0;
  region.use_items.push_back(UseItem{UseItem::Kind::Named, {{basic("x"), used_x}}, {}, {}});
  LookupResult result = lookup(*f.context, basic("x"), false);
  EXPECT_EQ(result.outcome, Outcome::Ambiguous);
  EXPECT_EQ(result.declarations, (std::vector<EntityRef>{block_x, used_x}));
}

TEST(Visibility, OutermostBlockConfigurationHidesConfiguredBlocksFurtherOut) {
  Fixture f;
  DeclarativeRegion& outer = f.push_region();
  outer.insert(basic("z"), f.constant("z"));
  outer.flags[0] = 1;
  f.push_region().flags[1] = 1;  // hides configured blocks
  EXPECT_EQ(lookup(*f.context, basic("z"), false).outcome, Outcome::NotFound);
  f.context->regions().innermost().flags[1] = 0;
  EXPECT_EQ(lookup(*f.context, basic("z"), false).outcome, Outcome::Found);
}

TEST(Visibility, EmptyStackFindsNothing) {
  Fixture f;
  LookupResult result = lookup(*f.context, basic("x"), false);
  EXPECT_EQ(result.outcome, Outcome::NotFound);
  EXPECT_FALSE(result.in_progress);
}

TEST(Visibility, SelectionInsideConstructs) {
  Fixture f;
  SharedUnit p = package(2, "p", {"a", "b"});
  f.add_unit(p);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  EntityRef package_ref{p->id(), ROOT};
  // Through the member table.
  EXPECT_EQ(select_in_construct(*f.context, package_ref, basic("B")).size(), 1u);
  EXPECT_TRUE(select_in_construct(*f.context, package_ref, basic("c")).empty());
  EXPECT_TRUE(construct_declares(*f.context, package_ref, basic("B")));
  EXPECT_FALSE(construct_declares(*f.context, package_ref, basic("c")));
  // A package body's region lists the package second: selection sees only what was entered so far.
  EntityRef body = f.context->here(ROOT);
  EntityRef owners[2] = {body, package_ref};
  f.context->regions().push(owners);
  EXPECT_EQ(open_region_of(*f.context, package_ref), &f.context->regions().innermost());
  import_members(*f.context, package_ref);
  EntityRef late = f.constant("c");
  EXPECT_TRUE(select_in_construct(*f.context, package_ref, basic("c")).empty());
  EXPECT_FALSE(construct_declares(*f.context, package_ref, basic("c")));
  f.context->regions().innermost().insert(basic("c"), late);
  EXPECT_EQ(select_in_construct(*f.context, package_ref, basic("c")).items()[0], late);
  EXPECT_TRUE(construct_declares(*f.context, package_ref, basic("c")));
  EXPECT_EQ(select_in_construct(*f.context, package_ref, basic("a")).size(), 1u);
}

TEST(Visibility, PackageOwningARegionFirstIsReadThroughItsMembers) {
  Fixture f;
  SharedUnit p = package(2, "p", {"a"});
  f.add_unit(p);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  EntityRef package_ref{p->id(), ROOT};
  f.context->regions().push(std::span<const EntityRef>(&package_ref, 1));
  EXPECT_EQ(open_region_of(*f.context, package_ref), nullptr);
  EXPECT_EQ(select_in_construct(*f.context, package_ref, basic("a")).size(), 1u);
}

TEST(Visibility, UseItemsResolveEachDeclarationOnce) {
  Fixture f;
  SharedUnit p = package(2, "p", {"a"});
  f.add_unit(p);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  UseItem members{UseItem::Kind::Members, {}, EntityRef{p->id(), ROOT}, {}};
  UseItem named{UseItem::Kind::Named, {{basic("a"), EntityRef{p->id(), NodeId::from_index(1)}}}, {}, {}};
  std::vector<UseItem> items{members, named, members};
  EXPECT_EQ(resolve_use_items(*f.context, items, basic("a")).size(), 1u);
}

TEST(Visibility, ImportIntoAnEmptyStackOpensTheBottomRegion) {
  Fixture f;
  SharedUnit p = package(2, "p", {"a"});
  f.add_unit(p);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  import_members(*f.context, EntityRef{p->id(), ROOT});
  EXPECT_EQ(f.context->regions().size(), 1u);
  EXPECT_EQ(lookup(*f.context, basic("a"), false).outcome, Outcome::Found);
}

// Lookups are kept per state of the open regions: each change that can alter a result is seen.
TEST(Visibility, RepeatedLookupsFollowEveryChangeOfTheOpenRegions) {
  Fixture f;
  SharedUnit p = package(2, "p", {"a"});
  f.add_unit(p);
  ASSERT_TRUE(f.context->load_unit(p->id()).ok());
  EntityRef package_ref{p->id(), ROOT};
  EntityRef outer = f.constant("x");
  DeclarativeRegion& bottom = f.push_region();
  bottom.insert(basic("x"), outer);
  f.push_region();
  auto found = [&](std::string_view name) { return lookup(*f.context, basic(name), false).declarations; };
  auto visible = [&](std::string_view name) {
    std::span<const EntityRef> set = lookup_visible_set(*f.context, basic(name));
    return std::vector<EntityRef>(set.begin(), set.end());
  };
  EXPECT_EQ(found("x"), std::vector<EntityRef>{outer});

  // A declaration entered in the inner region hides the outer one.
  EntityRef inner = f.constant("x");
  f.context->regions().innermost().insert(basic("x"), inner);
  EXPECT_EQ(found("x"), std::vector<EntityRef>{inner});

  // A new region in place of a closed one starts empty.
  f.context->regions().discard();
  f.push_region();
  EXPECT_EQ(found("x"), std::vector<EntityRef>{outer});

  // A declaration in progress stops the search until it ends.
  f.context->regions().innermost().begin_declaration(basic("x"), f.constant("x"), 0);
  EXPECT_TRUE(lookup(*f.context, basic("x"), false).in_progress);
  f.context->regions().innermost().end_declaration(basic("x"));
  EXPECT_EQ(found("x"), std::vector<EntityRef>{outer});

  // A use item added to an outer region.
  EXPECT_TRUE(found("a").empty());
  f.context->regions().at_depth(1)->use_items.push_back(UseItem{UseItem::Kind::Members, {}, package_ref, {}});
  EXPECT_EQ(found("a"), (std::vector<EntityRef>{{p->id(), NodeId::from_index(1)}}));

  // An inner region that comes to own the used package is read in place of its member table.
  f.context->regions().innermost().owners.push_back(package_ref);
  EXPECT_TRUE(found("a").empty());
  f.context->regions().discard();
  EXPECT_EQ(found("a"), (std::vector<EntityRef>{{p->id(), NodeId::from_index(1)}}));

  // Replacing an entry.
  EntityRef replacement = f.constant("x");
  f.context->regions().innermost().replace(basic("x"), outer, replacement);
  EXPECT_EQ(found("x"), std::vector<EntityRef>{replacement});
  EXPECT_EQ(visible("x"), std::vector<EntityRef>{replacement});
  f.push_region().insert(basic("x"), inner);
  EXPECT_EQ(visible("x"), std::vector<EntityRef>{inner});
  EXPECT_TRUE(visible("nothing").empty());
}

// A region's declarations of other names leave the kept lookups of a name as they are; its own, in any
// letter case and in any region of the stack, are seen at once.
TEST(Visibility, RepeatedLookupsFollowTheChangesOfTheirOwnName) {
  Fixture f;
  DeclarativeRegion& bottom = f.push_region();
  EntityRef first = f.function("f");
  bottom.insert(basic("f"), first);
  f.push_region();
  auto found = [&](std::string_view name) { return lookup(*f.context, basic(name), false).declarations; };
  EXPECT_EQ(found("f"), std::vector<EntityRef>{first});

  // Other names declared and in progress in both regions.
  f.context->regions().at_depth(1)->insert(basic("g"), f.function("g"));
  f.context->regions().innermost().begin_declaration(basic("h"), f.constant("h"), 0);
  EXPECT_EQ(found("f"), std::vector<EntityRef>{first});
  f.context->regions().innermost().end_declaration(basic("h"));
  EXPECT_EQ(found("f"), std::vector<EntityRef>{first});

  // An overload in the outer region, written in capitals, joins the kept one.
  EntityRef second = f.function("F");
  f.context->regions().at_depth(1)->insert(basic("F"), second);
  EXPECT_EQ(found("f"), (std::vector<EntityRef>{first, second}));

  // A declaration of the name in progress in the inner region stops the search until it ends.
  f.context->regions().innermost().begin_declaration(basic("F"), f.constant("F"), 0);
  EXPECT_TRUE(lookup(*f.context, basic("f"), false).in_progress);
  f.context->regions().innermost().end_declaration(basic("F"));
  EXPECT_EQ(found("f"), (std::vector<EntityRef>{first, second}));

  // A constant of the name in the inner region hides both.
  EntityRef constant = f.constant("f");
  f.context->regions().innermost().insert(basic("f"), constant);
  EXPECT_EQ(found("f"), std::vector<EntityRef>{constant});
}

// The list form of a visible set is shared by the lookups of one state of the open regions and holds the
// set's declarations; a change of the regions gives a new list, and one taken before keeps its own.
TEST(Visibility, VisibleListsAreSharedWhileTheirLookupIsKept) {
  Fixture f;
  DeclarativeRegion& bottom = f.push_region();
  EntityRef outer = f.function("f");
  bottom.insert(basic("f"), outer);
  std::shared_ptr<const std::vector<EntityRef>> list = lookup_visible_list(*f.context, basic("f"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(*list, std::vector<EntityRef>{outer});
  EXPECT_EQ(lookup_visible_list(*f.context, basic("f")), list);
  std::span<const EntityRef> set = lookup_visible_set(*f.context, basic("f"));
  EXPECT_EQ(std::vector<EntityRef>(set.begin(), set.end()), *list);

  EntityRef inner = f.constant("f");
  f.push_region().insert(basic("f"), inner);
  std::shared_ptr<const std::vector<EntityRef>> hidden = lookup_visible_list(*f.context, basic("f"));
  EXPECT_EQ(*hidden, std::vector<EntityRef>{inner});
  EXPECT_EQ(*list, std::vector<EntityRef>{outer});
  EXPECT_TRUE(lookup_visible_list(*f.context, basic("nothing"))->empty());
}

}  // namespace
}  // namespace vhdl_analyzer::visibility

#include "session/query/design_units.h"

#include <gtest/gtest.h>

#include <thread>

#include "session/session_test_support.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace session {
namespace {

using Strings = std::vector<std::string>;

constexpr std::string_view PACKAGE_P = R"(package p is
  function g(a : bit) return bit;
  function "and"(l, r : integer) return integer;
  constant c : bit;
end package;
package body p is
  function g(a : bit) return bit is
  begin
    return a;
  end function;
  function "and"(l, r : integer) return integer is
  begin
    return l;
  end function;
  constant c : bit := '1';
end package body;
)";

constexpr std::string_view DESIGN_E = R"(use work.p.all;
-- the entity
entity e is
  port (clk : in bit; q : out bit);
end entity;

architecture rtl of e is
  signal s : bit;
  function f(x : bit) return bit is
  begin
    return x;
  end function;
begin
  s <= f(clk) and g(c);
  q <= s;
end architecture;
architecture other of e is
begin
  q <= clk;
end architecture;
)";

// A session with the front end's analyzer, a small STD library and the given files in WORK, and its index.
struct QueryFixture : testing::SessionFixture {
  LibraryKey std_library;
  std::vector<FileKey> files;
  std::shared_ptr<const DesignUnits> index;

  explicit QueryFixture(std::vector<std::string_view> texts) {
    session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    std_library = session.add_library(names::Identifier::basic("std"));
    session.library_mut(std_library).read_only = false;
    add("standard.vhd", vhdl_analyzer::testing::SMALL_STANDARD, std_library);
    for (std::size_t i = 0; i < texts.size(); ++i)
      files.push_back(add("f" + std::to_string(i) + ".vhd", texts[i]));
    session.analyze_all();
    index = DesignUnits::build(session, builtin_library_names());
  }
  std::string_view text(UnitKey unit) const { return index->source_of(unit)->contents()->text(); }
  std::string_view slice(UnitKey unit, source::file::Span span) const {
    return text(unit).substr(span.start, span.end - span.start);
  }
  // The offset of the nth appearance of a word in a file.
  std::uint32_t offset_of(std::size_t file, std::string_view word, int nth) const {
    std::string_view all = session.file(files[file]).text->contents()->text();
    std::size_t at = all.find(word);
    for (int i = 0; i < nth; ++i) at = all.find(word, at + 1);
    TAVIK_ASSERT(at != std::string_view::npos, "the word is in the test text");
    return static_cast<std::uint32_t>(at);
  }
  UnitKey unit_at(std::size_t file, std::uint32_t offset) const {
    return index->unit_at(session.units_of_file(files[file]), offset);
  }
  // The occurrence of the name that starts at the nth appearance of a word.
  Occurrence occurrence(std::size_t file, std::string_view word, int nth = 0) const {
    std::uint32_t offset = offset_of(file, word, nth);
    std::vector<Occurrence> found = index->occurrences_at(unit_at(file, offset), offset);
    EXPECT_EQ(found.size(), 1u) << word;
    return found.empty() ? Occurrence{} : found.front();
  }
  // The texts of the first lines of the locations.
  Strings located(std::span<const DeclarationLocation> locations) const {
    Strings out;
    for (const DeclarationLocation& location : locations) {
      std::string_view written = slice(location.unit, location.full_span);
      out.emplace_back(written.substr(0, written.find('\n')));
    }
    return out;
  }
  Strings definition(std::size_t file, std::string_view word, int nth = 0) const {
    Occurrence found = occurrence(file, word, nth);
    UnitKey unit = unit_at(file, offset_of(file, word, nth));
    return located(index->definition(unit, {found.kind, found.target_unit, found.target_node}));
  }
  FollowResult target(std::size_t file, std::string_view word, int nth = 0) const {
    return index->follow_occurrence(occurrence(file, word, nth));
  }
};

TEST(DesignUnitsQuery, DefinitionOfSignalPortSubprogramAndUnit) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  struct Case {
    std::string_view word;
    int nth;
    Strings expected;
  };
  for (const Case& c : std::vector<Case>{
           {"s <=", 0, {"signal s : bit;"}},
           {"s;", 0, {"signal s : bit;"}},
           {"clk)", 0, {"clk : in bit"}},
           {"f(clk", 0, {"function f(x : bit) return bit is"}},
           {"x;", 0, {"x : bit"}},
           {"g(c", 0, {"function g(a : bit) return bit;"}},
           {"c)", 0, {"constant c : bit;"}},
           {"e is\nbegin", 0, {"entity e is"}},
           {"bit;", 0, {"type bit is ('0', '1');"}},
       })
    EXPECT_EQ(f.definition(1, c.word, c.nth), c.expected) << c.word;
}

TEST(DesignUnitsQuery, UndefinedNameHasOnlyAnUnresolvedOccurrenceAndNoToken) {
  QueryFixture f(
      {"entity u is\nend entity;\narchitecture a of u is\n  signal t : bit;\nbegin\n  t <= "
       "nothing;\nend;\n"});
  std::uint32_t offset = f.offset_of(0, "nothing", 0);
  UnitKey unit = f.unit_at(0, offset);
  for (const Occurrence& occurrence : f.index->occurrences_at(unit, offset))
    EXPECT_EQ(occurrence.kind, Occurrence::UNRESOLVED);
  std::vector<UnitKey> units{unit};
  for (const SemanticToken& token : f.index->semantic_tokens(units))
    EXPECT_NE(f.slice(unit, token.span), "nothing");
  EXPECT_EQ(f.index->follow_occurrence(Occurrence{}), FollowResult{});
  EXPECT_TRUE(f.index->definition(unit, NavigationTarget{}).empty());
}

TEST(DesignUnitsQuery, ImplementationOfEntityPackageSubprogramAndDeferredConstant) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  UnitKey package = f.unit_at(0, 0);
  FollowResult g = f.target(1, "g(c");
  FollowResult c = f.target(1, "c)");
  FollowResult e = f.target(1, "e is\nbegin");
  EXPECT_EQ(f.located(f.index->implementation(e.unit, e.node)),
            (Strings{"architecture rtl of e is", "architecture other of e is"}));
  EXPECT_EQ(f.located(f.index->implementation(package, NodeId::from_index(0))), Strings{"package body p is"});
  EXPECT_EQ(f.located(f.index->implementation(g.unit, g.node)), Strings{"function g(a : bit) return bit is"});
  EXPECT_EQ(f.located(f.index->implementation(c.unit, c.node)), Strings{"constant c : bit := '1';"});
  FollowResult s = f.target(1, "s;");
  EXPECT_TRUE(f.index->implementation(s.unit, s.node).empty());
  EXPECT_TRUE(f.index->implementation(UnitKey::none(), NodeId::from_index(0)).empty());
}

// The texts and start offsets of references.
Strings reference_texts(const QueryFixture& f, std::span<const Reference> references) {
  Strings out;
  for (const Reference& each : references)
    out.push_back(std::string(f.slice(each.unit, each.occurrence.span)) + "@" +
                  std::to_string(each.occurrence.span.start));
  return out;
}

TEST(DesignUnitsQuery, ReferencesOfDeclarations) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  auto at = [&](std::string_view word, int nth = 0) {
    return std::string(word.substr(0, word.find_first_of(" ;)(\n"))) + "@" +
           std::to_string(f.offset_of(1, word, nth));
  };
  EXPECT_EQ(reference_texts(f, f.index->references(f.target(1, "s;"))), (Strings{at("s <="), at("s;")}));
  // Units are searched by ascending key value: the later architecture first.
  EXPECT_EQ(reference_texts(f, f.index->references(f.target(1, "clk)"))), (Strings{at("clk;"), at("clk)")}));
  EXPECT_EQ(reference_texts(f, f.index->references(f.target(1, "g(c"))), (Strings{at("g(c")}));
  // Highlights within one document: both architectures, each with its own unit.
  std::vector<Reference> highlights =
      f.index->references_in(f.session.units_of_file(f.files[1]), f.target(1, "q <="));
  ASSERT_EQ(highlights.size(), 2u);
  EXPECT_NE(highlights[0].unit, highlights[1].unit);
  EXPECT_EQ(highlights[0].occurrence.access, Occurrence::WRITE);
  EXPECT_TRUE(f.index->references(FollowResult{}).empty());
}

TEST(DesignUnitsQuery, RenameStatus) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  const auto& std_unit = f.session.units_of_file(f.files.empty() ? FileKey{} : FileKey::from_index(0));
  ASSERT_FALSE(std_unit.empty());
  EXPECT_EQ(f.index->rename_status(f.target(1, "bit;")), RenameStatus::Predefined);
  EXPECT_EQ(f.index->rename_status(f.target(1, "work")), RenameStatus::Library);
  // Operator function: find its declaration through the completions of the body.
  UnitKey package = f.unit_at(0, 0);
  const vhdl_ast::DesignUnit* unit = f.index->unit_slot(package);
  NodeId operator_function;
  for (std::size_t i = 0; i < unit->size(); ++i)
    if (const auto* s = unit->node(NodeId::from_index(i)).get_if<vhdl_ast::SubprogramDeclaration>())
      if (s->name.kind == vhdl_ast::Designator::Kind::Operator) operator_function = NodeId::from_index(i);
  ASSERT_TRUE(operator_function);
  EXPECT_EQ(f.index->rename_status({true, package, operator_function}), RenameStatus::OperatorOrCharacter);
  // Without the spans of declared names no declaration has its name located.
  EXPECT_EQ(f.index->rename_status(f.target(1, "s;")), RenameStatus::NoSourceName);
  EXPECT_EQ(f.index->rename_status({true, UnitKey::from_index(999), NodeId::from_index(0)}),
            RenameStatus::NoSourceName);
}

TEST(DesignUnitsQuery, SemanticTokensOfArchitecture) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  UnitKey rtl = f.unit_at(1, f.offset_of(1, "architecture rtl", 0));
  std::vector<UnitKey> units{rtl};
  Strings tokens;
  for (const SemanticToken& token : f.index->semantic_tokens(units))
    tokens.push_back(std::string(f.slice(rtl, token.span)) + ":" +
                     std::string(category_name(token.category)) + (token.read_only ? ",ro" : "") +
                     (token.builtin ? ",builtin" : ""));
  EXPECT_EQ(tokens, (Strings{"e:entity", "bit:type,builtin", "bit:type,builtin", "bit:type,builtin",
                             "x:parameter,ro", "s:signal", "f:function", "clk:port,ro", "g:function",
                             "c:constant,ro", "q:port", "s:signal"}));
}

TEST(DesignUnitsQuery, UnitOutlines) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  auto outline = [&](UnitKey unit) {
    Strings out;
    std::span<const UnitSymbol> symbols = f.index->symbols(unit);
    for (const UnitSymbol& symbol : symbols) {
      std::string container;
      for (const UnitSymbol& other : symbols)
        if (other.node == symbol.container) container = " in " + other.name;
      out.push_back(symbol.name + ":" + std::string(category_name(symbol.category)) + container);
    }
    return out;
  };
  EXPECT_EQ(outline(f.unit_at(0, 0)),
            (Strings{"p:package", "g:function in p", "a:parameter in g", "\"and\":function in p",
                     "l:parameter in \"and\"", "r:parameter in \"and\"", "c:constant in p"}));
  EXPECT_EQ(outline(f.unit_at(1, f.offset_of(1, "entity e", 0))),
            (Strings{"e:entity", "clk:port in e", "q:port in e"}));
  EXPECT_EQ(outline(f.unit_at(1, f.offset_of(1, "architecture rtl", 0))),
            (Strings{"rtl:architecture", "s:signal in rtl", "f:function in rtl", "x:parameter in f"}));
  EXPECT_TRUE(f.index->symbols(UnitKey::none()).empty());
}

TEST(DesignUnitsQuery, NamesAndOffsets) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  LibraryKey work = f.index->library_by_name(names::Identifier::basic("WORK"));
  EXPECT_EQ(work, f.work);
  EXPECT_EQ(f.index->library_by_name(names::Identifier::basic("Std")), f.std_library);
  EXPECT_FALSE(f.index->library_by_name(names::Identifier::extended("work")));
  EXPECT_TRUE(f.index->is_builtin_library(f.std_library));
  EXPECT_FALSE(f.index->is_builtin_library(work));
  UnitKey e = f.index->unit_by_name(work, DesignUnitName::primary(names::Identifier::basic("E")));
  ASSERT_TRUE(e);
  EXPECT_EQ(f.index->architectures_of(work, names::Identifier::basic("e")).size(), 2u);
  EXPECT_EQ(f.index->architecture_named(e, NodeId::from_index(0), names::Identifier::basic("OTHER")),
            f.unit_at(1, f.offset_of(1, "architecture other", 0)));
  // Between two units no unit; just behind the last character of a unit, that unit.
  std::uint32_t end_of_entity = f.offset_of(1, "end entity;", 0) + 11;
  EXPECT_EQ(f.unit_at(1, end_of_entity), e);
  EXPECT_FALSE(f.unit_at(1, end_of_entity + 1));
  for (UnitKey bad : {UnitKey::none(), UnitKey::from_index(4000)}) {
    EXPECT_TRUE(f.index->occurrences(bad).empty());
    EXPECT_TRUE(f.index->targets(bad).empty());
    EXPECT_TRUE(f.index->completion_maps(bad).completing.empty());
    EXPECT_EQ(f.index->source_of(bad), nullptr);
    EXPECT_EQ(f.index->declaration_location(bad, NodeId::from_index(0)).kind, DeclarationLocation::NONE);
  }
  // The dependents: the architectures depend on the entity.
  auto it = f.index->dependents().find(e);
  ASSERT_NE(it, f.index->dependents().end());
  EXPECT_EQ(it->second.size(), 2u);
}

TEST(DesignUnitsQuery, CategoriesAndAliases) {
  QueryFixture f({R"(entity c is
  generic (n : integer := 1);
  port (i : bit; o : out bit);
end entity;
architecture a of c is
  shared variable v : integer;
  signal s : bit;
  alias s1 is s;
  alias s2 is s1;
begin
  p : process
    variable w : integer;
  begin
    for k in 0 to n loop
      w := k;
    end loop;
    wait;
  end process;
  g : for j in 0 to 1 generate
  end generate;
  o <= s2;
end architecture;
)"});
  auto category = [&](std::string_view word, int nth = 0) {
    UnitKey unit = f.unit_at(0, f.offset_of(0, word, nth));
    FollowResult target = f.target(0, word, nth);
    DeclarationRef final = f.index->unalias(target.unit, target.node);
    return std::string(category_name(f.index->declaration_category(final.unit, final.node))) +
           (f.index->is_read_only(final.unit, final.node) ? ",ro" : "") +
           (f.index->denotes_object(target.unit, target.node) ? ",object" : "") + (unit ? "" : "?");
  };
  EXPECT_EQ(category("n loop"), "generic,ro,object");
  EXPECT_EQ(category("k;"), "loop parameter,ro,object");
  EXPECT_EQ(category("w :="), "variable,object");
  EXPECT_EQ(category("s2;"), "signal,object");
  EXPECT_EQ(category("o <="), "port,object");
  UnitKey a = f.unit_at(0, f.offset_of(0, "architecture", 0));
  Strings outline;
  for (const UnitSymbol& symbol : f.index->symbols(a))
    outline.push_back(symbol.name + ":" + std::string(category_name(symbol.category)));
  EXPECT_EQ(outline,
            (Strings{"a:architecture", "v:shared variable", "s:signal", "s1:alias", "s2:alias", "p:process",
                     "w:variable", "k:loop parameter", "g:generate statement", "j:generate parameter"}));
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(DesignUnitsQuery, DefinitionOfLibraryNameIsItsLibraryClause) {
  QueryFixture f(
      {"library std;\nuse std.standard.all;\nentity l is\nend entity;\n"
       "architecture a of l is\n  constant k : std.standard.bit := '0';\nbegin\nend architecture;\n"});
  // In the architecture: the clause of its entity.
  EXPECT_EQ(f.definition(0, "std.standard.bit"), Strings{"library std;"});
  // In the entity's own use clause.
  EXPECT_EQ(f.definition(0, "std.standard.all"), Strings{"library std;"});
  FollowResult library = f.target(0, "std.standard.all");
  EXPECT_TRUE(library.found);
  EXPECT_FALSE(library.unit);
  EXPECT_EQ(library.library(), f.std_library);
  EXPECT_EQ(f.index->rename_status(library), RenameStatus::Library);
  // Every unit is searched for a library: the clause's own name, then the two uses.
  EXPECT_EQ(f.index->references(library).size(), 3u);
}

TEST(DesignUnitsQuery, ConcurrentFirstRequestsComputeOnce) {
  QueryFixture f({PACKAGE_P, DESIGN_E});
  UnitKey rtl = f.unit_at(1, f.offset_of(1, "architecture rtl", 0));
  std::span<const Occurrence> first, second;
  std::thread one([&] { first = f.index->occurrences(rtl); });
  std::thread two([&] { second = f.index->occurrences(rtl); });
  one.join();
  two.join();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first.data(), second.data());
  EXPECT_EQ(first.size(), second.size());
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(DesignUnitsQuery, BodyParametersFollowTheSpecificationWhenNamesAgree) {
  QueryFixture f({R"(package r is
  function h(a : bit; b : bit) return bit;
end package;
package body r is
  function h(A : bit; \b\ : bit) return bit is
  begin
    return A and \b\;
  end function;
end package body;
)"});
  UnitKey package = f.unit_at(0, 0);
  UnitKey body = f.unit_at(0, f.offset_of(0, "package body", 0));
  FollowResult a = f.target(0, "A and");
  FollowResult b = f.target(0, "\\b\\;");
  EXPECT_EQ(a.unit, package);
  EXPECT_EQ(b.unit, body);
  // Renaming the subprogram declaration's parameter takes the body's parameter of the same name along.
  std::vector<DeclarationRef> equivalents = f.index->equivalents({a.unit, a.node});
  ASSERT_EQ(equivalents.size(), 2u);
  EXPECT_EQ(equivalents[1].unit, body);
  EXPECT_EQ(f.index->references(a).size(), 1u);
}

TEST(DesignUnitsQuery, NewNamesAreSingleIdentifiers) {
  struct Case {
    std::string_view text;
    std::optional<std::string> display;
  };
  for (const Case& c : std::vector<Case>{{"count", "count"},
                                         {"\\odd name\\", "\\odd name\\"},
                                         {"", std::nullopt},
                                         {"a b", std::nullopt},
                                         {" a", std::nullopt},
                                         {"1a", std::nullopt},
                                         {"a_", std::nullopt},
                                         {"\"and\"", std::nullopt}}) {
    std::optional<OwnedIdentifier> parsed = parse_new_name(c.text);
    EXPECT_EQ(parsed ? std::optional{parsed->display()} : std::nullopt, c.display) << c.text;
  }
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(DesignUnitsQuery, SemanticTokensOfAttributeNames) {
  QueryFixture f({R"(entity t is
  port (clk : in bit);
end entity;
architecture a of t is
  attribute mark : integer;
  signal s : bit;
  attribute mark of s : signal is 1;
begin
  process (clk)
  begin
    if clk ' event then
      s <= clk;
    end if;
  end process;
end architecture;
)"});
  UnitKey a = f.unit_at(0, f.offset_of(0, "architecture", 0));
  std::vector<UnitKey> units{a};
  Strings tokens;
  for (const SemanticToken& token : f.index->semantic_tokens(units))
    tokens.push_back(std::string(f.slice(a, token.span)) + ":" + std::string(category_name(token.category)));
  EXPECT_EQ(tokens, (Strings{"t:entity", "integer:type", "bit:type", "mark:attribute", "clk:port", "clk:port",
                             "event:predefined attribute", "s:signal", "clk:port"}));
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(DesignUnitsQuery, MalformedTextsAnswerWithoutTrouble) {
  for (std::string_view text :
       {"", ";;;", "garbage entity", "entity is end;", "architecture of is begin end;",
        "package body is end;",
        "entity e is end;\nentity e is end;\narchitecture a of e is begin x <= e; end;",
        "library; use .all; context c is end;", "library nowhere; use nowhere.p.all; entity e is end;",
        "package p is type t; type t is range 0 to 1; alias a is b.c; end;",
        "context c is library std; context work.c; end;\ncontext work.c; entity z is end;"}) {
    QueryFixture f({text});
    std::span<const UnitKey> units = f.session.units_of_file(f.files[0]);
    (void)f.index->semantic_tokens(units);
    for (UnitKey unit : units) {
      (void)f.index->symbols(unit);
      (void)f.index->implementation(unit, NodeId::from_index(0));
      (void)f.index->context_declarations(unit);
      for (const Occurrence& occurrence : f.index->occurrences(unit)) {
        (void)f.index->definition(unit, {occurrence.kind, occurrence.target_unit, occurrence.target_node});
        FollowResult target = f.index->follow_occurrence(occurrence);
        (void)f.index->references(target);
        (void)f.index->rename_status(target);
      }
      const vhdl_ast::DesignUnit* design_unit = f.index->unit_slot(unit);
      for (std::size_t i = 0; design_unit && i < design_unit->size(); ++i) {
        NodeId node = NodeId::from_index(i);
        (void)f.index->declaration_location(unit, node);
        (void)f.index->follow_node(unit, node);
        (void)f.index->unalias(unit, node);
        (void)f.index->error_candidates(unit, node);
        (void)f.index->equivalents({unit, node});
      }
    }
  }
}

}  // namespace
}  // namespace session

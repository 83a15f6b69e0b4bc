#include "vhdl/analyzer/name_classification.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {
namespace {

using Package = testing::AnalysedPackage;

EntityRef aliased_name(const Context& c, EntityRef alias) {
  return EntityRef{alias.unit, c.node(alias).get<vhdl_ast::AliasDeclaration>().aliased_name};
}

// Name nodes added to an analysed unit as resolution leaves them.
struct Names {
  vhdl_ast::DesignUnit& unit;
  EntityRef add(const auto& payload) {
    return EntityRef{unit.id(), unit.push(payload, source::file::Span{})};
  }
  EntityRef simple(EntityRef target) {
    vhdl_ast::SimpleName name;
    name.target = target;
    return add(name);
  }
  EntityRef selected(EntityRef prefix, EntityRef target) {
    vhdl_ast::SelectedName name;
    name.prefix = prefix.node;
    name.target = target;
    return add(name);
  }
  EntityRef attribute(EntityRef prefix, std::uint8_t predefined, EntityRef target) {
    vhdl_ast::AttributeName name;
    name.prefix = prefix.node;
    name.attribute.predefined = predefined;
    name.resolution.state = target.is_set() ? 1 : 0;
    name.resolution.ref = target;
    return add(name);
  }
};

TEST(NameClassification, NamesWalkToTheirRootObject) {
  Package p(
      "package p is type rec is record f : bit; end record; signal s : bit_vector(0 to 3); signal r : rec;\n"
      "constant k : integer := 3 + 4; end;");
  const Context& c = *p.context;
  Names n{*p.unit};
  EntityRef element =
      record_element_by_name(c, p.named("rec"), Designator::of(names::Identifier::basic("f")));
  EntityRef s = n.simple(p.named("s"));
  vhdl_ast::IndexedName indexed;
  indexed.prefix = s.node;
  EntityRef s_indexed = n.add(indexed);
  vhdl_ast::SliceName slice;
  slice.prefix = s_indexed.node;
  EntityRef s_sliced = n.add(slice);
  EntityRef r_field = n.selected(n.simple(p.named("r")), element);
  vhdl_ast::Dereference dereference;
  dereference.prefix = s.node;
  vhdl_ast::ExternalName external;
  external.object_class = vhdl_ast::ObjectClass::Signal;
  struct Case {
    EntityRef name;
    NameCode code;
    EntityRef entity;
  } cases[] = {
      {s, NameCode::Entity, p.named("s")},
      {s_sliced, NameCode::Entity, p.named("s")},
      {r_field, NameCode::Entity, p.named("r")},
      {n.simple(element), NameCode::Value, {}},
      {n.add(dereference), NameCode::Dereference, {}},
      {n.attribute(s, 20, p.named("s")), NameCode::ImplicitSignal, {}},
      {n.attribute(s, 20, {}), NameCode::Erroneous, {}},
      {n.attribute(s, 23, {}), NameCode::Value, {}},
      {n.simple({}), NameCode::Erroneous, {}},
      {EntityRef{p.named("k").unit, c.node(p.named("k")).get<vhdl_ast::ConstantDeclaration>().value},
       NameCode::Value,
       {}},
      {EntityRef{}, NameCode::Erroneous, {}},
      {p.named("s"), NameCode::Value, {}},
  };
  for (const Case& test : cases) {
    NameClassification found = classify_name(c, test.name);
    EXPECT_EQ(found.code, test.code) << test.name.node.value;
    EXPECT_EQ(found.entity, test.entity) << test.name.node.value;
  }
  NameClassification outside = classify_name(c, n.add(external));
  EXPECT_EQ(outside.code, NameCode::ExternalObject);
  EXPECT_EQ(outside.object_class, 1);
  EntityRef chain = s;
  for (int i = 0; i < 64; ++i) {
    vhdl_ast::IndexedName step;
    step.prefix = chain.node;
    chain = n.add(step);
  }
  EXPECT_EQ(classify_name(c, chain).code, NameCode::Erroneous);
}

TEST(NameClassification, AliasedObjectsFollowAliasChains) {
  Package p(
      "package p is signal s : bit_vector(0 to 3); alias whole : bit_vector(0 to 3) is s;\n"
      "alias again : bit_vector(0 to 3) is whole; end;");
  const Context& c = *p.context;
  EXPECT_EQ(aliased_object(c, p.named("again")), p.named("s"));
  EXPECT_EQ(aliased_object(c, p.named("s")), p.named("s"));
  EXPECT_EQ(name_entity(c, aliased_name(c, p.named("whole"))), p.named("s"));
}

TEST(NameClassification, UnboundNamesAreErroneous) {
  Package p("package p is alias a : bit is nothing; end;");
  EXPECT_EQ(classify_name(*p.context, aliased_name(*p.context, p.named("a"))).code, NameCode::Erroneous);
}

}  // namespace
}  // namespace vhdl_analyzer

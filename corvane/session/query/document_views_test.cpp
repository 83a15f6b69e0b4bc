#include "session/query/document_views.h"

#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace lsp {
namespace {

constexpr std::string_view TEXT = "entity e is\nend entity;\n";

// A project that analysed TEXT from a.vhd.
std::shared_ptr<const ProjectView> project(session::testing::SessionFixture& f, std::uint64_t id) {
  session::FileKey file = f.add("a.vhd", TEXT);
  f.session.analyze_all();
  auto view = std::make_shared<ProjectView>();
  view->units = session::DesignUnits::build(f.session, {});
  std::span<const session::UnitKey> units = f.session.units_of_file(file);
  view->files["/p/a.vhd"] = {units.begin(), units.end()};
  view->files["/p/empty.vhd"] = {};
  view->id = id;
  return view;
}

TEST(DocumentViews, ProjectsThatAnalysedTheCurrentText) {
  session::testing::SessionFixture first, second;
  std::vector<std::shared_ptr<const ProjectView>> projects{project(first, 7), project(second, 9)};
  struct Case {
    std::string path;
    std::string text;
    std::vector<std::uint64_t> positions;
  };
  for (const Case& c : std::vector<Case>{
           {"/p/a.vhd", std::string(TEXT), {0, 1}},
           {"/p/a.vhd", "entity f is\nend entity;\n", {}},
           {"/p/a.vhd", "entity e is\r\nend entity;\r\n", {}},
           {"/p/a.vhd", std::string(TEXT) + " ", {}},
           {"/p/empty.vhd", std::string(TEXT), {}},
           {"/p/other.vhd", std::string(TEXT), {}},
       }) {
    OpenDocuments documents;
    documents[c.path] = OpenDocument{c.text, "file://" + c.path, 12, 3};
    DocumentViews views = workspace::document_views(documents, projects);
    ASSERT_EQ(views.size(), 1u);
    const DocumentView& view = views.at(c.path);
    EXPECT_EQ(view.projects, c.positions) << c.path << " " << c.text;
    EXPECT_EQ(view.projects.capacity(), view.projects.size());
    EXPECT_EQ(view.uri, "file://" + c.path);
    EXPECT_EQ(view.revision, 12u);
    EXPECT_EQ(view.version, 3);
  }
  // One project only, at its position.
  std::vector<std::shared_ptr<const ProjectView>> later{nullptr, projects[1]};
  OpenDocuments documents;
  documents["/p/a.vhd"] = OpenDocument{std::string(TEXT), "u", 1, 1};
  EXPECT_EQ(workspace::document_views(documents, later).at("/p/a.vhd").projects,
            std::vector<std::uint64_t>{1});
}

TEST(DocumentViews, NoDocumentsOrNoProjects) {
  session::testing::SessionFixture f;
  std::vector<std::shared_ptr<const ProjectView>> projects{project(f, 1)};
  EXPECT_TRUE(workspace::document_views({}, projects).empty());
  OpenDocuments documents;
  documents["/p/a.vhd"] = OpenDocument{std::string(TEXT), "u", 5, -1};
  DocumentViews views = workspace::document_views(documents, {});
  ASSERT_EQ(views.size(), 1u);
  EXPECT_TRUE(views.at("/p/a.vhd").projects.empty());
  EXPECT_EQ(views.at("/p/a.vhd").version, -1);
}

}  // namespace
}  // namespace lsp

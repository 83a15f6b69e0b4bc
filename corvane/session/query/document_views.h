// The language server's views of its open documents in a published workspace view: which projects analysed
// exactly the text that the editor shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "session/query/design_units.h"

namespace lsp {

struct PathHash {
  std::size_t operator()(const std::filesystem::path& path) const {
    return std::filesystem::hash_value(path);
  }
};

// A document the editor has open, as the analysis thread keeps it.
struct OpenDocument {
  std::string text;
  std::string uri;
  std::uint64_t revision = 0;
  std::int32_t version = 0;
};
using OpenDocuments = std::unordered_map<std::filesystem::path, OpenDocument, PathHash>;

// One project of a published workspace view: its query index and the units analysed from each path.
struct ProjectView {
  std::shared_ptr<const session::DesignUnits> units;
  std::unordered_map<std::filesystem::path, std::vector<session::UnitKey>, PathHash> files;
  std::uint64_t id = 0;

  // The source file from which the project analysed the path: that of the first unit of its list when it is
  // an analysed VHDL unit; else none.
  const source::file::SourceFile* source_file_of(const std::filesystem::path& path) const;
};

struct DocumentView {
  std::string uri;
  std::vector<std::uint64_t> projects;  // positions of the projects that analysed the current text
  std::uint64_t revision = 0;
  std::int32_t version = 0;
};
using DocumentViews = std::unordered_map<std::filesystem::path, DocumentView, PathHash>;

namespace workspace {

// One view per open document, listing the positions of the projects whose analysed copy of the file holds
// exactly the document's text, byte for byte.
DocumentViews document_views(const OpenDocuments& documents,
                             std::span<const std::shared_ptr<const ProjectView>> projects);

}  // namespace workspace
}  // namespace lsp

#include "session/query/document_views.h"

namespace lsp {

const source::file::SourceFile* ProjectView::source_file_of(const std::filesystem::path& path) const {
  if (files.empty() || !units) return nullptr;
  auto it = files.find(path);
  if (it == files.end() || it->second.empty()) return nullptr;
  const vhdl_ast::DesignUnit* unit = units->unit_slot(it->second.front());
  return unit ? unit->source_file() : nullptr;
}

namespace workspace {

DocumentViews document_views(const OpenDocuments& documents,
                             std::span<const std::shared_ptr<const ProjectView>> projects) {
  DocumentViews views;
  views.reserve(documents.size());
  for (const auto& [path, document] : documents) {
    std::vector<std::uint64_t> positions;
    for (std::size_t i = 0; i < projects.size(); ++i) {
      const source::file::SourceFile* file = projects[i] ? projects[i]->source_file_of(path) : nullptr;
      const source::file::SourceText* text = file ? file->contents() : nullptr;
      if (text && text->text() == document.text) {
        if (positions.empty()) positions.reserve(4);
        positions.push_back(i);
      }
    }
    positions.shrink_to_fit();
    views.insert_or_assign(
        path, DocumentView{document.uri, std::move(positions), document.revision, document.version});
  }
  return views;
}

}  // namespace workspace
}  // namespace lsp

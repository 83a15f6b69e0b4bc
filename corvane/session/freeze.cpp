#include "session/freeze.h"

#include <algorithm>
#include <tuple>

#include "vhdl/ast/traversal.h"

namespace session {
namespace {

struct DependencyRecord {
  std::string library;
  std::string unit;
  util::Sha256Digest digest;
};

void sort_dependencies(std::vector<UnitKey>& keys) {
  auto by_index = [](UnitKey a, UnitKey b) { return a.index() < b.index(); };
  if (keys.size() <= 20) {
    for (std::size_t i = 1; i < keys.size(); ++i)
      for (std::size_t j = i; j > 0 && by_index(keys[j], keys[j - 1]); --j) std::swap(keys[j], keys[j - 1]);
  } else {
    std::sort(keys.begin(), keys.end(), by_index);
  }
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

}  // namespace

SharedAnalyzedUnit freeze_unit(vhdl_ast::DesignUnit unit, AnalysisFrame frame,
                               const LibrarySession& session) {
  UnitKey self = frame.unit;
  std::vector<UnitKey> dependencies = std::move(frame.dependencies);
  for (const vhdl_ast::Node& node : unit.nodes())
    vhdl_ast::visit_references(node, [&](ast_core::EntityRef ref) { dependencies.push_back(ref.unit); });
  std::erase_if(dependencies, [&](UnitKey key) { return key == self || !key; });
  sort_dependencies(dependencies);
  dependencies.shrink_to_fit();

  std::vector<DependencyRecord> records;
  records.reserve(dependencies.size());
  for (UnitKey key : dependencies) {
    bool frozen = session.unit_exists(key) && session.analyzed(key) != nullptr;
    if (!frozen) util::fatal("dependency " + key.to_string() + " of " + self.to_string() + " is not frozen");
    const UnitRecord& record = session.unit(key);
    records.push_back({session.library(record.library).name.display(), record.name.canonical_text(),
                       session.analyzed(key)->digest});
  }
  std::sort(records.begin(), records.end(), [](const DependencyRecord& a, const DependencyRecord& b) {
    return std::tie(a.library, a.unit, a.digest) < std::tie(b.library, b.unit, b.digest);
  });

  const UnitRecord& own = session.unit(self);
  const SourceFileRecord& file = session.file(own.file);
  const source::file::SourceText* text = file.text ? file.text->contents() : nullptr;
  if (!text) util::fatal("the source " + file.name + " of " + self.to_string() + " is not available");
  std::string_view span_text = text->slice(own.start, own.end);
  std::vector<std::uint8_t> bytes(span_text.begin(), span_text.end());
  bytes.reserve(bytes.size() + records.size() * 32);
  for (const DependencyRecord& record : records)
    bytes.insert(bytes.end(), record.digest.begin(), record.digest.end());

  unit.set_dependencies(std::move(dependencies));
  auto frozen = std::make_shared<AnalyzedUnit>();
  frozen->unit = std::make_shared<const vhdl_ast::DesignUnit>(std::move(unit));
  frozen->digest = util::sha256(bytes);
  return frozen;
}

}  // namespace session

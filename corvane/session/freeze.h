// Freezing an analysed design unit: compaction, its dependency list and its digest.
#pragma once

#include <string_view>
#include <vector>

#include "session/library_session.h"
#include "util/sha256.h"

namespace session {

// The text of the unit as its file holds it (fatal when the file's text is not available).
std::string_view unit_text(const LibrarySession& session, UnitKey unit);

// What compaction gives: the units the unit's nodes refer to, without the unit itself, in the order of their
// keys, and the digest begun with the unit's text.
struct CompactedUnit {
  std::vector<UnitKey> referenced;
  util::Sha256 digest;
};

// Keeps only the unit's nodes reachable from its root, from its diagnostics' references and (derived nodes)
// from their anchors, renumbered in preorder, with every id it holds rewritten and every node's parent set;
// begins its digest with its text. It reads nothing of the session: a parallel analysis runs it without the
// session's lock.
CompactedUnit compact_unit(vhdl_ast::DesignUnit& unit, std::string_view text);

// Takes over the compacted unit and its analysis frame. The dependencies are the units handed out during
// the analysis and the referenced ones; the digest is SHA-256 over the unit's text followed by the digests
// of its dependencies, ordered by library name, unit name and digest.
SharedAnalyzedUnit freeze_unit(vhdl_ast::DesignUnit unit, AnalysisFrame frame, CompactedUnit compacted,
                               const LibrarySession& session);

}  // namespace session

// Freezing an analysed design unit: compaction, its dependency list and its digest.
#pragma once

#include <span>
#include <vector>

#include "session/library_session.h"

namespace session {

// Keeps only the unit's nodes reachable from its root, from its diagnostics' references and (derived nodes)
// from their anchors, renumbered in preorder, with every id it holds rewritten and every node's parent set;
// returns the units that its nodes refer to, without the unit itself, in the order of their keys. It reads
// nothing of the session: a parallel analysis runs it without the session's lock.
std::vector<UnitKey> compact_unit(vhdl_ast::DesignUnit& unit);

// Takes over the compacted unit, its analysis frame and the units `compact_unit` found it refers to. The
// dependencies are the units handed out during the analysis and the referenced ones; the digest is SHA-256
// over the unit's text followed by the digests of its dependencies, ordered by library name, unit name and
// digest.
SharedAnalyzedUnit freeze_unit(vhdl_ast::DesignUnit unit, AnalysisFrame frame,
                               std::span<const UnitKey> referenced, const LibrarySession& session);

}  // namespace session

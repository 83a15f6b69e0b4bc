// Freezing an analysed design unit: compaction, its dependency list and its digest.
#pragma once

#include "session/library_session.h"

namespace session {

// Takes over the analysed unit and its analysis frame. The unit keeps only the nodes reachable from its
// root, from its diagnostics' references and (derived nodes) from their anchors, renumbered in preorder,
// with every id it holds rewritten and every node's parent set. The dependencies are the units handed out
// during the analysis and the units of every reference of the unit's nodes, without the unit itself; the
// digest is SHA-256 over the unit's text followed by the digests of its dependencies, ordered by library
// name, unit name and digest.
SharedAnalyzedUnit freeze_unit(vhdl_ast::DesignUnit unit, AnalysisFrame frame, const LibrarySession& session);

}  // namespace session

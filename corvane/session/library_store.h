// What a session leaves to the store that its libraries come from when they are not analysed in it: the
// libraries that library clauses name, and the units that were entered still encoded.
#pragma once

#include <memory>

#include "ast-core/names.h"
#include "session/lookup_tables.h"

namespace session {

class LibrarySession;
struct AnalyzedUnit;
struct EncodedUnit;

// The records that units entered still encoded are decoded from; only the store that entered them reads
// them.
struct EncodedRecords {
  virtual ~EncodedRecords() = default;
};

class LibraryStore {
 public:
  virtual ~LibraryStore() = default;
  // The library of a library clause: a known library, one loaded now, or none; a failure to load it is
  // kept as a problem of the library, and none answered.
  virtual LibraryKey load_library_or_record(LibrarySession& session, names::Identifier name) = 0;
  // The frozen unit of an encoded unit of the library; null when its record fails to decode, which is kept
  // as a problem of the library.
  virtual std::shared_ptr<const AnalyzedUnit> decode(const EncodedUnit& unit,
                                                     names::Identifier library) const = 0;
  // The same frozen unit, null when the record fails to decode, with nothing kept of the failure: a later
  // decode reports it. Safe on several threads at once for distinct units while nothing else uses the store.
  virtual std::shared_ptr<const AnalyzedUnit> decode_unrecorded(const EncodedUnit& unit) const = 0;
};

}  // namespace session

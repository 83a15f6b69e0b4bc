// The state of one elaboration: the library session and its analysed units, the module being built, the
// lowering state shared by every function and the run's options.
#pragma once

#include <cstdint>
#include <memory>

#include "elaboration/driver.h"
#include "lowering/context/function_lowering.h"
#include "lowering/environment/node_store.h"
#include "session/library_session.h"

namespace elaboration {

class Environment {
 public:
  Environment(const session::LibrarySession& session, std::shared_ptr<runtime::module::Module> module,
              const ElaborationOptions& options);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  // A new instance scope with its path text; answers its scope ID.
  std::uint32_t add_scope(std::string path);

  environment::NodeStore store;
  std::shared_ptr<runtime::module::Module> module;
  lowering::LoweringContext lowering;
  const ElaborationOptions& options;
  std::uint32_t evaluations = 0;
};

}  // namespace elaboration

#include "lowering/environment/package_bodies.h"

#include "lowering/environment/identifier_text.h"
#include "session/library_session.h"
#include "util/fatal.h"

namespace environment {

ast_core::UnitId library_package_body(NodeStore& store, ast_core::UnitId package) {
  const session::LibrarySession& session = store.session();
  if (!package.is_some() || !session.unit_exists(package)) return {};
  const session::UnitRecord& record = session.unit(package);
  if (record.name.form != session::DesignUnitName::Form::Primary) return {};
  ast_core::UnitId body =
      session.library(record.library).index.find(vhdl_ast::UnitName::package_body(record.name.first.view()));
  if (!body.is_some() || store.unit(body) == nullptr) return {};
  return body;
}

std::string missing_package_body_message(NodeStore& store, ast_core::UnitId package) {
  const session::LibrarySession& session = store.session();
  TAVIK_ASSERT(session.unit_exists(package), "a package without a body is a unit of the session");
  return "body of package \"" + identifier_text(session.unit(package).name.first.view()) +
         "\" was never analyzed";
}

}  // namespace environment

#include "lowering/sensitivity/subprogram_summary.h"

#include "lowering/environment/bodies.h"
#include "lowering/environment/calls.h"
#include "lowering/sensitivity/declaration_reads.h"
#include "lowering/sensitivity/expression_names.h"
#include "lowering/sensitivity/formals.h"
#include "lowering/sensitivity/statement_reads.h"

namespace lowering::sensitivity {

util::Result<SubprogramSummary, environment::NodeError> subprogram_summary(environment::NodeStore& store,
                                                                           EntityRef body) {
  auto parts = environment::subprogram_body_parts(store, body);
  if (!parts.ok()) return util::Err{std::move(parts).error()};
  auto reads = statement_reads(store, parts->statements);
  if (!reads.ok()) return util::Err{std::move(reads).error()};

  SubprogramSummary summary;
  for (EntityRef read : *reads) expression_names(store, read, summary.statement_reads);
  drop_formals(store, summary.statement_reads);
  for (EntityRef item : parts->declarations) {
    std::vector<EntityRef> names = declaration_reads(store, item);
    summary.declaration_reads.insert(summary.declaration_reads.end(), names.begin(), names.end());
  }
  drop_formals(store, summary.declaration_reads);
  for (EntityRef statement : parts->statements)
    environment::called_subprograms(store, statement, summary.called);
  for (EntityRef item : parts->declarations) environment::called_subprograms(store, item, summary.called);
  return summary;
}

}  // namespace lowering::sensitivity

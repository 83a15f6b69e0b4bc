// The analysed types behind signal type descriptions, read through the elaboration's node store.
#pragma once

#include "lowering/environment/node_store.h"
#include "mir/layouts/signal_types.h"

namespace elaboration {

class SignalTypeQueries : public mir::layouts::TypeQueries {
 public:
  explicit SignalTypeQueries(environment::NodeStore& store) : store_(store) {}

  std::optional<ScalarType> scalar_type(mir::NodeRef type) const override;
  std::optional<ArrayType> array_type(mir::NodeRef type) const override;
  std::optional<std::vector<RecordElement>> record_elements(mir::NodeRef type) const override;

 private:
  environment::NodeStore& store_;
};

mir::NodeRef node_ref(ast_core::EntityRef entity);
ast_core::EntityRef entity_ref(mir::NodeRef node);

}  // namespace elaboration

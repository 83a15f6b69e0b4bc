// Driven leaves of signals.
#include "elaboration/driven_leaves.h"

#include "design/scoped_values.h"
#include "design/signal_layouts.h"
#include "elaboration/function0/scalar_values.h"
#include "lowering/composites/name_parts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

namespace composites = lowering::composites;

// The leaves of a part of the signal with the part's layout (0 when the part cannot be narrowed further:
// a scalar or a slice).
struct Part {
  LeafSpan leaves;
  std::uint64_t layout = 0;
};

class Walk {
 public:
  Walk(Environment& environment, std::uint32_t scope, Part whole)
      : environment_(environment),
        scope_(scope),
        whole_(whole),
        scratch_(environment.lowering, mir::FunctionId{0}, scope, 0, 0) {}

  Part part(EntityRef name) {
    if (EntityRef element = composites::selected_element(scratch_, name); element.is_set()) {
      Part prefix = part(
          EntityRef{name.unit, environment_.store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix});
      auto field = composites::field_index(scratch_, name, element);
      if (prefix.layout == 0 || !field) return prefix;
      return narrowed(prefix, design::layouts::element_leaves(environment_.module, prefix.layout, *field));
    }
    if (std::optional<composites::Indexing> indexing = composites::indexing_of(scratch_, name);
        indexing && composites::applies_index(scratch_, name, indexing->prefix)) {
      Part prefix = part(indexing->prefix);
      Part current = prefix;
      for (EntityRef expression : indexing->indexes) {
        std::optional<std::int64_t> index = static_value(expression);
        if (current.layout == 0 || !index) return prefix;
        current =
            narrowed(current, design::layouts::element_leaves(environment_.module, current.layout, *index));
      }
      return current;
    }
    if (std::optional<std::pair<EntityRef, EntityRef>> slice = composites::slice_of(scratch_, name)) {
      Part prefix = part(slice->first);
      std::optional<Bounds> bounds = static_bounds(slice->second);
      if (prefix.layout == 0 || !bounds) return prefix;
      Part sliced =
          narrowed(prefix, design::layouts::slice_leaves(environment_.module, prefix.layout, bounds->left,
                                                         bounds->right, bounds->ascending));
      sliced.layout = 0;
      return sliced;
    }
    return whole_;
  }

 private:
  struct Bounds {
    std::int64_t left = 0;
    std::int64_t right = 0;
    bool ascending = true;
  };

  // The part of `prefix` that `leaves` name; the whole prefix when they name none of it.
  static Part narrowed(const Part& prefix, const std::optional<design::layouts::LeafRange>& leaves) {
    if (!leaves) return prefix;
    return Part{{prefix.leaves.first + leaves->first, leaves->count}, leaves->layout};
  }

  // The value of a static expression in the scope: folded by analysis, held by the scope for a constant
  // (a generic, a generate parameter), or computed; none when it is not static or cannot be computed.
  std::optional<std::int64_t> static_value(EntityRef expression) {
    environment::NodeStore& store = environment_.store;
    if (std::optional<std::uint64_t> word = lowering::values::static_scalar(store, expression))
      return static_cast<std::int64_t>(*word);
    if (vhdl_analyzer::staticness::expression_level(store.context(), environment::substitute(expression)) <
        vhdl_analyzer::staticness::GLOBALLY_STATIC)
      return std::nullopt;
    EntityRef object = environment::follow_aliases(store, environment::try_name_target(store, expression));
    if (auto constant = environment_.lowering.constants.find(object);
        object.is_set() && constant != environment_.lowering.constants.end())
      if (std::optional<std::uint64_t> word = design::scoped_constant_value(
              environment_.module, environment_.lowering.scopes[~scope_].scope_id, constant->second))
        return static_cast<std::int64_t>(*word);
    auto value = function0::evaluate_scalar(environment_, scope_, expression);
    if (!value) return std::nullopt;
    return *value;
  }

  std::optional<Bounds> static_bounds(EntityRef range) {
    vhdl_analyzer::Evaluator evaluator(environment_.store.context());
    if (std::optional<vhdl_analyzer::RangeBounds> bounds =
            vhdl_analyzer::range_node_bounds(evaluator, environment::substitute(range), 0))
      return Bounds{static_cast<std::int64_t>(lowering::values::scalar_word(bounds->left)),
                    static_cast<std::int64_t>(lowering::values::scalar_word(bounds->right)),
                    bounds->ascending()};
    const vhdl_ast::Node* node = environment_.store.vhdl_node(range);
    const auto* explicit_range = node != nullptr ? node->get_if<vhdl_ast::ExplicitRange>() : nullptr;
    if (explicit_range == nullptr) return std::nullopt;
    std::optional<std::int64_t> left = static_value(EntityRef{range.unit, explicit_range->left});
    std::optional<std::int64_t> right = static_value(EntityRef{range.unit, explicit_range->right});
    if (!left || !right) return std::nullopt;
    return Bounds{*left, *right, explicit_range->direction == vhdl_ast::RangeDirection::To};
  }

  Environment& environment_;
  std::uint32_t scope_;
  Part whole_;
  lowering::FunctionLowering scratch_;
};

}  // namespace

LeafSpan driven_leaves(Environment& environment, std::uint32_t scope, EntityRef name, std::uint64_t layout,
                       std::uint32_t count) {
  Part whole{{0, count}, layout};
  if (layout == 0) return whole.leaves;
  return Walk(environment, scope, whole).part(name).leaves;
}

}  // namespace elaboration

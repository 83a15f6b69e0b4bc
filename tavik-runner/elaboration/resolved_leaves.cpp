// Resolved leaves of signals.
#include "elaboration/resolved_leaves.h"

#include <boost/container_hash/hash.hpp>

#include "design/layouts.h"
#include "elaboration/environment.h"
#include "elaboration/user_errors.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/shape.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

namespace ml = mir::layouts;
using vhdl_ast::NodeKind;

// The resolution that applies to a (sub)value: none, element-wise (an element or record resolution node,
// kept for the elements), or a resolution function.
struct Applying {
  enum class Mode : std::uint8_t { None, ElementWise, Function };
  Mode mode = Mode::None;
  EntityRef node;  // the kept resolution node, or the function
};

util::Result<Applying, ElaborationError> applying_node(environment::NodeStore& store, EntityRef resolution) {
  const vhdl_ast::Node* node = store.vhdl_node(resolution);
  if (node == nullptr) return Applying{};
  if (node->kind() == NodeKind::ElementResolution || node->kind() == NodeKind::RecordResolution)
    return Applying{Applying::Mode::ElementWise, resolution};
  if (const auto* function = node->get_if<vhdl_ast::ResolutionFunction>()) {
    EntityRef denoted = environment::follow_aliases(
        store, environment::try_name_target(store, EntityRef{resolution.unit, function->function_name}));
    if (!denoted.is_set()) return util::Err{internal_error("a resolution function name denotes no function")};
    // An instance of a generic function resolves by its copy, as its calls do.
    if (const auto* instance =
            store.vhdl_node(denoted)->get_if<vhdl_ast::SubprogramInstantiationDeclaration>();
        instance != nullptr && instance->instance.node.is_some())
      denoted = EntityRef{denoted.unit, instance->instance.node};
    return Applying{Applying::Mode::Function, denoted};
  }
  return Applying{};
}

// The resolution given explicitly, else the first one along the subtype's chain (at most 64 steps).
util::Result<Applying, ElaborationError> applying(environment::NodeStore& store, EntityRef subtype,
                                                  EntityRef given) {
  if (given.is_set()) return applying_node(store, given);
  EntityRef at = subtype;
  for (int step = 0; step < 64 && at.is_set(); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (node == nullptr) return Applying{};
    EntityRef next;
    if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      next = EntityRef{at.unit, declaration->subtype};
    } else if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>()) {
      if (indication->resolution_indication.is_some())
        return applying_node(store, EntityRef{at.unit, indication->resolution_indication});
      next = environment::try_name_target(store, EntityRef{at.unit, indication->type_mark});
    } else if (const auto* alias = node->get_if<vhdl_ast::AliasDeclaration>()) {
      next = environment::try_name_target(store, EntityRef{at.unit, alias->aliased_name});
    } else if (const auto* slice = node->get_if<vhdl_ast::SliceSubtype>()) {
      next = slice->base.ref;
    } else if (const auto* element = node->get_if<vhdl_ast::ElementSubtype>()) {
      next = element->base.ref;
    } else {
      return Applying{};
    }
    if (next == at) return Applying{};
    at = next;
  }
  return Applying{};
}

// Appends a range, merged into the last one when it continues it with the same resolution and subtype.
void add_range(std::vector<ResolvedLeaves>& ranges, const ResolvedLeaves& leaves) {
  if (!ranges.empty()) {
    ResolvedLeaves& last = ranges.back();
    if (last.resolution == leaves.resolution && last.subtype == leaves.subtype &&
        last.first + last.count == leaves.first) {
      last.count += leaves.count;
      return;
    }
  }
  ranges.push_back(leaves);
}

class Splitter {
 public:
  explicit Splitter(Environment& environment) : environment_(environment) {}

  // Appends the resolutions of the (sub)value of `subtype` and `layout` whose leaves start at `first`;
  // answers its leaf count.
  util::Result<std::uint32_t, ElaborationError> split(EntityRef subtype, EntityRef given,
                                                      std::uint64_t layout, std::uint32_t first,
                                                      SignalResolutions& out) {
    environment::NodeStore& store = environment_.store;
    auto found = applying(store, subtype, given);
    if (!found) return util::Err{std::move(found).error()};
    auto shape = lowering::layouts::resolve_shape(store, subtype);
    if (!shape) return util::Err{internal_error(std::move(shape).error().message)};
    if (std::holds_alternative<lowering::layouts::shape::Scalar>(*shape)) {
      if (found->mode == Applying::Mode::Function) add_range(out.ranges, {found->node, subtype, first, 1});
      return 1u;
    }
    if (layout == 0) return util::Err{internal_error("a composite signal has no value layout")};
    std::uint64_t leaves = design::layouts::leaf_count(environment_.module, layout);
    if (leaves > UINT32_MAX) return util::Err{internal_error("a composite signal has too many leaves")};
    auto count = static_cast<std::uint32_t>(leaves);
    if (found->mode == Applying::Mode::Function) {
      out.wholes.push_back({found->node, layout, first, count});
      return count;
    }
    if (const auto* array = std::get_if<lowering::layouts::shape::Array>(&*shape))
      return split_array(*array, *found, layout, first, count, out);
    if (const auto* record = std::get_if<lowering::layouts::shape::Record>(&*shape))
      return split_record(subtype, *record, *found, layout, first, count, out);
    return util::Err{internal_error("subtype " + environment::node_reference_text(subtype) +
                                    " of a composite signal is not composite")};
  }

 private:
  util::Result<std::uint32_t, ElaborationError> split_array(const lowering::layouts::shape::Array& array,
                                                            const Applying& found, std::uint64_t layout,
                                                            std::uint32_t first, std::uint32_t count,
                                                            SignalResolutions& out) {
    design::layouts::ReadOnlyMemory memory(environment_.module);
    std::uint64_t element_layout = layout;
    for (std::uint64_t d = 0; d < array.dimensions; ++d) {
      ml::LayoutHeader header = ml::read_layout(memory, element_layout);
      const auto* dimension = std::get_if<ml::ArrayLayout>(&header);
      if (dimension == nullptr)
        return util::Err{internal_error("the layout of an array signal is not an array layout")};
      element_layout = dimension->inner_layout;
    }
    EntityRef element_resolution;
    if (found.mode == Applying::Mode::ElementWise)
      if (const auto* element =
              environment_.store.vhdl_node(found.node)->get_if<vhdl_ast::ElementResolution>())
        element_resolution = EntityRef{found.node.unit, element->resolution};
    SignalResolutions element;
    auto per_element = split(array.element, element_resolution, element_layout, 0, element);
    if (!per_element) return per_element;
    if (element.empty() || *per_element == 0) return count;
    // Every element repeats the resolutions of the first, shifted by its leaves.
    for (std::uint32_t m = 0; m < count / *per_element; ++m) {
      std::uint32_t offset = first + *per_element * m;
      for (const ResolvedLeaves& range : element.ranges)
        add_range(out.ranges, {range.resolution, range.subtype, offset + range.first, range.count});
      for (const WholeResolution& whole : element.wholes)
        out.wholes.push_back({whole.resolution, whole.layout, offset + whole.first, whole.count});
    }
    return count;
  }

  util::Result<std::uint32_t, ElaborationError> split_record(EntityRef subtype,
                                                             const lowering::layouts::shape::Record& record,
                                                             const Applying& found, std::uint64_t layout,
                                                             std::uint32_t first, std::uint32_t count,
                                                             SignalResolutions& out) {
    environment::NodeStore& store = environment_.store;
    ml::RecordFields fields = ml::record_fields(design::layouts::ReadOnlyMemory(environment_.module), layout);
    if (record.elements.size() != fields.size())
      return util::Err{internal_error("record has " + std::to_string(record.elements.size()) +
                                      " elements, but its layout has " + std::to_string(fields.size()) +
                                      " fields")};
    auto names = lowering::layouts::record_base(store, subtype);
    if (!names) return util::Err{internal_error(std::move(names).error().message)};
    const auto* by_element = found.mode == Applying::Mode::ElementWise
                                 ? store.vhdl_node(found.node)->get_if<vhdl_ast::RecordResolution>()
                                 : nullptr;
    std::uint32_t running = first;
    for (std::uint32_t i = 0; i < fields.size(); ++i) {
      EntityRef given;
      if (by_element != nullptr && i < names->size())
        for (ast_core::NodeId id : by_element->elements) {
          const vhdl_ast::Node* node = store.vhdl_node(EntityRef{found.node.unit, id});
          const auto* named = node != nullptr ? node->get_if<vhdl_ast::RecordElementResolution>() : nullptr;
          if (named != nullptr && vhdl_analyzer::names_element(named->element_name, (*names)[i])) {
            given = EntityRef{found.node.unit, named->resolution_indication};
            break;
          }
        }
      auto leaves = split(record.elements[i], given, fields[i].layout, running, out);
      if (!leaves) return leaves;
      running += *leaves;
    }
    return count;
  }

  Environment& environment_;
};

}  // namespace

util::Result<SignalResolutions, ElaborationError> signal_resolutions(Environment& environment,
                                                                     EntityRef subtype,
                                                                     std::uint64_t layout) {
  // The subtype's resolutions hold for every signal of the layout while no generic substitution could
  // change what its names denote.
  bool remembered = !environment::substitutes_any();
  auto& memo = environment.layout_memos.resolutions;
  if (remembered)
    if (auto found = memo.find({subtype, layout}); found != memo.end()) return found->second;
  SignalResolutions resolutions;
  auto leaves = Splitter(environment).split(subtype, {}, layout, 0, resolutions);
  if (!leaves) return util::Err{std::move(leaves).error()};
  if (remembered) memo.emplace(NodeAndLayout{subtype, layout}, resolutions);
  return resolutions;
}

std::size_t SignalResolutionsHash::operator()(const SignalResolutions& resolutions) const {
  std::size_t seed = resolutions.ranges.size();
  auto mix = [&seed](std::uint64_t word) { boost::hash_combine(seed, word); };
  auto ref = [&mix](EntityRef node) { mix(std::uint64_t{node.unit.value} << 32 | node.node.value); };
  for (const ResolvedLeaves& range : resolutions.ranges) {
    ref(range.resolution);
    ref(range.subtype);
    mix(std::uint64_t{range.first} << 32 | range.count);
  }
  for (const WholeResolution& whole : resolutions.wholes) {
    ref(whole.resolution);
    mix(whole.layout);
    mix(std::uint64_t{whole.first} << 32 | whole.count);
  }
  return seed;
}

void ObjectResolutions::set(design::SignalObjectId object, SignalResolutions resolutions) {
  auto [found, added] = indexes_.try_emplace(resolutions, static_cast<std::uint32_t>(distinct_.size()));
  if (added) distinct_.push_back(std::move(resolutions));
  std::size_t index = design::index_of(object);
  if (index >= by_object_.size()) by_object_.resize(index + 1, NONE);
  by_object_[index] = found->second;
}

}  // namespace elaboration

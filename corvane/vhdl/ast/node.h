// VHDL syntax nodes: the node kinds, their payloads and the node record.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "util/arena.h"
#include "util/fatal.h"
#include "vhdl/ast/fields.h"
#include "vhdl/ast/node_kinds.def"

namespace vhdl_ast {

enum class NodeKind : std::uint8_t {
#define X(number, Name, storage, clause) Name = number,
  VHDL_NODE_KINDS(X)
#undef X
};

inline constexpr std::size_t NODE_KIND_COUNT = 153;

// The kind's type name ("EntityDeclaration").
std::string_view kind_name(NodeKind kind);

enum class Storage : std::uint8_t { Boxed, Inline, Empty };

#define VHDL_DECLARE_FIELD(type, field) type field{};
#define VHDL_APPLY_FIELD(type, field) fn(field);
#define X(number, Name, storage, clause)                                                   \
  namespace clause {                                                                       \
  struct Name {                                                                            \
    VHDL_FIELDS_##Name(VHDL_DECLARE_FIELD)                                                 \
                                                                                           \
        static constexpr NodeKind KIND = NodeKind::Name;                                   \
    static constexpr Storage STORAGE = Storage::storage;                                   \
    static constexpr std::string_view TYPE_PATH = "corvane_vhdl_ast::" #clause "::" #Name; \
    template <class Fn>                                                                    \
    void for_each_field([[maybe_unused]] Fn&& fn) {                                        \
      VHDL_FIELDS_##Name(VHDL_APPLY_FIELD)                                                 \
    }                                                                                      \
    template <class Fn>                                                                    \
    void for_each_field([[maybe_unused]] Fn&& fn) const {                                  \
      VHDL_FIELDS_##Name(VHDL_APPLY_FIELD)                                                 \
    }                                                                                      \
  };                                                                                       \
  }                                                                                        \
  using clause::Name;
VHDL_NODE_KINDS(X)
#undef X
#undef VHDL_DECLARE_FIELD
#undef VHDL_APPLY_FIELD

// The payload type of each kind.
template <NodeKind K>
struct PayloadOf;
#define X(number, Name, storage, clause) \
  template <>                            \
  struct PayloadOf<NodeKind::Name> {     \
    using type = Name;                   \
  };
VHDL_NODE_KINDS(X)
#undef X

template <class P>
concept Payload = requires {
  { P::KIND } -> std::convertible_to<NodeKind>;
};

namespace detail {
constexpr std::size_t inline_bytes() {
  std::size_t size = sizeof(void*);
#define X(number, Name, storage, clause) \
  if (Storage::storage == Storage::Inline && sizeof(Name) > size) size = sizeof(Name);
  VHDL_NODE_KINDS(X)
#undef X
  return size;
}
}  // namespace detail

// One syntax node: its kind and its payload, inline or in the unit's arena.
class Node {
 public:
  Node() : kind_(NodeKind::Error) { new (bytes_) p13_design_units_and_their_analysis::Error{}; }

  // Wraps a payload; boxed payloads are copied into the arena.
  template <Payload P>
  static Node from_payload(util::Arena& arena, const P& payload) {
    Node node;
    node.kind_ = P::KIND;
    if constexpr (P::STORAGE == Storage::Boxed) {
      P* boxed = arena.make<P>(payload);
      new (node.bytes_) P*(boxed);
    } else {
      static_assert(sizeof(P) <= INLINE_BYTES, "inline payloads fit the node record");
      new (node.bytes_) P(payload);
    }
    return node;
  }

  NodeKind kind() const { return kind_; }

  template <Payload P>
  const P* get_if() const {
    return kind_ == P::KIND ? payload<P>() : nullptr;
  }
  template <Payload P>
  P* get_if() {
    return kind_ == P::KIND ? const_cast<P*>(std::as_const(*this).payload<P>()) : nullptr;
  }
  template <Payload P>
  const P& get() const {
    TAVIK_ASSERT(kind_ == P::KIND, "a node is read as its own kind");
    return *payload<P>();
  }
  template <Payload P>
  P& get() {
    TAVIK_ASSERT(kind_ == P::KIND, "a node is read as its own kind");
    return *const_cast<P*>(std::as_const(*this).payload<P>());
  }

  // Calls fn with the payload of the node's kind.
  template <class Fn>
  decltype(auto) visit(Fn&& fn) const;
  template <class Fn>
  decltype(auto) visit(Fn&& fn);

  // The origin of implicit, anonymous and library-reference nodes; (0, 0) for every other kind.
  EntityRef origin() const;
  // The declared name or label of a named node; none for other kinds and absent labels.
  std::optional<Designator> declared_name() const;
  const AttributeValueList* attribute_values() const;
  AttributeValueList* attribute_values_mut();
  // 0 to 30 for an intrinsic, 255 for none, 254 for kinds without the marker.
  std::uint8_t intrinsic() const;
  std::uint8_t* intrinsic_slot();

  static constexpr std::size_t INLINE_BYTES = detail::inline_bytes();

 private:
  template <Payload P>
  const P* payload() const {
    if constexpr (P::STORAGE == Storage::Boxed)
      return *std::launder(reinterpret_cast<P* const*>(bytes_));
    else
      return std::launder(reinterpret_cast<const P*>(bytes_));
  }

  NodeKind kind_;
  alignas(8) std::byte bytes_[INLINE_BYTES];
};
// A unit holds a node record per node: payloads of more than 40 bytes, declarations and statements that
// are few beside the names and expressions, are boxed so that the record stays at 48 bytes.
static_assert(sizeof(Node) == 48, "a node record is a kind and 40 bytes of inline payload");

template <class Fn>
decltype(auto) Node::visit(Fn&& fn) const {
  switch (kind_) {
#define X(number, Name, storage, clause) \
  case NodeKind::Name:                   \
    return fn(*payload<Name>());
    VHDL_NODE_KINDS(X)
#undef X
  }
  util::fatal("a node holds one of the 153 kinds");
}

template <class Fn>
decltype(auto) Node::visit(Fn&& fn) {
  switch (kind_) {
#define X(number, Name, storage, clause) \
  case NodeKind::Name:                   \
    return fn(*const_cast<Name*>(payload<Name>()));
    VHDL_NODE_KINDS(X)
#undef X
  }
  util::fatal("a node holds one of the 153 kinds");
}

// A named payload carries a designator, attribute values and an intrinsic marker.
template <class P>
concept NamedPayload = requires(P p) {
  { p.name } -> std::convertible_to<Designator>;
  p.attributes;
  p.intrinsic;
};

}  // namespace vhdl_ast

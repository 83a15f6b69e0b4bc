// Static values: shared composite storage, its iterative release and value equality.
#include "vhdl/analyzer/static_value.h"

#include <atomic>
#include <bit>
#include <utility>

#include "util/fatal.h"

namespace vhdl_analyzer {

struct StaticValue::Storage {
  std::atomic<std::uint32_t> holders{1};
  std::vector<StaticValue> elements;
};

ScalarValue ScalarValue::real(double v) { return {ScalarKind::Real, 0, std::bit_cast<std::uint64_t>(v)}; }

double ScalarValue::real_value() const { return std::bit_cast<double>(payload); }

bool same_scalar(const ScalarValue& a, const ScalarValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ScalarKind::Integer:
    case ScalarKind::Physical:
      return a.payload == b.payload;
    case ScalarKind::Real:
      return a.real_value() == b.real_value();
    case ScalarKind::Enumeration:
      return a.position == b.position;
  }
  return false;
}

StaticValue StaticValue::composite(Tag tag, std::vector<StaticValue> elements) {
  StaticValue value;
  value.tag_ = tag;
  value.storage_ = nullptr;
  if (!elements.empty()) value.storage_ = new Storage{{1}, std::move(elements)};
  return value;
}

void StaticValue::take_fields(const StaticValue& other) {
  tag_ = other.tag_;
  kind_ = other.kind_;
  position_ = other.position_;
  if (other.is_composite()) {
    storage_ = other.storage_;
  } else {
    payload_ = other.payload_;
  }
}

StaticValue::StaticValue(const StaticValue& other) {
  take_fields(other);
  if (is_composite() && storage_ != nullptr) storage_->holders.fetch_add(1, std::memory_order_relaxed);
}

StaticValue::StaticValue(StaticValue&& other) noexcept {
  take_fields(other);
  if (other.is_composite()) other.storage_ = nullptr;
}

StaticValue& StaticValue::operator=(const StaticValue& other) {
  if (this != &other) *this = StaticValue(other);
  return *this;
}

StaticValue& StaticValue::operator=(StaticValue&& other) noexcept {
  if (this == &other) return *this;
  Storage* old = is_composite() ? storage_ : nullptr;
  take_fields(other);
  if (other.is_composite()) other.storage_ = nullptr;
  if (old != nullptr) release(old);
  return *this;
}

// Frees storage whose last holder went away. Nested storage that loses its last holder joins a work list
// instead of being freed recursively, so deep nesting cannot exhaust the stack.
void StaticValue::release(Storage* storage) {
  if (storage->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  std::vector<Storage*> pending;
  Storage* current = storage;
  while (current != nullptr) {
    for (StaticValue& element : current->elements) {
      if (!element.is_composite() || element.storage_ == nullptr) continue;
      Storage* inner = std::exchange(element.storage_, nullptr);
      if (inner->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) pending.push_back(inner);
    }
    delete current;
    current = nullptr;
    if (!pending.empty()) {
      current = pending.back();
      pending.pop_back();
    }
  }
}

ScalarValue StaticValue::scalar() const {
  TAVIK_ASSERT(is_scalar(), "only a scalar static value has a scalar part");
  return {static_cast<ScalarKind>(kind_), position_, payload_};
}

std::span<const StaticValue> StaticValue::elements() const {
  if (!is_composite() || storage_ == nullptr) return {};
  return storage_->elements;
}

// Walks both values side by side with an explicit stack of element lists.
bool operator==(const StaticValue& a, const StaticValue& b) {
  struct Pair {
    std::span<const StaticValue> left;
    std::span<const StaticValue> right;
  };
  std::vector<Pair> pending;
  const StaticValue* x = &a;
  const StaticValue* y = &b;
  while (true) {
    if (x->tag_ != y->tag_) return false;
    if (x->is_scalar()) {
      if (!same_scalar(x->scalar(), y->scalar())) return false;
    } else {
      std::span<const StaticValue> left = x->elements();
      std::span<const StaticValue> right = y->elements();
      if (left.size() != right.size()) return false;
      if (!left.empty()) pending.push_back({left, right});
    }
    if (pending.empty()) return true;
    Pair& top = pending.back();
    x = &top.left.front();
    y = &top.right.front();
    top.left = top.left.subspan(1);
    top.right = top.right.subspan(1);
    if (top.left.empty()) pending.pop_back();
  }
}

std::optional<TextDesignator> TextDesignator::from_node(const vhdl_ast::Designator& name) {
  switch (name.kind) {
    case vhdl_ast::Designator::Kind::None:
      return std::nullopt;
    case vhdl_ast::Designator::Kind::Identifier:
      return name.identifier.is_extended() ? extended(name.identifier.text()) : basic(name.identifier.text());
    case vhdl_ast::Designator::Kind::Character:
      return of_character(name.character);
    case vhdl_ast::Designator::Kind::Operator:
      return of_operator(name.op);
  }
  return std::nullopt;
}

bool TextDesignator::matches(const TextDesignator& other) const {
  if (tag != other.tag) return false;
  switch (tag) {
    case Tag::Basic:
      return names::Identifier::basic(text).eq_ignore_case(names::Identifier::basic(other.text));
    case Tag::Extended:
      return text == other.text;
    case Tag::Operator:
      return op == other.op;
    case Tag::Character:
      return character == other.character;
  }
  return false;
}

}  // namespace vhdl_analyzer

// Typed 32-bit keys that store the bitwise complement of an index, and the maps that hand them out.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "util/fatal.h"

namespace entity_map {

inline constexpr std::size_t MAX_ENTRIES = 0xFFFFFFFFu;

// A key names one element of one kind of map; the value 0 names nothing.
template <class Tag>
struct Key {
  std::uint32_t value = 0;

  static constexpr Key from_index(std::size_t index) {
    if (index >= MAX_ENTRIES) [[unlikely]]
      util::fatal("index exceeds the maximum of an entity key");
    return Key{~static_cast<std::uint32_t>(index)};
  }
  static constexpr Key none() { return Key{0}; }

  constexpr std::uint32_t index() const { return ~value; }
  constexpr bool is_some() const { return value != 0; }
  constexpr explicit operator bool() const { return value != 0; }

  friend constexpr bool operator==(Key, Key) = default;
  friend constexpr auto operator<=>(Key, Key) = default;

  // "n41" for the node of index 41.
  std::string to_string() const {
    std::string text(Tag::PREFIX);
    text.append(std::to_string(index()));
    return text;
  }
};

struct EntityTag {
  static constexpr const char* PREFIX = "e";
};
using EntityKey = Key<EntityTag>;

// A growable array addressed by keys of one kind; at most 0xFFFFFFFF values.
template <class K, class V>
class EntityMap {
 public:
  EntityMap() = default;
  explicit EntityMap(std::vector<V> values) : values_(std::move(values)) {
    if (values_.size() > MAX_ENTRIES) util::fatal("too many values for an entity map");
  }

  K push(const V& value) {
    check_room(values_.size());
    K key = K::from_index(values_.size());
    values_.push_back(value);
    return key;
  }
  K push(V&& value) {
    check_room(values_.size());
    K key = K::from_index(values_.size());
    values_.push_back(std::move(value));
    return key;
  }

  const V& operator[](K key) const { return values_[checked_index(key)]; }
  V& operator[](K key) { return values_[checked_index(key)]; }

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  void reserve(std::size_t n) { values_.reserve(n); }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }
  std::span<const V> values() const { return values_; }
  std::vector<V>& storage() { return values_; }

  static void check_room(std::size_t current_size) {
    if (current_size >= MAX_ENTRIES) [[unlikely]]
      util::fatal("entity map is full");
  }

 private:
  std::size_t checked_index(K key) const {
    std::size_t index = key.index();
    if (index >= values_.size()) [[unlikely]]
      out_of_bounds(key, values_.size());
    return index;
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void out_of_bounds(K key, std::size_t size) {
    util::fatal("key " + key.to_string() + " is out of bounds for an entity map with " +
                std::to_string(size) + " values");
  }

  std::vector<V> values_;
};

}  // namespace entity_map

template <class Tag>
struct std::hash<entity_map::Key<Tag>> {
  std::size_t operator()(entity_map::Key<Tag> key) const noexcept {
    return std::hash<std::uint32_t>{}(key.value);
  }
};

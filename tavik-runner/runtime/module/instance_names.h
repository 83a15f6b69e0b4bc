// The names of the instances of a design, each kept as the texts it adds to the names of the instance it
// lies in and built when asked for: a design of a million instances holds no million paths.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "util/arena.h"

namespace runtime::module {

// What code running in an instance shows of it: the path of its reports and 'PATH_NAME (":tb:u1:"), its
// 'INSTANCE_NAME (":tb(a):u1@e(a):"), the region it elaborates (an entity declaration or a generate statement
// body, as its unit and node in one word) and the instance it lies in (0 for none). The two names are the
// numbers of the texts they add to those of the instance `extended` (0: they are whole).
struct InstanceNames {
  static constexpr std::uint32_t NO_TEXT = ~std::uint32_t{0};
  std::uint32_t path = NO_TEXT;
  std::uint32_t instance_name = NO_TEXT;
  std::uint32_t extended = 0;
  std::uint32_t parent = 0;
  std::uint64_t region = 0;
};

class InstanceNameTable {
 public:
  // Records the names of an instance, once; they extend those of the instance it lies in when they begin
  // with them.
  void set(std::uint32_t instance_id, std::string_view path, std::string_view instance_name,
           std::uint64_t region, std::uint32_t parent);
  // Records the names of an instance inside `parent`, which has names, as the texts they add to the parent's.
  void set_inner(std::uint32_t instance_id, std::string_view path_text, std::string_view instance_text,
                 std::uint64_t region, std::uint32_t parent);
  // The instance's names; none for an instance without them.
  const InstanceNames* find(std::uint32_t instance_id) const;
  std::string path(const InstanceNames& names) const { return text(names, &InstanceNames::path); }
  std::string instance_name(const InstanceNames& names) const {
    return text(names, &InstanceNames::instance_name);
  }
  // The instance's path, built on the first call and kept, so that its locations and reports share it; none
  // for an instance without names.
  const std::shared_ptr<const std::string>* shared_path(std::uint32_t instance_id) const;

 private:
  using Field = std::uint32_t InstanceNames::*;
  std::uint32_t number(std::string_view text);
  void store(std::uint32_t instance_id, const InstanceNames& names);
  const InstanceNames* extended(const InstanceNames& names) const { return find(names.extended); }
  std::size_t length(const InstanceNames& names, Field field) const;
  bool begins_with(std::string_view text, const InstanceNames& names, Field field) const;
  std::string text(const InstanceNames& names, Field field) const;

  // The whole names of the instances from the root to the one recorded last: an instance nested in one of
  // them, as most are, is checked against these instead of a walk up its parent's chain.
  struct Recent {
    std::uint32_t instance_id = 0;
    std::string path;
    std::string instance_name;
  };

  std::deque<InstanceNames> entries_;  // by instance index
  std::vector<Recent> recent_;         // the first `recent_size_` are current; the rest keep their room
  std::size_t recent_size_ = 0;
  util::Arena arena_;
  std::vector<std::string_view> texts_;  // by number, in the arena
  boost::unordered_flat_map<std::string_view, std::uint32_t> numbers_;
  mutable std::unordered_map<std::uint32_t, std::shared_ptr<const std::string>> shared_paths_;
};

}  // namespace runtime::module

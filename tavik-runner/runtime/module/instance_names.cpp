// The names of the instances of a design.
#include "runtime/module/instance_names.h"

#include "runtime/module/ids.h"
#include "util/fatal.h"

namespace runtime::module {

void InstanceNameTable::set(std::uint32_t instance_id, std::string_view path, std::string_view instance_name,
                            std::uint64_t region, std::uint32_t parent) {
  InstanceNames names{InstanceNames::NO_TEXT, InstanceNames::NO_TEXT, 0, parent, region};
  std::size_t path_from = 0;
  std::size_t name_from = 0;
  while (recent_size_ > 0 && recent_[recent_size_ - 1].instance_id != parent) --recent_size_;
  if (recent_size_ > 0) {
    const Recent& outer = recent_[recent_size_ - 1];
    if (path.starts_with(outer.path) && instance_name.starts_with(outer.instance_name)) {
      names.extended = parent;
      path_from = outer.path.size();
      name_from = outer.instance_name.size();
    }
  } else if (const InstanceNames* outer = find(parent);
             outer != nullptr && begins_with(path, *outer, &InstanceNames::path) &&
             begins_with(instance_name, *outer, &InstanceNames::instance_name)) {
    names.extended = parent;
    path_from = length(*outer, &InstanceNames::path);
    name_from = length(*outer, &InstanceNames::instance_name);
  }
  names.path = number(path.substr(path_from));
  names.instance_name = number(instance_name.substr(name_from));
  store(instance_id, names);
  if (recent_size_ == recent_.size()) recent_.emplace_back();
  Recent& recent = recent_[recent_size_++];
  recent.instance_id = instance_id;
  recent.path.assign(path);
  recent.instance_name.assign(instance_name);
}

void InstanceNameTable::set_inner(std::uint32_t instance_id, std::string_view path_text,
                                  std::string_view instance_text, std::uint64_t region,
                                  std::uint32_t parent) {
  TAVIK_ASSERT(find(parent) != nullptr, "an inner instance's parent has names");
  store(instance_id, {number(path_text), number(instance_text), parent, parent, region});
}

void InstanceNameTable::store(std::uint32_t instance_id, const InstanceNames& names) {
  std::uint32_t index = index_of(instance_id);
  if (index >= entries_.size()) entries_.resize(std::size_t{index} + 1);
  TAVIK_ASSERT(entries_[index].path == InstanceNames::NO_TEXT, "an instance's names are recorded once");
  entries_[index] = names;
}

const InstanceNames* InstanceNameTable::find(std::uint32_t instance_id) const {
  std::uint32_t index = index_of(instance_id);
  if (index >= entries_.size() || entries_[index].path == InstanceNames::NO_TEXT) return nullptr;
  return &entries_[index];
}

const std::shared_ptr<const std::string>* InstanceNameTable::shared_path(std::uint32_t instance_id) const {
  const InstanceNames* names = find(instance_id);
  if (names == nullptr) return nullptr;
  auto [found, inserted] = shared_paths_.try_emplace(instance_id);
  if (inserted) found->second = std::make_shared<const std::string>(path(*names));
  return &found->second;
}

std::uint32_t InstanceNameTable::number(std::string_view text) {
  auto found = numbers_.find(text);
  if (found != numbers_.end()) return found->second;
  std::string_view kept = arena_.copy(text);
  auto number = static_cast<std::uint32_t>(texts_.size());
  TAVIK_ASSERT(number != InstanceNames::NO_TEXT, "fewer distinct name texts than the all-ones number");
  texts_.push_back(kept);
  numbers_.emplace(kept, number);
  return number;
}

std::size_t InstanceNameTable::length(const InstanceNames& names, Field field) const {
  std::size_t total = 0;
  for (const InstanceNames* at = &names; at != nullptr; at = extended(*at))
    total += texts_[at->*field].size();
  return total;
}

bool InstanceNameTable::begins_with(std::string_view text, const InstanceNames& names, Field field) const {
  std::size_t end = length(names, field);
  if (end > text.size()) return false;
  for (const InstanceNames* at = &names; at != nullptr; at = extended(*at)) {
    std::string_view part = texts_[at->*field];
    end -= part.size();
    if (text.substr(end, part.size()) != part) return false;
  }
  return true;
}

std::string InstanceNameTable::text(const InstanceNames& names, Field field) const {
  std::string result(length(names, field), '\0');
  std::size_t end = result.size();
  for (const InstanceNames* at = &names; at != nullptr; at = extended(*at)) {
    std::string_view part = texts_[at->*field];
    end -= part.size();
    result.replace(end, part.size(), part);
  }
  return result;
}

}  // namespace runtime::module

// The option set of one run and its one JSON object.
#include "run_options/config.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "run_options/time.h"

namespace run_options {
namespace {

using nlohmann::json;

// The named keys in declaration order, as the unknown-field message lists them.
constexpr std::array<std::string_view, 25> KEYS{
    "format",         "work",         "workdir",       "library-paths", "relaxed",     "top",
    "generics",       "assert-level", "ieee-asserts",  "ieee-builtins", "opt-level",   "opt-check",
    "opt-bisect",     "verify-each",  "jit",           "jit-threshold", "jit-threads", "max-instance-depth",
    "name",           "websocket",    "simulation-id", "paused",        "pause-after", "finish-after",
    "design-threads",
};

constexpr std::string_view SWITCH_PREFIX = "opt.";

std::string unknown_field(const std::string& key) {
  std::string text = "unknown field `" + key + "`, expected one of ";
  for (std::size_t i = 0; i < KEYS.size(); ++i) {
    if (i > 0) text += ", ";
    text += "`" + std::string(KEYS[i]) + "`";
  }
  return text;
}

util::Err<std::string> invalid_type(const json& value, std::string_view expected) {
  return util::Err("invalid type: " + describe_json(value) + ", expected " + std::string(expected));
}

template <class T>
util::Result<T, std::string> read_unsigned(const json& value, std::string_view type_name) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > std::numeric_limits<T>::max())
      return util::Err("invalid value: integer `" + value.dump() + "`, expected " + std::string(type_name));
    return static_cast<T>(number);
  }
  if (value.is_number_integer())
    return util::Err("invalid value: integer `" + value.dump() + "`, expected " + std::string(type_name));
  return invalid_type(value, type_name);
}

util::Result<bool, std::string> read_bool(const json& value) {
  if (!value.is_boolean()) return invalid_type(value, "a boolean");
  return value.get<bool>();
}

util::Result<std::string, std::string> read_string(const json& value, std::string_view expected) {
  if (!value.is_string()) return invalid_type(value, expected);
  return value.get<std::string>();
}

constexpr std::string_view PATH_STRING = "a UTF-8 path string";

// A path with a NUL byte would be cut short at the NUL by the system calls that open it.
util::Result<std::string, std::string> read_path(const json& value) {
  auto text = read_string(value, PATH_STRING);
  if (text && text->find('\0') != std::string::npos)
    return util::Err("invalid value: " + describe_json(value) + ", expected " + std::string(PATH_STRING) +
                     " without NUL bytes");
  return text;
}

template <class ReadItem>
util::Result<std::vector<std::string>, std::string> read_list(const json& value, ReadItem read_item) {
  if (!value.is_array()) return invalid_type(value, "a sequence");
  std::vector<std::string> list;
  for (const json& item : value) {
    auto text = read_item(item);
    if (!text) return util::Err(std::move(text).error());
    list.push_back(std::move(text).value());
  }
  return list;
}

util::Result<std::uint64_t, std::string> read_time(const json& value) {
  if (!value.is_string()) return invalid_type(value, "a string");
  auto time = parse_time(value.get_ref<const std::string&>());
  if (!time) return util::Err(time.error().render());
  return *time;
}

// Stores the value read into `field`, or passes the reader's failure on.
template <class T, class F>
util::Status<std::string> store(F&& field_setter, util::Result<T, std::string> read) {
  if (!read) return util::Err(std::move(read).error());
  field_setter(std::move(read).value());
  return util::Unit{};
}

util::Status<std::string> read_member(RunConfig& config, const std::string& key, const json& value) {
  const bool null = value.is_null();
  auto set = [](auto& field) { return [&field](auto v) { field = std::move(v); }; };
  if (key == "format")
    return store<std::uint32_t>(set(config.format), read_unsigned<std::uint32_t>(value, "u32"));
  if (key == "max-instance-depth")
    return store<std::uint32_t>(set(config.max_instance_depth), read_unsigned<std::uint32_t>(value, "u32"));
  if (key == "jit-threshold" || key == "jit-threads" || key == "design-threads") {
    auto& field = key == "jit-threshold" ? config.jit_threshold
                  : key == "jit-threads" ? config.jit_threads
                                         : config.design_threads;
    if (null) return util::Unit{};
    return store<std::uint32_t>(set(field), read_unsigned<std::uint32_t>(value, "u32"));
  }
  if (key == "opt-bisect" || key == "simulation-id") {
    auto& field = key == "opt-bisect" ? config.opt_bisect : config.simulation_id;
    if (null) return util::Unit{};
    return store<std::uint64_t>(set(field), read_unsigned<std::uint64_t>(value, "u64"));
  }
  if (key == "relaxed") return store<bool>(set(config.relaxed), read_bool(value));
  if (key == "opt-check") return store<bool>(set(config.opt_check), read_bool(value));
  if (key == "verify-each") return store<bool>(set(config.verify_each), read_bool(value));
  if (key == "paused") return store<bool>(set(config.paused), read_bool(value));
  if (key == "work" || key == "name") {
    if (null) return util::Unit{};
    return store<std::string>(set(key == "work" ? config.work : config.name), read_string(value, "a string"));
  }
  if (key == "workdir") {
    if (null) return util::Unit{};
    return store<std::string>(set(config.workdir), read_path(value));
  }
  if (key == "library-paths")
    return store<std::vector<std::string>>(set(config.library_paths), read_list(value, read_path));
  if (key == "generics")
    return store<std::vector<std::string>>(set(config.generics), read_list(value, [](const json& item) {
                                             return read_string(item, "a string");
                                           }));
  if (key == "top") {
    if (null) return util::Unit{};
    auto text = read_string(value, "a string");
    if (!text) return util::Err(std::move(text).error());
    return store<names::TopName>(set(config.top), names::parse_top(*text));
  }
  if (key == "assert-level")
    return store<AssertLevel>(set(config.assert_level), from_json_value<AssertLevel>(value));
  if (key == "ieee-asserts")
    return store<IeeeAsserts>(set(config.ieee_asserts), from_json_value<IeeeAsserts>(value));
  if (key == "ieee-builtins")
    return store<IeeeBuiltins>(set(config.ieee_builtins), from_json_value<IeeeBuiltins>(value));
  if (key == "websocket") return store<WebSocket>(set(config.websocket), from_json_value<WebSocket>(value));
  if (key == "opt-level") {
    if (null) return util::Unit{};
    return store<Preset>(set(config.opt_level), from_json_value<Preset>(value));
  }
  if (key == "jit") {
    if (null) return util::Unit{};
    return store<Jit>(set(config.jit), from_json_value<Jit>(value));
  }
  if (key == "pause-after" || key == "finish-after") {
    if (null) return util::Unit{};
    return store<std::uint64_t>(set(key == "pause-after" ? config.pause_after : config.finish_after),
                                read_time(value));
  }
  return util::Err(unknown_field(key));
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the bracketed tag.
std::string reader_message(const json::exception& error) {
  std::string_view text = error.what();
  if (!text.empty() && text.front() == '[') {
    const std::size_t close = text.find("] ");
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  return std::string(text);
}

}  // namespace

json RunConfig::to_json_object() const {
  json object = json::object();
  object["format"] = format;
  if (work) object["work"] = *work;
  if (workdir) object["workdir"] = *workdir;
  if (!library_paths.empty()) object["library-paths"] = library_paths;
  object["relaxed"] = relaxed;
  if (top) object["top"] = top->display();
  if (!generics.empty()) object["generics"] = generics;
  object["assert-level"] = name_of(assert_level);
  object["ieee-asserts"] = name_of(ieee_asserts);
  object["ieee-builtins"] = name_of(ieee_builtins);
  if (opt_level) object["opt-level"] = name_of(*opt_level);
  if (opt_check) object["opt-check"] = true;
  if (opt_bisect) object["opt-bisect"] = *opt_bisect;
  if (verify_each) object["verify-each"] = true;
  if (jit) object["jit"] = name_of(*jit);
  if (jit_threshold) object["jit-threshold"] = *jit_threshold;
  if (jit_threads) object["jit-threads"] = *jit_threads;
  object["max-instance-depth"] = max_instance_depth;
  if (name) object["name"] = *name;
  object["websocket"] = name_of(websocket);
  if (simulation_id) object["simulation-id"] = *simulation_id;
  object["paused"] = paused;
  if (pause_after) object["pause-after"] = time_text(*pause_after);
  if (finish_after) object["finish-after"] = time_text(*finish_after);
  if (design_threads) object["design-threads"] = *design_threads;
  for (const auto& [switch_name, mode] : opt_switches)
    object[std::string(SWITCH_PREFIX) + switch_name] = name_of(mode);
  return object;
}

std::string write_compact(const json& object) {
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string RunConfig::serialize() const { return write_compact(to_json_object()); }

util::Result<RunConfig, std::string> RunConfig::from_value(json object) {
  RunConfig config;
  // Pass switches first, in key order; they leave the object before the named keys are read.
  for (auto member = object.begin(); member != object.end();) {
    const std::string key = member.key();
    if (key.compare(0, SWITCH_PREFIX.size(), SWITCH_PREFIX) != 0) {
      ++member;
      continue;
    }
    auto mode = from_json_value<OptMode>(member.value());
    if (!mode) return util::Err("`" + key + "`: " + mode.error());
    config.opt_switches[key.substr(SWITCH_PREFIX.size())] = *mode;
    member = object.erase(member);
  }
  for (const auto& [key, value] : object.items())
    if (auto read = read_member(config, key, value); !read) return util::Err(std::move(read).error());
  return config;
}

util::Result<RunConfig, std::string> RunConfig::from_json(std::string_view text) {
  const std::string prefix = "invalid run options: ";
  json value;
  try {
    value = json::parse(text);
  } catch (const json::exception& error) {
    return util::Err(prefix + reader_message(error));
  }
  if (!value.is_object()) return util::Err(prefix + "expected a JSON object");
  const auto format = value.find("format");
  if (format == value.end()) return util::Err(prefix + "missing key `format`");
  if (!(format->is_number_unsigned() && format->get<std::uint64_t>() == RUN_OPTIONS_FORMAT))
    return util::Err("the run options have format " + write_compact(*format) +
                     ", but this build reads format 2");
  auto config = from_value(std::move(value));
  if (!config) return util::Err(prefix + config.error());
  if (auto checked = config->check(); !checked) return util::Err(std::move(checked).error());
  return config;
}

util::Status<std::string> check_opt_options(const json& object) {
  for (const auto& [key, value] : object.items()) {
    if (key != "opt-level" && key.compare(0, SWITCH_PREFIX.size(), SWITCH_PREFIX) != 0)
      return util::Err("`" + key +
                       "` isn't an optimization key; only `opt-level` and `opt.<name>` are allowed");
  }
  json copy = object;
  copy["format"] = RUN_OPTIONS_FORMAT;
  auto config = RunConfig::from_value(std::move(copy));
  if (!config) return util::Err(std::move(config).error());
  if (auto checked = config->check_values(); !checked) return checked;
  for (const auto& [name, mode] : config->opt_switches)
    if (auto checked = opt::check_switch(name, mode); !checked) return checked;
  return util::Unit{};
}

}  // namespace run_options

// The enumerated run options: their values, names, aliases, help texts and JSON forms.
#include "run_options/values.h"

#include <array>
#include <nlohmann/json.hpp>

namespace run_options {
namespace {

constexpr std::array<ValueSpelling, 3> OPT_MODES{{{"off", "", ""}, {"on", "", ""}, {"check", "", ""}}};
constexpr std::array<ValueSpelling, 3> PRESETS{{
    {"off", "0", "No optional pass or transformation"},
    {"on", "1", "The rows that change nothing observable (`Invisible`); the default of interactive runs"},
    {"full", "2",
     "The rows that keep what a batch run observes too (`Invisible`, `Batch`); the default of the other "
     "runs"},
}};
constexpr std::array<ValueSpelling, 2> IEEE_ASSERTS{{
    {"enable", "", "Report them like any other assertion"},
    {"disable", "", "Drop them: they are neither printed nor stop the simulation"},
}};
constexpr std::array<ValueSpelling, 2> IEEE_BUILTINS{{
    {"enable", "", "Run the functions that Tavik recognizes as built-ins"},
    {"disable", "", "Run every function's VHDL body"},
}};
constexpr std::array<ValueSpelling, 3> JITS{{
    {"off", "", "Interpret everything"},
    {"on", "", "Compile hot code in the background"},
    {"eager", "", "Compile code before its first execution"},
}};
constexpr std::array<ValueSpelling, 2> WEB_SOCKETS{{
    {"enable", "", "Start the server and advertise it with a marker file"},
    {"disable", "", "Run without a server"},
}};
constexpr std::array<ValueSpelling, 5> ASSERT_LEVELS{{
    {"note", "", "Stop on `note` and above"},
    {"warning", "", "Stop on `warning` and above"},
    {"error", "", "Stop on `error` and above"},
    {"failure", "", "Stop on `failure`"},
    {"none", "", "Never stop on a report"},
}};

}  // namespace

template <>
std::span<const ValueSpelling> spellings<OptMode>() {
  return OPT_MODES;
}
template <>
std::span<const ValueSpelling> spellings<Preset>() {
  return PRESETS;
}
template <>
std::span<const ValueSpelling> spellings<IeeeAsserts>() {
  return IEEE_ASSERTS;
}
template <>
std::span<const ValueSpelling> spellings<IeeeBuiltins>() {
  return IEEE_BUILTINS;
}
template <>
std::span<const ValueSpelling> spellings<Jit>() {
  return JITS;
}
template <>
std::span<const ValueSpelling> spellings<WebSocket>() {
  return WEB_SOCKETS;
}
template <>
std::span<const ValueSpelling> spellings<AssertLevel>() {
  return ASSERT_LEVELS;
}

std::string expected_spellings(std::span<const ValueSpelling> values) {
  std::vector<std::string_view> all;
  for (const ValueSpelling& value : values) {
    // Aliases come first: `0`, `off`, `1`, `on`, ...
    if (!value.alias.empty()) all.push_back(value.alias);
    all.push_back(value.name);
  }
  std::string text = all.size() == 2 ? "" : "one of ";
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i > 0) text += all.size() == 2 ? " or " : ", ";
    text += "`" + std::string(all[i]) + "`";
  }
  return text;
}

template <class E>
util::Result<E, std::string> from_text(std::string_view text) {
  const auto values = spellings<E>();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (text == values[i].name || (!values[i].alias.empty() && text == values[i].alias))
      return static_cast<E>(i);
  }
  return util::Err("unknown variant `" + std::string(text) + "`, expected " + expected_spellings(values));
}

std::string describe_json(const nlohmann::json& value) {
  using nlohmann::json;
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "boolean `" + value.dump() + "`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case json::value_t::string:
      return "string " + value.dump();
    case json::value_t::array:
      return "sequence";
    case json::value_t::object:
      return "map";
    case json::value_t::binary:
    case json::value_t::discarded:
      break;
  }
  return "value";
}

template <class E>
util::Result<E, std::string> from_json_value(const nlohmann::json& value) {
  if (value.is_string()) return from_text<E>(value.get_ref<const std::string&>());
  if (!value.is_object())
    return util::Err("invalid type: " + describe_json(value) + ", expected string or map");
  if (value.size() != 1) return util::Err(std::string("invalid value: map, expected map with a single key"));
  const auto member = value.begin();
  auto read = from_text<E>(member.key());
  if (!read) return read;
  if (!member.value().is_null())
    return util::Err("invalid type: " + describe_json(member.value()) + ", expected unit");
  return read;
}

#define TAVIK_RUN_OPTION_ENUM(E)                                        \
  template util::Result<E, std::string> from_text<E>(std::string_view); \
  template util::Result<E, std::string> from_json_value<E>(const nlohmann::json&);
TAVIK_RUN_OPTION_ENUM(OptMode)
TAVIK_RUN_OPTION_ENUM(Preset)
TAVIK_RUN_OPTION_ENUM(IeeeAsserts)
TAVIK_RUN_OPTION_ENUM(IeeeBuiltins)
TAVIK_RUN_OPTION_ENUM(Jit)
TAVIK_RUN_OPTION_ENUM(WebSocket)
TAVIK_RUN_OPTION_ENUM(AssertLevel)
#undef TAVIK_RUN_OPTION_ENUM

}  // namespace run_options

// Filter directives of the runner's log.
#include "telemetry/filter.h"

#include <algorithm>
#include <cctype>

namespace telemetry {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<std::optional<Level>> level_of(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "trace" || lower == "5") return Level::Trace;
  if (lower == "debug" || lower == "4") return Level::Debug;
  if (lower == "info" || lower == "3") return Level::Info;
  if (lower == "warn" || lower == "2") return Level::Warn;
  if (lower == "error" || lower == "1") return Level::Error;
  if (lower == "off" || lower == "0") return std::optional<Level>();
  return std::nullopt;
}

bool is_target(std::string_view text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-';
  });
}

bool covers(std::string_view directive, std::string_view target) {
  if (directive.empty()) return true;
  if (!target.starts_with(directive)) return false;
  return target.size() == directive.size() || target.substr(directive.size()).starts_with("::");
}

}  // namespace

std::optional<Directive> Filter::parse_directive(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    if (auto level = level_of(text)) return Directive{"", *level};
    // A bare target turns everything of it on.
    if (is_target(text)) return Directive{std::string(text), Level::Trace};
    return std::nullopt;
  }
  std::string_view target = trim(text.substr(0, equals));
  auto level = level_of(trim(text.substr(equals + 1)));
  if (!level || !is_target(target)) return std::nullopt;
  return Directive{std::string(target), *level};
}

Filter Filter::parse(std::string_view text, std::vector<std::string>* skipped) {
  Filter filter;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string_view part = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (trim(part).empty()) continue;
    if (auto directive = parse_directive(part))
      filter.add(std::move(*directive));
    else if (skipped != nullptr)
      skipped->emplace_back(trim(part));
  }
  if (filter.directives_.empty()) filter.add(Directive{"", Level::Warn});
  return filter;
}

void Filter::add(Directive directive) {
  for (Directive& existing : directives_)
    if (existing.target == directive.target) {
      existing = std::move(directive);
      return;
    }
  directives_.push_back(std::move(directive));
}

bool Filter::enabled(Level level, std::string_view target) const {
  const Directive* best = nullptr;
  for (const Directive& directive : directives_)
    if (covers(directive.target, target) &&
        (best == nullptr || directive.target.size() > best->target.size()))
      best = &directive;
  return best != nullptr && best->level && level >= *best->level;
}

std::optional<Level> Filter::most_verbose() const {
  std::optional<Level> lowest;
  for (const Directive& directive : directives_)
    if (directive.level && (!lowest || *directive.level < *lowest)) lowest = directive.level;
  return lowest;
}

}  // namespace telemetry

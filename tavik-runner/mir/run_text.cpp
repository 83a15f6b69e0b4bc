// Change sets, times, statistics pairs and the version text.
#include "mir/run_text.h"

#include "archive/error.h"

namespace mir {

std::string flag_set_text(std::uint32_t bits, std::span<const std::string_view> names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if ((bits & (1u << i)) == 0) continue;
    if (!out.empty()) out += " | ";
    out += names[i];
  }
  return out.empty() ? "NONE" : out;
}

std::string optimizer_changes_text(std::uint8_t bits) { return flag_set_text(bits, OPTIMIZER_CHANGE_NAMES); }

std::string design_changes_text(DesignChanges changes) {
  return flag_set_text(changes.bits, DESIGN_CHANGE_NAMES);
}

std::string after_pass_header(std::string_view pass, std::uint8_t changes, FunctionId function) {
  std::string text = "after ";
  text.append(pass);
  text.append(" (");
  text.append(optimizer_changes_text(changes));
  text.append(") in ");
  text.append(function.to_string());
  text.append(":\n");
  return text;
}

std::string after_design_pass_header(std::string_view pass, DesignChanges changes) {
  std::string text = "after ";
  text.append(pass);
  text.append(" (");
  text.append(design_changes_text(changes));
  text.append("):\n");
  return text;
}

std::string cannot_print_design_message(std::string_view pass) {
  std::string text = "cannot print the design after ";
  text.append(pass);
  return text;
}

std::string DumpFileError::render() const {
  std::string_view what;
  switch (kind) {
    case Kind::CreateCodeDump:
      what = "cannot create the code dump ";
      break;
    case Kind::WriteCodeDump:
      what = "cannot write the code dump ";
      break;
    case Kind::CreateValueDump:
      what = "cannot create the value dump ";
      break;
    case Kind::WriteValueDump:
      what = "cannot write the value dump ";
      break;
  }
  std::string text(what);
  text.append(path);
  return text;
}

std::string time_text(std::int64_t femtoseconds) {
  if (femtoseconds < 0) return "\u221E";
  return std::to_string(femtoseconds) + " fs";
}

std::vector<std::string> statistics_texts(std::span<const std::pair<std::string, std::uint64_t>> pairs) {
  std::vector<std::string> texts;
  texts.reserve(pairs.size());
  for (const auto& [name, count] : pairs) texts.push_back(name + "=" + std::to_string(count));
  return texts;
}

const std::string& version_text() {
  static const std::string text = "1.0.0\ncorvane archive format " + std::to_string(archive::FORMAT_VERSION) +
                                  "\nrun options format " + std::to_string(RUN_OPTIONS_FORMAT_VERSION);
  return text;
}

}  // namespace mir

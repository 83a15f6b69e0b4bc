// corvane-parse: parses VHDL files, prints their syntax diagnostics and, with --repeat, the parse speed.
#include <malloc.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "source/file.h"
#include "vhdl/ast/diagnostic_message.h"
#include "vhdl/parser/driver.h"

namespace {

struct Options {
  std::vector<std::string> paths;
  std::uint64_t repeat = 0;
  bool std_library = false;
};

constexpr std::string_view USAGE = "usage: corvane-parse [--repeat N] [--std] FILE...\n";

bool parse_options(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--repeat") {
      if (++i >= argc) return false;
      std::string_view value = argv[i];
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.repeat);
      if (error != std::errc() || end != value.data() + value.size() || options.repeat == 0) return false;
    } else if (arg == "--std") {
      options.std_library = true;
    } else if (arg.starts_with("--")) {
      return false;
    } else {
      options.paths.emplace_back(arg);
    }
  }
  return !options.paths.empty();
}

std::string_view severity_word(vhdl_diagnostic::Severity severity) {
  switch (severity) {
    case vhdl_diagnostic::Severity::Error:
      return "error";
    case vhdl_diagnostic::Severity::Warning:
      return "warning";
    case vhdl_diagnostic::Severity::Note:
      return "note";
  }
  return "error";
}

struct Counts {
  std::uint64_t units = 0;
  std::uint64_t diagnostics = 0;
  std::uint64_t errors = 0;
};

void print_diagnostics(const std::string& path, const source::file::SourceFile& file,
                       const vhdl_parser::ParsedFile& parsed, Counts& counts) {
  std::vector<const vhdl_diagnostic::Diagnostic*> all;
  for (const vhdl_diagnostic::Diagnostic& d : parsed.diagnostics) all.push_back(&d);
  for (const vhdl_parser::ParsedUnit& unit : parsed.units)
    for (const vhdl_diagnostic::Diagnostic& d : unit.unit.diagnostics()) all.push_back(&d);
  std::stable_sort(all.begin(), all.end(),
                   [](const auto* a, const auto* b) { return a->span.start < b->span.start; });
  const source::file::SourceText* text = file.contents();
  for (const vhdl_diagnostic::Diagnostic* d : all) {
    source::file::Position position =
        text != nullptr ? text->position(d->span.start) : source::file::Position{};
    std::printf("%s:%u:%u: %s %s: %s\n", path.c_str(), position.line, position.column,
                std::string(severity_word(d->severity)).c_str(),
                std::string(vhdl_diagnostic::code(d->kind)).c_str(), session::diagnostic_message(*d).c_str());
    if (d->severity == vhdl_diagnostic::Severity::Error) ++counts.errors;
  }
  counts.diagnostics += all.size();
  counts.units += parsed.units.size();
}

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the heap between parses instead of returning (and faulting) it again each time.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  Options options;
  if (!parse_options(argc, argv, options)) {
    std::fputs(USAGE.data(), stderr);
    return 2;
  }
  std::vector<std::pair<std::string, std::shared_ptr<source::file::SourceFile>>> files;
  Counts counts;
  std::uint64_t bytes = 0;
  for (const std::string& path : options.paths) {
    auto read = source::file::read_source_bytes(path);
    if (!read) {
      std::printf("%s: error: %s\n", path.c_str(), source::file::render(read.error(), path).c_str());
      ++counts.errors;
      continue;
    }
    // VHDL sources are ISO 8859-1 by the standard; UTF-8 files are taken as they are.
    auto file = source::file::SourceFile::create_named(source::file::PathName{path}, read.value(),
                                                       source::file::SourceEncoding::Utf8);
    if (!file && file.error() == source::file::SourceError::InvalidUtf8)
      file = source::file::SourceFile::create_named(source::file::PathName{path}, read.value(),
                                                    source::file::SourceEncoding::Latin1);
    if (!file) {
      std::printf("%s: error: %s\n", path.c_str(), std::string(source::file::render(file.error())).c_str());
      ++counts.errors;
      continue;
    }
    bytes += read.value().size();
    files.emplace_back(path, std::move(file).value());
  }
  bool not_in_std = !options.std_library;
  for (const auto& [path, file] : files)
    print_diagnostics(path, *file, vhdl_parser::parse_file(*file, not_in_std), counts);
  std::printf("%zu files, %llu units, %llu diagnostics\n", files.size(),
              static_cast<unsigned long long>(counts.units),
              static_cast<unsigned long long>(counts.diagnostics));
  if (options.repeat > 0) {
    std::uint64_t units = 0;
    auto start = std::chrono::steady_clock::now();
    for (std::uint64_t round = 0; round < options.repeat; ++round)
      for (const auto& entry : files)
        units += vhdl_parser::parse_file(*entry.second, not_in_std).units.size();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double megabytes = static_cast<double>(bytes) * static_cast<double>(options.repeat) / 1e6;
    std::printf("parsed %.2f MB (%llu units) in %.3f s: %.1f MB/s\n", megabytes,
                static_cast<unsigned long long>(units), seconds, seconds > 0 ? megabytes / seconds : 0.0);
  }
  return counts.errors == 0 ? 0 : 1;
}

// libFuzzer target: one VHDL file analysed over the built-in STD and IEEE libraries, its reports rendered.
// The built-in libraries are prepared once into a cache folder (TAVIK_FUZZ_CACHE, else a folder under
// the temporary directory). One session lives across inputs, each input replacing the text of the same
// file as an editor does, so the built-in units are decoded once and invalidation runs on every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

#include "analyze/library_reports.h"
#include "analyze/open_session.h"
#include "report/text_form.h"
#include "source/file.h"

namespace {

std::filesystem::path fuzz_folder(const char* leaf) {
  const char* cache = std::getenv("TAVIK_FUZZ_CACHE");
  std::filesystem::path folder =
      cache ? std::filesystem::path(cache) : std::filesystem::temp_directory_path() / "tavik-analyze-fuzz";
  folder /= leaf;
  std::filesystem::create_directories(folder);
  return folder;
}

// Analyses everything added to the work library and renders every report, as the analyze command would.
void analyse_and_render(session::LibrarySession& session, session::LibraryKey work) {
  session.analyze_pending(work);
  for (std::size_t index = 0; index < session.unit_count(); ++index) {
    const auto unit = session::UnitKey::from_index(static_cast<std::uint32_t>(index));
    if (session.unit(unit).library != work) continue;
    vhdl_analyzer::SharedUnit analysed = session.analyzed_vhdl_unit(unit);
    if (!analysed) continue;
    for (const vhdl_diagnostic::Diagnostic& diagnostic : analysed->diagnostics())
      (void)report::render_text(analyze::unit_diagnostic_report(session, unit, diagnostic), {});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static analyze::SessionSetup setup = [] {
    analyze::SessionOptions options;
    options.workdir = fuzz_folder("work");
    auto opened = analyze::open_session_with_cache(options, false, fuzz_folder("cache"));
    if (!opened) std::abort();
    return std::move(*opened);
  }();
  static std::optional<session::FileKey> file_key;
  // Latin-1 takes any byte sequence, so every input reaches the analyzer.
  auto file = source::file::SourceFile::create_named(source::file::MemoryName{"fuzz.vhd"},
                                                     std::span<const std::uint8_t>(data, size),
                                                     source::file::SourceEncoding::Latin1);
  if (!file) return 0;
  session::LibrarySession& session = *setup.session;
  if (file_key)
    session.replace_file_contents(*file_key, *file, std::nullopt, session::LANGUAGE_VHDL);
  else
    file_key = session.add_source(setup.work_library, *file, std::nullopt, session::LANGUAGE_VHDL,
                                  session::SOURCE_LATIN1);
  analyse_and_render(session, setup.work_library);
  return 0;
}

// Benchmark: reads a library archive of a folder of VHDL files (the IEEE sources by default) with the unit
// headers that installation decodes, decodes and checks every unit, then encodes and writes it back (not with
// TAVIK_BENCH_LOAD_ONLY set). TAVIK_BENCH_ROUNDS rounds, 30 by default.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "archive/archive_file.h"
#include "archive/archived_units.h"
#include "vhdl/parser/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

names::Identifier identity(const vhdl_parser::UnitName& name) {
  return name.extended ? names::Identifier::extended(name.text) : names::Identifier::basic(name.text);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "/usr/lib/ghdl/src/ieee2008";
  int rounds = std::getenv("TAVIK_BENCH_ROUNDS") ? std::atoi(std::getenv("TAVIK_BENCH_ROUNDS")) : 30;
  archive::ArchivedLibrary record;
  record.name = names::OwnedIdentifier(names::Identifier::basic("ieee"));
  record.libraries.push_back({record.name, false});
  std::vector<Bytes> payloads;
  std::vector<vhdl_parser::ParsedUnit> units;
  std::size_t nodes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".vhdl" && entry.path().extension() != ".vhd") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = source::file::SourceFile::create_named(source::file::PathName{entry.path()}, bytes,
                                                       source::file::SourceEncoding::Latin1);
    if (!file) continue;
    archive::FileEntry file_entry;
    file_entry.location.kind = archive::FileLocation::Kind::Absolute;
    file_entry.location.text = entry.path().string();
    record.files.push_back(file_entry);
    for (vhdl_parser::ParsedUnit& parsed : vhdl_parser::parse_file(**file, true).units) {
      archive::DesignUnitEntry unit_entry;
      unit_entry.file = static_cast<std::uint32_t>(record.files.size() - 1);
      if (parsed.identity.empty()) continue;
      if (parsed.kind == vhdl_parser::UnitKind::PackageBody) {
        parsed.unit.set_name(vhdl_ast::UnitName::package_body(identity(parsed.identity[0])));
        unit_entry.key = {archive::ArchivedUnitName::Form::PackageBody,
                          names::OwnedIdentifier(identity(parsed.identity[0])),
                          {}};
      } else {
        parsed.unit.set_name(vhdl_ast::UnitName::primary(identity(parsed.identity[0])));
        unit_entry.key = {archive::ArchivedUnitName::Form::Primary,
                          names::OwnedIdentifier(identity(parsed.identity[0])),
                          {}};
      }
      parsed.unit.set_id(ast_core::UnitId::from_index(record.units.size()));
      parsed.unit.set_library(ast_core::LibraryId::from_index(0));
      Bytes payload;
      archive::codec::Writer w(payload);
      if (!archive::codec::encode_design_unit(w, parsed.unit, util::Sha256Digest{})) continue;
      nodes += parsed.unit.size();
      record.units.push_back(unit_entry);
      payloads.push_back(std::move(payload));
    }
  }
  std::filesystem::path target = std::filesystem::temp_directory_path() / "archive_bench.clib";
  if (auto written = archive::write_archive_file(target, record, payloads); !written) {
    std::fprintf(stderr, "%s\n", written.error().display().c_str());
    return 1;
  }
  std::size_t payload_bytes = 0;
  for (const Bytes& payload : payloads) payload_bytes += payload.size();
  std::printf("%zu units, %zu nodes, %zu payload bytes, %ju bytes on disk\n", record.units.size(), nodes,
              payload_bytes, static_cast<std::uintmax_t>(std::filesystem::file_size(target)));

  Clock::duration best_open = Clock::duration::max();
  Clock::duration best_headers = Clock::duration::max();
  Clock::duration best_check = Clock::duration::max();
  Clock::duration best_decode = Clock::duration::max();
  Clock::duration best_session = Clock::duration::max();
  Clock::duration best_write = Clock::duration::max();
  for (int round = 0; round < rounds; ++round) {
    auto start = Clock::now();
    auto image = archive::read_archive_file(target, std::nullopt);
    if (!image) {
      std::fprintf(stderr, "%s\n", image.error().display().c_str());
      return 1;
    }
    auto opened = Clock::now();
    // What installation decodes of each unit before the session asks for it.
    util::Arena names;
    for (std::size_t i = 0; i < image->library.units.size(); ++i) {
      archive::codec::Reader r(image->payload(i));
      if (!archive::codec::decode_unit_header(r, names)) return 1;
    }
    auto headers = Clock::now();
    std::vector<archive::codec::DecodedUnit> decoded;
    for (std::size_t i = 0; i < image->library.units.size(); ++i) {
      archive::codec::Reader r(image->payload(i));
      auto unit = archive::codec::decode_design_unit(r);
      if (!unit) {
        std::fprintf(stderr, "unit %zu: %s\n", i, std::string(archive::codec::message(unit.error())).c_str());
        return 1;
      }
      decoded.push_back(std::move(*unit));
    }
    auto checking = Clock::now();
    for (const auto& unit : decoded)
      if (auto problem = archive::codec::check_unit(*unit.unit)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
      }
    auto loaded = Clock::now();
    best_open = std::min(best_open, opened - start);
    best_headers = std::min(best_headers, headers - opened);
    best_check = std::min(best_check, loaded - checking);
    best_decode = std::min(best_decode, loaded - headers);
    // As the session decodes each unit on first use: checks against the archive, parents and keys.
    archive::ArchivedUnits deferred = archive::archived_units_by_position(target, *image);
    auto session_start = Clock::now();
    for (std::size_t i = 0; i < image->library.units.size(); ++i)
      if (auto unit = archive::decode_archived_unit(deferred, static_cast<std::uint32_t>(i)); !unit) {
        std::fprintf(stderr, "%s\n", unit.error().display().c_str());
        return 1;
      }
    best_session = std::min(best_session, Clock::now() - session_start);
    if (std::getenv("TAVIK_BENCH_LOAD_ONLY")) continue;
    std::vector<Bytes> again;
    for (const auto& unit : decoded) {
      Bytes payload;
      archive::codec::Writer w(payload);
      if (!archive::codec::encode_design_unit(w, *unit.unit, unit.digest)) return 1;
      again.push_back(std::move(payload));
    }
    if (!archive::write_archive_file(target, image->library, again)) return 1;
    auto saved = Clock::now();
    best_write = std::min(best_write, saved - loaded);
  }
  std::printf("load: %.2f ms (record: %.2f ms, unit headers: %.2f ms); best of %d\n",
              milliseconds(best_open + best_headers), milliseconds(best_open), milliseconds(best_headers),
              rounds);
  std::printf("decode of every unit: %.2f ms (unit checks: %.2f ms); as the session decodes them: %.2f ms\n",
              milliseconds(best_decode), milliseconds(best_check), milliseconds(best_session));
  if (best_write != Clock::duration::max()) std::printf("save: %.2f ms\n", milliseconds(best_write));
  std::filesystem::remove(target);
  return 0;
}

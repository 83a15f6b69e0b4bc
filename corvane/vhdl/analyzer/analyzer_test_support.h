// Test support: a unit loader that serves units parsed from texts and analysed on the spot, with a
// small package STANDARD.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyze_unit.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unit_loader.h"
#include "vhdl/ast/traversal.h"
#include "vhdl/parser/driver.h"

namespace vhdl_analyzer::testing {

// The parts of STANDARD that the tests use, with their intrinsic markers.
inline constexpr std::string_view SMALL_STANDARD = R"(package standard is `corvane intrinsic standard
  type boolean is (false, true); `corvane intrinsic boolean
  type bit is ('0', '1'); `corvane intrinsic bit
  type character is (nul, ' ', 'a', 'b', 'c', '0', '1'); `corvane intrinsic character
  type severity_level is (note, warning, error, failure); `corvane intrinsic severity_level
  type universal_integer is range -2147483648 to 2147483647; `corvane intrinsic universal_integer
  type universal_real is range -1.0e308 to 1.0e308; `corvane intrinsic universal_real
  type integer is range -2147483648 to 2147483647; `corvane intrinsic integer
  type real is range -1.0e308 to 1.0e308; `corvane intrinsic real
  type time is range -9223372036854775807 to 9223372036854775807 units `corvane intrinsic time
    fs;
    ps = 1000 fs;
    ns = 1000 ps;
  end units;
  subtype delay_length is time range 0 fs to time'high; `corvane intrinsic delay_length
  impure function now return delay_length; `corvane intrinsic now
  subtype natural is integer range 0 to integer'high; `corvane intrinsic natural
  subtype positive is integer range 1 to integer'high; `corvane intrinsic positive
  type string is array (positive range <>) of character; `corvane intrinsic string
  type boolean_vector is array (natural range <>) of boolean; `corvane intrinsic boolean_vector
  type bit_vector is array (natural range <>) of bit; `corvane intrinsic bit_vector
  type integer_vector is array (natural range <>) of integer; `corvane intrinsic integer_vector
  type real_vector is array (natural range <>) of real; `corvane intrinsic real_vector
  type time_vector is array (natural range <>) of time; `corvane intrinsic time_vector
  type file_open_kind is (read_mode, write_mode, append_mode); `corvane intrinsic file_open_kind
  type file_open_status is (open_ok, status_error, name_error, mode_error); `corvane intrinsic file_open_status
  attribute foreign : string; `corvane intrinsic foreign
end package standard;
)";

// A parameterised test's name from its row's `name`, every character but letters and digits made '_'.
template <typename Row>
std::string row_name(const ::testing::TestParamInfo<Row>& row) {
  std::string name = row.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Libraries of texts. Units are analysed as they are added, in order; the loader serves them.
class TestLibraries : public VhdlUnitLoader {
 public:
  TestLibraries();

  // Parses the text into library `library` (created on first use) and analyses its units in order.
  // Returns the analysed units of the text.
  // `prepare` may change each parsed unit before its analysis.
  std::vector<std::shared_ptr<vhdl_ast::DesignUnit>> add(
      std::string_view library, std::string_view text,
      const std::function<void(vhdl_ast::DesignUnit&)>& prepare = nullptr);
  // Adds STD with the small STANDARD.
  void add_standard();
  // The diagnostic codes of a unit, in order.
  static std::vector<std::string> codes(const vhdl_ast::DesignUnit& unit);
  // The codes of every unit added by the text.
  std::vector<std::string> analyse_codes(std::string_view library, std::string_view text);
  // The codes and spans of the diagnostics of every unit added by the text, in order.
  struct Reported {
    std::vector<std::string> codes;
    std::vector<source::file::Span> spans;
  };
  Reported analyse_reported(std::string_view library, std::string_view text);

  LibraryId library_by_name(names::Identifier name) override;
  LibraryRecord library(LibraryId library) override;
  UnitId unit_by_name(LibraryId library, const vhdl_ast::UnitName& name) override;
  UnitId unit_by_identifier(LibraryId library, names::Identifier name) override;
  util::Result<SharedUnit, LoadError> analyzed_unit(UnitId unit) override;
  SharedUnit analyzed_unit_if_ready(UnitId unit) override;
  util::Result<SharedStandardView, LoadError> standard_view() override;
  bool relaxed() override { return relaxed_; }

  bool relaxed_ = false;
  int analysed_requests = 0;

 private:
  struct Entry {
    LibraryId library;
    vhdl_ast::UnitName name;
    std::shared_ptr<vhdl_ast::DesignUnit> unit;
    bool analysed = false;
  };
  LibraryId ensure_library(std::string_view name);
  std::vector<std::string> library_names_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::shared_ptr<source::file::SourceFile>> files_;
};

namespace detail {

inline bool same_identifier(names::Identifier a, names::Identifier b) {
  if (a.is_extended() != b.is_extended()) return false;
  return a.is_extended() ? a.text() == b.text() : a.eq_ignore_case(b);
}

inline bool same_name(const vhdl_ast::UnitName& a, const vhdl_ast::UnitName& b) {
  if (a.form != b.form || !detail::same_identifier(a.first, b.first)) return false;
  return a.form != vhdl_ast::UnitName::Form::Architecture || detail::same_identifier(a.second, b.second);
}

}  // namespace detail

inline TestLibraries::TestLibraries() = default;

inline LibraryId TestLibraries::ensure_library(std::string_view name) {
  for (std::size_t i = 0; i < library_names_.size(); ++i)
    if (names::Identifier::basic(library_names_[i]).eq_ignore_case(names::Identifier::basic(name)))
      return LibraryId::from_index(i);
  library_names_.emplace_back(name);
  return LibraryId::from_index(library_names_.size() - 1);
}

inline std::vector<std::shared_ptr<vhdl_ast::DesignUnit>> TestLibraries::add(
    std::string_view library, std::string_view text,
    const std::function<void(vhdl_ast::DesignUnit&)>& prepare) {
  LibraryId library_id = ensure_library(library);
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  auto file = source::file::SourceFile::create("test.vhd", bytes);
  // Texts that are not UTF-8 are read as Latin-1, as the IEEE sources are.
  if (!file.ok())
    file = source::file::SourceFile::create_named(source::file::MemoryName{"test.vhd"}, bytes,
                                                  source::file::SourceEncoding::Latin1);
  std::shared_ptr<source::file::SourceFile> source = std::move(file).value();
  files_.push_back(source);
  bool in_std = names::Identifier::basic(library).eq_ignore_case(names::Identifier::basic("std"));
  vhdl_parser::ParsedFile parsed = vhdl_parser::parse_file(*source, !in_std);
  std::vector<std::shared_ptr<vhdl_ast::DesignUnit>> added;
  for (vhdl_parser::ParsedUnit& unit : parsed.units) {
    auto entry = std::make_unique<Entry>();
    entry->library = library_id;
    entry->unit = std::make_shared<vhdl_ast::DesignUnit>(std::move(unit.unit));
    entry->unit->set_id(UnitId::from_index(entries_.size()));
    entry->unit->set_library(library_id);
    entry->unit->set_name(vhdl_ast::unit_name_of_root(*entry->unit));
    entry->unit->set_source_file(source);
    entry->name = entry->unit->name();
    Entry& stored = *entry;
    entries_.push_back(std::move(entry));
    if (prepare) prepare(*stored.unit);
    analyze_design_unit(*stored.unit, *this);
    // As a frozen unit, it lists the units its nodes refer to, so that loading it loads them.
    std::vector<UnitId> dependencies;
    for (const vhdl_ast::Node& node : stored.unit->nodes())
      vhdl_ast::visit_references(node, [&](ast_core::EntityRef ref) {
        if (ref.unit.is_some() && ref.unit != stored.unit->id()) dependencies.push_back(ref.unit);
      });
    std::sort(dependencies.begin(), dependencies.end(),
              [](UnitId a, UnitId b) { return a.index() < b.index(); });
    dependencies.erase(std::unique(dependencies.begin(), dependencies.end()), dependencies.end());
    stored.unit->set_dependencies(std::move(dependencies));
    stored.analysed = true;
    added.push_back(stored.unit);
  }
  return added;
}

inline void TestLibraries::add_standard() { add("std", SMALL_STANDARD); }

inline std::vector<std::string> TestLibraries::codes(const vhdl_ast::DesignUnit& unit) {
  std::vector<std::string> out;
  for (const vhdl_diagnostic::Diagnostic& diagnostic : unit.diagnostics())
    out.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
  return out;
}

inline std::vector<std::string> TestLibraries::analyse_codes(std::string_view library,
                                                             std::string_view text) {
  std::vector<std::string> out;
  for (const auto& unit : add(library, text))
    for (std::string& code : codes(*unit)) out.push_back(std::move(code));
  return out;
}

inline TestLibraries::Reported TestLibraries::analyse_reported(std::string_view library,
                                                               std::string_view text) {
  Reported out;
  for (const auto& unit : add(library, text))
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
      out.codes.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
      out.spans.push_back(diagnostic.span);
    }
  return out;
}

// When a place is given and something was reported: the first report covers exactly the last occurrence of
// the place in the text.
inline void expect_first_report_at(const std::string& text, const std::vector<source::file::Span>& spans,
                                   const std::string& place) {
  if (place.empty() || spans.empty()) return;
  EXPECT_EQ(text.substr(spans[0].start, spans[0].end - spans[0].start), place);
  EXPECT_EQ(spans[0].start, text.rfind(place));
}

// An invalid text gives the expected codes and its valid near-copy none, each analysed in new libraries
// holding the small STANDARD.
inline void expect_invalid_and_valid(std::string_view invalid, const std::vector<std::string>& expected,
                                     std::string_view valid) {
  {
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(libraries.analyse_codes("work", invalid), expected);
  }
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", valid), std::vector<std::string>{});
}

inline LibraryId TestLibraries::library_by_name(names::Identifier name) {
  for (std::size_t i = 0; i < library_names_.size(); ++i)
    if (names::Identifier::basic(library_names_[i]).eq_ignore_case(name)) return LibraryId::from_index(i);
  return LibraryId{};
}

inline LibraryRecord TestLibraries::library(LibraryId library) {
  return LibraryRecord{names::Identifier::basic(library_names_.at(library.index()))};
}

inline UnitId TestLibraries::unit_by_name(LibraryId library, const vhdl_ast::UnitName& name) {
  for (std::size_t i = entries_.size(); i-- > 0;)
    if (entries_[i]->library == library && detail::same_name(entries_[i]->name, name))
      return UnitId::from_index(i);
  return UnitId{};
}

inline UnitId TestLibraries::unit_by_identifier(LibraryId library, names::Identifier name) {
  return unit_by_name(library, vhdl_ast::UnitName::primary(name));
}

inline util::Result<SharedUnit, LoadError> TestLibraries::analyzed_unit(UnitId unit) {
  ++analysed_requests;
  if (!unit.is_some() || unit.index() >= entries_.size() || !entries_[unit.index()]->analysed)
    return util::Err{LoadError{LoadError::Kind::Unavailable, {}}};
  return SharedUnit(entries_[unit.index()]->unit);
}

inline SharedUnit TestLibraries::analyzed_unit_if_ready(UnitId unit) {
  if (!unit.is_some() || unit.index() >= entries_.size() || !entries_[unit.index()]->analysed) return nullptr;
  return entries_[unit.index()]->unit;
}

inline util::Result<SharedStandardView, LoadError> TestLibraries::standard_view() {
  LibraryId std_library = library_by_name(names::Identifier::basic("std"));
  if (!std_library.is_some()) return SharedStandardView{};
  UnitId standard =
      unit_by_name(std_library, vhdl_ast::UnitName::primary(names::Identifier::basic("standard")));
  if (!standard.is_some() || !entries_[standard.index()]->analysed)
    return util::Err{LoadError{LoadError::Kind::Unavailable, {}}};
  const vhdl_ast::DesignUnit& unit = *entries_[standard.index()]->unit;
  auto view = std::make_shared<StandardView>();
  for (std::size_t i = 0; i < unit.size(); ++i) {
    std::uint8_t marker = unit.nodes()[i].intrinsic();
    std::size_t slot = marker <= 10   ? marker
                       : marker == 11 ? 21
                       : marker <= 21 ? marker - 1
                       : marker == 22 ? 22
                                      : 99;
    if (slot < STANDARD_SLOT_COUNT)
      view->entries[slot] = EntityRef{unit.id(), ast_core::NodeId::from_index(i)};
  }
  return SharedStandardView(view);
}

// A package analysed with the small STANDARD, a context over it, and its declarations by name.
struct AnalysedPackage {
  TestLibraries libraries;
  std::shared_ptr<vhdl_ast::DesignUnit> unit;
  std::unique_ptr<Context> context;

  explicit AnalysedPackage(std::string_view text) {
    libraries.add_standard();
    unit = libraries.add("work", text).back();
    context = std::make_unique<Context>(*unit, libraries);
    EXPECT_TRUE(context->load_standard().ok());
  }
  EntityRef named(std::string_view name) const {
    for (const vhdl_ast::ScopeEntry& entry : unit->declared_names(ROOT)->entries.items())
      if (entry.designator.kind == Designator::Kind::Identifier &&
          entry.designator.identifier.eq_ignore_case(names::Identifier::basic(name)))
        return entry.declaration;
    return EntityRef{};
  }
};

}  // namespace vhdl_analyzer::testing

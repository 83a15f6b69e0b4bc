// One row per instruction kind: where each kind runs (both loops, or only the process-context loop), its
// effect there, and the function-context loop's refusal of signal and process operations.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mir/enums.h"
#include "mir/ieee_builtin.h"
#include "mir/layouts/records.h"
#include "mir/opcode.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/lookups.h"
#include "runtime/module/constants.h"
#include "runtime/module/scope_entries.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::byte_word;

constexpr std::uint32_t LOCALS = 8;  // local 0 is the result
constexpr std::uint32_t SITE = 9;

constexpr std::uint32_t GLOBAL_0 = 0x7FFFFFFFu;    // entry 0 of the global scope
constexpr std::uint32_t INSTANCE_1 = 0xFFFFFFFEu;  // entry 1 of the instance's scope
constexpr std::uint32_t U8 = static_cast<std::uint32_t>(mir::AccessType::U8);
constexpr std::uint32_t U16 = static_cast<std::uint32_t>(mir::AccessType::U16);
constexpr std::uint32_t U32 = static_cast<std::uint32_t>(mir::AccessType::U32);
constexpr std::uint32_t I32 = static_cast<std::uint32_t>(mir::AccessType::I32);
constexpr std::uint32_t U64 = static_cast<std::uint32_t>(mir::AccessType::U64);
constexpr std::uint32_t LENGTH = static_cast<std::uint32_t>(mir::ArrayAttributeKind::Length);
constexpr std::uint32_t HIGH = static_cast<std::uint32_t>(mir::ArrayAttributeKind::High);

// What a row's code may use: its module; signal 1 (of initial value 3, after a signal 0), named by entry 0
// of the global scope, and its driver 1, named by entry 1 of the scope of the instance the code runs in; a
// subtype 1 to 10 stored as I32; constant entry 0 (-5 of that subtype), variable entry 0 (the address
// 1234) and file entry 0 (file 77).
struct Fixture {
  module::Module& module;
  std::uint32_t signal = 0;
  std::uint32_t driver = 0;
  std::uint64_t one_to_ten = 0;
  std::uint32_t instance = 0;
};

using Build = void (*)(Assembler&, Fixture&);

enum class Where : std::uint8_t {
  Both,         // both loops run it with the row's result or error
  ProcessOnly,  // the function-context loop refuses it with `refusal`
};

struct Row {
  Opcode opcode;
  Where where;
  Build build;               // null: the test named in `covered_by` runs the kind
  std::uint64_t result;      // local 0 on return
  std::string_view error;    // the error the kind itself reports in a loop that runs it; empty when none
  std::string_view refusal;  // the function-context loop's error for ProcessOnly
  std::string_view covered_by;
};

std::uint32_t op1(mir::Predefined1sTo1s op) { return static_cast<std::uint32_t>(op); }
std::uint32_t op2(mir::Predefined2sTo1s op) { return static_cast<std::uint32_t>(op); }

std::uint64_t heap_word(module::Module& module) {
  auto place = module.read_write_heap.allocate(16, 3).value();
  return memory::make_address(memory::Segment::ReadWriteHeap, place.offset);
}

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

Fixture make_fixture(runtime::testing::TestDesign& design) {
  module::Module& module = design.module();
  Fixture fixture{module};
  design.direct_driver(design.signal(0));
  fixture.signal = design.signal(3);
  fixture.driver = design.direct_driver(fixture.signal);
  std::uint64_t id = read_only(module.builtin_layout(module::BuiltinLayout::Id));
  auto signal_ids =
      module::id_layout(module, std::vector<std::uint32_t>{module::index_of(fixture.signal)}, id).value();
  module::set_signal_entry(module.global_scope, GLOBAL_0, {0, 0, signal_ids.data, signal_ids.layout});
  auto driver_ids =
      module::id_layout(module, std::vector<std::uint32_t>{module::index_of(fixture.driver)}, id).value();
  module::ScopeTables instance;
  module::set_driver_entry(instance, INSTANCE_1, {0, 0, driver_ids.data, driver_ids.layout});
  fixture.instance = module.add_instance(std::move(instance));
  std::uint64_t layout =
      module::push_layout_node(module.read_only_heap,
                               mir::layouts::DiscreteLayout{1, 10, true, mir::AccessType::I32})
          .value();
  fixture.one_to_ten = read_only(layout);
  auto value = module.read_only_heap.allocate(8, 3).value();
  const std::int32_t minus_five = -5;
  std::memcpy(value.pointer, &minus_five, 4);
  module::grow_to(module.global_scope.constants, 0) = module::ConstantEntry{1, value.offset, layout};
  module::grow_to(module.global_scope.variables, 0) = module::VariableEntry{0, 1234, 0};
  module::grow_to(module.global_scope.files, 0) = module::FileEntry{77};
  return fixture;
}

// Locals 1 and 6: an array 2 to 5 of elements of two bytes, and its element subtype 0 to 255.
void array_2_to_5(Assembler& a) {
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 6});
  a.emit(Opcode::CreateArrayLayout,
         {a.constant(2), a.constant(2), a.constant(5), a.constant(1), 6, 0, 0, SITE, 1});
}

// Local 5: the layout of an array 1 to n of bytes holding `text` (local 6 its element subtype); the base
// address as a constant.
std::uint32_t bytes_array(Assembler& a, Fixture& f, std::string_view text) {
  auto place = f.module.read_write_heap.allocate(text.size(), 0).value();
  std::memcpy(place.pointer, text.data(), text.size());
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 6});
  a.emit(Opcode::CreateArrayLayout,
         {a.constant(1), a.constant(1), a.constant(text.size()), a.constant(1), 6, 0, 0, SITE, 5});
  return a.constant(memory::make_address(memory::Segment::ReadWriteHeap, place.offset));
}

// Local 7: the layout of an ID view of one leaf, the signal or driver of kernel index 1 (local 1 its element
// subtype); the view's address as a constant.
std::uint32_t view_of_1(Assembler& a, Fixture& f) {
  auto place = f.module.read_write_heap.allocate(4, 2).value();
  const std::uint32_t index = 1;
  std::memcpy(place.pointer, &index, 4);
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(0xFFFFFFFFu), a.constant(1), U32, 0, 0, 1});
  a.emit(Opcode::CreateArrayLayout,
         {a.constant(4), a.constant(0), a.constant(0), a.constant(1), 1, 0, 0, SITE, 7});
  return a.constant(memory::make_address(memory::Segment::ReadWriteHeap, place.offset));
}

// The layout, in `local`, of a STD_ULOGIC vector 0 to n - 1 of the given positions ('0' is 2, '1' is 3); its
// address as a constant.
std::uint32_t ulogic_vector(Assembler& a, Fixture& f, std::string_view positions, std::uint32_t local) {
  auto place = f.module.read_write_heap.allocate(positions.size(), 0).value();
  std::memcpy(place.pointer, positions.data(), positions.size());
  std::uint64_t element = read_only(f.module.builtin_layout(module::BuiltinLayout::StdUlogic));
  a.emit(Opcode::CreateArrayLayout, {a.constant(1), a.constant(0), a.constant(positions.size() - 1),
                                     a.constant(1), a.constant(element), 0, 0, SITE, local});
  return a.constant(memory::make_address(memory::Segment::ReadWriteHeap, place.offset));
}

const std::string& file_name() {
  static const std::string name = "/tmp/tavik_instruction_table_" + std::to_string(::getpid()) + ".bin";
  return name;
}

// Local 3: a binary file of I32 values (local 2 its element subtype) opened in `mode` (0 read, 1 write);
// local 4 the open status. The name is the constant returned.
std::uint32_t open_file(Assembler& a, Fixture& f, std::uint32_t mode, bool create = true) {
  std::uint32_t name = bytes_array(a, f, file_name());
  if (create) {
    a.emit(Opcode::CreateScalarLayout,
           {a.constant(0x80000000u), a.constant(0x7FFFFFFF), a.constant(1), I32, 0, 1, 2});
    a.emit(Opcode::CreateFile, {byte_word(1, 0), 2, 3});
  }
  a.emit(Opcode::FileOpen, {3, name, 5, a.constant(mode), 4});
  return name;
}

// Writes 7 to the file, closes it and opens it for reading.
void file_holding_7(Assembler& a, Fixture& f) {
  open_file(a, f, 1);
  a.emit(Opcode::FileWriteScalar, {3, a.constant(7), SITE});
  a.emit(Opcode::FileClose, {3});
  open_file(a, f, 0, false);
}

// Writes 7 of the subtype 1 to 10 with FileWrite, closes the file, opens it for reading and clears the
// value's place, which it returns.
std::uint32_t value_written_and_reopened(Assembler& a, Fixture& f) {
  std::uint32_t place = a.constant(heap_word(f.module));
  a.emit(Opcode::CopyScalar, {a.constant(7), 1});
  a.emit(Opcode::Store, {1, place, I32});
  std::uint32_t name = open_file(a, f, 1);
  a.emit(Opcode::FileWrite, {3, place, a.constant(f.one_to_ten), SITE});
  a.emit(Opcode::FileClose, {3});
  a.emit(Opcode::FileOpen, {3, name, 5, a.constant(0), 4});
  a.emit(Opcode::CopyScalar, {a.constant(0), 1});
  a.emit(Opcode::Store, {1, place, I32});
  return place;
}

// clang-format off
constexpr Row ROWS[] = {
    {Opcode::Copy, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t from = a.constant(heap_word(f.module));
       std::uint32_t to = a.constant(heap_word(f.module));
       std::uint32_t layout = a.constant(f.one_to_ten);
       a.emit(Opcode::CopyScalar, {a.constant(7), 1});
       a.emit(Opcode::Store, {1, from, I32});
       a.emit(Opcode::Copy, {from, layout, to, layout});
       a.emit(Opcode::Load, {to, I32, 0});
     }, 7, "", "", ""},
    {Opcode::Convert, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t source = bytes_array(a, f, "ab");
       std::uint32_t target = a.constant(heap_word(f.module));
       // An array 1 to 2 of the subtype 'a' to 'b'.
       a.emit(Opcode::CreateScalarLayout, {a.constant('a'), a.constant('b'), a.constant(1), U8, 0, 0, 4});
       a.emit(Opcode::CreateArrayLayout, {a.constant(1), a.constant(1), a.constant(2), a.constant(1), 4, 0, 0, SITE, 1});
       a.emit(Opcode::Convert, {source, 5, target, 1, SITE});
       a.emit(Opcode::IndexLookupScalar, {target, 1, a.constant(2), U8, SITE, 0});
     }, 'b', "", "", ""},
    {Opcode::CopyScalar, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(42), 0});
     }, 42, "", "", ""},
    {Opcode::Load, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::CopyScalar, {a.constant(0xFFFFFFFFFFFFFF85ull), 1});
       std::uint32_t place = a.constant(heap_word(f.module));
       a.emit(Opcode::Store, {1, place, U64});
       a.emit(Opcode::Load, {place, U8, 0});
     }, 0x85, "", "", ""},
    {Opcode::Store, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::CopyScalar, {a.constant(0x1234), 1});
       std::uint32_t place = a.constant(heap_word(f.module));
       a.emit(Opcode::Store, {1, place, U16});
       a.emit(Opcode::Load, {place, U16, 0});
     }, 0x1234, "", "", ""},
    {Opcode::IndexLookup, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::IndexLookup, {base, 5, a.constant(3), SITE, 1, 2});
       a.emit(Opcode::Load, {1, U8, 0});
     }, 'c', "", "", ""},
    {Opcode::IndexLookupScalar, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::IndexLookupScalar, {base, 5, a.constant(2), U8, SITE, 0});
     }, 'b', "", "", ""},
    {Opcode::SliceLookup, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abcd");
       a.emit(Opcode::SliceLookup, {base, 5, a.constant(2), a.constant(3), a.constant(1), 0, 0, SITE, 1, 2});
       a.emit(Opcode::IndexLookupScalar, {1, 2, a.constant(3), U8, SITE, 0});
     }, 'c', "", "", ""},
    {Opcode::CreateArrayLayout, Where::Both, [](Assembler& a, Fixture&) {
       array_2_to_5(a);
       a.emit(Opcode::ArrayAttribute, {1, byte_word(LENGTH), 0});
     }, 4, "", "", ""},
    {Opcode::CreateRecordLayout, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 6});
       // A byte, then four bytes aligned to four.
       a.emit(Opcode::CreateRecordLayout, {2, 0, 0, 1, a.constant(1), 0, 6, a.constant(4), 2, 6});
       a.emit(Opcode::LayoutSize, {1, 0});
     }, 8, "", "", ""},
    {Opcode::CreateScalarLayout, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 1});
       a.emit(Opcode::CheckSubtype, {a.constant(256), 1, SITE});
     }, 0, SUBTYPE_ERROR, "", ""},
    {Opcode::ArrayAttribute, Where::Both, [](Assembler& a, Fixture&) {
       array_2_to_5(a);
       a.emit(Opcode::ArrayAttribute, {1, byte_word(HIGH), 0});
     }, 5, "", "", ""},
    {Opcode::LayoutSize, Where::Both, [](Assembler& a, Fixture&) {
       array_2_to_5(a);
       a.emit(Opcode::LayoutSize, {1, 0});
     }, 8, "", "", ""},
    {Opcode::InnerLayout, Where::Both, [](Assembler& a, Fixture&) {
       array_2_to_5(a);
       a.emit(Opcode::InnerLayout, {1, 0, 2});
       a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerEquality)), 2, 6, 0});
     }, 1, "", "", ""},
    {Opcode::CheckSubtype, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::CheckSubtype, {a.constant(10), a.constant(f.one_to_ten), SITE});
       a.emit(Opcode::CheckSubtype, {a.constant(11), a.constant(f.one_to_ten), SITE});
     }, 0, SUBTYPE_ERROR, "", ""},
    {Opcode::CheckCompositeSubtype, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::CopyScalar, {5, 4});
       a.emit(Opcode::CheckCompositeSubtype, {base, 4, 4, 0, SITE});
       bytes_array(a, f, "ab");
       a.emit(Opcode::CheckCompositeSubtype, {base, 4, 5, 0, SITE});
     }, 0, SUBTYPE_ERROR, "", ""},
    {Opcode::CheckElementMatch, Where::Both, [](Assembler& a, Fixture& f) {
       bytes_array(a, f, "abc");
       a.emit(Opcode::CopyScalar, {5, 4});
       bytes_array(a, f, "ab");
       a.emit(Opcode::CheckElementMatch, {4, 4, SITE});
       a.emit(Opcode::CheckElementMatch, {4, 5, SITE});
     }, 0, ELEMENT_COUNT_ERROR, "", ""},
    {Opcode::CheckBounds, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::CheckBounds, {a.constant(f.one_to_ten), a.constant(f.one_to_ten), 0, SITE});
       a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 1});
       a.emit(Opcode::CheckBounds, {1, a.constant(f.one_to_ten), 0, SITE});
     }, 0, BOUND_ERROR, "", ""},
    {Opcode::CheckSameIndexRanges, Where::Both, [](Assembler& a, Fixture& f) {
       bytes_array(a, f, "abc");
       a.emit(Opcode::CopyScalar, {5, 4});
       bytes_array(a, f, "ab");
       a.emit(Opcode::CheckSameIndexRanges, {4, 4, SITE});
       a.emit(Opcode::CheckSameIndexRanges, {4, 5, SITE});
     }, 0, INDEX_RANGES_ERROR, "", ""},
    {Opcode::CheckSameScalarRange, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::CheckSameScalarRange, {a.constant(f.one_to_ten), a.constant(f.one_to_ten), SITE});
       a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 1});
       a.emit(Opcode::CheckSameScalarRange, {1, a.constant(f.one_to_ten), SITE});
     }, 0, ALIAS_RANGE_ERROR, "", ""},
    {Opcode::Allocate, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::Allocate, {a.constant(f.one_to_ten), 1});
       a.emit(Opcode::AllocationLookup, {1, 2, 3, SITE});
       a.emit(Opcode::Load, {2, I32, 0});  // the subtype's left value
     }, 1, "", "", ""},
    {Opcode::AllocateFrom, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t place = a.constant(heap_word(f.module));
       a.emit(Opcode::CopyScalar, {a.constant(7), 4});
       a.emit(Opcode::Store, {4, place, I32});
       a.emit(Opcode::AllocateFrom, {place, a.constant(f.one_to_ten), 1});
       a.emit(Opcode::AllocationLookup, {1, 2, 3, SITE});
       a.emit(Opcode::Load, {2, I32, 0});
     }, 7, "", "", ""},
    {Opcode::Deallocate, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::Deallocate, {a.constant(0)});  // a null access value frees nothing
       a.emit(Opcode::CopyScalar, {a.constant(1), 0});
     }, 1, "", "", ""},
    {Opcode::AllocationLookup, Where::Both, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::Allocate, {a.constant(f.one_to_ten), 1});
       a.emit(Opcode::AllocationLookup, {1, 2, 3, SITE});
       a.emit(Opcode::CallPredefined2sTo1s,
              {byte_word(op2(mir::Predefined2sTo1s::IntegerEquality)), 3, a.constant(f.one_to_ten), 0});
     }, 1, "", "", ""},
    {Opcode::SignalIdLookup, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::SignalIdLookup, {a.constant(GLOBAL_0), 1, 2, mir::ABSENT_WORD});
       a.emit(Opcode::Load, {1, U32, 0});  // the ID array holds the signal's ID
     }, 0xFFFFFFFEu, "", "", ""},
    {Opcode::ConstantLookup, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ConstantLookup, {a.constant(GLOBAL_0), 1, 2});
       a.emit(Opcode::Load, {1, I32, 0});
     }, static_cast<std::uint64_t>(-5), "", "", ""},
    {Opcode::VariableLookup, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::VariableLookup, {a.constant(GLOBAL_0), 0, 1});
     }, 1234, "", "", ""},
    {Opcode::ConstantLookupScalar, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ConstantLookupScalar, {a.constant(GLOBAL_0), 0});
     }, static_cast<std::uint64_t>(-5), "", "", ""},
    {Opcode::SignalIdLookupScalar, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::SignalIdLookupScalar, {a.constant(GLOBAL_0), 0});
     }, 1, "", "", ""},
    {Opcode::SignalProperty, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       std::uint32_t view = view_of_1(a, f);
       bytes_array(a, f, "\x01");
       a.emit(Opcode::SignalProperty, {view, 7, byte_word(0), 5, mir::ABSENT_WORD, 2});
       a.emit(Opcode::Load, {2, U8, 0});
     }, 3, "", "signal read during elaboration", ""},
    {Opcode::SignalPropertyReduction, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       std::uint32_t view = view_of_1(a, f);
       a.emit(Opcode::SignalPropertyReduction,
              {view, 7, byte_word(static_cast<std::uint32_t>(mir::SignalPropertyKind::LastEvent)), 0});
     }, 0x7FFFFFFFFFFFFFFFu, "", "signal read during elaboration", ""},
    {Opcode::SignalPropertyScalar, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::SignalPropertyScalar, {a.constant(~f.signal), 0, 0});
     }, 3, "", "signal read during elaboration", ""},
    {Opcode::SignalPropertyScoped, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       a.emit(Opcode::SignalPropertyScoped, {a.constant(GLOBAL_0), 1, byte_word(0), 0});
     }, 3, "", "signal read during elaboration", ""},
    {Opcode::BranchOnSignalProperty, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::CopyScalar, {a.constant(9), 0});
       std::uint32_t branch = a.emit(Opcode::BranchOnSignalProperty, {a.constant(~f.signal), byte_word(0), 1, 0});
       a.emit(Opcode::CopyScalar, {a.constant(5), 0});
       a.patch(branch + 4, a.at());
     }, 9, "", "signal read during elaboration", ""},
    {Opcode::DriverIdLookup, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::DriverIdLookup, {a.constant(INSTANCE_1), 1, 2, mir::ABSENT_WORD});
       a.emit(Opcode::Load, {1, U32, 0});
     }, 0xFFFFFFFEu, "", "", ""},
    {Opcode::DriverIdLookupScalar, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::DriverIdLookupScalar, {a.constant(INSTANCE_1), 0});
     }, 1, "", "", ""},
    {Opcode::DriverRead, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       std::uint32_t view = view_of_1(a, f);
       bytes_array(a, f, "\x01");
       a.emit(Opcode::DriverRead, {view, 7, 5, 2, SITE});
       a.emit(Opcode::Load, {2, U8, 0});
     }, 3, "", "signal read during elaboration", ""},
    {Opcode::DriverReadScalar, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::DriverReadScalar, {a.constant(~f.driver), 0, SITE});
     }, 3, "", "signal read during elaboration", ""},
    {Opcode::ScheduleTransactions, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       std::uint32_t view = view_of_1(a, f);
       std::uint32_t value = bytes_array(a, f, "\x04");
       a.emit(Opcode::ScheduleTransactions, {view, 7, 1, mir::ABSENT_WORD, 0, SITE, value, 5, a.constant(2)});
       a.emit(Opcode::DriverReadScalar, {a.constant(~f.driver), 0, SITE});  // the transaction is still pending
     }, 3, "", "signal assignment during elaboration", ""},
    {Opcode::ScheduleForce, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       std::uint32_t view = view_of_1(a, f);
       std::uint32_t value = bytes_array(a, f, "\x04");
       a.emit(Opcode::ScheduleForce, {view, 7, 0, value, 5});
       a.emit(Opcode::SignalPropertyScalar, {a.constant(~f.signal), 0, 0});  // forced from the next cycle on
     }, 3, "", "signal assignment during elaboration", ""},
    {Opcode::ScheduleRelease, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       std::uint32_t view = view_of_1(a, f);
       a.emit(Opcode::ScheduleRelease, {view, 7, 0});
       a.emit(Opcode::SignalPropertyScalar, {a.constant(~f.signal), 0, 0});
     }, 3, "", "signal assignment during elaboration", ""},
    {Opcode::ScheduleTransactionsScalar, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::ScheduleTransactionsScalar,
              {a.constant(~f.driver), 1, mir::ABSENT_WORD, SITE, a.constant(4), a.constant(2)});
       a.emit(Opcode::DriverReadScalar, {a.constant(~f.driver), 0, SITE});  // the transaction is still pending
     }, 3, "", "signal assignment during elaboration", ""},
    {Opcode::ScheduleTransactionsScalarScoped, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ScheduleTransactionsScalarScoped,
              {a.constant(INSTANCE_1), 0, 1, mir::TRANSPORT_WORD, SITE, a.constant(4), a.constant(2)});
     }, 1, "", "signal assignment during elaboration", ""},
    {Opcode::ScheduleForceReleaseScalar, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::ScheduleForceReleaseScalar, {a.constant(~f.signal), 0, a.constant(8)});
       a.emit(Opcode::SignalPropertyScalar, {a.constant(~f.signal), 0, 0});  // forced from the next cycle on
     }, 3, "", "signal assignment during elaboration", ""},
    {Opcode::FileIdLookup, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::FileIdLookup, {a.constant(GLOBAL_0), 0});
     }, 77, "", "", ""},
    {Opcode::CreateFile, Where::Both, [](Assembler& a, Fixture& f) {
       open_file(a, f, 1);
       a.emit(Opcode::CallPredefined2sTo1s,
              {byte_word(op2(mir::Predefined2sTo1s::IntegerInequality)), 3, a.constant(0), 0});
     }, 1, "", "", ""},
    {Opcode::FileOpen, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t name = open_file(a, f, 1);
       a.emit(Opcode::FileOpen, {3, name, 5, a.constant(1), 0});  // already open: StatusError
     }, 1, "", "", ""},
    {Opcode::FileClose, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t name = open_file(a, f, 1);
       a.emit(Opcode::FileClose, {3});
       a.emit(Opcode::FileOpen, {3, name, 5, a.constant(0), 0});  // open again: StatusOk
     }, 0, "", "", ""},
    {Opcode::FileFlush, Where::Both, [](Assembler& a, Fixture& f) {
       open_file(a, f, 1);
       a.emit(Opcode::FileWriteScalar, {3, a.constant(7), SITE});
       a.emit(Opcode::FileFlush, {3, SITE});
       a.emit(Opcode::CopyScalar, {a.constant(1), 0});
     }, 1, "", "", ""},
    {Opcode::FileEndfile, Where::Both, [](Assembler& a, Fixture& f) {
       file_holding_7(a, f);
       a.emit(Opcode::FileReadScalar, {3, 1, SITE});
       a.emit(Opcode::FileEndfile, {3, 0, SITE});
     }, 1, "", "", ""},
    {Opcode::FileRead, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t place = value_written_and_reopened(a, f);
       a.emit(Opcode::FileRead, {3, place, a.constant(f.one_to_ten), mir::ABSENT_WORD, SITE});
       a.emit(Opcode::Load, {place, I32, 0});
     }, 7, "", "", ""},
    {Opcode::FileReadScalar, Where::Both, [](Assembler& a, Fixture& f) {
       file_holding_7(a, f);
       a.emit(Opcode::FileReadScalar, {3, 0, SITE});
     }, 7, "", "", ""},
    {Opcode::FileReadUntruncated, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t target = bytes_array(a, f, "..");
       a.emit(Opcode::CopyScalar, {5, 7});
       std::uint32_t name = bytes_array(a, f, file_name());
       a.emit(Opcode::CopyScalar, {5, 1});
       std::uint32_t line = bytes_array(a, f, "hi\n");
       a.emit(Opcode::CreateFile, {byte_word(0, 0), 5, 3});  // a text file
       a.emit(Opcode::FileOpen, {3, name, 1, a.constant(1), 4});
       a.emit(Opcode::FileWrite, {3, line, 5, SITE});
       a.emit(Opcode::FileClose, {3});
       a.emit(Opcode::FileOpen, {3, name, 1, a.constant(0), 4});
       a.emit(Opcode::FileReadUntruncated, {3, target, 7, SITE, 2});  // "hi"
       a.emit(Opcode::FileReadUntruncated, {3, target, 7, SITE, 0});  // the end of the line, kept for this read
     }, 1, "", "", ""},
    {Opcode::FileWrite, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t place = value_written_and_reopened(a, f);
       a.emit(Opcode::FileRead, {3, place, a.constant(f.one_to_ten), mir::ABSENT_WORD, SITE});
       a.emit(Opcode::Load, {place, I32, 0});
     }, 7, "", "", ""},
    {Opcode::FileWriteScalar, Where::Both, [](Assembler& a, Fixture& f) {
       file_holding_7(a, f);
       a.emit(Opcode::FileReadScalar, {3, 0, SITE});
     }, 7, "", "", ""},
    {Opcode::Report, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t text = bytes_array(a, f, "note");
       a.emit(Opcode::Report, {byte_word(1), text, 5, a.constant(0), SITE});
       a.emit(Opcode::CopyScalar, {a.constant(1), 0});  // a note does not stop the run
     }, 1, "", "", ""},
    {Opcode::EnvControl, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::EnvControl, {byte_word(1), a.constant(3)});
     }, 0, "stopped", "", ""},
    {Opcode::Branch, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(7), 0});
       std::uint32_t branch = a.emit(Opcode::Branch, {0, 0, byte_word(0)});
       a.emit(Opcode::CopyScalar, {a.constant(8), 0});
       a.patch(branch + 1, a.at());
     }, 7, "", "", ""},
    {Opcode::Jump, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(0), 0});
       std::uint32_t jump = a.emit(Opcode::Jump, {0});
       a.emit(Opcode::CopyScalar, {a.constant(8), 0});
       a.patch(jump + 1, a.at());
     }, 0, "", "", ""},
    {Opcode::LoadFramePointer, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(77), 1});
       a.emit(Opcode::LoadFramePointer, {2});
       a.emit(Opcode::OffsetPointer, {2, a.constant(8), 2});
       a.emit(Opcode::Load, {2, static_cast<std::uint32_t>(mir::AccessType::U64), 0});
     }, 77, "", "", ""},
    {Opcode::ProcessData, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ProcessData, {1});
       a.emit(Opcode::CopyScalar, {a.constant(21), 2});
       a.emit(Opcode::Store, {2, 1, U64});
       a.emit(Opcode::LoadProcessData, {0, 1});
     }, 21, "", "process data accessed during elaboration", ""},
    {Opcode::LoadProcessData, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ProcessData, {1});
       a.emit(Opcode::CopyScalar, {a.constant(22), 2});
       a.emit(Opcode::Store, {2, 1, U64});
       a.emit(Opcode::LoadProcessData, {0, 1});
     }, 22, "", "process data accessed during elaboration", ""},
    {Opcode::StoreProcessData, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(23), 0});
       a.emit(Opcode::StoreProcessData, {0, 1});
       a.emit(Opcode::CopyScalar, {a.constant(0), 0});
       a.emit(Opcode::LoadProcessData, {0, 1});
     }, 23, "", "process data accessed during elaboration", ""},
    {Opcode::OffsetPointer, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::OffsetPointer, {a.constant(1000), a.constant(24), 0});
     }, 1024, "", "", ""},
    {Opcode::Call, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t callee = f.module.functions.declare();
       Assembler c;
       c.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerMul)), 0, 0, 1});
       c.emit(Opcode::Return, {});
       c.define(f.module, callee, 1, 1, 2);
       a.emit(Opcode::Call, {a.constant(~callee), 1u | 1u << 16, mir::ABSENT_WORD, 0, a.constant(6), 0});
     }, 36, "", "", ""},
    {Opcode::Return, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(5), 0});
       a.emit(Opcode::Return, {});
       a.emit(Opcode::CopyScalar, {a.constant(6), 0});
     }, 5, "", "", ""},
    {Opcode::CallPredefined0sTo1s, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(5), 0});
       a.emit(Opcode::CallPredefined0sTo1s, {byte_word(0), 0});  // NOW before the first cycle
     }, 0, "", "", ""},
    {Opcode::CallPredefined1sTo1s, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CallPredefined1sTo1s,
              {byte_word(op1(mir::Predefined1sTo1s::IntegerAbsolute)), a.constant(static_cast<std::uint64_t>(-4)), 0});
     }, 4, "", "", ""},
    {Opcode::CallPredefined2sTo1s, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CallPredefined2sTo1s,
              {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), a.constant(10), a.constant(3), 0});
     }, 7, "", "", ""},
    {Opcode::BranchOn1s, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(1), 0});
       std::uint32_t branch = a.emit(Opcode::BranchOn1s,
                                     {byte_word(op1(mir::Predefined1sTo1s::BooleanNot)), a.constant(0), 1, 0});
       a.emit(Opcode::CopyScalar, {a.constant(2), 0});
       a.patch(branch + 4, a.at());
     }, 1, "", "", ""},
    {Opcode::BranchOn2s, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CopyScalar, {a.constant(1), 0});
       std::uint32_t branch = a.emit(Opcode::BranchOn2s, {byte_word(op2(mir::Predefined2sTo1s::IntegerGreater), 1),
                                                          a.constant(2), a.constant(3), 1, 0});
       a.emit(Opcode::CopyScalar, {a.constant(2), 0});
       a.patch(branch + 5, a.at());
     }, 1, "", "", ""},
    {Opcode::CallPredefined1sTo1sChecked, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CallPredefined1sTo1sChecked, {byte_word(op1(mir::Predefined1sTo1s::IntegerNegation)),
                                                     a.constant(0x8000000000000000ull), SITE, 0});
     }, 0, "arithmetic overflow", "", ""},
    {Opcode::CallPredefined2sTo1sChecked, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CallPredefined2sTo1sChecked,
              {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), a.constant(40), a.constant(2), SITE, 0});
     }, 42, "", "", ""},
    {Opcode::CallPredefined1sTo1c, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CallPredefined1sTo1c, {0, 0, a.constant(static_cast<std::uint64_t>(-123)), 1, 2, 0, 0});
       a.emit(Opcode::ArrayAttribute, {2, byte_word(LENGTH), 0});  // "-123"
     }, 4, "", "", ""},
    {Opcode::CallPredefined2sTo1c, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CallPredefined2sTo1c,
              {0, a.constant(std::bit_cast<std::uint64_t>(1.5)), a.constant(2), SITE, 1, 2, 0, 0});
       a.emit(Opcode::ArrayAttribute, {2, byte_word(LENGTH), 0});  // "1.50"
     }, 4, "", "", ""},
    {Opcode::CallPredefined2cTo1s, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t left = bytes_array(a, f, "ab");
       a.emit(Opcode::CopyScalar, {5, 4});
       std::uint32_t right = bytes_array(a, f, "ac");
       a.emit(Opcode::CallPredefined2cTo1s,
              {byte_word(static_cast<std::uint32_t>(mir::Predefined2cTo1s::ArrayLess)), left, 4, right, 5, SITE, 0});
     }, 1, "", "", ""},
    {Opcode::CallPredefined1cTo1s, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "\x03\x09\x04");
       a.emit(Opcode::CallPredefined1cTo1s,
              {byte_word(static_cast<std::uint32_t>(mir::Predefined1cTo1s::VectorMaximum)), base, 5, 0});
     }, 9, "", "", ""},
    {Opcode::ParseScalar, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, " 42");
       a.emit(Opcode::ParseScalar, {0, 0, base, 5, SITE, 0});
     }, 42, "", "", ""},
    {Opcode::CallPredefined1cTo1c, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t bits = bytes_array(a, f, std::string_view("\x01\x00\x01\x01", 4));
       a.emit(Opcode::CallPredefined1cTo1c, {3, 0, bits, 5, 1, 2, 0, 0});  // hexadecimal digits
       a.emit(Opcode::IndexLookupScalar, {1, 2, a.constant(1), U8, SITE, 0});
     }, 'B', "", "", ""},
    {Opcode::CallPredefined2cTo1c, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t left = bytes_array(a, f, "ab");
       a.emit(Opcode::CopyScalar, {5, 4});
       std::uint32_t right = bytes_array(a, f, "ac");
       a.emit(Opcode::CallPredefined2cTo1c,
              {byte_word(static_cast<std::uint32_t>(mir::Predefined2cTo1c::ArrayMaximum)), left, 4, right, 5, SITE,
               1, 2, 0, 0});
       a.emit(Opcode::IndexLookupScalar, {1, 2, a.constant(2), U8, SITE, 0});
     }, 'c', "", "", ""},
    {Opcode::CallPredefined1c1sTo1c, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::CallPredefined1c1sTo1c,
              {byte_word(static_cast<std::uint32_t>(mir::Predefined1c1sTo1c::Rol)), base, 5, a.constant(1), 1, 2, 0, 0});
       a.emit(Opcode::IndexLookupScalar, {1, 2, a.constant(1), U8, SITE, 0});  // "bca"
     }, 'b', "", "", ""},
    {Opcode::Concatenate, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::Concatenate,
              {0, base, 5, 2, a.constant('d'), 0, a.constant(f.one_to_ten), 6, SITE, 1, 2, 0, 0});
       a.emit(Opcode::IndexLookupScalar, {1, 2, a.constant(4), U8, SITE, 0});  // "abcd"
     }, 'd', "", "", ""},
    {Opcode::CallPredefined1s1cTo1c, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t format = bytes_array(a, f, "%6.2f");
       a.emit(Opcode::CallPredefined1s1cTo1c,
              {a.constant(std::bit_cast<std::uint64_t>(1.5)), format, 5, SITE, 1, 2, 0, 0});
       a.emit(Opcode::ArrayAttribute, {2, byte_word(LENGTH), 0});  // "  1.50"
     }, 6, "", "", ""},
    {Opcode::CallIeee, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t left = ulogic_vector(a, f, "\x02\x02\x03\x03", 1);   // "0011"
       std::uint32_t right = ulogic_vector(a, f, "\x02\x03\x02\x03", 2);  // "0101"
       mir::IeeeBuiltinBytes less = mir::to_bytes(
           mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Lt}, mir::NumericSign::Unsigned}));
       a.emit(Opcode::CallIeee, {static_cast<std::uint32_t>(less[0] | less[1] << 8 | less[2] << 16 | less[3] << 24),
                                 static_cast<std::uint32_t>(less[4] | 4u << 16), SITE, 0, 0, 0, 0, 0, left, 1, right, 2});
     }, 1, "", "", ""},
    {Opcode::ReserveTsp, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ReserveTsp, {a.constant(8), 0, SITE, 1});
       a.emit(Opcode::ReserveTsp, {a.constant(8), 0, SITE, 2});
       a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), 2, 1, 0});
     }, 8, "", "", ""},
    {Opcode::Fill, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t value = bytes_array(a, f, "q");
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::Fill, {value, 6, base, 5, a.constant(1), a.constant(3), SITE});
       a.emit(Opcode::IndexLookupScalar, {base, 5, a.constant(3), U8, SITE, 0});
     }, 'q', "", "", ""},
    {Opcode::FillScalar, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t base = bytes_array(a, f, "abc");
       a.emit(Opcode::FillScalar, {a.constant('z'), base, 5, a.constant(1), a.constant(2), SITE});
       a.emit(Opcode::IndexLookupScalar, {base, 5, a.constant(2), U8, SITE, 0});
     }, 'z', "", "", ""},
    {Opcode::DefaultInit, Where::Both, [](Assembler& a, Fixture& f) {
       std::uint32_t place = a.constant(heap_word(f.module));
       a.emit(Opcode::CopyScalar, {a.constant(7), 1});
       a.emit(Opcode::Store, {1, place, I32});
       a.emit(Opcode::DefaultInit, {place, a.constant(f.one_to_ten)});
       a.emit(Opcode::Load, {place, I32, 0});
     }, 1, "", "", ""},
    {Opcode::ExecutionError, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ExecutionError, {SITE, 2});
     }, 0, "dereference of a null access value", "", ""},
    {Opcode::CheckFact, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::CheckFact, {a.constant(3), a.constant(3), 0});
       a.emit(Opcode::CopyScalar, {a.constant(1), 0});
     }, 1, "", "", ""},
    {Opcode::ScheduleNullScalar, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::ScheduleNullScalar, {a.constant(~f.driver), a.constant(2), mir::ABSENT_WORD, SITE});
       a.emit(Opcode::DriverReadScalar, {a.constant(~f.driver), 0, SITE});  // the driver keeps its value
     }, 3, "", "signal assignment during elaboration", ""},
    {Opcode::DriverDrivingScalar, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       a.emit(Opcode::DriverDrivingScalar, {a.constant(~f.driver), 0, SITE});
     }, 1, "", "signal read during elaboration", ""},
    {Opcode::ScheduleTransactionsScoped, Where::ProcessOnly, [](Assembler& a, Fixture& f) {
       // The lookup runs before the waveform's check, which refuses the negative delay; the corpus runs
       // the schedules themselves.
       std::uint32_t value = bytes_array(a, f, "\x04");
       a.emit(Opcode::ScheduleTransactionsScoped, {a.constant(INSTANCE_1), 1, 2, 1, mir::ABSENT_WORD, 0, SITE,
                                                   value, 6, a.constant(static_cast<std::uint64_t>(-1))});
     }, 0, "negative delay in a waveform element", "signal assignment during elaboration", ""},
    {Opcode::ResetTsp, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::ReserveTsp, {a.constant(8), 0, SITE, 1});
       a.emit(Opcode::ResetTsp, {});
       a.emit(Opcode::ReserveTsp, {a.constant(8), 0, SITE, 2});
       a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), 2, 1, 0});
     }, 0, "", "", ""},
    {Opcode::Wait, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       a.emit(Opcode::Wait, {0, a.constant(0), 0, 1, SITE, mir::ABSENT_WORD});
     }, 0, "suspended", "wait statement not allowed in this context", ""},
    {Opcode::YieldPoint, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::YieldPoint, {});
       a.emit(Opcode::CopyScalar, {a.constant(2), 0});
     }, 2, "", "", ""},
    {Opcode::EnterNative, Where::Both, [](Assembler& a, Fixture&) {
       a.emit(Opcode::EnterNative, {0});  // the interpreter runs on past the native entry
       a.emit(Opcode::CopyScalar, {a.constant(2), 0});
     }, 2, "", "", ""},
    {Opcode::ScheduleSignalValues, Where::ProcessOnly, [](Assembler& a, Fixture&) {
       // The waveform's check comes first and refuses the negative delay; the corpus runs the schedules.
       a.emit(Opcode::ScheduleSignalValues, {a.constant(1), a.constant(2), a.constant(3), a.constant(4),
                                             a.constant(static_cast<std::uint64_t>(-1)), mir::ABSENT_WORD, SITE});
     }, 0, "negative delay in a waveform element", "signal assignment during elaboration", ""},
    // Both loops stop the program at Invalid: InstructionTableDeath.InvalidStopsBothLoops below.
    {Opcode::Invalid, Where::Both, nullptr, 0, "", "", "InstructionTableDeath.InvalidStopsBothLoops"},
};
// clang-format on

static_assert(std::size(ROWS) == mir::OPCODE_COUNT, "every instruction kind has one row");

constexpr bool rows_in_opcode_order() {
  for (std::size_t i = 0; i < std::size(ROWS); ++i)
    if (mir::opcode_number(ROWS[i].opcode) != i) return false;
  return true;
}
static_assert(rows_in_opcode_order(), "row i is the kind numbered i");

struct Outcome {
  std::optional<std::uint64_t> result;
  std::string end;  // when it did not return: the error, "stopped" or "suspended"
};

void define_row(const Row& row, Fixture& fixture, std::uint32_t id) {
  Assembler a;
  if (row.build != nullptr) {
    row.build(a, fixture);
  } else {
    std::uint32_t start = a.emit(row.opcode, {});
    a.patch(start, mir::head_words(row.opcode) << 16 | mir::opcode_number(row.opcode));
    for (std::uint32_t i = 1; i < mir::head_words(row.opcode); ++i) a.emit_word(0);
  }
  a.emit(Opcode::Return, {});
  a.define(fixture.module, id, 0, 1, LOCALS);
}

// The row as function 0 of an elaboration.
Outcome run_in_function_loop(const Row& row) {
  runtime::testing::TestDesign design;
  Fixture fixture = make_fixture(design);
  define_row(row, fixture, 0xFFFFFFFFu);
  api::Function0Record record;
  auto result = run_function_0(design.module(), record, fixture.instance);
  design.module().functions.reset_function_0();
  Outcome outcome;
  if (result) {
    outcome.result = result->words[0];
    release_stacks(std::move(*result));
  } else {
    outcome.end = record.end.kind == 1 ? "stopped" : record.end.message;
  }
  return outcome;
}

// The row as the body of a process with a data block, run by the process-context loop with waits allowed.
Outcome run_in_process_loop(const Row& row) {
  runtime::testing::TestDesign design;
  Fixture fixture = make_fixture(design);
  module::Module& module = design.module();
  std::uint32_t process =
      design.process([](runtime::testing::ProcessRun&) { return ProcessOutcome::Suspended; });
  module.processes[module::index_of(process)].data_address = heap_word(module);
  std::uint32_t id = module.functions.declare();
  define_row(row, fixture, id);
  Kernel& kernel = design.start();
  api::ProcessContext process_context(kernel, process);
  InterpreterContext context = make_context(module, id);
  context.scope_id = fixture.instance;
  context.stack.enter(LOCALS, {});
  ExecutionStatus status = execute_process_code(context, true);
  Outcome outcome;
  if (status == ExecutionStatus::Returned) {
    outcome.result = context.stack.frame()[0];
  } else if (status == ExecutionStatus::Suspended) {
    outcome.end = "suspended";
  } else if (status == ExecutionStatus::Stopped) {
    outcome.end = "stopped";
  } else if (!kernel.reports.errors.empty()) {
    outcome.end = kernel.reports.errors[0].message;
  }
  return_stacks(context);
  return outcome;
}

void expect_runs(const Row& row, const Outcome& outcome, std::string_view loop) {
  SCOPED_TRACE(std::string(loop) + " loop");
  if (row.error.empty()) {
    EXPECT_EQ(outcome.result, row.result) << outcome.end;
  } else {
    EXPECT_FALSE(outcome.result.has_value());
    EXPECT_EQ(outcome.end, row.error);
  }
}

TEST(InstructionTable, EveryKindRunsWhereAllowedAndIsRefusedElsewhere) {
  for (const Row& row : ROWS) {
    SCOPED_TRACE(mir::opcode_name(row.opcode));
    if (row.build == nullptr) {
      EXPECT_FALSE(row.covered_by.empty());
    }
    if (row.where == Where::ProcessOnly) {
      // Without a build the bare instruction, all operands zero: the refusal comes before any is read.
      Outcome refused = run_in_function_loop(row);
      EXPECT_FALSE(refused.result.has_value());
      EXPECT_EQ(refused.end, row.refusal);
    }
    if (row.build == nullptr) continue;
    if (row.where == Where::Both) expect_runs(row, run_in_function_loop(row), "function-context");
    expect_runs(row, run_in_process_loop(row), "process-context");
  }
  std::remove(file_name().c_str());
}

TEST(InstructionTableDeath, InvalidStopsBothLoops) {
  Row invalid = ROWS[mir::opcode_number(Opcode::Invalid)];
  invalid.build = [](Assembler& a, Fixture&) { a.emit(Opcode::Invalid, {}); };
  EXPECT_DEATH((void)run_in_function_loop(invalid), "Invalid instruction at fn[0-9]+/@0");
  EXPECT_DEATH((void)run_in_process_loop(invalid), "Invalid instruction at fn[0-9]+/@0");
}

}  // namespace
}  // namespace runtime::interpreter

// Instructions of the intermediate code: one record per kind, held in one fixed-size tagged record.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "mir/enums.h"
#include "mir/ids.h"
#include "mir/ieee_builtin.h"
#include "mir/opcode.h"
#include "mir/operands.h"
#include "mir/small_list.h"

// MIR_FIELDS(a, b, ...) gives a record `for_each_field(visitor)`, which calls visitor("a", a), ... in order.
#define MIR_FIELD_1(f) v(#f, f);
#define MIR_FIELD_2(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_1(__VA_ARGS__)
#define MIR_FIELD_3(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_2(__VA_ARGS__)
#define MIR_FIELD_4(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_3(__VA_ARGS__)
#define MIR_FIELD_5(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_4(__VA_ARGS__)
#define MIR_FIELD_6(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_5(__VA_ARGS__)
#define MIR_FIELD_7(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_6(__VA_ARGS__)
#define MIR_FIELD_8(f, ...) \
  v(#f, f);                 \
  MIR_FIELD_7(__VA_ARGS__)
#define MIR_FIELD_PICK(_1, _2, _3, _4, _5, _6, _7, _8, name, ...) name
#define MIR_FIELDS(...)                                                                          \
  template <class V>                                                                             \
  void for_each_field(V&& v) {                                                                   \
    MIR_FIELD_PICK(__VA_ARGS__, MIR_FIELD_8, MIR_FIELD_7, MIR_FIELD_6, MIR_FIELD_5, MIR_FIELD_4, \
                   MIR_FIELD_3, MIR_FIELD_2, MIR_FIELD_1)                                        \
    (__VA_ARGS__)                                                                                \
  }                                                                                              \
  template <class V>                                                                             \
  void for_each_field(V&& v) const {                                                             \
    MIR_FIELD_PICK(__VA_ARGS__, MIR_FIELD_8, MIR_FIELD_7, MIR_FIELD_6, MIR_FIELD_5, MIR_FIELD_4, \
                   MIR_FIELD_3, MIR_FIELD_2, MIR_FIELD_1)                                        \
    (__VA_ARGS__)                                                                                \
  }
#define MIR_NO_FIELDS \
  template <class V>  \
  void for_each_field(V&&) const {}

namespace mir {

// Short lists kept inside the record.
using CallArguments = SmallList<ScalarSource, 4>;
using CallResults = SmallList<LocalIndex, 4>;
using Transactions = SmallList<Transaction, 1>;

namespace ins {

struct Copy {
  static constexpr Opcode OPCODE = Opcode::Copy;
  CompositeSource source, target;
  MIR_FIELDS(source, target)
  friend bool operator==(const Copy&, const Copy&) = default;
};
struct Convert {
  static constexpr Opcode OPCODE = Opcode::Convert;
  CompositeSource source, target;
  SiteId site;
  MIR_FIELDS(source, target, site)
  friend bool operator==(const Convert&, const Convert&) = default;
};
struct CopyScalar {
  static constexpr Opcode OPCODE = Opcode::CopyScalar;
  ScalarSource source;
  LocalIndex target;
  MIR_FIELDS(source, target)
  friend bool operator==(const CopyScalar&, const CopyScalar&) = default;
};
struct Load {
  static constexpr Opcode OPCODE = Opcode::Load;
  ScalarSource source_address;
  AccessType source_type = AccessType::U64;
  LocalIndex result;
  MIR_FIELDS(source_address, source_type, result)
  friend bool operator==(const Load&, const Load&) = default;
};
struct Store {
  static constexpr Opcode OPCODE = Opcode::Store;
  LocalIndex source;
  ScalarSource target_address;
  AccessType target_type = AccessType::U64;
  MIR_FIELDS(source, target_address, target_type)
  friend bool operator==(const Store&, const Store&) = default;
};
struct IndexLookup {
  static constexpr Opcode OPCODE = Opcode::IndexLookup;
  CompositeSource source;
  ScalarSource index;
  SiteId site;
  CompositeTarget result;
  MIR_FIELDS(source, index, site, result)
  friend bool operator==(const IndexLookup&, const IndexLookup&) = default;
};
struct IndexLookupScalar {
  static constexpr Opcode OPCODE = Opcode::IndexLookupScalar;
  CompositeSource source;
  ScalarSource index;
  AccessType access_type = AccessType::U64;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(source, index, access_type, site, result)
  friend bool operator==(const IndexLookupScalar&, const IndexLookupScalar&) = default;
};
struct SliceLookup {
  static constexpr Opcode OPCODE = Opcode::SliceLookup;
  CompositeSource source;
  ScalarSource left, right, ascending;
  Storage storage;
  SiteId site;
  CompositeTarget result;
  MIR_FIELDS(source, left, right, ascending, storage, site, result)
  friend bool operator==(const SliceLookup&, const SliceLookup&) = default;
};
struct CreateArrayLayout {
  static constexpr Opcode OPCODE = Opcode::CreateArrayLayout;
  ScalarSource element_size, left, right, ascending, inner_layout;
  Storage storage;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(element_size, left, right, ascending, inner_layout, storage, site, result)
  friend bool operator==(const CreateArrayLayout&, const CreateArrayLayout&) = default;
};
struct CreateRecordLayout {
  static constexpr Opcode OPCODE = Opcode::CreateRecordLayout;
  std::vector<RecordFieldInfo> fields;
  Storage storage;
  LocalIndex result;
  MIR_FIELDS(fields, storage, result)
  friend bool operator==(const CreateRecordLayout&, const CreateRecordLayout&) = default;
};
struct CreateScalarLayout {
  static constexpr Opcode OPCODE = Opcode::CreateScalarLayout;
  ScalarSource left, right, ascending;
  ScalarLayoutKind kind;
  Storage storage;
  LocalIndex result;
  MIR_FIELDS(left, right, ascending, kind, storage, result)
  friend bool operator==(const CreateScalarLayout&, const CreateScalarLayout&) = default;
};
struct ArrayAttribute {
  static constexpr Opcode OPCODE = Opcode::ArrayAttribute;
  ScalarSource layout;
  ArrayAttributeKind attribute = ArrayAttributeKind::Left;
  LocalIndex result;
  MIR_FIELDS(layout, attribute, result)
  friend bool operator==(const ArrayAttribute&, const ArrayAttribute&) = default;
};
struct LayoutSize {
  static constexpr Opcode OPCODE = Opcode::LayoutSize;
  ScalarSource layout;
  LocalIndex result;
  MIR_FIELDS(layout, result)
  friend bool operator==(const LayoutSize&, const LayoutSize&) = default;
};
struct InnerLayout {
  static constexpr Opcode OPCODE = Opcode::InnerLayout;
  ScalarSource layout;
  std::uint32_t index = 0;
  LocalIndex result;
  MIR_FIELDS(layout, index, result)
  friend bool operator==(const InnerLayout&, const InnerLayout&) = default;
};
struct CheckSubtype {
  static constexpr Opcode OPCODE = Opcode::CheckSubtype;
  ScalarSource value, subtype;
  SiteId site;
  MIR_FIELDS(value, subtype, site)
  friend bool operator==(const CheckSubtype&, const CheckSubtype&) = default;
};
struct CheckCompositeSubtype {
  static constexpr Opcode OPCODE = Opcode::CheckCompositeSubtype;
  CompositeSource value;
  ScalarSource subtype;
  bool trusted = false;
  SiteId site;
  MIR_FIELDS(value, subtype, trusted, site)
  friend bool operator==(const CheckCompositeSubtype&, const CheckCompositeSubtype&) = default;
};
struct CheckElementMatch {
  static constexpr Opcode OPCODE = Opcode::CheckElementMatch;
  ScalarSource formal, actual;
  SiteId site;
  MIR_FIELDS(formal, actual, site)
  friend bool operator==(const CheckElementMatch&, const CheckElementMatch&) = default;
};
struct CheckBounds {
  static constexpr Opcode OPCODE = Opcode::CheckBounds;
  ScalarSource range, subtype;
  bool allow_null = false;
  SiteId site;
  MIR_FIELDS(range, subtype, allow_null, site)
  friend bool operator==(const CheckBounds&, const CheckBounds&) = default;
};
struct CheckSameIndexRanges {
  static constexpr Opcode OPCODE = Opcode::CheckSameIndexRanges;
  ScalarSource inbound, outbound;
  SiteId site;
  MIR_FIELDS(inbound, outbound, site)
  friend bool operator==(const CheckSameIndexRanges&, const CheckSameIndexRanges&) = default;
};
struct CheckSameScalarRange {
  static constexpr Opcode OPCODE = Opcode::CheckSameScalarRange;
  ScalarSource alias, object;
  SiteId site;
  MIR_FIELDS(alias, object, site)
  friend bool operator==(const CheckSameScalarRange&, const CheckSameScalarRange&) = default;
};
struct Allocate {
  static constexpr Opcode OPCODE = Opcode::Allocate;
  ScalarSource layout;
  LocalIndex result;
  MIR_FIELDS(layout, result)
  friend bool operator==(const Allocate&, const Allocate&) = default;
};
struct AllocateFrom {
  static constexpr Opcode OPCODE = Opcode::AllocateFrom;
  CompositeSource source;
  LocalIndex result;
  MIR_FIELDS(source, result)
  friend bool operator==(const AllocateFrom&, const AllocateFrom&) = default;
};
struct Deallocate {
  static constexpr Opcode OPCODE = Opcode::Deallocate;
  ScalarSource allocation;
  MIR_FIELDS(allocation)
  friend bool operator==(const Deallocate&, const Deallocate&) = default;
};
struct AllocationLookup {
  static constexpr Opcode OPCODE = Opcode::AllocationLookup;
  ScalarSource allocation;
  CompositeTarget result;
  SiteId site;  // where a deallocated object is reported; none for objects that cannot be freed
  MIR_FIELDS(allocation, result, site)
  friend bool operator==(const AllocationLookup&, const AllocationLookup&) = default;
};
struct SignalIdLookup {
  static constexpr Opcode OPCODE = Opcode::SignalIdLookup;
  ScalarSource signal;
  CompositeTarget result;
  std::optional<LocalIndex> value_layout;
  MIR_FIELDS(signal, result, value_layout)
  friend bool operator==(const SignalIdLookup&, const SignalIdLookup&) = default;
};
struct ConstantLookup {
  static constexpr Opcode OPCODE = Opcode::ConstantLookup;
  ScalarSource constant;
  CompositeTarget result;
  MIR_FIELDS(constant, result)
  friend bool operator==(const ConstantLookup&, const ConstantLookup&) = default;
};
struct VariableLookup {
  static constexpr Opcode OPCODE = Opcode::VariableLookup;
  ScalarSource variable;
  CompositeTarget result;
  MIR_FIELDS(variable, result)
  friend bool operator==(const VariableLookup&, const VariableLookup&) = default;
};
struct ConstantLookupScalar {
  static constexpr Opcode OPCODE = Opcode::ConstantLookupScalar;
  ScalarSource constant;
  LocalIndex result;
  MIR_FIELDS(constant, result)
  friend bool operator==(const ConstantLookupScalar&, const ConstantLookupScalar&) = default;
};
struct SignalIdLookupScalar {
  static constexpr Opcode OPCODE = Opcode::SignalIdLookupScalar;
  ScalarSource signal;
  LocalIndex result;
  MIR_FIELDS(signal, result)
  friend bool operator==(const SignalIdLookupScalar&, const SignalIdLookupScalar&) = default;
};
struct SignalProperty {
  static constexpr Opcode OPCODE = Opcode::SignalProperty;
  CompositeSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  ScalarSource layout;
  std::optional<AccessType> element_access;
  LocalIndex result;
  MIR_FIELDS(signal, property, layout, element_access, result)
  friend bool operator==(const SignalProperty&, const SignalProperty&) = default;
};
struct SignalPropertyReduction {
  static constexpr Opcode OPCODE = Opcode::SignalPropertyReduction;
  CompositeSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  LocalIndex result;
  MIR_FIELDS(signal, property, result)
  friend bool operator==(const SignalPropertyReduction&, const SignalPropertyReduction&) = default;
};
struct SignalPropertyScalar {
  static constexpr Opcode OPCODE = Opcode::SignalPropertyScalar;
  ScalarSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  LocalIndex result;
  MIR_FIELDS(signal, property, result)
  friend bool operator==(const SignalPropertyScalar&, const SignalPropertyScalar&) = default;
};
struct SignalPropertyScoped {
  static constexpr Opcode OPCODE = Opcode::SignalPropertyScoped;
  ScalarSource signal;
  LocalIndex id_result;
  SignalPropertyKind property = SignalPropertyKind::Value;
  LocalIndex result;
  MIR_FIELDS(signal, id_result, property, result)
  friend bool operator==(const SignalPropertyScoped&, const SignalPropertyScoped&) = default;
};
struct BranchOnSignalProperty {
  static constexpr Opcode OPCODE = Opcode::BranchOnSignalProperty;
  ScalarSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  bool negated = false;
  LocalIndex result;
  InstructionId target;
  MIR_FIELDS(signal, property, negated, result, target)
  friend bool operator==(const BranchOnSignalProperty&, const BranchOnSignalProperty&) = default;
};
struct DriverIdLookup {
  static constexpr Opcode OPCODE = Opcode::DriverIdLookup;
  ScalarSource prefix;
  CompositeTarget result;
  std::optional<LocalIndex> value_layout;
  MIR_FIELDS(prefix, result, value_layout)
  friend bool operator==(const DriverIdLookup&, const DriverIdLookup&) = default;
};
struct DriverIdLookupScalar {
  static constexpr Opcode OPCODE = Opcode::DriverIdLookupScalar;
  ScalarSource prefix;
  LocalIndex result;
  MIR_FIELDS(prefix, result)
  friend bool operator==(const DriverIdLookupScalar&, const DriverIdLookupScalar&) = default;
};
struct DriverRead {
  static constexpr Opcode OPCODE = Opcode::DriverRead;
  CompositeSource driver;
  ScalarSource layout;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(driver, layout, result, site)
  friend bool operator==(const DriverRead&, const DriverRead&) = default;
};
struct DriverReadScalar {
  static constexpr Opcode OPCODE = Opcode::DriverReadScalar;
  ScalarSource driver;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(driver, result, site)
  friend bool operator==(const DriverReadScalar&, const DriverReadScalar&) = default;
};
// Whether a scalar driver takes part in its signal's resolution: 0 once a null transaction disconnected it.
struct DriverDrivingScalar {
  static constexpr Opcode OPCODE = Opcode::DriverDrivingScalar;
  ScalarSource driver;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(driver, result, site)
  friend bool operator==(const DriverDrivingScalar&, const DriverDrivingScalar&) = default;
};
struct ScheduleTransactions {
  static constexpr Opcode OPCODE = Opcode::ScheduleTransactions;
  CompositeSource target;
  Transactions transactions;
  DelayMechanism delay_mechanism;
  std::optional<AccessType> element_access;
  SiteId site;
  MIR_FIELDS(target, transactions, delay_mechanism, element_access, site)
  friend bool operator==(const ScheduleTransactions&, const ScheduleTransactions&) = default;
};
struct ScheduleForce {
  static constexpr Opcode OPCODE = Opcode::ScheduleForce;
  CompositeSource target;
  ForceMode mode = ForceMode::In;
  CompositeSource value;
  MIR_FIELDS(target, mode, value)
  friend bool operator==(const ScheduleForce&, const ScheduleForce&) = default;
};
struct ScheduleRelease {
  static constexpr Opcode OPCODE = Opcode::ScheduleRelease;
  CompositeSource target;
  ForceMode mode = ForceMode::In;
  MIR_FIELDS(target, mode)
  friend bool operator==(const ScheduleRelease&, const ScheduleRelease&) = default;
};
struct ScheduleTransactionsScalar {
  static constexpr Opcode OPCODE = Opcode::ScheduleTransactionsScalar;
  ScalarSource target;
  std::vector<ScalarTransaction> transactions;
  DelayMechanism delay_mechanism;
  SiteId site;
  MIR_FIELDS(target, transactions, delay_mechanism, site)
  friend bool operator==(const ScheduleTransactionsScalar&, const ScheduleTransactionsScalar&) = default;
};
struct ScheduleTransactionsScalarScoped {
  static constexpr Opcode OPCODE = Opcode::ScheduleTransactionsScalarScoped;
  ScalarSource prefix;
  LocalIndex id_result;
  std::vector<ScalarTransaction> transactions;
  DelayMechanism delay_mechanism;
  SiteId site;
  MIR_FIELDS(prefix, id_result, transactions, delay_mechanism, site)
  friend bool operator==(const ScheduleTransactionsScalarScoped&,
                         const ScheduleTransactionsScalarScoped&) = default;
};
struct ScheduleForceReleaseScalar {
  static constexpr Opcode OPCODE = Opcode::ScheduleForceReleaseScalar;
  ScalarSource target;
  ForceMode mode = ForceMode::In;
  std::optional<ScalarSource> value;  // present: a force; absent: a release
  MIR_FIELDS(target, mode, value)
  friend bool operator==(const ScheduleForceReleaseScalar&, const ScheduleForceReleaseScalar&) = default;
};
// A composite driver's ID view looked up by its prefix (as DriverIdLookup leaves it in `id_result`) and
// the transactions scheduled on it (as ScheduleTransactions on that view).
struct ScheduleTransactionsScoped {
  static constexpr Opcode OPCODE = Opcode::ScheduleTransactionsScoped;
  ScalarSource prefix;
  CompositeTarget id_result;
  Transactions transactions;
  DelayMechanism delay_mechanism;
  std::optional<AccessType> element_access;
  SiteId site;
  MIR_FIELDS(prefix, id_result, transactions, delay_mechanism, element_access, site)
  friend bool operator==(const ScheduleTransactionsScoped&, const ScheduleTransactionsScoped&) = default;
};
// One transaction per element of a vector driver view: the effective values that the signals of an ID view
// of the same length hold when it runs, read in place, element by element from the left.
struct ScheduleSignalValues {
  static constexpr Opcode OPCODE = Opcode::ScheduleSignalValues;
  CompositeSource target;
  CompositeSource source;
  ScalarSource delay;
  DelayMechanism delay_mechanism;
  SiteId site;
  MIR_FIELDS(target, source, delay, delay_mechanism, site)
  friend bool operator==(const ScheduleSignalValues&, const ScheduleSignalValues&) = default;
};
// A null transaction on a scalar driver: the driver disconnects once it matures.
struct ScheduleNullScalar {
  static constexpr Opcode OPCODE = Opcode::ScheduleNullScalar;
  ScalarSource target;
  ScalarSource delay;
  DelayMechanism delay_mechanism;
  SiteId site;
  MIR_FIELDS(target, delay, delay_mechanism, site)
  friend bool operator==(const ScheduleNullScalar&, const ScheduleNullScalar&) = default;
};
struct FileIdLookup {
  static constexpr Opcode OPCODE = Opcode::FileIdLookup;
  ScalarSource file;
  LocalIndex result;
  MIR_FIELDS(file, result)
  friend bool operator==(const FileIdLookup&, const FileIdLookup&) = default;
};
struct CreateFile {
  static constexpr Opcode OPCODE = Opcode::CreateFile;
  bool is_binary = false;
  bool unconstrained = false;
  ScalarSource element_layout;
  LocalIndex result;
  MIR_FIELDS(is_binary, unconstrained, element_layout, result)
  friend bool operator==(const CreateFile&, const CreateFile&) = default;
};
struct FileOpen {
  static constexpr Opcode OPCODE = Opcode::FileOpen;
  ScalarSource file;
  CompositeSource name;
  ScalarSource kind;
  LocalIndex result;
  MIR_FIELDS(file, name, kind, result)
  friend bool operator==(const FileOpen&, const FileOpen&) = default;
};
struct FileClose {
  static constexpr Opcode OPCODE = Opcode::FileClose;
  ScalarSource file;
  MIR_FIELDS(file)
  friend bool operator==(const FileClose&, const FileClose&) = default;
};
struct FileFlush {
  static constexpr Opcode OPCODE = Opcode::FileFlush;
  ScalarSource file;
  SiteId site;
  MIR_FIELDS(file, site)
  friend bool operator==(const FileFlush&, const FileFlush&) = default;
};
struct FileEndfile {
  static constexpr Opcode OPCODE = Opcode::FileEndfile;
  ScalarSource file;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(file, result, site)
  friend bool operator==(const FileEndfile&, const FileEndfile&) = default;
};
struct FileRead {
  static constexpr Opcode OPCODE = Opcode::FileRead;
  ScalarSource file;
  CompositeSource target;
  std::optional<LocalIndex> length;
  SiteId site;
  MIR_FIELDS(file, target, length, site)
  friend bool operator==(const FileRead&, const FileRead&) = default;
};
struct FileReadScalar {
  static constexpr Opcode OPCODE = Opcode::FileReadScalar;
  ScalarSource file;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(file, result, site)
  friend bool operator==(const FileReadScalar&, const FileReadScalar&) = default;
};
struct FileReadUntruncated {
  static constexpr Opcode OPCODE = Opcode::FileReadUntruncated;
  ScalarSource file;
  CompositeSource target;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(file, target, site, result)
  friend bool operator==(const FileReadUntruncated&, const FileReadUntruncated&) = default;
};
struct FileWrite {
  static constexpr Opcode OPCODE = Opcode::FileWrite;
  ScalarSource file;
  CompositeSource source;
  SiteId site;
  MIR_FIELDS(file, source, site)
  friend bool operator==(const FileWrite&, const FileWrite&) = default;
};
struct FileWriteScalar {
  static constexpr Opcode OPCODE = Opcode::FileWriteScalar;
  ScalarSource file, value;
  SiteId site;
  MIR_FIELDS(file, value, site)
  friend bool operator==(const FileWriteScalar&, const FileWriteScalar&) = default;
};
struct Report {
  static constexpr Opcode OPCODE = Opcode::Report;
  ReportKind kind = ReportKind::Report;
  CompositeSource message;
  ScalarSource severity;
  SiteId site;
  MIR_FIELDS(kind, message, severity, site)
  friend bool operator==(const Report&, const Report&) = default;
};
struct EnvControl {
  static constexpr Opcode OPCODE = Opcode::EnvControl;
  EnvControlAction action = EnvControlAction::Stop;
  ScalarSource status;
  MIR_FIELDS(action, status)
  friend bool operator==(const EnvControl&, const EnvControl&) = default;
};
struct Branch {
  static constexpr Opcode OPCODE = Opcode::Branch;
  InstructionId target;
  ScalarSource condition;
  bool negated = false;
  MIR_FIELDS(target, condition, negated)
  friend bool operator==(const Branch&, const Branch&) = default;
};
struct Jump {
  static constexpr Opcode OPCODE = Opcode::Jump;
  InstructionId target;
  MIR_FIELDS(target)
  friend bool operator==(const Jump&, const Jump&) = default;
};
struct LoadFramePointer {
  static constexpr Opcode OPCODE = Opcode::LoadFramePointer;
  LocalIndex result;
  MIR_FIELDS(result)
  friend bool operator==(const LoadFramePointer&, const LoadFramePointer&) = default;
};
struct ProcessData {
  static constexpr Opcode OPCODE = Opcode::ProcessData;
  LocalIndex result;
  MIR_FIELDS(result)
  friend bool operator==(const ProcessData&, const ProcessData&) = default;
};
struct LoadProcessData {
  static constexpr Opcode OPCODE = Opcode::LoadProcessData;
  LocalIndex first;
  std::uint32_t words = 0;
  MIR_FIELDS(first, words)
  friend bool operator==(const LoadProcessData&, const LoadProcessData&) = default;
};
struct StoreProcessData {
  static constexpr Opcode OPCODE = Opcode::StoreProcessData;
  LocalIndex first;
  std::uint32_t words = 0;
  MIR_FIELDS(first, words)
  friend bool operator==(const StoreProcessData&, const StoreProcessData&) = default;
};
struct OffsetPointer {
  static constexpr Opcode OPCODE = Opcode::OffsetPointer;
  ScalarSource base, offset;
  LocalIndex result;
  MIR_FIELDS(base, offset, result)
  friend bool operator==(const OffsetPointer&, const OffsetPointer&) = default;
};
struct Call {
  static constexpr Opcode OPCODE = Opcode::Call;
  // Encoded, the head holds the header, the callee, the list counts, the scope and the site; the argument
  // words and then the result locals follow it.
  static constexpr std::uint32_t SITE_WORD = 4;
  static constexpr std::uint32_t FIRST_ARGUMENT_WORD = 5;
  ScalarSource function;
  CallArguments arguments;
  CallResults results;
  std::optional<ScalarSource> scope;
  SiteId site;  // the call's own location, which errors raised in a built-in callee are reported at
  MIR_FIELDS(function, arguments, results, scope, site)
  friend bool operator==(const Call&, const Call&) = default;
};
struct Return {
  static constexpr Opcode OPCODE = Opcode::Return;
  MIR_NO_FIELDS
  friend bool operator==(const Return&, const Return&) = default;
};
struct CallPredefined0sTo1s {
  static constexpr Opcode OPCODE = Opcode::CallPredefined0sTo1s;
  Predefined0sTo1s implicit = Predefined0sTo1s::Now;
  LocalIndex result;
  MIR_FIELDS(implicit, result)
  friend bool operator==(const CallPredefined0sTo1s&, const CallPredefined0sTo1s&) = default;
};
struct CallPredefined1sTo1s {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1sTo1s;
  Predefined1sTo1s implicit = Predefined1sTo1s::IntegerAbsolute;
  ScalarSource arg;
  LocalIndex result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1sTo1s&, const CallPredefined1sTo1s&) = default;
};
struct CallPredefined2sTo1s {
  static constexpr Opcode OPCODE = Opcode::CallPredefined2sTo1s;
  Predefined2sTo1s implicit = Predefined2sTo1s::IntegerPlus;
  ScalarSource lhs, rhs;
  LocalIndex result;
  MIR_FIELDS(implicit, lhs, rhs, result)
  friend bool operator==(const CallPredefined2sTo1s&, const CallPredefined2sTo1s&) = default;
};
struct BranchOn1s {
  static constexpr Opcode OPCODE = Opcode::BranchOn1s;
  Predefined1sTo1s implicit = Predefined1sTo1s::IntegerAbsolute;
  bool negated = false;
  ScalarSource arg;
  LocalIndex result;
  InstructionId target;
  MIR_FIELDS(implicit, negated, arg, result, target)
  friend bool operator==(const BranchOn1s&, const BranchOn1s&) = default;
};
struct BranchOn2s {
  static constexpr Opcode OPCODE = Opcode::BranchOn2s;
  Predefined2sTo1s implicit = Predefined2sTo1s::IntegerPlus;
  bool negated = false;
  ScalarSource lhs, rhs;
  LocalIndex result;
  InstructionId target;
  MIR_FIELDS(implicit, negated, lhs, rhs, result, target)
  friend bool operator==(const BranchOn2s&, const BranchOn2s&) = default;
};
struct CallPredefined1sTo1sChecked {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1sTo1sChecked;
  Predefined1sTo1s implicit = Predefined1sTo1s::IntegerAbsolute;
  ScalarSource arg;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(implicit, arg, site, result)
  friend bool operator==(const CallPredefined1sTo1sChecked&, const CallPredefined1sTo1sChecked&) = default;
};
struct CallPredefined2sTo1sChecked {
  static constexpr Opcode OPCODE = Opcode::CallPredefined2sTo1sChecked;
  Predefined2sTo1s implicit = Predefined2sTo1s::IntegerPlus;
  ScalarSource lhs, rhs;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2sTo1sChecked&, const CallPredefined2sTo1sChecked&) = default;
};
struct CallPredefined1sTo1c {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1sTo1c;
  Predefined1sTo1c implicit;
  ScalarSource arg;
  ArrayResult result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1sTo1c&, const CallPredefined1sTo1c&) = default;
};
struct CallPredefined2sTo1c {
  static constexpr Opcode OPCODE = Opcode::CallPredefined2sTo1c;
  Predefined2sTo1c implicit;
  ScalarSource lhs, rhs;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2sTo1c&, const CallPredefined2sTo1c&) = default;
};
struct CallPredefined2cTo1s {
  static constexpr Opcode OPCODE = Opcode::CallPredefined2cTo1s;
  Predefined2cTo1s implicit = Predefined2cTo1s::ArrayEquality;
  CompositeSource lhs, rhs;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2cTo1s&, const CallPredefined2cTo1s&) = default;
};
struct CallPredefined1cTo1s {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1cTo1s;
  Predefined1cTo1s implicit = Predefined1cTo1s::ReductionAnd;
  CompositeSource arg;
  LocalIndex result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1cTo1s&, const CallPredefined1cTo1s&) = default;
};
struct ParseScalar {
  static constexpr Opcode OPCODE = Opcode::ParseScalar;
  ParseKind kind;
  CompositeSource text;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(kind, text, site, result)
  friend bool operator==(const ParseScalar&, const ParseScalar&) = default;
};
struct CallPredefined1cTo1c {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1cTo1c;
  Predefined1cTo1c implicit;
  CompositeSource arg;
  ArrayResult result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1cTo1c&, const CallPredefined1cTo1c&) = default;
};
struct CallPredefined2cTo1c {
  static constexpr Opcode OPCODE = Opcode::CallPredefined2cTo1c;
  Predefined2cTo1c implicit = Predefined2cTo1c::ArrayAnd;
  CompositeSource lhs, rhs;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2cTo1c&, const CallPredefined2cTo1c&) = default;
};
struct CallPredefined1c1sTo1c {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1c1sTo1c;
  Predefined1c1sTo1c implicit = Predefined1c1sTo1c::ArrayElementAnd;
  CompositeSource array;
  ScalarSource scalar;
  ArrayResult result;
  MIR_FIELDS(implicit, array, scalar, result)
  friend bool operator==(const CallPredefined1c1sTo1c&, const CallPredefined1c1sTo1c&) = default;
};
struct Concatenate {
  static constexpr Opcode OPCODE = Opcode::Concatenate;
  ConcatOperand lhs, rhs;
  ScalarSource index_subtype, element;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(lhs, rhs, index_subtype, element, site, result)
  friend bool operator==(const Concatenate&, const Concatenate&) = default;
};
struct CallPredefined1s1cTo1c {
  static constexpr Opcode OPCODE = Opcode::CallPredefined1s1cTo1c;
  Predefined1s1cTo1c implicit = Predefined1s1cTo1c::RealToStringFormat;
  ScalarSource value;
  CompositeSource format;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(implicit, value, format, site, result)
  friend bool operator==(const CallPredefined1s1cTo1c&, const CallPredefined1s1cTo1c&) = default;
};
struct CallIeee {
  static constexpr Opcode OPCODE = Opcode::CallIeee;
  IeeeBuiltin builtin;
  std::vector<ScalarSource> arguments;
  SiteId site;
  IeeeResult result;
  MIR_FIELDS(builtin, arguments, site, result)
  friend bool operator==(const CallIeee&, const CallIeee&) = default;
};
struct ReserveTsp {
  static constexpr Opcode OPCODE = Opcode::ReserveTsp;
  ScalarSource size;
  bool durable = false;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(size, durable, site, result)
  friend bool operator==(const ReserveTsp&, const ReserveTsp&) = default;
};
struct Fill {
  static constexpr Opcode OPCODE = Opcode::Fill;
  CompositeSource value, target;
  ScalarSource left, right;
  SiteId site;
  MIR_FIELDS(value, target, left, right, site)
  friend bool operator==(const Fill&, const Fill&) = default;
};
struct FillScalar {
  static constexpr Opcode OPCODE = Opcode::FillScalar;
  ScalarSource value;
  CompositeSource target;
  ScalarSource left, right;
  SiteId site;
  MIR_FIELDS(value, target, left, right, site)
  friend bool operator==(const FillScalar&, const FillScalar&) = default;
};
struct DefaultInit {
  static constexpr Opcode OPCODE = Opcode::DefaultInit;
  CompositeSource target;
  MIR_FIELDS(target)
  friend bool operator==(const DefaultInit&, const DefaultInit&) = default;
};
struct ExecutionError {
  static constexpr Opcode OPCODE = Opcode::ExecutionError;
  SiteId site;
  ExecutionErrorKind kind = ExecutionErrorKind::MissingReturn;
  MIR_FIELDS(site, kind)
  friend bool operator==(const ExecutionError&, const ExecutionError&) = default;
};
struct CheckFact {
  static constexpr Opcode OPCODE = Opcode::CheckFact;
  ScalarSource value, expected;
  BindingFact fact = BindingFact::ConstantValue;
  MIR_FIELDS(value, expected, fact)
  friend bool operator==(const CheckFact&, const CheckFact&) = default;
};
struct ResetTsp {
  static constexpr Opcode OPCODE = Opcode::ResetTsp;
  MIR_NO_FIELDS
  friend bool operator==(const ResetTsp&, const ResetTsp&) = default;
};
struct Wait {
  static constexpr Opcode OPCODE = Opcode::Wait;
  WaitTriggers triggers;
  WaitSiteId wait_site;
  SiteId site;
  std::optional<InstructionId> resume;
  MIR_FIELDS(triggers, wait_site, site, resume)
  friend bool operator==(const Wait&, const Wait&) = default;
};
struct YieldPoint {
  static constexpr Opcode OPCODE = Opcode::YieldPoint;
  MIR_NO_FIELDS
  friend bool operator==(const YieldPoint&, const YieldPoint&) = default;
};
struct EnterNative {
  static constexpr Opcode OPCODE = Opcode::EnterNative;
  std::uint32_t region = 0;
  MIR_FIELDS(region)
  friend bool operator==(const EnterNative&, const EnterNative&) = default;
};
struct Invalid {
  static constexpr Opcode OPCODE = Opcode::Invalid;
  MIR_NO_FIELDS
  friend bool operator==(const Invalid&, const Invalid&) = default;
};

}  // namespace ins

// The record type of an opcode, for code that dispatches on numbers.
template <Opcode op>
struct KindOfOpcode;
#define MIR_KIND_OF(name, head)       \
  template <>                         \
  struct KindOfOpcode<Opcode::name> { \
    using type = ins::name;           \
  };
MIR_OPCODES(MIR_KIND_OF)
#undef MIR_KIND_OF
template <Opcode op>
using KindOf = typename KindOfOpcode<op>::type;

// A record of one instruction kind.
template <class K>
concept InstructionRecord = requires {
  { K::OPCODE } -> std::convertible_to<Opcode>;
}
&&std::is_same_v<KindOf<K::OPCODE>, K>;

namespace detail {
#define MIR_KIND_SIZE(name, head) sizeof(ins::name),
#define MIR_KIND_ALIGN(name, head) alignof(ins::name),
inline constexpr std::size_t KIND_SIZE = std::max({MIR_OPCODES(MIR_KIND_SIZE)});
inline constexpr std::size_t KIND_ALIGN = std::max({MIR_OPCODES(MIR_KIND_ALIGN)});
#undef MIR_KIND_SIZE
#undef MIR_KIND_ALIGN
}  // namespace detail

// One instruction: its kind's record, tagged with its opcode. Every kind occupies the same record, so an
// instruction can be overwritten in place by one of another kind.
class Instruction {
 public:
  Instruction() : opcode_(Opcode::Invalid) { new (storage_) ins::Invalid{}; }
  template <InstructionRecord K>
  Instruction(K kind) : opcode_(K::OPCODE) {
    new (storage_) K(std::move(kind));
  }
  Instruction(const Instruction& other);
  Instruction(Instruction&& other) noexcept;
  Instruction& operator=(const Instruction& other);
  Instruction& operator=(Instruction&& other) noexcept;
  ~Instruction() { destroy(); }

  Opcode opcode() const { return opcode_; }

  template <InstructionRecord K>
  bool is() const {
    return opcode_ == K::OPCODE;
  }
  template <InstructionRecord K>
  K& as() {
    TAVIK_ASSERT(opcode_ == K::OPCODE, "the instruction should be of the kind asked for");
    return *std::launder(reinterpret_cast<K*>(storage_));
  }
  template <InstructionRecord K>
  const K& as() const {
    TAVIK_ASSERT(opcode_ == K::OPCODE, "the instruction should be of the kind asked for");
    return *std::launder(reinterpret_cast<const K*>(storage_));
  }
  template <InstructionRecord K>
  K* get_if() {
    return opcode_ == K::OPCODE ? std::launder(reinterpret_cast<K*>(storage_)) : nullptr;
  }
  template <InstructionRecord K>
  const K* get_if() const {
    return opcode_ == K::OPCODE ? std::launder(reinterpret_cast<const K*>(storage_)) : nullptr;
  }

  // Calls f with the kind's record.
  template <class F>
  decltype(auto) visit(F&& f) {
    switch (opcode_) {
#define MIR_VISIT_CASE(name, head) \
  case Opcode::name:               \
    return f(*std::launder(reinterpret_cast<ins::name*>(storage_)));
      MIR_OPCODES(MIR_VISIT_CASE)
#undef MIR_VISIT_CASE
    }
    util::fatal("an instruction holds a valid opcode");
  }
  template <class F>
  decltype(auto) visit(F&& f) const {
    switch (opcode_) {
#define MIR_VISIT_CASE(name, head) \
  case Opcode::name:               \
    return f(*std::launder(reinterpret_cast<const ins::name*>(storage_)));
      MIR_OPCODES(MIR_VISIT_CASE)
#undef MIR_VISIT_CASE
    }
    util::fatal("an instruction holds a valid opcode");
  }

  friend bool operator==(const Instruction& a, const Instruction& b);

 private:
  void destroy();

  alignas(detail::KIND_ALIGN) std::byte storage_[detail::KIND_SIZE];
  Opcode opcode_;
};

}  // namespace mir

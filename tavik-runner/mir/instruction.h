// Instructions of the intermediate code: one record per kind, held in one fixed-size tagged record.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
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
  CompositeSource source, target;
  MIR_FIELDS(source, target)
  friend bool operator==(const Copy&, const Copy&) = default;
};
struct Convert {
  CompositeSource source, target;
  SiteId site;
  MIR_FIELDS(source, target, site)
  friend bool operator==(const Convert&, const Convert&) = default;
};
struct CopyScalar {
  ScalarSource source;
  LocalIndex target;
  MIR_FIELDS(source, target)
  friend bool operator==(const CopyScalar&, const CopyScalar&) = default;
};
struct Load {
  ScalarSource source_address;
  AccessType source_type = AccessType::U64;
  LocalIndex result;
  MIR_FIELDS(source_address, source_type, result)
  friend bool operator==(const Load&, const Load&) = default;
};
struct Store {
  LocalIndex source;
  ScalarSource target_address;
  AccessType target_type = AccessType::U64;
  MIR_FIELDS(source, target_address, target_type)
  friend bool operator==(const Store&, const Store&) = default;
};
struct IndexLookup {
  CompositeSource source;
  ScalarSource index;
  SiteId site;
  CompositeTarget result;
  MIR_FIELDS(source, index, site, result)
  friend bool operator==(const IndexLookup&, const IndexLookup&) = default;
};
struct IndexLookupScalar {
  CompositeSource source;
  ScalarSource index;
  AccessType access_type = AccessType::U64;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(source, index, access_type, site, result)
  friend bool operator==(const IndexLookupScalar&, const IndexLookupScalar&) = default;
};
struct SliceLookup {
  CompositeSource source;
  ScalarSource left, right, ascending;
  Storage storage;
  SiteId site;
  CompositeTarget result;
  MIR_FIELDS(source, left, right, ascending, storage, site, result)
  friend bool operator==(const SliceLookup&, const SliceLookup&) = default;
};
struct CreateArrayLayout {
  ScalarSource element_size, left, right, ascending, inner_layout;
  Storage storage;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(element_size, left, right, ascending, inner_layout, storage, site, result)
  friend bool operator==(const CreateArrayLayout&, const CreateArrayLayout&) = default;
};
struct CreateRecordLayout {
  std::vector<RecordFieldInfo> fields;
  Storage storage;
  LocalIndex result;
  MIR_FIELDS(fields, storage, result)
  friend bool operator==(const CreateRecordLayout&, const CreateRecordLayout&) = default;
};
struct CreateScalarLayout {
  ScalarSource left, right, ascending;
  ScalarLayoutKind kind;
  Storage storage;
  LocalIndex result;
  MIR_FIELDS(left, right, ascending, kind, storage, result)
  friend bool operator==(const CreateScalarLayout&, const CreateScalarLayout&) = default;
};
struct ArrayAttribute {
  ScalarSource layout;
  ArrayAttributeKind attribute = ArrayAttributeKind::Left;
  LocalIndex result;
  MIR_FIELDS(layout, attribute, result)
  friend bool operator==(const ArrayAttribute&, const ArrayAttribute&) = default;
};
struct LayoutSize {
  ScalarSource layout;
  LocalIndex result;
  MIR_FIELDS(layout, result)
  friend bool operator==(const LayoutSize&, const LayoutSize&) = default;
};
struct InnerLayout {
  ScalarSource layout;
  std::uint32_t index = 0;
  LocalIndex result;
  MIR_FIELDS(layout, index, result)
  friend bool operator==(const InnerLayout&, const InnerLayout&) = default;
};
struct CheckSubtype {
  ScalarSource value, subtype;
  SiteId site;
  MIR_FIELDS(value, subtype, site)
  friend bool operator==(const CheckSubtype&, const CheckSubtype&) = default;
};
struct CheckCompositeSubtype {
  CompositeSource value;
  ScalarSource subtype;
  bool trusted = false;
  SiteId site;
  MIR_FIELDS(value, subtype, trusted, site)
  friend bool operator==(const CheckCompositeSubtype&, const CheckCompositeSubtype&) = default;
};
struct CheckElementMatch {
  ScalarSource formal, actual;
  SiteId site;
  MIR_FIELDS(formal, actual, site)
  friend bool operator==(const CheckElementMatch&, const CheckElementMatch&) = default;
};
struct CheckBounds {
  ScalarSource range, subtype;
  bool allow_null = false;
  SiteId site;
  MIR_FIELDS(range, subtype, allow_null, site)
  friend bool operator==(const CheckBounds&, const CheckBounds&) = default;
};
struct CheckSameIndexRanges {
  ScalarSource inbound, outbound;
  SiteId site;
  MIR_FIELDS(inbound, outbound, site)
  friend bool operator==(const CheckSameIndexRanges&, const CheckSameIndexRanges&) = default;
};
struct CheckSameScalarRange {
  ScalarSource alias, object;
  SiteId site;
  MIR_FIELDS(alias, object, site)
  friend bool operator==(const CheckSameScalarRange&, const CheckSameScalarRange&) = default;
};
struct Allocate {
  ScalarSource layout;
  LocalIndex result;
  MIR_FIELDS(layout, result)
  friend bool operator==(const Allocate&, const Allocate&) = default;
};
struct AllocateFrom {
  CompositeSource source;
  LocalIndex result;
  MIR_FIELDS(source, result)
  friend bool operator==(const AllocateFrom&, const AllocateFrom&) = default;
};
struct Deallocate {
  ScalarSource allocation;
  MIR_FIELDS(allocation)
  friend bool operator==(const Deallocate&, const Deallocate&) = default;
};
struct AllocationLookup {
  ScalarSource allocation;
  CompositeTarget result;
  MIR_FIELDS(allocation, result)
  friend bool operator==(const AllocationLookup&, const AllocationLookup&) = default;
};
struct SignalIdLookup {
  ScalarSource signal;
  CompositeTarget result;
  std::optional<LocalIndex> value_layout;
  MIR_FIELDS(signal, result, value_layout)
  friend bool operator==(const SignalIdLookup&, const SignalIdLookup&) = default;
};
struct ConstantLookup {
  ScalarSource constant;
  CompositeTarget result;
  MIR_FIELDS(constant, result)
  friend bool operator==(const ConstantLookup&, const ConstantLookup&) = default;
};
struct VariableLookup {
  ScalarSource variable;
  CompositeTarget result;
  MIR_FIELDS(variable, result)
  friend bool operator==(const VariableLookup&, const VariableLookup&) = default;
};
struct ConstantLookupScalar {
  ScalarSource constant;
  LocalIndex result;
  MIR_FIELDS(constant, result)
  friend bool operator==(const ConstantLookupScalar&, const ConstantLookupScalar&) = default;
};
struct SignalIdLookupScalar {
  ScalarSource signal;
  LocalIndex result;
  MIR_FIELDS(signal, result)
  friend bool operator==(const SignalIdLookupScalar&, const SignalIdLookupScalar&) = default;
};
struct SignalProperty {
  CompositeSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  ScalarSource layout;
  std::optional<AccessType> element_access;
  LocalIndex result;
  MIR_FIELDS(signal, property, layout, element_access, result)
  friend bool operator==(const SignalProperty&, const SignalProperty&) = default;
};
struct SignalPropertyReduction {
  CompositeSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  LocalIndex result;
  MIR_FIELDS(signal, property, result)
  friend bool operator==(const SignalPropertyReduction&, const SignalPropertyReduction&) = default;
};
struct SignalPropertyScalar {
  ScalarSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  LocalIndex result;
  MIR_FIELDS(signal, property, result)
  friend bool operator==(const SignalPropertyScalar&, const SignalPropertyScalar&) = default;
};
struct SignalPropertyScoped {
  ScalarSource signal;
  LocalIndex id_result;
  SignalPropertyKind property = SignalPropertyKind::Value;
  LocalIndex result;
  MIR_FIELDS(signal, id_result, property, result)
  friend bool operator==(const SignalPropertyScoped&, const SignalPropertyScoped&) = default;
};
struct BranchOnSignalProperty {
  ScalarSource signal;
  SignalPropertyKind property = SignalPropertyKind::Value;
  bool negated = false;
  LocalIndex result;
  InstructionId target;
  MIR_FIELDS(signal, property, negated, result, target)
  friend bool operator==(const BranchOnSignalProperty&, const BranchOnSignalProperty&) = default;
};
struct DriverIdLookup {
  ScalarSource prefix;
  CompositeTarget result;
  std::optional<LocalIndex> value_layout;
  MIR_FIELDS(prefix, result, value_layout)
  friend bool operator==(const DriverIdLookup&, const DriverIdLookup&) = default;
};
struct DriverIdLookupScalar {
  ScalarSource prefix;
  LocalIndex result;
  MIR_FIELDS(prefix, result)
  friend bool operator==(const DriverIdLookupScalar&, const DriverIdLookupScalar&) = default;
};
struct DriverRead {
  CompositeSource driver;
  ScalarSource layout;
  LocalIndex result;
  MIR_FIELDS(driver, layout, result)
  friend bool operator==(const DriverRead&, const DriverRead&) = default;
};
struct DriverReadScalar {
  ScalarSource driver;
  LocalIndex result;
  MIR_FIELDS(driver, result)
  friend bool operator==(const DriverReadScalar&, const DriverReadScalar&) = default;
};
struct ScheduleTransactions {
  CompositeSource target;
  Transactions transactions;
  DelayMechanism delay_mechanism;
  std::optional<AccessType> element_access;
  SiteId site;
  MIR_FIELDS(target, transactions, delay_mechanism, element_access, site)
  friend bool operator==(const ScheduleTransactions&, const ScheduleTransactions&) = default;
};
struct ScheduleForce {
  CompositeSource target;
  ForceMode mode = ForceMode::In;
  CompositeSource value;
  MIR_FIELDS(target, mode, value)
  friend bool operator==(const ScheduleForce&, const ScheduleForce&) = default;
};
struct ScheduleRelease {
  CompositeSource target;
  ForceMode mode = ForceMode::In;
  MIR_FIELDS(target, mode)
  friend bool operator==(const ScheduleRelease&, const ScheduleRelease&) = default;
};
struct ScheduleTransactionsScalar {
  ScalarSource target;
  std::vector<ScalarTransaction> transactions;
  DelayMechanism delay_mechanism;
  SiteId site;
  MIR_FIELDS(target, transactions, delay_mechanism, site)
  friend bool operator==(const ScheduleTransactionsScalar&, const ScheduleTransactionsScalar&) = default;
};
struct ScheduleTransactionsScalarScoped {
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
  ScalarSource target;
  ForceMode mode = ForceMode::In;
  std::optional<ScalarSource> value;  // present: a force; absent: a release
  MIR_FIELDS(target, mode, value)
  friend bool operator==(const ScheduleForceReleaseScalar&, const ScheduleForceReleaseScalar&) = default;
};
struct FileIdLookup {
  ScalarSource file;
  LocalIndex result;
  MIR_FIELDS(file, result)
  friend bool operator==(const FileIdLookup&, const FileIdLookup&) = default;
};
struct CreateFile {
  bool is_binary = false;
  bool unconstrained = false;
  ScalarSource element_layout;
  LocalIndex result;
  MIR_FIELDS(is_binary, unconstrained, element_layout, result)
  friend bool operator==(const CreateFile&, const CreateFile&) = default;
};
struct FileOpen {
  ScalarSource file;
  CompositeSource name;
  ScalarSource kind;
  LocalIndex result;
  MIR_FIELDS(file, name, kind, result)
  friend bool operator==(const FileOpen&, const FileOpen&) = default;
};
struct FileClose {
  ScalarSource file;
  MIR_FIELDS(file)
  friend bool operator==(const FileClose&, const FileClose&) = default;
};
struct FileFlush {
  ScalarSource file;
  SiteId site;
  MIR_FIELDS(file, site)
  friend bool operator==(const FileFlush&, const FileFlush&) = default;
};
struct FileEndfile {
  ScalarSource file;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(file, result, site)
  friend bool operator==(const FileEndfile&, const FileEndfile&) = default;
};
struct FileRead {
  ScalarSource file;
  CompositeSource target;
  std::optional<LocalIndex> length;
  SiteId site;
  MIR_FIELDS(file, target, length, site)
  friend bool operator==(const FileRead&, const FileRead&) = default;
};
struct FileReadScalar {
  ScalarSource file;
  LocalIndex result;
  SiteId site;
  MIR_FIELDS(file, result, site)
  friend bool operator==(const FileReadScalar&, const FileReadScalar&) = default;
};
struct FileReadUntruncated {
  ScalarSource file;
  CompositeSource target;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(file, target, site, result)
  friend bool operator==(const FileReadUntruncated&, const FileReadUntruncated&) = default;
};
struct FileWrite {
  ScalarSource file;
  CompositeSource source;
  SiteId site;
  MIR_FIELDS(file, source, site)
  friend bool operator==(const FileWrite&, const FileWrite&) = default;
};
struct FileWriteScalar {
  ScalarSource file, value;
  SiteId site;
  MIR_FIELDS(file, value, site)
  friend bool operator==(const FileWriteScalar&, const FileWriteScalar&) = default;
};
struct Report {
  ReportKind kind = ReportKind::Report;
  CompositeSource message;
  ScalarSource severity;
  SiteId site;
  MIR_FIELDS(kind, message, severity, site)
  friend bool operator==(const Report&, const Report&) = default;
};
struct EnvControl {
  EnvControlAction action = EnvControlAction::Stop;
  ScalarSource status;
  MIR_FIELDS(action, status)
  friend bool operator==(const EnvControl&, const EnvControl&) = default;
};
struct Branch {
  InstructionId target;
  ScalarSource condition;
  bool negated = false;
  MIR_FIELDS(target, condition, negated)
  friend bool operator==(const Branch&, const Branch&) = default;
};
struct Jump {
  InstructionId target;
  MIR_FIELDS(target)
  friend bool operator==(const Jump&, const Jump&) = default;
};
struct LoadFramePointer {
  LocalIndex result;
  MIR_FIELDS(result)
  friend bool operator==(const LoadFramePointer&, const LoadFramePointer&) = default;
};
struct ProcessData {
  LocalIndex result;
  MIR_FIELDS(result)
  friend bool operator==(const ProcessData&, const ProcessData&) = default;
};
struct LoadProcessData {
  LocalIndex first;
  std::uint32_t words = 0;
  MIR_FIELDS(first, words)
  friend bool operator==(const LoadProcessData&, const LoadProcessData&) = default;
};
struct StoreProcessData {
  LocalIndex first;
  std::uint32_t words = 0;
  MIR_FIELDS(first, words)
  friend bool operator==(const StoreProcessData&, const StoreProcessData&) = default;
};
struct OffsetPointer {
  ScalarSource base, offset;
  LocalIndex result;
  MIR_FIELDS(base, offset, result)
  friend bool operator==(const OffsetPointer&, const OffsetPointer&) = default;
};
struct Call {
  ScalarSource function;
  CallArguments arguments;
  CallResults results;
  std::optional<ScalarSource> scope;
  MIR_FIELDS(function, arguments, results, scope)
  friend bool operator==(const Call&, const Call&) = default;
};
struct Return {
  MIR_NO_FIELDS
  friend bool operator==(const Return&, const Return&) = default;
};
struct CallPredefined0sTo1s {
  Predefined0sTo1s implicit = Predefined0sTo1s::Now;
  LocalIndex result;
  MIR_FIELDS(implicit, result)
  friend bool operator==(const CallPredefined0sTo1s&, const CallPredefined0sTo1s&) = default;
};
struct CallPredefined1sTo1s {
  Predefined1sTo1s implicit = Predefined1sTo1s::IntegerAbsolute;
  ScalarSource arg;
  LocalIndex result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1sTo1s&, const CallPredefined1sTo1s&) = default;
};
struct CallPredefined2sTo1s {
  Predefined2sTo1s implicit = Predefined2sTo1s::IntegerPlus;
  ScalarSource lhs, rhs;
  LocalIndex result;
  MIR_FIELDS(implicit, lhs, rhs, result)
  friend bool operator==(const CallPredefined2sTo1s&, const CallPredefined2sTo1s&) = default;
};
struct BranchOn1s {
  Predefined1sTo1s implicit = Predefined1sTo1s::IntegerAbsolute;
  bool negated = false;
  ScalarSource arg;
  LocalIndex result;
  InstructionId target;
  MIR_FIELDS(implicit, negated, arg, result, target)
  friend bool operator==(const BranchOn1s&, const BranchOn1s&) = default;
};
struct BranchOn2s {
  Predefined2sTo1s implicit = Predefined2sTo1s::IntegerPlus;
  bool negated = false;
  ScalarSource lhs, rhs;
  LocalIndex result;
  InstructionId target;
  MIR_FIELDS(implicit, negated, lhs, rhs, result, target)
  friend bool operator==(const BranchOn2s&, const BranchOn2s&) = default;
};
struct CallPredefined1sTo1sChecked {
  Predefined1sTo1s implicit = Predefined1sTo1s::IntegerAbsolute;
  ScalarSource arg;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(implicit, arg, site, result)
  friend bool operator==(const CallPredefined1sTo1sChecked&, const CallPredefined1sTo1sChecked&) = default;
};
struct CallPredefined2sTo1sChecked {
  Predefined2sTo1s implicit = Predefined2sTo1s::IntegerPlus;
  ScalarSource lhs, rhs;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2sTo1sChecked&, const CallPredefined2sTo1sChecked&) = default;
};
struct CallPredefined1sTo1c {
  Predefined1sTo1c implicit;
  ScalarSource arg;
  ArrayResult result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1sTo1c&, const CallPredefined1sTo1c&) = default;
};
struct CallPredefined2sTo1c {
  Predefined2sTo1c implicit;
  ScalarSource lhs, rhs;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2sTo1c&, const CallPredefined2sTo1c&) = default;
};
struct CallPredefined2cTo1s {
  Predefined2cTo1s implicit = Predefined2cTo1s::ArrayEquality;
  CompositeSource lhs, rhs;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2cTo1s&, const CallPredefined2cTo1s&) = default;
};
struct CallPredefined1cTo1s {
  Predefined1cTo1s implicit = Predefined1cTo1s::ReductionAnd;
  CompositeSource arg;
  LocalIndex result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1cTo1s&, const CallPredefined1cTo1s&) = default;
};
struct ParseScalar {
  ParseKind kind;
  CompositeSource text;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(kind, text, site, result)
  friend bool operator==(const ParseScalar&, const ParseScalar&) = default;
};
struct CallPredefined1cTo1c {
  Predefined1cTo1c implicit;
  CompositeSource arg;
  ArrayResult result;
  MIR_FIELDS(implicit, arg, result)
  friend bool operator==(const CallPredefined1cTo1c&, const CallPredefined1cTo1c&) = default;
};
struct CallPredefined2cTo1c {
  Predefined2cTo1c implicit = Predefined2cTo1c::ArrayAnd;
  CompositeSource lhs, rhs;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(implicit, lhs, rhs, site, result)
  friend bool operator==(const CallPredefined2cTo1c&, const CallPredefined2cTo1c&) = default;
};
struct CallPredefined1c1sTo1c {
  Predefined1c1sTo1c implicit = Predefined1c1sTo1c::ArrayElementAnd;
  CompositeSource array;
  ScalarSource scalar;
  ArrayResult result;
  MIR_FIELDS(implicit, array, scalar, result)
  friend bool operator==(const CallPredefined1c1sTo1c&, const CallPredefined1c1sTo1c&) = default;
};
struct Concatenate {
  ConcatOperand lhs, rhs;
  ScalarSource index_subtype, element;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(lhs, rhs, index_subtype, element, site, result)
  friend bool operator==(const Concatenate&, const Concatenate&) = default;
};
struct CallPredefined1s1cTo1c {
  Predefined1s1cTo1c implicit = Predefined1s1cTo1c::RealToStringFormat;
  ScalarSource value;
  CompositeSource format;
  SiteId site;
  ArrayResult result;
  MIR_FIELDS(implicit, value, format, site, result)
  friend bool operator==(const CallPredefined1s1cTo1c&, const CallPredefined1s1cTo1c&) = default;
};
struct CallIeee {
  IeeeBuiltin builtin;
  std::vector<ScalarSource> arguments;
  SiteId site;
  IeeeResult result;
  MIR_FIELDS(builtin, arguments, site, result)
  friend bool operator==(const CallIeee&, const CallIeee&) = default;
};
struct ReserveTsp {
  ScalarSource size;
  bool durable = false;
  SiteId site;
  LocalIndex result;
  MIR_FIELDS(size, durable, site, result)
  friend bool operator==(const ReserveTsp&, const ReserveTsp&) = default;
};
struct Fill {
  CompositeSource value, target;
  ScalarSource left, right;
  SiteId site;
  MIR_FIELDS(value, target, left, right, site)
  friend bool operator==(const Fill&, const Fill&) = default;
};
struct FillScalar {
  ScalarSource value;
  CompositeSource target;
  ScalarSource left, right;
  SiteId site;
  MIR_FIELDS(value, target, left, right, site)
  friend bool operator==(const FillScalar&, const FillScalar&) = default;
};
struct DefaultInit {
  CompositeSource target;
  MIR_FIELDS(target)
  friend bool operator==(const DefaultInit&, const DefaultInit&) = default;
};
struct ExecutionError {
  SiteId site;
  ExecutionErrorKind kind = ExecutionErrorKind::MissingReturn;
  MIR_FIELDS(site, kind)
  friend bool operator==(const ExecutionError&, const ExecutionError&) = default;
};
struct CheckFact {
  ScalarSource value, expected;
  BindingFact fact = BindingFact::ConstantValue;
  MIR_FIELDS(value, expected, fact)
  friend bool operator==(const CheckFact&, const CheckFact&) = default;
};
struct ResetTsp {
  MIR_NO_FIELDS
  friend bool operator==(const ResetTsp&, const ResetTsp&) = default;
};
struct Wait {
  WaitTriggers triggers;
  WaitSiteId wait_site;
  SiteId site;
  std::optional<InstructionId> resume;
  MIR_FIELDS(triggers, wait_site, site, resume)
  friend bool operator==(const Wait&, const Wait&) = default;
};
struct YieldPoint {
  MIR_NO_FIELDS
  friend bool operator==(const YieldPoint&, const YieldPoint&) = default;
};
struct EnterNative {
  std::uint32_t region = 0;
  MIR_FIELDS(region)
  friend bool operator==(const EnterNative&, const EnterNative&) = default;
};
struct Invalid {
  MIR_NO_FIELDS
  friend bool operator==(const Invalid&, const Invalid&) = default;
};

}  // namespace ins

namespace detail {
template <class Ignored, class... Kinds>
struct KindVariant {
  using type = std::variant<Kinds...>;
};
}  // namespace detail

#define MIR_OPCODE_TYPE(name, head) , ins::name
// The kinds in opcode order: the variant's index is the opcode.
using InstructionKind = detail::KindVariant<void MIR_OPCODES(MIR_OPCODE_TYPE)>::type;
#undef MIR_OPCODE_TYPE
static_assert(std::variant_size_v<InstructionKind> == OPCODE_COUNT);

// One instruction: its kind's record, tagged with its opcode. Every kind occupies the same record, so an
// instruction can be overwritten in place by one of another kind.
class Instruction {
 public:
  Instruction() : kind_(ins::Invalid{}) {}
  template <class K>
  requires(!std::is_same_v<std::remove_cvref_t<K>, Instruction> &&
           std::is_constructible_v<InstructionKind, K&&>) Instruction(K&& kind)
      : kind_(std::forward<K>(kind)) {}

  Opcode opcode() const { return static_cast<Opcode>(kind_.index()); }

  template <class K>
  bool is() const {
    return std::holds_alternative<K>(kind_);
  }
  template <class K>
  K& as() {
    K* kind = std::get_if<K>(&kind_);
    TAVIK_ASSERT(kind != nullptr, "the instruction should be of the kind asked for");
    return *kind;
  }
  template <class K>
  const K& as() const {
    const K* kind = std::get_if<K>(&kind_);
    TAVIK_ASSERT(kind != nullptr, "the instruction should be of the kind asked for");
    return *kind;
  }
  template <class K>
  K* get_if() {
    return std::get_if<K>(&kind_);
  }
  template <class K>
  const K* get_if() const {
    return std::get_if<K>(&kind_);
  }

  // Calls f with the kind's record.
  template <class F>
  decltype(auto) visit(F&& f) {
    return std::visit(std::forward<F>(f), kind_);
  }
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit(std::forward<F>(f), kind_);
  }

  friend bool operator==(const Instruction&, const Instruction&) = default;

  InstructionKind& kind() { return kind_; }
  const InstructionKind& kind() const { return kind_; }

 private:
  InstructionKind kind_;
};

// The record type of an opcode, for code that dispatches on numbers.
template <Opcode op>
using KindOf = std::variant_alternative_t<static_cast<std::size_t>(op), InstructionKind>;

}  // namespace mir

#include "mir/text.h"

#include <gtest/gtest.h>

#include "mir/run_text.h"

namespace mir {
namespace {

ScalarSource local(std::uint32_t n) { return ScalarSource::local(LocalIndex{n}); }
ScalarSource imm(std::uint64_t w) { return ScalarSource::immediate(w); }

TEST(Text, Instructions) {
  struct Case {
    Instruction instruction;
    std::string_view text;
  };
  const Case cases[] = {
      {ins::CopyScalar{local(4), LocalIndex{7}},
       "CopyScalar { source: LocalIndex(4), target: LocalIndex(7) }"},
      {ins::Jump{InstructionId::from_index(12)}, "Jump { target: in12 }"},
      {ins::Return{}, "Return"},
      {ins::Call{imm(3), {local(0)}, {}, std::nullopt, SiteId::from_index(2)},
       "Call { function: 0x0000000000000003 (i64: 3, u64: 3), arguments: [LocalIndex(0)], results: [], "
       "scope: "
       "None, site: rs2 }"},
      {ins::Call{local(1), {}, {LocalIndex{2}, LocalIndex{3}}, imm(~0ull), SiteId::from_index(0)},
       "Call { function: LocalIndex(1), arguments: [], results: [LocalIndex(2), LocalIndex(3)], scope: "
       "Some(0xffffffffffffffff (i64: -1, u64: 18446744073709551615)), site: rs0 }"},
      {ins::Wait{{}, WaitSiteId::from_index(1), SiteId::from_index(0), std::nullopt},
       "Wait { triggers: WaitTriggers { timeout: None, dynamic: None }, wait_site: ws1, site: rs0, resume: "
       "None }"},
      {ins::Wait{
           {WaitTimeout{WaitTimeout::Kind::Absolute, local(3)}, Signals{{local(1)}, {{local(2), imm(0)}}}},
           WaitSiteId::from_index(0),
           SiteId::from_index(4),
           InstructionId::from_index(0)},
       "Wait { triggers: WaitTriggers { timeout: Some(Absolute(LocalIndex(3))), dynamic: Some(Signals { "
       "scalars: "
       "[LocalIndex(1)], composites: [CompositeSource { base: LocalIndex(2), layout: 0x0000000000000000 "
       "(i64: 0, "
       "u64: 0) }] }) }, wait_site: ws0, site: rs4, resume: Some(in0) }"},
      {ins::CreateRecordLayout{{{local(1), 3, local(2)}}, Storage::call_stack(LocalIndex{5}), LocalIndex{4}},
       "CreateRecordLayout { fields: [RecordFieldInfo { size: LocalIndex(1), alignment: 8, inner_layout: "
       "LocalIndex(2) }], storage: CallStack(LocalIndex(5)), result: LocalIndex(4) }"},
      {ins::CreateScalarLayout{local(0), local(1), imm(1), ScalarLayoutKind::fp(), Storage::temp_stack(true),
                               LocalIndex{2}},
       "CreateScalarLayout { left: LocalIndex(0), right: LocalIndex(1), ascending: 0x0000000000000001 (i64: "
       "1, "
       "u64: 1), kind: Fp, storage: TempStack { durable: true }, result: LocalIndex(2) }"},
      {ins::ScheduleTransactionsScalar{
           local(0), {{local(1), imm(0)}}, DelayMechanism::reject(local(2)), SiteId::from_index(7)},
       "ScheduleTransactionsScalar { target: LocalIndex(0), transactions: [ScalarTransaction { value: "
       "LocalIndex(1), delay: 0x0000000000000000 (i64: 0, u64: 0) }], delay_mechanism: "
       "Reject(LocalIndex(2)), "
       "site: rs7 }"},
      {ins::ScheduleSignalValues{{local(0), local(1)},
                                 {local(2), local(3)},
                                 imm(0),
                                 DelayMechanism::transport(),
                                 SiteId::from_index(3)},
       "ScheduleSignalValues { target: CompositeSource { base: LocalIndex(0), layout: LocalIndex(1) }, "
       "source: CompositeSource { base: LocalIndex(2), layout: LocalIndex(3) }, delay: 0x0000000000000000 "
       "(i64: 0, u64: 0), delay_mechanism: Transport, site: rs3 }"},
      {ins::SignalProperty{
           {local(0), local(1)}, SignalPropertyKind::HasEvent, local(2), AccessType::U8, LocalIndex{3}},
       "SignalProperty { signal: CompositeSource { base: LocalIndex(0), layout: LocalIndex(1) }, property: "
       "HasEvent, layout: LocalIndex(2), element_access: Some(U8), result: LocalIndex(3) }"},
      {ins::ParseScalar{{ParseKindTag::Enumeration, FormatId::from_index(2)},
                        {local(0), local(1)},
                        SiteId::from_index(1),
                        LocalIndex{2}},
       "ParseScalar { kind: Enumeration(fmt2), text: CompositeSource { base: LocalIndex(0), layout: "
       "LocalIndex(1) "
       "}, site: rs1, result: LocalIndex(2) }"},
      {ins::CallPredefined2sTo1c{Predefined2sTo1c::real_to_string_digits(), local(0), local(1),
                                 SiteId::from_index(0),
                                 ArrayResult{{LocalIndex{2}, LocalIndex{3}}, FrameBuffer{LocalIndex{4}, 16}}},
       "CallPredefined2sTo1c { implicit: RealToStringDigits, lhs: LocalIndex(0), rhs: LocalIndex(1), site: "
       "rs0, "
       "result: ArrayResult { target: CompositeTarget { base: LocalIndex(2), layout: LocalIndex(3) }, "
       "buffer: "
       "Some(FrameBuffer { first: LocalIndex(4), capacity: 16 }) } }"},
      {ins::CallIeee{IeeeBuiltin::of(LogicBuiltin::map_to(MapTarget::ToX01, ElementKind::Bit)),
                     {local(0), local(1)},
                     SiteId::from_index(0),
                     IeeeResult::of_scalar(LocalIndex{2})},
       "CallIeee { builtin: Logic(Map(ToX01, Bit)), arguments: [LocalIndex(0), LocalIndex(1)], site: rs0, "
       "result: "
       "Scalar(LocalIndex(2)) }"},
      {ins::CallIeee{IeeeBuiltin::of(NumericBuiltin{{NumericOpTag::Logic, LogicOp::Nand},
                                                    NumericSign::Signed,
                                                    NumericOperandKind::Vector,
                                                    NumericOperandKind::Ulogic}),
                     {},
                     SiteId::from_index(0),
                     IeeeResult::of_scalar(LocalIndex{2})},
       "CallIeee { builtin: Numeric(NumericBuiltin { op: Logic(Nand), sign: Signed, left: Vector, right: "
       "Ulogic "
       "}), arguments: [], site: rs0, result: Scalar(LocalIndex(2)) }"},
      {ins::Concatenate{ConcatOperand::element({local(0), local(1)}), ConcatOperand::of_scalar(imm(2)),
                        local(3), local(4), SiteId::from_index(0),
                        ArrayResult{{LocalIndex{5}, LocalIndex{6}}, std::nullopt}},
       "Concatenate { lhs: Element(CompositeSource { base: LocalIndex(0), layout: LocalIndex(1) }), rhs: "
       "Scalar(0x0000000000000002 (i64: 2, u64: 2)), index_subtype: LocalIndex(3), element: LocalIndex(4), "
       "site: "
       "rs0, result: ArrayResult { target: CompositeTarget { base: LocalIndex(5), layout: LocalIndex(6) }, "
       "buffer: "
       "None } }"},
      {ins::EnterNative{3}, "EnterNative { region: 3 }"},
      {ins::LoadProcessData{LocalIndex{2}, 4}, "LoadProcessData { first: LocalIndex(2), words: 4 }"},
      {ins::ScheduleForceReleaseScalar{local(0), ForceMode::Out, std::nullopt},
       "ScheduleForceReleaseScalar { target: LocalIndex(0), mode: Out, value: None }"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_text(c.instruction), c.text);
}

TEST(Text, OperandShapesAndEnumerations) {
  EXPECT_EQ(to_text(Storage::at(imm(8))), "Pointer(0x0000000000000008 (i64: 8, u64: 8))");
  EXPECT_EQ(to_text(DelayMechanism::transport()), "Transport");
  EXPECT_EQ(to_text(RecordFieldInfo{imm(4), 0, local(1)}),
            "RecordFieldInfo { size: 0x0000000000000004 (i64: 4, u64: 4), alignment: 1, inner_layout: "
            "LocalIndex(1) }");
  EXPECT_EQ(to_text(ScalarLayoutKind::discrete(AccessType::U64)), "Discrete(U64)");
  EXPECT_EQ(to_text(Predefined2sTo1c::time_to_string_unit(FormatId::from_index(3))),
            "TimeToStringUnit(fmt3)");
  EXPECT_EQ(to_text(Predefined1sTo1c{Predefined1sTo1cTag::FloatingToString, {}}), "FloatingToString");
  EXPECT_EQ(to_text(WaitTriggers{}), "WaitTriggers { timeout: None, dynamic: None }");
  EXPECT_EQ(
      to_text(IeeeResult::of_array({{LocalIndex{1}, LocalIndex{2}}, std::nullopt})),
      "Array(ArrayResult { target: CompositeTarget { base: LocalIndex(1), layout: LocalIndex(2) }, buffer: "
      "None })");
  EXPECT_EQ(to_text(SignalPropertyKind::LastActive), "LastActive");
  EXPECT_EQ(to_text(BlockId{7}), "bb7");
}

TEST(Text, Immediates) {
  EXPECT_EQ(immediate_text(1), "0x0000000000000001 (i64: 1, u64: 1)");
  EXPECT_EQ(immediate_text(~0ull), "0xffffffffffffffff (i64: -1, u64: 18446744073709551615)");
  EXPECT_EQ(immediate_text(0x8000000000000000ull),
            "0x8000000000000000 (i64: -9223372036854775808, u64: 9223372036854775808)");
}

TEST(Text, Terminators) {
  struct Case {
    Terminator terminator;
    std::string_view text;
  };
  const Case cases[] = {
      {term::Jump{BlockId{3}}, "Jump(bb3)"},
      {term::Branch{local(2), false, BlockId{1}, BlockId{2}},
       "Branch { condition: LocalIndex(2), negated: false, taken: bb1, not_taken: bb2 }"},
      {term::Return{}, "Return"},
      {term::Invalid{}, "Invalid"},
      {term::ExecutionError{SiteId::from_index(2), ExecutionErrorKind::OutOfRange},
       "ExecutionError { site: rs2, kind: OutOfRange }"},
      {term::Wait{ins::Wait{{}, WaitSiteId::from_index(0), SiteId::from_index(1), std::nullopt}, BlockId{4}},
       "Wait { wait: Wait { triggers: WaitTriggers { timeout: None, dynamic: None }, wait_site: ws0, site: "
       "rs1, "
       "resume: None }, resume: bb4 }"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_text(c.terminator), c.text);
}

TEST(Text, FlatListingAlignsPositions) {
  std::vector<Instruction> list(10001, Instruction(ins::Return{}));
  list[1] = ins::Jump{InstructionId::from_index(0)};
  std::string out;
  append_flat_listing(out, list);
  EXPECT_EQ(out.substr(0, 36), "     0: Return\n     1: Jump { target");
  EXPECT_NE(out.find("\n  9999: Return\n  10000: Return\n"), std::string::npos);
  EXPECT_EQ(out.back(), '\n');
}

TEST(RunText, ChangeSets) {
  EXPECT_EQ(optimizer_changes_text(0), "NONE");
  EXPECT_EQ(optimizer_changes_text(6), "INSTRS | FRAME");
  EXPECT_EQ(optimizer_changes_text(7), "CFG | INSTRS | FRAME");
  EXPECT_EQ(design_changes_text({}), "NONE");
  EXPECT_EQ(design_changes_text({DesignChanges::NUMBERING | DesignChanges::DRIVERS}), "NUMBERING | DRIVERS");
  EXPECT_EQ(design_changes_text({31}), "TAPES | NUMBERING | DRIVERS | BODIES | WATCHERS");
}

TEST(RunText, PassHeadersAndDumpErrors) {
  EXPECT_EQ(after_pass_header("propagate", 6, FunctionId::from_index(4)),
            "after propagate (INSTRS | FRAME) in fn4:\n");
  EXPECT_EQ(after_pass_header("dce", 0, FunctionId{0xFFFFFFFF}), "after dce (NONE) in fn0:\n");
  EXPECT_EQ(after_design_pass_header("wake-guards", {DesignChanges::WATCHERS}),
            "after wake-guards (WATCHERS):\n");
  EXPECT_EQ(cannot_print_design_message("direct-nets"), "cannot print the design after direct-nets");
  DumpFileError error{DumpFileError::Kind::WriteValueDump, "/tmp/values.txt",
                      std::make_error_code(std::errc::no_space_on_device)};
  EXPECT_EQ(error.render(), "cannot write the value dump /tmp/values.txt");
  EXPECT_EQ(error.cause, std::errc::no_space_on_device);
  EXPECT_EQ((DumpFileError{DumpFileError::Kind::CreateCodeDump, "code.txt", {}}.render()),
            "cannot create the code dump code.txt");
}

TEST(Text, FunctionListingFixture) {
  std::vector<Instruction> function = {
      ins::LoadProcessData{LocalIndex{0}, 2},
      ins::CallPredefined2sTo1s{Predefined2sTo1s::IntegerPlus, local(0), imm(1), LocalIndex{2}},
      ins::Branch{InstructionId::from_index(4), local(2), true},
      ins::Wait{{}, WaitSiteId::from_index(0), SiteId::from_index(1), InstructionId::from_index(0)},
      ins::Return{},
  };
  std::string out;
  append_flat_listing(out, function);
  EXPECT_EQ(
      out,
      "     0: LoadProcessData { first: LocalIndex(0), words: 2 }\n"
      "     1: CallPredefined2sTo1s { implicit: IntegerPlus, lhs: LocalIndex(0), rhs: 0x0000000000000001 "
      "(i64: "
      "1, u64: 1), result: LocalIndex(2) }\n"
      "     2: Branch { target: in4, condition: LocalIndex(2), negated: true }\n"
      "     3: Wait { triggers: WaitTriggers { timeout: None, dynamic: None }, wait_site: ws0, site: rs1, "
      "resume: Some(in0) }\n"
      "     4: Return\n");
}

TEST(RunText, Times) {
  EXPECT_EQ(time_text(0), "0 fs");
  EXPECT_EQ(time_text(1500), "1500 fs");
  EXPECT_EQ(time_text(-1), "\xE2\x88\x9E");
  EXPECT_EQ(time_text(INT64_MIN), "\xE2\x88\x9E");
}

TEST(RunText, StatisticsPairs) {
  std::vector<std::pair<std::string, std::uint64_t>> pairs = {{"n", 3}, {"zero", 0}, {"max", UINT64_MAX}};
  EXPECT_EQ(statistics_texts(pairs), (std::vector<std::string>{"n=3", "zero=0", "max=18446744073709551615"}));
  EXPECT_TRUE(statistics_texts({}).empty());
}

TEST(RunText, VersionIsBuiltOnce) {
  const std::string& first = version_text();
  EXPECT_EQ(first, "1.0.0\ncorvane archive format 124\nrun options format 2");
  EXPECT_EQ(&version_text(), &first);
}

}  // namespace
}  // namespace mir

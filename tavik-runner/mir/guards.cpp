// Wake-guard analysis: paths, frames, symbolic values and the instruction table.
#include "mir/guards.h"

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/effects.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace mir::guards {

namespace built_in = runtime::interpreter::built_in;
using optimize::Effects;
using Tag = PathValue::Tag;

bool operator==(const PathValue& a, const PathValue& b) {
  if (a.tag != b.tag || a.operation != b.operation || a.word != b.word) return false;
  auto same = [](const std::shared_ptr<const PathValue>& x, const std::shared_ptr<const PathValue>& y) {
    if (x == y) return true;
    return x && y && *x == *y;
  };
  return same(a.left, b.left) && same(a.right, b.right);
}

namespace {

constexpr std::uint32_t MAX_STEPS = 0x8000;
constexpr std::uint32_t MAX_LENGTH = 0x200;
constexpr std::size_t MAX_FRAMES = 5;
constexpr std::size_t MAX_ACTIVE = 64;
constexpr std::uint64_t LARGEST_ID_WORD = 0xFFFFFFFEull;

struct Frame {
  std::shared_ptr<const std::vector<Instruction>> code;
  std::uint32_t position = 0;
  std::vector<PathValue> locals;
  std::vector<std::uint8_t> visited;
  bool is_callee = false;
  std::vector<LocalIndex> return_locals;
  std::uint32_t callee_parameters = 0;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
};

struct Path {
  std::vector<Frame> frames;
  Literals literals;
  std::uint32_t length = 0;
  std::vector<std::uint8_t> written;
};

PathValue signal_of(std::uint64_t word) {
  return {Tag::Signal, 0, static_cast<std::uint32_t>(~static_cast<std::uint32_t>(word)), {}, {}};
}

bool guard_property(SignalPropertyKind property) {
  return property == SignalPropertyKind::Value || property == SignalPropertyKind::LastValue ||
         property == SignalPropertyKind::HasEvent;
}

PathValue property_of(SignalPropertyKind property, std::uint64_t signal) {
  return {Tag::Property, static_cast<std::uint8_t>(property), signal, {}, {}};
}

// Whether an instruction writes through a target that is not a plain local.
bool writes_through_target(const Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::Copy:
    case Opcode::Convert:
    case Opcode::Store:
    case Opcode::FileRead:
    case Opcode::FileReadUntruncated:
    case Opcode::Fill:
    case Opcode::FillScalar:
    case Opcode::DefaultInit:
      return true;
    default:
      break;
  }
  bool area = false;
  optimize::frame_buffers(instruction, [&](std::uint64_t, std::uint64_t) { area = true; });
  return area;
}

enum class Outcome : std::uint8_t { Continue, Active, Drop, Stop };

class Analysis {
 public:
  Analysis(AnalysisContext& context, std::uint32_t wait) : context_(context), wait_(wait) {}

  GuardResult run(std::uint32_t resume) {
    context_.steps = 0;
    context_.active.clear();
    std::vector<Path> work;
    work.push_back(initial_path(resume));
    while (!work.empty()) {
      Path path = std::move(work.back());
      work.pop_back();
      if (auto reason = follow(path, work)) return *reason;
    }
    return std::move(context_.active);
  }

 private:
  Path initial_path(std::uint32_t resume) {
    Path path;
    Frame frame;
    frame.code = std::shared_ptr<const std::vector<Instruction>>(&context_.code, [](const auto*) {});
    frame.position = resume;
    frame.locals.assign(context_.locals, PathValue::unknown());
    frame.visited.assign(context_.code.size(), 0);
    frame.forbids_wait_in_callees = context_.forbids_wait_in_callees;
    frame.simulation_only = context_.simulation_only;
    live_at_resume_.assign(context_.locals, 0);
    if (resume < context_.instruction_blocks.size() && !context_.liveness.live_in.empty()) {
      BlockId block = context_.instruction_blocks[resume];
      context_.liveness.for_each_in(block.index(), [&](std::uint32_t l) {
        if (l >= context_.locals) return;
        live_at_resume_[l] = 1;
        seed(frame, l, block);
      });
    }
    path.frames.push_back(std::move(frame));
    path.written.assign(context_.locals, 0);
    return path;
  }

  void seed(Frame& frame, std::uint32_t l, BlockId block) {
    const auto& defs = context_.definitions.definitions;
    if (l >= defs.size() || defs[l].state != optimize::defuse::DefState::Once) return;
    if (!context_.dominators.dominates(defs[l].block, block)) return;
    Instruction d = optimize::defuse::instruction_at(defs[l].position, defs[l].block, context_.cfg);
    if (auto* copy = d.get_if<ins::CopyScalar>(); copy && copy->source.is_immediate()) {
      frame.locals[l] = PathValue::constant(copy->source.immediate_word());
    } else if (auto* lookup = d.get_if<ins::SignalIdLookupScalar>();
               lookup && lookup->signal.is_immediate() &&
               lookup->signal.immediate_word() <= LARGEST_ID_WORD) {
      frame.locals[l] = signal_of(lookup->signal.immediate_word());
    } else if (auto* constant = d.get_if<ins::ConstantLookupScalar>();
               constant && constant->constant.is_immediate() &&
               constant->constant.immediate_word() <= LARGEST_ID_WORD) {
      frame.locals[l] = {
          Tag::ConstantRef,
          0,
          static_cast<std::uint32_t>(~static_cast<std::uint32_t>(constant->constant.immediate_word())),
          {},
          {}};
    }
  }

  static PathValue operand_value(const Frame& frame, const ScalarSource& operand) {
    if (operand.is_immediate()) return PathValue::constant(operand.immediate_word());
    std::uint32_t l = operand.local_index().value;
    return l < frame.locals.size() ? frame.locals[l] : PathValue::unknown();
  }

  bool set_local(Path& path, LocalIndex local, PathValue value) {
    Frame& frame = path.frames.back();
    if (local.value >= frame.locals.size()) return false;
    if (path.frames.size() == 1) {
      if (!context_.domain || !context_.domain->members.contains(local.value)) return false;
      path.written[local.value] = 1;
    }
    frame.locals[local.value] = std::move(value);
    return true;
  }

  // Records the literals as an active path; false when the list is full.
  bool record(const Literals& literals) {
    if (context_.active.size() >= MAX_ACTIVE) return false;
    context_.active.push_back(literals);
    return true;
  }

  // Follows one path to its end; a reason when the whole analysis stops.
  std::optional<NoTemplateReason> follow(Path& path, std::vector<Path>& work) {
    while (true) {
      if (++context_.steps > MAX_STEPS) return NoTemplateReason::Paths;
      TAVIK_ASSERT(!path.frames.empty(), "a path has a frame");
      Frame& frame = path.frames.back();
      const std::vector<Instruction>& code = *frame.code;
      while (frame.position < code.size() && code[frame.position].is<ins::EnterNative>()) ++frame.position;
      if (frame.position >= code.size())
        return record(path.literals) ? std::nullopt : std::optional(NoTemplateReason::Paths);
      if (frame.visited[frame.position] != 0) return NoTemplateReason::Loop;
      frame.visited[frame.position] = 1;
      if (++path.length > MAX_LENGTH) return NoTemplateReason::PathLength;
      std::optional<NoTemplateReason> stop;
      Outcome outcome = step(path, work, stop);
      switch (outcome) {
        case Outcome::Continue:
          continue;
        case Outcome::Active:
          return record(path.literals) ? std::nullopt : std::optional(NoTemplateReason::Paths);
        case Outcome::Drop:
          return std::nullopt;
        case Outcome::Stop:
          return stop;
      }
    }
  }

  // Assigns and advances; Active when an assignment makes the path observable.
  Outcome assign(Path& path, LocalIndex local, PathValue value) {
    path.frames.back().position += 1;
    return set_local(path, local, std::move(value)) ? Outcome::Continue : Outcome::Active;
  }

  Outcome branch(Path& path, std::vector<Path>& work, const PathValue& condition, bool negated,
                 InstructionId target) {
    Frame& frame = path.frames.back();
    auto go = [&](Path& p, bool taken) {
      Frame& f = p.frames.back();
      f.position = taken ? target.index() : f.position + 1;
    };
    if (condition.is(Tag::Constant)) {
      go(path, (condition.word != 0) != negated);
      return Outcome::Continue;
    }
    if (!condition.is(Tag::Unknown)) {
      for (const PathLiteral& literal : path.literals) {
        if (literal.kind == 0 && literal.value == condition) {
          go(path, literal.polarity != negated);
          return Outcome::Continue;
        }
      }
    }
    (void)frame;
    // The path follows the jump and the fall-through waits: along a chain of tests, such as a long case
    // statement, one copy waits at a time rather than one per test.
    Path falls = path;
    if (!condition.is(Tag::Unknown)) {
      path.literals.push_back({0, !negated, condition, 0});
      falls.literals.push_back({0, negated, condition, 0});
    }
    go(path, true);
    go(falls, false);
    work.push_back(std::move(falls));
    return Outcome::Continue;
  }

  Outcome last_row(Path& path, const Instruction& instruction, Effects e) {
    if (e.has(Effects::UNCLASSIFIED_B | Effects::MAY_FAIL | Effects::YIELDS | Effects::MAY_WAIT |
              Effects::CONTROL) ||
        writes_through_target(instruction))
      return Outcome::Active;
    std::vector<LocalIndex> written;
    optimize::writes(instruction, [&](LocalIndex l) { written.push_back(l); });
    path.frames.back().position += 1;
    for (LocalIndex l : written)
      if (!set_local(path, l, PathValue::unknown())) return Outcome::Active;
    return Outcome::Continue;
  }

  const std::optional<CalleeCode>& callee(FunctionId function) {
    for (const auto& [id, code] : context_.callee_cache)
      if (id == function.value) return code;
    std::optional<CalleeCode> code = context_.callee_code ? context_.callee_code(function) : std::nullopt;
    context_.callee_cache.emplace_back(function.value, std::move(code));
    return context_.callee_cache.back().second;
  }

  Outcome step(Path& path, std::vector<Path>& work, std::optional<NoTemplateReason>& stop) {
    Frame& frame = path.frames.back();
    const Instruction& instruction = (*frame.code)[frame.position];
    Effects e = optimize::effects(instruction, frame.forbids_wait_in_callees, frame.simulation_only);
    switch (instruction.opcode()) {
      case Opcode::CopyScalar: {
        auto& i = instruction.as<ins::CopyScalar>();
        return assign(path, i.target, operand_value(frame, i.source));
      }
      case Opcode::SignalIdLookupScalar: {
        auto& i = instruction.as<ins::SignalIdLookupScalar>();
        if (!i.signal.is_immediate()) return last_row(path, instruction, e);
        std::uint64_t w = i.signal.immediate_word();
        return assign(path, i.result, w <= LARGEST_ID_WORD ? signal_of(w) : PathValue::unknown());
      }
      case Opcode::ConstantLookupScalar: {
        auto& i = instruction.as<ins::ConstantLookupScalar>();
        if (!i.constant.is_immediate()) return last_row(path, instruction, e);
        std::uint64_t w = i.constant.immediate_word();
        PathValue v = w <= LARGEST_ID_WORD
                          ? PathValue{Tag::ConstantRef,
                                      0,
                                      static_cast<std::uint32_t>(~static_cast<std::uint32_t>(w)),
                                      {},
                                      {}}
                          : PathValue::unknown();
        return assign(path, i.result, std::move(v));
      }
      case Opcode::SignalPropertyScalar: {
        auto& i = instruction.as<ins::SignalPropertyScalar>();
        PathValue signal = operand_value(frame, i.signal);
        bool known = signal.is(Tag::Signal) && guard_property(i.property);
        return assign(path, i.result, known ? property_of(i.property, signal.word) : PathValue::unknown());
      }
      case Opcode::SignalPropertyScoped: {
        auto& i = instruction.as<ins::SignalPropertyScoped>();
        if (!i.signal.is_immediate()) return last_row(path, instruction, e);
        std::uint64_t w = i.signal.immediate_word();
        PathValue id = w <= LARGEST_ID_WORD ? signal_of(w) : PathValue::unknown();
        PathValue value = w <= LARGEST_ID_WORD && guard_property(i.property)
                              ? property_of(i.property, id.word)
                              : PathValue::unknown();
        frame.position += 1;
        if (!set_local(path, i.id_result, std::move(id))) return Outcome::Active;
        return set_local(path, i.result, std::move(value)) ? Outcome::Continue : Outcome::Active;
      }
      case Opcode::CallPredefined1sTo1s: {
        auto& i = instruction.as<ins::CallPredefined1sTo1s>();
        return assign(path, i.result, unary_value(i.implicit, operand_value(frame, i.arg)));
      }
      case Opcode::CallPredefined2sTo1s: {
        auto& i = instruction.as<ins::CallPredefined2sTo1s>();
        return assign(path, i.result,
                      binary_value(i.implicit, operand_value(frame, i.lhs), operand_value(frame, i.rhs)));
      }
      case Opcode::BranchOnSignalProperty: {
        auto& i = instruction.as<ins::BranchOnSignalProperty>();
        PathValue signal = operand_value(frame, i.signal);
        PathValue value = signal.is(Tag::Signal) && guard_property(i.property)
                              ? property_of(i.property, signal.word)
                              : PathValue::unknown();
        if (!set_local(path, i.result, value)) return Outcome::Active;
        return branch(path, work, value, i.negated, i.target);
      }
      case Opcode::BranchOn1s: {
        auto& i = instruction.as<ins::BranchOn1s>();
        PathValue value = unary_value(i.implicit, operand_value(frame, i.arg));
        if (!set_local(path, i.result, value)) return Outcome::Active;
        return branch(path, work, value, i.negated, i.target);
      }
      case Opcode::BranchOn2s: {
        auto& i = instruction.as<ins::BranchOn2s>();
        if (e.has(Effects::MAY_FAIL)) return last_row(path, instruction, e);
        PathValue value = binary_value(i.implicit, operand_value(frame, i.lhs), operand_value(frame, i.rhs));
        if (!set_local(path, i.result, value)) return Outcome::Active;
        return branch(path, work, value, i.negated, i.target);
      }
      case Opcode::Branch: {
        auto& i = instruction.as<ins::Branch>();
        return branch(path, work, operand_value(frame, i.condition), i.negated, i.target);
      }
      case Opcode::Jump:
        frame.position = instruction.as<ins::Jump>().target.index();
        return Outcome::Continue;
      case Opcode::CheckSubtype: {
        auto& i = instruction.as<ins::CheckSubtype>();
        if (!i.subtype.is_immediate()) return last_row(path, instruction, e);
        std::uint64_t subtype = i.subtype.immediate_word();
        if (subtype == 0) return Outcome::Active;
        PathValue v = operand_value(frame, i.value);
        if (v.is(Tag::Unknown)) {
          if (!record(path.literals)) return stop = NoTemplateReason::Paths, Outcome::Stop;
        } else {
          Literals failing = path.literals;
          failing.push_back({1, false, v, subtype});
          if (!record(failing)) return stop = NoTemplateReason::Paths, Outcome::Stop;
          path.literals.push_back({1, true, v, subtype});
        }
        frame.position += 1;
        return Outcome::Continue;
      }
      case Opcode::LoadProcessData: {
        auto& i = instruction.as<ins::LoadProcessData>();
        frame.position += 1;
        for (std::uint32_t k = 0; k < i.words; ++k)
          if (!set_local(path, LocalIndex{i.first.value + k}, {Tag::ProcessDataWord, 0, k, {}, {}}))
            return Outcome::Active;
        return Outcome::Continue;
      }
      case Opcode::StoreProcessData: {
        auto& i = instruction.as<ins::StoreProcessData>();
        for (std::uint32_t k = 0; k < i.words; ++k) {
          std::uint64_t l = std::uint64_t{i.first.value} + k;
          PathValue v = l < frame.locals.size() ? frame.locals[l] : PathValue::unknown();
          if (!(v == PathValue{Tag::ProcessDataWord, 0, k, {}, {}})) return Outcome::Active;
        }
        frame.position += 1;
        return Outcome::Continue;
      }
      case Opcode::Call: {
        auto& i = instruction.as<ins::Call>();
        if (!i.function.is_immediate() || i.scope) return last_row(path, instruction, e);
        if (path.frames.size() >= MAX_FRAMES) return stop = NoTemplateReason::CallDepth, Outcome::Stop;
        const std::optional<CalleeCode>& code =
            callee(FunctionId{static_cast<std::uint32_t>(i.function.immediate_word())});
        if (!code) return Outcome::Active;
        if (i.arguments.size() != code->parameters || i.results.size() != code->results)
          return Outcome::Active;
        Frame callee_frame;
        callee_frame.code = code->code;
        callee_frame.locals.assign(code->locals, PathValue::unknown());
        for (std::size_t j = 0; j < i.arguments.size() && j < code->locals; ++j)
          callee_frame.locals[j] = operand_value(frame, i.arguments[j]);
        callee_frame.visited.assign(code->code->size(), 0);
        callee_frame.is_callee = true;
        callee_frame.return_locals.assign(i.results.begin(), i.results.end());
        callee_frame.callee_parameters = code->parameters;
        callee_frame.forbids_wait_in_callees = code->forbids_wait_in_callees;
        callee_frame.simulation_only = code->simulation_only;
        frame.position += 1;
        path.frames.push_back(std::move(callee_frame));
        return Outcome::Continue;
      }
      case Opcode::Return: {
        if (!frame.is_callee) return Outcome::Active;
        Frame done = std::move(frame);
        path.frames.pop_back();
        TAVIK_ASSERT(!path.frames.empty(), "a callee has a frame");
        for (std::size_t k = 0; k < done.return_locals.size(); ++k) {
          std::uint64_t l = std::uint64_t{done.callee_parameters} + k;
          PathValue v = l < done.locals.size() ? done.locals[l] : PathValue::unknown();
          if (!set_local(path, done.return_locals[k], std::move(v))) return Outcome::Active;
        }
        return Outcome::Continue;
      }
      case Opcode::ResetTsp:
        frame.position += 1;
        return Outcome::Continue;
      case Opcode::Wait: {
        if (frame.is_callee || frame.position != wait_) return Outcome::Active;
        for (std::size_t l = 0; l < path.written.size(); ++l)
          if (path.written[l] != 0 && live_at_resume_[l] != 0) return Outcome::Active;
        return Outcome::Drop;
      }
      default:
        return last_row(path, instruction, e);
    }
  }

  AnalysisContext& context_;
  std::uint32_t wait_;
  std::vector<std::uint8_t> live_at_resume_;
};

}  // namespace

PathValue unary_value(Predefined1sTo1s operation, const PathValue& value) {
  if (value.is(Tag::Unknown)) return value;
  if (value.is(Tag::Constant) && built_in::unary_folds(operation, value.word))
    return PathValue::constant(built_in::unary(operation, value.word));
  return {Tag::Unary, static_cast<std::uint8_t>(operation), 0, std::make_shared<const PathValue>(value), {}};
}

PathValue binary_value(Predefined2sTo1s operation, const PathValue& left, const PathValue& right) {
  if (left.is(Tag::Unknown) || right.is(Tag::Unknown)) return PathValue::unknown();
  if (left.is(Tag::Constant) && right.is(Tag::Constant)) {
    if (auto v = built_in::binary(operation, left.word, right.word)) return PathValue::constant(*v);
  }
  return {Tag::Binary, static_cast<std::uint8_t>(operation), 0, std::make_shared<const PathValue>(left),
          std::make_shared<const PathValue>(right)};
}

AnalysisContext AnalysisContext::prepare(std::vector<Instruction> code,
                                         const optimize::FrameDescription& frame) {
  AnalysisContext context;
  context.code = std::move(code);
  context.locals = frame.locals;
  context.forbids_wait_in_callees = frame.forbids_wait_in_callees;
  context.simulation_only = frame.simulation_only;
  context.instruction_blocks = optimize::cfg::instruction_blocks(context.code);
  std::vector<Instruction> copy = context.code;
  context.cfg = optimize::cfg::build_cfg(copy);
  context.domain = optimize::liveness::domain(context.cfg, frame);
  if (context.domain) context.liveness = optimize::liveness::compute(context.cfg, *context.domain);
  context.dominators = optimize::dominators::compute(context.cfg);
  context.definitions = optimize::defuse::build(
      context.cfg, frame, context.domain ? &*context.domain : nullptr, context.dominators);
  return context;
}

GuardResult analyze_guards(AnalysisContext& context, std::uint32_t wait, std::uint32_t resume) {
  Analysis analysis(context, wait);
  return analysis.run(resume);
}

}  // namespace mir::guards

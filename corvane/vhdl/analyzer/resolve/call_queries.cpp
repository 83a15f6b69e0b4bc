// Questions about a call-like name without interpretation: the subprograms it may call, the candidates
// its diagnostic notes, and an argument that is only a type mark.
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/signatures.h"

namespace vhdl_analyzer::resolve {

using tracer::ApplicationRecord;
using tracer::Tracer;
using Tag = InterpretationResult::Tag;

std::optional<std::vector<EntityRef>> call_subprograms(Context& context, ApplicationRecord& record) {
  std::vector<EntityRef> out;
  if (!record.prefix) {
    out.assign(record.operator_declarations.begin(), record.operator_declarations.end());
    return out;
  }
  Expectation any = Expectation::of(Expectation::Tag::Any);
  record.prefix->constrain(context, std::span(&any, 1));
  for (const Interpretation& candidate : record.prefix->candidates) {
    if (candidate.result.tag != Tag::Subprogram) return std::nullopt;
    out.push_back(candidate.result.entity);
  }
  return out;
}

std::vector<EntityRef> call_candidates(Context& context, ApplicationRecord& record) {
  std::vector<EntityRef> out;
  std::optional<std::vector<EntityRef>> subprograms = call_subprograms(context, record);
  if (record.prefix && record.prefix->kind.tag != tracer::TracerKind::Tag::Names) {
    for (const Interpretation& candidate : record.prefix->candidates)
      if (candidate.result.tag == Tag::Subprogram) out.push_back(candidate.result.entity);
    return out;
  }
  // Declarations taken directly from a name or an operator: those of the call's arity, else all.
  if (!subprograms) return out;
  for (EntityRef declaration : *subprograms) {
    std::optional<SubprogramSignature> signature = signature_of(context, declaration);
    if (signature && signature->formals.size() == record.arguments.size()) out.push_back(declaration);
  }
  if (out.empty()) out = *subprograms;
  return out;
}

Tracer* type_mark_argument(Context& context, ApplicationRecord& record) {
  std::optional<std::vector<EntityRef>> subprograms = call_subprograms(context, record);
  if (!subprograms || subprograms->empty()) return nullptr;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  for (const auto& argument : record.arguments) {
    if (!argument) continue;
    argument->constrain(context, std::span(&any, 1));
    bool only_types = !argument->candidates.empty();
    for (const Interpretation& candidate : argument->candidates)
      only_types = only_types && candidate.result.tag == Tag::Type;
    if (only_types) return argument.get();
  }
  return nullptr;
}

}  // namespace vhdl_analyzer::resolve

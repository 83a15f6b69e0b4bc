// Questions about a call-like name without interpretation: the subprograms it may call, the candidates
// its diagnostic notes, and an argument that is only a type mark.
#include <algorithm>

#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::resolve {

using tracer::ApplicationRecord;
using tracer::Tracer;
using Tag = InterpretationResult::Tag;

std::optional<std::vector<EntityRef>> call_subprograms(Context& context, ApplicationRecord& record) {
  std::vector<EntityRef> out;
  if (!record.prefix) {
    std::span<const EntityRef> declarations = record.operator_declarations();
    out.assign(declarations.begin(), declarations.end());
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

namespace {

bool is_universal(const Context& context, EntityRef type) {
  DefinitionCode code = base_type_definition(context, type).code;
  return code == DefinitionCode::UniversalInteger || code == DefinitionCode::UniversalReal;
}

// The base types that an argument may have, universal ones left out.
std::vector<EntityRef> argument_types(Context& context, Tracer* argument) {
  std::vector<EntityRef> out;
  if (argument == nullptr) return out;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  argument->constrain(context, std::span(&any, 1));
  for (const Interpretation& candidate : argument->candidates) {
    if (candidate.result.tag != Tag::Value) continue;
    EntityRef base = base_type(context, candidate.result.entity);
    if (base.is_set() && !is_universal(context, base) && std::find(out.begin(), out.end(), base) == out.end())
      out.push_back(base);
  }
  return out;
}

// Of the operators of a call's arity, those a user can act on: the ones with a formal of a type that its
// argument may have, else the ones with no formal of a universal type (whose operations no one names).
std::vector<EntityRef> operator_candidates(Context& context, ApplicationRecord& record,
                                           std::span<const EntityRef> operators) {
  std::vector<std::vector<EntityRef>> types;
  for (const auto& argument : record.arguments) types.push_back(argument_types(context, argument.get()));
  std::vector<EntityRef> fitting;
  std::vector<EntityRef> named;
  for (EntityRef declaration : operators) {
    std::optional<SubprogramSignature> signature = signature_of(context, declaration);
    if (!signature) continue;
    bool fits = false;
    bool universal = false;
    for (std::size_t i = 0; i < signature->formals.size(); ++i) {
      EntityRef base = base_type(context, signature->formals[i].type);
      universal = universal || is_universal(context, base);
      fits =
          fits || (i < types.size() && std::find(types[i].begin(), types[i].end(), base) != types[i].end());
    }
    if (fits) fitting.push_back(declaration);
    if (!universal) named.push_back(declaration);
  }
  return fitting.empty() ? named : fitting;
}

bool takes_argument_count(const SubprogramSignature& signature, std::size_t count) {
  if (count > signature.formals.size()) return false;
  for (std::size_t i = count; i < signature.formals.size(); ++i)
    if (!signature.formals[i].has_default) return false;
  return true;
}

}  // namespace

std::vector<EntityRef> call_candidates(Context& context, ApplicationRecord& record) {
  std::vector<EntityRef> out;
  std::optional<std::vector<EntityRef>> subprograms = call_subprograms(context, record);
  if (record.prefix && record.prefix->kind.tag != tracer::TracerKind::Tag::Names) {
    for (const Interpretation& candidate : record.prefix->candidates)
      if (candidate.result.tag == Tag::Subprogram) out.push_back(candidate.result.entity);
    return out;
  }
  // Declarations taken directly from a name or an operator: those that take as many arguments as the call
  // has (formals with defaults may be left out), else all.
  if (!subprograms) return out;
  for (EntityRef declaration : *subprograms) {
    std::optional<SubprogramSignature> signature = signature_of(context, declaration);
    if (signature && takes_argument_count(*signature, record.arguments.size())) out.push_back(declaration);
  }
  if (out.empty()) out = *subprograms;
  if (!record.prefix)
    if (std::vector<EntityRef> operators = operator_candidates(context, record, out); !operators.empty())
      return operators;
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

// Declared files.
#include "elaboration/files.h"

#include "design/layouts.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/values.h"
#include "lowering/files/file_objects.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/leaves.h"
#include "util/utf8.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using Done = util::Result<util::Unit, ElaborationError>;

// The external name as text: bytes that are no UTF-8 show as U+FFFD.
std::string name_text(std::string_view name) {
  std::string text;
  while (!name.empty()) {
    if (std::optional<std::uint32_t> code_point = util::next_code_point(name)) {
      util::append_utf8(text, *code_point);
    } else {
      util::append_utf8(text, 0xFFFD);
      name.remove_prefix(1);
    }
  }
  return text;
}

Done opened(Environment& environment, const PendingFileOpen& open, runtime::files::OpenStatus status) {
  if (status == runtime::files::OpenStatus::OpenOk) return util::Unit{};
  return util::Err{environment.lowering.error_at(open.declaration, open.scope,
                                                 "file \"" + name_text(open.name) +
                                                     "\" could not be opened (" +
                                                     std::string(runtime::files::status_name(status)) + ")")};
}

// Enters the file ID in the file table of the scope; answers its scoped ID, the same for every instance.
std::uint32_t enter_file(Environment& environment, EntityRef declaration, std::uint32_t scope, bool global,
                         std::uint64_t file) {
  runtime::module::Module& module = environment.module;
  auto& planned = environment.lowering.files;
  runtime::module::ScopeTables& tables =
      global ? module.global_scope : module.instance_scopes[runtime::module::index_of(scope)];
  // Entry 0 stays unused, as in the instance tables.
  if (tables.files.empty()) tables.files.emplace_back();
  std::uint32_t index = 0;
  if (auto found = planned.find(declaration); found != planned.end()) {
    index = runtime::module::scoped_index(found->second);
  } else {
    index = static_cast<std::uint32_t>(tables.files.size());
    TAVIK_ASSERT(index < 0x7FFFFFFFu, "too many scoped IDs");
    planned.emplace(declaration, global ? ~index & 0x7FFFFFFFu : ~index);
  }
  runtime::module::grow_to(tables.files, index).file_id = file;
  return planned.at(declaration);
}

// The open kind of a declared file: static, or computed at elaboration.
util::Result<std::uint64_t, ElaborationError> open_kind(Environment& environment, EntityRef declaration,
                                                        std::uint32_t scope, EntityRef kind) {
  if (std::optional<std::uint64_t> position = lowering::files::static_open_kind(environment.store, kind))
    return *position;
  function0::Function0 function(environment, {declaration, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  std::optional<lowering::values::StaticScalarSubtype> subtype = lowering::values::static_scalar_subtype(
      lowering, lowering::composites::expression_type(lowering, kind));
  if (!subtype) return util::Err{lowering.error_at(kind, "an open kind is no FILE_OPEN_KIND")};
  auto value = lowering::values::lower_scalar(lowering, kind);
  if (!value) return util::Err{std::move(value).error()};
  auto run = function.run_scalar(*value, lowering::ScalarValue::immediate(subtype->layout));
  if (!run) return util::Err{std::move(run).error()};
  return run->word;
}

// The external name of a declared file: static, or computed at elaboration (a generic, a function call).
util::Result<std::string, ElaborationError> external_name(Environment& environment, EntityRef declaration,
                                                          std::uint32_t scope, EntityRef name) {
  function0::Function0 function(environment, {declaration, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  if (std::optional<std::string> text = lowering::files::static_logical_name(lowering, name)) return *text;
  auto value = lowering::values::lower_string(lowering, name);
  if (!value) return util::Err{std::move(value).error()};
  auto run = function.run_composite(*value);
  if (!run) return util::Err{std::move(run).error()};
  design::layouts::ReadOnlyMemory memory(environment.module);
  std::string text;
  for (std::uint64_t position : mir::layouts::collect_values(
           memory, run->layout, memory::make_address(memory::Segment::ReadOnlyHeap, run->data)))
    text += static_cast<char>(position);
  return text;
}

}  // namespace

Done elaborate_file(Environment& environment, EntityRef declaration, std::uint32_t scope, bool global) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(declaration);
  const auto* file = node != nullptr ? node->get_if<vhdl_ast::FileDeclaration>() : nullptr;
  if (file == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(declaration) + " is no file declaration")};
  std::uint64_t id = 0;
  {
    function0::Function0 function(environment, {declaration, scope});
    lowering::FunctionLowering& lowering = function.lowering();
    auto element = lowering::files::file_element(
        lowering, lowering::values::object_subtype(environment.store, declaration), declaration);
    if (!element) return util::Err{std::move(element).error()};
    std::uint64_t layout = 0;
    if (element->layout.is_immediate()) {
      layout = element->layout.immediate_word();
    } else {
      // An element subtype whose bounds depend on generics gets its layout at elaboration.
      auto run = function.run_scalar(lowering::ScalarValue::immediate(0), element->layout);
      if (!run) return util::Err{std::move(run).error()};
      layout = run->layout;
    }
    id = environment.module.files.create(layout, element->is_binary, element->unconstrained);
  }
  enter_file(environment, declaration, scope, global, id);
  if (!file->open_information.is_some()) return util::Unit{};
  const vhdl_ast::Node* information_node =
      environment.store.vhdl_node(EntityRef{declaration.unit, file->open_information});
  const auto* information =
      information_node != nullptr ? information_node->get_if<vhdl_ast::FileOpenInformation>() : nullptr;
  if (information == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(declaration) + " is no file open information")};
  std::uint64_t kind = 0;
  if (information->open_kind.is_some()) {
    auto position =
        open_kind(environment, declaration, scope, EntityRef{declaration.unit, information->open_kind});
    if (!position) return util::Err{std::move(position).error()};
    if (static_cast<std::int64_t>(*position) < 0 || *position > 0xFFFFFFFFu)
      return util::Err{
          environment.lowering.error_at(declaration, scope, "FILE_OPEN_KIND position out of range")};
    kind = *position;
  }
  auto name =
      external_name(environment, declaration, scope, EntityRef{declaration.unit, information->logical_name});
  if (!name) return util::Err{std::move(name).error()};
  PendingFileOpen open{id, std::move(*name), static_cast<std::uint32_t>(kind), declaration, scope};
  runtime::files::Files& files = environment.module.files;
  if (kind == 0) return opened(environment, open, files.open(open.file, open.name, open.kind));
  if (auto deferred = opened(environment, open, files.open_deferred(open.file, open.name, open.kind));
      !deferred)
    return deferred;
  environment.pending_file_opens.push_back(std::move(open));
  return util::Unit{};
}

Done open_pending_files(Environment& environment) {
  std::vector<PendingFileOpen> pending = std::move(environment.pending_file_opens);
  environment.pending_file_opens.clear();
  for (const PendingFileOpen& open : pending)
    if (auto created = opened(environment, open, environment.module.files.create_deferred(open.file));
        !created)
      return created;
  return util::Unit{};
}

}  // namespace elaboration

// Operand access: the locals and frame areas that each instruction and terminator reads and writes.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "mir/instruction.h"
#include "mir/terminator.h"

namespace optimize {

using mir::Instruction;
using mir::LocalIndex;
using mir::ScalarSource;

// Number of locals of a call-stack layout, and of a record layout with `fields` fields.
inline constexpr std::uint32_t LAYOUT_WORDS = 5;
constexpr std::uint64_t record_layout_words(std::size_t fields) { return 5 + 2 * std::uint64_t{fields}; }

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T, std::size_t N>
struct IsVector<mir::SmallList<T, N>> : std::true_type {};

// Calls f(ScalarSource&) for every scalar operand held by the read operand `value`.
template <class T, class F>
void visit_sources(T& value, F& f) {
  using U = std::remove_const_t<T>;
  if constexpr (std::is_same_v<U, ScalarSource>) {
    f(value);
  } else if constexpr (std::is_same_v<U, mir::CompositeSource>) {
    f(value.base);
    f(value.layout);
  } else if constexpr (std::is_same_v<U, mir::Storage>) {
    if (value.kind == mir::Storage::Kind::Pointer) f(value.pointer);
  } else if constexpr (std::is_same_v<U, mir::DelayMechanism>) {
    if (value.kind == mir::DelayMechanism::Kind::Reject) f(value.limit);
  } else if constexpr (std::is_same_v<U, mir::WaitTriggers>) {
    if (value.timeout) f(value.timeout->time);
    if (value.dynamic) {
      for (auto& s : value.dynamic->scalars) f(s);
      for (auto& c : value.dynamic->composites) visit_sources(c, f);
    }
  } else if constexpr (std::is_same_v<U, mir::Transaction>) {
    f(value.value_base);
    f(value.value_layout);
    f(value.delay);
  } else if constexpr (std::is_same_v<U, mir::ScalarTransaction>) {
    f(value.value);
    f(value.delay);
  } else if constexpr (std::is_same_v<U, mir::RecordFieldInfo>) {
    f(value.size);
    f(value.inner_layout);
  } else if constexpr (std::is_same_v<U, mir::ConcatOperand>) {
    if (value.kind == mir::ConcatOperand::Kind::Scalar)
      f(value.scalar);
    else
      visit_sources(value.composite, f);
  } else if constexpr (IsOptional<U>::value) {
    if constexpr (std::is_same_v<typename U::value_type, ScalarSource>) {
      if (value) f(*value);
    }
  } else if constexpr (IsVector<U>::value) {
    using E = std::remove_cvref_t<decltype(*value.begin())>;
    if constexpr (!std::is_same_v<E, LocalIndex>) {
      for (auto& element : value) visit_sources(element, f);
    }
  }
}

// Calls f(LocalIndex&) for every local written as a value by the result operand `value`.
template <class T, class F>
void visit_write_operand(T& value, F& f) {
  using U = std::remove_const_t<T>;
  if constexpr (std::is_same_v<U, LocalIndex>) {
    f(value);
  } else if constexpr (std::is_same_v<U, mir::CompositeTarget>) {
    f(value.base);
    f(value.layout);
  } else if constexpr (std::is_same_v<U, mir::ArrayResult>) {
    visit_write_operand(value.target, f);
  } else if constexpr (std::is_same_v<U, mir::IeeeResult>) {
    if (value.kind == mir::IeeeResult::Kind::Scalar)
      f(value.scalar);
    else
      visit_write_operand(value.array, f);
  } else if constexpr (std::is_same_v<U, std::optional<LocalIndex>>) {
    if (value) f(*value);
  } else if constexpr (std::is_same_v<U, mir::CallResults>) {
    for (auto& local : value) f(local);
  }
}

template <class K>
constexpr bool IS_PROCESS_DATA =
    std::is_same_v<K, mir::ins::LoadProcessData> || std::is_same_v<K, mir::ins::StoreProcessData>;

// The fields of `kind` read as operands, in field order; `Store::source` is a read LocalIndex.
// Calls f(ScalarSource&) for every scalar read operand of `kind` in field order (Store's source aside).
template <class K, class F>
void kind_sources(K& kind, F& f) {
  using U = std::remove_const_t<K>;
  if constexpr (std::is_same_v<U, mir::ins::Store>) {
    f(kind.target_address);
  } else if constexpr (!IS_PROCESS_DATA<U>) {
    kind.for_each_field([&](const char*, auto& field) { visit_sources(field, f); });
  }
}

// Calls f(LocalIndex&) for every local read by `kind`, in field order; Store's source is a read local.
template <class K, class F>
void kind_reads(K& kind, F& f) {
  using U = std::remove_const_t<K>;
  if constexpr (std::is_same_v<U, mir::ins::Store>) f(kind.source);
  if constexpr (std::is_const_v<K>) {
    auto source = [&](const ScalarSource& s) {
      if (s.is_local()) {
        LocalIndex local = s.local_index();
        f(local);
      }
    };
    kind_sources(kind, source);
  } else {
    auto source = [&](ScalarSource& s) {
      if (s.is_local()) {
        LocalIndex local = s.local_index();
        f(local);
        if (local != s.local_index()) s = ScalarSource::local(local);
      }
    };
    kind_sources(kind, source);
  }
}

template <class K, class F>
void kind_writes(K& kind, F& f) {
  using U = std::remove_const_t<K>;
  if constexpr (!std::is_same_v<U, mir::ins::Store> && !IS_PROCESS_DATA<U>) {
    kind.for_each_field([&](const char*, auto& field) { visit_write_operand(field, f); });
  }
}

// Calls f(first, count) for every frame area that `kind` writes.
template <class K, class F>
void kind_frame_buffers(const K& kind, F&& f) {
  if constexpr (requires { kind.storage; }) {
    if (kind.storage.kind == mir::Storage::Kind::CallStack) {
      f(kind.storage.first.value, std::uint64_t{LAYOUT_WORDS});
      if constexpr (std::is_same_v<K, mir::ins::CreateRecordLayout>)
        f(kind.storage.first.value, record_layout_words(kind.fields.size()));
    }
  }
  if constexpr (requires { kind.result.buffer; }) {
    if (kind.result.buffer) f(kind.result.buffer->first.value, std::uint64_t{kind.result.buffer->words()});
  }
  if constexpr (std::is_same_v<K, mir::ins::CallIeee>) {
    if (kind.result.kind == mir::IeeeResult::Kind::Array && kind.result.array.buffer)
      f(kind.result.array.buffer->first.value, std::uint64_t{kind.result.array.buffer->words()});
  }
}

// Calls f(LocalIndex) for the `words` locals from `first` on that a 32-bit index can name.
template <class F>
void each_local(std::uint64_t first, std::uint64_t words, F&& f) {
  for (std::uint64_t i = 0; i < words && first + i < 0xFFFFFFFFull; ++i)
    f(LocalIndex{static_cast<std::uint32_t>(first + i)});
}

}  // namespace detail

// Calls f(LocalIndex) for every local the instruction reads, the range of StoreProcessData last.
template <class F>
void reads(const Instruction& instruction, F&& f) {
  auto visitor = [&](LocalIndex local) { f(local); };
  instruction.visit([&](const auto& kind) {
    detail::kind_reads(kind, visitor);
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (std::is_same_v<K, mir::ins::StoreProcessData>) {
      detail::each_local(kind.first.value, kind.words, f);
    }
  });
}

// Calls f(LocalIndex) for every local the instruction writes as a value, the range of LoadProcessData
// included.
template <class F>
void writes(const Instruction& instruction, F&& f) {
  auto visitor = [&](LocalIndex local) { f(local); };
  instruction.visit([&](const auto& kind) {
    detail::kind_writes(kind, visitor);
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (std::is_same_v<K, mir::ins::LoadProcessData>) {
      detail::each_local(kind.first.value, kind.words, f);
    }
  });
}

// Calls f(first, count) for every frame area the instruction writes as a whole.
template <class F>
void frame_buffers(const Instruction& instruction, F&& f) {
  instruction.visit([&](const auto& kind) { detail::kind_frame_buffers(kind, f); });
}

// Calls f(start, end) for every half-open range of locals the instruction writes: locals, process-data
// ranges and frame areas. Ends saturate at 2^32 - 1.
template <class F>
void written_ranges(const Instruction& instruction, F&& f) {
  auto range = [&](std::uint64_t first, std::uint64_t count) {
    std::uint64_t end = first + count;
    f(first, end > 0xFFFFFFFFull ? 0xFFFFFFFFull : end);
  };
  instruction.visit([&](const auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (std::is_same_v<K, mir::ins::LoadProcessData>) {
      if (kind.words != 0) range(kind.first.value, kind.words);
    } else if constexpr (std::is_same_v<K, mir::ins::CreateRecordLayout>) {
      bool on_stack = kind.storage.kind == mir::Storage::Kind::CallStack;
      if (on_stack) range(kind.storage.first.value, LAYOUT_WORDS);
      range(kind.result.value, 1);
      if (on_stack) range(kind.storage.first.value, record_layout_words(kind.fields.size()));
    } else {
      if constexpr (requires { kind.storage; }) {
        if (kind.storage.kind == mir::Storage::Kind::CallStack) range(kind.storage.first.value, LAYOUT_WORDS);
      }
      auto local = [&](LocalIndex l) { range(l.value, 1); };
      detail::kind_writes(kind, local);
      if constexpr (!requires { kind.storage; }) {
        detail::kind_frame_buffers(kind, range);
      }
    }
  });
}

// Hands out, for renaming in place, every local that `reads` or `writes` reports, except process-data
// ranges and frame areas.
template <class F>
void locals_mut(Instruction& instruction, F&& f) {
  auto visitor = [&](LocalIndex& local) { f(local); };
  instruction.visit([&](auto& kind) {
    detail::kind_reads(kind, visitor);
    detail::kind_writes(kind, visitor);
  });
}

// Calls f(ScalarSource&) for every scalar read operand, in field order, for rewriting reads. Store's source
// (always a local) and process-data ranges are not scalar operands.
template <class F>
void scalar_reads_mut(Instruction& instruction, F&& f) {
  instruction.visit([&](auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (!detail::IS_PROCESS_DATA<K>) detail::kind_sources(kind, f);
  });
}

// Successors of a terminator in visiting order: Jump target; Branch taken then not_taken; Wait resume.
template <class F>
void successors(const mir::Terminator& terminator, F&& f) {
  if (auto* jump = terminator.get_if<mir::term::Jump>()) {
    f(jump->target);
  } else if (auto* branch = terminator.get_if<mir::term::Branch>()) {
    f(branch->taken);
    f(branch->not_taken);
  } else if (auto* wait = terminator.get_if<mir::term::Wait>()) {
    f(wait->resume);
  }
}

template <class F>
void successors_mut(mir::Terminator& terminator, F&& f) {
  if (auto* jump = terminator.get_if<mir::term::Jump>()) {
    f(jump->target);
  } else if (auto* branch = terminator.get_if<mir::term::Branch>()) {
    f(branch->taken);
    f(branch->not_taken);
  } else if (auto* wait = terminator.get_if<mir::term::Wait>()) {
    f(wait->resume);
  }
}

// The frame's parameter and result counts that a Return reads.
struct ReturnLocals {
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;
};

// Calls f(LocalIndex) for every local the terminator reads.
template <class F>
void terminator_reads(const mir::Terminator& terminator, ReturnLocals frame, F&& f) {
  if (auto* branch = terminator.get_if<mir::term::Branch>()) {
    if (branch->condition.is_local()) f(branch->condition.local_index());
  } else if (auto* wait = terminator.get_if<mir::term::Wait>()) {
    auto source = [&](const ScalarSource& s) {
      if (s.is_local()) f(s.local_index());
    };
    detail::visit_sources(wait->wait.triggers, source);
  } else if (terminator.is<mir::term::Return>()) {
    detail::each_local(frame.parameters, frame.results, f);
  }
}

// Whether the instruction is one of the six kinds that end a block.
inline bool ends_block(const Instruction& instruction) { return mir::ends_block(instruction.opcode()); }

}  // namespace optimize

// Test support: layouts and values on the temp stack of a bare interpreter context.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/module/module.h"

namespace runtime::interpreter::test {

inline constexpr std::uint32_t U8 = 0, I8 = 1, I16 = 3, I32 = 5;
inline constexpr std::uint64_t WIDTH[] = {1, 1, 2, 2, 4, 4, 8};

class Values {
 public:
  Values() : owner_(module::Module::create({}).value()) { context.module = owner_.get(); }
  ~Values() { temp_stack::give_back(std::move(context.temp)); }

  std::uint64_t discrete(std::uint32_t access, std::int64_t left = -1000, std::int64_t right = 1000) {
    return create_scalar_layout(context, static_cast<std::uint64_t>(left), static_cast<std::uint64_t>(right),
                                left <= right, access, {});
  }
  std::uint64_t range(std::uint32_t access, std::int64_t left, std::int64_t right, bool ascending) {
    return create_scalar_layout(context, static_cast<std::uint64_t>(left), static_cast<std::uint64_t>(right),
                                ascending, access, {});
  }
  std::uint64_t real(double left = -1e300, double right = 1e300) {
    return create_scalar_layout(context, std::bit_cast<std::uint64_t>(left),
                                std::bit_cast<std::uint64_t>(right), true, mir::ScalarLayoutKind::FP_WORD,
                                {});
  }
  std::uint64_t array(std::uint64_t element, std::uint64_t element_size, std::int64_t left,
                      std::int64_t right, bool ascending = true) {
    return *create_array_layout(context, element_size, static_cast<std::uint64_t>(left),
                                static_cast<std::uint64_t>(right), ascending, element, {});
  }
  // A vector of `values` stored with `access` in an array of the given bounds.
  std::pair<std::uint64_t, std::uint64_t> vector(std::uint32_t access, std::vector<std::int64_t> values,
                                                 std::int64_t left = 0, bool ascending = true) {
    std::int64_t n = static_cast<std::int64_t>(values.size());
    std::int64_t right = ascending ? left + n - 1 : left - n + 1;
    std::uint64_t layout = array(discrete(access), WIDTH[access], left, right, ascending);
    std::uint64_t base = place(values.size() * WIDTH[access]);
    for (std::size_t i = 0; i < values.size(); ++i)
      write_discrete(at(base) + i * WIDTH[access], access, static_cast<std::uint64_t>(values[i]));
    return {base, layout};
  }
  std::pair<std::uint64_t, std::uint64_t> reals(std::vector<double> values) {
    std::uint64_t layout = array(real(), 8, 0, static_cast<std::int64_t>(values.size()) - 1);
    std::uint64_t base = place(values.size() * 8);
    if (!values.empty()) std::memcpy(at(base), values.data(), values.size() * 8);
    return {base, layout};
  }
  std::pair<std::uint64_t, std::uint64_t> text(std::string_view bytes) {
    std::vector<std::int64_t> values(bytes.begin(), bytes.end());
    return vector(U8, values, 1);
  }
  std::uint64_t place(std::uint64_t bytes) {
    return context.temp.allocate(std::max<std::uint64_t>(bytes, 8))->address;
  }
  std::byte* at(std::uint64_t address) { return native_pointer(context, address, "value"); }
  std::int64_t element(std::uint64_t base, std::uint32_t access, std::uint32_t k) {
    return static_cast<std::int64_t>(read_discrete(at(base) + k * WIDTH[access], access));
  }

  InterpreterContext context;

 private:
  std::unique_ptr<module::Module> owner_;
};

}  // namespace runtime::interpreter::test

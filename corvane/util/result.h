// Result<T, E>: a value or an error, returned by every operation that can fail.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "util/fatal.h"

namespace util {

template <class E>
struct Err {
  constexpr explicit Err(E e) : error(std::move(e)) {}
  E error;
};

template <class E>
Err(E) -> Err<E>;

struct Unit {
  friend bool operator==(Unit, Unit) = default;
};

template <class T, class E>
class [[nodiscard]] Result {
 public:
  using value_type = T;
  using error_type = E;

  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class F>
  requires std::is_constructible_v<E, F&&> Result(Err<F> error)
      : state_(std::in_place_index<1>, std::move(error.error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    TAVIK_ASSERT(ok(), "value() is only read from a successful result");
    return *std::get_if<0>(&state_);
  }
  const T& value() const& {
    TAVIK_ASSERT(ok(), "value() is only read from a successful result");
    return *std::get_if<0>(&state_);
  }
  T&& value() && {
    TAVIK_ASSERT(ok(), "value() is only read from a successful result");
    return std::move(*std::get_if<0>(&state_));
  }
  const E& error() const& {
    TAVIK_ASSERT(!ok(), "error() is only read from a failed result");
    return *std::get_if<1>(&state_);
  }
  E&& error() && {
    TAVIK_ASSERT(!ok(), "error() is only read from a failed result");
    return std::move(*std::get_if<1>(&state_));
  }

  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

 private:
  std::variant<T, E> state_;
};

// Result of an operation that returns nothing on success.
template <class E>
using Status = Result<Unit, E>;

}  // namespace util

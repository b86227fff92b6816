#pragma once
// Force-included into every source of the WebAssembly build (-include): what
// the C++20 library of that build (emscripten's libc++ 14) lacks and the
// program uses, declared where the standard puts it. Nothing here is compiled
// into the native program.
// - std::from_chars for float and double (float_from_chars.h);
// - std::to_chars for float and double, shortest and with a precision
//   (float_to_chars.h);
// - std::bit_cast, by the compiler's own builtin.

#ifdef __cplusplus
#include <bit>
#include <charconv>
#include <type_traits>

#include "float_from_chars.h"
#include "float_to_chars.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return korvex_compat::floating_from_chars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return korvex_compat::floating_from_chars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return korvex_compat::shortest_to_chars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return korvex_compat::shortest_to_chars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
  return korvex_compat::precision_to_chars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  return korvex_compat::precision_to_chars(first, last, value, format, precision);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif

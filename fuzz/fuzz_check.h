#pragma once
// A rule every fuzz input must keep; a broken one prints what broke and
// aborts, which libFuzzer reports with the input (and saves it as a crash).

#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvex::fuzz {

[[noreturn]] inline void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

inline void check(bool kept, const std::string& what) {
  if (!kept) broken(what);
}

/// The bytes as a C string literal's contents, for messages.
inline std::string printable(const std::string& bytes) {
  std::string out;
  for (unsigned char ch : bytes) {
    if (ch >= 32 && ch < 127 && ch != '\\' && ch != '"') {
      out += static_cast<char>(ch);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", ch);
      out += escape;
    }
  }
  return out;
}

}  // namespace korvex::fuzz

#pragma once
// Short, readable names for the cases of parameterised tests, so a test's
// name says which case it runs ("Limits/SeriesGapVoltage.CountOrRefusal/4999")
// instead of its position in the table.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace korvex::testing {

/// A typed answer as a test name: letters and digits kept, "." as "_", a
/// sign as "minus_"/"plus_", "\n" as "_then_", anything else as "_"; an
/// empty answer as "empty".
inline std::string typed_case_name(std::string_view typed) {
  std::string name;
  for (const char ch : typed) {
    if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
      name += ch;
    } else if (ch == '-') {
      name += "minus_";
    } else if (ch == '+') {
      name += "plus_";
    } else if (ch == '\n') {
      name += "_then_";
    } else {
      name += '_';
    }
  }
  return name.empty() ? "empty" : name;
}

/// The name generator for cases that carry their own `name`.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace korvex::testing

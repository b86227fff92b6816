#pragma once
// The pieces of JSON and CSV output. Numbers are the single-precision
// working values in their shortest round-trip form (333.34067, not
// 333.3406677246094): read back as a single, each is exactly the value the
// dialogue shows rounded. A value a design did not reach (kNotComputed) is
// null in JSON and an empty field in CSV.

#include <string>
#include <string_view>

namespace korvex {

/// The shortest decimal text that reads back as exactly `value`.
void append_shortest(std::string& out, float value);

/// A JSON number, or null for NaN.
void append_json_number(std::string& out, float value);
/// A JSON string with its quotes, escaped.
void append_json_string(std::string& out, std::string_view text);

/// A CSV number, or nothing for NaN.
void append_csv_number(std::string& out, float value);
/// A CSV field, quoted as RFC 4180 asks when it holds a comma, a quote or a
/// line end (a quote is then doubled).
void append_csv_text(std::string& out, std::string_view text);

}  // namespace korvex

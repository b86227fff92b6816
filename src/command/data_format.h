#pragma once
// The pieces of JSON and CSV output. Numbers are the single-precision
// working values in their shortest round-trip form (333.34067, not
// 333.3406677246094): read back as a single, each is exactly the value the
// dialogue shows rounded. A value a design did not reach (kNotComputed) is
// null in JSON and an empty field in CSV.

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace korvex {

/// The room write_shortest needs after `at`: the text is at most 15
/// characters ("-1.23456789e+38"), but the digits are moved in fixed-size
/// copies that may write scratch characters beyond it, up to this many from
/// `at`.
inline constexpr std::size_t kShortestRoom = 48;

/// Writes the shortest decimal text that reads back as exactly `value` at
/// `at` and returns its end. It is the text std::to_chars writes for a float
/// without a format, byte for byte: the shortest digits (the nearest to the
/// value where several are as short), plain or with an exponent, whichever
/// has fewer characters, plain on a tie; a plain whole number exactly.
/// "inf", "nan" and their signed forms as to_chars has them.
char* write_shortest(char* at, float value);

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

/// One row of output gathered in a block on the stack and appended to a
/// string in one piece: a row of many small fields costs one string append,
/// not one per field, and no allocation. A row longer than the block goes out
/// in several appends; nothing is lost.
class RowText {
 public:
  // The block is filled as the row is written and only what was written is
  // read: clearing its kilobyte for every row would cost more than the row.
  // cppcheck-suppress uninitMemberVar
  explicit RowText(std::string& out) : out_(out) {}
  RowText(const RowText&) = delete;
  RowText& operator=(const RowText&) = delete;

  void put(char ch) {
    make_room(1);
    *at_++ = ch;
  }
  void put(std::string_view text) {
    if (text.size() > kBlock) return put_long(text);
    make_room(text.size());
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  /// A CSV number, or nothing for NaN.
  void csv_number(float value) {
    if (std::isnan(value)) return;
    make_room(kShortestRoom);
    at_ = write_shortest(at_, value);
  }
  /// A CSV field, quoted as append_csv_text quotes it.
  void csv_text(std::string_view text);
  /// `text`, a blank and `more` as one CSV field, quoted as a whole.
  void csv_text(std::string_view text, std::string_view more);

  /// Appends the row gathered so far to the string. Call it when the row is
  /// complete: what is still in the block when the RowText ends is dropped.
  void finish() { spill(); }

 private:
  static constexpr std::size_t kBlock = 1024;
  void make_room(std::size_t n) {
    if (static_cast<std::size_t>(block_ + kBlock - at_) < n) spill();
  }
  void spill() {
    out_.append(block_, static_cast<std::size_t>(at_ - block_));
    at_ = block_;
  }
  void put_long(std::string_view text);
  void quoted_csv(std::string_view text);

  std::string& out_;
  char* at_ = block_;
  char block_[kBlock];
};

}  // namespace korvex

#pragma once
// Checks on everything a whole-program run writes, shared by the dialogue
// monkey and the program fuzzer: no row longer than 80 characters, no
// infinity or NaN shown as "inf" or "nan" in the program's own text, and no
// output that runs on without the program asking for input.

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/stream_backend.h"

namespace korvex::testing {

/// True when `text` holds "inf", "infinity" or "nan" (any case) as a word of
/// its own, i.e. not inside a longer word such as "information" or "nanny".
bool has_not_a_number_word(std::string_view text);

/// Stream mode that watches what is written. The echo of a typed line is
/// left out of the word check (a user may type "nan"; the program must not
/// show it as a number) but counts for the row length. More than
/// `output_limit` characters written between two input lines stop the run
/// as an end of input, and are reported as a fault.
class CheckingBackend : public StreamBackend {
 public:
  CheckingBackend(LineSource& input, ByteSink& output, std::size_t output_limit = 1u << 20)
      : StreamBackend(input, output), output_limit_(output_limit) {}

  std::string read_line(Screen& screen) override;
  void written(char ch) override;
  void line_advanced() override;
  void cleared() override;

  /// The first fault seen, with the row it was seen in; empty when none.
  const std::string& fault() const { return fault_; }
  /// The number of input lines the program read.
  int lines_read() const { return lines_read_; }

 private:
  void end_row();
  void note_fault(const std::string& what);

  std::size_t output_limit_;
  std::size_t written_since_input_ = 0;
  bool echoing_ = false;
  std::size_t row_length_ = 0;
  std::string row_text_;  ///< the row's own text, a typed line's echo as one NUL
  std::string fault_;
  int lines_read_ = 0;
};

/// The first fault in printed bytes (lines ending in CR LF): a line longer
/// than 80 characters or one with "inf" or "nan" as a word; empty when none.
std::string printed_fault(std::string_view printed);

}  // namespace korvex::testing

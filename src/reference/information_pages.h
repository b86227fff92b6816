#pragma once
// The ten help pages of the program information section. Each page is
// described by the steps of its screen, top to bottom, so that the drawing
// routine only follows the description.

#include <span>
#include <string_view>

namespace korvex {

/// One step of a help page's screen.
struct PageStep {
  enum class Kind {
    Title,  ///< the page's title line (in yellow)
    Blank,  ///< one blank line
    Cyan,   ///< the text colour goes back to light cyan
    Text,   ///< `lines` as written: a paragraph, or the contact block of page 10
  };
  Kind kind;
  std::span<const std::string_view> lines = {};
};

struct InformationPage {
  /// Shown as written, its leading spaces included.
  std::string_view title;
  std::span<const PageStep> layout;
  std::string_view closing_question;
};

inline constexpr int kInformationPageCount = 10;

/// Page `number`, from 1 to kInformationPageCount, as numbered in the help menu.
const InformationPage& information_page(int number);

}  // namespace korvex

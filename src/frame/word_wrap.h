#pragma once
// A text broken into rows of a given width between its words, for the
// terminal's own notices (the console's rows keep their fixed layout).

#include <string>
#include <string_view>
#include <vector>

namespace korvex {

/// The rows of `text` at most `width` characters long, each made of whole
/// words with one blank between them; a word longer than a row is cut at the
/// row's end. Nothing for a width below 1.
std::vector<std::string> wrap_words(std::string_view text, int width);

}  // namespace korvex

#pragma once
// Small helpers for reading the stream transcripts of the gap sections.

#include <string>
#include <string_view>

namespace korvex::testing {

/// What follows the first occurrence of `marker` in `transcript` (empty when
/// the marker is missing, so that a comparison against it fails visibly).
inline std::string after(std::string_view transcript, std::string_view marker) {
  const std::size_t at = transcript.find(marker);
  if (at == std::string_view::npos) return "<" + std::string(marker) + " not found>";
  return std::string(transcript.substr(at + marker.size()));
}

/// A text placed at `column` (counted from 1) of a fresh line.
inline std::string at_column(int column, std::string_view text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

}  // namespace korvex::testing

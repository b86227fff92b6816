#pragma once
// The known name a mistyped one was most likely meant to be, for a usage
// message's "did you mean": the nearest within two edits, where an edit is
// a letter put in, left out, changed, or two neighbours swapped.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace korvex {

/// The edits that turn `a` into `b` (neighbours swapped count as one).
std::size_t edit_distance(std::string_view a, std::string_view b);

/// The known name nearest to `given` if it is at most two edits away and
/// fewer edits than `given` has letters (so that "xy" is no "va"); of names
/// equally near, the first. Nothing for a name that is known as given.
std::optional<std::string_view> nearest_name(std::string_view given, std::span<const std::string_view> known);

}  // namespace korvex

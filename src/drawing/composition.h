#pragma once
// Several full-size drawings on one sheet, side by side at 1:1: a whole coil
// shows its primary from above beside its secondary from the side.

#include <span>
#include <string>
#include <string_view>

namespace korvex {

/// One sheet titled `title` holding `drawings` (documents written by
/// SvgDocument) from left to right, their tops aligned, `gap` inches apart,
/// each at its own full size. Their ids are kept apart by a prefix per
/// drawing ("d1-", "d2-", ...). An empty text for a drawing that is not one.
std::string side_by_side(std::span<const std::string> drawings, std::string_view title, double gap = 1.0);

}  // namespace korvex

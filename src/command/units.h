#pragma once
// The unit suffixes a number on the command line may carry ("500mm", "10nF",
// "15kV"), the kind of quantity each measures and its size, so that a value
// written in one unit is converted to the unit an option is declared in.
// Pure: no I/O.

#include <optional>
#include <string_view>

namespace korvex {

enum class UnitKind {
  None,  ///< a count, a gauge, or a unit with no suffixes of its own
  Length,
  Capacitance,
  Frequency,
  Current,
  Voltage,
  Power,
  Inductance,
  Resistance,
  Speed,
};

/// One suffix as it may be written, its kind and its size in the kind's
/// smallest unit (lengths in tenths of a millimetre, capacitances in pF, ...),
/// a whole number so that the factor between two units is an exact fraction.
struct UnitSuffix {
  std::string_view written;  ///< as the documentation shows it: "kHz", "uF"
  UnitKind kind;
  double size;
};

/// The suffix written, ASCII letters in any case ("khz", "KHZ", "kHz"; "µF"
/// and "uF"); nullptr for an unknown one.
const UnitSuffix* find_unit_suffix(std::string_view written);

/// The kind of an option's declared unit ("IN" a length, "KHZ" a frequency,
/// "MA" a current); None for a count ("") or a gauge ("GAUGE").
UnitKind unit_kind(std::string_view declared_unit);

/// What the kind is and the suffixes it takes, for a usage message:
/// "a length (in, ft, mm, cm, m)".
std::string_view unit_kind_wants(UnitKind kind);

/// A value written with `suffix` in the option's declared unit, at double
/// precision (the caller rounds it to single as every input is); nothing when
/// the suffix is of another kind than the declared unit.
std::optional<double> convert_to_unit(double value, const UnitSuffix& suffix, std::string_view declared_unit);

/// A number's text split at its unit: the suffix is the run of letters,
/// quotes and non-ASCII characters (µ, Ω) at the end, the number what stands
/// before it, blanks between them dropped. The suffix is empty when the text
/// ends in none.
struct NumberWithUnit {
  std::string_view number;
  std::string_view suffix;
};
NumberWithUnit split_unit_suffix(std::string_view text);

}  // namespace korvex

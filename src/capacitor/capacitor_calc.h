#pragma once
// The capacitor designs: a flat plate stack and a rolled pair of plates, each
// from its inputs to its verdict and values. The capacitance must come within
// 10 % of the wanted one; the voltage rating follows from the dielectric's
// thickness. Every value is a single-precision working value, rounded once
// when its step stores it. Pure; no I/O.

#include <span>
#include <string_view>

#include "capacitor/dielectric_table.h"
#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex::capacitor {

/// The capacitance line of both screens and both printed sheets.
inline constexpr std::string_view kTotalCapacitanceMask = "The total capacitance of this unit is #.### u.f.d.";
/// A stack out of the band; the plate count is what the user changes.
inline constexpr std::string_view kFlatTooLowMask =
    "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT #.### UFD.";
inline constexpr std::string_view kFlatTooHighMask =
    "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT #.### UFD.";
/// A roll out of the band; the plate area is what the user changes.
inline constexpr std::string_view kRolledTooHighMask =
    "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT #.### UFD.";
inline constexpr std::string_view kRolledTooLowMask =
    "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT #.### UFD.";

// ---- The flat plate stack -------------------------------------------------

/// In the order the dialogue asks them. Lengths in inches.
struct FlatPlateInputs {
  float wanted_capacitance = 0;    ///< uF
  float overlap_length = 0;        ///< inch
  float overlap_width = 0;         ///< inch
  float dielectric_choice = 0;     ///< the dielectric menu's number, 1 to 6
  float dielectric_thickness = 0;  ///< inch
  float plate_count = 0;           ///< a fraction is allowed: 2.5 plates are 1.5 gaps
};

/// A value the design did not reach is kNotComputed.
struct FlatPlateResults {
  float capacitance = kNotComputed;    ///< uF
  float rated_voltage = kNotComputed;  ///< volt, of an accepted stack
};

/// Which limit refused the stack, in the order the chain tests them.
enum class FlatPlateVerdict {
  Accepted,
  WantedCapacitanceTooLow,  ///< below 0.002 uF
  DielectricNotInTable,     ///< no menu number 1 to 6 exactly
  TooFewPlates,             ///< fewer than two
  CapacitanceTooLow,        ///< below 0.9 times the wanted capacitance
  CapacitanceTooHigh,       ///< above 1.1 times the wanted capacitance
  Fault,                    ///< a step was not a finite single (FlatPlateDesign::fault)
};

struct FlatPlateDesign {
  FlatPlateInputs inputs;
  FlatPlateVerdict verdict = FlatPlateVerdict::Accepted;
  Fault fault = Fault::None;
  const Dielectric* dielectric = nullptr;  ///< the accepted choice's row
  FlatPlateResults results;
};

// The checks the dialogue makes between its questions, the same the design makes.
/// WantedCapacitanceTooLow below 0.002 uF (0 included), otherwise Accepted.
FlatPlateVerdict check_wanted_capacitance(const FlatPlateInputs& inputs);
/// The fault of the plate area (length x width), Fault::None when it is a
/// finite single. Negative lengths are no fault: they make a negative area.
Fault plate_area_fault(const FlatPlateInputs& inputs);
/// DielectricNotInTable unless the choice is 1, 2, 3, 4, 5 or 6 exactly.
FlatPlateVerdict check_dielectric(const FlatPlateInputs& inputs);
/// TooFewPlates below two plates, otherwise Accepted.
FlatPlateVerdict check_plate_count(const FlatPlateInputs& inputs);

/// The whole chain in the dialogue's order: the wanted capacitance, the plate
/// area, the dielectric, the plate count, the capacitance, its fit to the
/// wanted one (0.9 to 1.1 times, both ends accepted) and the rated voltage. A
/// refused fit leaves the capacitance computed, so that a report shows what
/// the dialogue shows; a fault in the rating leaves the capacitance too.
FlatPlateDesign design_flat_plate_capacitor(const FlatPlateInputs& inputs);

/// "accepted", "too-few-plates", ... for data output.
std::string_view flat_plate_verdict_key(FlatPlateVerdict verdict);

/// The limits each design tests, in its order.
std::span<const DesignLimit> flat_plate_limits();
std::span<const DesignLimit> rolled_plate_limits();

/// The calculation's own words for a refusal (empty text for Accepted and
/// Fault). For a capacitance out of the band the text is a mask
/// (kFlatTooLowMask, kFlatTooHighMask) that the capacitance fills.
VerdictMessage flat_plate_message(FlatPlateVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<FlatPlateDesign>> flat_plate_fields();

// ---- The rolled pair of plates --------------------------------------------

/// In the order the dialogue asks them. Lengths in inches; the dielectric is
/// always low density polyethylene.
struct RolledPlateInputs {
  float dielectric_thickness = 0;  ///< inch
  float overlap_length = 0;        ///< inch
  float overlap_width = 0;         ///< inch
  float wanted_capacitance = 0;    ///< uF
};

/// A value the design did not reach is kNotComputed.
struct RolledPlateResults {
  float capacitance = kNotComputed;    ///< uF
  float rated_voltage = kNotComputed;  ///< volt, of an accepted roll
};

/// Which limit refused the roll, in the order the chain tests them.
enum class RolledPlateVerdict {
  Accepted,
  WantedCapacitanceTooLow,  ///< below 0.002 uF
  CapacitanceTooHigh,       ///< above 1.1 times the wanted capacitance
  CapacitanceTooLow,        ///< below 0.9 times the wanted capacitance
  Fault,                    ///< a step was not a finite single (RolledPlateDesign::fault)
};

struct RolledPlateDesign {
  RolledPlateInputs inputs;
  RolledPlateVerdict verdict = RolledPlateVerdict::Accepted;
  Fault fault = Fault::None;
  RolledPlateResults results;
};

// The checks the dialogue makes between its questions, the same the design makes.
/// The fault of the plate area (length x width), Fault::None when it is a
/// finite single.
Fault plate_area_fault(const RolledPlateInputs& inputs);
/// WantedCapacitanceTooLow below 0.002 uF (0 included), otherwise Accepted.
RolledPlateVerdict check_wanted_capacitance(const RolledPlateInputs& inputs);

/// The whole chain in the dialogue's order: the plate area, the wanted
/// capacitance, the capacitance, its fit to the wanted one (0.9 to 1.1 times,
/// both ends accepted) and the rated voltage. A refused fit leaves the
/// capacitance computed; a fault in the rating leaves the capacitance too.
RolledPlateDesign design_rolled_plate_capacitor(const RolledPlateInputs& inputs);

/// "accepted", "capacitance-too-high", ... for data output.
std::string_view rolled_plate_verdict_key(RolledPlateVerdict verdict);

/// The calculation's own words for a refusal (empty text for Accepted and
/// Fault). For a capacitance out of the band the text is a mask
/// (kRolledTooHighMask, kRolledTooLowMask) that the capacitance fills.
VerdictMessage rolled_plate_message(RolledPlateVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<RolledPlateDesign>> rolled_plate_fields();

}  // namespace korvex::capacitor

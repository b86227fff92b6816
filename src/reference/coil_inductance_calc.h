#pragma once
// Wheeler's approximations for the inductance of air-cored coils, dimensions
// in inches and results in microhenries: the single-layer solenoid and the
// flat spiral of the formula sub-menu, each as one design. Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"

namespace korvex {

// ---- Single-layer solenoid -------------------------------------------------

struct SolenoidCoilInputs {
  float diameter = 0;  ///< inch
  float turns = 0;
  float length = 0;  ///< inch, winding length
};

struct SolenoidCoilResults {
  float inductance_uh = kNotComputed;  ///< microhenry
};

/// A solenoid is never refused: its length limit is a warning only
/// (SolenoidCoil::too_long). Negative dimensions go into the formula.
enum class SolenoidCoilVerdict {
  Accepted,
  Fault,  ///< a step was not a finite single (SolenoidCoil::fault)
};

struct SolenoidCoil {
  SolenoidCoilInputs inputs;
  SolenoidCoilVerdict verdict = SolenoidCoilVerdict::Accepted;
  Fault fault = Fault::None;
  /// Longer than four diameters (8 x radius below the length): warned
  /// about, and the inductance is still worked out.
  bool too_long = false;
  SolenoidCoilResults results{};
};

/// The warning of a solenoid longer than four diameters.
inline constexpr std::string_view kSolenoidTooLongWarning = "COIL IS TOO LONG, INCREASE DIA. OR SHORTEN";

/// The whole chain in the dialogue's order: the radius (half the diameter),
/// the length limit, then r^2 x N^2 / (9 r + 10 l), the squares stored as
/// steps of their own. A denominator of 0 is a Division by zero fault, a step
/// beyond the range of a single an Overflow fault.
SolenoidCoil design_solenoid_coil(const SolenoidCoilInputs& inputs);

/// "accepted" or "numeric-fault", for data output.
std::string_view solenoid_coil_verdict_key(SolenoidCoilVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<SolenoidCoil>> solenoid_coil_fields();

// ---- Flat spiral -----------------------------------------------------------

struct SpiralCoilInputs {
  float mean_radius = 0;  ///< R, inch: from the centre to the middle of the winding
  float width = 0;        ///< W, inch: the radial width of the winding
  float turns = 0;
};

struct SpiralCoilResults {
  float inductance_uh = kNotComputed;  ///< microhenry
};

enum class SpiralCoilVerdict {
  Accepted,
  Fault,  ///< a step was not a finite single (SpiralCoil::fault)
};

struct SpiralCoil {
  SpiralCoilInputs inputs;
  SpiralCoilVerdict verdict = SpiralCoilVerdict::Accepted;
  Fault fault = Fault::None;
  SpiralCoilResults results{};
};

/// R^2 x N^2 / (8 R + 11 W), the squares stored as steps of their own; faults
/// as for the solenoid.
SpiralCoil design_spiral_coil(const SpiralCoilInputs& inputs);

/// "accepted" or "numeric-fault", for data output.
std::string_view spiral_coil_verdict_key(SpiralCoilVerdict verdict);

/// Empty text for Accepted and Fault: nothing is refused.
VerdictMessage spiral_coil_message(SpiralCoilVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<SpiralCoil>> spiral_coil_fields();

}  // namespace korvex

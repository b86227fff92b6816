#pragma once
// The electrical values of a close-wound single-layer secondary, from its
// winding length, winding diameter and wire diameter. Every value is a
// single-precision working value, rounded once when its step stores it.
// Pure functions; no I/O.

namespace korvex {

struct SecondaryCoilResults {
  float bare_diameter;         ///< inch, copper diameter of the wire
  float turns;                 ///< not rounded to whole turns
  float frequency_factor;      ///< GHz, the resonant frequency before scaling to kHz
  float resonant_frequency;    ///< kHz, winding without a terminal
  float wire_length;           ///< foot
  float aspect_ratio;          ///< winding length / winding diameter
  float radius;                ///< inch
  float inductance_first_uh;   ///< microhenry, Wheeler's one-layer formula
  float inductance_mh;         ///< millihenry, as shown and printed
  float inductance_second_uh;  ///< microhenry, back from millihenry, for the reactance
  float frequency_mhz;
  float resistance_factor;     ///< ohm, twice the RF resistance of one foot of wire
  float rf_resistance;         ///< ohm, whole conductor at the resonant frequency
  float reactance;             ///< ohm, inductive reactance at the resonant frequency
  float unloaded_q;
  float frequency_mhz_squared;
  float inductance_h;
  float self_capacitance_pf;   ///< shown as the distributed/stray capacitance
  float loaded_q;
  float lowered_frequency;     ///< kHz, where a terminal should bring the coil down
};

enum class AspectRatioCheck { Accepted, TooHigh, TooLow };
enum class TurnCountCheck { Accepted, TooMany, TooFew };

/// Tests length / diameter against 1.25 to 4.5, both ends accepted. The
/// products of the diameter with the limits are compared unrounded, so a
/// length that equals a product only after rounding to single is refused.
AspectRatioCheck check_aspect_ratio(float length, float diameter);

/// The number of turns of a close-wound winding (Overflow for a length so
/// large that the count is not a single-precision number).
float winding_turns(float length, float wire_diameter);

/// 350 to 1000 turns, both ends accepted.
TurnCountCheck check_turn_count(float turns);

/// All the values, in the order of their stored steps. Meant for windings
/// whose aspect ratio and turn count have been accepted: their values are
/// always finite and positive.
SecondaryCoilResults compute_secondary_coil(float length, float diameter, float wire_diameter);

/// Below 5 millihenry the coil cannot be used; exactly 5 is enough.
bool inductance_too_low(const SecondaryCoilResults& results);

}  // namespace korvex
